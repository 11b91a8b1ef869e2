#pragma once
#include <string>
#include <string_view>

#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Resistance to impact. Chippings ("CSchlagversuchDlg"): three trials, each with its portions for
// the impact test and for sieving and the masses retained on 8, 5, 2, 0.63 and 0.2 mm and the
// rest; the impact value of a trial is the mean passing of the five sieves. Cells of trial t
// (1..3): "einwaage<t>", "siebung<t>", "verlust<t>" and their shares "einwaageProzent<t>", ...;
// row r (0..6, 6 the sum) "masse<t>_<r>", "rueckstand<t>_<r>", "durchgang<t>_<r>"; "sz<t>" and
// the mean "mittel". Raw data "[" portions of the trials, each followed by ";" "][" the 18 retained
// masses, each followed by ";" "]". Handed back: the three impact values.
// Ballast ("C_B_PCDlg_Schotterschlag"): per trial the portion "einwaage<t>", the mass of shape
// above 3:1 "kornform<t>" and the mass above 8 mm "ueber8<t>" ([E;K;G] per trial); handed back the
// three SD values and the particle shape.
inline constexpr std::string_view kSchlagversuchBlatt = "CSchlagversuchDlg";
inline constexpr std::string_view kSchotterschlagBlatt = "C_B_PCDlg_Schotterschlag";

BlattBeschreibung SchlagversuchBlatt();
BlattBeschreibung SchotterschlagBlatt();

}  // namespace kalmora
