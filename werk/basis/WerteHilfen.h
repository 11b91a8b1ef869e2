#pragma once
#include <string>
#include <string_view>

// Display texts of measured values and titles of catalogue entries, shared by the requirement
// engine, the test dialogs and the Proctor page.

namespace kalmora {

// The value printed with as many decimals as the template has after its last "." (template's
// trailing white space cut first), rounded as FormatScaledNumber rounds: its decimal value, half
// away from zero. An empty value gives "".
std::string FormatiereWieVorlage(std::string_view vorlage, std::string_view wert);

// The number reprinted "%.*f" with its own count of decimals; "," read as "."; blanks -> "". A
// text that is not a number comes back as it is.
std::string NormiereZahlText(std::string_view text);

// Formats `wert` in place by a format code: "g" ("%g"), "e" ("%E") or "e<n>" ("%.*E", n decimals,
// exponent without leading zeros: 1500 with "e2" -> "1.5E+3"), otherwise a decimal count
// ("%.*f", no negative zero). An empty value stays empty; a text that is not a number stays as
// typed (never 0).
void FormatiereWert(std::string_view code, std::string& wert);
// The number itself by a format code as FormatiereWert; a mean or difference goes this way, so a
// value of 1e-7 keeps its digits.
std::string FormatiereZahl(std::string_view code, double x);

// From a catalogue test line ("|"-separated): title = short name, " ", standard, "  [", unit
// (trimmed, "-" when empty), "]"; key = field 3.
void BildeTitelAusPruefverfahren(std::string_view pruefverfahren, std::string& titel, std::string& schluessel);

// The text without its first three characters ("PC_12" -> "12"); "" when it is shorter.
std::string EntferneErsteDreiZeichen(std::string_view text);

}  // namespace kalmora
