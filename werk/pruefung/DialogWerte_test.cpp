#include "werk/pruefung/DialogWerte.h"

#include <gtest/gtest.h>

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

}  // namespace

}  // namespace kalmora
