/*
 * Turns caption and requirement markup into runs of text, each with a vertical shift and a font.
 * It builds and splits "|"-separated requirement records into display text, converts operator
 * codes in both directions, maps Symbol-font code points to Unicode through two lookup tables, and
 * sorts status values into error, warning or normal. Both parsers pass every piece through
 * AppendRun, which drops empty pieces and merges neighbours. RequirementMarkupText produces the
 * "~" form that ParseRequirementMarkup reads.
 */
#include "common/Markup.h"

#include "common/Fields.h"
#include "common/Utf8.h"

namespace kalmora {

namespace {

// Because empty text is dropped and equal neighbours are merged, "<t><h><n>" yields no run at all
// and "a<fs><fn>b" yields a single run "ab".
void AppendRun(std::vector<MarkupRun>& runs, std::string_view text, MarkupPosition position, MarkupFont font) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().position == position && runs.back().font == font) {
    runs.back().text += text;
    return;
  }
  runs.push_back(MarkupRun{std::string(text), position, font});
}

// The Symbol font's public encoding, 0x20-0x7E. Glyph pieces without a Unicode character of
// their own (extenders, the serif/sans variants of the signs) take their nearest equivalent.
constexpr char32_t kSymbolLow[0x7F - 0x20] = {
    U' ',      U'!',      U'\u2200', U'#',      U'\u2203', U'%',      U'&',      U'\u220B',  // 20
    U'(',      U')',      U'\u2217', U'+',      U',',      U'\u2212', U'.',      U'/',       // 28
    U'0',      U'1',      U'2',      U'3',      U'4',      U'5',      U'6',      U'7',       // 30
    U'8',      U'9',      U':',      U';',      U'<',      U'=',      U'>',      U'?',       // 38
    U'\u2245', U'\u0391', U'\u0392', U'\u03A7', U'\u0394', U'\u0395', U'\u03A6', U'\u0393',  // 40
    U'\u0397', U'\u0399', U'\u03D1', U'\u039A', U'\u039B', U'\u039C', U'\u039D', U'\u039F',  // 48
    U'\u03A0', U'\u0398', U'\u03A1', U'\u03A3', U'\u03A4', U'\u03A5', U'\u03C2', U'\u03A9',  // 50
    U'\u039E', U'\u03A8', U'\u0396', U'[',      U'\u2234', U']',      U'\u22A5', U'_',       // 58
    U'\u203E', U'\u03B1', U'\u03B2', U'\u03C7', U'\u03B4', U'\u03B5', U'\u03C6', U'\u03B3',  // 60
    U'\u03B7', U'\u03B9', U'\u03D5', U'\u03BA', U'\u03BB', U'\u03BC', U'\u03BD', U'\u03BF',  // 68
    U'\u03C0', U'\u03B8', U'\u03C1', U'\u03C3', U'\u03C4', U'\u03C5', U'\u03D6', U'\u03C9',  // 70
    U'\u03BE', U'\u03C8', U'\u03B6', U'{',      U'|',      U'}',      U'\u223C',             // 78
};

// 0xA0-0xFE. 0xF0 is undefined in the font and stays as it is.
constexpr char32_t kSymbolHigh[0xFF - 0xA0] = {
    U'\u20AC', U'\u03D2', U'\u2032', U'\u2264', U'\u2044', U'\u221E', U'\u0192', U'\u2663',  // A0
    U'\u2666', U'\u2665', U'\u2660', U'\u2194', U'\u2190', U'\u2191', U'\u2192', U'\u2193',  // A8
    U'\u00B0', U'\u00B1', U'\u2033', U'\u2265', U'\u00D7', U'\u221D', U'\u2202', U'\u2022',  // B0
    U'\u00F7', U'\u2260', U'\u2261', U'\u2248', U'\u2026', U'\u23D0', U'\u23AF', U'\u21B5',  // B8
    U'\u2135', U'\u2111', U'\u211C', U'\u2118', U'\u2297', U'\u2295', U'\u2205', U'\u2229',  // C0
    U'\u222A', U'\u2283', U'\u2287', U'\u2284', U'\u2282', U'\u2286', U'\u2208', U'\u2209',  // C8
    U'\u2220', U'\u2207', U'\u00AE', U'\u00A9', U'\u2122', U'\u220F', U'\u221A', U'\u22C5',  // D0
    U'\u00AC', U'\u2227', U'\u2228', U'\u21D4', U'\u21D0', U'\u21D1', U'\u21D2', U'\u21D3',  // D8
    U'\u25CA', U'\u27E8', U'\u00AE', U'\u00A9', U'\u2122', U'\u2211', U'\u239B', U'\u239C',  // E0
    U'\u239D', U'\u23A1', U'\u23A2', U'\u23A3', U'\u23A7', U'\u23A8', U'\u23A9', U'\u23AA',  // E8
    U'\u00F0', U'\u27E9', U'\u222B', U'\u2320', U'\u23AE', U'\u2321', U'\u239E', U'\u239F',  // F0
    U'\u23A0', U'\u23A4', U'\u23A5', U'\u23A6', U'\u23AB', U'\u23AC', U'\u23AD',             // F8
};

}  // namespace

std::vector<MarkupRun> ParseMarkup(std::string_view text) {
  std::vector<MarkupRun> runs;
  auto position = MarkupPosition::Normal;
  auto font = MarkupFont::Normal;
  size_t i = 0;
  while (i < text.size()) {
    // "<=" is a comparison sign, not a tag, so it goes through the text branch below.
    const bool lessEqual = text[i] == '<' && i + 1 < text.size() && text[i + 1] == '=';
    if (text[i] == '<' && !lessEqual) {
      const size_t close = text.find('>', i);
      // The tag spans up to and including the next ">", or to the end of the text when no ">"
      // follows.
      const std::string_view tag = close == std::string_view::npos ? text.substr(i) : text.substr(i, close - i + 1);
      // A tag that matches none of these is still skipped but changes nothing, so "<b>fett" prints
      // only "fett".
      if (tag == "<fn>")
        font = MarkupFont::Normal;
      else if (tag == "<fs>")
        font = MarkupFont::Symbol;
      else if (tag == "<h>")
        position = MarkupPosition::Raised;
      else if (tag == "<t>")
        position = MarkupPosition::Lowered;
      else if (tag == "<n>")
        position = MarkupPosition::Normal;
      // An unclosed tag consumes the rest of the text and ends the loop.
      i = close == std::string_view::npos ? text.size() : close + 1;
      continue;
    }
    // Ordinary text (or a "<=") runs up to the next "<".
    const size_t next = text.find('<', i + 1);
    const size_t end = next == std::string_view::npos ? text.size() : next;
    AppendRun(runs, text.substr(i, end - i), position, font);
    i = end;
  }
  return runs;
}

std::vector<MarkupRun> ParseRequirementMarkup(std::string_view text) {
  std::vector<MarkupRun> runs;
  auto position = MarkupPosition::Normal;
  // Empty pieces between neighbouring "~" reach AppendRun and are dropped there.
  const int count = CountFields(text, "~");
  for (int k = 0; k < count; ++k) {
    const std::string piece = GetFieldBySeparator(text, "~", k);
    if (piece == "<n>")
      position = MarkupPosition::Normal;
    else if (piece == "<h>")
      position = MarkupPosition::Raised;
    else if (piece == "<t>")
      position = MarkupPosition::Lowered;
    else
      AppendRun(runs, piece, position, MarkupFont::Normal);
  }
  return runs;
}

std::string RequirementMarkupText(std::string_view record) {
  // The "|" marks where the two fields meet until it is replaced below. Because the join contains
  // "|", the "keine Anforderung" check in ReplaceOperatorPrefixes never matches it.
  std::string text = GetField(record, '|', 2) + "|" + GetField(record, '|', 3);
  text = ReplaceOperatorPrefixes(text);
  // Operator prefixes are replaced first; then each shift tag is framed with "~". Example:
  // "f<t>10|LE_5" becomes "f<t>10|<=5", then "f~<t>~10|<=5".
  ReplaceAll(text, "<t>", "~<t>~");
  ReplaceAll(text, "<h>", "~<h>~");
  ReplaceAll(text, "<n>", "~<n>~");
  // The join becomes three blanks and a return to the base line: "f~<t>~10   ~<n>~<=5".
  ReplaceAll(text, "|", "   ~<n>~");
  // Collapses the double "~" left where two framed tags meet, as in "<t><n>".
  ReplaceAll(text, "~~", "~");
  return text;
}

RequirementSpecParts SplitRequirementSpec(std::string_view record) {
  RequirementSpecParts parts;
  // The flag must be exactly "1"; " 1" or "0" leave all parts empty and shown false.
  if (GetField(record, '|', 0) != "1") return parts;
  parts.shown = true;
  parts.sieves = GetField(record, '|', 1);
  const std::string second = GetField(record, '|', 2);
  // "1|0,063|2|85|LE|99" gives sieves "0,063-2" and condition "85<=99". An empty second sieve adds
  // no "-".
  if (!second.empty()) parts.sieves += "-" + second;
  parts.condition = GetField(record, '|', 3) + ConvertOperatorCode(GetField(record, '|', 4)) + GetField(record, '|', 5);
  return parts;
}

std::string DetermineHintText(std::string_view flag) { return flag == "1" ? "ermitteln" : ""; }

std::string ConvertOperatorCode(std::string_view text) {
  static constexpr std::string_view kPairs[][2] = {{"LT", "<"},  {"LE", "<="}, {"GT", ">"},
                                                   {"GE", ">="}, {"EQ", "="},  {"SP", "-"}};
  // Each pair is checked in both directions, so "LE" gives "<=" and "<=" gives "LE". Only
  // whole-text matches count.
  for (const auto& pair : kPairs) {
    if (text == pair[0]) return std::string(pair[1]);
    if (text == pair[1]) return std::string(pair[0]);
  }
  return {};
}

std::string ReplaceOperatorPrefixes(std::string_view text) {
  // Only the exact text is emptied; "keine Anforderung " with a trailing blank passes through
  // unchanged.
  if (text == "keine Anforderung") return {};
  std::string result(text);
  ReplaceAll(result, "LE_", "<=");
  ReplaceAll(result, "GE_", ">=");
  ReplaceAll(result, "LT_", "<");
  ReplaceAll(result, "GT_", ">");
  ReplaceAll(result, "EQ_", "=");
  return result;
}

char32_t SymbolToUnicode(char32_t code) {
  // The code point minus the range start is the table index: 'a' (0x61) reads kSymbolLow[0x41].
  // Code points outside both ranges, such as 0x7F–0x9F and 0xFF, come back unchanged.
  if (code >= 0x20 && code <= 0x7E) return kSymbolLow[code - 0x20];
  if (code >= 0xA0 && code <= 0xFE) return kSymbolHigh[code - 0xA0];
  return code;
}

std::string SymbolTextToUnicode(std::string_view utf8) {
  std::string out;
  // Mapped characters can need more UTF-8 bytes than their source, so twice the input size is
  // reserved.
  out.reserve(utf8.size() * 2);
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t start = i;
    char32_t cp = 0;
    const bool valid = DecodeUtf8(utf8, i, cp);
    if (!valid) {
      // This relies on DecodeUtf8 moving i past the bad bytes. Those bytes are copied as they
      // stand, so "\xFF" and a lone "\xC3" survive.
      out.append(utf8.substr(start, i - start));
      continue;
    }
    AppendUtf8(out, SymbolToUnicode(cp));
  }
  return out;
}

int ClassifyStatusValue(int kind, double v) {
  bool error = false;
  bool warning = false;
  // Kinds other than 1–6 set neither flag and are normal. An error is checked before a warning, so
  // a value matching both counts as an error.
  switch (kind) {
    case 1:
      error = v < 0;
      break;
    case 2:
      error = v < 0;
      warning = v > 100;
      break;
    case 3:
      warning = v < 1 || v > 3;
      break;
    case 4:
      warning = v < 1 || v > 2;
      break;
    case 5:
      // The upper limit carries a small tolerance: 762.00001 itself is normal, while 762.0001 is a
      // warning.
      warning = v < 300 || v > 762.00001;
      break;
    case 6:
      // Kind 6 raises an error, not a warning, on both sides: 0.09 and 1.5001 fail, while 0.1 and
      // 1.50001 pass.
      error = v < 0.1 || v > 1.50001;
      break;
    default:
      break;
  }
  if (error) return kStatusError;
  if (warning) return kStatusWarning;
  return kStatusNormal;
}

}  // namespace kalmora
