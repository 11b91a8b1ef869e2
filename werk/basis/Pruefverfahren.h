#pragma once
#include <array>
#include <string>
#include <string_view>

#include "common/Wertebereich.h"

namespace kalmora {

// The test catalogue: one fixed entry per test procedure (numbers 1 to 101) and per certificate
// and grading item (201 to 242). The number is the test kind everywhere; "PC_" + code is the
// lab-number key of the result and code the material's requirement key. Shared by werk and
// sortel, which must see the same rows.
struct PRUEFVERFAHREN {
  int nummer = 0;
  std::string_view code;        // empty only in the group-heading rows
  std::string_view schluessel;  // requirement-category table offered by sortel; often empty
  std::string_view kurzname;
  std::string_view langname;  // never empty for a table row: falls back to the short name
  std::string_view norm;
  std::string_view einheit;
  std::string_view anwendung;
  // '*' (test or item) or '.' (group heading), then '+' or '.', then two zero bytes.
  std::array<char, 4> markierung{};
  std::string_view text1;  // the number before its first "," is the count of single values
  std::string_view text2;
  std::string_view text3;
  int versteckt = 0;  // bit 0: entered together with its partner, not listed by the hub
  // What its actual value (and each single value) can be at all; a typed value outside is
  // impossible and never judged.
  Wertebereich bereich{};
  // A test whose dialog holds values of several kinds, one kind per row (densities beside a water
  // absorption, a loss beside strength values): the range of each row, `zeilen` of them.
  std::array<Wertebereich, 4> zeilenBereiche{};
  int zeilen = 0;

  bool IstVersteckt() const { return (versteckt & 1) != 0; }
  // The range of the single values in row `zeile` (from 0) of its dialog: the row's own where the
  // entry has one, else `bereich`.
  constexpr const Wertebereich& BereichDerZeile(int zeile) const {
    return zeile >= 0 && zeile < zeilen ? zeilenBereiche[static_cast<std::size_t>(zeile)] : bereich;
  }
};

inline constexpr std::size_t kPruefverfahrenAnzahl = 143;
inline constexpr std::size_t kPruefverfahrenReihenfolgeAnzahl = 87;

// Ascending by number: 1..101 at positions 0..100, 201..242 at positions 101..142.
extern const std::array<PRUEFVERFAHREN, kPruefverfahrenAnzahl> PruefverfahrenKatalog;
// The order in which the hub lists the tests and the lab number builds its status strings.
// Not sorted (17 before 16, 22 before 21, 47, 51, 42 between 40 and 52).
extern const std::array<int, kPruefverfahrenReihenfolgeAnzahl> PruefverfahrenReihenfolge;

// The entry with that number, or the fallback entry (number 0, every text empty, marks zero).
const PRUEFVERFAHREN& SuchePruefverfahren(int nummer);

// The test line "%s|%s|%d|PC_%s|%s|%s|%s|%s|%s|%s": "+" when the second mark is '+', standard,
// number, code, short name, usage, text 1, text 2, text 3, unit. Texts are carried unchanged.
std::string FormatierePruefverfahren(const PRUEFVERFAHREN& eintrag);

}  // namespace kalmora
