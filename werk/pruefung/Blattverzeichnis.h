#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// The calculation sheets that are descriptions, by the class name the dispatch table of the
// standard result dialog and the other result dialogs name them with.
// The description of that sheet for test `pruefNr` with `portionen` rows in use (its test number
// set); nullopt for a name that is none of them.
std::optional<BlattBeschreibung> SucheBlattBeschreibung(std::string_view name, int pruefNr, int portionen);
// Every name SucheBlattBeschreibung knows.
std::vector<std::string_view> BlattNamen();

}  // namespace kalmora
