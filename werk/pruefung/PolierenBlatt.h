#pragma once
#include <string>

#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Polished stone value sheet (test 31): rows 0 to 3 the control stone (R1 edge I, R1 edge II,
// R2 edge I, R2 edge II), rows 4 to 7 the test stone, each of ten cells (PolierenZelle): four
// texts, three readings, then R / MW1, C / MW2, 56/C / S. Below them "psv", the single values
// "ew1" to "ew4" and their mean "ewMittel". Flat raw data of the 80 row cells.
BlattBeschreibung PolierenBlatt();
std::string PolierenZelle(int zeile, int zelle);

}  // namespace kalmora
