#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// The measured value of a stored test result as a reader of a report wants it: the values of
// the result's second group with their units, never a field separator. "" when nothing was
// measured.
std::string MesswertText(int pruefNr, std::string_view ergebnis);

// A value text with its unit; a text that is no number (a description, a class) stays as it is.
std::string MitEinheit(std::string_view wert, std::string_view einheit);

}  // namespace kalmora
