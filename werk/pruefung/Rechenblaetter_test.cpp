// Which cells of a calculation sheet become which single values of the standard result dialog,
// per test, and when they are taken at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"
#include "werk/pruefung/BlattTestHilfen.h"
#include "werk/pruefung/Blattverzeichnis.h"
#include "werk/pruefung/Dichteblaetter.h"
#include "werk/pruefung/DreiRohWasser.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/Einzelberechnung.h"
#include "werk/pruefung/FrostBlatt.h"
#include "werk/pruefung/FrostErgebnis.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/PolierenBlatt.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/Prozentblaetter.h"
#include "werk/pruefung/RohWasserErgebnis.h"
#include "werk/pruefung/Schlagversuch.h"
#include "werk/pruefung/SchuettelabriebBlatt.h"
#include "werk/pruefung/SchuettelabriebErgebnis.h"

namespace kalmora {

namespace {

using Bau = std::function<BlattBeschreibung(int pruefNr, int portionen)>;

Bau Fest(BlattBeschreibung (*f)()) {
  return [f](int, int) { return f(); };
}

BlattWerte PolierenBeispiel(bool mitPruefgestein) {
  BlattWerte w;
  for (int z = 0; z < 8; ++z)
    for (int s = 4; s < 7; ++s) {
      const char* kontrolle[] = {"56", "56", "57", "57"};
      w[PolierenZelle(z, s)] = z < 4 ? kontrolle[z] : (mitPruefgestein ? "60" : "");
    }
  return w;
}

// A sheet of the standard dialog typed so and confirmed: its cells after the compute, and the
// dialog's single values and actual value from what it handed back.
struct Durchlauf {
  BlattWerte nach;
  StandardIstwert ist;
};
Durchlauf RechneDurch(int nr, const Bau& bau, const BlattWerte& getippt) {
  Durchlauf d;
  const EINZELBERECHNUNG* zeile = SucheEinzelberechnung(nr);
  EXPECT_NE(zeile, nullptr);
  if (zeile == nullptr) return d;
  BlattBeschreibung blatt = bau(nr, zeile->portionen);
  blatt.pruefNr = nr;
  d.nach = blatttest::Nach(blatt, getippt);
  std::string rohdaten;
  StandardEinzelwerte werte;
  std::string kornform;
  StandardGenau genau;
  UebernehmeEinzelberechnung(*zeile, BlattAusgabe(blatt, d.nach), rohdaten, werte, kornform, &genau);
  d.ist = BerechneStandardIstwert(nr, FormatierePruefverfahren(SuchePruefverfahren(nr)), werte, false, genau);
  return d;
}

TEST(Rechenblaetter, ResultCellsGoIntoTheSingleValuesOfEachTest) {
  struct Fall {
    int nr;
    std::string blatt;
    Bau bau;
    BlattWerte getippt;
    StandardEinzelwerte werte;
  };
  const BlattWerte dichte = {{"M1_I", "30"}, {"M2_I", "80"}, {"M3_I", "130"}, {"V_I", "80"}, {"rhoW_I", "0.998"}};
  const BlattWerte fueller = {{"m1_II", "20"}, {"m2_II", "30"}, {"m3_II", "70"}, {"V_II", "50"}};
  const BlattWerte schuett = {{"m1_1", "1000"}, {"V_1", "5000"}, {"m2_1", "8500"},
                              {"m1_3", "1000"}, {"V_3", "4000"}, {"m2_3", "8500"}};
  const BlattWerte frost = {{"E1", "2000"}, {"R1", "1950"}, {"E2", "2000"},
                            {"R2", "1940"}, {"E3", "2000"}, {"R3", "1960"}};
  const std::vector<Fall> faelle = {
      {4, "C_PC_B_Rohdichte_Standard", Fest(RohdichteStandardBlatt), dichte, {"1.672", "b", "c", "d", "e"}},
      {89, "C_PC_B_RohdichteFueller", Fest(RohdichteFuellerBlatt), fueller, {"a", "1.0122", "c", "d", "e"}},
      {101, "C_PC_B_RohdichteFueller", Fest(RohdichteFuellerBlatt), fueller, {"a", "1.0122", "c", "d", "e"}},
      {9, "C_PC_B_Schuettdichte", Fest(SchuettdichteBlatt), schuett, {"1.500", "b", "1.875", "d", "e"}},
      {90, "C_PC_B_Schuettdichte", Fest(SchuettdichteBlatt), schuett, {"1.500", "b", "1.875", "d", "e"}},
      {63,
       "C_B_PCDlg_GrobeOrgVerunr",
       Fest(GrobeOrgVerunrBlatt),
       {{"M", "2000"}, {"m", "3"}},
       {"0.15", "b", "c", "d", "e"}},
      // A test portion of 0 is named: nothing is handed back, the values typed before stay.
      {63, "C_B_PCDlg_GrobeOrgVerunr", Fest(GrobeOrgVerunrBlatt), {{"M", "0"}, {"m", "3"}}, {"a", "b", "c", "d", "e"}},
      {33,
       "C_PC_B_Verschleiss",
       VerschleissBlatt,
       {{"M_I", "500"}, {"M1_I", "440"}, {"M_II", "500"}, {"M1_II", "445"}},
       {"12.0", "11.0", "c", "d", "e"}},
      {36,
       "C_PC_B_Wasseraufn_Verwitterung",
       Fest(WasseraufnVerwitterungBlatt),
       {{"M_I", "500"}, {"M1_I", "505"}, {"M_IV", "400"}, {"M1_IV", "410"}},
       {"1.0", "b", "c", "2.5", "e"}},
      {79,
       "C_PC_B_Fueller_Wasserloes",
       Fest(FuellerWasserloesBlatt),
       {{"M_II", "50"}, {"M1_II", "10"}, {"M2_II", "50.05"}},
       {"a", "99.50", "c", "d", "e"}},
      {97, "C_PC_B_Fueller_Wasserloes", Fest(FuellerWasserloesBlatt), {}, {"a", "b", "c", "d", "e"}},
      {80,
       "C_PC_B_Wasserempf_Fueller",
       Fest(WasserempfFuellerBlatt),
       {{"M", "10"}, {"M1", "1"}, {"M2", "1.13"}},
       {"1.30", "b", "c", "d", "e"}},
      {31, "C_B_PCDlg_Polieren", Fest(PolierenBlatt), PolierenBeispiel(true), {"60", "60", "59", "59", "e"}},
      {31, "C_B_PCDlg_Polieren", Fest(PolierenBlatt), PolierenBeispiel(false), {"a", "b", "c", "d", "e"}},
      {37, "C_B_PCDlg_EinwaageRueckwaage", EinwaageRueckwaageBlatt, frost, {"2.5", "3.0", "2.0", "d", "e"}},
      {38,
       "C_B_PCDlg_EinwaageRueckwaage",
       EinwaageRueckwaageBlatt,
       // One row of three gives no mean: nothing is handed back, the values typed before stay.
       {{"E1", "2000"}, {"R1", "1950"}},
       {"a", "b", "c", "d", "e"}},
      {40,
       "C_B_PCDlg_EinwaageRueckwaage",
       EinwaageRueckwaageBlatt,
       {{"E1", "1000"}, {"R1", "877"}, {"E2", "1000"}, {"R2", "872"}},
       {"12.3", "12.8", "c", "d", "e"}},
      {15,
       "C_B_PCDlg_LASplittSchotter",
       LASplittSchotterBlatt,
       {{"E", "5000"}, {"R", "3900"}},
       {"22.0", "b", "c", "d", "e"}},
      {25, "C_B_PCDlg_LASplittSchotter", LASplittSchotterBlatt, {{"E", "5000"}}, {"a", "b", "c", "d", "e"}},
      {2, "C_B_PCDlg_LASplittSchotter", LASplittSchotterBlatt, {{"E", "25"}}, {"1.3", "b", "c", "d", "e"}},
      {74, "C_B_PCDlg_LASplittSchotter", LASplittSchotterBlatt, {{"E", "30"}}, {"10.0", "b", "c", "d", "e"}},
      // A methylene-blue value of 0 is one the test can give.
      {94, "C_B_PCDlg_LASplittSchotter", LASplittSchotterBlatt, {{"E", "0"}}, {"0.0", "b", "c", "d", "e"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    const EINZELBERECHNUNG* zeile = SucheEinzelberechnung(f.nr);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->blatt, f.blatt);
    const BlattBeschreibung blatt = f.bau(f.nr, zeile->portionen);
    const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(blatt, blatttest::Nach(blatt, f.getippt));
    std::string rohdaten = "alt";
    StandardEinzelwerte werte = {"a", "b", "c", "d", "e"};
    std::string kornform;
    UebernehmeEinzelberechnung(*zeile, ausgabe, rohdaten, werte, kornform);
    EXPECT_EQ(werte, f.werte);
    EXPECT_EQ(rohdaten, ausgabe.rohdaten);  // the raw data always
  }
}

// A value just below a rounding boundary: the sheet rounds it once, and the dialog's single
// value and actual value come from the unrounded value too, so the dialog's actual value is the
// sheet's own (an actual value from the single value already rounded would go up).
TEST(Rechenblaetter, TheDialogRoundsASheetsValueOnlyOnce) {
  struct Fall {
    int nr;
    Bau bau;
    BlattWerte getippt;
    std::string blattIst;  // the sheet's own actual value or mean cell ("" where it has none)
    std::string einzelwert;
    std::string istwert;
  };
  const std::vector<Fall> faelle = {
      // (5000 - 3477) / 50 = 30.46: single value 30.5, actual value 30, not 31.
      {15, LASplittSchotterBlatt, {{"E", "5000"}, {"R", "3477"}}, "ist", "30.5", "30"},
      // 1074.5 / 50 = 21.49: 21.5 and 21, not 22.
      {25, LASplittSchotterBlatt, {{"E", "5000"}, {"R", "3925.5"}}, "ist", "21.5", "21"},
      // 265.46 / (200 - 100 / 1.000) = 2.6546: 2.655 ("2, 3") and 2.65, not 2.66.
      {4,
       Fest(RohdichteStandardBlatt),
       {{"M1_I", "100"}, {"M2_I", "365.46"}, {"M3_I", "465.46"}, {"V_I", "200"}, {"rhoW_I", "1"}},
       "mittel",
       "2.655",
       "2.65"},
      // (7018.4 - 1000) / 4000 = 1.5046: 1.505 ("3, 3") and 1.50, not 1.51.
      {9,
       Fest(SchuettdichteBlatt),
       {{"m1_1", "1000"}, {"V_1", "4000"}, {"m2_1", "7018.4"}},
       "mittel_3",
       "1.505",
       "1.50"},
      {90,
       Fest(SchuettdichteBlatt),
       {{"m1_1", "1000"}, {"V_1", "4000"}, {"m2_1", "7018.4"}},
       "mittel_3",
       "1.505",
       "1.50"},
      // 26.5496 / (50 - 39.88 / 0.997) = 2.65496: the sheet shows 2.6550, the dialog ("3, 2") 2.65, not 2.66.
      {89,
       Fest(RohdichteFuellerBlatt),
       {{"m1_I", "20"}, {"m2_I", "46.5496"}, {"m3_I", "86.4296"}, {"V_I", "50"}},
       "mittel",
       "2.65",
       "2.65"},
      {101,
       Fest(RohdichteFuellerBlatt),
       {{"m1_I", "20"}, {"m2_I", "46.5496"}, {"m3_I", "86.4296"}, {"V_I", "50"}},
       "mittel",
       "2.65",
       "2.65"},
      // (500 - 438) / 5 = 12.4: 12.4 and 12.
      {33, VerschleissBlatt, {{"M_I", "500"}, {"M1_I", "438"}}, "mittel", "12.4", "12"},
      // (10 - 0.0553) / 10 x 100 = 99.447: 99.45 and 99.4, not 99.5.
      {79,
       Fest(FuellerWasserloesBlatt),
       {{"M_I", "50"}, {"M1_I", "10"}, {"M2_I", "50.0553"}},
       "mittel",
       "99.45",
       "99.4"},
      {97,
       Fest(FuellerWasserloesBlatt),
       {{"M_I", "50"}, {"M1_I", "10"}, {"M2_I", "50.0553"}},
       "mittel",
       "99.45",
       "99.4"},
      // 0.201 x 100 / 10 = 2.01 %: single value 2.0, rounded up from 2.01 to 3 as the sheet shows.
      {80, Fest(WasserempfFuellerBlatt), {{"M", "10"}, {"M1", "1"}, {"M2", "1.201"}}, "auf", "2.0", "3"},
      // Sheets whose mean is that of their shown single values, as the dialog's is.
      {40,
       EinwaageRueckwaageBlatt,
       {{"E1", "1000"}, {"R1", "877.6"}, {"E2", "1000"}, {"R2", "872.6"}},
       "mw2",
       "12.2",
       "12"},
      {37,
       EinwaageRueckwaageBlatt,
       {{"E1", "2000"}, {"R1", "1950.2"}, {"E2", "2000"}, {"R2", "1950"}, {"E3", "2000"}, {"R3", "1950"}},
       "mw3",
       "2.5",
       "2.5"},
      {31, Fest(PolierenBlatt), PolierenBeispiel(true), "ewMittel", "60", "60"},
      // 4.34 x 100 / 3000 = 0.1447: 0.14 in the sheet and the dialog ("1, 2").
      {63, Fest(GrobeOrgVerunrBlatt), {{"M", "3000"}, {"m", "4.34"}}, "ist", "0.14", "0.14"},
      // 7.24 x 100 / 500 = 1.448: 1.4 ("4, 1") and 1.4.
      {36, Fest(WasseraufnVerwitterungBlatt), {{"M_I", "500"}, {"M1_I", "507.24"}}, "p_MW", "1.4", "1.4"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    const Durchlauf d = RechneDurch(f.nr, f.bau, f.getippt);
    EXPECT_EQ(d.ist.einzelwerte[0], f.einzelwert);
    EXPECT_EQ(d.ist.istwert, f.istwert);
    if (!f.blattIst.empty()) {
      EXPECT_EQ(ZellText(d.nach, f.blattIst), f.istwert) << "the sheet's own";
    }
  }
}

// Four columns of the pycnometer sheet, M4 1000.00 g each: water absorptions 1.452 (three
// times) and 1.41, oven-dry densities 1000 / 391.24 = 2.5560 (twice) and 1000 / 391.70 = 2.5530.
BlattWerte Pyknometer() {
  BlattWerte w;
  const char* const m1[] = {"1014.52", "1014.52", "1014.52", "1014.10"};
  const char* const m2[] = {"2223.28", "2223.28", "2222.82", "2222.40"};
  for (int c = 1; c <= 4; ++c) {
    const std::string s = "_" + std::to_string(c);
    w["d1" + s] = "500";
    w["d2" + s] = "1500";
    w["d4" + s] = "1600";
    w["d5" + s] = m2[c - 1];
    w["d6" + s] = m1[c - 1];
  }
  return w;
}

// The same values by the wire basket: M4 1000.00 g, the mass under water M1 - 391.24 or - 391.70.
BlattWerte Drahtkorb() {
  BlattWerte w;
  const char* const m1[] = {"1014.52", "1014.52", "1014.52", "1014.10"};
  const char* const mw[] = {"623.28", "623.28", "622.82", "622.40"};
  for (int c = 1; c <= 4; ++c) {
    const std::string s = "_" + std::to_string(c);
    w["d4" + s] = "1000";
    w["d5" + s] = mw[c - 1];
    w["d6" + s] = m1[c - 1];
  }
  return w;
}

// Three trials of the impact sheet with the retained masses 30, 40, 50, 40, 15.9 and 20 g:
// impact value 43.2466 each, shown as 43.25.
BlattWerte Schlag() {
  BlattWerte w;
  const char* const massen[] = {"30", "40", "50", "40", "15.9", "20"};
  for (int t = 1; t <= 3; ++t)
    for (int r = 0; r < 6; ++r) w["masse" + std::to_string(t) + "_" + std::to_string(r)] = massen[r];
  return w;
}

// Weigh-ins of 1000.0 g: 975.5, 975.5 and 975.6 g back are 2.45, 2.45 and 2.44 %, shown as
// 2.5, 2.5 and 2.4.
const BlattWerte kFrostDreiZeilen = {{"E1", "1000"},  {"R1", "975.5"}, {"E2", "1000"},
                                     {"R2", "975.5"}, {"E3", "1000"},  {"R3", "975.6"}};

// Readings of the polished-stone sheet: the control stone 56 throughout, the test stone rows
// 60 60 60, 60 60 61, 60 61 61 and 60 61 61: single values 60.00, 60.33, 60.67 and 60.67.
BlattWerte PolierenKnapp() {
  BlattWerte w;
  const char* const pruef[4][3] = {{"60", "60", "60"}, {"60", "60", "61"}, {"60", "61", "61"}, {"60", "61", "61"}};
  for (int z = 0; z < 8; ++z)
    for (int s = 4; s < 7; ++s) w[PolierenZelle(z, s)] = z < 4 ? "56" : pruef[z - 4][s - 4];
  return w;
}

// One multi-value row per sheet that hands back several values, each just below a rounding
// boundary: the single values shown rounded average above it, their unrounded values below. The
// dialog's actual value and the sheet's own mean cell are the unrounded mean rounded once.
TEST(Rechenblaetter, EveryMultiValueSheetAveragesItsUnroundedValues) {
  struct Fall {
    int nr;
    Bau bau;
    BlattWerte getippt;
    StandardEinzelwerte einzelwerte;  // shown and stored as the sheet shows them
    std::string istwert;
    std::string blattMittel;  // the sheet's mean cell ("" where it has none with these decimals)
  };
  const BlattWerte dichte = {{"M1_I", "100"}, {"M2_I", "365.46"}, {"M3_I", "465.46"},  {"V_I", "200"},
                             {"rhoW_I", "1"}, {"M1_II", "100"},   {"M2_II", "365.46"}, {"M3_II", "465.46"},
                             {"V_II", "200"}, {"rhoW_II", "1"}};
  BlattWerte fueller;
  BlattWerte schuett;
  for (const char* s : {"I", "II", "III"})
    for (const auto& [id, wert] : {std::pair{"m1_", "20"}, {"m2_", "46.5496"}, {"m3_", "47.5466"}, {"V_", "11"}})
      fueller[std::string(id) + s] = wert;
  for (const char* z : {"1", "2", "3"})
    for (const auto& [id, wert] : {std::pair{"m1_", "1000"}, {"V_", "4000"}, {"m2_", "7018.4"}})
      schuett[std::string(id) + z] = wert;
  const BlattWerte hohlraum = {{"hoehe1", "20"},    {"hoehe2", "20"},    {"hoehe3", "20"},  {"masse1", "12.54"},
                               {"masse2", "12.54"}, {"masse3", "12.56"}, {"dichte1", "2.5"}};
  const BlattWerte wasserloes = {{"M_I", "50"},  {"M1_I", "10"},  {"M2_I", "50.0553"},
                                 {"M_II", "50"}, {"M1_II", "10"}, {"M2_II", "50.0553"}};
  const BlattWerte schotter = {{"einwaage1", "1000"}, {"kornform1", "100"}, {"ueber81", "755.4"},
                               {"einwaage2", "1000"}, {"kornform2", "100"}, {"ueber82", "755.4"},
                               {"einwaage3", "1000"}, {"kornform3", "100"}, {"ueber83", "756"}};
  const std::vector<Fall> faelle = {
      // 2.6546 twice: 2.655 each, their mean 2.65.
      {4, Fest(RohdichteStandardBlatt), dichte, {"2.655", "2.655", "", "", ""}, "2.65", "2.65"},
      {5, Fest(DreiRohWasserBlatt), Pyknometer(), {"2.56", "2.56", "2.55", "2.55", ""}, "2.55", ""},
      {6, Fest(DreiRohWasserBlatt), Pyknometer(), {"1.5", "1.5", "1.5", "1.4", ""}, "1.4", ""},
      {9, Fest(SchuettdichteBlatt), schuett, {"1.505", "1.505", "1.505", "", ""}, "1.50", "1.50"},
      {90, Fest(SchuettdichteBlatt), schuett, {"1.505", "1.505", "1.505", "", ""}, "1.50", "1.50"},
      {20, Fest(SchlagversuchBlatt), Schlag(), {"43.25", "43.25", "43.25", "", ""}, "43.2", "43.2"},
      // 24.46, 24.46 and 24.40: shown 24.5, 24.5, 24.4; the sheet's own mean has no decimals.
      {28, Fest(SchotterschlagBlatt), schotter, {"24.5", "24.5", "24.4", "", ""}, "24.4", ""},
      {31, Fest(PolierenBlatt), PolierenKnapp(), {"60", "60", "61", "61", ""}, "60", "60"},
      // (500 - 438) / 5 and (500 - 437) / 5: 12.4 and 12.6, an exact half that goes up.
      {33,
       VerschleissBlatt,
       {{"M_I", "500"}, {"M1_I", "438"}, {"M_II", "500"}, {"M1_II", "437"}},
       {"12.4", "12.6", "", "", ""},
       "13",
       "13"},
      // 7.30, 7.30 and 7.10 g of 500.00 g: 1.46, 1.46, 1.42 %.
      {36,
       Fest(WasseraufnVerwitterungBlatt),
       {{"M_I", "500"},
        {"M1_I", "507.30"},
        {"M_II", "500"},
        {"M1_II", "507.30"},
        {"M_III", "500"},
        {"M1_III", "507.10"}},
       {"1.5", "1.5", "1.4", "", ""},
       "1.4",
       "1.4"},
      {37, EinwaageRueckwaageBlatt, kFrostDreiZeilen, {"2.5", "2.5", "2.4", "", ""}, "2.4", "2.4"},
      {38, EinwaageRueckwaageBlatt, kFrostDreiZeilen, {"2.5", "2.5", "2.4", "", ""}, "2.4", "2.4"},
      // 815.4 g back of 1000.0 g twice: 18.46 % each, shown as 18.5; no decimals in the mean.
      {40,
       EinwaageRueckwaageBlatt,
       {{"E1", "1000"}, {"R1", "815.4"}, {"E2", "1000"}, {"R2", "815.4"}},
       {"18.5", "18.5", "", "", ""},
       "18",
       "18"},
      // 20.00 mm, 2.50 Mg/m³ and 12.54, 12.54, 12.56 g: 50.47, 50.47, 50.39 % voids.
      {76, Fest(HohlraumgehaltBlatt), hohlraum, {"50.5", "50.5", "50.4", "", ""}, "50.4", "50.4"},
      {95, Fest(HohlraumgehaltBlatt), hohlraum, {"50.5", "50.5", "50.4", "", ""}, "50.4", "50.4"},
      // 99.447 twice: 99.45 each, the mean 99.4.
      {79, Fest(FuellerWasserloesBlatt), wasserloes, {"99.45", "99.45", "", "", ""}, "99.4", "99.4"},
      {97, Fest(FuellerWasserloesBlatt), wasserloes, {"99.45", "99.45", "", "", ""}, "99.4", "99.4"},
      // 26.5496 g in 11 - 0.997 / 0.997 cm³: 2.65496 three times, 2.65 each in the dialog ("3, 2"),
      // the mean 2.65.
      {89, Fest(RohdichteFuellerBlatt), fueller, {"2.65", "2.65", "2.65", "", ""}, "2.65", "2.65"},
      {101, Fest(RohdichteFuellerBlatt), fueller, {"2.65", "2.65", "2.65", "", ""}, "2.65", "2.65"},
      // 7700 / 5000 and 7750 / 5000: an exact half, 1.545, goes up in the sheet as in the dialog.
      {9,
       Fest(SchuettdichteBlatt),
       {{"m1_1", "1000"}, {"V_1", "5000"}, {"m2_1", "8700"}, {"m1_2", "1000"}, {"V_2", "5000"}, {"m2_2", "8750"}},
       {"1.540", "1.550", "", "", ""},
       "1.55",
       "1.55"},
  };
  const std::map<int, std::string> mittelZelle = {{4, "mittel"},    {9, "mittel_3"}, {90, "mittel_3"}, {20, "mittel"},
                                                  {31, "ewMittel"}, {33, "mittel"},  {36, "p_MW"},     {37, "mw3"},
                                                  {38, "mw3"},      {40, "mw2"},     {76, "mittel"},   {95, "mittel"},
                                                  {79, "mittel"},   {97, "mittel"},  {89, "mittel"},   {101, "mittel"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    const Durchlauf d = RechneDurch(f.nr, f.bau, f.getippt);
    EXPECT_EQ(d.ist.einzelwerte, f.einzelwerte);
    EXPECT_EQ(d.ist.istwert, f.istwert);
    if (!f.blattMittel.empty()) {
      EXPECT_EQ(ZellText(d.nach, mittelZelle.at(f.nr)), f.blattMittel) << "the sheet's own mean";
    }
  }
}

// A water absorption the sheet shows as 0.0 (0.20 g on 500.00 g: 0.04 %) is a measurement: it
// goes to the dialog and counts in the sheet's own mean as in the dialog's actual value. So is
// one of exactly 0, from masses that do not differ.
TEST(Rechenblaetter, WaterAbsorptionShownAsZeroCountsInTheSheetAsInTheDialog) {
  struct Fall {
    const char* name;
    BlattWerte getippt;
    StandardEinzelwerte einzelwerte;
    std::string istwert;
    std::string blattMittel;
    std::string blattMittelGramm;
  };
  const std::vector<Fall> faelle = {
      {"one column below 0.05 %", {{"M_I", "500"}, {"M1_I", "500.20"}}, {"0.0", "", "", "", ""}, "0.0", "0.0", "0.20"},
      {"beside 0.2 %",
       {{"M_I", "500"}, {"M1_I", "500.20"}, {"M_II", "500"}, {"M1_II", "501"}},
       {"0.0", "0.2", "", "", ""},
       "0.1",
       "0.1",
       "0.60"},
      {"equal masses",
       {{"M_I", "500"}, {"M1_I", "500"}, {"M_II", "500"}, {"M1_II", "501"}},
       {"0.0", "0.2", "", "", ""},
       "0.1",
       "0.1",
       "0.50"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Durchlauf d = RechneDurch(36, Fest(WasseraufnVerwitterungBlatt), f.getippt);
    EXPECT_EQ(d.ist.einzelwerte, f.einzelwerte);
    EXPECT_EQ(d.ist.istwert, f.istwert);
    EXPECT_EQ(ZellText(d.nach, "p_MW"), f.blattMittel) << "the sheet's own mean";
    EXPECT_EQ(ZellText(d.nach, "d_MW"), f.blattMittelGramm);
  }
}

// Over random weighings every sheet's own mean and the dialog's actual value are the same text.
TEST(Rechenblaetter, SheetAndDialogAgreeOnTheMeanOverRandomWeighings) {
  std::mt19937 zufall(37);
  const auto zahl = [&zufall](double von, double bis, int stellen) {
    return FormatFixed(std::uniform_real_distribution<double>(von, bis)(zufall), stellen);
  };
  const auto wert = [](const BlattWerte& w, const std::string& id) { return ParseNumber(ZellText(w, id)); };
  struct Fall {
    int nr;
    Bau bau;
    std::string mittelZelle;
    std::function<BlattWerte()> getippt;
  };
  const std::vector<Fall> faelle = {
      {4, Fest(RohdichteStandardBlatt), "mittel",
       [&] {
         BlattWerte w;
         for (const std::string s : {"I", "II"}) {
           w["M1_" + s] = zahl(20, 40, 2);
           w["M2_" + s] = zahl(wert(w, "M1_" + s) + 30, wert(w, "M1_" + s) + 60, 2);
           w["M3_" + s] = zahl(wert(w, "M2_" + s) + 40, wert(w, "M2_" + s) + 60, 2);
           w["rhoW_" + s] = zahl(0.995, 1.0, 3);
           w["V_" + s] = zahl(65, 100, 2);
         }
         return w;
       }},
      {9, Fest(SchuettdichteBlatt), "mittel_3",
       [&] {
         BlattWerte w;
         for (const std::string z : {"1", "2", "3"}) {
           w["m1_" + z] = zahl(1000, 3000, 1);
           w["V_" + z] = zahl(3000, 6000, 1);
           w["m2_" + z] = zahl(wert(w, "m1_" + z) + 4000, wert(w, "m1_" + z) + 9000, 1);
         }
         return w;
       }},
      {89, Fest(RohdichteFuellerBlatt), "mittel",
       [&] {
         BlattWerte w;
         for (const std::string s : {"I", "II", "III"}) {
           w["m1_" + s] = zahl(20, 30, 4);
           w["m2_" + s] = zahl(wert(w, "m1_" + s) + 5, wert(w, "m1_" + s) + 15, 4);
           w["m3_" + s] = zahl(wert(w, "m2_" + s) + 0.1, wert(w, "m2_" + s) + 5, 4);
           w["V_" + s] = zahl(10, 20, 4);
         }
         return w;
       }},
      {20, Fest(SchlagversuchBlatt), "mittel",
       [&] {
         BlattWerte w;
         for (int t = 1; t <= 3; ++t)
           for (int r = 0; r < 6; ++r) w["masse" + std::to_string(t) + "_" + std::to_string(r)] = zahl(5, 60, 1);
         return w;
       }},
      {31, Fest(PolierenBlatt), "ewMittel",
       [&] {
         BlattWerte w;
         for (int z = 0; z < 8; ++z)
           for (int s = 4; s < 7; ++s) w[PolierenZelle(z, s)] = z < 4 ? zahl(50, 60, 0) : zahl(50, 70, 0);
         return w;
       }},
      {33, VerschleissBlatt, "mittel",
       [&] {
         BlattWerte w;
         for (const std::string s : {"I", "II"}) {
           w["M_" + s] = zahl(450, 550, 0);
           w["M1_" + s] = zahl(wert(w, "M_" + s) - 80, wert(w, "M_" + s) - 20, 0);
         }
         return w;
       }},
      {36, Fest(WasseraufnVerwitterungBlatt), "p_MW",
       [&] {
         BlattWerte w;
         for (const std::string s : {"I", "II", "III", "IV"}) {
           w["M_" + s] = zahl(400, 600, 2);
           w["M1_" + s] = zahl(wert(w, "M_" + s) + 1, wert(w, "M_" + s) + 20, 2);
         }
         return w;
       }},
      {37, EinwaageRueckwaageBlatt, "mw3",
       [&] {
         BlattWerte w;
         for (const std::string z : {"1", "2", "3"}) {
           w["E" + z] = zahl(900, 1100, 1);
           w["R" + z] = zahl(wert(w, "E" + z) - 60, wert(w, "E" + z) - 5, 1);
         }
         return w;
       }},
      {40, EinwaageRueckwaageBlatt, "mw2",
       [&] {
         BlattWerte w;
         for (const std::string z : {"1", "2"}) {
           w["E" + z] = zahl(900, 1100, 1);
           w["R" + z] = zahl(wert(w, "E" + z) - 250, wert(w, "E" + z) - 100, 1);
         }
         return w;
       }},
      {76, Fest(HohlraumgehaltBlatt), "mittel",
       [&] {
         BlattWerte w = {{"dichte1", zahl(2.4, 2.8, 2)}};
         for (const std::string i : {"1", "2", "3"}) {
           w["hoehe" + i] = zahl(15, 25, 2);
           w["masse" + i] = zahl(8, 16, 2);
         }
         return w;
       }},
      {79, Fest(FuellerWasserloesBlatt), "mittel",
       [&] {
         BlattWerte w;
         for (const std::string s : {"I", "II"}) {
           w["M_" + s] = zahl(40, 60, 4);
           w["M1_" + s] = zahl(5, 15, 4);
           w["M2_" + s] = zahl(wert(w, "M_" + s) + 0.001, wert(w, "M_" + s) + 0.2, 4);
         }
         return w;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    for (int n = 0; n < 400; ++n) {
      const Durchlauf d = RechneDurch(f.nr, f.bau, f.getippt());
      ASSERT_FALSE(d.ist.istwert.empty());
      ASSERT_EQ(ZellText(d.nach, f.mittelZelle), d.ist.istwert) << ::testing::PrintToString(d.nach);
    }
  }
}

// The same for the sheets of the dialogs with fields of their own: each row's mean is that of
// the sheet's unrounded values, as the sheet's own mean cell.
TEST(Rechenblaetter, SheetsOfTheOtherResultDialogsAverageTheirUnroundedValues) {
  const auto genauBei = [](const EinzelberechnungsAusgabe& aus, auto ziel, std::size_t anzahl) {
    GenauWerte genau(anzahl);
    for (std::size_t i = 0; i < aus.genau.size(); ++i) genau[ziel(i)] = aus.genau[i];
    return genau;
  };
  struct Fall {
    const char* name;
    BlattBeschreibung blatt;
    BlattWerte getippt;
    // The dialog's mean of the row from the sheet's output.
    std::function<std::string(const EinzelberechnungsAusgabe&)> dialogMittel;
    std::string mittel;
    std::string blattMittel;  // the sheet's own mean cell, "" where it has none
  };
  const auto rohWasser = [&](std::size_t zeile) {
    return [&, zeile](const EinzelberechnungsAusgabe& aus) {
      RohWasserWerte w;
      EXPECT_TRUE(UebernehmeRohWasserBlatt(aus.werte, w));
      return BerechneRohWasser(7, w, genauBei(aus, RohWasserWertAusBlatt, w.size())).mittel[zeile];
    };
  };
  const auto frost = [&](std::size_t erster, std::size_t zeile) {
    return [&, erster, zeile](const EinzelberechnungsAusgabe& aus) {
      FrostWerte w;
      for (std::size_t i = 0; i < aus.werte.size(); ++i) w[erster + i] = aus.werte[i];
      const GenauWerte genau = genauBei(
          aus, [erster](std::size_t i) { return erster + i; }, w.size());
      return BerechneFrost(47, w, 3, false, "", genau).mittel[zeile];
    };
  };
  const auto laSz = [&](std::size_t zeile) {
    return [&, zeile](const EinzelberechnungsAusgabe& aus) {
      LaSzWerte w;
      for (std::size_t i = 0; i < aus.werte.size(); ++i) w[zeile * 3 + i] = aus.werte[i];
      const GenauWerte genau = genauBei(
          aus, [zeile](std::size_t i) { return zeile * 3 + i; }, w.size());
      return BerechneLaSz(22, w, genau).mittel[zeile];
    };
  };
  BlattWerte schuettel;
  for (int p = 1; p <= 3; ++p) {
    schuettel[SchuettelabriebZelle(9, p)] = "100";
    schuettel[SchuettelabriebZelle(12, p)] = "96.554";  // 3.446 % abrasion, shown 3.45
  }
  // 975.4, 975.4 and 975.8 g above 4 mm of 1000.0 g: 2.46, 2.46 and 2.42 % chipping.
  const BlattWerte frostBlatt = {{"t1", "1000"},  {"g1", "975.4"}, {"t2", "1000"},
                                 {"g2", "975.4"}, {"t3", "1000"},  {"g3", "975.8"}};
  std::vector<Fall> faelle = {
      {"7 density", DreiRohWasserBlatt(), Pyknometer(), rohWasser(0), "2.55", ""},
      {"7 water absorption", DreiRohWasserBlatt(), Pyknometer(), rohWasser(3), "1.4", ""},
      {"8 density", DreiRohWassKorbBlatt(), Drahtkorb(), rohWasser(0), "2.55", ""},
      {"8 water absorption", DreiRohWassKorbBlatt(), Drahtkorb(), rohWasser(3), "1.4", ""},
      {"47 rows 1 and 2", FrostBlatt(), frostBlatt, frost(0, 0), "2.4", "2.4"},
      {"47 row 3", EinwaageRueckwaageBlatt(47, 3), kFrostDreiZeilen, frost(6, 2), "2.4", "2.4"},
      {"51 row 1", EinwaageRueckwaageBlatt(51, 3), kFrostDreiZeilen, frost(0, 0), "2.4", "2.4"},
      {"83 shaking abrasion", SchuettelabriebBlatt(), schuettel,
       [&](const EinzelberechnungsAusgabe& aus) {
         SchuettelWerte w;
         EXPECT_TRUE(UebernehmeSchuettelBlatt(aus.werte, 0, w));
         const GenauWerte genau = genauBei(
             aus, [](std::size_t i) { return static_cast<std::size_t>(SchuettelFeldAusBlatt(0, static_cast<int>(i))); },
             w.size());
         return BerechneSchuettelabrieb(83, w, true, genau).mittel[static_cast<std::size_t>(SchuettelMittelFeld(0, 2))];
       },
       "3.4", "3.4"},
      {"22 row 1", EinwaageRueckwaageBlatt(22, 3), kFrostDreiZeilen, laSz(0), "2.4", "2.4"},
      {"22 row 2", SchlagversuchBlatt(), Schlag(), laSz(1), "43.2", "43.2"},
  };
  const std::map<std::string, std::string> mittelZelle = {{"47 rows 1 and 2", "mw1"}, {"47 row 3", "mw3"},
                                                          {"51 row 1", "mw3"},        {"83 shaking abrasion", "mw13"},
                                                          {"22 row 1", "mw3"},        {"22 row 2", "mittel"}};
  for (Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const BlattWerte nach = blatttest::Nach(f.blatt, f.getippt);
    const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(f.blatt, nach);
    EXPECT_EQ(f.dialogMittel(ausgabe), f.mittel);
    if (!f.blattMittel.empty()) {
      EXPECT_EQ(ZellText(nach, mittelZelle.at(f.name)), f.blattMittel) << "the sheet's own mean";
    }
  }
}

// Every value a sheet hands back, put outside what its test can give: it is not handed back, and
// the sheet names the typed cells it comes from and what is impossible (the cell named is the
// value itself, or the one before it that is already impossible).
TEST(Rechenblaetter, EveryValueHandedBackStaysEmptyWhenItsTestCannotGiveIt) {
  struct Fall {
    std::string name;
    BlattBeschreibung blatt;
    BlattWerte getippt;
    std::string zelle;    // handed back
    std::string benannt;  // named as impossible
    std::string grund;
    std::vector<std::string> eingaben;
  };
  std::vector<Fall> faelle;
  const auto fall = [&faelle](std::string name, BlattBeschreibung blatt, BlattWerte getippt, std::string zelle,
                              std::string benannt, std::string grund, std::vector<std::string> eingaben) {
    faelle.push_back({std::move(name), std::move(blatt), std::move(getippt), std::move(zelle), std::move(benannt),
                      std::move(grund), std::move(eingaben)});
  };
  const std::string la = "Rückstand > 1,6 mm größer als die Einwaage";
  fall("LA 15", LASplittSchotterBlatt(15, 0), {{"E", "5000"}, {"R", "5500"}}, "ew", "ew", la, {"E", "R"});
  fall("LA 25 by 1 g", LASplittSchotterBlatt(25, 0), {{"E", "5000"}, {"R", "5001"}}, "ew", "ew", la, {"E", "R"});
  for (int z = 1; z <= 3; ++z) {
    BlattWerte w = {{"E1", "2000"}, {"R1", "1950"}, {"E2", "2000"}, {"R2", "1950"}, {"E3", "2000"}, {"R3", "1950"}};
    const std::string e = "E" + std::to_string(z), r = "R" + std::to_string(z), ew = "ew" + std::to_string(z);
    w[r] = "2100";
    fall("weigh-in 37 " + ew, EinwaageRueckwaageBlatt(37, 3), w, ew, ew, "Rückwaage größer als die Einwaage", {e, r});
  }
  fall("weigh-in 40 ew2", EinwaageRueckwaageBlatt(40, 2),
       {{"E1", "1000"}, {"R1", "877"}, {"E2", "1000"}, {"R2", "1001"}}, "ew2", "ew2",
       "Rückwaage größer als die Einwaage", {"E2", "R2"});
  for (const std::string c : {"I", "II"}) {
    const auto id = [&c](const char* n) { return SpaltenId(n, c); };
    fall("particle density " + c, RohdichteStandardBlatt(),
         {{id("M1"), "30"}, {id("M2"), "80"}, {id("M3"), "130"}, {id("V"), "40"}, {id("rhoW"), "1"}}, id("rho"),
         id("rho"), "Volumen des Lösungsmittels größer als das des Pyknometers",
         {id("M1"), id("M2"), id("M3"), id("V"), id("rhoW")});
  }
  for (const std::string c : {"I", "II", "III"}) {
    const auto id = [&c](const char* n) { return SpaltenId(n, c); };
    fall("filler particle density " + c, RohdichteFuellerBlatt(),
         {{id("m1"), "30"}, {id("m2"), "20"}, {id("m3"), "70"}, {id("V"), "60"}}, id("rho"), id("d"),
         "Pyknometer + Probe nicht schwerer als das Pyknometer", {id("m1"), id("m2")});
  }
  for (const std::string z : {"1", "2", "3"}) {
    const auto id = [&z](const char* n) { return SpaltenId(n, z); };
    fall("bulk density " + z, SchuettdichteBlatt(), {{id("m1"), "1000"}, {id("V"), "5000"}, {id("m2"), "900"}},
         id("rho"), id("rho"), "Masse Gefäß+Probe nicht größer als die Masse des Gefässes",
         {id("m1"), id("V"), id("m2")});
  }
  fall("organic impurities", GrobeOrgVerunrBlatt(), {{"M", "100"}, {"m", "150"}}, "ist", "ist",
       "grobe org. Bestandteile schwerer als die Einwaage", {"M", "m"});
  fall("shell content", MuschelgehaltBlatt(), {{"M1", "500"}, {"M2", "600"}}, "ew", "ew",
       "Muschelschalen schwerer als die Gesamteinwaage", {"M1", "M2"});
  for (const std::string c : {"I", "II"}) {
    const auto id = [&c](const char* n) { return SpaltenId(n, c); };
    fall("Micro-Deval " + c, VerschleissBlatt(33, 0), {{id("M"), "500"}, {id("M1"), "550"}}, id("v"), id("v"),
         "Masse nach Versuch größer als die Einwaage", {id("M"), id("M1")});
    fall("water solubility " + c, FuellerWasserloesBlatt(), {{id("M"), "50"}, {id("M1"), "10"}, {id("M2"), "61"}},
         id("s"), id("s"), "Rückstand größer als die Füller-Einwaage", {id("M"), id("M1"), id("M2")});
  }
  for (const std::string c : {"I", "II", "III", "IV"}) {
    const auto id = [&c](const char* n) { return SpaltenId(n, c); };
    fall("water absorption " + c, WasseraufnVerwitterungBlatt(), {{id("M"), "500"}, {id("M1"), "490"}}, id("p"),
         id("p"), "Masse feucht kleiner als Masse trocken", {id("M"), id("M1")});
  }
  fall("water sensitivity", WasserempfFuellerBlatt(), {{"M", "10"}, {"M1", "1.5"}, {"M2", "1.2"}}, "Ws", "Ws",
       "Filterpapier und Füller leichter als das Filterpapier", {"M", "M1", "M2"});
  for (int i = 1; i <= 4; ++i) {
    BlattWerte w = PolierenBeispiel(true);
    std::vector<std::string> eingaben;
    for (const int z : {i - 1, i + 3})
      for (int s = 4; s <= 6; ++s) {
        w[PolierenZelle(z, s)] = z < 4 ? "120" : "10";
        eingaben.push_back(PolierenZelle(z, s));
      }
    const std::string ew = "ew" + std::to_string(i);
    fall("polished stone " + ew, PolierenBlatt(), w, ew, ew, "Ablesung kleiner als 0", eingaben);
  }
  for (int p = 1; p <= 3; ++p) {
    const auto id = [p](int z) { return SchuettelabriebZelle(z, p); };
    const BlattWerte w = {{id(0), "60"}, {id(1), "20"}, {id(2), "51"}, {id(4), "20"},
                          {id(5), "52"}, {id(8), "20"}, {id(9), "50"}, {id(12), "60"}};
    fall("shaking abrasion W " + std::to_string(p), SchuettelabriebBlatt(), w, id(7), id(7),
         "Wasseraufnahme kleiner als 0", {id(0), id(1), id(2), id(4), id(5)});
    fall("shaking abrasion SA " + std::to_string(p), SchuettelabriebBlatt(), w, id(13), id(13),
         "Masse nach Schüttelabrieb größer als vorher", {id(9), id(12)});
  }
  for (int p = 1; p <= 3; ++p) {
    const auto id = [p](const char* n) { return n + std::to_string(p); };
    fall("freeze-thaw " + id("a1_"), FrostBlatt(), {{id("t"), "1000"}, {id("g"), "1100"}}, id("a1_"), id("a1_"),
         "Masse > 4.0 größer als die Einwaage ges.", {id("t"), id("g")});
    fall("freeze-thaw " + id("a2_"), FrostBlatt(), {{id("t"), "1000"}, {id("g"), "980"}, {id("m"), "30"}}, id("a2_"),
         id("rest"), "Massen > 4.0 und 0,71 - 4.0 zusammen größer als die Einwaage ges.", {id("t"), id("g"), id("m")});
  }
  fall("filler water content", FuellerWassergehaltBlatt(),
       {{"feuchtMitSchale", "140"}, {"trockenMitSchale", "148"}, {"schale", "50"}}, "wassergehalt", "wassergehalt",
       "Masse feucht kleiner als Masse trocken", {"feuchtMitSchale", "trockenMitSchale", "schale"});
  fall("loss on ignition", GlueverlustBlatt(),
       {{"behaelter", "20000"}, {"vorGluehen", "21000"}, {"nachGluehen", "21050"}}, "gluehverlust", "gluehverlust",
       "Masse nach Glühen größer als vor Glühen", {"behaelter", "vorGluehen", "nachGluehen"});
  for (int i = 1; i <= 3; ++i) {
    BlattWerte w = {{"dichte1", "2.70"}};
    for (int j = 1; j <= 3; ++j) {
      w["hoehe" + std::to_string(j)] = "20";
      w["masse" + std::to_string(j)] = j == i ? "30" : "12";
    }
    const std::string n = std::to_string(i);
    std::vector<std::string> eingaben = {"hoehe" + n, "masse" + n};
    eingaben.insert(i == 1 ? eingaben.end() : eingaben.begin(), "dichte1");
    fall("voids " + n, HohlraumgehaltBlatt(), w, "hohlraum" + n, "hohlraum" + n,
         "Gewicht größer als Rohdichte mal Volumen", eingaben);
  }
  // A mass below 0 is named where it is typed.
  fall("particle shape", KornformBlatt(), {{"schlecht", "-5"}, {"gut", "50"}}, "schlechtProzent", "schlecht",
       "Masse schlecht geformt kleiner als 0", {"schlecht"});
  fall("particle shape of nothing", KornformBlatt(), {{"schlecht", "0"}, {"gut", "0"}}, "schlechtProzent", "summe",
       "Summe der Massen 0 oder kleiner", {"schlecht", "gut"});
  for (int c = 1; c <= 4; ++c) {
    const auto d = [c](int k) { return "d" + std::to_string(k) + "_" + std::to_string(c); };
    const std::string n = std::to_string(c);
    const std::string volumen = "Volumen der Probe 0 oder kleiner";
    const BlattWerte feucht = {{d(1), "500"}, {d(2), "1500"}, {d(4), "1600"}, {d(5), "2220"}, {d(6), "990"}};
    fall("pycnometer wa" + n, DreiRohWasserBlatt(), feucht, "wa" + n, "wa" + n, "Probe feucht leichter als trocken",
         {d(1), d(2), d(6)});
    const BlattWerte klein = {{d(1), "500"}, {d(2), "1500"}, {d(4), "1600"}, {d(5), "2220"}, {d(6), "600"}};
    // rd and ssd share the volume of the sample; ssd, made of fewer weighings, names it.
    fall("pycnometer rd " + n, DreiRohWasserBlatt(), klein, d(7), d(9), volumen, {d(4), d(5), d(6)});
    fall("pycnometer ssd " + n, DreiRohWasserBlatt(), klein, d(9), d(9), volumen, {d(4), d(5), d(6)});
    fall("pycnometer a " + n, DreiRohWasserBlatt(),
         {{d(1), "500"}, {d(2), "1500"}, {d(4), "1600"}, {d(5), "2700"}, {d(6), "1200"}}, d(8), d(8), volumen,
         {d(1), d(2), d(4), d(5)});
    const BlattWerte korb = {{d(4), "1000"}, {d(5), "600"}, {d(6), "500"}};
    fall("basket wa" + n, DreiRohWassKorbBlatt(), korb, "wa" + n, "wa" + n, "Probe feucht leichter als trocken",
         {d(4), d(6)});
    fall("basket rd " + n, DreiRohWassKorbBlatt(), korb, d(7), d(9), volumen, {d(5), d(6)});
    fall("basket ssd " + n, DreiRohWassKorbBlatt(), korb, d(9), d(9), volumen, {d(5), d(6)});
    fall("basket a " + n, DreiRohWassKorbBlatt(), {{d(4), "500"}, {d(5), "600"}, {d(6), "700"}}, d(8), d(8), volumen,
         {d(4), d(5)});
  }
  for (int t = 1; t <= 3; ++t) {
    const auto masse = [t](int r) { return "masse" + std::to_string(t) + "_" + std::to_string(r); };
    BlattWerte w = {{masse(0), "-10"}};
    for (int r = 1; r < 6; ++r) w[masse(r)] = "100";
    const std::string n = std::to_string(t);
    fall("impact sz" + n, SchlagversuchBlatt(), w, "sz" + n, masse(0), "Rückstand [g] kleiner als 0", {masse(0)});
    fall("ballast sd" + n, SchotterschlagBlatt(), {{"einwaage" + n, "1000"}, {"ueber8" + n, "1100"}}, "sd" + n,
         "sd" + n, "Masse > 8 mm größer als die Einwaage", {"einwaage" + n, "ueber8" + n});
  }
  BlattWerte kornform;
  std::vector<std::string> kornformEingaben;
  for (const std::string t : {"1", "2", "3"}) {
    kornform["einwaage" + t] = "1000";
    kornform["kornform" + t] = "1200";
    kornform["ueber8" + t] = "800";
    kornformEingaben.insert(kornformEingaben.end(), {"einwaage" + t, "kornform" + t});
  }
  fall("ballast particle shape", SchotterschlagBlatt(), kornform, "kornformAnteil", "kornformAnteil",
       "Kornform > 3:1 schwerer als die Einwaage", kornformEingaben);

  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    BlattWerte alle;
    for (const BlattZelle& z : f.blatt.zellen) alle[z.id] = "";
    for (const auto& [id, text] : f.getippt) alle[id] = text;
    const BlattErgebnis ergebnis = RechneBlatt(f.blatt, alle);
    EXPECT_EQ(ZellText(ergebnis.werte, f.zelle), "");
    bool gefunden = false;
    for (const UnmoeglicherWert& u : ergebnis.unmoeglich) {
      if (u.zelle != f.benannt) continue;
      gefunden = true;
      EXPECT_EQ(u.grund, f.grund);
      EXPECT_EQ(u.eingaben, f.eingaben);
    }
    EXPECT_TRUE(gefunden) << f.benannt;
    // Like a typo, it leaves the sheet without any result to hand back: a dialog empties what
    // the sheet fills instead of keeping an earlier value beside the new raw data.
    EXPECT_TRUE(ergebnis.gesperrt);
    const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(f.blatt, alle);
    EXPECT_TRUE(ausgabe.keinErgebnis);
    EXPECT_TRUE(ausgabe.werte.empty());
    EXPECT_TRUE(ausgabe.kornform.empty());
  }
}

// Every sheet description, typed so that it hands back all it can: the fixtures of the tables
// below, which take their cells from the descriptions. Each is found by its name, as the result
// dialogs find it, for the test given.
struct GueltigesBlatt {
  std::string name;
  BlattBeschreibung blatt;
  BlattWerte getippt;
  std::string blattName;  // as SucheBlattBeschreibung knows it
};

BlattBeschreibung FuerTest(BlattBeschreibung blatt, int nr) {
  blatt.pruefNr = nr;
  return blatt;
}

std::vector<GueltigesBlatt> GueltigeBlaetter() {
  std::vector<GueltigesBlatt> g;
  const auto spalten = [](std::initializer_list<std::string> spalten,
                          std::initializer_list<std::pair<const char*, const char*>> werte) {
    BlattWerte w;
    for (const std::string& s : spalten)
      for (const auto& [id, wert] : werte) w[std::string(id) + s] = wert;
    return w;
  };
  const auto blatt = [&g](std::string name, std::string_view blattName, int nr, BlattWerte getippt, int portionen = 0) {
    const std::optional<BlattBeschreibung> b = SucheBlattBeschreibung(blattName, nr, portionen);
    EXPECT_TRUE(b.has_value()) << blattName;
    g.push_back({std::move(name), b.value_or(BlattBeschreibung{}), std::move(getippt), std::string(blattName)});
  };
  blatt("4 particle density", "C_PC_B_Rohdichte_Standard", 4,
        spalten({"_I", "_II"}, {{"M1", "30"}, {"M2", "80"}, {"M3", "130"}, {"V", "80"}, {"rhoW", "0.998"}}));
  blatt("89 filler particle density", "C_PC_B_RohdichteFueller", 89,
        spalten({"_I", "_II", "_III"}, {{"m1", "20"}, {"m2", "30"}, {"m3", "70"}, {"V", "50"}}));
  blatt("9 bulk density", "C_PC_B_Schuettdichte", 9,
        spalten({"_1", "_2", "_3"}, {{"m1", "1000"}, {"V", "5000"}, {"m2", "8500"}}));
  blatt("63 organic impurities", "C_B_PCDlg_GrobeOrgVerunr", 63, {{"M", "2000"}, {"m", "3"}});
  blatt("241 shell content", "C_B_PCDlg_Muschelgehalt", 241, {{"M1", "500"}, {"M2", "12"}});
  blatt("33 Micro-Deval", "C_PC_B_Verschleiss", 33,
        {{"M_I", "500"}, {"M1_I", "440"}, {"M_II", "500"}, {"M1_II", "445"}});
  blatt("36 water absorption", "C_PC_B_Wasseraufn_Verwitterung", 36,
        spalten({"_I", "_II", "_III", "_IV"}, {{"M", "500"}, {"M1", "505"}}));
  blatt("79 water solubility", "C_PC_B_Fueller_Wasserloes", 79,
        spalten({"_I", "_II"}, {{"M", "50"}, {"M1", "10"}, {"M2", "50.05"}}));
  blatt("80 water sensitivity", "C_PC_B_Wasserempf_Fueller", 80, {{"M", "10"}, {"M1", "1"}, {"M2", "1.13"}});
  blatt("37 weigh-in", "C_B_PCDlg_EinwaageRueckwaage", 37, spalten({"1", "2", "3"}, {{"E", "2000"}, {"R", "1950"}}), 3);
  blatt("40 weigh-in", "C_B_PCDlg_EinwaageRueckwaage", 40, spalten({"1", "2"}, {{"E", "1000"}, {"R", "877"}}), 2);
  blatt("15 Los Angeles", "C_B_PCDlg_LASplittSchotter", 15, {{"E", "5000"}, {"R", "3900"}});
  blatt("2 methylene blue", "C_B_PCDlg_LASplittSchotter", 2, {{"E", "25"}});
  blatt("31 polished stone", "C_B_PCDlg_Polieren", 31, PolierenBeispiel(true));
  BlattWerte abrieb = {{"w0", "2.650"}, {"w1", "2.700"}, {"w2", "2.680"}, {"w3", "5.50"}};
  for (int p = 1; p <= 3; ++p) {
    const char* const massen[][2] = {{"0", "50"}, {"1", "20"}, {"2", "51"}, {"4", "20"},
                                     {"5", "52"}, {"8", "19"}, {"9", "53"}, {"12", "51"}};
    for (const auto& [zeile, masse] : massen) abrieb[SchuettelabriebZelle(std::atoi(zeile), p)] = masse;
  }
  blatt("83 shaking abrasion", "C_PCDlg_B_Schuettelabrieb", 83, abrieb);
  blatt("frost chipping", "C_B_PCDlg_FrostBerech2", 47,
        spalten({"1", "2", "3"}, {{"t", "1000"}, {"g", "980"}, {"m", "15"}}));
  BlattWerte pyknometer = Pyknometer();
  for (int c = 1; c <= 4; ++c) pyknometer["d0_" + std::to_string(c)] = "P" + std::to_string(c);
  blatt("pycnometer", kDreiRohWasserBlatt, 7, pyknometer);
  blatt("basket", kDreiRohWassKorbBlatt, 8, Drahtkorb());
  BlattWerte schlag = Schlag();
  for (const std::string t : {"1", "2", "3"}) {
    schlag["einwaage" + t] = "1000";
    schlag["siebung" + t] = "980";
  }
  blatt("20 impact", kSchlagversuchBlatt, 20, schlag);
  blatt("28 ballast impact", kSchotterschlagBlatt, 28,
        spalten({"1", "2", "3"}, {{"einwaage", "1000"}, {"kornform", "100"}, {"ueber8", "755.4"}}));
  blatt("75 filler water content", kFuellerWassergehaltBlatt, 75,
        {{"feuchtMitSchale", "150"}, {"trockenMitSchale", "148"}, {"schale", "50"}});
  blatt("68 loss on ignition", kGlueverlustBlatt, 68,
        {{"behaelter", "20000"}, {"vorGluehen", "21000"}, {"nachGluehen", "20950"}});
  BlattWerte hohlraum = spalten({"1", "2", "3"}, {{"hoehe", "20"}, {"masse", "12"}});
  hohlraum["dichte1"] = "2.70";
  blatt("76 voids", kHohlraumgehaltBlatt, 76, hohlraum);
  blatt("77 ring and ball", kRingKugelBlatt, 77, {{"a1", "48"}, {"a2", "48.4"}, {"b1", "60"}, {"b2", "60.2"}});
  blatt("particle shape", kKornformBlatt, 20, {{"schlecht", "12"}, {"gut", "88"}});
  return g;
}

// Every cell of the sheet, the typed ones with their texts.
BlattWerte AlleMit(const BlattBeschreibung& blatt, const BlattWerte& getippt) {
  BlattWerte alle;
  for (const BlattZelle& z : blatt.zellen) alle[z.id] = "";
  for (const auto& [id, text] : getippt) alle[id] = text;
  return alle;
}

// A weigh-in, volume or density typed as 0 (or any typed number as 0 or -1) either is a value
// the sheet computes with, and then every value it handed back before is handed back still, or
// it is named, and then the sheet hands back nothing, so that the dialog keeps no value of an
// earlier run. It never leaves a row out unseen, while the mean of the others passes for the
// test's. Every typed number cell of every sheet, from the descriptions.
TEST(Rechenblaetter, ATypedZeroIsNamedOrComputedWithNeverLeftOutUnseen) {
  for (const GueltigesBlatt& g : GueltigeBlaetter()) {
    SCOPED_TRACE(g.name);
    const BlattWerte gueltig = AlleMit(g.blatt, g.getippt);
    const EinzelberechnungsAusgabe voll = BlattAusgabe(g.blatt, gueltig);
    const BlattWerte vollZellen = AlleZellen(g.blatt, gueltig);
    ASSERT_FALSE(voll.keinErgebnis);
    ASSERT_TRUE(RechneBlatt(g.blatt, gueltig).unmoeglich.empty());
    for (const BlattZelle& z : g.blatt.zellen) {
      if (z.art != ZellArt::kEingabe || z.text) continue;
      for (const char* wert : {"0", "-1"}) {
        SCOPED_TRACE(z.id + " = " + wert);
        BlattWerte w = gueltig;
        w[z.id] = wert;
        const BlattErgebnis ergebnis = RechneBlatt(g.blatt, w);
        const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(g.blatt, w);
        if (!ergebnis.unmoeglich.empty()) {
          EXPECT_TRUE(std::any_of(ergebnis.unmoeglich.begin(), ergebnis.unmoeglich.end(),
                                  [&z](const UnmoeglicherWert& u) {
                                    return std::find(u.eingaben.begin(), u.eingaben.end(), z.id) != u.eingaben.end();
                                  }))
              << "the typed cell is among the inputs named";
          EXPECT_TRUE(ausgabe.keinErgebnis);
          EXPECT_TRUE(ausgabe.werte.empty());
          EXPECT_TRUE(ausgabe.kornform.empty());
          continue;
        }
        EXPECT_FALSE(ergebnis.gesperrt);
        EXPECT_FALSE(ausgabe.keinErgebnis);
        ASSERT_EQ(ausgabe.werte.size(), voll.werte.size());
        for (std::size_t i = 0; i < voll.werte.size(); ++i)
          EXPECT_TRUE(voll.werte[i].empty() || !ausgabe.werte[i].empty()) << "value " << i + 1;
        EXPECT_TRUE(voll.kornform.empty() || !ausgabe.kornform.empty());
        const BlattWerte nach = AlleZellen(g.blatt, w);
        for (const std::string& id : g.blatt.mittelwerte)
          EXPECT_TRUE(ZellText(vollZellen, id).empty() || !ZellText(nach, id).empty()) << id;
      }
    }
  }
}

// The actual value of the dialog that takes the sheet's values: the standard dialog's, the
// three-sample dialog's water absorption, the frost dialog's first row; "" for a sheet whose
// dialog has none of these.
std::string DialogIstwert(int nr, const BlattBeschreibung& blatt, const BlattWerte& getippt) {
  const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(blatt, AlleZellen(blatt, AlleMit(blatt, getippt)));
  GenauWerte genau;
  for (const std::optional<double>& g : ausgabe.genau) genau.push_back(g);
  if (nr == 7 || nr == 8) {
    RohWasserWerte w;
    EXPECT_TRUE(UebernehmeRohWasserBlatt(ausgabe.werte, w));
    GenauWerte zeilen(w.size());
    for (std::size_t i = 0; i < genau.size(); ++i) zeilen[RohWasserWertAusBlatt(i)] = genau[i];
    return BerechneRohWasser(nr, w, zeilen).mittel[3];
  }
  if (nr == 47) {
    FrostWerte w;
    for (std::size_t i = 0; i < ausgabe.werte.size(); ++i) w[i] = ausgabe.werte[i];
    return BerechneFrost(47, w, 3, false, "", genau).mittel[0];
  }
  const EINZELBERECHNUNG* zeile = SucheEinzelberechnung(nr);
  if (zeile == nullptr) return {};
  std::string rohdaten;
  StandardEinzelwerte werte;
  std::string kornform;
  StandardGenau standardGenau;
  UebernehmeEinzelberechnung(*zeile, ausgabe, rohdaten, werte, kornform, &standardGenau);
  return BerechneStandardIstwert(nr, FormatierePruefverfahren(SuchePruefverfahren(nr)), werte, false, standardGenau)
      .istwert;
}

// A result its test can give as 0 (no mass gained, nothing lost, nothing found) is a
// measurement: the sheet shows it, counts it in its own mean and hands it back, and the dialog
// counts it too. Every sheet with a computed cell whose range holds 0 has a row here.
TEST(Rechenblaetter, AResultOfZeroIsShownHandedBackAndCounted) {
  struct Fall {
    std::string blatt;  // as in GueltigeBlaetter
    int nr;             // the test whose dialog takes the values; 0: none checked
    BlattWerte getippt;
    std::vector<std::pair<std::string, std::string>> zellen;
    std::string istwert;
  };
  const auto pyknometer = [](std::initializer_list<const char*> m1) {
    BlattWerte w;
    int c = 1;
    for (const char* m : m1) {
      const std::string s = "_" + std::to_string(c++);
      w["d1" + s] = "500";
      w["d2" + s] = "1500";
      w["d4" + s] = "1600";
      w["d5" + s] = "2220";
      w["d6" + s] = m;
    }
    return w;
  };
  const auto korb = [](std::initializer_list<const char*> m1) {
    BlattWerte w;
    int c = 1;
    for (const char* m : m1) {
      const std::string s = "_" + std::to_string(c++);
      w["d4" + s] = "1000";
      w["d5" + s] = "620";
      w["d6" + s] = m;
    }
    return w;
  };
  BlattWerte nullReibung;
  for (int z = 0; z < 8; ++z)
    for (int s = 4; s < 7; ++s) nullReibung[PolierenZelle(z, s)] = z < 4 ? "60" : "4";
  BlattWerte keinDurchgang;
  for (int t = 1; t <= 3; ++t)
    for (int r = 0; r < 6; ++r) keinDurchgang["masse" + std::to_string(t) + "_" + std::to_string(r)] = r ? "0" : "100";
  BlattWerte keinAbrieb;
  for (int p = 1; p <= 3; ++p) {
    keinAbrieb[SchuettelabriebZelle(9, p)] = "53";
    keinAbrieb[SchuettelabriebZelle(12, p)] = "53";
  }
  BlattWerte keinHohlraum = {{"dichte1", "2.5"}};
  for (const std::string i : {"1", "2", "3"}) {
    keinHohlraum["hoehe" + i] = "20";
    keinHohlraum["masse" + i] = "25.32";  // 2.5 x 20 mm x 0.5064 cm²/mm
  }
  const std::vector<Fall> faelle = {
      // M4 1000.00 g, M1 1000.00 / 1010.00 / 1010.00 / 1010.00: 0.0, 1.0, 1.0, 1.0, the mean 0.75.
      {"pycnometer", 6, pyknometer({"1000", "1010", "1010", "1010"}), {{"wa1", "0.0"}, {"wa2", "1.0"}}, "0.8"},
      {"pycnometer", 6, pyknometer({"1000", "1000", "1000", "1000"}), {{"wa4", "0.0"}}, "0.0"},
      {"pycnometer", 7, pyknometer({"1000", "1010", "1010", "1010"}), {{"wa1", "0.0"}}, "0.8"},
      {"basket", 8, korb({"1000", "1010", "1010", "1010"}), {{"wa1", "0.0"}, {"wa4", "1.0"}}, "0.8"},
      {"basket", 8, korb({"1000", "1000", "1000", "1000"}), {{"wa1", "0.0"}}, "0.0"},
      {"36 water absorption",
       36,
       {{"M_I", "500"}, {"M1_I", "500"}, {"M_II", "500"}, {"M1_II", "505"}},
       {{"d_I", "0.00"}, {"p_I", "0.0"}, {"d_MW", "2.50"}, {"p_MW", "0.5"}},
       "0.5"},
      {"36 water absorption", 36, {{"M_I", "500"}, {"M1_I", "500"}}, {{"p_MW", "0.0"}, {"d_MW", "0.00"}}, "0.0"},
      {"33 Micro-Deval",
       33,
       {{"M_I", "500"}, {"M1_I", "500"}, {"M_II", "500"}, {"M1_II", "440"}},
       {{"v_I", "0.0"}, {"v_II", "12.0"}, {"mittel", "6"}},
       "6"},
      {"79 water solubility",
       79,
       {{"M_I", "50"}, {"M1_I", "10"}, {"M2_I", "60"}, {"M_II", "50"}, {"M1_II", "10"}, {"M2_II", "50"}},
       {{"s_I", "0.00"}, {"r_II", "0.0000"}, {"s_II", "100.00"}, {"mittel", "50.0"}},
       "50.0"},
      {"80 water sensitivity", 80, {{"M", "10"}, {"M1", "1"}, {"M2", "1"}}, {{"Ws", "0.00"}, {"auf", "0"}}, "0"},
      {"37 weigh-in",
       37,
       {{"E1", "2000"}, {"R1", "2000"}, {"E2", "2000"}, {"R2", "2000"}, {"E3", "2000"}, {"R3", "2000"}},
       {{"ew1", "0.0"}, {"mw3", "0.0"}},
       "0.0"},
      {"40 weigh-in", 40, {{"E1", "1000"}, {"R1", "1000"}, {"E2", "1000"}, {"R2", "1000"}}, {{"mw2", "0"}}, "0"},
      {"15 Los Angeles", 15, {{"E", "5000"}, {"R", "5000"}}, {{"ew", "0.0"}, {"ist", "0"}}, "0"},
      {"2 methylene blue", 2, {{"E", "0"}}, {{"E", "0"}, {"ew", "0.0"}}, "0.0"},
      {"63 organic impurities", 63, {{"M", "2000"}, {"m", "0"}}, {{"p", "0.000"}, {"ist", "0.00"}}, "0.00"},
      {"241 shell content", 0, {{"M1", "500"}, {"M2", "0"}}, {{"ew", "0"}}, ""},
      {"31 polished stone", 31, nullReibung, {{"ew1", "0"}, {"psv", "0.0"}}, "0"},
      {"83 shaking abrasion", 0, keinAbrieb, {{SchuettelabriebZelle(13, 1), "0.00"}, {"mw13", "0.0"}}, ""},
      {"frost chipping",
       47,
       {{"t1", "1000"}, {"g1", "1000"}, {"m1", "0"}, {"t2", "1000"}, {"g2", "980"}, {"m2", "0"}},
       {{"a1_1", "0.0"}, {"rest1", "0.0"}, {"a2_1", "0.0"}, {"rest2", "20.0"}, {"a2_2", "2.0"}, {"mw2", "1.0"}},
       "1.0"},
      {"20 impact", 20, keinDurchgang, {{"sz1", "0.00"}, {"mittel", "0.0"}}, "0.0"},
      {"28 ballast impact",
       28,
       {{"einwaage1", "1000"},
        {"kornform1", "0"},
        {"ueber81", "1000"},
        {"einwaage2", "1000"},
        {"kornform2", "0"},
        {"ueber82", "1000"},
        {"einwaage3", "1000"},
        {"kornform3", "0"},
        {"ueber83", "1000"}},
       {{"sd1", "0.0"}, {"kornformAnteil", "0"}},
       "0.0"},
      {"75 filler water content",
       75,
       {{"feuchtMitSchale", "148"}, {"trockenMitSchale", "148"}, {"schale", "50"}},
       {{"wassergehalt", "0.0"}},
       "0.0"},
      {"68 loss on ignition",
       68,
       {{"behaelter", "20000"}, {"vorGluehen", "21000"}, {"nachGluehen", "21000"}},
       {{"gluehverlust", "0.0"}},
       "0.0"},
      {"76 voids", 76, keinHohlraum, {{"hohlraum1", "0.0"}, {"mittel", "0.0"}}, "0.0"},
      {"particle shape", 0, {{"schlecht", "0"}, {"gut", "50"}}, {{"schlechtProzent", "0"}, {"gutProzent", "100"}}, ""},
  };
  std::map<std::string, BlattBeschreibung> blaetter;
  for (const GueltigesBlatt& g : GueltigeBlaetter()) {
    blaetter[g.name] = g.blatt;
    // A sheet with a computed cell that may be 0 has a case here.
    const bool nullMoeglich = std::any_of(g.blatt.zellen.begin(), g.blatt.zellen.end(), [&g](const BlattZelle& z) {
      return z.art == ZellArt::kErgebnis && z.bereich.Beschraenkt() &&
             std::find(g.blatt.mittelwerte.begin(), g.blatt.mittelwerte.end(), z.id) == g.blatt.mittelwerte.end() &&
             Lage(z.bereich, 0.0) == BereichsLage::kInnen;
    });
    const bool geprueft = std::any_of(faelle.begin(), faelle.end(), [&g](const Fall& f) { return f.blatt == g.name; });
    EXPECT_EQ(geprueft, nullMoeglich) << g.name;
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.blatt + " " + std::to_string(f.nr));
    ASSERT_EQ(blaetter.count(f.blatt), 1u);
    const BlattBeschreibung blatt = FuerTest(blaetter.at(f.blatt), f.nr);
    const BlattErgebnis ergebnis = RechneBlatt(blatt, AlleMit(blatt, f.getippt));
    EXPECT_TRUE(ergebnis.unmoeglich.empty());
    EXPECT_FALSE(ergebnis.gesperrt);
    const BlattWerte nach = blatttest::Nach(blatt, f.getippt);
    for (const auto& [id, text] : f.zellen) EXPECT_EQ(ZellText(nach, id), text) << id;
    const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(blatt, nach);
    EXPECT_FALSE(ausgabe.keinErgebnis);
    if (f.nr != 0) {
      EXPECT_EQ(DialogIstwert(f.nr, blatt, f.getippt), f.istwert);
    }
  }
}

// Values whose test may give them on either side of 0 are shown as computed: the increase of the
// softening point and the swelling of a specimen.
TEST(Rechenblaetter, AChangeMayBeNegative) {
  const BlattErgebnis ring = RechneBlatt(RingKugelBlatt(), {{"a1", "60"}, {"a2", "60"}, {"b1", "48"}, {"b2", "48"}});
  EXPECT_EQ(ZellText(ring.werte, "erhoehung"), "-12.0");
  EXPECT_TRUE(ring.unmoeglich.empty());
  for (int p = 1; p <= 3; ++p) {
    const auto id = [p](int z) { return SchuettelabriebZelle(z, p); };
    const BlattErgebnis quellung =
        RechneBlatt(SchuettelabriebBlatt(), {{id(1), "20"}, {id(2), "51"}, {id(8), "20"}, {id(9), "40"}});
    EXPECT_EQ(ZellText(quellung.werte, id(11)), "-35.48") << p;
    EXPECT_TRUE(quellung.unmoeglich.empty()) << p;
  }
}

// Every sheet the result dialogs find by name, and every one a descriptor row names, has a valid
// run in the fixture, so that the tables over it miss none.
TEST(Rechenblaetter, EverySheetHasAValidRunForTheTables) {
  const std::vector<GueltigesBlatt> gueltig = GueltigeBlaetter();
  const auto hat = [&gueltig](std::string_view name) {
    return std::any_of(gueltig.begin(), gueltig.end(), [name](const GueltigesBlatt& g) { return g.blattName == name; });
  };
  for (std::string_view name : BlattNamen()) EXPECT_TRUE(hat(name)) << name;
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    if (d.HatEinzelberechnung()) {
      EXPECT_TRUE(hat(d.einzelberechnung.blatt)) << d.nummer;
    }
  }
}

// Typed cells that may hold a number below 0, and why; every other typed number is a mass,
// volume, density, reading or count and has a range that holds no negative value.
bool DarfNegativSein(std::string_view blatt, std::string_view zelle) {
  // Softening points in °C.
  return blatt == kRingKugelBlatt && (zelle == "a1" || zelle == "a2" || zelle == "b1" || zelle == "b2");
}

// Every typed number of every sheet: one below 0 (and 0 where its range holds no 0: a weigh-in,
// a volume, a density) is named at the cell, and the sheet gives no result, so that nothing is
// computed or judged from it; a 0 its range holds is not named there.
// The sanitizer build looks for memory faults, not for more cells, and runs ten times slower:
// every third typed cell there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kJedeZelle = 3;
#else
constexpr int kJedeZelle = 1;
#endif

TEST(Rechenblaetter, ATypedNumberThatCannotBeIsNamedAndGivesNoResult) {
  for (const GueltigesBlatt& g : GueltigeBlaetter()) {
    SCOPED_TRACE(g.name);
    const BlattWerte gueltig = AlleMit(g.blatt, g.getippt);
    ASSERT_FALSE(RechneBlatt(g.blatt, gueltig).gesperrt);
    int zelle = 0;
    for (const BlattZelle& z : g.blatt.zellen) {
      if (z.art != ZellArt::kEingabe || z.text || zelle++ % kJedeZelle != 0) continue;
      SCOPED_TRACE(z.id);
      if (DarfNegativSein(g.blattName, z.id)) {
        EXPECT_FALSE(z.bereich.Beschraenkt());
        continue;
      }
      ASSERT_TRUE(z.bereich.Beschraenkt()) << "a typed number without its range";
      for (const char* wert : {"-1", "-0,001", "0"}) {
        SCOPED_TRACE(wert);
        BlattWerte w = gueltig;
        w[z.id] = wert;
        const BlattErgebnis ergebnis = RechneBlatt(g.blatt, w);
        const bool benannt = std::any_of(ergebnis.unmoeglich.begin(), ergebnis.unmoeglich.end(),
                                         [&z](const UnmoeglicherWert& u) { return u.zelle == z.id; });
        // Judged as the sheet keeps it (readings are kept as whole numbers).
        const std::optional<double> behalten = ReadTypedNumber(ZellText(AlleZellen(g.blatt, w), z.id));
        ASSERT_TRUE(behalten.has_value());
        if (Lage(z.bereich, *behalten) == BereichsLage::kInnen) {
          EXPECT_FALSE(benannt);
          continue;
        }
        EXPECT_TRUE(benannt);
        for (const UnmoeglicherWert& u : ergebnis.unmoeglich) {
          if (u.zelle != z.id) continue;
          EXPECT_EQ(u.eingaben, std::vector<std::string>{z.id});
          EXPECT_FALSE(u.grund.empty());
        }
        EXPECT_TRUE(ergebnis.gesperrt);
        // What the sheet hands back then, once per cell.
        if (std::string_view(wert) != "-1") continue;
        const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(g.blatt, w);
        EXPECT_TRUE(ausgabe.keinErgebnis);
        EXPECT_TRUE(ausgabe.werte.empty());
        EXPECT_TRUE(ausgabe.kornform.empty());
      }
    }
  }
}

// Typed cells that a sheet may leave empty with a meaning of their own, and what it is; any
// other emptied input leaves every value made of it empty.
bool LeerHatBedeutung(std::string_view blatt, std::string_view zelle) {
  // A sieve row left empty retains 0 g.
  if (blatt == kSchlagversuchBlatt) return zelle.substr(0, 5) == "masse";
  // The readings given are averaged.
  return blatt == "C_B_PCDlg_Polieren";
}

// Every test whose descriptor row names a sheet: a valid run is taken into the dialog, then each
// typed input of the sheet is emptied in turn and confirmed again. The dialog's values are what
// the sheet now gives (a value of the run before that it gives none for is emptied, never kept), a
// value made of the emptied input is empty rather than computed from what is left, and the raw
// data read back and confirmed once more change no byte.
TEST(Rechenblaetter, EveryDialogTakingASheetsValuesFollowsItsInputsAsTheyStand) {
  std::map<std::string, BlattWerte, std::less<>> getippt;
  for (const GueltigesBlatt& g : GueltigeBlaetter()) getippt.emplace(g.blattName, g.getippt);
  // `rohdaten`: what the sheet was opened on.
  const auto uebernommen = [](const EINZELBERECHNUNG& zeile, const EinzelberechnungsAusgabe& ausgabe,
                              StandardEinzelwerte werte, std::string rohdaten) {
    std::string kornform = "alt";
    UebernehmeEinzelberechnung(zeile, ausgabe, rohdaten, werte, kornform);
    EXPECT_EQ(rohdaten, ausgabe.rohdaten);
    // A particle shape typed before stays where the sheet gives none.
    EXPECT_EQ(kornform, zeile.kornform && !ausgabe.kornform.empty() ? ausgabe.kornform : "alt");
    return werte;
  };
  const auto gegeben = [](const EinzelberechnungsAusgabe& ausgabe, std::size_t i) {
    return i < ausgabe.werte.size() ? ausgabe.werte[i] : std::string();
  };
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    if (!d.HatEinzelberechnung()) continue;
    const EINZELBERECHNUNG& zeile = d.einzelberechnung;
    SCOPED_TRACE(std::to_string(d.nummer) + " " + std::string(zeile.blatt));
    const std::optional<BlattBeschreibung> b = SucheBlattBeschreibung(zeile.blatt, d.nummer, zeile.portionen);
    ASSERT_TRUE(b.has_value());
    const auto it = getippt.find(zeile.blatt);
    ASSERT_NE(it, getippt.end());
    BlattWerte eingaben;
    for (const auto& [id, text] : it->second)
      if (const BlattZelle* z = b->Zelle(id); z != nullptr && z->art == ZellArt::kEingabe) eingaben[id] = text;
    const BlattWerte gueltig = AlleMit(*b, eingaben);
    const EinzelberechnungsAusgabe voll = BlattAusgabe(*b, gueltig);
    ASSERT_FALSE(voll.keinErgebnis);
    const std::size_t k = static_cast<std::size_t>(zeile.anzahlWerte);
    const StandardEinzelwerte alt = {"9", "9", "9", "9", "9"};
    const StandardEinzelwerte vorher = uebernommen(zeile, voll, alt, "");
    // A value typed before (no raw data yet) stays where the sheet gives none (Micro-Deval 34
    // computes nothing).
    const auto erwartet = [&](const EinzelberechnungsAusgabe& a, const StandardEinzelwerte& davor, std::size_t i) {
      if (i >= k || !gegeben(a, i).empty()) return i < k ? gegeben(a, i) : davor[i];
      return &davor == &alt || gegeben(voll, i).empty() ? davor[i] : std::string();
    };
    for (std::size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(vorher[i], erwartet(voll, alt, i)) << i;

    for (const BlattZelle& z : b->zellen) {
      if (z.art != ZellArt::kEingabe || ZellText(gueltig, z.id).empty()) continue;
      SCOPED_TRACE("emptied " + z.id);
      BlattWerte w = gueltig;
      w[z.id].clear();
      const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(*b, w);
      // A sheet whose result is a mean of every row gives none without one of them, and hands
      // back none of the rows left.
      const bool ohneErgebnis = std::any_of(b->ergebnis.begin(), b->ergebnis.end(), [&](const std::string& id) {
        return ZellText(AlleZellen(*b, w), id).empty();
      });
      EXPECT_EQ(ausgabe.keinErgebnis, ohneErgebnis);
      if (ohneErgebnis) {
        EXPECT_TRUE(ausgabe.werte.empty());
      }
      const StandardEinzelwerte nachher = uebernommen(zeile, ausgabe, vorher, voll.rohdaten);
      for (std::size_t i = 0; i < nachher.size(); ++i) {
        EXPECT_EQ(nachher[i], erwartet(ausgabe, vorher, i)) << i;
        if (i < k && !nachher[i].empty() && !LeerHatBedeutung(zeile.blatt, z.id)) {
          EXPECT_EQ(nachher[i], vorher[i]) << "value " << i + 1 << " computed without the emptied input";
        }
      }
      const EinzelberechnungsAusgabe wieder = BlattAusgabe(*b, LeseRohdaten(*b, ausgabe.rohdaten));
      EXPECT_EQ(wieder.rohdaten, ausgabe.rohdaten);
      EXPECT_EQ(wieder.werte, ausgabe.werte);
    }
  }
}

}  // namespace

}  // namespace kalmora
