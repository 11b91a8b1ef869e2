#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kalmora {

// Crushed and broken surfaces: the shares of totally crushed, partly crushed, other and totally
// rounded particles [M.-%] and the sum of the first two.
struct BruchAnteile {
  std::string vollstaendig, teilweise, sonstige;  // as typed, or as the sheet shows them
  std::string gerundet, summe;                    // computed
  // The three shares unrounded where they are the sheet's (BruchGenau): the sum and the rest are
  // computed of these, so that each is rounded only once.
  std::array<std::optional<double>, 3> genau{};
  // What is impossible (German, "" when nothing is): about each of the three typed shares, and
  // about the three together, whose sum leaves the totally rounded share below 0.
  std::array<std::string, 3> unmoeglich{};
  std::string zusammen{};

  bool Unmoeglich() const {
    return !zusammen.empty() || !unmoeglich[0].empty() || !unmoeglich[1].empty() || !unmoeglich[2].empty();
  }
  // One of the three typed shares is not a number.
  bool Tippfehler() const;
};

// Derives the sum of the first two shares and the rounded share (the rest to 100) from the shares
// as typed (or unrounded from the sheet), each rounded once; the typed texts are never rewritten.
// A share that is not a number, or one outside what the test can give, leaves both empty, as do
// typed shares that together exceed 100 however each was rounded (34, 34 and 33 do not: they
// leave the rounded share at -1). A typo or anything impossible leaves the whole result unjudged.
void BerechneBruchAnteile(BruchAnteile& a);
// How far the value a typed share stands for may lie below it: half a unit of its last digit
// ("34" 0.5, "33.6" 0.05); 0 for a text that is no number.
double BruchRundungsSpielraum(std::string_view text);
// The actual value the requirement list judges: the five shares joined by "|", the three typed
// ones rounded once; "" while a share is a typo or anything is impossible.
std::string BruchIstwert(const BruchAnteile& a);
// The record: the five shares, the placeholders and a trailing "@"; the three typed shares as
// typed, escaped (MaskiereText) where they hold a separator.
std::string BaueBruchSatz(const BruchAnteile& a);
BruchAnteile LeseBruchSatz(std::string_view satz);
// "9" when totally crushed, partly crushed and totally rounded are all empty, a share is a typo
// or anything is impossible; otherwise the requirement list's overall status.
std::string BruchStatus(const BruchAnteile& a, std::string_view listenStatus);

// The calculation sheet: masses of the four particle classes in one grain class (mode 1) or in up
// to six grain classes weighted by their masses from the grading curve (mode 2).
inline constexpr int kBruchZeilen = 6;
enum BruchSpalte { kM1 = 0, kMtc, kMpc, kMop, kMtr, kBruchSpalten };
struct BruchBerechnung {
  int modus = 1;
  std::array<std::string, kBruchZeilen> kornklassen;
  std::array<std::array<std::string, kBruchZeilen>, kBruchSpalten> massen;  // [spalte][zeile], typed [g]
  std::array<std::string, kBruchZeilen> einwaagen;                          // typed [g], mode 2
  // computed
  std::array<std::string, kBruchZeilen> zeilenSummen, abweichungen;
  std::array<bool, kBruchZeilen> markiert{};     // deviation beyond the tolerance
  std::array<std::string, 4> ergebnisse;         // Mtc, Mpc, Mop, Mtr [M.-%], each rounded once
  std::array<std::optional<double>, 4> genau{};  // the same unrounded
  std::array<std::string, 4> gewichteteMassen;
  std::string summeM1;
  // What is impossible about a typed mass or test portion (German, "" when nothing is): one below 0.
  std::array<std::array<std::string, kBruchZeilen>, kBruchSpalten> massenUnmoeglich;
  std::array<std::string, kBruchZeilen> einwaagenUnmoeglich;

  int Zeilen() const { return modus == 1 ? 1 : kBruchZeilen; }
  bool Warnung() const;  // any active row marked
};

// Computes from the masses and test portions as typed (never rewritten); only the results are
// rounded, once. A text that is not a number, or a mass below 0, leaves its row and the weighted
// results empty.
void BerechneBruch(BruchBerechnung& b);
// 42 fields each followed by "|": grain classes, the masses column after column, the test
// portions; in mode 1 the fields of rows 1-5 and all test portions are empty. Every text as
// typed (a typo too), escaped (MaskiereText) where it holds a separator.
std::string PackeBruch(const BruchBerechnung& b);
BruchBerechnung LeseBruch(std::string_view rohdaten, int modus);
// What the sheet hands back: the four class results joined by "|".
std::string BruchErgebnis(const BruchBerechnung& b);
// The unrounded shares behind shares shown as `anteile` (totally crushed, partly crushed, other),
// where those are what the sheet of raw data `rohdaten` in `modus` hands back; none for a share
// typed or changed since.
std::array<std::optional<double>, 3> BruchGenau(std::string_view rohdaten, int modus,
                                                const std::array<std::string, 3>& anteile);

}  // namespace kalmora
