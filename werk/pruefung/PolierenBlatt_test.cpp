#include "werk/pruefung/PolierenBlatt.h"

#include <gtest/gtest.h>

#include "werk/pruefung/BlattTestHilfen.h"

namespace kalmora {

namespace {

using blatttest::BlattFall;

// Three readings of row `zeile`.
void Lesungen(BlattWerte& w, int zeile, const char* a, const char* b, const char* c) {
  w[PolierenZelle(zeile, 4)] = a;
  w[PolierenZelle(zeile, 5)] = b;
  w[PolierenZelle(zeile, 6)] = c;
}

BlattWerte Beispiel() {
  BlattWerte w;
  Lesungen(w, 0, "55", "56", "57");
  Lesungen(w, 1, "56", "56", "56");
  Lesungen(w, 2, "57", "57", "57");
  Lesungen(w, 3, "57", "57", "57");
  for (int z = 4; z < 8; ++z) Lesungen(w, z, "60", "60", "60");
  return w;
}

// Every control reading 55,6; the test rows 61 61 62.
BlattWerte Dezimal() {
  BlattWerte w;
  for (int z = 0; z < 4; ++z) Lesungen(w, z, "55,6", "55,6", "55,6");
  for (int z = 4; z < 8; ++z) Lesungen(w, z, "61", "61", "62");
  return w;
}

// The R1 pair 331 / 6, the R2 pair 55.5; the test stone 60 throughout.
BlattWerte Paare() {
  BlattWerte w;
  Lesungen(w, 0, "55", "55", "55");
  Lesungen(w, 1, "55", "55", "56");
  Lesungen(w, 2, "55", "55", "56");
  Lesungen(w, 3, "56", "55", "56");
  for (int z = 4; z < 8; ++z) Lesungen(w, z, "60", "60", "60");
  return w;
}

TEST(PolierenBlatt, PolishedStoneValue) {
  BlattWerte ohneKontrolle = Beispiel();
  for (int z = 0; z < 4; ++z) Lesungen(ohneKontrolle, z, "", "", "");
  BlattWerte ohneZeile7 = Beispiel();
  Lesungen(ohneZeile7, 7, "", "", "");
  Lesungen(ohneZeile7, 6, "61", "61", "61");
  BlattWerte nullKontrolle = Beispiel();
  for (int z = 0; z < 4; ++z) Lesungen(nullKontrolle, z, "0", "0", "0");
  BlattWerte gerundet = Beispiel();
  gerundet[PolierenZelle(0, 4)] = "55,6";
  gerundet[PolierenZelle(0, 0)] = " 12,5 ";
  BlattWerte falsch = Beispiel();
  falsch[PolierenZelle(0, 5)] = "5b";
  falsch[PolierenZelle(0, 0)] = "A1";

  blatttest::PruefeFaelle(
      PolierenBlatt(),
      {
          BlattFall{"worked example",
                    Beispiel(),
                    {{PolierenZelle(1, 7), "56.0"},
                     {PolierenZelle(3, 7), "57.0"},
                     {PolierenZelle(3, 8), "56.5"},
                     {PolierenZelle(3, 9), "0.9912"},
                     {PolierenZelle(4, 7), "60.0"},
                     {PolierenZelle(7, 7), "60.0"},
                     {PolierenZelle(5, 8), "60.0"},
                     {PolierenZelle(7, 8), "60.0"},
                     {PolierenZelle(7, 9), "60.0"},
                     {"psv", "59.5"},
                     {"ew1", "60"},
                     {"ew2", "60"},
                     {"ew3", "59"},
                     {"ew4", "59"},
                     {"ewMittel", "60"},
                     // Never written.
                     {PolierenZelle(0, 7), ""},
                     {PolierenZelle(4, 8), ""}}},
          // (55.6 + 56 + 57 + 3 x 56) / 6 = 56.1; rounded to 56 in place it would be 56.2.
          BlattFall{"55,6 is kept as typed and counts so; text cells stay",
                    gerundet,
                    {{PolierenZelle(0, 4), "55.6"}, {PolierenZelle(0, 0), " 12,5 "}, {PolierenZelle(1, 7), "56.1"}}},
          // Every control reading 55.6, the test rows 61 61 62: each single value 61.333 + 56 -
          // 55.6 = 61.733, 62, and so their mean; the readings cut to 56 would give 61 each.
          // C, S and the PSV are the unrounded means rounded once: R1 (55.6 x 6) / 6, C 55.6,
          // 56/C 1.0072, S 61.333, PSV 61.7.
          BlattFall{"decimal readings are computed with as typed",
                    Dezimal(),
                    {{PolierenZelle(0, 4), "55.6"},
                     {PolierenZelle(1, 7), "55.6"},
                     {PolierenZelle(3, 8), "55.6"},
                     {PolierenZelle(3, 9), "1.0072"},
                     {PolierenZelle(4, 7), "61.3"},
                     {PolierenZelle(7, 9), "61.3"},
                     {"psv", "61.7"},
                     {"ew1", "62"},
                     {"ew4", "62"},
                     {"ewMittel", "62"}}},
          // Means of means rounded once: R1 (331 / 6 = 55.1667) and R2 55.5 give C 55.3333,
          // not 55.4 from the shown 55.2 and 55.5; the PSV 60.7 (60 - 55.333 + 56), not 60.6.
          BlattFall{"C from the unrounded means of the pairs",
                    Paare(),
                    {{PolierenZelle(1, 7), "55.2"},
                     {PolierenZelle(3, 7), "55.5"},
                     {PolierenZelle(3, 8), "55.3"},
                     {PolierenZelle(3, 9), "1.0120"},
                     {"psv", "60.7"}}},
          // A reading that is not a number stays as typed and its pair, C, the PSV and the
          // single value of its edge stay empty; a note in the number column is no reading.
          BlattFall{"a reading typed wrong",
                    falsch,
                    {{PolierenZelle(0, 5), "5b"},
                     {PolierenZelle(0, 0), "A1"},
                     {PolierenZelle(1, 7), ""},
                     {PolierenZelle(3, 8), ""},
                     {"psv", ""},
                     {"ew1", ""},
                     {"ew2", "60"},
                     {"ewMittel", ""}}},
          BlattFall{"no control readings",
                    ohneKontrolle,
                    {{PolierenZelle(1, 7), ""},
                     {PolierenZelle(3, 8), ""},
                     {PolierenZelle(3, 9), ""},
                     {"psv", "116.0"},
                     {"ew1", ""},
                     {"ew4", ""},
                     {"ewMittel", ""}}},
          BlattFall{"test row 7 cleared",
                    ohneZeile7,
                    {{PolierenZelle(7, 7), ""},
                     {"ew4", ""},
                     {PolierenZelle(7, 8), "61.0"},
                     {PolierenZelle(7, 9), "60.5"},
                     {"psv", "60.0"},
                     {"ewMittel", "60"}}},
          BlattFall{"C equal to 0", nullKontrolle, {{PolierenZelle(3, 8), "0.0"}, {PolierenZelle(3, 9), ""}}},
      });

  // The single values and the PSV are recomputed on opening, not kept.
  const BlattBeschreibung blatt = PolierenBlatt();
  const EinzelberechnungsAusgabe aus = BlattAusgabe(blatt, blatttest::Nach(blatt, Beispiel()));
  EXPECT_EQ(aus.werte, (std::vector<std::string>{"60", "60", "59", "59"}));
  std::string erwartet = ";;;;55;56;57;;;;;;;;56;56;56;56.0;;;;;;;57;57;57;;;;;;;;57;57;57;57.0;56.5;0.9912;";
  for (int z = 4; z < 8; ++z) {
    erwartet += ";;;;60;60;60;60.0;";
    erwartet += z == 5 || z == 7 ? "60.0;" : ";";
    erwartet += z == 7 ? "60.0;" : ";";
  }
  EXPECT_EQ(aus.rohdaten, erwartet);
  blatttest::PruefeRohdaten(blatt, erwartet, std::string(80, ';'));
}

}  // namespace

}  // namespace kalmora
