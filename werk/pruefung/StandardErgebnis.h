#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

// The values of the standard test-result dialog without its window: up to five single values,
// their mean as the actual value, the "<" mode of the chemical tests 54 to 58, the rounding of
// test 80 and the extra groups of tests 20, 28, 31, 37, 38, 76 and 95.
//
// `pruefverfahren` is always the catalogue's test line ("|"-separated; field 6 "n, code of a
// single value", field 7 "…, code of the actual value").
inline constexpr int kStandardEinzelwerte = 5;
using StandardEinzelwerte = std::array<std::string, kStandardEinzelwerte>;
// The unrounded value behind a single value that a calculation sheet handed back (none for a
// typed one): the actual value is computed from it, so a sheet's value is rounded only once.
using StandardGenau = std::array<std::optional<double>, kStandardEinzelwerte>;

// The number before the first "," of field 6; 0 (or less) counts as 1, more than 5 as 5.
int AnzahlEinzelwerte(std::string_view pruefverfahren);
// The value formatted with the code after the first "," of field 6 + welches (0 a single value,
// 1 the actual value), see FormatiereWert. An empty value stays empty.
std::string FormatiereNachKatalog(std::string_view pruefverfahren, std::string_view wert, int welches);
// A typed single value by the code for a single value: a count of decimals pads it to them but
// never cuts what was typed (FormatTypedValue: "1,02" with 1 gives "1.02"); under a "g" or "e"
// code it stays as typed, "," written as ".".
std::string FormatiereGetipptNachKatalog(std::string_view pruefverfahren, std::string_view wert);
// The number itself by that code, without a six-decimal text in between.
std::string FormatiereZahlNachKatalog(std::string_view pruefverfahren, double wert, int welches);
// The evaluation value of the "<" mode: "<" and the limit that was typed, which the judge takes as
// a value just below it (KleinerGrenze).
std::string KleinerAls(std::string_view grenze);

// Tests 54 to 58: the actual value may be a detection limit ("<").
bool HatKleinerModus(int pruefNr);
// Tests 20 and 28: particle density and particle shape beside the values.
bool HatKornformFelder(int pruefNr);
// Tests 31, 37, 38, 76, 95: one remembered text beside the values. The key prefix of its
// remembered texts ("" for other tests) and the caption of its label.
std::string ZusatzComboPraefix(int pruefNr);
std::string ZusatzComboBeschriftung(int pruefNr);

// What the dialog shows of a stored result.
struct StandardEingabe {
  // The first five of the value part: those past the catalogue's n are kept and shown, never counted.
  StandardEinzelwerte einzelwerte;
  // The value part after the fifth value, as stored: no field shows it, it is never counted and
  // OK writes it back after the five.
  std::string weitere;
  bool kleiner = false;    // tests 54-58: set unless group 5 is exactly "_NULL_"
  std::string rohdichte;   // tests 20, 28: field 0 of group 5
  std::string kornform;    // tests 20, 28: field 1 of group 5
  std::string zusatzText;  // tests 31, 37, 38, 76, 95: group 5
};
StandardEingabe LeseStandardErgebnis(int pruefNr, std::string_view pruefverfahren, std::string_view ergebnis);

// The value part after its fifth value (after the fifth blank), as it stands.
std::string WerteNachDemFuenften(std::string_view wertteil);

// The values of a row past its count `n`: those in its fields, then those after them (`weitere`).
std::vector<std::string> WerteNachDerAnzahl(const StandardEinzelwerte& werte, int n, std::string_view weitere);
// A count of single values as the notes name it (German): "einen Einzelwert", "3 Einzelwerte".
std::string AnzahlEinzelwerteText(int n);

// What the dialog says of stored single values past the catalogue's count n, in its fields and
// after them (`weitere`, blank-separated) (German): not counted, and kept at OK; "" when there
// are none.
std::string UeberzaehligeEinzelwerte(std::string_view pruefverfahren, const StandardEinzelwerte& werte,
                                     std::string_view weitere = {});

struct StandardIstwert {
  StandardEinzelwerte einzelwerte;   // the first n re-formatted (or normalised in "<" mode)
  std::string istwert;               // "" when no single value is given
  std::optional<double> ungerundet;  // the mean behind `istwert`, before its one rounding
  std::string auswertung;            // the value shown that the requirement list judges
  // Per single value: what is impossible about it (German), "" for a possible one.
  StandardEinzelwerte unmoeglich;
};
// The single values as typed, padded to the catalogue's decimals (FormatiereGetipptNachKatalog;
// in "<" mode only normalised, their decimals kept); the actual value = the mean over the
// non-empty ones as typed, rounded once by the catalogue, in "<" mode the first single value
// instead; test 80 rounds its first value up (+0.499, no decimals).
// A single value that a sheet handed back (the caller drops it once the field is typed in) is
// shown and counted from its unrounded value `genau`. A single value that is not a number stays as typed and leaves
// the actual value empty (not judged); so does one outside the range of the test's catalogue
// entry (the test named in field 2 of `pruefverfahren`), which is also named in `unmoeglich`.
// The evaluation value is the actual value, in "<" mode KleinerAls it, so that "< limit" passes a
// requirement "LT limit" however the bound is written; a condition with more decimals than the actual value judges
// the mean before its rounding (Auswertungswert, in BaueStandardWerte).
StandardIstwert BerechneStandardIstwert(int pruefNr, std::string_view pruefverfahren, const StandardEinzelwerte& werte,
                                        bool kleiner, const StandardGenau& genau = {});

// The five single values joined by one blank each (empty ones included), then `weitere` after
// one more blank where it is not empty.
std::string BaueStandardWertteil(const StandardEinzelwerte& werte, std::string_view weitere = {});
// The group after the frame's groups: 20, 28 "[density|shape]" ("," written as "."); 31, 37,
// 38, 76, 95 "[text]"; 54-58 "[_KLEINER_]" or "[_NULL_]"; otherwise "[]". Typed texts are
// escaped (GetipptGespeichert), so they read back as typed.
std::string BaueStandardSuffix(int pruefNr, bool kleiner, std::string_view rohdichte, std::string_view kornform,
                               std::string_view zusatzText);

// The values of the standard dialog as typed.
struct StandardWerte {
  StandardEinzelwerte einzelwerte;
  StandardGenau genau;  // behind the single values a sheet handed back
  std::string weitere;  // stored after the fifth value (StandardEingabe::weitere), kept
  bool kleiner = false;
  std::string rohdichte;   // tests 20, 28
  std::string kornform;    // tests 20, 28
  std::string zusatzText;  // tests 31, 37, 38, 76, 95
};
// The standard dialog's part of the result: the single values formatted (one that is not a
// number or is impossible is stored empty), their actual value (BerechneStandardIstwert), complete when there is
// one, the value part, the suffix, and the
// requirement list of the frame judged against the evaluation value.
PruefWerte BaueStandardWerte(int pruefNr, std::string_view pruefverfahren, const StandardWerte& werte,
                             const CSollListe_eineAnford& liste);
// The single values with the unrounded values a sheet handed back (`werte.genau`) written as texts
// (UebergabeTexte: at least the decimals shown, and as many more as keep the actual value and the
// verdicts of `liste`); nothing unrounded stays behind them. The values of "<" mode stay as they are.
StandardEinzelwerte StandardUebergabe(int pruefNr, std::string_view pruefverfahren, const StandardWerte& werte,
                                      const CSollListe_eineAnford& liste);
// The whole stored result of the standard dialog.
PruefErgebnis BerechneStandardErgebnis(int pruefNr, std::string_view pruefverfahren, const PruefKopf& kopf,
                                       const StandardWerte& werte, const CSollListe_eineAnford& liste);

// The default remark texts of test 80 ("|" between entries, ";" a line break inside one).
extern const std::string_view kStandardBemerkungenTest80;

}  // namespace kalmora
