#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CSollListe_eineAnford;

// The frost resistance tests of recycled and incineration-ash material: the loss by splitting of
// up to three grain-size fractions (rows) in three test portions, one mean per row; the full
// dialog (tests 47, 51) adds the fines found by sieving to the finest row's mean. Each row has a
// requirement list of its own (suffixes "0" to "3" of the placeholders).

// Rows 1-3, portions 1-3 each.
using FrostWerte = std::array<std::string, 9>;

struct FrostEingabe {
  std::string datum2;
  std::string koernung2;
  FrostWerte werte;
  std::string pruefFluessigkeit;  // group 5
};
// Group 1: field 1 date 1, field 2 grading 1 (the frame's), 3 date 2, 4 grading 2, 5 the values
// (blank-separated, "-" for an empty one).
FrostEingabe LeseFrostErgebnis(std::string_view ergebnis);
// The stored values after the dialog's fields (9 with three rows, 6 with two), as they stand: no
// field shows them, they are never counted and OK writes them back after the fields.
std::string FrostWerteNachDenFeldern(std::string_view ergebnis, int zeilen);

// The share below 0.063 mm found by sieving: field 1 of the fines text ("?datum?|" + the grading's
// value), "." the only decimal point; "" when the grading has none (empty or negative, as the
// "-1.0" it writes for no passing at 0.063 mm).
std::string FeinanteilSiebung(std::string_view feinText);

struct FrostIstwerte {
  FrostWerte werte;       // as typed, at least 1 decimal (FormatTypedValue); "-" and empty stay empty
  FrostWerte unmoeglich;  // per value: what is impossible about it (UnmoeglicherEinzelwert)
  std::array<std::string, 3> mittel;
  std::array<std::optional<double>, 3> ungerundet;  // the means before their one rounding
  std::string summe;                                // mean 3 + fines; "" without either
  std::optional<double> summeUngerundet;
};
// `zeilen` 3 (the full dialog) or 2; `ohneZeile2` for test 51, whose second row is unused: what a
// record holds there is kept as it stands, never counted.
// A mean is taken over the values present ("" when none); a sheet's value counts by its
// unrounded value in `genau` (by value index). A loss outside the range of test `pruefNr`'s
// catalogue entry stays as typed, is named in `unmoeglich` and leaves its row without a mean, as
// one that is not a number does; neither is stored.
FrostIstwerte BerechneFrost(int pruefNr, const FrostWerte& werte, int zeilen, bool ohneZeile2,
                            std::string_view feinText, const GenauWerte& genau = {});

// What the dialog says of values stored in the row a test without a second fraction does not use
// and of those past its fields (`weitere`, blank-separated) (German): never counted, kept at OK;
// "" when there are none.
std::string UeberzaehligeFrostWerte(bool ohneZeile2, const FrostWerte& werte, std::string_view weitere = {});

// The sheets behind the rows: rows 1-2 come from the frost sheet (the incineration-ash test: row 1
// from the weigh-in sheet), row 3 from the weigh-in sheet.
inline constexpr std::string_view kFrostBlatt = "C_B_PCDlg_FrostBerech2";
inline constexpr std::string_view kFrostEinwaageBlatt = "C_B_PCDlg_EinwaageRueckwaage";
// Raw data of rows 1-2 and of row 3 (the two-row dialog: rows 1-2 only).
using FrostRohdaten = std::array<std::string, 2>;
// Per value: one an earlier build took from a sheet whose stored raw data gives no result,
// exactly as the sheet shows it. Such values are not the test's: no field, mean or verdict takes
// them. Values typed by hand over the sheet, or beside raw data that gives a result, stand.
std::array<bool, 9> VeralteteFrostWerte(int pruefNr, const FrostWerte& werte, int zeilen, bool ohneZeile2,
                                        const FrostRohdaten& rohdaten);

// The lists in the order of their placeholder suffixes "0" to "3"; null where a list is unused.
using FrostListen = std::array<const CSollListe_eineAnford*, 4>;

struct FrostErgebnisEingabe {
  int pruefNr = 0;  // whose catalogue entry gives the range of the losses
  int zeilen = 3;
  bool ohneZeile2 = false;
  std::string feinText;
  std::string datum2;     // full dialog only
  std::string koernung2;  // full dialog only
  FrostWerte werte;
  GenauWerte genau;     // behind the values a sheet handed back
  std::string weitere;  // stored after the fields (FrostWerteNachDenFeldern), kept
  std::string pruefFluessigkeit;
};

// The judged values: list 0 mean 1, list 1 mean 2, list 2 mean 3, list 3 the sum (each as shown,
// or unrounded where a condition has more decimals, see Auswertungswert).
PruefWerte BaueFrostWerte(const FrostErgebnisEingabe& e, const FrostListen& listen);
// The result: "[flag][expression{{ERGAENZENDE_BEZ}}|date 1|grading 1|date 2|grading 2|values]
// [mean 1|mean 2|mean 3|sum][remark][{{SOLL0}}|...|{{ERFUELLT3}}][test liquid]" (the two-row dialog:
// dates 2 empty, two means, placeholders 0 and 1); complete when the sum (two rows: both means)
// exists. Each regulation's text is filled by its rows of every list; status over all lists.
PruefErgebnis BaueFrostErgebnis(const PruefKopf& kopf, const FrostErgebnisEingabe& e, const FrostListen& listen);

}  // namespace kalmora
