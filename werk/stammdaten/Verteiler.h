#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kalmora {

// The distribution table of a report's cover page: up to ten recipients with their numbers of
// copies, stored as "name@count|name@count|...".
inline constexpr int kVerteilerZeilen = 10;

struct VerteilerZeile {
  std::string name;
  std::string anzahl;
};
using VerteilerTabelle = std::array<VerteilerZeile, kVerteilerZeilen>;

// The first ten entries of a stored table; rows beyond its entries stay empty.
VerteilerTabelle LeseVerteiler(std::string_view wert);

// The first row with a name whose count is not a whole number of copies ("2"; empty is allowed),
// or -1 when every count may be stored. Blanks around a count do not count, and a count as it
// stands in the same row of `gespeichert` is the user's old entry, kept unjudged.
int ErsteUngueltigeAnzahl(const VerteilerTabelle& zeilen, const VerteilerTabelle& gespeichert);
// The German refusal of that row's count.
std::string AnzahlHinweis(const VerteilerZeile& zeile);

// The stored table: rows in order, names and counts trimmed (the rows too), rows without a name
// dropped with their count; line breaks turned into blanks, and each part escaped (MaskiereText),
// so a typed "@" or "|" reads back as typed and shifts no entry. LeseVerteiler undoes the escape
// and reads a table of an older build as it always did.
std::string BaueVerteiler(VerteilerTabelle& zeilen);

}  // namespace kalmora
