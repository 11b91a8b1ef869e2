/*
 * Table-driven tests of the markup helpers. They cover caption parsing with its sticky shift and
 * font, merging of runs, and the skipping of unknown or unclosed tags. Further cases check the "~"
 * requirement form from record to runs, record splitting, operator conversion in both directions,
 * the Symbol-font mapping over its whole range, and the limits of the status classes. PrintTo
 * makes failure messages show MarkupRun values readably.
 */
#include "common/Markup.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kalmora {

// Placed in the namespace of MarkupRun so gtest finds it by argument-dependent lookup. Shift and
// font are printed as their enum integers.
void PrintTo(const MarkupRun& run, std::ostream* os) {
  *os << "{\"" << run.text << "\", pos " << static_cast<int>(run.position) << ", font " << static_cast<int>(run.font)
      << "}";
}

namespace {

using P = MarkupPosition;
using F = MarkupFont;

TEST(ParseMarkup, TagsSwitchShiftAndFontUntilChanged) {
  const std::vector<MarkupRun> expected = {
      {"w", P::Normal, F::Normal}, {"Pr", P::Lowered, F::Normal}, {"r", P::Lowered, F::Symbol},
      {"d", P::Raised, F::Symbol}, {" kg", P::Normal, F::Symbol}, {"/m", P::Normal, F::Normal},
      {"3", P::Raised, F::Normal},
  };
  // Trace: "<fs>" switches to the symbol font while the text stays lowered; "<h>" raises it; "<n>"
  // returns to the base line but keeps the symbol font until "<fn>".
  EXPECT_EQ(ParseMarkup("w<t>Pr<fs>r<h>d<n> kg<fn>/m<h>3"), expected);
}

TEST(ParseMarkup, LessEqualIsPrintedWithTheTextAfterIt) {
  const std::vector<MarkupRun> expected = {{"d <= 2 mm", P::Normal, F::Normal}};
  EXPECT_EQ(ParseMarkup("d <= 2 mm"), expected);
  const std::vector<MarkupRun> lowered = {{"x", P::Normal, F::Normal}, {"<=3", P::Lowered, F::Normal}};
  // The "<=" after a tag starts a new lowered run and is kept as text.
  EXPECT_EQ(ParseMarkup("x<t><=3"), lowered);
}

TEST(ParseMarkup, UnknownOrUnclosedTagsAreSkippedWithoutEffect) {
  struct Case {
    const char* text;
    std::vector<MarkupRun> runs;
  };
  // "a < b und c > d" skips "< b und c >", leaving "a " and " d", which merge into "a  d" with two
  // blanks.
  const Case cases[] = {
      // a lone "<" in running text swallows everything up to the next ">"
      {"a < b und c > d", {{"a  d", P::Normal, F::Normal}}},
      // ... or up to the end when there is none
      {"Wert < 5", {{"Wert ", P::Normal, F::Normal}}},
      {"<fx>a<fs>b", {{"a", P::Normal, F::Normal}, {"b", P::Normal, F::Symbol}}},
      {"<b>fett<hx>", {{"fett", P::Normal, F::Normal}}},
      {"<t", {}},
      {"<", {}},
      {"", {}},
      {"<t><h><n>", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMarkup(c.text), c.runs) << c.text;
}

TEST(RequirementMarkup, BuildsTildeFormFromFieldsTwoAndThree) {
  EXPECT_EQ(RequirementMarkupText("x|y|f<t>10|LE_5"), "f~<t>~10   ~<n>~<=5");
  // An empty field 3 still leaves the join's trailing "   ~<n>~".
  EXPECT_EQ(RequirementMarkupText("x|y|G<t>c<n>85/15|"), "G~<t>~c~<n>~85/15   ~<n>~");
  // the joined text never equals "keine Anforderung", so it is shown with the field after it
  EXPECT_EQ(RequirementMarkupText("a|b|keine Anforderung|GE_3"), "keine Anforderung   ~<n>~>=3");
  // An empty record gives two empty fields, so only the replaced join "|" remains.
  EXPECT_EQ(RequirementMarkupText(""), "   ~<n>~");
}

TEST(RequirementMarkup, PiecesSetShiftAndArePrinted) {
  const std::vector<MarkupRun> expected = {
      {"f", P::Normal, F::Normal}, {"10   ", P::Lowered, F::Normal}, {"<=5", P::Normal, F::Normal}};
  // "   " stays lowered: the join's "<n>" comes after the blanks
  EXPECT_EQ(ParseRequirementMarkup("f~<t>~10   ~<n>~<=5"), expected);
  const std::vector<MarkupRun> raised = {{"m", P::Normal, F::Normal}, {"3", P::Raised, F::Normal}};
  // The trailing "~" produces an empty last piece, which AppendRun drops.
  EXPECT_EQ(ParseRequirementMarkup("m~<h>~3~"), raised);
  // caption tags other than the shifts are printed as they stand
  const std::vector<MarkupRun> literal = {{"<fs>a", P::Normal, F::Normal}};
  // Without any "~" the whole text is one piece, and "<fs>" is not a shift piece.
  EXPECT_EQ(ParseRequirementMarkup("<fs>a"), literal);
}

TEST(RequirementSpec, SplitsSievesAndCondition) {
  auto parts = SplitRequirementSpec("1|0,063|2|85|LE|99");
  EXPECT_TRUE(parts.shown);
  EXPECT_EQ(parts.sieves, "0,063-2");
  EXPECT_EQ(parts.condition, "85<=99");

  parts = SplitRequirementSpec("1|4||90|SP|99");
  EXPECT_EQ(parts.sieves, "4");
  EXPECT_EQ(parts.condition, "90-99");

  // Empty sieve fields give an empty sieve part, yet shown is still true because the flag is "1".
  parts = SplitRequirementSpec("1|||10|GE|");
  EXPECT_TRUE(parts.shown);
  EXPECT_EQ(parts.sieves, "");
  EXPECT_EQ(parts.condition, "10>=");

  EXPECT_FALSE(SplitRequirementSpec("0|4|8|1|LE|2").shown);
  // The leading blank makes the flag " 1", which is not exactly "1".
  EXPECT_FALSE(SplitRequirementSpec(" 1|4|8|1|LE|2").shown);
  EXPECT_FALSE(SplitRequirementSpec("").shown);
}

TEST(DetermineHint, OnlyExactlyOne) {
  EXPECT_EQ(DetermineHintText("1"), "ermitteln");
  EXPECT_EQ(DetermineHintText("1 "), "");
  EXPECT_EQ(DetermineHintText("0"), "");
  EXPECT_EQ(DetermineHintText(""), "");
}

TEST(ConvertOperatorCode, MapsBothWaysWholeTextOnly) {
  const char* pairs[][2] = {{"LT", "<"}, {"LE", "<="}, {"GT", ">"}, {"GE", ">="}, {"EQ", "="}, {"SP", "-"}};
  for (const auto& p : pairs) {
    EXPECT_EQ(ConvertOperatorCode(p[0]), p[1]);
    EXPECT_EQ(ConvertOperatorCode(p[1]), p[0]);
  }
  // Lower case, trailing blanks, reversed signs and codes outside the table all give "".
  for (const char* other : {"<>", "", "le", "LE ", "=<", "NE"}) EXPECT_EQ(ConvertOperatorCode(other), "") << other;
}

TEST(ReplaceOperatorPrefixes, ReplacesEveryPrefixInOrder) {
  EXPECT_EQ(ReplaceOperatorPrefixes("keine Anforderung"), "");
  EXPECT_EQ(ReplaceOperatorPrefixes("keine Anforderung "), "keine Anforderung ");
  // Every occurrence is replaced, including the second "LE_".
  EXPECT_EQ(ReplaceOperatorPrefixes("LE_5 GE_1 LT_2 GT_3 EQ_4 LE_6"), "<=5 >=1 <2 >3 =4 <=6");
  EXPECT_EQ(ReplaceOperatorPrefixes("NURERMITTELN"), "NURERMITTELN");
  EXPECT_EQ(ReplaceOperatorPrefixes(""), "");
}

TEST(SymbolFont, TableCoversGreekAndSigns) {
  struct Case {
    char32_t code;
    char32_t unicode;
  };
  const Case cases[] = {
      {U'a', U'\u03B1'},
      {U'b', U'\u03B2'},
      {U'r', U'\u03C1'},
      {U'w', U'\u03C9'},
      {U'D', U'\u0394'},
      {U'S', U'\u03A3'},
      {U'W', U'\u03A9'},
      {U'm', U'\u03BC'},
      {U'f', U'\u03C6'},
      {U'l', U'\u03BB'},
      {U'\u00A3', U'\u2264'},
      {U'\u00B3', U'\u2265'},
      {U'\u00B1', U'\u00B1'},
      {U'\u00B0', U'\u00B0'},
      {U'\u00B4', U'\u00D7'},
      {U'\u00B9', U'\u2260'},
      {U'\u00BB', U'\u2248'},
      {U'\u00D6', U'\u221A'},
      {U'\u00E5', U'\u2211'},
      {U'-', U'\u2212'},
      {U'*', U'\u2217'},
      {U'0', U'0'},
      {U' ', U' '},
      {U'\u00FE', U'\u23AD'},
      // outside the font's range or undefined in it: unchanged
      {U'\n', U'\n'},
      {U'\u007F', U'\u007F'},
      {U'\u0085', U'\u0085'},
      {U'\u00F0', U'\u00F0'},
      {U'\u00FF', U'\u00FF'},
      {U'\u20AC', U'\u20AC'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SymbolToUnicode(c.code), c.unicode) << std::hex << static_cast<uint32_t>(c.code);
  // every defined code point of 0x20-0x7E besides digits and a few punctuation marks is remapped
  // to something printable, never to a control character
  for (char32_t c = 0x20; c <= 0xFE; ++c) {
    if (c >= 0x7F && c < 0xA0) continue;
    EXPECT_GE(static_cast<uint32_t>(SymbolToUnicode(c)), 0x20u) << std::hex << static_cast<uint32_t>(c);
  }
}

TEST(SymbolFont, TextConversionKeepsMalformedBytes) {
  EXPECT_EQ(SymbolTextToUnicode("ab \u00A3 2"), "\u03B1\u03B2 \u2264 2");
  EXPECT_EQ(SymbolTextToUnicode(""), "");
  // The explicit length keeps the bytes exact: "a", 0xFF, "b" and a lone lead byte 0xC3 with
  // nothing after it.
  EXPECT_EQ(SymbolTextToUnicode(std::string("a\xFF"
                                            "b\xC3",
                                            4)),
            std::string("\u03B1\xFF\u03B2\xC3"));
}

TEST(ClassifyStatusValue, Table) {
  struct Case {
    int kind;
    double value;
    int expected;
  };
  const Case cases[] = {
      {0, -5, kStatusNormal},        {0, 1e9, kStatusNormal},   {7, -5, kStatusNormal},
      {1, -0.01, kStatusError},      {1, 0, kStatusNormal},     {1, 1e6, kStatusNormal},
      {2, -0.5, kStatusError},       {2, 0, kStatusNormal},     {2, 100, kStatusNormal},
      {2, 100.1, kStatusWarning},    {3, 0, kStatusWarning},    {3, 1, kStatusNormal},
      {3, 3, kStatusNormal},         {3, 3.01, kStatusWarning}, {3, -1, kStatusWarning},
      {4, 0.99, kStatusWarning},     {4, 2, kStatusNormal},     {4, 2.01, kStatusWarning},
      {5, 299.9, kStatusWarning},    {5, 300, kStatusNormal},   {5, 762.00001, kStatusNormal},
      {5, 762.0001, kStatusWarning}, {6, 0.09, kStatusError},   {6, 0.1, kStatusNormal},
      {6, 1.50001, kStatusNormal},   {6, 1.5001, kStatusError},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyStatusValue(c.kind, c.value), c.expected) << c.kind << " " << c.value;
}

}  // namespace

}  // namespace kalmora
