#pragma once
#include <string>
#include <vector>

// The lab-number selection of a report: groups "[" LABORNUMMER "]" one after another, in print
// order.

namespace kalmora {

// The selection after the user ticked `angehakt` (lab numbers in row order): those of the old
// selection that are still ticked, or are in `nichtGezeigt` (lab numbers of the plant the list could
// not show: their files did not load), keep their old order, newly ticked ones follow in row order;
// any other lab number of the old selection no longer exists and is dropped. Every lab number
// appears once.
std::string ErzeugeNeueAuswahl(const std::string& alteAuswahl, const std::vector<std::string>& angehakt,
                               const std::vector<std::string>& nichtGezeigt);

}  // namespace kalmora
