#pragma once
#include <string_view>

#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Five small sheets that keep their own caption and store their raw data as bracket groups:
// filler water content, loss on ignition, voids after Rigden, delta ring and ball, and the
// particle-shape share of the impact tests (handed back as the particle shape).
inline constexpr std::string_view kFuellerWassergehaltBlatt = "C_B_PCDlg_FuellerWassergehalt";
inline constexpr std::string_view kGlueverlustBlatt = "C_B_PCDlg_Glueverlust";
inline constexpr std::string_view kHohlraumgehaltBlatt = "C_B_PCDlg_Hohlraumgehalt";
inline constexpr std::string_view kRingKugelBlatt = "C_B_PCDlg_RingKugel";

BlattBeschreibung FuellerWassergehaltBlatt();
BlattBeschreibung GlueverlustBlatt();
BlattBeschreibung HohlraumgehaltBlatt();
BlattBeschreibung RingKugelBlatt();
BlattBeschreibung KornformBlatt();

}  // namespace kalmora
