#include "werk/pruefung/Prozentblaetter.h"

#include <gtest/gtest.h>

#include "werk/pruefung/BlattTestHilfen.h"

namespace kalmora {

namespace {

using blatttest::BlattFall;

TEST(Prozentblaetter, CoarseOrganicImpuritiesAndShellContent) {
  blatttest::PruefeFaelle(GrobeOrgVerunrBlatt(),
                          {
                              BlattFall{"worked example",
                                        {{"M", "2000"}, {"m", "3"}},
                                        {{"M", "2000.0"}, {"m", "3.00"}, {"p", "0.150"}, {"ist", "0.15"}}},
                              BlattFall{"M = 0", {{"M", "0"}, {"m", "3"}}, {{"p", ""}, {"ist", ""}}},
                              BlattFall{"m missing", {{"M", "2000"}}, {{"p", ""}, {"ist", ""}}},
                              BlattFall{"a negative share is impossible", {{"M", "100"}, {"m", "-1"}}, {{"ist", ""}}},
                          });
  blatttest::PruefeRohdaten(GrobeOrgVerunrBlatt(), "2000.0;3.00;0.150;0.15;", ";;;;");

  blatttest::PruefeFaelle(
      MuschelgehaltBlatt(),
      {
          BlattFall{"worked example", {{"M1", "500"}, {"M2", "12"}}, {{"ew", "2"}}},
          BlattFall{"M1 = 0", {{"M1", "0"}, {"M2", "12"}}, {{"ew", ""}}},
          // 10.45 % gives 10, never 105 g and 11 %.
          BlattFall{"104,5 g count as typed", {{"M1", "1000"}, {"M2", "104,5"}}, {{"M2", "104.5"}, {"ew", "10"}}},
          BlattFall{
              "0,4 g counts as typed", {{"M1", "500,4"}, {"M2", "0,4"}}, {{"M1", "500.4"}, {"M2", "0.4"}, {"ew", "0"}}},
      });
  blatttest::PruefeRohdaten(MuschelgehaltBlatt(), "500;12;2;", ";;;");
}

TEST(Prozentblaetter, MicroDevalWear) {
  blatttest::PruefeFaelle(
      VerschleissBlatt(33, 0),
      {
          BlattFall{"one column", {{"M_I", "500"}, {"M1_I", "440"}}, {{"v_I", "12.0"}, {"mittel", "12"}}},
          BlattFall{"mean 11.5 shows 12",
                    {{"M_I", "500"}, {"M1_I", "440"}, {"M_II", "500"}, {"M1_II", "445"}},
                    {{"v_I", "12.0"}, {"v_II", "11.0"}, {"mittel", "12"}}},
          BlattFall{"M1 missing", {{"M_I", "500"}}, {{"v_I", ""}, {"mittel", ""}}},
          BlattFall{"a mass counts as typed",
                    {{"M_I", "500"}, {"M1_I", "440,5"}},
                    {{"M1_I", "440.5"}, {"v_I", "11.9"}, {"mittel", "12"}}},
      });
  // Test 34 is only typed: the sheet keeps what it is given and forms no mean.
  blatttest::PruefeFaelle(VerschleissBlatt(34, 0),
                          {BlattFall{"nothing computed",
                                     {{"M_I", "500,4"}, {"M1_I", "440"}, {"v_I", "9.9"}},
                                     {{"M_I", "500,4"}, {"v_I", "9.9"}, {"v_II", ""}, {"mittel", ""}}}});
  blatttest::PruefeRohdaten(VerschleissBlatt(33, 0), "500@440@12.0@|500@445@11.0@|", "@@@|@@@|");
}

TEST(Prozentblaetter, WaterAbsorptionForWeathering) {
  blatttest::PruefeFaelle(
      WasseraufnVerwitterungBlatt(),
      {
          BlattFall{"worked example",
                    {{"M_I", "500"}, {"M1_I", "505"}},
                    {{"M_I", "500"}, {"d_I", "5.00"}, {"p_I", "1.0"}, {"d_MW", "5.00"}, {"p_MW", "1.0"}}},
          // Lighter by more than the typed digits allow (1 g each: 1 g in all).
          BlattFall{
              "M1 below M is impossible and leaves the means empty",
              {{"M_I", "500"}, {"M1_I", "505"}, {"M_II", "500"}, {"M1_II", "498"}, {"M_IV", "400"}, {"M1_IV", "410"}},
              {{"d_II", ""}, {"p_II", ""}, {"p_IV", "2.5"}, {"d_MW", ""}, {"p_MW", ""}}},
          // A share shown as 0.0 is a measurement and counts; so is no mass gained at all.
          BlattFall{"tiny absorption",
                    {{"M_I", "5000"}, {"M1_I", "5000.01"}},
                    {{"d_I", "0.01"}, {"p_I", "0.0"}, {"d_MW", "0.01"}, {"p_MW", "0.0"}}},
          BlattFall{"equal masses",
                    {{"M_I", "5000"}, {"M1_I", "5000"}},
                    {{"d_I", "0.00"}, {"p_I", "0.0"}, {"d_MW", "0.00"}, {"p_MW", "0.0"}}},
          BlattFall{"the mean column's masses are kept", {{"M_MW", "x"}}, {{"M_MW", "x"}}},
      });
  blatttest::PruefeRohdaten(WasseraufnVerwitterungBlatt(), "500.00@505.00@5.00@1.0@|@@@@|@@@@|@@@@|@@5.00@1.0@|",
                            "@@@@|@@@@|@@@@|@@@@|@@@@|");
}

TEST(Prozentblaetter, FillerWaterSolubilityAndSensitivity) {
  blatttest::PruefeFaelle(
      FuellerWasserloesBlatt(),
      {
          BlattFall{"worked example",
                    {{"M_I", "50"}, {"M1_I", "10"}, {"M2_I", "50,05"}},
                    {{"M2_I", "50.0500"}, {"r_I", "0.0500"}, {"s_I", "99.50"}, {"mittel", "99.5"}}},
          BlattFall{"M2 missing", {{"M_I", "50"}, {"M1_I", "10"}}, {{"r_I", ""}, {"s_I", ""}, {"mittel", ""}}},
          // Weighed to 0.01 mg: the residue 0.00995 g counts as weighed, 99.005 %, not as 0.0100.
          BlattFall{"more decimals than shown",
                    {{"M_I", "10.00005"}, {"M1_I", "1"}, {"M2_I", "10.01"}},
                    {{"M_I", "10.00005"}, {"r_I", "0.0100"}, {"s_I", "99.01"}}},
      });
  blatttest::PruefeRohdaten(FuellerWasserloesBlatt(), "50.0000@10.0000@50.0500@0.0500@99.50@|@@@@@|", "@@@@@|@@@@@|");

  blatttest::PruefeFaelle(
      WasserempfFuellerBlatt(),
      {
          BlattFall{"worked example",
                    {{"M", "10"}, {"M1", "1"}, {"M2", "1,13"}},
                    {{"M", "10.000"}, {"M2", "1.130"}, {"Ws", "1.30"}, {"auf", "2"}}},
          BlattFall{"M2 cleared", {{"M", "10"}, {"M1", "1"}}, {{"Ws", ""}, {"auf", ""}}},
          BlattFall{"M = 0", {{"M", "0"}, {"M1", "1"}, {"M2", "1.13"}}, {{"Ws", ""}, {"auf", ""}}},
          // 0.1305 g of 7 g is 1.864 %, not 1.871 % from 0.131 g.
          BlattFall{"more decimals than shown",
                    {{"M", "7"}, {"M1", "1"}, {"M2", "1.1305"}},
                    {{"M2", "1.1305"}, {"Ws", "1.86"}, {"auf", "2"}}},
          // A whole number is not rounded up any further: 0.3 g of 10 g is 3 %.
          BlattFall{"whole number", {{"M", "10"}, {"M1", "1"}, {"M2", "1,3"}}, {{"Ws", "3.00"}, {"auf", "3"}}},
          BlattFall{"M1 not a number",
                    {{"M", "10"}, {"M1", "l,0"}, {"M2", "1.13"}},
                    {{"M1", "l,0"}, {"Ws", ""}, {"auf", ""}}},
      });
  // The rounded-up cell is not kept.
  blatttest::PruefeRohdaten(WasserempfFuellerBlatt(), "10.000@1.000@1.130@1.30@|", "@@@@|");
}

}  // namespace

}  // namespace kalmora
