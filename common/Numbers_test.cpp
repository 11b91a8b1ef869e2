#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {

namespace {

struct ParseCase {
  const char* text;
  double expected;
};

TEST(ParseNumber, ReadsPointAndCommaAndStopsWhereTheNumberEnds) {
  const ParseCase cases[] = {
      {"1,5", 1.5},
      {"1.5", 1.5},
      {"-3,25 mm", -3.25},
      {"", 0.0},
      {"n.b.", 0.0},
      {"1.234,5", 1.234},  // the second point ends the number
      {"  +2,5", 2.5},
      {",5", 0.5},
      {"-,5", -0.5},
      {"12abc", 12.0},
      {"2.400e-004", 0.00024},  // three exponent digits as old files hold them
      {"2.40e-04", 0.00024},
      {"1,5e3", 1500.0},  // the comma lies before the stop at "e"
      {"1e3,5", 1000.0},  // after the stop a comma is no decimal point
      {"\t1,5", 1.0},     // a tab stops the replacement at once
      {"E1,5", 0.0},
      {"+-1", 0.0},
      {"- 1", 0.0},
      {".", 0.0},
      {"0x1A", 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ParseNumber, NeverGivesInfinityOrNan) {
  for (const char* text : {"inf", "-inf", "INF", "nan", "NaN", "infinity", "1e999", "-1e999"}) {
    EXPECT_EQ(ParseNumber(text), 0.0) << text;
  }
  EXPECT_EQ(ParseNumber("1e-999"), 0.0);
}

TEST(ReadTypedNumber, AnythingButAWholeNumberIsNoValue) {
  struct Fall {
    const char* text;
    std::optional<double> wert;
    bool keineZahl;  // not empty and not a number: shown marked
  };
  const Fall faelle[] = {
      {"abc", std::nullopt, true},
      {"1,2,3", std::nullopt, true},
      {"12a", std::nullopt, true},
      {"-", std::nullopt, true},
      {"", std::nullopt, false},
      {"   ", std::nullopt, false},
      {"0", 0.0, false},
      {"0,0", 0.0, false},
      {" 3,5 ", 3.5, false},
      {"-3,25", -3.25, false},
      {"+2.5", 2.5, false},
      {",5", 0.5, false},
      {"5.", 5.0, false},
      {"1,5e-3", 0.0015, false},
      {"2.400E+004", 24000.0, false},
      {"1.234,5", std::nullopt, true},
      {"3,5 mm", std::nullopt, true},
      {"1 000", std::nullopt, true},
      {".", std::nullopt, true},
      {"1e", std::nullopt, true},
      {"1e999", std::nullopt, true},
      {"inf", std::nullopt, true},
      {"nan", std::nullopt, true},
      {"0x1A", std::nullopt, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const std::optional<double> wert = ReadTypedNumber(f.text);
    EXPECT_EQ(wert.has_value(), f.wert.has_value());
    if (wert && f.wert) {
      EXPECT_DOUBLE_EQ(*wert, *f.wert);
    }
    EXPECT_EQ(IsNotANumber(f.text), f.keineZahl);
    // Rounding keeps a non-number as typed and never makes a value of it.
    std::string text = f.text;
    const std::optional<double> gerundet = RoundTypedNumber(text, 1);
    EXPECT_EQ(gerundet.has_value(), f.wert.has_value());
    if (f.keineZahl) {
      EXPECT_EQ(text, f.text);
      EXPECT_EQ(FormatTypedNumber(f.text, 1), f.text);
    }
  }
  std::string null = "0,0";
  EXPECT_EQ(RoundTypedNumber(null, 2), 0.0);
  EXPECT_EQ(null, "0.00");
  EXPECT_EQ(FormatTypedNumber(" 3,5 ", 2), "3.50");
}

struct FixedCase {
  double value;
  int decimals;
  const char* expected;
};

// Every value is rounded by its decimal value, half away from zero: a tie that binary holds just
// below (2.675 as 2.67499999999999982236431605997495353221893310546875, a mean of 2.1 and 2.0 as
// 2.0499999999999998) goes up as by hand, and a value that only lies close below a tie does not.
TEST(FormatFixed, RoundsTheDecimalValueHalfAwayFromZero) {
  const FixedCase cases[] = {
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {-0.5, 0, "-1"},
      {9.5, 0, "10"},
      {-9.5, 0, "-10"},  // a negative tie carries into a new digit after the sign
      {0.125, 2, "0.13"},
      {0.625, 2, "0.63"},  // ties-to-even would give 0.62
      {2.675, 2, "2.68"},  // held just below 2.675
      {1.005, 2, "1.01"},  // held just below as well
      {-2.675, 2, "-2.68"},
      {(2.1 + 2.0) / 2, 1, "2.1"},                                            // 2.0499999999999998
      {(4.3 + 3.8) / 2, 1, "4.1"},                                            // 4.0499999999999998
      {505.0 * (100 / 10000.0), 1, "5.1"},                                    // a share of 5.05
      {(27.56 + 24.36 + 20.87) / 3 - (26.92 + 23.31 + 17.01) / 3, 1, "1.9"},  // 1.8499999999999979
      {2.649998, 1, "2.6"},                                                   // below a tie, not at one
      {2.6499999995, 1, "2.6"},
      {0.05, 0, "0"},
      {0.005, 2, "0.01"},
      {0.0004, 2, "0.00"},
      {99.95, 1, "100.0"},
      {123.456, 1, "123.5"},
      {1125899906842624.25, 1, "1125899906842624.3"},  // past 12 digits: the exact binary tie
      {0.1, 20, "0.10000000000000000555"},             // past 12 digits: the exact binary value
      // Near-equal masses subtracted leave an error in the 15th digit: water absorptions of
      // 1002.63, 1007.92, 1004.54 and 1006.91 g over 1000.00 g, a mean of 0.55 by hand.
      {((1002.63 - 1000.0) * 100 / 1000.0 + (1007.92 - 1000.0) * 100 / 1000.0 + (1004.54 - 1000.0) * 100 / 1000.0 +
        (1006.91 - 1000.0) * 100 / 1000.0) /
           4,
       1, "0.6"},
      {2 * ((57.3 + 52.4) / 2 - (47.6 + 52.6) / 2), 0, "10"},  // 9.5 by hand
      {(1000.0 - 995.7) * (100 / 1000.0), 2, "0.43"},
      {2.64999999995, 1, "2.6"},  // typed with 11 digits: still below the tie
      {1.0, 2, "1.00"},
      {0.0, 3, "0.000"},
      {2.5, 3, "2.500"},
      {-0.0, 1, "0.0"},  // a value that rounds to zero has no sign
      {-0.001, 1, "0.0"},
      {-0.04, 1, "0.0"},
      {-0.4, 0, "0"},
      {-0.05, 1, "-0.1"},
      {123.456, -1, "123"},
      {1e21, 0, "1000000000000000000000"},
      {5e-324, 2, "0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
  }
  EXPECT_EQ(FormatDouble(2.5, 0), "3");
}

TEST(FormatDecimalValue, GivesTheTwelveDigitDecimalValueWithoutTrailingZeros) {
  EXPECT_EQ(FormatDecimalValue((0.74 + 0.74) / 2), "0.74");
  EXPECT_EQ(FormatDecimalValue((2.1 + 2.0) / 2), "2.05");
  EXPECT_EQ(FormatDecimalValue(1.0 / 3), "0.333333333333");
  EXPECT_EQ(FormatDecimalValue((1007.92 - 1000.0) * 100 / 1000.0), "0.792");
  EXPECT_EQ(FormatDecimalValue(12345.67), "12345.67");
  EXPECT_EQ(FormatDecimalValue(-12.5), "-12.5");
  EXPECT_EQ(FormatDecimalValue(1200), "1200");
  EXPECT_EQ(FormatDecimalValue(0.0), "0");
  EXPECT_EQ(FormatDecimalValue(-0.0), "0");
  EXPECT_EQ(FormatDecimalValue(std::nan("")), "");
}

TEST(FormatFixed, NotComputedValuesGiveTheEmptyText) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), "");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "");
  EXPECT_EQ(FormatFixed(std::nan(""), 2), "");
  EXPECT_EQ(FormatExponent(std::nan(""), 2), "");
}

TEST(FormatExponent, PrintsTwoExponentDigitsAndRoundsTiesAway) {
  const FixedCase cases[] = {
      {0.00024, 3, "2.400e-04"}, {0.0, 2, "0.00e+00"},
      {1e100, 1, "1.0e+100"},    {1234.5, 3, "1.235e+03"},
      {-2.5, 0, "-3e+00"},       {9.5, 0, "1e+01"},
      {99.5, 1, "1.0e+02"},      {1.35, 1, "1.4e+00"},  // held just above 1.35
      {1.45, 1, "1.5e+00"},                             // held just below 1.45: still a tie
      {-0.0, 1, "0.0e+00"},      {2.5e-7, 0, "3e-07"},
      {-2.05e-3, 1, "-2.1e-03"},  // a tie held just below by its decimal value
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatExponent(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
  }
  EXPECT_DOUBLE_EQ(ParseNumber(FormatExponent(0.00024, 3)), 0.00024);
}

struct ScaledCase {
  const char* text;
  int decimals;
  double factor;
  const char* expected;
};

TEST(FormatScaledNumber, RoundsTheDecimalValueAndDropsTheNegativeZero) {
  const ScaledCase cases[] = {
      {"-0,01", 1, 1.0, "0.0"},
      {"2,345", 2, 1.0, "2.35"},
      {"2,675", 2, 1.0, "2.68"},         // held as 2.67499...
      {"2,6749999995", 2, 1.0, "2.67"},  // below the tie: no bias lifts it
      {"0,02345", 2, 100.0, "2.35"},
      {"-0", 0, 1.0, "0"},
      {"-0,0000000001", 4, 1.0, "0.0000"},  // 0 but for binary error: no sign
      {"   ", 1, 1.0, ""},
      {"", 2, 1.0, ""},
      {" 2.5 ", 0, 1.0, "3"},
      {"-2,5", 0, 1.0, "-3"},
      {"-0,001", 2, 1.0, "0.00"},
      {"-0,0004", 3, 1.0, "0.000"},
      {"-0,4", 0, 1.0, "0"},  // every value that rounds to zero
      {"-0,00004", 4, 1.0, "0.0000"},
      {"12,5", 1, 10.0, "125.0"},
      {"abc", 1, 1.0, "0.0"},
      {"\t1,5", 1, 1.0, "1.5"},  // trimmed before it is read
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatScaledNumber(c.text, c.decimals, c.factor), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(FormatNumberText("7,25", 1), "7.3");
}

// A typed single value is the measurement as typed: padded to the shown decimals, never cut.
TEST(FormatTypedValue, KeepsEveryDigitTypedAndPadsToTheDecimals) {
  const struct {
    const char* text;
    int decimals;
    const char* expected;
  } cases[] = {
      {"1,02", 1, "1.02"},   {"1.06", 1, "1.06"},   {"0,5475", 1, "0.5475"},
      {"2", 1, "2.0"},       {" 12,6 ", 0, "12.6"}, {"42,50", 0, "42.50"},
      {"-0,01", 1, "-0.01"}, {"-0", 1, "0.0"},      {"1,5e-3", 1, "0.0015"},
      {"2E2", 1, "200.0"},   {"", 1, ""},           {"  ", 1, ""},
      {"2O", 1, "2O"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTypedValue(c.text, c.decimals), c.expected) << '"' << c.text << '"';
}

struct RoundCase {
  const char* text;
  int decimals;
  const char* expectedText;
  double expected;
};

TEST(RoundNumberText, RewritesTheTextAndReturnsItsValue) {
  const RoundCase cases[] = {
      {"99,994", 210, "99.99", 99.99},
      {"100", 210, "100.0", 100.0},
      {"5999,9", 210, "5999.9", 5999.9},
      {"6000", 210, "6000", 6000.0},  // the shifted value lies above 6000
      {"-5", 210, "-5.00", -5.0},
      {"  2,345 ", 2, "2.35", 2.35},
      {"", 2, "", 0.0},
      {"  ", 2, "", 0.0},
      {"-0,001", 2, "0.00", 0.0},  // a zero has no sign
      {"-0", 2, "0.00", 0.0},
      {"2,675", 2, "2.68", 2.68},
      {"99,995", 210, "100.00", 100.0},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_DOUBLE_EQ(RoundNumberText(text, c.decimals), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(text, c.expectedText) << '"' << c.text << '"';
  }
}

TEST(FormatPositive, EmptiesTheTextForZeroAndNegativeValues) {
  std::string out = "old";
  EXPECT_DOUBLE_EQ(FormatPositive(2.675, 2, out), 2.68);  // held below 2.675
  EXPECT_EQ(out, "2.68");
  EXPECT_EQ(FormatPositive(0.0, 2, out), 0.0);
  EXPECT_EQ(out, "");
  out = "old";
  EXPECT_EQ(FormatPositive(-1.0, 2, out), 0.0);
  EXPECT_EQ(out, "");

  out = "old";
  EXPECT_EQ(FormatMeanIfPositive(0, 2, out, 5.0), 0.0);
  EXPECT_EQ(out, "");
  EXPECT_DOUBLE_EQ(FormatMeanIfPositive(2, 1, out, 5.0), 2.5);
  EXPECT_EQ(out, "2.5");
  EXPECT_EQ(FormatMeanIfPositive(2, 1, out, -4.0), 0.0);
  EXPECT_EQ(out, "");
}

TEST(MeanOfTexts, CountsNonEmptyInputsAndAveragesTheRoundedSum) {
  std::string out = "old";
  EXPECT_TRUE(MeanOfThreeTexts(2, out, "1", "", "2", 1));
  EXPECT_EQ(out, "1.5");
  EXPECT_FALSE(MeanOfThreeTexts(2, out, "", "", "", 1));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(MeanOfTwoTexts(1, out, " ", "3", 2));  // a blank text counts and adds 0
  EXPECT_EQ(out, "1.50");
  EXPECT_TRUE(MeanOfFourTexts(0, out, "1,4", "1,4", "1,4", "1,4", 2));  // sum 5.6 printed as 6
  EXPECT_EQ(out, "1.50");
}

TEST(RoundToOneDecimal, RoundsHalfAwayFromZero) {
  EXPECT_DOUBLE_EQ(RoundToOneDecimal(1.25), 1.3);
  EXPECT_DOUBLE_EQ(RoundToOneDecimal(-1.25), -1.3);
  EXPECT_DOUBLE_EQ(RoundToOneDecimal(0.04), 0.0);
  EXPECT_DOUBLE_EQ(RoundToOneDecimal(1e300), 1e300);  // beyond int: no overflow
  double v = 2.25;
  RoundToOneDecimal(v, 0);
  EXPECT_DOUBLE_EQ(v, 2.3);
}

TEST(IntegerTexts, ReadAndPrint) {
  EXPECT_EQ(ParseInt("42"), 42);
  EXPECT_EQ(ParseInt(" -7x"), -7);
  EXPECT_EQ(ParseInt("+3"), 3);
  EXPECT_EQ(ParseInt("abc"), 0);
  EXPECT_EQ(ParseInt(""), 0);
  EXPECT_EQ(ParseInt("99999999999"), std::numeric_limits<int>::max());
  EXPECT_EQ(ParseInt("-99999999999"), std::numeric_limits<int>::min());
  EXPECT_EQ(FormatInt(-12), "-12");
  EXPECT_EQ(FormatInt(0), "0");
}

TEST(IntegerTexts, ZeroPaddedAsPrintfDoes) {
  struct Fall {
    long long value;
    int width;
    const char* text;
  };
  for (const Fall& f : std::vector<Fall>{{7, 6, "000007"},
                                         {1234567, 6, "1234567"},
                                         {-5, 6, "-00005"},  // the sign counts into the width
                                         {-5, 2, "-5"},
                                         {0, 2, "00"},
                                         {12, 0, "12"},
                                         {12, -3, "12"},
                                         {std::numeric_limits<long long>::min(), 25, "-000009223372036854775808"}}) {
    EXPECT_EQ(FormatIntZeroPadded(f.value, f.width), f.text) << f.value << " " << f.width;
  }
}

// Qt sets the user's locale at start-up; the texts must not change with it.
TEST(NumbersUnderGermanLocale, GiveTheSameTextsAsUnderC) {
  struct RestoreC {
    ~RestoreC() { std::setlocale(LC_ALL, "C"); }
  } restore;

  const std::vector<std::string> inputs = {"1,5",   "1.5",  "-3,25 mm",   "2,345", "99,994", "1.234,5",
                                           "-0,01", "6000", "2.400e-004", "",      "n.b."};
  auto run = [&inputs]() {
    std::vector<std::string> out;
    for (const std::string& in : inputs) {
      out.push_back(FormatFixed(ParseNumber(in), 6));
      out.push_back(FormatScaledNumber(in, 2, 1.0));
      out.push_back(FormatScaledNumber(in, 1, 10.0));
      std::string rounded = in;
      out.push_back(FormatFixed(RoundNumberText(rounded, 210), 6) + "|" + rounded);
    }
    out.push_back(FormatFixed(2.5, 0));
    out.push_back(FormatFixed(0.125, 2));
    out.push_back(FormatExponent(0.00024, 3));
    return out;
  };

  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  const std::vector<std::string> underC = run();

  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "The locale de_DE.UTF-8 is not installed; ./test.sh generates it "
         "(or: enable it in /etc/locale.gen and run locale-gen).";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "de_DE.UTF-8 does not use a decimal comma";
  const std::vector<std::string> underGerman = run();

  EXPECT_EQ(underGerman, underC);
  EXPECT_EQ(underC[0], "1.500000");
}

}  // namespace

}  // namespace kalmora
