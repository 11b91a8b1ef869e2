#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

// Small pieces the result dialogs with a grammar of their own share.

// A stored number read with "." as the only decimal point: a "," ends the number, a text
// without a number gives 0.
double PunktZahl(std::string_view text);

// Every list judged against its value fills the placeholders of its suffix in one text per
// regulation, starting from `ergebnis`; the status is FasseStatusZusammen (werk/anforderung) of the
// lists that ask something.
PruefErgebnis FuelleBewertungen(std::string ergebnis, const std::vector<SollBewertung>& bewertungen);

// A typed value as an actual value: rounded once to `stellen` decimals; "" for no number.
std::string EinmalGerundet(std::string_view getippt, int stellen);

// The unrounded values behind a dialog's values that a calculation sheet handed back, by the
// index of the value; none for a typed value (and past the end).
using GenauWerte = std::vector<std::optional<double>>;
std::optional<double> GenauBei(const GenauWerte& genau, std::size_t i);

// What is impossible about a single value that a result dialog averages or judges, outside the
// range its catalogue entry gives row `zeile` of test `pruefNr` (PRUEFVERFAHREN::BereichDerZeile),
// in German: "Einzelwert „-10“ (möglich: 0 bis 100 M.-%)"; "" for a possible value. `text` is read
// as typed, so that the dialog's rounding cannot turn -0.01 into 0.0; an empty text and one that
// is no number give "" (the latter is named as such). A sheet's value is judged by its unrounded
// value `genau`, which may carry the sheet's bias.
std::string UnmoeglicherEinzelwert(int pruefNr, int zeile, std::string_view text, std::optional<double> genau = {});
// Checks a single value that a row's mean is formed of, `getippt` as typed and `gezeigt` as the
// dialog shows it: what is impossible about it goes into `unmoeglich`, and such a value is shown as
// typed. False when it keeps the row from a mean: it is not a number or impossible.
bool ZaehltEinzelwert(int pruefNr, int zeile, std::string_view getippt, std::optional<double> genau,
                      std::string& gezeigt, std::string& unmoeglich);
// The same for a value `wert` that the dialog computes or reads by rules of its own, named
// `bezeichnung` and shown as `text`.
std::string Unmoeglichkeit(int pruefNr, int zeile, std::string_view bezeichnung, std::string_view text, double wert,
                           double toleranz = 0.0);

// The value requirement list `liste` judges for a value shown as `anzeige`, rounded once from
// `ungerundet`: the value shown, unless the condition of a row names another digit than it (in
// either way of writing numbers); then the unrounded value, which the judge rounds once, to that
// condition's decimals (0.74 shown as 0.7 fails "LE_0.71"; 5.45 shown as 5.5 meets "LE_5";
// 1.234e-5 shown as 1.23E-05 meets "GE_1.234e-5"). A value shown in exponent form is judged by its
// unrounded value; a value without an unrounded value as shown.
std::string Auswertungswert(const CSollListe_eineAnford& liste, const std::string& anzeige,
                            std::optional<double> ungerundet);
// The judging of `liste` for that value: Auswertungswert, with the value as shown beside it where
// the two differ, so that a row naming the value names it as shown.
SollBewertung Bewertung(const CSollListe_eineAnford& liste, const std::string& anzeige,
                        std::optional<double> ungerundet, std::string suffix);

// The value shown for `anzeige` (rounded once from `ungerundet`) where the verdict of `liste` rests
// on digits the shown form drops (9.996e-6 shown as 1.0E-5 fails "GE_1e-5" while 1.0E-5 would
// meet it; 5.45 shown as 5.5 meets "LE_5" while 5.5 would not): the same form with as many digits
// as the verdict needs ("9.996E-6", "5.45"), so that the value shown and printed never contradicts
// its verdict; `anzeige` otherwise.
std::string AnzeigeMitUrteilsStellen(const CSollListe_eineAnford& liste, const std::string& anzeige,
                                     std::optional<double> ungerundet);

// Why a complete result of a test that only determines has no verdict beside a limit of `liste`
// (German, naming the limits); "" where every row is judged or asks nothing to compare.
std::string OhneUrteilHinweis(const CSollListe_eineAnford& liste, bool komplett);

// Half a unit of the last digit a number text shows ("0.71" 0.005, "30" 0.5, "1.23E-05" 5e-8): how
// far the unrounded value behind it may lie.
double HalbeEinheit(std::string_view zahl);

// What a dialog says of stored single values it shows but never counts (German): each named,
// `grund` (a sentence) why they are not counted, and that OK keeps them; "" when `werte` holds
// none (empty ones and "-" are left out).
std::string NichtGezaehlteEinzelwerte(const std::vector<std::string>& werte, std::string_view grund);
// A blank-separated value part after its `n`-th value (after the n-th blank), as it stands; "" when
// it holds no more.
std::string WerteNachDemNten(std::string_view wertteil, int n);

// The values of a row that are not empty; their mean (sum / count) rounded once (FormatFixed) to
// `stellen` decimals, "" when none is given. A value with an unrounded value (`genau`, same
// index) counts by that, so that a sheet's values are rounded once, in the mean.
std::string MittelDerVorhandenen(const std::vector<std::string>& werte, int stellen, const GenauWerte& genau = {});
// That mean unrounded; none when no value is given.
std::optional<double> UngerundetesMittel(const std::vector<std::string>& werte, const GenauWerte& genau = {});

}  // namespace kalmora
