#pragma once
#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Freeze-thaw chipping sheet (42, 47, 51), titled "Absplitterung durch Frost": samples 1 to 3 of
// total mass "t1", mass above 4 mm "g1", mass 0.71 to 4 mm "m1", the rest "rest1" and the
// chippings "a1_1" (0.71 to 4 mm) and "a2_1" (below 0.71 mm); means "mw1" and "mw2". Flat raw
// data of the 18 sample cells. Hands back a1 of samples 1 to 3, then a2 of samples 1 to 3.
BlattBeschreibung FrostBlatt();

}  // namespace kalmora
