#pragma once
#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Calculation sheets of densities from weighings.
// Particle density by pyknometer (test 4): columns I and II, cells "M1_I" .. "rho_II", mean
// "mittel"; grouped raw data 2 x 6.
BlattBeschreibung RohdichteStandardBlatt();
// Particle density of filler and sand by pyknometer (89, 101): columns I to III of ten cells
// ("nr_I", "m1_I", "m2_I", "d_I", "m3_I", "V_I", "w_I", "L_I", "Vs_I", "rho_I"), mean "mittel";
// grouped raw data 3 x 10.
BlattBeschreibung RohdichteFuellerBlatt();
// Bulk density (9, 90): rows 1 to 3 ("m1_1", "V_1", "m2_1", "rho_1", "mittel_1"), the mean of all
// rows in "mittel_3"; grouped raw data 3 x 5.
BlattBeschreibung SchuettdichteBlatt();

}  // namespace kalmora
