#include "werk/pruefung/FuellerErgebnis.h"

#include <algorithm>
#include <cmath>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

namespace {

// A judgement stands in a ";"-separated field: escaped, it reads back as typed.
std::string UrteilFeld(std::string_view text) { return GetipptGespeichert(text); }

}  // namespace

ABeschaffWerte LeseABeschaffErgebnis(std::string_view ergebnis) {
  ABeschaffWerte w;
  const std::string teil = ErgebnisFeld(ergebnis, 1, 3);
  for (int i = 0; i < 4; ++i) {
    // A share opens as stored (a damaged one too, never as 0).
    w.anteile[static_cast<std::size_t>(i)] = GetField(teil, ';', i);
    w.urteile[static_cast<std::size_t>(i)] = GetipptGelesen(GetField(teil, ';', 4 + i));
  }
  return w;
}

std::array<std::string, 4> FormatiereAnteile(const std::array<std::string, 4>& anteile) {
  std::array<std::string, 4> r;
  // As typed: a share is stored with the decimals it was typed with, never rounded away.
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = FormatTypedValue(anteile[i], 0);
  return r;
}

PruefWerte BaueABeschaffWerte(const ABeschaffWerte& werte, const CSollListe_eineAnford& liste) {
  PruefWerte w;
  w.komplett = true;
  for (const std::string& a : FormatiereAnteile(werte.anteile)) {
    // A share that is not a number is neither stored nor complete.
    const bool zahl = !a.empty() && !IsNotANumber(a);
    if (!zahl) w.komplett = false;
    w.wertteil += (zahl ? a : std::string()) + ";";
  }
  for (const std::string& u : werte.urteile) {
    if (u.empty()) w.komplett = false;
    w.wertteil += UrteilFeld(u) + ";";
  }
  w.bewertungen.push_back(SollBewertung{&liste, w.komplett ? "0" : "", ""});
  return w;
}

std::array<std::string, 4> LeseStabiErgebnis(std::string_view ergebnis) {
  std::array<std::string, 4> w;
  const std::string teil = ErgebnisFeld(ergebnis, 1, 3);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = GetField(teil, ';', static_cast<int>(i));
  return w;
}

StabiIstwerte BerechneStabiIndex(const std::array<std::string, 4>& erweichung) {
  StabiIstwerte r;
  std::array<double, 4> ep{};
  // A softening point that is not a number stays as typed; no rise or index is made of it, nor of
  // one nobody typed (never a rise from a 0 nobody measured).
  std::array<bool, 4> fehlt{};
  for (std::size_t i = 0; i < ep.size(); ++i) {
    r.erweichung[i] = erweichung[i];
    fehlt[i] = IsNotANumber(r.erweichung[i]) || Trim(r.erweichung[i]).empty();
    // Kept and computed with as typed; only the rises and the index are rounded, once.
    if (!fehlt[i]) {
      r.erweichung[i] = FormatTypedValue(r.erweichung[i], 1);
      ep[i] = ParseNumber(r.erweichung[i]);
    }
  }
  std::array<double, 3> d{};
  for (std::size_t i = 0; i < d.size(); ++i) {
    d[i] = ep[i + 1] - ep[0];
    if (!fehlt[0] && !fehlt[i + 1]) r.anstieg[i] = FormatFixed(d[i], 1);
  }
  if (std::find(fehlt.begin(), fehlt.end(), true) != fehlt.end()) return r;

  double a = -1.0;
  double b = -1.0;
  if (d[0] <= 20.0 && d[0] > 0.0) {
    const double l20 = std::log10(20.0);
    const double l1 = std::log10(d[0]);
    if (d[1] > 20.0 && std::log10(d[1]) - l1 > 0.0) a = (l20 - l1) / (std::log10(d[1]) - l1) * 0.5 + 1.0;
    if (d[2] > 20.0 && std::log10(d[2]) - l1 > 0.0) b = (l20 - l1) / (std::log10(d[2]) - l1) * 0.83 + 1.0;
  }
  double summe = 0.0;
  int anzahl = 0;
  for (const double x : {a, b})
    if (x > 0.0) {
      summe += x;
      ++anzahl;
    }
  if (anzahl > 0) r.index = FormatFixed(summe / anzahl, 2);
  return r;
}

PruefWerte BaueStabiWerte(const std::array<std::string, 4>& erweichung, const CSollListe_eineAnford& liste) {
  const StabiIstwerte ist = BerechneStabiIndex(erweichung);
  PruefWerte w;
  w.komplett = !ist.index.empty();
  for (const std::string& e : ist.erweichung) w.wertteil += (IsNotANumber(e) ? std::string() : e) + ";";
  w.zweiterTeil = ist.index + ";" + ist.anstieg[2];
  w.bewertungen.push_back(SollBewertung{&liste, w.komplett ? "0" : "", ""});
  return w;
}

}  // namespace kalmora
