#include "common/Strings.h"

#include <gtest/gtest.h>

namespace kalmora {

namespace {

TEST(Substrings, ClampOutOfRangePositions) {
  EXPECT_EQ(Mid("abcdef", 2), "cdef");
  EXPECT_EQ(Mid("abc", 5), "");
  EXPECT_EQ(Mid("abc", -2), "abc");
  EXPECT_EQ(Mid("abcdef", 1, 3), "bcd");
  EXPECT_EQ(Mid("abc", 1, 10), "bc");
  EXPECT_EQ(Mid("abc", -1, 2), "ab");
  EXPECT_EQ(Mid("abc", 1, -1), "");
  EXPECT_EQ(Mid("abc", 7, 2), "");
  EXPECT_EQ(Left("abc", 2), "ab");
  EXPECT_EQ(Left("abc", 9), "abc");
  EXPECT_EQ(Left("abc", -1), "");
  EXPECT_EQ(Right("abc", 2), "bc");
  EXPECT_EQ(Right("abc", 9), "abc");
  EXPECT_EQ(Right("abc", -1), "");
  // positions and counts are characters
  const std::string umlauts = "\xC3\xA4\xC3\xB6\xC3\xBC";
  EXPECT_EQ(Mid(umlauts, 1), "\xC3\xB6\xC3\xBC");
  EXPECT_EQ(Mid(umlauts, 1, 1), "\xC3\xB6");
  EXPECT_EQ(Mid(umlauts, 3, 1), "");
  EXPECT_EQ(Left(umlauts, 2), "\xC3\xA4\xC3\xB6");
  EXPECT_EQ(Right(umlauts, 1), "\xC3\xBC");
  EXPECT_EQ(Right(umlauts, 5), umlauts);
}

TEST(Trim, RemovesBlanksTabsAndLineEnds) {
  EXPECT_EQ(Trim(" \t\r\n a b \r\n"), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a \r\n"), "  a");
  EXPECT_EQ(Trim("\xC3\xA4 "), "\xC3\xA4");  // non-ASCII bytes are never white space
}

TEST(AsciiHelpers, CompareAndFoldOnlyAscii) {
  EXPECT_TRUE(StartsWith("VORSCHRIFT_START", "VORSCHRIFT"));
  EXPECT_FALSE(StartsWith("VOR", "VORSCHRIFT"));
  EXPECT_TRUE(EndsWith("a.labnr", ".labnr"));
  EXPECT_FALSE(EndsWith("nr", ".labnr"));
  EXPECT_EQ(ToUpperAscii("abc_\xC3\xA4"), "ABC_\xC3\xA4");
  EXPECT_EQ(ToLowerAscii("ABC"), "abc");
  EXPECT_TRUE(EqualsNoCaseAscii("x.LABNR", "X.labnr"));
  EXPECT_FALSE(EqualsNoCaseAscii("ab", "abc"));
}

TEST(LowerCp1252, CoversTheLettersOfTheCodePageOnly) {
  EXPECT_EQ(LowerCp1252("ÄÖÜ äöü ß ÀÉÞ × ŠŒŽŸ ABC € 1"), "äöü äöü ß àéþ × šœžÿ abc € 1");
  EXPECT_EQ(LowerCp1252("ĀΩЖ"), "ĀΩЖ");  // letters outside the code page keep their case
  // Malformed bytes pass through unchanged, the letters around them are still lowered.
  EXPECT_EQ(LowerCp1252("A\xC3"
                        "B\xFF"
                        "C\xE2\x82"),
            "a\xC3"
            "b\xFF"
            "c\xE2\x82");
  EXPECT_EQ(LowerCp1252(""), "");
}

TEST(Utf8, CountsAndCutsWholeCharacters) {
  const std::string text =
      "a\xC3\xA4\xC3\xB6"
      "b";  // a ä ö b
  EXPECT_EQ(Utf8Length(text), 4);
  EXPECT_EQ(Utf8Length(""), 0);
  EXPECT_EQ(Utf8Left(text, 2), "a\xC3\xA4");
  EXPECT_EQ(Utf8Left(text, 9), text);
  EXPECT_EQ(Utf8Left(text, 0), "");
  EXPECT_EQ(Utf8Mid("2\xC3\xA4"
                    "40101",
                    1, 2),
            "\xC3\xA4"
            "4");
  EXPECT_EQ(Utf8Mid("2\xC3\xA4"
                    "40101",
                    2, 2),
            "40");
  EXPECT_EQ(Utf8Mid("ab", 5, 2), "");
  EXPECT_EQ(Utf8Mid("ab", -1, 1), "a");
  EXPECT_EQ(Utf8Left(text, -1), "");
}

}  // namespace

}  // namespace kalmora
