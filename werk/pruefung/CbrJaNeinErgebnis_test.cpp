#include "werk/pruefung/CbrJaNeinErgebnis.h"

#include <gtest/gtest.h>

namespace kalmora {

// The four CBR values share one field, split at blanks: texts without a blank inside read back in
// place, whatever else they hold; a blank inside moves the values after it, which is why such a
// text is refused.
TEST(CbrJaNeinErgebnis, ValuesWithoutBlanksReadBackInPlace) {
  const struct {
    const char* text;
    bool trenntSich;
  } faelle[] = {{"96", false},  {" 96 ", false},  {"96h", false},  {"", false},       {"  ", false},
                {"96 h", true}, {"2,5 mm", true}, {"96|h", false}, {" 0.3 mm ", true}};
  for (const auto& f : faelle) EXPECT_EQ(CbrTextTrenntSich(f.text), f.trenntSich) << "'" << f.text << "'";

  const auto gelesen = [](const std::string& wertteil) {
    return LeseCbrErgebnis("[1][x|05.2024|0/32|" + wertteil + "]");
  };
  const CbrWerte w = gelesen("96h 2,5 24 0.3mm");
  EXPECT_EQ(w.lagerung, "96h");
  EXPECT_EQ(w.eindringung, "2,5");
  EXPECT_EQ(w.cbr, "24");
  EXPECT_EQ(w.quellung, "0.3mm");
  EXPECT_EQ(gelesen(" 2.5 24").cbr, "24") << "an empty storage keeps its place";
  EXPECT_EQ(gelesen("96 h 2.5 24 0.3").cbr, "2.5");
}

}  // namespace kalmora
