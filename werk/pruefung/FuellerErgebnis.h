#pragma once
#include <array>
#include <string>
#include <string_view>

#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CSollListe_eineAnford;

// The two filler dialogs with values of their own: the external appearance (four judgements and
// the shares of four particle-shape groups) and the stability index (softening points of bitumen
// and of three filler/bitumen mixtures).

// ---- External appearance ----
struct ABeschaffWerte {
  std::array<std::string, 4> anteile;  // groups I to IV [M.-%]
  std::array<std::string, 4> urteile;  // grading, agglomerations, impurities, surface
};
// Group 1 field 3 split at ";": shares (read with 1 decimal) then judgements.
ABeschaffWerte LeseABeschaffErgebnis(std::string_view ergebnis);
// The shares in whole per cent.
std::array<std::string, 4> FormatiereAnteile(const std::array<std::string, 4>& anteile);
// Complete when all eight hold a text; list judged with "0" then, else with nothing. Value part:
// the four shares and the four judgements, each followed by ";" (typed "[", "]", "|" and ";"
// replaced so that they cannot shift the fields).
PruefWerte BaueABeschaffWerte(const ABeschaffWerte& w, const CSollListe_eineAnford& liste);

// ---- Stability index ----
struct StabiIstwerte {
  std::array<std::string, 4> erweichung;  // softening points as typed, at least 1 decimal; "" stays ""
  std::array<std::string, 3> anstieg;     // rise of mixtures 1-3 over the bitumen alone, "%.1f"
  std::string index;                      // 2 decimals; "" when it cannot be found
};
// Group 1 field 3 split at ";": the four softening points.
std::array<std::string, 4> LeseStabiErgebnis(std::string_view ergebnis);
// The ratios at which the rise reaches 20 °C, interpolated on the logarithm of the rise from
// ratio 1 towards 1.5 (mixture 2) and towards the third mixture (step 0.83); the index is the
// mean of those found.
StabiIstwerte BerechneStabiIndex(const std::array<std::string, 4>& erweichung);
// Group 1 the four softening points each followed by ";", group 2 index ";" rise of mixture 3;
// complete and the list judged with "0" when there is an index.
PruefWerte BaueStabiWerte(const std::array<std::string, 4>& erweichung, const CSollListe_eineAnford& liste);

}  // namespace kalmora
