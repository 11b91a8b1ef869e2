#include "werk/pruefung/Einzelberechnung.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

namespace kalmora {

namespace {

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
      EXPECT_NE(SucheEinzelberechnung(nr), nullptr) << nr;
    }
}

TEST(Einzelberechnung, ResultsAreTakenOnlyWhenTheConditionHolds) {
  struct Fall {
    int nr;
    EinzelberechnungsAusgabe ausgabe;
    bool uebernommen;
    StandardEinzelwerte werte;
    std::string kornform;
  };
  const StandardEinzelwerte alt = {"a", "b", "c", "d", "e"};
  // A sheet that holds a value it cannot compute from: nothing of the earlier run stays, the
  // particle shape of test 28 neither.
  EinzelberechnungsAusgabe keinErgebnis;
  keinErgebnis.rohdaten = "roh";
  keinErgebnis.keinErgebnis = true;
  const Fall faelle[] = {
      {37, keinErgebnis, true, {"", "", "", "d", "e"}, "k"},
      {28, keinErgebnis, true, {"", "", "", "d", "e"}, ""},
      {15, keinErgebnis, true, {"", "b", "c", "d", "e"}, "k"},
      {2, {"roh", {"", "x"}, false, "", {}}, false, alt, "k"},
      {2, {"roh", {"17.2"}, false, "", {}}, true, {"17.2", "b", "c", "d", "e"}, "k"},
      {68, {"roh", {""}, false, "", {}}, true, {"", "b", "c", "d", "e"}, "k"},  // taken even when empty
      {4, {"roh", {"2.61"}, false, "", {}}, true, {"2.61", "", "c", "d", "e"}, "k"},
      {37, {"roh", {"1", "2", "3"}, false, "", {}}, false, alt, "k"},
      {37, {"roh", {"1", "2", "3"}, true, "", {}}, true, {"1", "2", "3", "d", "e"}, "k"},
      {28, {"roh", {"20", "21", "22"}, false, "", {}}, false, alt, "k"},
      {28, {"roh", {"20", "21", "22"}, false, "11.5", {}}, true, {"20", "21", "22", "d", "e"}, "11.5"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    std::string rohdaten = "alt";
    StandardEinzelwerte werte = alt;
    std::string kornform = "k";
    EXPECT_EQ(UebernehmeEinzelberechnung(*SucheEinzelberechnung(f.nr), f.ausgabe, rohdaten, werte, kornform),
              f.uebernommen);
    EXPECT_EQ(rohdaten, "roh");  // always taken back
    EXPECT_EQ(werte, f.werte);
    EXPECT_EQ(kornform, f.kornform);
  }
}

// The sheets and buttons as the dialog had them by test number before the descriptor rows.
struct AlteZeile {
  int pruefNr;
  std::string_view blatt;
  int anzahlWerte;
  EinzelberechnungsBedingung bedingung;
  int portionen = 0;
  bool mitUeberschrift = false;
};

TEST(Einzelberechnung, SheetsAndButtonsAgreeWithTheFormerTableForEveryNumber) {
  using B = EinzelberechnungsBedingung;
  const std::vector<AlteZeile> alt = {
      {2, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
      {15, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
      {25, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
      {74, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
      {94, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
      {4, "C_PC_B_Rohdichte_Standard", 2, B::kImmer},
      {5, "CPcDlg_B_3RohWasser", 4, B::kImmer},
      {6, "CPcDlg_B_3RohWasser", 4, B::kImmer},
      {9, "C_PC_B_Schuettdichte", 3, B::kImmer},
      {90, "C_PC_B_Schuettdichte", 3, B::kImmer},
      {20, "CSchlagversuchDlg", 3, B::kImmer},
      {28, "C_B_PCDlg_Schotterschlag", 3, B::kKornformNichtLeer},
      {31, "C_B_PCDlg_Polieren", 4, B::kErsterWertNichtLeer},
      {33, "C_PC_B_Verschleiss", 2, B::kImmer},
      {34, "C_PC_B_Verschleiss", 2, B::kImmer},
      {36, "C_PC_B_Wasseraufn_Verwitterung", 4, B::kImmer},
      {37, "C_B_PCDlg_EinwaageRueckwaage", 3, B::kAlsBerechnetGemeldet, 3, true},
      {38, "C_B_PCDlg_EinwaageRueckwaage", 3, B::kAlsBerechnetGemeldet, 3, true},
      {40, "C_B_PCDlg_EinwaageRueckwaage", 3, B::kAlsBerechnetGemeldet, 2, false},
      {63, "C_B_PCDlg_GrobeOrgVerunr", 1, B::kErsterWertNichtLeer},
      {68, "C_B_PCDlg_Glueverlust", 1, B::kImmer},
      {75, "C_B_PCDlg_FuellerWassergehalt", 1, B::kErsterWertNichtLeer},
      {76, "C_B_PCDlg_Hohlraumgehalt", 3, B::kErsterWertNichtLeer},
      {95, "C_B_PCDlg_Hohlraumgehalt", 3, B::kErsterWertNichtLeer},
      {77, "C_B_PCDlg_RingKugel", 1, B::kErsterWertNichtLeer},
      {96, "C_B_PCDlg_RingKugel", 1, B::kErsterWertNichtLeer},
      {79, "C_PC_B_Fueller_Wasserloes", 2, B::kImmer},
      {97, "C_PC_B_Fueller_Wasserloes", 2, B::kImmer},
      {80, "C_PC_B_Wasserempf_Fueller", 1, B::kImmer},
      {89, "C_PC_B_RohdichteFueller", 3, B::kImmer},
      {101, "C_PC_B_RohdichteFueller", 3, B::kImmer},
  };
  const std::set<int> mitKnopf = {2,  4,  5,  6,  9,  15, 20, 25, 28, 31, 33, 36, 37, 38, 40,
                                  63, 68, 74, 75, 76, 77, 79, 80, 89, 90, 94, 95, 96, 97, 101};
  for (int nr = -1; nr <= 300; ++nr) {
    SCOPED_TRACE(nr);
    const AlteZeile* erwartet = nullptr;
    for (const AlteZeile& z : alt)
      if (z.pruefNr == nr) erwartet = &z;
    const EINZELBERECHNUNG* zeile = SucheEinzelberechnung(nr);
    ASSERT_EQ(zeile != nullptr, erwartet != nullptr);
    if (zeile != nullptr) {
      EXPECT_EQ(zeile->pruefNr, nr);
      EXPECT_EQ(zeile->blatt, erwartet->blatt);
      EXPECT_EQ(zeile->anzahlWerte, erwartet->anzahlWerte);
      EXPECT_EQ(zeile->bedingung, erwartet->bedingung);
      EXPECT_EQ(zeile->portionen, erwartet->portionen);
      EXPECT_EQ(zeile->mitUeberschrift, erwartet->mitUeberschrift);
    }
    EXPECT_EQ(HatEinzelberechnungsKnopf(nr), mitKnopf.count(nr) == 1);
  }
}

}  // namespace

}  // namespace kalmora
