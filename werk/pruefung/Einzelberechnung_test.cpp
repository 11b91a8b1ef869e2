/*
 * Checks the descriptor-based sheet lookup and button flag against a fixed table for every number
 * from -1 to 300. It also checks, case by case, how UebernehmeEinzelberechnung takes a sheet's
 * output into the stored values and particle shape.
 */
#include "werk/pruefung/Einzelberechnung.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

namespace kalmora {

namespace {

// Samples the lookup: test 101's sheet name, two portions for 40, a header for 37, and no sheet
// for 3.
TEST(Einzelberechnung, TableAndButton) {
  ASSERT_NE(SucheEinzelberechnung(101), nullptr);
  EXPECT_EQ(SucheEinzelberechnung(101)->blatt, "C_PC_B_RohdichteFueller");
  EXPECT_EQ(SucheEinzelberechnung(40)->portionen, 2);
  EXPECT_TRUE(SucheEinzelberechnung(37)->mitUeberschrift);
  EXPECT_EQ(SucheEinzelberechnung(3), nullptr);
  // 34 has a sheet but its dialog shows no button for it.
  EXPECT_NE(SucheEinzelberechnung(34), nullptr);
  EXPECT_FALSE(HatEinzelberechnungsKnopf(34));
  EXPECT_TRUE(HatEinzelberechnungsKnopf(101));
  // Every test with the button has a sheet.
  for (int nr = 1; nr <= 101; ++nr)
    if (HatEinzelberechnungsKnopf(nr)) {
      // A button without a sheet would leave the dialog with nothing to open.
      EXPECT_NE(SucheEinzelberechnung(nr), nullptr) << nr;
    }
}

// Whatever the sheet gives goes into the single values it fills; where it gives none (an input
// emptied, a typo, an impossible value) a value it did not give stays: here the earlier values
// were typed by hand (the raw data "alt" gives none). The particle shape, only where the sheet
// gives one (test 28), likewise.
TEST(Einzelberechnung, TheValuesFollowWhatTheSheetGives) {
  // One case: the test number, the sheet's output, and the stored values and particle shape
  // expected after taking it.
  struct Fall {
    int nr;
    EinzelberechnungsAusgabe ausgabe;
    StandardEinzelwerte werte;
    std::string kornform;
  };
  EinzelberechnungsAusgabe keinErgebnis;
  keinErgebnis.rohdaten = "roh";
  keinErgebnis.keinErgebnis = true;
  // All start values count as typed by hand. A blank or missing sheet value keeps the old one ("b"
  // for 37), and "x" for test 2 lies beyond its one slot. Slots past the test's count ("d", "e")
  // are never touched. The particle shape changes only for 28 and only when the sheet gives one
  // ("11.5").
  const Fall faelle[] = {
      {37, keinErgebnis, {"a", "b", "c", "d", "e"}, "k"},
      {28, keinErgebnis, {"a", "b", "c", "d", "e"}, "k"},
      {15, keinErgebnis, {"a", "b", "c", "d", "e"}, "k"},
      {2, {"roh", {"", "x"}, "", {}}, {"a", "b", "c", "d", "e"}, "k"},
      {2, {"roh", {"17.2"}, "", {}}, {"17.2", "b", "c", "d", "e"}, "k"},
      {68, {"roh", {""}, "", {}}, {"a", "b", "c", "d", "e"}, "k"},
      {4, {"roh", {"2.61"}, "", {}}, {"2.61", "b", "c", "d", "e"}, "k"},
      {37, {"roh", {"1", "", "3"}, "", {}}, {"1", "b", "3", "d", "e"}, "k"},
      {76, {"roh", {"68.8", "68.8", ""}, "", {}}, {"68.8", "68.8", "c", "d", "e"}, "k"},
      {28, {"roh", {"20", "21", "22"}, "", {}}, {"20", "21", "22", "d", "e"}, "k"},
      {28, {"roh", {"20", "21", "22"}, "11.5", {}}, {"20", "21", "22", "d", "e"}, "11.5"},
      {20, {"roh", {"20", "21", "22"}, "", {}}, {"20", "21", "22", "d", "e"}, "k"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    std::string rohdaten = "alt";
    StandardEinzelwerte werte = {"a", "b", "c", "d", "e"};
    std::string kornform = "k";
    // No genau target is passed, so the null default skips the unrounded values.
    UebernehmeEinzelberechnung(*SucheEinzelberechnung(f.nr), f.ausgabe, rohdaten, werte, kornform);
    // The raw data is always replaced by the sheet's, even when it gives no result.
    EXPECT_EQ(rohdaten, "roh");
    EXPECT_EQ(werte, f.werte);
    EXPECT_EQ(kornform, f.kornform);
  }
}

// The sheets and buttons as the dialog had them by test number before the descriptor rows.
struct AlteZeile {
  int pruefNr;
  std::string_view blatt;
  int anzahlWerte;
  bool kornform = false;
  int portionen = 0;
  bool mitUeberschrift = false;
};

// Numbers outside the table, including -1, 0 and those past 101, must have no sheet. The button
// set differs from the table (34 has a sheet and no button), so both are checked for every number.
TEST(Einzelberechnung, SheetsAndButtonsAgreeWithTheFormerTableForEveryNumber) {
  const std::vector<AlteZeile> alt = {
      {2, "C_B_PCDlg_LASplittSchotter", 1},
      {15, "C_B_PCDlg_LASplittSchotter", 1},
      {25, "C_B_PCDlg_LASplittSchotter", 1},
      {74, "C_B_PCDlg_LASplittSchotter", 1},
      {94, "C_B_PCDlg_LASplittSchotter", 1},
      {4, "C_PC_B_Rohdichte_Standard", 2},
      {5, "CPcDlg_B_3RohWasser", 4},
      {6, "CPcDlg_B_3RohWasser", 4},
      {9, "C_PC_B_Schuettdichte", 3},
      {90, "C_PC_B_Schuettdichte", 3},
      {20, "CSchlagversuchDlg", 3},
      {28, "C_B_PCDlg_Schotterschlag", 3, true},
      {31, "C_B_PCDlg_Polieren", 4},
      {33, "C_PC_B_Verschleiss", 2},
      {34, "C_PC_B_Verschleiss", 2},
      {36, "C_PC_B_Wasseraufn_Verwitterung", 4},
      {37, "C_B_PCDlg_EinwaageRueckwaage", 3, false, 3, true},
      {38, "C_B_PCDlg_EinwaageRueckwaage", 3, false, 3, true},
      {40, "C_B_PCDlg_EinwaageRueckwaage", 3, false, 2, false},
      {63, "C_B_PCDlg_GrobeOrgVerunr", 1},
      {68, "C_B_PCDlg_Glueverlust", 1},
      {75, "C_B_PCDlg_FuellerWassergehalt", 1},
      {76, "C_B_PCDlg_Hohlraumgehalt", 3},
      {95, "C_B_PCDlg_Hohlraumgehalt", 3},
      {77, "C_B_PCDlg_RingKugel", 1},
      {96, "C_B_PCDlg_RingKugel", 1},
      {79, "C_PC_B_Fueller_Wasserloes", 2},
      {97, "C_PC_B_Fueller_Wasserloes", 2},
      {80, "C_PC_B_Wasserempf_Fueller", 1},
      {89, "C_PC_B_RohdichteFueller", 3},
      {101, "C_PC_B_RohdichteFueller", 3},
  };
  const std::set<int> mitKnopf = {2,  4,  5,  6,  9,  15, 20, 25, 28, 31, 33, 36, 37, 38, 40,
                                  63, 68, 74, 75, 76, 77, 79, 80, 89, 90, 94, 95, 96, 97, 101};
  for (int nr = -1; nr <= 300; ++nr) {
    SCOPED_TRACE(nr);
    const AlteZeile* erwartet = nullptr;
    for (const AlteZeile& z : alt)
      if (z.pruefNr == nr) erwartet = &z;
    const EINZELBERECHNUNG* zeile = SucheEinzelberechnung(nr);
    // ASSERT ends the test at the first mismatch, so erwartet is never dereferenced as null below.
    ASSERT_EQ(zeile != nullptr, erwartet != nullptr);
    if (zeile != nullptr) {
      EXPECT_EQ(zeile->pruefNr, nr);
      EXPECT_EQ(zeile->blatt, erwartet->blatt);
      EXPECT_EQ(zeile->anzahlWerte, erwartet->anzahlWerte);
      EXPECT_EQ(zeile->kornform, erwartet->kornform);
      EXPECT_EQ(zeile->portionen, erwartet->portionen);
      EXPECT_EQ(zeile->mitUeberschrift, erwartet->mitUeberschrift);
    }
    EXPECT_EQ(HatEinzelberechnungsKnopf(nr), mitKnopf.count(nr) == 1);
  }
}

}  // namespace

}  // namespace kalmora
