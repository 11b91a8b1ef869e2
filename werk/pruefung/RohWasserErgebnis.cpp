#include "werk/pruefung/RohWasserErgebnis.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

int RohWasserStellen(int zeile) { return zeile == kRohWasserZeilen - 1 ? 1 : 2; }

RohWasserWerte LeseRohWasserErgebnis(std::string_view ergebnis) {
  RohWasserWerte w;
  const std::string teil = ErgebnisFeld(ergebnis, 1, 3);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = GetField(teil, ';', static_cast<int>(i));
  return w;
}

RohWasserIstwerte BerechneRohWasser(const RohWasserWerte& werte) {
  RohWasserIstwerte r;
  r.komplett = true;
  for (int zeile = 0; zeile < kRohWasserZeilen; ++zeile) {
    const int stellen = RohWasserStellen(zeile);
    std::vector<std::string> reihe;
    bool keineZahl = false;
    for (int k = 0; k < kRohWasserProben; ++k) {
      const std::size_t i = static_cast<std::size_t>(zeile * kRohWasserProben + k);
      r.werte[i] = FormatTypedNumber(werte[i], stellen);
      keineZahl = keineZahl || IsNotANumber(r.werte[i]);
      reihe.push_back(r.werte[i]);
    }
    // A value that is not a number stays as typed and leaves its row without a mean.
    std::string& mittel = r.mittel[static_cast<std::size_t>(zeile)];
    mittel = keineZahl ? std::string() : MittelDerVorhandenen(reihe, stellen);
    if (mittel.empty()) r.komplett = false;
  }
  return r;
}

PruefWerte BaueRohWasserWerte(const RohWasserWerte& werte, const CSollListe_eineAnford& liste) {
  const RohWasserIstwerte ist = BerechneRohWasser(werte);
  PruefWerte w;
  w.komplett = ist.komplett;
  // A text that is not a number is no value to store.
  for (const std::string& wert : ist.werte) w.wertteil += (IsNotANumber(wert) ? std::string() : wert) + ";";
  for (const std::string& m : ist.mittel) w.zweiterTeil += m + ";";
  w.bewertungen.push_back(SollBewertung{&liste, ist.komplett ? "0" : "", ""});
  return w;
}

bool UebernehmeRohWasserBlatt(const std::vector<std::string>& blattWerte, RohWasserWerte& werte) {
  if (blattWerte.empty()) return false;
  const auto wert = [&](std::size_t i) { return i < blattWerte.size() ? blattWerte[i] : std::string(); };
  for (std::size_t k = 0; k < kRohWasserProben; ++k) {
    werte[3 * kRohWasserProben + k] = wert(k);       // water absorption
    werte[0 * kRohWasserProben + k] = wert(4 + k);   // ρrd
    werte[1 * kRohWasserProben + k] = wert(8 + k);   // ρa
    werte[2 * kRohWasserProben + k] = wert(12 + k);  // ρssd
  }
  return true;
}

}  // namespace kalmora
