// Which cells of a calculation sheet become which single values of the standard result dialog,
// per test, and when they are taken at all.
#include <gtest/gtest.h>

#include <functional>

#include "werk/pruefung/BlattTestHilfen.h"
#include "werk/pruefung/Dichteblaetter.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/Einzelberechnung.h"
#include "werk/pruefung/PolierenBlatt.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/Prozentblaetter.h"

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

TEST(Rechenblaetter, ResultCellsGoIntoTheSingleValuesOfEachTest) {
  struct Fall {
    int nr;
    std::string blatt;
    Bau bau;
    BlattWerte getippt;
    bool uebernommen;
    StandardEinzelwerte werte;
  };
  const BlattWerte dichte = {{"M1_I", "30"}, {"M2_I", "80"}, {"M3_I", "130"}, {"V_I", "80"}, {"rhoW_I", "0.998"}};
  const BlattWerte fueller = {{"m1_II", "20"}, {"m2_II", "30"}, {"m3_II", "70"}, {"V_II", "50"}};
  const BlattWerte schuett = {{"m1_1", "1000"}, {"V_1", "5000"}, {"m2_1", "8500"},
                              {"m1_3", "1000"}, {"V_3", "4000"}, {"m2_3", "8500"}};
  const BlattWerte frost = {{"E1", "2000"}, {"R1", "1950"}, {"E2", "2000"},
                            {"R2", "1940"}, {"E3", "2000"}, {"R3", "1960"}};
  const std::vector<Fall> faelle = {
      {4, "C_PC_B_Rohdichte_Standard", Fest(RohdichteStandardBlatt), dichte, true, {"1.672", "", "c", "d", "e"}},
      {89, "C_PC_B_RohdichteFueller", Fest(RohdichteFuellerBlatt), fueller, true, {"", "1.0122", "", "d", "e"}},
      {101, "C_PC_B_RohdichteFueller", Fest(RohdichteFuellerBlatt), fueller, true, {"", "1.0122", "", "d", "e"}},
      {9, "C_PC_B_Schuettdichte", Fest(SchuettdichteBlatt), schuett, true, {"1.500", "", "1.875", "d", "e"}},
      {90, "C_PC_B_Schuettdichte", Fest(SchuettdichteBlatt), schuett, true, {"1.500", "", "1.875", "d", "e"}},
      {63,
       "C_B_PCDlg_GrobeOrgVerunr",
       Fest(GrobeOrgVerunrBlatt),
       {{"M", "2000"}, {"m", "3"}},
       true,
       {"0.15", "b", "c", "d", "e"}},
      {63,
       "C_B_PCDlg_GrobeOrgVerunr",
       Fest(GrobeOrgVerunrBlatt),
       {{"M", "0"}, {"m", "3"}},
       false,
       {"a", "b", "c", "d", "e"}},
      {33,
       "C_PC_B_Verschleiss",
       VerschleissBlatt,
       {{"M_I", "500"}, {"M1_I", "440"}, {"M_II", "500"}, {"M1_II", "445"}},
       true,
       {"12.0", "11.0", "c", "d", "e"}},
      {36,
       "C_PC_B_Wasseraufn_Verwitterung",
       Fest(WasseraufnVerwitterungBlatt),
       {{"M_I", "500"}, {"M1_I", "505"}, {"M_IV", "400"}, {"M1_IV", "410"}},
       true,
       {"1.0", "", "", "2.5", "e"}},
      {79,
       "C_PC_B_Fueller_Wasserloes",
       Fest(FuellerWasserloesBlatt),
       {{"M_II", "50"}, {"M1_II", "10"}, {"M2_II", "50.05"}},
       true,
       {"", "99.50", "c", "d", "e"}},
      {97, "C_PC_B_Fueller_Wasserloes", Fest(FuellerWasserloesBlatt), {}, true, {"", "", "c", "d", "e"}},
      {80,
       "C_PC_B_Wasserempf_Fueller",
       Fest(WasserempfFuellerBlatt),
       {{"M", "10"}, {"M1", "1"}, {"M2", "1.13"}},
       true,
       {"1.30", "b", "c", "d", "e"}},
      {31, "C_B_PCDlg_Polieren", Fest(PolierenBlatt), PolierenBeispiel(true), true, {"60", "60", "59", "59", "e"}},
      {31, "C_B_PCDlg_Polieren", Fest(PolierenBlatt), PolierenBeispiel(false), false, {"a", "b", "c", "d", "e"}},
      {37, "C_B_PCDlg_EinwaageRueckwaage", EinwaageRueckwaageBlatt, frost, true, {"2.5", "3.0", "2.0", "d", "e"}},
      {38,
       "C_B_PCDlg_EinwaageRueckwaage",
       EinwaageRueckwaageBlatt,
       {{"E1", "2000"}, {"R1", "1950"}},
       false,
       {"a", "b", "c", "d", "e"}},
      {40,
       "C_B_PCDlg_EinwaageRueckwaage",
       EinwaageRueckwaageBlatt,
       {{"E1", "1000"}, {"R1", "877"}, {"E2", "1000"}, {"R2", "872"}},
       true,
       {"12.3", "12.8", "", "d", "e"}},
      {15,
       "C_B_PCDlg_LASplittSchotter",
       LASplittSchotterBlatt,
       {{"E", "5000"}, {"R", "3900"}},
       true,
       {"22.0", "b", "c", "d", "e"}},
      {25, "C_B_PCDlg_LASplittSchotter", LASplittSchotterBlatt, {{"E", "5000"}}, false, {"a", "b", "c", "d", "e"}},
      {2, "C_B_PCDlg_LASplittSchotter", LASplittSchotterBlatt, {{"E", "25"}}, true, {"1.3", "b", "c", "d", "e"}},
      {74, "C_B_PCDlg_LASplittSchotter", LASplittSchotterBlatt, {{"E", "30"}}, true, {"10.0", "b", "c", "d", "e"}},
      {94, "C_B_PCDlg_LASplittSchotter", LASplittSchotterBlatt, {{"E", "0"}}, false, {"a", "b", "c", "d", "e"}},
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
    EXPECT_EQ(UebernehmeEinzelberechnung(*zeile, ausgabe, rohdaten, werte, kornform), f.uebernommen);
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
      // 26.5496 / 10 = 2.65496: the sheet shows 2.6550, the dialog ("3, 2") 2.65, not 2.66.
      {89,
       Fest(RohdichteFuellerBlatt),
       {{"m1_I", "20"}, {"m2_I", "46.5496"}, {"m3_I", "46.5496"}, {"V_I", "10"}},
       "mittel",
       "2.65",
       "2.65"},
      {101,
       Fest(RohdichteFuellerBlatt),
       {{"m1_I", "20"}, {"m2_I", "46.5496"}, {"m3_I", "46.5496"}, {"V_I", "10"}},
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
    const EINZELBERECHNUNG* zeile = SucheEinzelberechnung(f.nr);
    ASSERT_NE(zeile, nullptr);
    BlattBeschreibung blatt = f.bau(f.nr, zeile->portionen);
    blatt.pruefNr = f.nr;
    const BlattWerte nach = blatttest::Nach(blatt, f.getippt);
    const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(blatt, nach);
    std::string rohdaten;
    StandardEinzelwerte werte;
    std::string kornform;
    StandardGenau genau;
    ASSERT_TRUE(UebernehmeEinzelberechnung(*zeile, ausgabe, rohdaten, werte, kornform, &genau));
    const std::string pruefverfahren = FormatierePruefverfahren(SuchePruefverfahren(f.nr));
    const StandardIstwert ist = BerechneStandardIstwert(f.nr, pruefverfahren, werte, false, genau);
    EXPECT_EQ(ist.einzelwerte[0], f.einzelwert);
    EXPECT_EQ(ist.istwert, f.istwert);
    if (!f.blattIst.empty()) {
      EXPECT_EQ(ZellText(nach, f.blattIst), f.istwert) << "the sheet's own";
    }
  }
}

}  // namespace

}  // namespace kalmora
