#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// What an identifier-like name (a lab number, a report number) may hold. The edits filter the
// keys with these sets; the model checks the whole text with them before it takes a name, since
// a pasted, dropped or loaded text never met the key filter.

// Digits, ASCII letters, "-" and "_".
inline constexpr std::string_view kKennungZeichen = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
// The report number of a new report: the identifier characters, "." and "/".
inline constexpr std::string_view kZeugnisNummerZeichen =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_./";

// The first character of the UTF-8 `text` that `erlaubt` (ASCII characters) does not hold, as
// UTF-8; empty when there is none. A malformed byte counts as a character of its own.
std::string ErstesFremdesZeichen(std::string_view text, std::string_view erlaubt);

// A refused character as a message names it: a visible one in quotes, an invisible one (a blank,
// a soft hyphen, a control character) by its name or code, so the user sees what was pasted.
std::string ZeichenFuerMeldung(std::string_view zeichen);

// `text` without the characters a reader cannot see (soft hyphen, zero-width characters, the
// byte-order mark): two names that differ only by them are the same name to a user.
std::string OhneUnsichtbareZeichen(std::string_view text);

}  // namespace kalmora
