#include "werk/pruefung/Dichteblaetter.h"

#include <gtest/gtest.h>

#include "werk/pruefung/BlattTestHilfen.h"

namespace kalmora {

namespace {

using blatttest::BlattFall;

TEST(Dichteblaetter, PyknometerDensity) {
  blatttest::PruefeFaelle(
      RohdichteStandardBlatt(),
      {
          BlattFall{"worked example, column II empty",
                    {{"M1_I", "30"}, {"M2_I", "80,00"}, {"M3_I", "130"}, {"V_I", "80"}, {"rhoW_I", "0,998"}},
                    {{"M1_I", "30.00"}, {"rhoW_I", "0.998"}, {"rho_I", "1.672"}, {"rho_II", ""}, {"mittel", "1.67"}}},
          BlattFall{"no water density: no density",
                    {{"M1_I", "30"}, {"M2_I", "80"}, {"M3_I", "130"}, {"V_I", "80"}},
                    {{"rho_I", ""}, {"mittel", ""}, {"rhoW_I", ""}}},
          BlattFall{"two columns",
                    {{"M1_I", "30"},
                     {"M2_I", "80"},
                     {"M3_I", "130"},
                     {"V_I", "80"},
                     {"rhoW_I", "0.998"},
                     {"M1_II", "30"},
                     {"M2_II", "80"},
                     {"M3_II", "129"},
                     {"V_II", "80"},
                     {"rhoW_II", "0.998"}},
                    {{"rho_I", "1.672"}, {"rho_II", "1.618"}, {"mittel", "1.65"}}},
          // The volume equals the solvent's: no division by zero, nothing counted.
          BlattFall{"zero divisor",
                    {{"M1_I", "30"}, {"M2_I", "80"}, {"M3_I", "130"}, {"V_I", "50"}, {"rhoW_I", "1"}},
                    {{"rho_I", ""}, {"mittel", ""}}},
          // A letter is no 0: it stays, its column has no density, and the mean over both
          // columns is not formed while it stands there.
          BlattFall{"a letter is kept",
                    {{"M1_I", "x"},
                     {"M2_I", "80"},
                     {"M3_I", "130"},
                     {"V_I", "80"},
                     {"rhoW_I", "0.998"},
                     {"M1_II", "30"},
                     {"M2_II", "80"},
                     {"M3_II", "129"},
                     {"V_II", "80"},
                     {"rhoW_II", "0.998"}},
                    {{"M1_I", "x"}, {"rho_I", ""}, {"rho_II", "1.618"}, {"mittel", ""}}},
      });
  blatttest::PruefeRohdaten(RohdichteStandardBlatt(), "30.00@80.00@130.00@80.00@0.998@1.672@|@@@@@@|",
                            "@@@@@@|@@@@@@|");
}

TEST(Dichteblaetter, FillerPyknometerDensity) {
  blatttest::PruefeFaelle(
      RohdichteFuellerBlatt(),
      {
          BlattFall{"worked example",
                    {{"nr_I", " 7a"}, {"m1_I", "20"}, {"m2_I", "30"}, {"m3_I", "70"}, {"V_I", "50"}},
                    {{"nr_I", " 7a"},
                     {"m1_I", "20.0000"},
                     {"d_I", "10.0000"},
                     {"w_I", "40.0000"},
                     {"L_I", "40.1204"},
                     {"Vs_I", "9.8796"},
                     {"rho_I", "1.0122"},
                     {"mittel", "1.01"}}},
          BlattFall{"m3 missing: only the dry mass",
                    {{"m1_I", "20"}, {"m2_I", "30"}, {"V_I", "50"}},
                    {{"d_I", "10.0000"}, {"w_I", ""}, {"L_I", ""}, {"Vs_I", ""}, {"rho_I", ""}, {"mittel", ""}}},
          BlattFall{"sample volume not above 0",
                    {{"m1_I", "20"}, {"m2_I", "30"}, {"m3_I", "70"}, {"V_I", "40"}},
                    {{"L_I", "40.1204"}, {"Vs_I", ""}, {"rho_I", ""}, {"mittel", ""}}},
      });
  blatttest::PruefeRohdaten(RohdichteFuellerBlatt(),
                            "7a@20.0000@30.0000@10.0000@70.0000@50.0000@40.0000@40.1204@9.8796@1.0122@|"
                            "@@@@@@@@@@|@@@@@@@@@@|",
                            "@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|");
}

TEST(Dichteblaetter, BulkDensity) {
  const BlattWerte reihe = {{"m1_1", "1000"}, {"V_1", "5000"},  {"m2_1", "8500"}, {"m1_2", "1000"}, {"V_2", "5000"},
                            {"m2_2", "8500"}, {"m1_3", "1000"}, {"V_3", "5000"},  {"m2_3", "8500"}};
  blatttest::PruefeFaelle(
      SchuettdichteBlatt(),
      {
          BlattFall{
              "three rows", reihe, {{"m1_1", "1000.0"}, {"rho_1", "1.500"}, {"rho_3", "1.500"}, {"mittel_3", "1.50"}}},
          // A volume of 0 is named: the mean of the other rows does not pass for the test's.
          BlattFall{"volume 0 or empty",
                    {{"m1_1", "1000"},
                     {"V_1", "0"},
                     {"m2_1", "8500"},
                     {"m1_2", "1000"},
                     {"m2_2", "8500"},
                     {"m1_3", "1000"},
                     {"V_3", "4000"},
                     {"m2_3", "8500"}},
                    {{"rho_1", ""}, {"rho_2", ""}, {"rho_3", "1.875"}, {"mittel_3", ""}}},
          // Rows 1 and 2 carry their stored mean cells.
          BlattFall{"carried means", {{"mittel_1", "1.49"}}, {{"mittel_1", "1.49"}, {"mittel_3", ""}}},
      });
  blatttest::PruefeRohdaten(SchuettdichteBlatt(), "1000.0@5000.0@8500.0@1.500@1.7@|@@@@@|@@@@1.50@|",
                            "@@@@@|@@@@@|@@@@@|");
}

}  // namespace

}  // namespace kalmora
