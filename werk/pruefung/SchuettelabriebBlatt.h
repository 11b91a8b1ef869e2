#pragma once
#include <string>

#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Shaking abrasion sheet (83, 99, 100): four value cells "w0" to "w3" (densities, bitumen; kept,
// used by no formula) and 14 rows of specimens 1 to 3 (SchuettelabriebZelle) with their means
// "mw0" to "mw13". Flat raw data of 52: the row cells row by row, six empty places, the value
// cells. Hands back the water absorption, then the swelling, then the shaking abrasion of
// specimens 1 to 3.
BlattBeschreibung SchuettelabriebBlatt();
std::string SchuettelabriebZelle(int zeile, int probe);

}  // namespace kalmora
