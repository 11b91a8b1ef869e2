#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// Line-break escape of stored values and small value texts. A stored value is one line of a
// key-value file, so line breaks inside it are written as "{{CR}}".
// Trailing white space cut; a text with line breaks and no "{{CR}}" gets every line break
// ("\r\n" or a bare "\n" from a Qt edit) escaped; a text with "{{CR}}" and no line break gets them
// turned back into line breaks; a text with both or neither is returned unchanged.
// `unescapedBreak` is what "{{CR}}" turns into ("\n" for Qt edits).
std::string ToggleLineBreakEscape(std::string_view text, std::string_view unescapedBreak = "\n");
// The characters of one line of a multi-line edit that are stored.
inline constexpr int kMaxEditLineLength = 254;
// The displayed lines of a multi-line edit in their stored form: each line cut to 254 characters,
// the lines joined, the whole trimmed, every line break stored as "{{CR}}".
std::string EscapeEditLines(const std::vector<std::string>& lines);
// A value as it may stand in one line of a file: every line break (CR LF, a lone CR or LF) written
// as "{{CR}}". The writers of stored values pass every value through here, whatever they are handed.
std::string EscapeValueLineBreaks(std::string_view value);
// "1" / "0".
std::string BoolToText(bool value);
// True only for "1" with trailing white space cut.
bool TextToBool(std::string_view text);
// "20240131" -> "2024-01-31"; a text of any other length than 8 characters is returned unchanged.
std::string FormatCompactDate(std::string_view date);

}  // namespace kalmora
