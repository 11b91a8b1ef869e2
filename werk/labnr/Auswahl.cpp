#include "werk/labnr/Auswahl.h"

#include <algorithm>

#include "common/Fields.h"

namespace kalmora {

std::string ErzeugeNeueAuswahl(const std::string& alteAuswahl, const std::vector<std::string>& angehakt,
                               const std::vector<std::string>& nichtGezeigt) {
  std::vector<std::string> offen = angehakt;
  // The user could not untick a lab number whose damaged file the list did not show.
  for (int i = 0;; ++i) {
    const std::string gruppe = kalmora::GetBracketGroup(alteAuswahl, '[', ']', i);
    if (gruppe.empty()) break;
    if (std::find(nichtGezeigt.begin(), nichtGezeigt.end(), gruppe) != nichtGezeigt.end()) offen.push_back(gruppe);
  }
  std::string neu;
  const auto nimm = [&](const std::string nummer) {
    const auto it = std::find(offen.begin(), offen.end(), nummer);
    if (it == offen.end()) return;
    neu += "[" + nummer + "]";
    offen.erase(std::remove(offen.begin(), offen.end(), nummer), offen.end());
  };
  for (int i = 0;; ++i) {
    const std::string gruppe = kalmora::GetBracketGroup(alteAuswahl, '[', ']', i);
    if (gruppe.empty()) break;
    nimm(gruppe);
  }
  while (!offen.empty()) nimm(offen.front());
  return neu;
}

}  // namespace kalmora
