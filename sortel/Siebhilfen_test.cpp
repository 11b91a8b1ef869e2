/*
 * Table-driven checks of the sieve helpers: nearest sieve and point-only reading of values,
 * translation to nominal names, the tower cut for d and D with its derived sizes, recovery of the
 * check-box state, the composition round trip and passing checks, and the placement of
 * category-text pieces. Each case streams its name or inputs into the failure message. The
 * expected towers and sizes follow from the nearest-sieve rule on the base tower 0.063 to 63.
 */
#include "sortel/Siebhilfen.h"

#include <gtest/gtest.h>

namespace kalmora {
namespace {

// 11 is 0.2 from 11.2 and 3 from 8; 0.1 is 0.025 from 0.125 and 0.037 from 0.063; 1002 is 1000
// from 2, beyond the 999.9 limit.
TEST(Siebhilfen, NaechstesSieb) {
  struct Fall {
    const char* liste;
    double groesse;
    const char* erwartet;
  } faelle[] = {
      {"8 11.2 16", 11, "11.2"},
      {"10 12", 11, "10"},  // the first of two equally near
      {"", 4, ""},
      {"1 2", 1002, ""},   // 999.9 or more away is never taken
      {"1 2  4", 4, "2"},  // the list ends at a double blank
      {"0.063 0.125", 0.1, "0.125"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(NaechstesSieb(f.liste, f.groesse), f.erwartet) << f.liste << " " << f.groesse;
}

TEST(Siebhilfen, LeseSiebwertNurPunkt) {
  EXPECT_DOUBLE_EQ(LeseSiebwert("31.5"), 31.5);
  // from_chars stops at the comma, so only 12 is read.
  EXPECT_DOUBLE_EQ(LeseSiebwert("12,5"), 12.0);
  EXPECT_DOUBLE_EQ(LeseSiebwert("abc"), 0.0);
  EXPECT_DOUBLE_EQ(LeseSiebwert(""), 0.0);
  // from_chars reads "inf" as a number, and the finite check turns it into 0.
  EXPECT_DOUBLE_EQ(LeseSiebwert("inf"), 0.0);
}

TEST(Siebhilfen, UebersetzeSiebe) {
  const std::map<std::string, std::string> nachWert{{"0.063", "0.063"}, {"5.6", "5"}, {"31.5", "32"}, {"8", "8"}};
  // 7 has no nominal name and is dropped; 5.6 and 31.5 become 5 and 32.
  EXPECT_EQ(UebersetzeSiebe("0.063 5.6 7 8 31.5", nachWert), "0 0.063 5 8 32");
  // The double blank ends the list before 8, so 8 and 31.5 are not translated.
  EXPECT_EQ(UebersetzeSiebe("0.063 5.6  8 31.5", nachWert), "0 0.063 5");  // stops at a double blank
  EXPECT_EQ(UebersetzeSiebe("", nachWert), "0");
}

TEST(Siebhilfen, BerechneTurm) {
  // For d = 0 and D = 4 there is no d/2 and 2D gives 8, so the tower is the base tower up to 8.
  // For 1/4 on "0.063 1 2 4", 2D = 8 falls back to the nearest sieve 4 and d/2 = 0.5 to 0.063, so
  // the whole base tower is kept.
  const char* basis = "0.063 0.125 0.25 0.5 1 2 4 8 16 31.5 63";
  struct Fall {
    const char* name;
    const char* basis;
    const char* d;
    const char* D;
    bool alle;
    const char* turm;
    SiebGroessen groessen;
  } faelle[] = {
      {"2/8 cut at 2D",
       basis,
       "2",
       "8",
       false,
       "0.063 1 2 4 8 16",
       {{"d", "2"},
        {"D", "8"},
        {"d/2", "1"},
        {"D*1.4", "8"},
        {"D*2", "16"},
        {"D/1.4", "4"},
        {"D/2", "4"},
        {"D/d", "4"}}},
      {"2/8 with all above 2D", basis, "2", "8", true, "0.063 1 2 4 8 16 31.5 63", {}},
      {"d = 0 starts at the first sieve",
       basis,
       "0",
       "4",
       false,
       "0.063 0.125 0.25 0.5 1 2 4 8",
       {{"d", "0"}, {"D", "4"}, {"d/2", ""}, {"D*1.4", "4"}, {"D*2", "8"}, {"D/1.4", "2"}, {"D/2", "2"}, {"D/d", ""}}},
      {"0.02 leads when the base tower has it", "0.02 0.063 0.5 2 4 8 16", "4", "8", false, "0.02 0.063 2 4 8 16", {}},
      {"0.063 put in front", "0.063 1 2 4 8 16 31.5", "8", "16", false, "0.063 4 8 16 31.5", {}},
      {"no 0.063 twice", "0.063", "0.063", "0.063", false, "0.063", {}},
      {"upper size missing: the rest of the tower", "0.063 1 2 4", "1", "4", false, "0.063 1 2 4", {}},
      {"without D nothing", basis, "2", "", false, "", {{"d", "2"}, {"D", ""}}},
      {"without d nothing", basis, "", "8", false, "", {{"d", ""}, {"D", "8"}}},
  };
  // For 4/8 on the base tower with 0.02, d/2 gives 2 and 2D gives 16; 0.02 is cut off and then put
  // back in front of 0.063.
  for (const Fall& f : faelle) {
    const Siebturm t = BerechneTurm(f.basis, f.d, f.D, f.alle);
    EXPECT_EQ(t.turm, f.turm) << f.name;
    if (!f.groessen.empty()) {
      EXPECT_EQ(t.groessen, f.groessen) << f.name;
    }
    // turm and abgeleitet are empty together, since both stay empty only without d or D.
    EXPECT_EQ(t.abgeleitet.empty(), std::string(f.turm).empty()) << f.name;
  }
  // The lines follow the dialog order, with D/d before D/1.4.
  EXPECT_EQ(BerechneTurm(basis, "2", "8", false).abgeleitet,
            "d/2   = 1\nd     = 2\nD     = 8\n1.4D  = 8\n2D    = 16\nD/d   = 4\nD/1.4 = 4\nD/2   = 4");
}

TEST(Siebhilfen, CheckboxStelltGespeichertenTurmWiederHer) {
  const char* basis = "0.063 0.125 0.25 0.5 1 2 4 8 16 31.5 63";
  // The stored tower equals the all-sieves variant for 2/8; the cut variant and an empty tower
  // give false.
  EXPECT_TRUE(AlleUeber2DFuer(basis, "2", "8", "0.063 1 2 4 8 16 31.5 63"));
  EXPECT_FALSE(AlleUeber2DFuer(basis, "2", "8", "0.063 1 2 4 8 16"));
  EXPECT_FALSE(AlleUeber2DFuer(basis, "2", "8", ""));
}

TEST(Kornzusammensetzung, ZeilenUndWert) {
  // The value lists 8 before 4, but the rows follow the tower order; 16 has no passing.
  const auto zeilen = KornzusammensetzungZeilen("4 8 16", "8 60|4 35");
  EXPECT_EQ(zeilen, (std::vector<std::pair<std::string, std::string>>{{"4", "35"}, {"8", "60"}, {"16", ""}}));
  // The rebuilt value follows the rows, so its order differs from the input.
  EXPECT_EQ(BaueKornzusammensetzung(zeilen), "4 35|8 60");
  // Sieves outside the tower are lost; the value ends at an empty element.
  EXPECT_EQ(BaueKornzusammensetzung(KornzusammensetzungZeilen("4 8", "2 10|4 35||8 60")), "4 35");
  EXPECT_EQ(BaueKornzusammensetzung({}), "");
  EXPECT_EQ(NormiereDurchgang("  12,5 "), "12.5");
  EXPECT_EQ(NormiereDurchgang("1|2 3"), "1_2_3");  // would split the stored value
  EXPECT_EQ(NormiereDurchgang("  "), "");
  EXPECT_EQ(KornzusammensetzungAnzeige("2 35|8 70"), "2/35%,  8/70%");
  // What the composition dialog takes: nothing, or a passing from 0 to 100.
  for (const char* wert : {"", "0", "100", "12.5", "35"}) EXPECT_EQ(PruefeDurchgangEingabe(wert), "") << wert;
  // Refused: trailing letters, an underscore, values beyond either end, the Unicode minus and
  // "1e5".
  for (const char* wert : {"12a", "101", "-3", "100.01", "−3", "1e5", "12_5"})
    EXPECT_NE(PruefeDurchgangEingabe(wert), "") << wert;
  EXPECT_EQ(KornzusammensetzungAnzeige(""), "");
}

TEST(KategorieText, StueckeUndSpalten) {
  // The pieces are F at column 10, 1 lowered behind it, "<= 4" at the first break column 130 and x
  // at 180.
  const auto stuecke = ZerlegeKategorieText("F<t>1<n>|LE_ 4|x");
  ASSERT_EQ(stuecke.size(), 4u);
  EXPECT_EQ(stuecke[0].text, "F");
  EXPECT_EQ(stuecke[0].spalteX, 10);
  EXPECT_EQ(stuecke[1].text, "1");
  EXPECT_EQ(stuecke[1].hoehe, -3);
  // 1 follows F in the same column, so it does not start a new one.
  EXPECT_FALSE(stuecke[1].neueSpalte);
  EXPECT_EQ(stuecke[2].text, "<= 4");
  EXPECT_TRUE(stuecke[2].neueSpalte);
  EXPECT_EQ(stuecke[2].spalteX, 130);
  EXPECT_EQ(stuecke[2].hoehe, 0);
  EXPECT_EQ(stuecke[3].text, "x");
  EXPECT_EQ(stuecke[3].spalteX, 180);
  // A column break ends a lowering without "<n>".
  const auto tief = ZerlegeKategorieText("a<t>b|c");
  ASSERT_EQ(tief.size(), 3u);
  EXPECT_EQ(tief[2].hoehe, 0);
  // Raised stays raised until "<n>".
  const auto hoch = ZerlegeKategorieText("a<h>b c");
  ASSERT_EQ(hoch.size(), 2u);
  EXPECT_EQ(hoch[1].hoehe, 3);
}

}  // namespace
}  // namespace kalmora
