/*
 * Runs the frost sheet's rechne over fixed cases and checks its title and the values and raw data
 * it hands back.
 */
#include "werk/pruefung/FrostBlatt.h"

#include <gtest/gtest.h>

#include "werk/pruefung/BlattTestHilfen.h"

namespace kalmora {

namespace {

using blatttest::BlattFall;

// In the two-sample case a1 values of 2.0 and 3.0 average 2.5. Sample 2, left empty, is not
// counted.
TEST(FrostBlatt, ChippingOfThreeSamples) {
  blatttest::PruefeFaelle(
      FrostBlatt(),
      {
          BlattFall{
              "worked example",
              {{"t1", "1000"}, {"g1", "980"}, {"m1", "15"}},
              {{"t1", "1000.0"}, {"rest1", "5.0"}, {"a1_1", "2.0"}, {"a2_1", "0.5"}, {"mw1", "2.0"}, {"mw2", "0.5"}}},
          BlattFall{"no fine mass",
                    {{"t1", "1000"}, {"g1", "980"}},
                    {{"a1_1", "2.0"}, {"rest1", ""}, {"a2_1", ""}, {"mw1", "2.0"}, {"mw2", ""}}},
          BlattFall{"total mass 0.1 is not above the threshold",
                    {{"t1", "0,1"}, {"g1", "0.05"}, {"m1", "0.01"}},
                    {{"a1_1", ""}, {"rest1", ""}, {"a2_1", ""}, {"mw1", ""}}},
          BlattFall{"more above 4 mm than in total",
                    {{"t1", "1000"}, {"g1", "1010"}, {"m1", "5"}},
                    {{"a1_1", ""}, {"rest1", ""}, {"a2_1", ""}}},
          BlattFall{"two samples",
                    {{"t1", "1000"}, {"g1", "980"}, {"m1", "15"}, {"t3", "1000"}, {"g3", "970"}, {"m3", "20"}},
                    {{"a1_3", "3.0"}, {"a2_3", "1.0"}, {"mw1", "2.5"}, {"mw2", "0.8"}}},
      });
  const BlattBeschreibung blatt = FrostBlatt();
  EXPECT_EQ(blatt.titel, "Absplitterung durch Frost");
  EXPECT_FALSE(blatt.titelVomAufrufer);
  // Sample 2 loses 10 of 500, so a1_2 is 2.0. Without m2, its rest and a2 stay empty.
  const EinzelberechnungsAusgabe aus = BlattAusgabe(
      blatt, blatttest::Nach(blatt, {{"t1", "1000"}, {"g1", "980"}, {"m1", "15"}, {"t2", "500"}, {"g2", "490"}}));
  EXPECT_EQ(aus.werte, (std::vector<std::string>{"2.0", "2.0", "", "0.5", "", ""}));
  // Each of the 18 cells ends in ";", in the order t, g, m, rest, a1, a2 per sample, so the empty
  // cells of samples 2 and 3 leave runs of ";".
  EXPECT_EQ(aus.rohdaten, "1000.0;980.0;15.0;5.0;2.0;0.5;500.0;490.0;;;2.0;;;;;;;;");
  blatttest::PruefeRohdaten(blatt, aus.rohdaten, std::string(18, ';'));
}

}  // namespace

}  // namespace kalmora
