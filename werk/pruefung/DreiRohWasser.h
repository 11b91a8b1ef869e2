#pragma once
#include <string>

#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Particle density and water absorption of up to four samples (columns I to IV), by pycnometer
// ("CPcDlg_B_3RohWasser") or by wire basket ("CPcDlg_B_3RohWassKorb"). Cells of column c (1..4):
// the water-absorption block "trocken<c>", "feucht<c>", "wa<c>" and the density block "d<k>_<c>"
// (k 0..9: pycnometer no., calibration mass, pycnometer with sample, dry mass, pycnometer with
// water, ... with water and sample, saturated surface-dry mass, densities rd, a, ssd; the basket
// uses k 4..6 for dry mass, mass under water and saturated surface-dry mass and keeps k 0..3).
// Raw data: the water block as four fields of three values, then the density block as four
// fields of ten, every value followed by "@", every field by "|".
// Handed back: test 5 the four densities rd, test 6 the four water absorptions, any other test
// the four water absorptions and then rd, a and ssd of columns I to IV (16 values).
inline constexpr std::string_view kDreiRohWasserBlatt = "CPcDlg_B_3RohWasser";
inline constexpr std::string_view kDreiRohWassKorbBlatt = "CPcDlg_B_3RohWassKorb";

BlattBeschreibung DreiRohWasserBlatt();
BlattBeschreibung DreiRohWassKorbBlatt();

}  // namespace kalmora
