#pragma once
#include <optional>
#include <string_view>

#include "common/KeyValueFile.h"
#include "werk/basis/Vorschrift.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CMaterialDaten;

// A stored test result judged again against the requirements of `material` under `vorschriften`,
// as its result dialog judges it when reopened and confirmed without a change: the same lists,
// each against the value the dialog judged, read from the stored result (never computed again
// from the single values, which a sheet may have handed over unrounded). The result text itself
// stays as stored; per regulation it is filled anew, and the status follows the dialog's rule.
// nullopt for a result that holds no placeholders to fill (nothing stored, or a text of another
// form): it is left as it is. `nebenwerte`: the texts of the lab number the dialog reads beside
// its result (the Proctor worksheet's record, "PC_PROCTOR_DATA").
std::optional<PruefErgebnis> BeurteileGespeichertesErgebnis(int pruefNr, std::string_view ergebnis,
                                                            const CMaterialDaten* material,
                                                            const VorschriftenListe& vorschriften,
                                                            const KeyValueMap& nebenwerte = {});

}  // namespace kalmora
