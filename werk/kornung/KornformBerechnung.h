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
};
struct KornformBlatt {
  std::array<KornformZeile, kKornformZeilen> zeilen;
  KornformZeile gesamt;  // the total row
};

// Rounds the typed masses (one decimal) and computes the rest.
void BerechneKornform(KornformBlatt& blatt);
// Rows in order, poorly then well shaped mass, each followed by "|".
std::string PackeKornform(const KornformBlatt& blatt);
KornformBlatt LeseKornform(std::string_view rohdaten);
// The result: the total share of poorly shaped particles ("" when not computed).
inline const std::string& KornformErgebnis(const KornformBlatt& blatt) { return blatt.gesamt.anteilSchlecht; }

}  // namespace kalmora
