#pragma once
#include <string>
#include <string_view>
#include <vector>

// Line-break escape of stored values and small value texts.
namespace kalmora {

// Trailing white space cut; a text with line breaks and no "{{CR}}" gets every line break
// ("\r\n" or a bare "\n" from a Qt edit) escaped; a text with "{{CR}}" and no line break gets them
// turned back into line breaks; a text with both or neither is returned unchanged.
// `unescapedBreak` is what "{{CR}}" turns into ("\n" for Qt edits).
std::string ToggleLineBreakEscape(std::string_view text, std::string_view unescapedBreak = "\n");
// Lines joined, the whole trimmed, every line break stored as "{{CR}}" (the core of reading a
// multi-line edit; the Qt side passes the edit's displayed lines, each cut to 254 characters).
std::string EscapeEditLines(const std::vector<std::string>& lines);
std::string BoolToText(bool value);
bool TextToBool(std::string_view text);
std::string FormatCompactDate(std::string_view date);

}  // namespace kalmora
