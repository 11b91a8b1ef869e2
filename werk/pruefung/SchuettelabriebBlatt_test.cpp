#include "werk/pruefung/SchuettelabriebBlatt.h"

#include <gtest/gtest.h>

#include "werk/pruefung/BlattTestHilfen.h"

namespace kalmora {

namespace {

using blatttest::BlattFall;

std::string Z(int zeile, int probe) { return SchuettelabriebZelle(zeile, probe); }

BlattWerte Probe1() {
  return {{Z(0, 1), "50"}, {Z(1, 1), "20"}, {Z(2, 1), "51"}, {Z(4, 1), "20"},
          {Z(5, 1), "52"}, {Z(8, 1), "19"}, {Z(9, 1), "53"}, {Z(12, 1), "51"}};
}

TEST(SchuettelabriebBlatt, WaterAbsorptionSwellingAndShakingAbrasion) {
  BlattWerte kleinesVV = Probe1();
  kleinesVV[Z(5, 1)] = "50";  // VV 30 < VA 31
  BlattWerte ohneMla3 = Probe1();
  ohneMla3[Z(9, 1)] = "0";
  BlattWerte zwei = Probe1();
  zwei[Z(1, 2)] = "20,004";
  zwei[Z(2, 2)] = "52";
  // Weighings with more decimals than the cells show: VA 400.005 (shown 400.01) and VQ 410.03 give
  // a swelling of 2.5062 %, not 2.5049 % from the shown volume; dry masses of 10.049 g a mean of
  // 10.0, not 10.1 from 10.05 each.
  const BlattWerte feiner = {{Z(0, 1), "10.049"},   {Z(0, 2), "10.049"}, {Z(0, 3), "10.049"}, {Z(1, 1), "600.004"},
                             {Z(2, 1), "1000.009"}, {Z(8, 1), "600"},    {Z(9, 1), "1010.03"}};
  blatttest::PruefeFaelle(
      SchuettelabriebBlatt(),
      {
          BlattFall{"worked example",
                    Probe1(),
                    {{Z(0, 1), "50.00"},
                     {Z(3, 1), "31.00"},
                     {Z(6, 1), "32.00"},
                     {Z(7, 1), "3.23"},
                     {Z(10, 1), "34.00"},
                     {Z(11, 1), "9.68"},
                     {Z(13, 1), "3.77"},
                     {"mw7", "3.2"},
                     {"mw11", "9.7"},
                     {"mw13", "3.8"},
                     {"mw0", "50.0"},
                     {"mw6", "32.0"},
                     {"mw3", ""},
                     {"mw10", ""},
                     {"mw12", ""},
                     {Z(12, 1), "51"}}},
          BlattFall{"VV below VA", kleinesVV, {{Z(6, 1), "30.00"}, {Z(7, 1), "0.00"}}},
          BlattFall{"MLA3 of 0", ohneMla3, {{Z(13, 1), ""}, {"mw13", ""}}},
          BlattFall{"two specimens", zwei, {{Z(1, 2), "20.004"}, {Z(3, 2), "32.00"}, {"mw1", "20.0"}, {"mw2", "51.5"}}},
          BlattFall{"more decimals than shown",
                    feiner,
                    {{Z(3, 1), "400.01"}, {Z(10, 1), "410.03"}, {Z(11, 1), "2.51"}, {"mw11", "2.5"}, {"mw0", "10.0"}}},
          BlattFall{"values rounded, no formula",
                    {{"w0", "2,6"}, {"w3", "5"}},
                    {{"w0", "2.600"}, {"w3", "5.00"}, {Z(7, 1), ""}}},
      });

  const BlattBeschreibung blatt = SchuettelabriebBlatt();
  const EinzelberechnungsAusgabe aus = BlattAusgabe(blatt, blatttest::Nach(blatt, Probe1()));
  EXPECT_EQ(aus.werte, (std::vector<std::string>{"3.23", "", "", "9.68", "", "", "3.77", "", ""}));
  const std::string roh =
      "50.00;;;20.00;;;51.00;;;31.00;;;20.00;;;52.00;;;32.00;;;3.23;;;19.00;;;53.00;;;34.00;;;9.68;;;51;;;3.77;;;"
      ";;;;;;2.600;;;5.00;";
  blatttest::PruefeRohdaten(blatt, roh, std::string(52, ';'));
  // 42 fields only: the value cells stay empty.
  const BlattWerte kurz = LeseRohdaten(blatt, roh.substr(0, roh.size() - 16));
  EXPECT_EQ(ZellText(kurz, "w0"), "");
  EXPECT_EQ(ZellText(kurz, Z(13, 1)), "3.77");
}

}  // namespace

}  // namespace kalmora
