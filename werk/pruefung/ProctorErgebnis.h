#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "werk/pruefung/ProctorDatensatz.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CSollListe_eineAnford;

// The Proctor result dialog without its window: optimum water content and dry density, each
// without oversize correction and in total.
struct ProctorErgebnisWerte {
  std::string wOhne;    // optimum water content without oversize [M.-%]
  std::string wGes;     // in total
  std::string rhoOhne;  // dry density without oversize [Mg/m³]
  std::string rhoGes;   // in total (judged by the requirement list)
  bool diagrammDrucken = false;
  // The worksheet's unrounded dry density in total behind rhoGes, while rhoGes is what it shows;
  // dropped when the user types over it.
  std::optional<double> rhoGesGenau{};
  // What is impossible about wOhne, wGes, rhoOhne and rhoGes (German), "" for a possible value.
  std::array<std::string, 4> unmoeglich{};
  // Why the worksheet's curve gives no result (ProctorKurveAbgelehnt): while it does not, the
  // dialog judges no value.
  std::string kurveAbgelehnt{};
  // That the worksheet's optimum lies at the edge of its measured points (German, as the
  // worksheet says it; set by UebernehmeProctorArbeitsblatt), "" otherwise.
  std::string optimumAmRand{};
};

// The catalogue number of the Proctor test (its descriptor row names the Proctor dialog): the
// ranges of its water content (row 0) and dry density (row 1) are asked there.
int ProctorPruefNr();

// From a stored result: field 3 of group 1 split at blanks, the print flag from group 5.
ProctorErgebnisWerte LeseProctorErgebnis(std::string_view ergebnis);
// As typed, water contents padded to 1 decimal, densities to 2 (never cut); empty stays empty. A
// value outside what the test can give (a water content below 0, a dry density of 0 or less, also
// as rounded) stays as typed and is named in `unmoeglich`: it is neither stored nor judged.
void FormatiereProctorWerte(ProctorErgebnisWerte& werte);
// The results of the worksheet's record, evaluated from its inputs and rounded once (water
// contents 1 decimal, densities 2); an empty total repeats the value without.
void UebernehmeProctorArbeitsblatt(const CProctorDatensatz& datensatz, ProctorErgebnisWerte& werte);
// Why the curve of the worksheet's record `datensatz` gives no result although the record holds
// its points (German, as the worksheet names it): a result the physics or the curve forbids. A
// stored result beside such a record is judged by no reader. "" otherwise.
std::string ProctorKurveAbgelehnt(std::string_view datensatz);
// The worksheet's unrounded dry density in total, evaluated from the inputs of the record
// `datensatz`, when `rhoGes` (as stored) is exactly what it shows rounded once; none otherwise
// (a value typed over it, a record without the inputs).
std::optional<double> ProctorDichteGenau(std::string_view datensatz, std::string_view rhoGes);
// The chart summary as the lab number keeps it: each of the eight fields with "@" turned into
// blanks, each followed by "|".
std::string ProctorDiagrammAblage(std::string_view diagrammText);
// The values part of the result: the values as typed, group 2 the water content and the dry
// density in total rounded once (1 and 2 decimals); judged on that density (by its unrounded
// value, rhoGesGenau or the digits typed, where a condition asks for more decimals).
PruefWerte BaueProctorWerte(const ProctorErgebnisWerte& werte, const CSollListe_eineAnford& liste);

}  // namespace kalmora
