/*
 * Table tests for the line-break escape and the small value texts. Each case gives an input and
 * the exact text expected back, and the input is streamed on failure so the failing case shows.
 */
#include "common/Escapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalmora {

namespace {

TEST(ToggleLineBreakEscape, EscapesOrUnescapesButNeverMixes) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"a\r\nb", "a{{CR}}b"},
      {"a\nb", "a{{CR}}b"},              // a Qt edit's break
      {"a\r\n\r\nb", "a{{CR}}{{CR}}b"},  // one escape per break, not one per character
      {"\r\na\r\nb", "{{CR}}a{{CR}}b"},  // the first break too
      {"\na", "{{CR}}a"},
      {"a{{CR}}b", "a\nb"},
      {"a\n{{CR}}b", "a\n{{CR}}b"},  // both: unchanged
      {"plain", "plain"},
      {"abc  \r\n ", "abc"},  // trailing white space first
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToggleLineBreakEscape(c.text), c.expected) << '"' << c.text << '"';
  }
  // A caller-chosen break replaces the marker in place of the default "\n".
  EXPECT_EQ(ToggleLineBreakEscape("a{{CR}}b", "\r\n"), "a\r\nb");
  // Round trip: escaping and then unescaping gives back the text with its "\n" breaks.
  EXPECT_EQ(ToggleLineBreakEscape(ToggleLineBreakEscape("x\ny\nz")), "x\ny\nz");
}

TEST(EscapeValueLineBreaks, EveryBreakBecomesTheEscape) {
  struct Case {
    const char* value;
    const char* stored;
  };
  const Case cases[] = {
      {"a\r\nb", "a{{CR}}b"},       {"a\nb", "a{{CR}}b"},           {"a\rb", "a{{CR}}b"},
      {"a\r\rb", "a{{CR}}{{CR}}b"}, {"a\n\r\nb", "a{{CR}}{{CR}}b"}, {"\ra\n", "{{CR}}a{{CR}}"},
      {"a{{CR}}b", "a{{CR}}b"},     {"plain ", "plain "},           {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeValueLineBreaks(c.value), c.stored) << '"' << c.value << '"';
}

TEST(EscapeEditLines, JoinsTrimsAndEscapes) {
  EXPECT_EQ(EscapeEditLines({"a", "b"}), "a{{CR}}b");
  // Trailing empty lines vanish because the joined text is trimmed before it is escaped.
  EXPECT_EQ(EscapeEditLines({"a", "b", "", ""}), "a{{CR}}b");
  EXPECT_EQ(EscapeEditLines({"", "a"}), "a");
  // An inner empty line keeps both of its breaks.
  EXPECT_EQ(EscapeEditLines({"a", "", "b"}), "a{{CR}}{{CR}}b");
  EXPECT_EQ(EscapeEditLines({"  a ", "b  "}), "a {{CR}}b");
  EXPECT_EQ(EscapeEditLines({}), "");
}

TEST(EscapeEditLines, CutsEachLineTo254Characters) {
  const std::string longLine(300, 'x');
  EXPECT_EQ(EscapeEditLines({longLine, "y"}), std::string(254, 'x') + "{{CR}}y");
  std::string umlauts;
  for (int i = 0; i < 300; ++i) umlauts += "\xC3\xA4";
  // The size is in bytes: 254 characters of two bytes each.
  EXPECT_EQ(EscapeEditLines({umlauts}).size(), 254u * 2);  // characters, not bytes
}

TEST(ValueTexts, FlagsAndDates) {
  EXPECT_EQ(BoolToText(true), "1");
  EXPECT_EQ(BoolToText(false), "0");
  struct Case {
    const char* text;
    bool expected;
  };
  // Only trailing white space is cut, so " 1" is false while "1\r\n" is true.
  const Case flags[] = {{"1", true},   {"1 ", true}, {"1\r\n", true}, {" 1", false},
                        {"01", false}, {"0", false}, {"", false},     {"true", false}};
  for (const auto& c : flags) {
    EXPECT_EQ(TextToBool(c.text), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(FormatCompactDate("20240131"), "2024-01-31");
  EXPECT_EQ(FormatCompactDate("2024013"), "2024013");
  EXPECT_EQ(FormatCompactDate("202401311"), "202401311");
  EXPECT_EQ(FormatCompactDate(""), "");
}

}  // namespace

}  // namespace kalmora
