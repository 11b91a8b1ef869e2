// Which cells of a calculation sheet become which single values of the standard result dialog,
// per test, and when they are taken at all.
#include <gtest/gtest.h>

#include <functional>

#include "werk/pruefung/BlattBau.h"
#include "werk/pruefung/BlattTestHilfen.h"
#include "werk/pruefung/Dichteblaetter.h"
#include "werk/pruefung/DreiRohWasser.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/Einzelberechnung.h"
#include "werk/pruefung/FrostBlatt.h"
#include "werk/pruefung/PolierenBlatt.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/Prozentblaetter.h"
#include "werk/pruefung/Schlagversuch.h"
#include "werk/pruefung/SchuettelabriebBlatt.h"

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
  fall("shell content", MuschelgehaltBlatt(), {{"M1", "500"}, {"M2", "-12"}}, "ew", "ew", "Masse kleiner als 0",
       {"M1", "M2"});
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
  fall("particle shape", KornformBlatt(), {{"schlecht", "-5"}, {"gut", "50"}}, "schlechtProzent", "schlechtProzent",
       "Masse kleiner als 0", {"schlecht", "gut"});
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
    std::vector<std::string> eingaben = {masse(0)};
    for (int r = 1; r < 6; ++r) {
      w[masse(r)] = "100";
      eingaben.push_back(masse(r));
    }
    const std::string n = std::to_string(t);
    fall("impact sz" + n, SchlagversuchBlatt(), w, "sz" + n, "rueckstand" + n + "_0", "Rückstand kleiner als 0",
         eingaben);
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

}  // namespace

}  // namespace kalmora
