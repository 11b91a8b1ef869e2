#include "common/MonthList.h"

#include <gtest/gtest.h>

namespace kalmora {

using namespace kalmora;

TEST(MonthList, FourYearsNewestFirstAfterAnEmptyEntry) {
  const std::vector<std::string> t = MonthListTexts(2025);
  ASSERT_EQ(t.size(), 49u);
  EXPECT_EQ(t[0], "");
  EXPECT_EQ(t[1], "12.2025");
  EXPECT_EQ(t[9], "04.2025");
  EXPECT_EQ(t[12], "01.2025");
  EXPECT_EQ(t[13], "12.2024");
  EXPECT_EQ(t[48], "01.2022");
}

TEST(MonthList, CurrentYearIsPlausible) {
  const int year = CurrentLocalYear();
  EXPECT_GE(year, 2024);
  EXPECT_LT(year, 2200);
}

}  // namespace kalmora
