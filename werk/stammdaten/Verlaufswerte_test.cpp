#include "werk/stammdaten/Verlaufswerte.h"

#include <gtest/gtest.h>

namespace kalmora {

namespace {

TEST(Polieren, NewestFirstAndTheThreeNewestMarked) {
  PsvListe liste = LesePolieren("0@2023|11|50|50|50|50|50@2024|02|52|52|52|52|52@2024|10|54|54|54|54|54");
  ASSERT_EQ(liste.eintraege.size(), 3u);
  EXPECT_EQ(liste.eintraege[0].substr(0, 7), "2024|10");
  EXPECT_EQ(liste.eintraege[1].substr(0, 7), "2024|02");
  EXPECT_EQ(liste.eintraege[2].substr(0, 7), "2023|11");
  const std::vector<std::string> zeilen = PsvZeilen(liste);
  EXPECT_EQ(zeilen[0], "*    Okt 2024    Werte:  54  54  54  54    i.M. 54");
  EXPECT_EQ(zeilen[1], "*    Feb 2024    Werte:  52  52  52  52    i.M. 52");
  EXPECT_EQ(zeilen[2], "*    Nov 2023    Werte:  50  50  50  50    i.M. 50");
  EXPECT_EQ(liste.gesamt, "52");
}

TEST(Polieren, OverallMeanOfTheThreeNewest) {
  struct Fall {
    const char* wert;
    const char* gesamt;
  };
  const Fall faelle[] = {
      // 60 is the oldest and does not count: (50 + 52 + 54) / 3
      {"9@2020|01|60|60|60|60|60@2024|03|50|50|50|50|50@2024|02|52|52|52|52|52@2024|01|54|54|54|54|54", "52"},
      {"9@2024|01|50|50|50|50|50@2024|02|51|51|51|51|51", "51"},  // int(101 / 2 + 0.5)
      {"9@2024|01|49|49|50|50|", "50"},                           // mean computed on opening: int(49.5 + 0.5)
      {"", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(LesePolieren(f.wert).gesamt, f.gesamt) << f.wert;
}

TEST(Polieren, ReadAndWrittenBackUnchanged) {
  const std::string wert = "52@2024|10|54|54|54|54|54@2024|02|52|52|52|52|52@2023|11|50|50|50|50|50";
  EXPECT_EQ(BauePolieren(LesePolieren(wert)), wert);
}

TEST(Polieren, SixFieldEntryGetsItsMean) {
  EXPECT_EQ(BauePolieren(LesePolieren("@2024|05|50|51|52|53")), "52@2024|05|50|51|52|53|52");
  // Reading stops at the first empty element.
  EXPECT_EQ(BauePolieren(LesePolieren("1@2024|05|50|51|52|53|9@@2023|01|1|1|1|1|1")), "52@2024|05|50|51|52|53|52");
}

TEST(Polieren, DeletingTheLastEntryKeepsTheOverallMean) {
  PsvListe liste = LesePolieren("x@2024|05|50|50|50|50|50");
  liste.eintraege.clear();
  AktualisierePsv(liste);
  EXPECT_EQ(BauePolieren(liste), "50");
}

TEST(Polieren, NewEntry) {
  EXPECT_EQ(NormierePsvWert(" 45,7 "), "45");
  // A typo stays as typed (the dialog marks it), never 0 or its leading digits.
  EXPECT_EQ(NormierePsvWert("abc"), "abc");
  EXPECT_EQ(NormierePsvWert("12a"), "12a");
  EXPECT_EQ(NormierePsvWert("  "), "");
  EXPECT_EQ(BauePsvEintrag("2024", 3, {"50", "51", "52", "52"}), "2024|03|50|51|52|52|51");
  EXPECT_EQ(PsvMittel("50", "51", "51", "52"), "51");  // 51.0
  EXPECT_EQ(PsvMittel("50", "50", "50", "52"), "51");  // 50.5 rounds up
  EXPECT_EQ(PsvMittel("50", "5O", "50", "52"), "");
}

// A damaged stored entry has no mean and leaves the overall mean empty, never counted as 0 or as
// its leading digits.
TEST(Polieren, DamagedStoredValueGivesNoMean) {
  const PsvListe liste = LesePolieren("50@2024|03|50|5x|52|52|51@2023|03|40|40|40|40|40");
  EXPECT_EQ(liste.gesamt, "");
  EXPECT_EQ(BauePolieren(liste), "@2024|03|50|5x|52|52|@2023|03|40|40|40|40|40");
  EXPECT_EQ(SchlagMittel("1.00", "abc", "3.00"), "");
}

TEST(Polieren, MonthNames) {
  EXPECT_EQ(MonatsnameAusText("03"), "März");
  EXPECT_EQ(MonatsnameAusText("12"), "Dez");
  EXPECT_EQ(MonatsnameAusText("13"), "");
  EXPECT_EQ(MonatsnameAusText("0"), "");
  EXPECT_EQ(PsvZeilen(LesePolieren("@2024|13|1|1|1|1"))[0], "*        2024    Werte:   1   1   1   1    i.M. 1");
}

TEST(Schlagwerte, MonthsWithoutLeadingZeroSortAsText) {
  std::vector<std::string> e;
  for (int m = 1; m <= 12; ++m) e.push_back(BaueSchlagEintrag("2024", m, {"1.00", "1.00", "1.00"}));
  SortiereSchlagwerte(e);
  std::vector<std::string> monate;
  for (const auto& x : e) monate.push_back(x.substr(5, x.find('|', 5) - 5));
  EXPECT_EQ(monate, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "12", "11", "10"}));
}

TEST(Schlagwerte, TypedValuesAndMean) {
  struct Fall {
    const char* getippt;
    const char* gespeichert;
  };
  const Fall faelle[] = {{"1,5", "1.50"}, {" 2 ", "2.00"}, {"3.456", "3.46"}, {"", ""}, {"x", "x"}, {"1,2,3", "1,2,3"}};
  for (const Fall& f : faelle) EXPECT_EQ(NormiereSchlagWert(f.getippt), f.gespeichert) << f.getippt;
  EXPECT_EQ(BaueSchlagEintrag("2024", 3, {"1.50", "2.00", "3.00"}), "2024|3|1.50|2.00|3.00|2.2");
  EXPECT_EQ(SchlagMittel("1.00", "2.00", "3.00"), "2.0");
}

TEST(Schlagwerte, ReadSortedWrittenBackAndShown) {
  const std::string wert = "2024|10|21.00|22.00|23.00|22.0@2024|9|20.00|20.00|20.50|20.2";
  std::vector<std::string> e = LeseSchlagwerte(wert);
  EXPECT_EQ(BaueSchlagwerte(e), "2024|9|20.00|20.00|20.50|20.2@2024|10|21.00|22.00|23.00|22.0");
  EXPECT_EQ(BaueSchlagwerte(LeseSchlagwerte(BaueSchlagwerte(e))), BaueSchlagwerte(e));
  EXPECT_EQ(SchlagZeilen(e)[0], "     Sep 2024   Werte:  20.00  20.00  20.50   i.M. 20.2");
  // The mean is computed again on opening.
  EXPECT_EQ(LeseSchlagwerte("2024|1|3.00|3.00|6.00|9.9")[0], "2024|1|3.00|3.00|6.00|4.0");
  EXPECT_TRUE(LeseSchlagwerte("").empty());
}

}  // namespace

}  // namespace kalmora
