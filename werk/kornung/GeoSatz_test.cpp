#include "werk/kornung/GeoSatz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalmora {

// The remark reads back as it was typed, blanks at the start and end of every line included;
// empty lines before and after the text are dropped, and a typed token stays text.
TEST(GeoSatz, TheRemarkKeepsEveryTypedBlank) {
  struct Fall {
    std::vector<std::string> zeilen;
    const char* gelesen;
  };
  const Fall faelle[] = {
      {{"  eingerueckt", "zweite  "}, "  eingerueckt\nzweite  "},
      {{"", "   ", "a", "", ""}, "   \na"},
      {{" {{CR}} |;@[x] "}, " {{CR}} |;@[x] "},
      {{"", ""}, ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(LeseGeoBemerkung(BaueGeoBemerkung(f.zeilen)), f.gelesen) << f.gelesen;
  // A remark stored before reads as it did.
  EXPECT_EQ(LeseGeoBemerkung("a{{CR}}b"), "a\nb");
}

}  // namespace kalmora
