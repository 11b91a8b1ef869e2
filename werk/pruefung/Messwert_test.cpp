#include "werk/pruefung/Messwert.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kalmora {

TEST(Messwert, WerteMitEinheitOhneFeldtrenner) {
  const std::tuple<int, const char*, const char*> faelle[] = {
      // Proctor: water content and dry density, each with its unit.
      {10, "[1][x|05.06.2024|0/32|6.8 7.0 2.15 2.13][7.0|2.13][][NURERMITTELN||ermittelt][0]",
       "w = 7.0 %, ρd = 2.13 Mg/m³"},
      {10, "[0][x|05.06.2024|0/32|   ][|][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][0]", ""},
      // The mean of a standard test, with the catalogue's unit.
      {15, "[1][x|08.04.2024|10/14|18.4 18.9][18.6][][LA<t>20<n>|LA<t>20<n>|ja][]", "18.6 M.-%"},
      {2, "[1][x|03.05.2024|0/2|1.8 1.7][1.8][][MB|1.8|nein][]", "1.8 g/kg"},
      // Several values of one result, a text that is no number, nothing measured.
      {2, "[1][x|d|k|1 2][1.2|;2,5;][][][]", "1.2 g/kg, 2,5 g/kg"},
      {2, "[1][x|d|k|a][augenscheinlich][][][]", "augenscheinlich"},
      {15, "", ""},
      // A yes/no test.
      {61, "[1][x|d|k][1][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", "ja"},
      {61, "[1][x|d|k][0][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", "nein"},
      {98, "[1][x|d|k][1][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", "ja"},
      // "Zerfall festgestellt?": the passing answer is "nein".
      {69, "[1][x|d|k][1][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", "nein"},
      {70, "[1][x|d|k][0][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", "ja"},
      {69, "[0][x|d|k][][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", ""},
  };
  for (const auto& [nummer, ergebnis, text] : faelle) EXPECT_EQ(MesswertText(nummer, ergebnis), text) << ergebnis;
  EXPECT_EQ(MitEinheit(" 27 ", "M.-%"), "27 M.-%");
  EXPECT_EQ(MitEinheit("LA20", "M.-%"), "LA20");
  EXPECT_EQ(MitEinheit("27", ""), "27");
}

}  // namespace kalmora
