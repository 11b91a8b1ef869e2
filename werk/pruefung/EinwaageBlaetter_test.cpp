/*
 * Tests the weigh-in/weigh-back sheet and the Los Angeles sheet with its methylene-blue variant
 * through the shared helpers. PruefeFaelle checks the cells computed from typed inputs.
 * PruefeRohdaten is given a filled and an empty raw-data string. Further checks cover which cells
 * a sheet has and what BlattAusgabe hands back.
 */
#include "werk/pruefung/EinwaageBlaetter.h"

#include <gtest/gtest.h>

#include "werk/pruefung/BlattTestHilfen.h"

namespace kalmora {

namespace {

using blatttest::BlattFall;

// Each row gives (2000 - 1950) * (100 / 2000) = 2.5 %. A row without weigh-back stays empty while
// row 3 gives (2000 - 1900) / 2000 = 5.0 %. The mean then stays empty, since it needs every row in
// use to be valid. A weigh-in of 0 fails the > 0.0001 test and gives no single value.
TEST(EinwaageBlaetter, WeighInAndWeighBack) {
  const BlattWerte drei = {{"E1", "2000"}, {"R1", "1950"}, {"E2", "2000"},
                           {"R2", "1950"}, {"E3", "2000"}, {"R3", "1950"}};
  // The three mean ids are all set to the same text, though only the last row in use shows a mean
  // cell.
  blatttest::PruefeFaelle(
      EinwaageRueckwaageBlatt(37, 3),
      {
          BlattFall{"three rows",
                    drei,
                    {{"E1", "2000.0"}, {"ew1", "2.5"}, {"ew3", "2.5"}, {"mw1", "2.5"}, {"mw2", "2.5"}, {"mw3", "2.5"}}},
          BlattFall{"a row without weigh-back",
                    {{"E1", "2000"}, {"R1", "1950"}, {"E2", "2000"}, {"E3", "2000"}, {"R3", "1900"}},
                    {{"ew1", "2.5"}, {"ew2", ""}, {"ew3", "5.0"}, {"mw1", ""}, {"mw3", ""}}},
          BlattFall{"weigh-in 0", {{"E1", "0"}, {"R1", "0"}}, {{"E1", "0.0"}, {"ew1", ""}, {"mw1", ""}}},
      });
  // Magnesium sulphate: two rows, the mean without decimals.
  blatttest::PruefeFaelle(EinwaageRueckwaageBlatt(40, 2),
                          {BlattFall{"12.3 and 12.8 give 13",
                                     {{"E1", "1000"}, {"R1", "877"}, {"E2", "1000"}, {"R2", "872"}},
                                     {{"ew1", "12.3"}, {"ew2", "12.8"}, {"mw1", "13"}, {"mw2", "13"}}}});

  // Only the rows in use are kept.
  blatttest::PruefeRohdaten(EinwaageRueckwaageBlatt(40, 2), "[1000.0;877.0;1000.0;872.0;]", "[;;;;]");
  // Raw data runs E1;R1;E2;R2;E3;R3 with a trailing separator; row 2 left empty keeps its two
  // empty fields in place.
  blatttest::PruefeRohdaten(EinwaageRueckwaageBlatt(37, 3), "[2000.0;1950.0;;;2000.0;1900.0;]", "[;;;;;;]");
  // With two portions there is no third row, and the mean cell is "mw2", the last row in use.
  EXPECT_EQ(EinwaageRueckwaageBlatt(40, 2).Zelle("E3"), nullptr);
  EXPECT_NE(EinwaageRueckwaageBlatt(40, 2).Zelle("mw2"), nullptr);
  EXPECT_EQ(EinwaageRueckwaageBlatt(40, 2).Zelle("mw1"), nullptr);  // shown in the last row only

  // The mean of every row in use is the result: a row without its weigh-back leaves none, and
  // the other rows are not handed back for a mean the sheet does not give.
  BlattWerte ein = drei;
  // With all three rows complete, three values of 2.5 are handed back, and the raw data gives each
  // mass one decimal.
  EinzelberechnungsAusgabe aus = BlattAusgabe(EinwaageRueckwaageBlatt(38, 3), ein);
  EXPECT_EQ(aus.werte, (std::vector<std::string>{"2.5", "2.5", "2.5"}));
  EXPECT_EQ(aus.rohdaten, "[2000.0;1950.0;2000.0;1950.0;2000.0;1950.0;]");
  // Emptying one weigh-back leaves no mean: keinErgebnis is set and no values are handed back,
  // while the raw data keeps the empty field.
  ein["R2"] = "";
  const EinzelberechnungsAusgabe ohne = BlattAusgabe(EinwaageRueckwaageBlatt(38, 3), ein);
  EXPECT_EQ(ohne.werte, std::vector<std::string>{});
  EXPECT_TRUE(ohne.keinErgebnis);
  EXPECT_EQ(ohne.rohdaten, "[2000.0;1950.0;2000.0;;2000.0;1950.0;]");
}

// Los Angeles: (5000 - 3900) * (100 / 5000) = 22.0 %, and the actual value shows it without
// decimals as 22. A weigh-in of 0 or a missing retained mass leaves both cells empty.
TEST(EinwaageBlaetter, LosAngelesAndMethyleneBlue) {
  blatttest::PruefeFaelle(LASplittSchotterBlatt(15, 0),
                          {
                              BlattFall{"worked example",
                                        {{"E", "5000"}, {"R", "3900"}},
                                        {{"E", "5000.0"}, {"R", "3900.0"}, {"ew", "22.0"}, {"ist", "22"}}},
                              BlattFall{"weigh-in 0", {{"E", "0"}, {"R", "3900"}}, {{"ew", ""}, {"ist", ""}}},
                              BlattFall{"no retained mass", {{"E", "5000"}}, {{"ew", ""}, {"ist", ""}}},
                          });
  // Methylene blue of test 2 divides by 20: 25 / 20 = 1.25 shows as 1.3, and "ist" stays empty
  // because only the Los Angeles branch fills it.
  blatttest::PruefeFaelle(LASplittSchotterBlatt(2, 0),
                          {BlattFall{"25 / 20", {{"E", "25"}}, {{"E", "25"}, {"ew", "1.3"}, {"ist", ""}}},
                           // Counts as typed: 30.9 / 20 = 1.545 gives 1.5, never 31 / 20 = 1.6.
                           BlattFall{"30,9 / 20", {{"E", "30,9"}}, {{"E", "30.9"}, {"ew", "1.5"}}},
                           BlattFall{"empty", {}, {{"E", ""}, {"ew", ""}}}});
  // Tests 74 and 94 divide by 3: 30 / 3 = 10.0 and 29.6 / 3 = 9.87, shown as 9.9; the input keeps
  // the decimals typed.
  blatttest::PruefeFaelle(LASplittSchotterBlatt(74, 0), {BlattFall{"30 / 3", {{"E", "30"}}, {{"ew", "10.0"}}}});
  blatttest::PruefeFaelle(LASplittSchotterBlatt(94, 0),
                          {BlattFall{"29,6 / 3", {{"E", "29,6"}}, {{"E", "29.6"}, {"ew", "9.9"}}}});
  // On methylene-blue sheets the second field is a result cell, so it cannot be typed and stays
  // empty in the raw data.
  EXPECT_EQ(LASplittSchotterBlatt(2, 0).Zelle("R")->art, ZellArt::kErgebnis);  // not typed

  // Raw data is one bracket "[E;R]"; for methylene blue the R field is always empty.
  blatttest::PruefeRohdaten(LASplittSchotterBlatt(25, 0), "[5000.0;3900.0]", "[;]");
  blatttest::PruefeRohdaten(LASplittSchotterBlatt(2, 0), "[25;]", "[;]");
  blatttest::PruefeRohdaten(LASplittSchotterBlatt(2, 0), "[30.9;]", "[;]");
}

}  // namespace

}  // namespace kalmora
