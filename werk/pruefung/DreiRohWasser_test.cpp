#include "werk/pruefung/DreiRohWasser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/Prozentblaetter.h"

namespace kalmora {

namespace {

struct Fall {
  const char* name;
  BlattWerte eingaben;  // column I
  BlattWerte erwartet;  // cells of column I
};

TEST(DreiRohWasser, PycnometerColumnsFromTheirWeighings) {
  const BlattBeschreibung blatt = DreiRohWasserBlatt();
  const Fall faelle[] = {
      {"worked example",
       {{"d0_1", "P7"}, {"d1_1", "500"}, {"d2_1", "1500"}, {"d4_1", "1600"}, {"d5_1", "2220"}, {"d6_1", "1010"}},
       {{"d0_1", "P7"},
        {"d1_1", "500"},
        {"d3_1", "1000.00"},
        {"d7_1", "2.56"},
        {"d8_1", "2.63"},
        {"d9_1", "2.59"},
        {"trocken1", "1000.00"},
        {"feucht1", "1010.00"},
        {"wa1", "1.0"}}},
      // No dry mass: nothing that needs it; the surface-dry density does not.
      {"sample not heavier than the pycnometer",
       {{"d1_1", "500"}, {"d2_1", "500"}, {"d4_1", "1600"}, {"d5_1", "2220"}, {"d6_1", "1010"}},
       {{"d3_1", ""}, {"d7_1", ""}, {"d8_1", ""}, {"d9_1", "2.59"}, {"trocken1", ""}, {"wa1", ""}}},
      // Without the pycnometer's own mass there is no dry mass, never the gross mass as one. A mass
      // keeps the digits typed: they tell how finely it was weighed.
      {"decimal comma", {{"d2_1", "1000,5"}}, {{"d2_1", "1000.5"}, {"d3_1", ""}, {"wa1", ""}}},
      {"one weighing emptied",
       {{"d1_1", "500"}, {"d2_1", "1500"}, {"d4_1", "1600"}, {"d6_1", "1010"}},
       {{"d3_1", "1000.00"}, {"d7_1", ""}, {"d8_1", ""}, {"d9_1", ""}, {"wa1", "1.0"}}},
      {"nothing typed", {}, {{"d3_1", ""}, {"d7_1", ""}, {"d8_1", ""}, {"d9_1", ""}, {"wa1", ""}}},
      {"letters are kept, never 0", {{"d1_1", "abc"}, {"d2_1", "x"}}, {{"d1_1", "abc"}, {"d3_1", ""}, {"d7_1", ""}}},
      // M1 equal to M2 - M3: every divisor 0, no density (the sheet names the volume of 0); M1
      // equal to M4 is a water absorption of 0.
      {"zero divisor",
       {{"d1_1", "500"}, {"d2_1", "1500"}, {"d4_1", "1600"}, {"d5_1", "2600"}, {"d6_1", "1000"}},
       {{"d7_1", ""}, {"d8_1", ""}, {"d9_1", ""}, {"wa1", "0.0"}}},
  };
  for (const Fall& f : faelle) {
    const BlattWerte alle = AlleZellen(blatt, f.eingaben);
    for (const auto& [id, text] : f.erwartet) {
      const auto it = alle.find(id);
      EXPECT_EQ(it != alle.end() ? it->second : "<none>", text) << f.name << ": " << id;
    }
  }
}

TEST(DreiRohWasser, WireBasketColumns) {
  const BlattBeschreibung blatt = DreiRohWassKorbBlatt();
  // rd = 1000 / (1010 - 620), a = 1000 / 380, ssd = 1010 / 390.
  const BlattWerte alle = AlleZellen(blatt, {{"d4_2", "1000"}, {"d5_2", "620"}, {"d6_2", "1010"}});
  EXPECT_EQ(alle.at("d7_2"), "2.56");
  EXPECT_EQ(alle.at("d8_2"), "2.63");
  EXPECT_EQ(alle.at("d9_2"), "2.59");
  EXPECT_EQ(alle.at("trocken2"), "1000.00");
  EXPECT_EQ(alle.at("wa2"), "1.0");
  EXPECT_EQ(alle.at("d7_1"), "");
  EXPECT_EQ(alle.at("wa1"), "");
}

// A mass typed with a typo counts for nothing: the water absorption and the mass row above it that
// repeats the typo stay empty, never a number read from its first digits (and stored so).
TEST(DreiRohWasser, AMassThatIsNotANumberGivesNoWaterAbsorption) {
  const struct {
    const char* name;
    BlattBeschreibung blatt;
    BlattWerte ein;
    const char* zelle;  // the row of the water absorption that shows the typo
  } faelle[] = {
      {"basket dry", DreiRohWassKorbBlatt(), {{"d4_2", "1000a"}, {"d5_2", "620"}, {"d6_2", "1010"}}, "trocken2"},
      {"basket wet", DreiRohWassKorbBlatt(), {{"d4_2", "1000"}, {"d5_2", "620"}, {"d6_2", "1010;5"}}, "feucht2"},
      {"pycnometer wet",
       DreiRohWasserBlatt(),
       {{"d1_2", "500"}, {"d2_2", "1500"}, {"d4_2", "1600"}, {"d5_2", "2220"}, {"d6_2", "1010,0,1"}},
       "feucht2"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const BlattWerte alle = AlleZellen(f.blatt, f.ein);
    EXPECT_EQ(alle.at("wa2"), "");
    EXPECT_EQ(alle.at(f.zelle), "");
  }
}

TEST(DreiRohWasser, RawDataRoundTripAndWhatIsHandedBack) {
  const std::string leer = "@@@|@@@|@@@|@@@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|";
  for (const BlattBeschreibung& blatt : {DreiRohWasserBlatt(), DreiRohWassKorbBlatt()}) {
    EXPECT_EQ(PackeRohdaten(blatt, LeseRohdaten(blatt, "")), leer);
    EXPECT_EQ(BlattAusgabe(blatt, LeseRohdaten(blatt, "")).rohdaten, leer);
  }

  // Stored by the pycnometer sheet: read back and written again unchanged.
  BlattBeschreibung pykno = DreiRohWasserBlatt();
  const std::string roh =
      "1000.00@1010.00@1.0@|@@@|@@@|@@@|P7@500.00@1500.00@1000.00@1600.00@2220.00@1010.00@2.56@2.63@2.59@|"
      "@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|";
  EXPECT_EQ(BlattAusgabe(pykno, LeseRohdaten(pykno, roh)).rohdaten, roh);

  pykno.pruefNr = 5;
  EXPECT_EQ(BlattAusgabe(pykno, LeseRohdaten(pykno, roh)).werte, (std::vector<std::string>{"2.56", "", "", ""}));
  pykno.pruefNr = 6;
  EXPECT_EQ(BlattAusgabe(pykno, LeseRohdaten(pykno, roh)).werte, (std::vector<std::string>{"1.0", "", "", ""}));
  pykno.pruefNr = 7;
  const auto sieben = BlattAusgabe(pykno, LeseRohdaten(pykno, roh)).werte;
  ASSERT_EQ(sieben.size(), 16u);
  EXPECT_EQ(sieben[0], "1.0");
  EXPECT_EQ(sieben[4], "2.56");
  EXPECT_EQ(sieben[8], "2.63");
  EXPECT_EQ(sieben[12], "2.59");

  // The basket keeps the pycnometer elements it has no cells for, and the masses as typed.
  const BlattBeschreibung korb = DreiRohWassKorbBlatt();
  const std::string alt = "@@@|@@@|@@@|@@@|P1@2@3@4@1000@620@1010@@@@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|";
  EXPECT_EQ(BlattAusgabe(korb, LeseRohdaten(korb, alt)).rohdaten,
            "1000.00@1010.00@1.0@|@@@|@@@|@@@|P1@2@3@4@1000@620@1010@2.56@2.63@2.59@|"
            "@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|");
}

}  // namespace

}  // namespace kalmora

namespace kalmora {

// Wet lighter than dry: within the rounding of the two weighings (half a unit of the last typed
// digit of each) the water absorption is 0.0 and counts; one unit of the finer digit beyond it is
// named. Basket sheet, pycnometer sheet (a dry mass from two weighings) and the water-absorption
// sheet of test 36 alike.
TEST(DreiRohWasser, AWaterAbsorptionBelowZeroIsZeroWithinTheDigitsOfItsWeighingsElseNamed) {
  struct Fall {
    const char* trocken;
    const char* nass;
    const char* wa;  // "" named
  };
  const Fall faelle[] = {
      {"1287.847", "1287.847", "0.0"}, {"1287.847", "1287.846", "0.0"}, {"1287.847", "1287.845", ""},
      {"1287.847", "1287.830", ""},    {"1287.85", "1287.84", "0.0"},   {"1287.85", "1287.83", ""},
      {"1287.85", "1287.846", "0.0"},  {"1287.85", "1287.844", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.trocken) + " / " + f.nass);
    const BlattBeschreibung korb = DreiRohWassKorbBlatt();
    const BlattErgebnis k = RechneBlatt(korb, {{"d4_1", f.trocken}, {"d5_1", "800"}, {"d6_1", f.nass}});
    EXPECT_EQ(ZellText(k.werte, "wa1"), f.wa);
    EXPECT_EQ(k.unmoeglich.size(), *f.wa == 0 ? 1u : 0u);

    const BlattBeschreibung wasser = WasseraufnVerwitterungBlatt();
    const BlattErgebnis w = RechneBlatt(wasser, {{"M_I", f.trocken}, {"M1_I", f.nass}});
    EXPECT_EQ(ZellText(w.werte, "p_I"), f.wa);
    EXPECT_EQ(w.unmoeglich.empty(), *f.wa != 0);
  }
  // Pycnometer: the dry mass 1287.847 from 500.000 and 1787.847.
  const BlattBeschreibung pykno = DreiRohWasserBlatt();
  for (const auto& [nass, wa] : {std::pair{"1287.846", "0.0"}, std::pair{"1287.845", ""}}) {
    SCOPED_TRACE(nass);
    const BlattErgebnis p = RechneBlatt(
        pykno, {{"d1_1", "500.000"}, {"d2_1", "1787.847"}, {"d4_1", "1600"}, {"d5_1", "2400"}, {"d6_1", nass}});
    EXPECT_EQ(ZellText(p.werte, "wa1"), wa);
  }
}

}  // namespace kalmora
