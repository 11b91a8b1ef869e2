#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// What typed text may hold so that it reaches the Windows-1252 files unchanged.

// True when the character has a Windows-1252 byte (the five undefined bytes count: they read and
// write back as U+0081 and so on).
bool HatCp1252Form(char32_t zeichen);

// The first character of the UTF-8 text that has no Windows-1252 form, as UTF-8; empty when every
// character has one.
std::string ErstesZeichenOhneCp1252(std::string_view text);

// The German hint for a refused character: names the character and why it is refused.
std::string HinweisZeichenOhneCp1252(std::string_view zeichen);

// The text of a one-line field: every line break (CR LF, a lone CR or LF, and the line and
// paragraph separators of rich text) becomes one blank.
std::string ZeilenumbruecheAlsLeerzeichen(std::string_view text);

}  // namespace kalmora
