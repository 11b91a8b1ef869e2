/*
 * Maps calculation-sheet names to functions that build their BlattBeschreibung, held in one
 * constant table that is searched in order. A table entry either builds its sheet without
 * arguments or, for a sheet that depends on the test and the rows in use, from the test number and
 * the row count. SucheBlattBeschreibung calls whichever builder is set and stamps the test number
 * on the result. BlattNamen lists the names in the same table order.
 */
#include "werk/pruefung/Blattverzeichnis.h"

#include <array>

#include "werk/pruefung/Dichteblaetter.h"
#include "werk/pruefung/DreiRohWasser.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/Einzelberechnung.h"
#include "werk/pruefung/FrostBlatt.h"
#include "werk/pruefung/PolierenBlatt.h"
#include "werk/pruefung/Prozentblaetter.h"
#include "werk/pruefung/Schlagversuch.h"
#include "werk/pruefung/SchuettelabriebBlatt.h"

namespace kalmora {

namespace {

// One table row: a name with one builder. In the table below, each entry sets either the
// argument-free builder or fuerPruefung, never both.
struct Eintrag {
  std::string_view name;
  BlattBeschreibung (*beschreibung)() = nullptr;
  // For a sheet whose cells or compute depend on the test and the rows in use.
  BlattBeschreibung (*fuerPruefung)(int pruefNr, int portionen) = nullptr;
};

constexpr std::array kBlaetter{
    Eintrag{kDreiRohWasserBlatt, &DreiRohWasserBlatt},
    Eintrag{kDreiRohWassKorbBlatt, &DreiRohWassKorbBlatt},
    Eintrag{kFuellerWassergehaltBlatt, &FuellerWassergehaltBlatt},
    Eintrag{kGlueverlustBlatt, &GlueverlustBlatt},
    Eintrag{kHohlraumgehaltBlatt, &HohlraumgehaltBlatt},
    Eintrag{kRingKugelBlatt, &RingKugelBlatt},
    Eintrag{kKornformBlatt, &KornformBlatt},
    Eintrag{kSchlagversuchBlatt, &SchlagversuchBlatt},
    Eintrag{kSchotterschlagBlatt, &SchotterschlagBlatt},
    Eintrag{"C_PC_B_Rohdichte_Standard", &RohdichteStandardBlatt},
    Eintrag{"C_PC_B_RohdichteFueller", &RohdichteFuellerBlatt},
    Eintrag{"C_PC_B_Schuettdichte", &SchuettdichteBlatt},
    Eintrag{"C_B_PCDlg_GrobeOrgVerunr", &GrobeOrgVerunrBlatt},
    Eintrag{"C_B_PCDlg_Muschelgehalt", &MuschelgehaltBlatt},
    Eintrag{"C_PC_B_Verschleiss", nullptr, &VerschleissBlatt},
    Eintrag{"C_PC_B_Wasseraufn_Verwitterung", &WasseraufnVerwitterungBlatt},
    Eintrag{"C_PC_B_Fueller_Wasserloes", &FuellerWasserloesBlatt},
    Eintrag{"C_PC_B_Wasserempf_Fueller", &WasserempfFuellerBlatt},
    Eintrag{"C_B_PCDlg_EinwaageRueckwaage", nullptr, &EinwaageRueckwaageBlatt},
    Eintrag{"C_B_PCDlg_LASplittSchotter", nullptr, &LASplittSchotterBlatt},
    Eintrag{"C_B_PCDlg_Polieren", &PolierenBlatt},
    Eintrag{"C_PCDlg_B_Schuettelabrieb", &SchuettelabriebBlatt},
    Eintrag{"C_B_PCDlg_FrostBerech2", &FrostBlatt},
};

}  // namespace

// A linear search, so if a name appeared twice the first entry would win. pruefNr is written after
// building and overrides whatever the builder set, whichever of the two builders ran.
std::optional<BlattBeschreibung> SucheBlattBeschreibung(std::string_view name, int pruefNr, int portionen) {
  for (const Eintrag& e : kBlaetter) {
    if (e.name != name) continue;
    BlattBeschreibung b = e.fuerPruefung != nullptr ? e.fuerPruefung(pruefNr, portionen) : e.beschreibung();
    b.pruefNr = pruefNr;
    return b;
  }
  return std::nullopt;
}

// The names come in table order, with any duplicates kept.
std::vector<std::string_view> BlattNamen() {
  std::vector<std::string_view> namen;
  for (const Eintrag& e : kBlaetter) namen.push_back(e.name);
  return namen;
}

}  // namespace kalmora
