#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/KeyValueFile.h"
#include "werk/basis/Vorschrift.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CMaterialDaten;

// A stored test result judged again against the requirements of `material` under `vorschriften`,
// as its result dialog judges it when reopened and confirmed without a change: the same lists,
// each against the value the dialog has from the stored values: a stored mean is never a source,
// and where the values give none, none is judged. The measured values stay as stored; the values
// derived from them (means, sums, differences, the flag of group 0) become the dialog's, shown with
// the digits their verdicts rest on, the text is filled anew per regulation, and the status
// follows the dialog's rule.
// nullopt for a result that holds no placeholders to fill (nothing stored, or a text of another
// form): it is left as it is.
// `feinanteil`: the share below 0.063 mm the lab number's grading holds now, which the frost dialog
// adds to mean 3 ("" none); without it (nullopt) the stored sum tells the share it was summed with.
// `nebenwerte`: the texts of the lab number the dialog reads beside its result (the Proctor
// worksheet's record, "PC_PROCTOR_DATA"; a sheet's raw data, "PC_" + code + "_BERECHNUNG").
std::optional<PruefErgebnis> BeurteileGespeichertesErgebnis(int pruefNr, std::string_view ergebnis,
                                                            const CMaterialDaten* material,
                                                            const VorschriftenListe& vorschriften,
                                                            const std::optional<std::string>& feinanteil = std::nullopt,
                                                            const KeyValueMap& nebenwerte = {});

}  // namespace kalmora
