#include "werk/stammdaten/Verlaufswerte.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"

namespace kalmora {

const std::array<const char*, 12> kMonatsnamen = {"Jan",  "Feb", "März", "April", "Mai", "Juni",
                                                  "Juli", "Aug", "Sep",  "Okt",   "Nov", "Dez"};

std::string MonatsnameAusText(std::string_view monat) {
  const int n = kalmora::ParseInt(monat);
  return n >= 1 && n <= 12 ? kMonatsnamen[n - 1] : "";
}

namespace {

// "%*s": right-aligned in `breite` characters, never cut.
std::string Rechts(std::string_view text, int breite) {
  const int fehlt = breite - kalmora::Utf8Length(text);
  return std::string(fehlt > 0 ? fehlt : 0, ' ') + std::string(text);
}

// The first `anzahl` fields of an entry joined by "|".
std::string ErsteFelder(std::string_view eintrag, int anzahl) {
  std::string text;
  for (int i = 0; i < anzahl; ++i) text += (i > 0 ? "|" : "") + kalmora::GetField(eintrag, '|', i);
  return text;
}

// The "@"-separated fields of `wert` from `erstes` on, up to the first empty one.
std::vector<std::string> Felder(std::string_view wert, int erstes) {
  std::vector<std::string> felder;
  for (int i = erstes;; ++i) {
    std::string feld = kalmora::GetField(wert, '@', i);
    if (feld.empty()) break;
    felder.push_back(std::move(feld));
  }
  return felder;
}

void SortiereAbsteigend(std::vector<std::string>& eintraege) {
  std::sort(eintraege.begin(), eintraege.end(), std::greater<>());
}

std::string MonatsUndJahr(const std::string& eintrag) {
  return " " + Rechts(MonatsnameAusText(kalmora::GetField(eintrag, '|', 1)), 7) + " " +
         kalmora::GetField(eintrag, '|', 0);
}

}  // namespace

namespace {
// The sum of the values, an empty one as 0; nothing when one is no number (a damaged entry has
// no mean).
std::optional<double> Summe(std::initializer_list<std::string_view> werte) {
  double summe = 0;
  for (const std::string_view w : werte) {
    if (kalmora::Trim(w).empty()) continue;
    const std::optional<double> zahl = kalmora::ReadTypedNumber(w);
    if (!zahl) return std::nullopt;
    summe += *zahl;
  }
  return summe;
}

// A whole-number mean as every value is rounded; a mean that rounds to 0 has no sign.
std::string GanzeZahl(double mittel) {
  const std::string text = kalmora::FormatFixed(mittel, 0);
  return text == "-0" ? "0" : text;
}
}  // namespace

std::string PsvMittel(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
  const std::optional<double> summe = Summe({a, b, c, d});
  return summe ? GanzeZahl(*summe * 0.25) : std::string();
}

PsvListe LesePolieren(std::string_view wert) {
  PsvListe liste;
  for (const std::string& feld : Felder(wert, 1)) {
    auto f = [&feld](int i) { return kalmora::GetField(feld, '|', i); };
    liste.eintraege.push_back(ErsteFelder(feld, 6) + "|" + PsvMittel(f(2), f(3), f(4), f(5)));
  }
  AktualisierePsv(liste);
  return liste;
}

void AktualisierePsv(PsvListe& liste) {
  SortiereAbsteigend(liste.eintraege);
  if (liste.eintraege.empty()) return;
  const std::size_t k = std::min<std::size_t>(3, liste.eintraege.size());
  double summe = 0;
  for (std::size_t i = 0; i < k; ++i) {
    const std::optional<double> mittel = kalmora::ReadTypedNumber(kalmora::GetField(liste.eintraege[i], '|', 6));
    if (!mittel) {
      liste.gesamt.clear();
      return;
    }
    summe += *mittel;
  }
  liste.gesamt = GanzeZahl(summe / static_cast<double>(k));
}

std::vector<std::string> PsvZeilen(const PsvListe& liste) {
  std::vector<std::string> zeilen;
  for (const std::string& e : liste.eintraege) {
    auto f = [&e](int i) { return kalmora::GetField(e, '|', i); };
    std::string zeile = MonatsUndJahr(e) + "    Werte:" + Rechts(f(2), 4) + Rechts(f(3), 4) + Rechts(f(4), 4) +
                        Rechts(f(5), 4) + "    i.M. " + f(6);
    if (zeilen.size() < 3) zeile[0] = '*';
    zeilen.push_back(std::move(zeile));
  }
  return zeilen;
}

std::string BauePolieren(const PsvListe& liste) {
  std::string wert = liste.gesamt;
  for (const std::string& e : liste.eintraege) wert += "@" + e;
  return wert;
}

std::string NormierePsvWert(std::string_view text) {
  // A typo stays as typed: never a value of its leading digits, never 0 in the mean.
  if (kalmora::IsNotANumber(text)) return std::string(text);
  const std::string t = kalmora::Trim(text);
  return t.empty() ? t : kalmora::FormatInt(kalmora::ParseInt(t));
}

std::string BauePsvEintrag(std::string_view jahr, int monat, const std::array<std::string, 4>& werte) {
  std::string eintrag = std::string(jahr) + "|" + kalmora::FormatIntZeroPadded(monat, 2) + "|";
  for (const std::string& w : werte) eintrag += w + "|";
  return eintrag + PsvMittel(werte[0], werte[1], werte[2], werte[3]);
}

std::string SchlagMittel(std::string_view a, std::string_view b, std::string_view c) {
  const std::optional<double> summe = Summe({a, b, c});
  return summe ? kalmora::FormatFixed(*summe / 3, 1) : std::string();
}

std::vector<std::string> LeseSchlagwerte(std::string_view wert) {
  std::vector<std::string> eintraege;
  for (const std::string& feld : Felder(wert, 0)) {
    auto f = [&feld](int i) { return kalmora::GetField(feld, '|', i); };
    eintraege.push_back(ErsteFelder(feld, 5) + "|" + SchlagMittel(f(2), f(3), f(4)));
  }
  SortiereSchlagwerte(eintraege);
  return eintraege;
}

void SortiereSchlagwerte(std::vector<std::string>& eintraege) { SortiereAbsteigend(eintraege); }

std::vector<std::string> SchlagZeilen(const std::vector<std::string>& eintraege) {
  std::vector<std::string> zeilen;
  for (const std::string& e : eintraege) {
    auto f = [&e](int i) { return kalmora::GetField(e, '|', i); };
    zeilen.push_back(MonatsUndJahr(e) + "   Werte:" + Rechts(f(2), 7) + Rechts(f(3), 7) + Rechts(f(4), 7) + "   i.M. " +
                     f(5));
  }
  return zeilen;
}

std::string BaueSchlagwerte(const std::vector<std::string>& eintraege) {
  std::string wert;
  for (const std::string& e : eintraege) wert += (wert.empty() ? "" : "@") + e;
  return wert;
}

std::string NormiereSchlagWert(std::string_view text) {
  const std::string t = kalmora::Trim(text);
  return t.empty() ? t : kalmora::FormatTypedNumber(t, 2);
}

std::string BaueSchlagEintrag(std::string_view jahr, int monat, const std::array<std::string, 3>& werte) {
  std::string eintrag = std::string(jahr) + "|" + kalmora::FormatInt(monat) + "|";
  for (const std::string& w : werte) eintrag += w + "|";
  return eintrag + SchlagMittel(werte[0], werte[1], werte[2]);
}

}  // namespace kalmora
