#pragma once
#include <string>
#include <vector>

// The lab-number selection of a report: groups "[" LABORNUMMER "]" one after another, in print
// order.

namespace kalmora {

// The selection after the user ticked `angehakt` among the rows `gezeigt` (lab numbers in row
// order): those of the old selection that are still ticked, or were not shown, keep their old
// order, newly ticked ones follow in row order. Every lab number appears once.
std::string ErzeugeNeueAuswahl(const std::string& alteAuswahl, const std::vector<std::string>& angehakt,
                               const std::vector<std::string>& gezeigt);

}  // namespace kalmora
