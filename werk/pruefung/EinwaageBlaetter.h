#pragma once
#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Weigh-in / weigh-back sheet of the freeze-thaw (37, 38) and magnesium-sulphate (40) tests: the
// rows in use (1 to 3; others count as 3) of "E1", "R1", single value "ew1" and the mean "mw1"
// (shown in the last row in use only); raw data one bracket "[E1;R1;E2;R2;]". The results count
// as computed when the mean is formed.
BlattBeschreibung EinwaageRueckwaageBlatt(int pruefNr, int portionen);
// Los Angeles sheet (15, 25) that also serves the methylene-blue tests (2, 74, 94): inputs "E"
// and "R", single value "ew", actual value "ist"; raw data "[E;R]".
BlattBeschreibung LASplittSchotterBlatt(int pruefNr, int portionen);

}  // namespace kalmora
