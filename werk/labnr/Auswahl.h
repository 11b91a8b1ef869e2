#pragma once
#include <string>
#include <string_view>
#include <vector>

// The lab-number selection of a report: groups "[" LABORNUMMER "]" one after another, in print
// order. A lab number is stored escaped (MaskiereText), so one holding "[", "]" or another
// separator (an older file's, or a pasted one) stays one group; a list written before holds
// no token and reads as it always did.

namespace kalmora {

// The lab numbers of a selection, in order, up to the first empty group.
std::vector<std::string> AuswahlNummern(std::string_view auswahl);
// The selection of these lab numbers, in this order.
std::string AuswahlText(const std::vector<std::string>& nummern);

// The selection after the user ticked `angehakt` (lab numbers in row order): those of the old
// selection that are still ticked, or are in `nichtGezeigt` (lab numbers of the plant the list could
// not show: their files did not load), keep their old order, newly ticked ones follow in row order;
// any other lab number of the old selection no longer exists and is dropped. Every lab number
// appears once.
std::string ErzeugeNeueAuswahl(const std::string& alteAuswahl, const std::vector<std::string>& angehakt,
                               const std::vector<std::string>& nichtGezeigt);

}  // namespace kalmora
