#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "werk/pruefung/StandardErgebnis.h"

namespace kalmora {

// The two-class test (CBR class at the start and after 28 days): the standard dialog's first
// row, a second row of single values with its mean, and the difference of the two means, judged
// against the requirement of the second test (its code the key of the second list).
//
// `pruefverfahren` is the test line of the first test; the second row is printed with its codes.

// The number of values of the second row: the count of the second test's catalogue entry.
int AnzahlZweiteReihe(int zweitePruefNr);

struct ZweiKlassenWerte {
  StandardEinzelwerte reihe1;
  StandardEinzelwerte reihe2;
  // Each row's values after its fifth, as stored: never counted, kept (StandardEingabe::weitere).
  std::string weitere1{};
  std::string weitere2{};
};

// The first row from the value part, the second from field 0 of group 6: five values each and
// what follows them.
ZweiKlassenWerte LeseZweiKlassenErgebnis(std::string_view pruefverfahren, int zweitePruefNr, std::string_view ergebnis);

// What the dialog says of stored values past each row's count (German), as
// UeberzaehligeEinzelwerte; "" when there are none.
std::string UeberzaehligeZweiKlassenWerte(std::string_view pruefverfahren, int zweitePruefNr,
                                          const ZweiKlassenWerte& werte);

struct ZweiKlassenIstwerte {
  StandardEinzelwerte reihe1;  // as typed, padded to the catalogue's decimals
  StandardEinzelwerte reihe2;
  std::string mittel1;
  std::string mittel2;
  std::string differenz;  // mean 2 - mean 1; "" unless both means exist
  // That difference unrounded: a condition finer than the shown one judges it.
  std::optional<double> differenzUngerundet{};
  // Per value of each row: what is impossible about it (UnmoeglicherEinzelwert), "" if nothing;
  // such a value is stored empty and leaves its row without a mean.
  StandardEinzelwerte unmoeglich1;
  StandardEinzelwerte unmoeglich2;
};
ZweiKlassenIstwerte BerechneZweiKlassen(std::string_view pruefverfahren, int zweitePruefNr,
                                        const ZweiKlassenWerte& werte);

// The result: the standard dialog's groups with the suffix "[]", then group 6 (the five
// second-row values joined by blanks and those after them, "|" mean 2, "|" difference) and group 7 with the
// placeholders "{{SOLL2}}", "{{IST2}}", "{{ERFUELLT2}}"; complete when both means exist.
// `liste1` judges mean 1, `liste2` the difference.
PruefWerte BaueZweiKlassenWerte(int pruefNr, std::string_view pruefverfahren, int zweitePruefNr,
                                const ZweiKlassenWerte& werte, const CSollListe_eineAnford& liste1,
                                const CSollListe_eineAnford& liste2);

}  // namespace kalmora
