/*
 * Turns a sheet's values into the texts a result dialog keeps, and decides which field texts still
 * belong to the sheet. Urteilsbild flattens what a dialog derives and judges into a string list,
 * so two computations can be compared for equality. UebergabeTexte adds decimals through the
 * caller's picture function until the texts alone judge as the unrounded values do.
 * UebernehmeBlattwerte uses IstBlattwert, which reads decimals through Nachkommastellen, to empty
 * only fields the sheet itself filled.
 */
#include "werk/pruefung/BlattUebergabe.h"

#include <algorithm>

#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/anforderung/SollListe.h"

namespace kalmora {

namespace {

// Beyond this the texts are the unrounded values as they stand.
constexpr int kMehrStellen = 12;

}  // namespace

Ergebnisbild Urteilsbild(const PruefWerte& werte) {
  Ergebnisbild bild{werte.komplett ? "1" : "0", werte.zweiterTeil, werte.status.value_or("")};
  for (const SollBewertung& b : werte.bewertungen) {
    // The suffix marker keeps each list's rows apart, and still marks a list that is null and adds
    // no rows.
    bild.push_back("#" + b.suffix);
    if (b.liste == nullptr) continue;
    // Evaluating a copy leaves the caller's list untouched.
    CSollListe_eineAnford liste = *b.liste;
    if (b.auswerten) liste.Auswerten(b.ist, b.anzeige);
    for (const CSollListe_eineAnford::Zeile& z : liste.Zeilen()) {
      bild.push_back(z[CSollListe_eineAnford::kSpalteErfuellt]);
      bild.push_back(z[CSollListe_eineAnford::kSpalteIstKategorie]);
    }
  }
  return bild;
}

std::optional<int> Nachkommastellen(std::string_view text) {
  const std::string t = Trim(text);
  if (!ReadTypedNumber(t) || t.find_first_of("eE") != std::string::npos) return std::nullopt;
  // Either separator counts, so "20,49" gives 2 like "20.49".
  const std::size_t punkt = t.find_first_of(".,");
  return punkt == std::string::npos ? 0 : static_cast<int>(t.size() - punkt - 1);
}

std::vector<std::string> UebergabeTexte(std::vector<std::string> texte, const GenauWerte& genau,
                                        const std::vector<int>& stellen, const BildDerWerte& bild) {
  bool eines = false;
  for (std::size_t i = 0; i < texte.size(); ++i) eines = eines || GenauBei(genau, i).has_value();
  if (!eines) return texte;
  const Ergebnisbild soll = bild(texte, genau);
  std::vector<std::string> versuch = texte;
  // Extra decimals rise together for every index: with stellen 2 and mehr 1, 20.492 is written
  // with 3 decimals; a negative stellen writes the plain decimal form at once.
  for (int mehr = 0; mehr <= kMehrStellen; ++mehr) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
      const std::optional<double> g = GenauBei(genau, i);
      if (!g) continue;
      const int s = i < stellen.size() ? stellen[i] : 0;
      versuch[i] = s >= 0 ? FormatFixed(*g, s + mehr) : FormatDecimalValue(*g);
    }
    if (bild(versuch, {}) == soll) return versuch;
  }
  // Even 12 extra decimals did not match, so every unrounded value is written in plain decimal
  // form.
  for (std::size_t i = 0; i < texte.size(); ++i)
    if (const std::optional<double> g = GenauBei(genau, i)) versuch[i] = FormatDecimalValue(*g);
  return versuch;
}

bool IstBlattwert(std::string_view feld, std::string_view blattText, std::optional<double> genau, int stellen) {
  const std::string text = Trim(feld);
  if (text.empty()) return false;
  if (text == Trim(blattText)) return true;
  if (!genau) return false;
  const std::optional<int> eigene = Nachkommastellen(text);
  // Fewer decimals than stellen, or other digits, make the field the user's own.
  return eigene && *eigene >= stellen && text == FormatFixed(*genau, *eigene);
}

void UebernehmeBlattwerte(std::vector<std::string>& felder, const std::vector<std::string>& neu,
                          const std::optional<std::vector<std::string>>& vorherTexte, const GenauWerte& vorherGenau,
                          const std::vector<int>& stellen) {
  for (std::size_t i = 0; i < felder.size(); ++i) {
    const std::string wert = i < neu.size() ? neu[i] : std::string();
    if (!Trim(wert).empty()) {
      felder[i] = wert;
      continue;
    }
    // No value from this run: only the sheet's own earlier value goes.
    if (!vorherTexte) continue;
    const std::string vorher = i < vorherTexte->size() ? (*vorherTexte)[i] : std::string();
    // A field kept only while it equals the earlier sheet text or the earlier unrounded value;
    // anything typed over stays.
    if (IstBlattwert(felder[i], vorher, GenauBei(vorherGenau, i), i < stellen.size() ? stellen[i] : 0))
      felder[i].clear();
  }
}

}  // namespace kalmora
