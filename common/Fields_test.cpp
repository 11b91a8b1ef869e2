#include "common/Fields.h"

#include <gtest/gtest.h>

#include <string>

namespace kalmora {

namespace {

struct GetFieldCase {
  const char* text;
  int index;
  const char* expected;
};

TEST(GetField, SplitsAtTheSeparatorWithoutTrimming) {
  const GetFieldCase cases[] = {
      {"a|b|", 2, ""}, {"a|b|", 3, ""}, {"a|b|", 1, "b"}, {"", 0, ""},      {"", 5, ""},   {"abc", 0, "abc"},
      {"abc", 1, ""},  {"a|b", -1, ""}, {"a||c", 1, ""},  {"a||c", 2, "c"}, {"|a", 0, ""}, {" a | b ", 1, " b "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetField(c.text, '|', c.index), c.expected) << '"' << c.text << "\" #" << c.index;
  }
}

TEST(GetFieldBySeparator, SplitsAtASeparatorText) {
  EXPECT_EQ(GetFieldBySeparator("a~~~b~~~c", "~~~", 1), "b");
  EXPECT_EQ(GetFieldBySeparator("a~~~b~~~c", "~~~", 2), "c");
  EXPECT_EQ(GetFieldBySeparator("a~~~b~~~c", "~~~", 3), "");
  EXPECT_EQ(GetFieldBySeparator("a==b", "===", 0), "a==b");
  EXPECT_EQ(GetFieldBySeparator("x~~~~y", "~~~", 1), "~y");
  EXPECT_EQ(GetFieldBySeparator("a~~~b", "", 0), "");
}

TEST(CountFields, CountsSeparatorsWithoutOverlap) {
  EXPECT_EQ(CountFields("a|b|", "|"), 3);
  EXPECT_EQ(CountFields("", "|"), 1);
  EXPECT_EQ(CountFields("abc", "|"), 1);
  EXPECT_EQ(CountFields("aaaa", "aa"), 3);
  EXPECT_EQ(CountFields("a~~~b~~~", "~~~"), 3);
  EXPECT_EQ(CountFields("a|b", '|'), 2);
  EXPECT_EQ(CountFieldsByChar("a;b;c", ';'), 3);
  EXPECT_EQ(CountFields("abc", ""), 1);  // an empty separator must not loop
}

struct SetFieldCase {
  const char* text;
  int index;
  const char* value;
  const char* expectedText;
  bool expectedChanged;
};

TEST(SetField, RebuildsTheTextAndReportsAChange) {
  const SetFieldCase cases[] = {
      {"", 2, "x", "||x", true},        {"a|b", 0, "", "|b", true},
      {"a|b", 1, "b", "a|b", false},    {"a|b|", 1, "b", "a|b|", false},
      {"a|b|c", 1, "X", "a|X|c", true}, {"a", 3, "", "a|||", true},  // missing fields are added even for an empty value
      {"a|b", -1, "x", "a|b", false},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(SetField(text, '|', c.index, c.value), c.expectedChanged) << '"' << c.text << "\" #" << c.index;
    EXPECT_EQ(text, c.expectedText) << '"' << c.text << "\" #" << c.index;
  }
}

struct BracketCase {
  const char* text;
  int index;
  const char* expected;
};

TEST(GetBracketGroup, FindsTheGroupAfterTheIndexthOpening) {
  const BracketCase cases[] = {
      {"[k][v]", 0, "k"},    {"[k][v]", 1, "v"},  {"[k][v]", 2, ""}, {"[k][v]", -1, ""}, {"[k", 0, ""},
      {"[a[b]c]", 0, "a[b"}, {"[a[b]c]", 1, "b"}, {"[]", 0, ""},     {"x]y[z]", 0, "z"}, {"[k][v", 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetBracketGroup(c.text, '[', ']', c.index), c.expected) << '"' << c.text << "\" #" << c.index;
  }
  EXPECT_EQ(GetBracketGroup("x{1}y{2}", '{', '}', 1), "2");
}

TEST(GetMarkedGroup, FindsGroupsBetweenMarkerTexts) {
  EXPECT_EQ(GetMarkedGroup("<<a>><<b>>", "<<", ">>", 0), "a");
  EXPECT_EQ(GetMarkedGroup("<<a>><<b>>", "<<", ">>", 1), "b");
  EXPECT_EQ(GetMarkedGroup("<<a>><<b>>", "<<", ">>", 2), "");
  EXPECT_EQ(GetMarkedGroup("<<a", "<<", ">>", 0), "");
  EXPECT_EQ(GetMarkedGroup("<<a>>", "<<", ">>", -1), "");
  EXPECT_EQ(GetMarkedGroup("<<a>>", "", "", 0), "");
}

TEST(SetBracketGroup, RebuildsAllGroupsAndReportsAChange) {
  std::string text = "[k][v]";
  EXPECT_TRUE(SetBracketGroup(text, "[", "]", 1, "w"));
  EXPECT_EQ(text, "[k][w]");
  EXPECT_FALSE(SetBracketGroup(text, "[", "]", 1, "w"));
  EXPECT_EQ(text, "[k][w]");

  text = "";
  EXPECT_TRUE(SetBracketGroup(text, '[', ']', 2, "x"));
  EXPECT_EQ(text, "[][][x]");

  text = "pre[k]post";  // text outside the groups is dropped
  EXPECT_TRUE(SetBracketGroup(text, "[", "]", 0, "k"));
  EXPECT_EQ(text, "[k]");

  text = "[0][1]";
  EXPECT_TRUE(SetBracketGroup(text, "[", "]", 3, "3"));
  EXPECT_EQ(text, "[0][1][][3]");
}

TEST(FindText, GivesCharacterPositionsOrMinusOne) {
  EXPECT_EQ(FindText("abcabc", "c"), 2);
  EXPECT_EQ(FindText("\xC3\xA4\xC3\xB6|x", "|"), 2);
  EXPECT_EQ(FindChar("Stra\xC3\x9F"
                     "e|1",
                     '|'),
            6);
  EXPECT_EQ(ReverseFindText("\xC3\xA4.\xC3\xA4.", "."), 3);
  EXPECT_EQ(FindText("abc", "x"), -1);
  EXPECT_EQ(FindChar("a|b", '|'), 1);
  EXPECT_EQ(FindChar("ab", '|'), -1);
  EXPECT_EQ(ReverseFindText("abcabc", "bc"), 4);
  EXPECT_EQ(ReverseFindText(".5", "."), 0);
  EXPECT_EQ(ReverseFindText("a", "a"), 0);
  EXPECT_EQ(ReverseFindText("abc", "x"), -1);
  EXPECT_EQ(ReverseFindText("", "a"), -1);
  EXPECT_EQ(ReverseFindText("abc", ""), -1);
}

struct EditCase {
  const char* text;
  int pos;
  int count;
  const char* insert;
  const char* expected;
};

TEST(EditText, ClampsPositionsInsteadOfFailing) {
  const EditCase inserts[] = {
      {"abc", 1, 0, "X", "aXbc"},
      {"ab", 2, 0, "X", "abX"},
      {"ab", 4, 0, "X", "ab  X"},
      {"ab", 4, 0, "", "ab"},
      {"ab", -3, 0, "X", "Xab"},
      // umlauts are one character each, also when padding past the end
      {"\xC3\xA4", 3, 0, "X", "\xC3\xA4  X"},
      {"\xC3\xA4\xC3\xB6", 1, 0, "X", "\xC3\xA4X\xC3\xB6"},
      {"\xC3\xA4\xC3\xB6", 2, 0, "\xC3\x9F", "\xC3\xA4\xC3\xB6\xC3\x9F"},
  };
  for (const auto& c : inserts) {
    std::string text = c.text;
    InsertText(text, c.pos, c.insert);
    EXPECT_EQ(text, c.expected) << "insert at " << c.pos;
  }
  const EditCase deletes[] = {
      {"abcdef", 1, 2, "", "adef"},
      {"abc", 1, -1, "", "a"},
      {"abc", 1, 10, "", "a"},
      {"abc", 3, 1, "", "abc"},
      {"abc", 9, 1, "", "abc"},
      {"abc", -2, 1, "", "bc"},
      {"\xC3\xA4\xC3\xB6\xC3\xBC", 1, 1, "", "\xC3\xA4\xC3\xBC"},
      {"\xC3\xA4\xC3\xB6\xC3\xBC", 2, 5, "", "\xC3\xA4\xC3\xB6"},
      {"\xC3\xA4"
       "b",
       2, 1, "",
       "\xC3\xA4"
       "b"},  // position 2 is the end, not the middle of "b"
  };
  for (const auto& c : deletes) {
    std::string text = c.text;
    DeleteText(text, c.pos, c.count);
    EXPECT_EQ(text, c.expected) << "delete at " << c.pos << " count " << c.count;
  }
  std::string text = "abcdef";
  ReplaceRange(text, 1, 2, "XY");
  EXPECT_EQ(text, "aXYdef");
  text = "ab";
  ReplaceRange(text, 5, 1, "X");
  EXPECT_EQ(text, "ab   X");
  text = "\xC3\xA4\xC3\xB6\xC3\xBC";
  ReplaceRange(text, 1, 1, "o");
  EXPECT_EQ(text, "\xC3\xA4o\xC3\xBC");
}

TEST(EditText, InsertOfItsOwnTextBeyondTheEnd) {
  std::string text = "ab";
  InsertText(text, 40, text);  // the padding reallocates the text being inserted
  EXPECT_EQ(text, "ab" + std::string(38, ' ') + "ab");
}

TEST(ReplaceAll, ResumesAfterTheInsertedText) {
  struct Case {
    const char* text;
    const char* oldText;
    const char* newText;
    const char* expected;
    int count;
  };
  const Case cases[] = {
      {"a|b", "|", "||", "a||b", 1}, {"aaa", "a", "aa", "aaaaaa", 3},
      {"abc", "x", "y", "abc", 0},   {"a{{CR}}b{{CR}}", "{{CR}}", "\n", "a\nb\n", 2},
      {"abab", "ab", "", "", 2},     {"abc", "", "y", "abc", 0},  // an empty search text must not loop
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(ReplaceAll(text, c.oldText, c.newText), c.count) << '"' << c.text << '"';
    EXPECT_EQ(text, c.expected) << '"' << c.text << '"';
  }
  std::string self = "ab";
  EXPECT_EQ(ReplaceAll(self, self, "x"), 1);
  EXPECT_EQ(self, "x");
}

}  // namespace

}  // namespace kalmora
