#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kalmora {

// The shape index from the masses of poorly and well shaped particles per fraction: per row and
// in total the masses and shares; the total share of poorly shaped particles is the result.
inline constexpr int kKornformZeilen = 15;  // fourteen fractions and an unused row
// The fraction of each row ("" for the last, which stays disabled).
std::string_view KornformFraktion(int zeile);

struct KornformZeile {
  std::string schlecht, gut;                     // typed masses [g]
  std::string summe, anteilSchlecht, anteilGut;  // computed
  // What is impossible about each typed mass (German, "" when nothing is): a mass below 0.
  std::string schlechtUnmoeglich, gutUnmoeglich;
};
struct KornformBlatt {
  std::array<KornformZeile, kKornformZeilen> zeilen;
  KornformZeile gesamt;  // the total row
};

// Computes the totals and shares from the masses as typed (never rewritten); only the results are
// rounded, once. A mass that is not a number or is below 0 (named) leaves its row and the totals
// empty.
void BerechneKornform(KornformBlatt& blatt);
// Rows in order, poorly then well shaped mass, each followed by "|"; as typed, escaped
// (MaskiereText) where a text holds a separator.
std::string PackeKornform(const KornformBlatt& blatt);
KornformBlatt LeseKornform(std::string_view rohdaten);
// The result: the total share of poorly shaped particles ("" when not computed).
inline const std::string& KornformErgebnis(const KornformBlatt& blatt) { return blatt.gesamt.anteilSchlecht; }

}  // namespace kalmora
