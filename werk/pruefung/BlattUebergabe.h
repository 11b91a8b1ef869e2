#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

// How a calculation sheet's values reach a result dialog. A value handed over is a text, and that
// text is the value from then on: the dialog, when opened again, and every reader of the stored
// result judge it alone. A sheet that gives no value for a field erases only what it gave itself.

// What a dialog shows and judges from its values, to compare two ways of computing them: the
// derived values, whether the result is complete, and per judged list each row's category and
// verdict.
using Ergebnisbild = std::vector<std::string>;
Ergebnisbild Urteilsbild(const PruefWerte& werte);

// The decimals of a plain number text ("20.49" 2, "20" 0); none for an exponent form or a text
// that is not a number.
std::optional<int> Nachkommastellen(std::string_view text);

// The texts a sheet's unrounded values `genau` (by index; where there is none, `texte[i]` stays
// as it is) are handed over as: each with at least `stellen[i]` decimals and all with as few more
// as make `bild` of the texts alone the same as `bild` with the unrounded values. So the user sees
// what is judged, and the stored texts give the verdict the user saw (20.492 is "20.49" where 20.5
// would round to another actual value). `bild` gets the texts and the unrounded values behind them
// (none for the texts alone).
using BildDerWerte = std::function<Ergebnisbild(const std::vector<std::string>& texte, const GenauWerte& genau)>;
std::vector<std::string> UebergabeTexte(std::vector<std::string> texte, const GenauWerte& genau,
                                        const std::vector<int>& stellen, const BildDerWerte& bild);

// Whether the field text `feld` is what a sheet gave for one of its values: the text the sheet
// shows for it (`blattText`), or its unrounded value `genau` written with the field's own decimals,
// at least `stellen` (as a hand-over writes it, or an earlier build stored it). A field typed over
// with other digits is the user's own.
bool IstBlattwert(std::string_view feld, std::string_view blattText, std::optional<double> genau, int stellen);

// A sheet's values taken into fields: `neu[i]` (what the sheet hands back for field i, "" for none)
// replaces `felder[i]` when it holds a value; where it holds none, the field is emptied only while
// it holds what the sheet gave before this run (`vorher`, from the raw data it was opened on; none
// when there was none), so that a value typed by hand is never erased. `stellen[i]`: the decimals
// the dialog shows field i with.
void UebernehmeBlattwerte(std::vector<std::string>& felder, const std::vector<std::string>& neu,
                          const std::optional<std::vector<std::string>>& vorherTexte, const GenauWerte& vorherGenau,
                          const std::vector<int>& stellen);

}  // namespace kalmora
