/*
 * Converts between real line breaks and the kLineBreakEscape marker so that a value fits on one
 * line of a key-value file, and adds small text conversions for flags and compact dates.
 * ToggleLineBreakEscape picks its direction from what the trimmed text holds, EscapeEditLines
 * joins an edit's lines before escaping, and EscapeValueLineBreaks also counts a lone CR as a
 * break.
 */
#include "common/Escapes.h"

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/Strings.h"

namespace kalmora {

namespace {

// "\r\n" and a bare "\n" (Qt edits) are one line break each.
void EscapeLineBreaks(std::string& text) {
  // CR LF must collapse first; otherwise its CR would stay in front of the escape.
  ReplaceAll(text, "\r\n", "\n");
  ReplaceAll(text, "\n", kLineBreakEscape);
}

}  // namespace

std::string ToggleLineBreakEscape(std::string_view text, std::string_view unescapedBreak) {
  std::string out = TrimRight(text);
  const bool hasBreak = out.find('\n') != std::string::npos;
  const bool hasEscape = out.find(kLineBreakEscape) != std::string::npos;
  if (hasBreak && !hasEscape) {
    EscapeLineBreaks(out);
  } else if (hasEscape && !hasBreak) {
    ReplaceAll(out, kLineBreakEscape, unescapedBreak);
  }
  return out;
}

std::string EscapeEditLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += '\n';
    // Utf8Left cuts by characters, so 300 two-byte characters keep 254 characters, which is 508
    // bytes.
    joined += Utf8Left(lines[i], kMaxEditLineLength);
  }
  // Trimming before escaping removes leading and trailing empty lines, which would otherwise
  // become leading or trailing escapes.
  joined = Trim(joined);
  EscapeLineBreaks(joined);
  return joined;
}

std::string EscapeValueLineBreaks(std::string_view value) {
  if (value.find_first_of("\r\n") == std::string_view::npos) return std::string(value);
  std::string out(value);
  ReplaceAll(out, "\r\n", "\n");
  ReplaceAll(out, "\r", "\n");
  ReplaceAll(out, "\n", kLineBreakEscape);
  return out;
}

std::string BoolToText(bool value) { return value ? "1" : "0"; }

bool TextToBool(std::string_view text) { return TrimRight(text) == "1"; }

std::string FormatCompactDate(std::string_view date) {
  // The byte offsets of characters 4 and 6 split "20240131" into "2024", "01" and "31".
  if (Utf8Length(date) != 8) return std::string(date);
  const std::size_t month = Utf8Offset(date, 4);
  const std::size_t day = Utf8Offset(date, 6);
  return std::string(date.substr(0, month)) + "-" + std::string(date.substr(month, day - month)) + "-" +
         std::string(date.substr(day));
}

}  // namespace kalmora
