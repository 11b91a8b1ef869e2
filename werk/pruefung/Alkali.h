#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// Alkali-sensitive constituents: the summary text of the alkali test and the worksheet that
// computes it from the weighings of the petrographic test, the flint density and the NaOH test.

// The two sheets of the alkali test dialog, by the names the sheet table knows them: the form
// for the summary values and the worksheet.
inline constexpr std::string_view kAlkaliEingabeBlatt = "CPcDlg_B_AlkaliEin";
inline constexpr std::string_view kAlkaliRechenBlatt = "CPcDlg_B_AlkaliRech";

// Summary text: four "|" fields of "@" lists: 12 petrographic values, 30 NaOH-test values, 10
// class indices (0 none, 1..3 classes I..III; opal sandstone of the five grain classes, then
// opal sandstone and flint), 5 check states.
constexpr int kAlkaliPetro = 12;
constexpr int kAlkaliNaoh = 30;
constexpr int kAlkaliKlassen = 10;
constexpr int kAlkaliEinstufungen = 5;

// The one reader and writer of the summary text: a value is stored as typed, its separators
// escaped (MaskiereText), so that it reads back byte for byte.
// Element i of field `feld` for i < n (an empty text past the end).
std::vector<std::string> LeseListenFeld(std::string_view text, int n, int feld);
std::vector<int> LeseZahlenFeld(std::string_view text, int n, int feld);
// Field `feld` becomes the values joined by "@".
void SchreibeListenFeld(std::string& text, const std::vector<std::string>& werte, int feld);
void SchreibeZahlenFeld(std::string& text, const std::vector<int>& werte, int feld);
// Replaces one element of one field, keeping the rest.
void SetzeListenElement(std::string& text, int feld, int element, std::string_view wert);

// A typed value that is neither a number, nor empty, nor "-": it is kept as typed, shown marked
// and counts as missing.
bool IstAlkaliTippfehler(std::string_view wert);

// What is impossible about each value of the summary form (German, "" for a possible value, an
// empty one, "-" and a typo), the 12 petrographic values first, then the 30 of the NaOH test: a
// mass below 0 (as the worksheet's masses), a share outside the range test `pruefNr`'s catalogue
// entry gives its values, a weighted sum of shares below 0, a flint density of 0 or below.
std::vector<std::string> UnmoeglicheAlkaliWerte(const std::vector<std::string>& petro,
                                                const std::vector<std::string>& naoh, int pruefNr);

// The form of the summary values: trimmed, a number as typed with at least the decimals of its
// value ("1000" gives "1000.0", "12,345" "12.345"); "-", a typo and a value the test cannot give
// (UnmoeglicheAlkaliWerte) stay as they are.
void NormiereAlkaliWerte(std::vector<std::string>& petro, std::vector<std::string>& naoh, int pruefNr);

// Worksheet: columns 0..4 the grain classes 1/2, 2/4, 4/8, 8/16, 16/32, rows 0..20.
constexpr int kAlkaliKoernungen = 5;
constexpr int kAlkaliZeilen = 21;
constexpr int kAlkaliMarken = 30;  // mark 6 * c + k: k 0..2 "E I-O".."E III-O", 3..5 "E I-OF".."E III-OF"

struct ALKALI_ZELLE {
  int spalte;
  int zeile;
};
// The 43 cells that can be marked and that the clipboard copies, in their fixed order.
const std::vector<ALKALI_ZELLE>& AlkaliEingabeZellen();
// Cells the tester types into.
bool IstAlkaliEingabe(int spalte, int zeile);
// The row whose value row `zeile` shows while the tester has typed none into it: "Flint trocken"
// (7) that of "Flint" (3), "Einwaage GNE oder GPO" (13) that of "Opalsandstein" (5); -1 for
// every other row.
int AlkaliQuelle(int zeile);

struct ALKALI_BLATT {
  std::array<std::array<std::string, kAlkaliZeilen>, kAlkaliKoernungen> werte;
  std::array<std::string, kAlkaliMarken> marken;                              // "X" or ""
  std::array<std::array<bool, kAlkaliZeilen>, kAlkaliKoernungen> markiert{};  // input missing
  // Per typed cell: what is impossible about it or a share computed from it (German), "" for
  // nothing.
  std::array<std::array<std::string, kAlkaliZeilen>, kAlkaliKoernungen> unmoeglich{};
  // What the worksheet last showed in a row that takes its source's value (AlkaliQuelle). While
  // the row holds that text, or none, it follows its source; any other text is the tester's.
  std::array<std::array<std::string, kAlkaliZeilen>, kAlkaliKoernungen> kopie{};
  // The tester typed into such a row, or it was stored so: the value is theirs whatever its text
  // (also the one the row showed), until the cell is emptied.
  std::array<std::array<bool, kAlkaliZeilen>, kAlkaliKoernungen> eigen{};

  // The row follows its source.
  bool FolgtQuelle(int spalte, int zeile) const;

  std::string& Wert(int spalte, int zeile) {
    return werte[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)];
  }
  const std::string& Wert(int spalte, int zeile) const {
    return werte[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)];
  }
};

// Worksheet text: items "M<column><row, two digits>:value|" of the cells that hold a text, a
// typed one as typed (a typo too), its separators escaped (MaskiereText); column 5 holds the
// first 21 class marks. A row that follows its source is not stored (it takes it again when
// read); a stored one is the tester's value. An older text without escapes reads as it did.
ALKALI_BLATT LeseAlkaliArbeitsblatt(std::string_view text);
std::string PackeAlkaliArbeitsblatt(const ALKALI_BLATT& blatt);

// Computes every derived row, the marks of missing inputs and the class marks. Typed masses count
// as typed (shown with at least the worksheet's decimals); a typed mass below 0 counts as missing
// and is named in `unmoeglich`; a row that follows its source shows the source's value as it
// stands now, nothing while the source is empty, not a number or below 0. A share the classes
// are judged by (opal sandstone WO>4, reactive flint WrF) outside the range of test `pruefNr`'s
// catalogue entry is not shown and gives its grain class no class; the typed cells it comes from
// are named in `unmoeglich`.
void BerechneAlkaliwerte(ALKALI_BLATT& blatt, int pruefNr);

// The worksheet's results into the summary text (check states kept); a cell that is not a number,
// or a mass named as impossible, goes in empty.
void SchreibeAlkaliZusammenfassung(const ALKALI_BLATT& blatt, std::string& zusammenfassung);

}  // namespace kalmora
