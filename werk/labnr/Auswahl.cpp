/*
 * Reads and writes the bracketed selection text and merges an old selection with the ticked lab
 * numbers. ErzeugeNeueAuswahl puts candidates into a pool `offen`, walks the old selection first
 * and takes each number still in the pool, then drains what is left in pool order. Each take
 * erases every copy of that number from the pool, so no number can be taken twice.
 */
#include "werk/labnr/Auswahl.h"

#include <algorithm>

#include "common/Fields.h"
#include "common/Maskierung.h"

namespace kalmora {

std::vector<std::string> AuswahlNummern(std::string_view auswahl) {
  std::vector<std::string> nummern;
  for (int i = 0;; ++i) {
    const std::string gruppe = kalmora::GetBracketGroup(auswahl, '[', ']', i);
    // An empty group ends reading, so any group after "[]" is lost.
    if (gruppe.empty()) break;
    nummern.push_back(DemaskiereText(gruppe));
  }
  return nummern;
}

std::string AuswahlText(const std::vector<std::string>& nummern) {
  std::string text;
  for (const std::string& nummer : nummern) text += "[" + MaskiereText(nummer) + "]";
  return text;
}

std::string ErzeugeNeueAuswahl(const std::string& alteAuswahl, const std::vector<std::string>& angehakt,
                               const std::vector<std::string>& nichtGezeigt) {
  std::vector<std::string> offen = angehakt;
  // The user could not untick a lab number whose damaged file the list did not show.
  const std::vector<std::string> alt = AuswahlNummern(alteAuswahl);
  for (const std::string& nummer : alt)
    if (std::find(nichtGezeigt.begin(), nichtGezeigt.end(), nummer) != nichtGezeigt.end()) offen.push_back(nummer);
  std::vector<std::string> neu;
  const auto nimm = [&](const std::string nummer) {
    const auto it = std::find(offen.begin(), offen.end(), nummer);
    if (it == offen.end()) return;
    neu.push_back(nummer);
    offen.erase(std::remove(offen.begin(), offen.end(), nummer), offen.end());
  };
  for (const std::string& nummer : alt) nimm(nummer);
  while (!offen.empty()) nimm(offen.front());
  return AuswahlText(neu);
}

}  // namespace kalmora
