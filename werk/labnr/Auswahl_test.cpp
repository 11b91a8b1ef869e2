#include "werk/labnr/Auswahl.h"

#include <gtest/gtest.h>

namespace kalmora {

TEST(Auswahl, KeepsThePrintOrderOfLabNumbersThatStaySelected) {
  struct Fall {
    const char* alt;
    std::vector<std::string> angehakt;  // in row order
    const char* neu;
    std::vector<std::string> nichtGezeigt = {};
  };
  const std::vector<Fall> faelle = {
      {"", {}, ""},
      {"", {"B", "A"}, "[B][A]"},
      {"[C][A][B]", {"A", "B", "C"}, "[C][A][B]"},
      // Unticking one in the middle removes only that group.
      {"[C][A][B]", {"B", "C"}, "[C][B]"},
      // Newly ticked ones follow in row order.
      {"[C][A]", {"A", "D", "B", "C"}, "[C][A][D][B]"},
      {"[C][A]", {}, ""},
      // Reading stops at the first empty group; a lab number named twice is printed once.
      {"[A][][B]", {"A", "B"}, "[A][B]"},
      {"[A][A]", {"A"}, "[A]"},
      // One whose file did not load keeps its place, whatever was ticked among the others.
      {"[C][A][B]", {"B"}, "[C][B]", {"C"}},
      {"[C][A][B]", {}, "[C]", {"C"}},
      {"[C][A]", {"D", "A"}, "[C][A][D]", {"C"}},
      {"[C][C][A]", {}, "[C]", {"C", "E"}},
      {"[C][X][A]", {"A"}, "[C][A]", {"C"}},  // X no longer exists
  };
  for (const Fall& f : faelle) EXPECT_EQ(ErzeugeNeueAuswahl(f.alt, f.angehakt, f.nichtGezeigt), f.neu) << f.alt;
}

}  // namespace kalmora

namespace kalmora {

// Lab numbers holding the separators of the selection, of the escape and of other layouts: each
// stays one group through writing, reading and reordering.
TEST(Auswahl, EveryLabNumberStaysOneGroup) {
  const std::vector<std::string> nummern = {
      "HO-24-200]x[y|z;@\xC2\xBF\xC3\x84", "[", "]", "a{{KLZ}}b", "{x}", " HO 1 ", "HO-24-001", "x{{CR}}y"};
  for (const std::string& n : nummern) {
    EXPECT_EQ(AuswahlNummern(AuswahlText({n, "B"})), (std::vector<std::string>{n, "B"})) << n;
    EXPECT_EQ(ErzeugeNeueAuswahl(AuswahlText({"B", n}), {n, "B"}, {}), AuswahlText({"B", n})) << n;
  }
  EXPECT_EQ(AuswahlText({"HO-24-200]x[y"}), "[HO-24-200{{KLZ}}x{{KLA}}y]");
  // A list an older build wrote holds no token and reads as it did.
  EXPECT_EQ(AuswahlNummern("[HO-24-001][HO 2/x]"), (std::vector<std::string>{"HO-24-001", "HO 2/x"}));
}

}  // namespace kalmora
