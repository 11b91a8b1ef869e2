#include "common/ColumnState.h"

#include <gtest/gtest.h>

namespace kalmora {

using namespace kalmora;

TEST(ColumnState, WidthsUpToTheFirstEmptyField) {
  EXPECT_EQ(ParseColumnWidths("20;150;150;"), (std::vector<int>{20, 150, 150}));
  EXPECT_EQ(ParseColumnWidths("20;;150"), (std::vector<int>{20}));
  EXPECT_EQ(ParseColumnWidths("x;7"), (std::vector<int>{0, 7}));  // unreadable number counts 0
  EXPECT_TRUE(ParseColumnWidths("").empty());
}

TEST(ColumnState, OrderIsAlwaysCompleteAndValid) {
  struct Case {
    const char* text;
    int count;
    std::vector<int> order;
  } cases[] = {
      {"", 3, {}},  // no order stored: creation order
      {"2;0;1;", 3, {2, 0, 1}},
      {"2;1;", 3, {2, 1, 0}},  // short: the missing one counts as 0
      {"1;2;", 3, {1, 2, 0}},
      {"0;1;", 3, {0, 1, 2}},     // the missing 0 would repeat column 0
      {"2;2;2;", 3, {2, 0, 1}},   // repeats
      {"7;-1;x;", 3, {1, 2, 0}},  // out of range; an unreadable number reads 0
      {"1;0;5;", 2, {1, 0}},      // only the first `count` numbers count
      {"1;0;", 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseColumnOrder(c.text, c.count), c.order) << c.text << " / " << c.count;
}

TEST(ColumnState, Format) {
  EXPECT_EQ(FormatColumnNumbers({20, 150, 0}), "20;150;0;");
  EXPECT_EQ(FormatColumnNumbers({}), "");
  EXPECT_EQ(ParseColumnWidths(FormatColumnNumbers({-5, 42})), (std::vector<int>{-5, 42}));
}

}  // namespace kalmora
