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
