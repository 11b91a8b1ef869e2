#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/Wertebereich.h"

// The requirement check: one measured value ("Istwert") against one requirement text of a
// material ("Sollwert"), and the category a measured value falls into. Stateless; the two
// requirement lists call it row by row, the geometric dialogs call the category lookups directly.
//
// A requirement text is "|"-separated; for single tests and fines field 2 is the required
// category text, field 3 the condition and field 4 the category table. A condition is a range
// ("0.5-2.0"), an operator code with "_" and a value ("LE_30"), "NURERMITTELN" or a text holding
// "keine Anforderung". A category table is a row of "[...]" groups in which "@" stands for "|".

namespace kalmora {

// Verdicts of a check.
inline constexpr int kKeinUrteil = -1;  // no check made: shown as an empty cell
inline constexpr int kErmittelt = 0;
inline constexpr int kErfuellt = 1;
inline constexpr int kNichtErfuellt = 2;

// "ermittelt", "ja", "nein" for 0, 1, 2; the empty text for anything else.
std::string UrteilText(int ergebnis);

// What the test or grading row `key` (its catalogue code, a geometric category key included) can
// give at all: the range of its catalogue entry; any value for a key the catalogue does not know.
const Wertebereich& MoeglicheWerte(std::string_view key);
// `ist` read as a measured value of `key`; none when it is empty, not a number, or a value its test
// cannot give (a test answered yes or no gives "1" or "0" and nothing else). Nothing of the kind is
// ever judged or given a category.
std::optional<double> MoeglicherMesswert(std::string_view ist, std::string_view key);

// Whether `key` is a test answered yes or no: its measured value is "1" for the answer that
// passes, "0" for the one that fails.
bool IstJaNeinPruefung(std::string_view key);

// Whether `key` is a test that only determines: its dialog records values or a text that are never
// compared with a limit (affinity, alkali and petrography, densities by pyknometer or basket,
// filler appearance and stability, shaking abrasion). A limit asked of it cannot be judged.
bool IstNurErmittelndePruefung(std::string_view key);

// A value below a limit, "<" followed by the limit ("<0.015", as the chemical tests state what is
// below their detection limit): that limit; none for any other text.
std::optional<double> KleinerGrenze(std::string_view ist);

// The reading of bounds and measured values in the checks: leading white space, an optional
// sign, digits with "." as the decimal point and an optional exponent; it stops at the first
// other character, so a "," ends the number. No number gives 0.
double LeseAnforderungsZahl(std::string_view text);

// How a check reads a condition it is handed.
enum class BedingungsArt {
  Einzelpruefung,     // field 3 of a single-test requirement: range, "LE"/"LT"/"GE"/"GT" with a value,
                      // "NURERMITTELN" or a text with "keine Anforderung" ("," read as ".")
  Sieb,               // a grading condition: "100", a range, the operators with "EQ", "NURERMITTELN" or
                      // a text with "keine Anforderung"
  Bruchflaechigkeit,  // three blank-separated parts, each "-", a range, an operator or a number
};
// True when the checks read the condition as a limit or as "determine only"; false for a text
// they would judge "nein" whatever the measured value: words, a plain number where an operator is
// needed, an unknown operator code, a bound that is no number or has more after it ("12a", "3,5"
// where only "." is read), a range whose lower bound lies above its upper one, and a bound outside
// `bereich`, what the test's values can be ("85-999" for a passing). The material program asks
// this before it stores what was typed.
bool IstLesbareBedingung(std::string_view bedingung, BedingungsArt art, const Wertebereich& bereich);

// Single-test requirement. key is the catalogue code of the test (the test key without "PC_")
// or a geometric category key. ergebnis receives kErmittelt, kErfuellt or kNichtErfuellt, or
// kKeinUrteil when nothing was measured, when the measured value is not a number or one its test
// cannot give (MoeglicherMesswert), when the condition is no limit the check can read (no range,
// no known operator code: "max. 25", "<= 1,0", a bare number, nothing), when the limit of a range
// or operator is not a number, or for a limit asked of a test that only determines
// (IstNurErmittelndePruefung). A yes/no test is met by its passing answer and determined only
// where nothing more is asked. A value "<X" (KleinerGrenze) lies somewhere below X, X unrounded:
// it meets an upper bound and fails a lower bound at or above X; against a bound below X it is not
// judged. A bound means one number however it is written, and rounding must not lift X onto it.
// An exponent ("1e-5", "1E-5") is read in either case.
void PruefeAnforderung(std::string_view soll, std::string_view ist, std::string_view key, int& ergebnis);

// The conditions themselves, below the judge: they know no test and so no range; a row's verdict
// comes from PruefeAnforderung and PruefeSiebAnforderung.
// A range or operator condition ("LE", "LT", "GE", "GT"); the measured value is rounded to the
// decimals of the bound first, except against a bound in exponent form ("1e-5", "1E-5"). The tolerance
// absorbs only the binary noise of doubles, relative to the bound (a billionth of it), so that
// 9.9e-6 never meets "GE_1e-5". Any other text is false, and so is a value or bound that is not a
// number. Values and bounds are read strictly ("," or ".").
bool PruefeBedingung(std::string_view bedingung, std::string_view ist);

// Like PruefeBedingung, but a range is checked without tolerance and a plain number is compared
// with the value to three decimals (both truncated).
bool PruefeBedingungOderWert(std::string_view bedingung, std::string_view wert);

// Crushed particles: three blank-separated conditions against the fields 0, 4 and 3 of the
// "|"-joined measured values (shares, judged by the range of BRUCHFLAECHIGKEIT_KAT). kKeinUrteil
// when none of the three was measured ("||||"), when one is not a number or a share no sample can
// have, when no condition could be tested against a measured field, or for a limit that is not a
// number; otherwise three "-" conditions give kErmittelt.
void PruefeBruchflaechigkeit(std::string_view anforderung, std::string_view ist, int& ergebnis);

// The first group of the table whose condition the value meets, with "|" separators; the value
// itself for a group "=IST"; the empty text when no group fits and for a value MoeglicherMesswert
// refuses for `key`.
std::string ErmittleIstwertKategorie(std::string_view ist, std::string_view tabelle, std::string_view key);

// The crushed-particle category: name, "|" and the three conditions of the first group that fits;
// the empty text when nothing (possible) was measured.
std::string ErmittleBruchflaechigkeitKategorie(std::string_view ist, std::string_view tabelle);

// Grading requirements.
enum class SiebGruppe {
  Keine,
  UnterUeberkorn,  // UNTERK_KL_D_DURCH_2, UNTERK_KL_D, UEBERK_GR_D, UEBERK_GR_D_MAL_14, UEBERK_GR_D_MAL_2
  Zwischensieb,    // ZWSIEB_A0 .. ZWSIEB_C5
  Feinanteile,     // MIN_FEINANTEILE, MAX_FEINANTEILE
  Klasse,          // GROBFEIN, FEINHEITSIEBLINIE
};
SiebGruppe ErmittleSiebGruppe(std::string_view key);

// One grading requirement; ergebnis receives kErmittelt, kErfuellt or kNichtErfuellt, or
// kKeinUrteil for an empty value, a share (for a class: the number it is named after) that is not
// a number or that its row cannot give (a passing above 100), or a limit that is not a number.
void PruefeSiebAnforderung(std::string_view soll, std::string_view ist, std::string_view key, int& ergebnis);
// "100" (the value must be the text "100"), a range or an operator, "EQ" included.
bool PruefeSiebBedingung(std::string_view bedingung, std::string_view ist);
// Intermediate-sieve requirement "flag|sieve|sieve 2|value|code|value 2": kErfuellt,
// kNichtErfuellt, or kKeinUrteil when a value is not a number. The code "SP" is the span from
// the first to the second value.
int PruefeZwischensieb(std::string_view soll, std::string_view ist);
// The category lookup of the grading list (no "=IST" group); none for a value MoeglicherMesswert
// refuses for the row `key`.
std::string ErmittleSiebKategorie(std::string_view ist, std::string_view tabelle, std::string_view key);

}  // namespace kalmora
