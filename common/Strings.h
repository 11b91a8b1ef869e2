#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// Substring and trimming helpers. Positions and counts are characters of the UTF-8 text (the
// stored files have one byte per character, so positions read from them stay the same). Out of
// range they are clamped the way the old string class did it (no exception, no crash): a negative
// start counts as 0, a count past the end stops there.
// Byte offset of character `index` (clamped to 0 and the end) and the character index of a byte
// offset.
std::size_t Utf8Offset(std::string_view s, int index);
int Utf8Index(std::string_view s, std::size_t offset);

std::string Mid(std::string_view s, int first);
std::string Mid(std::string_view s, int first, int count);
std::string Left(std::string_view s, int count);
std::string Right(std::string_view s, int count);

// Blanks, tabs, CR and LF (and vertical tab / form feed) at both ends / at one end.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// The same as views into `s`, for a caller that copies no more than it keeps.
std::string_view TrimView(std::string_view s);
std::string_view TrimRightView(std::string_view s);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);

// ASCII-only case folding (enough for keys and extensions; umlauts are compared as they are).
std::string ToUpperAscii(std::string_view s);
std::string ToLowerAscii(std::string_view s);
bool EqualsNoCaseAscii(std::string_view a, std::string_view b);
// Lower-cases the letters of the Windows-1252 set in a UTF-8 text (A-Z, À-Þ except ×, Š Œ Ž Ÿ),
// as that code page's case mapping does; everything else, malformed bytes too, stays as it is.
std::string LowerCp1252(std::string_view utf8);

// Number of characters of a UTF-8 text (length limits of the formats count characters).
int Utf8Length(std::string_view s);
// The first `count` characters of a UTF-8 text (never cuts a character in half).
std::string Utf8Left(std::string_view s, int count);
// `count` characters of a UTF-8 text from character `first` on, clamped like Mid.
std::string Utf8Mid(std::string_view s, int first, int count);

}  // namespace kalmora
