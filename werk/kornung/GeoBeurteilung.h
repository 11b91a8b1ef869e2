#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/KeyValueFile.h"
#include "werk/basis/Vorschrift.h"

namespace kalmora {

class CMaterialDaten;

// The stored record of a geometric test judged again against the requirements of `material`
// under `vorschriften`, as its dialog judges it when reopened and confirmed without a change: the
// values read from the record and computed again as the dialog computes them on opening (the
// flow coefficient from its times as typed, a share as typed rounded once; the crushed sum and
// rest from the shares as typed or unrounded from the sheet), a typo or an impossible value judged
// as none.
struct GeoBeurteilung {
  // The record as the dialog stores it from those values: the same bytes as stored for a record
  // the dialog wrote; typed values kept as stored (crushed shares stored without their sum and
  // rest keep their record as stored).
  std::string satz;
  std::string ergebnisListe;  // per regulation: "<¿<" id "¿" `satz` filled ">¿>"
  std::string status;
};
// For the tests with one value per record (237 to 241); nullopt for any other number and for a
// record without placeholders to fill (nothing stored), which stays as it is. `nebenwerte` are the
// lab number's texts the dialog keeps beside the record (its sheets' raw data and "_BOOL" flags,
// by key): the crushed particles take their unrounded shares from the sheet there, as the dialog
// does when it opens.
std::optional<GeoBeurteilung> BeurteileGeoSatz(int pruefNr, std::string_view satz, const CMaterialDaten* material,
                                               const VorschriftenListe& vorschriften,
                                               const KeyValueMap& nebenwerte = {});

}  // namespace kalmora
