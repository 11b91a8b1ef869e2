#pragma once
#include <string_view>

namespace kalmora {

// Separator characters of the stored formats. On disk they are single Windows-1252 bytes;
// inside the programs they are two-byte UTF-8 characters, so they are always used as strings.
inline constexpr std::string_view kSepBF = "\u00BF";         // "¿" (0xBF): result lists, order file
inline constexpr std::string_view kSepParagraph = "\u00A7";  // "§" (0xA7)
inline constexpr std::string_view kSepSharpS = "\u00DF";     // "ß" (0xDF)
inline constexpr std::string_view kLineBreakEscape = "{{CR}}";

}  // namespace kalmora
