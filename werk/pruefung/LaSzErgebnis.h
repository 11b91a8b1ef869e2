#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CSollListe_eineAnford;

// The paired strength tests (heat and sunburn, tests 17, 19, 22, 24, 27, 30): row 1 the mass
// loss, judged against the partner test one number lower; row 2 the strength value after the
// treatment, row 3 before; the result (the change of strength) judged against the test itself.
// Single-value mode (tests 17, 19, 27: one Los Angeles value per row) or three trials per row.

// Three values per row, rows 1, 2, 3.
using LaSzWerte = std::array<std::string, 9>;

bool IstLaSzEinzelwertModus(int pruefNr);
// Decimals of a single value of row `zeile` (0 to 2).
int LaSzStellen(int pruefNr, int zeile);

// The nine values from field 3 of group 1 (blank-separated; the three means after them are not read).
LaSzWerte LeseLaSzErgebnis(std::string_view ergebnis);

struct LaSzIstwerte {
  LaSzWerte werte;       // as typed, padded to the row's decimals; an empty value stays empty
  LaSzWerte unmoeglich;  // per value: what is impossible about it (Unmoeglichkeit), "" if nothing
  std::array<std::string, 3> mittel;
  std::array<std::optional<double>, 3> ungerundet;  // the means before their one rounding
  std::string ergebnis;  // the change of strength; "" unless rows 2 and 3 have a mean above 0
  std::optional<double> ergebnisUngerundet;
};
// Row 1 with 1 decimal; rows 2, 3 with 0 (single-value mode) or 2 decimals, never fewer than
// typed; the means with 1 (single-value mode: the value with its row's decimals).
// A mean is taken over the values present and is empty when there is none. Result: 17, 22, 24,
// 30 mean 2 - mean 3; 19 and 27 (mean 2 - mean 3) / mean 3 * 100 with no decimals; of the rows'
// unrounded means, rounded once (none unless the means shown are above 0).
// A sheet's value counts in its row's mean by its unrounded value in `genau` (by value index).
// A value outside the range of its row (the test's catalogue entry: the loss, the strength values)
// stays as typed, named in `unmoeglich`, and leaves its row without a mean, as one that is not a
// number does; neither is stored.
LaSzIstwerte BerechneLaSz(int pruefNr, const LaSzWerte& werte, const GenauWerte& genau = {});

// What the dialog says of values stored in the fields single-value mode does not use (German):
// shown in those fields, never counted, kept at OK; "" when they hold none (or "-").
std::string UeberzaehligeLaSzWerte(int pruefNr, const LaSzWerte& werte);

// The result: group 1 the nine values and the three means (blank-separated; "-" for the values
// that single-value mode does not use, unless they hold a value stored), group 2 the change of
// strength; complete when row 1 has a mean. `eigene` judges the change, `partner` the mean of row 1.
PruefWerte BaueLaSzWerte(int pruefNr, const LaSzWerte& werte, const CSollListe_eineAnford& eigene,
                         const CSollListe_eineAnford& partner, const GenauWerte& genau = {});
// The result text and its text per regulation of either list, each followed by the group
// "[" required "|" category "|" verdict "]" of the partner list's row of the same regulation
// ("[||]" when the partner does not require it; a regulation that requires only the partner has
// the own placeholders empty). Status: the own list's, the partner's where that reads "2" or the
// own reads "9".
PruefErgebnis BaueLaSzErgebnis(const PruefKopf& kopf, const PruefWerte& werte, const CSollListe_eineAnford& eigene,
                               const CSollListe_eineAnford& partner);
// The same from a result text already built (or stored): `eigene` judged against the change of
// strength `istEigen`, `partner` against the mass loss `istPartner` (each, where it is judged
// unrounded, with its value as shown: SollBewertung::anzeige).
PruefErgebnis FuelleLaSzErgebnis(std::string ergebnis, const CSollListe_eineAnford& eigene, std::string_view istEigen,
                                 const CSollListe_eineAnford& partner, std::string_view istPartner,
                                 std::string_view anzeigeEigen = {}, std::string_view anzeigePartner = {});

}  // namespace kalmora
