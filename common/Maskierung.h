#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// A typed text stored inside a layout that uses some characters as separators (groups "[" "]",
// fields "|", list elements "@", value lists ";", the Proctor record's "{" "}", the result
// lists' "¿"). Each of those characters is written as a "{{...}}" token, so the text reads back
// byte for byte and never shifts a later cell; the token's own "{" is escaped too, so a typed
// token reads back as typed. A text without any of them is stored as it always was.
std::string MaskiereText(std::string_view text);
// MaskiereText read back. A "{{" that starts none of its tokens (the "{{CR}}" of a stored value,
// an older record's text) is kept as it stands.
std::string DemaskiereText(std::string_view text);
// A typed text inside a value whose only layout is the "{{...}}" token itself (a stored line
// break "{{CR}}"): only "{" is escaped, as MaskiereText does, so every other character is stored
// as it always was and DemaskiereText reads a typed token back as typed.
std::string MaskiereTokenbeginn(std::string_view text);
// True when `text` holds a character that MaskiereText escapes.
bool BrauchtMaskierung(std::string_view text);

}  // namespace kalmora
