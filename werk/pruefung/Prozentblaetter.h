#pragma once
#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Calculation sheets that turn weighings into a percentage.
// Coarse organic impurities (63): "M", "m", "p" (3 decimals), "ist"; flat raw data of 4.
BlattBeschreibung GrobeOrgVerunrBlatt();
// Shell content (241): "M1", "M2", "ew"; flat raw data of 3.
BlattBeschreibung MuschelgehaltBlatt();
// Micro-Deval wear (33; 34 computes nothing): columns I, II of "M", "M1", "v", mean "mittel";
// grouped raw data 2 x 3.
BlattBeschreibung VerschleissBlatt(int pruefNr, int portionen);
// Water absorption for weathering (36): columns I to IV and the mean column "MW" of "M", "M1",
// "d" (g), "p" (%); grouped raw data 5 x 4.
BlattBeschreibung WasseraufnVerwitterungBlatt();
// Water solubility of filler and sand (79, 97): columns I, II of "M", "M1", "M2", "r", "s", mean
// "mittel"; grouped raw data 2 x 5.
BlattBeschreibung FuellerWasserloesBlatt();
// Water sensitivity of filler (80): "M", "M1", "M2", "Ws", "auf" (rounded up, not kept);
// grouped raw data 1 x 4.
BlattBeschreibung WasserempfFuellerBlatt();

}  // namespace kalmora
