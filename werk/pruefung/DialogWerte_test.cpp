#include "werk/pruefung/DialogWerte.h"

#include <gtest/gtest.h>

#include <optional>

namespace kalmora {

namespace {

TEST(DialogWerte, SmallPiecesOfTheDialogsWithAGrammarOfTheirOwn) {
  EXPECT_DOUBLE_EQ(PunktZahl("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(PunktZahl("2,5"), 2.0);  // "," ends the number
  EXPECT_DOUBLE_EQ(PunktZahl("x"), 0.0);
  EXPECT_EQ(EntschaerfeBeschreibung("a [b] | c"), "a (b) ; c");
  for (const auto& [codes, status] : std::vector<std::pair<std::string, std::string>>{
           {"", "9"}, {"99", "9"}, {"90", "0"}, {"019", "1"}, {"1029", "2"}}) {
    EXPECT_EQ(FasseStatusZusammen(codes), status) << codes;
  }
  EXPECT_EQ(MittelDerVorhandenen({"1.0", "2.0", ""}, 1), "1.5");
  EXPECT_EQ(MittelDerVorhandenen({"", ""}, 1), "");
}

// The one check every dialog asks of a single value: the range its test's catalogue entry gives
// the value's row, read as typed or by a sheet's unrounded value with the sheet's bias.
TEST(DialogWerte, ASingleValueIsCheckedAgainstTheRangeOfItsRow) {
  struct Fall {
    int nummer;
    int zeile;
    const char* text;
    std::optional<double> genau;
    const char* grund;
  };
  const Fall faelle[] = {
      {15, 0, "1e5", {}, "Einzelwert „1e5“ (möglich: 0 bis 100 M.-%)"},
      {15, 0, " -0,01 ", {}, "Einzelwert „-0,01“ (möglich: 0 bis 100 M.-%)"},
      {15, 0, "100", {}, ""},
      {15, 0, "0", {}, ""},
      {15, 0, "", {}, ""},
      {15, 0, "abc", {}, ""},  // named as no number
      // A sheet's loss of exactly 100 with its bias; a sheet's -0.03 that its text shows as -0.0.
      {15, 0, "100.0", 100.00001, ""},
      {15, 0, "-0.0", -0.03, "Einzelwert „-0.0“ (möglich: 0 bis 100 M.-%)"},
      {7, 0, "0", {}, "Einzelwert „0“ (möglich: über 0)"},
      {7, 3, "-0,01", {}, "Einzelwert „-0,01“ (möglich: ab 0)"},
      {7, 3, "1e5", {}, ""},
      {83, 1, "-35", {}, ""},  // a swelling may be below 0
      {83, 2, "120", {}, "Einzelwert „120“ (möglich: 0 bis 100)"},
      {17, 2, "-10", {}, "Einzelwert „-10“ (möglich: 0 bis 100 M.-%)"},
      {12, 1, "-10", {}, "Einzelwert „-10“ (möglich: ab 0 %)"},
      {42, 1, "1e5", {}, "Einzelwert „1e5“ (möglich: 0 bis 100)"},
      {13, 0, "-10", {}, ""},  // a difference has no range
      {0, 0, "-10", {}, ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(UnmoeglicherEinzelwert(f.nummer, f.zeile, f.text, f.genau), f.grund)
        << f.nummer << " " << f.zeile << " " << f.text;
  EXPECT_EQ(Unmoeglichkeit(64, 0, "Opalsandstein WO>4", "190.2", 190.2),
            "Opalsandstein WO>4 „190.2“ (möglich: 0 bis 100)");
}

}  // namespace

}  // namespace kalmora
