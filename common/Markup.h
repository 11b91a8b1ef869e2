#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// Inline markup of captions and requirement texts, and the operator codes of stored
// requirements. The drawing itself lives in common/ui/MultiStatic.h; this module decides what is
// drawn where.
enum class MarkupPosition { Normal, Raised, Lowered };
enum class MarkupFont { Normal, Symbol };

// One piece of printed text with the shift and font in force for it. The text is the raw
// markup text (UTF-8); a Symbol run still holds the Symbol-font code letters.
struct MarkupRun {
  std::string text;
  MarkupPosition position = MarkupPosition::Normal;
  MarkupFont font = MarkupFont::Normal;
  bool operator==(const MarkupRun&) const = default;
};

// Caption markup: "<t>" lowered, "<h>" raised, "<n>" base line, "<fs>" symbol font, "<fn>" normal
// font. "<=" is printed. Any other "<" opens a tag that is skipped up to and including the next
// ">" (or the end of the text). Shift and font stay until changed. Neighbouring runs with the same
// shift and font are merged; empty runs are left out.
std::vector<MarkupRun> ParseMarkup(std::string_view text);

// Requirement-text markup: the text split at "~"; the pieces "<n>", "<h>", "<t>" set the shift,
// every other non-empty piece is printed in the normal font.
std::vector<MarkupRun> ParseRequirementMarkup(std::string_view text);

// Fields 2 and 3 of a "|"-separated requirement record, joined and turned into requirement-text
// markup: operator prefixes replaced, the caption tags framed by "~", the join shown as three
// blanks followed by a return to the base line.
std::string RequirementMarkupText(std::string_view record);

// A sieve requirement record "flag|sieve 1|sieve 2|value|operator code|value 2" as drawn: the
// sieve part (sieve 1, "-" and sieve 2 when there is one) and the condition (value, operator
// sign, value 2). `shown` is false unless the flag is exactly "1".
struct RequirementSpecParts {
  bool shown = false;
  std::string sieves;
  std::string condition;
};
RequirementSpecParts SplitRequirementSpec(std::string_view record);

// "ermitteln" for the flag "1", otherwise the empty text.
std::string DetermineHintText(std::string_view flag);

// Two-way map between the stored operator codes and their signs:
// LT "<", LE "<=", GT ">", GE ">=", EQ "=", SP "-". The whole text must match; else "".
std::string ConvertOperatorCode(std::string_view text);

// "" for exactly "keine Anforderung"; otherwise "LE_", "GE_", "LT_", "GT_", "EQ_" become
// "<=", ">=", "<", ">", "=" everywhere, in that order.
std::string ReplaceOperatorPrefixes(std::string_view text);

// Unicode for the code points of the Symbol font (Greek letters, relations, arrows ...).
// Code points the font leaves undefined are returned unchanged.
char32_t SymbolToUnicode(char32_t code);
// Every character of a UTF-8 text through SymbolToUnicode.
std::string SymbolTextToUnicode(std::string_view utf8);

// Range check of a status static: 1 error, 2 warning, 3 normal.
// Kind 2 is the percent check (below 0 an error, above 100 a warning).
enum StatusClass { kStatusError = 1, kStatusWarning = 2, kStatusNormal = 3 };
int ClassifyStatusValue(int kind, double value);
inline constexpr int kStatusKindPercent = 2;

}  // namespace kalmora
