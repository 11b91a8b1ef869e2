#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "werk/basis/Vorschrift.h"

namespace kalmora {

class CMaterialDaten;

// The stored record of a geometric test judged again against the requirements of `material`
// under `vorschriften`, as its dialog judges it when reopened and confirmed without a change: the
// values read from the record and computed again as the dialog computes them on opening (the
// flow coefficient from its times as typed, a share as typed rounded once; the crushed shares as
// stored, with the sum and the rest derived from them), a typo or an impossible value judged as
// none.
struct GeoBeurteilung {
  // The record as the dialog stores it from those values: the same bytes as stored for a record
  // the dialog wrote; typed values kept as stored (the crushed surfaces keep their record as
  // stored).
  std::string satz;
  std::string ergebnisListe;  // per regulation: "<¿<" id "¿" `satz` filled ">¿>"
  std::string status;
};
// For the tests with one value per record (237 to 241); nullopt for any other number and for a
// record without placeholders to fill (nothing stored), which stays as it is.
std::optional<GeoBeurteilung> BeurteileGeoSatz(int pruefNr, std::string_view satz, const CMaterialDaten* material,
                                               const VorschriftenListe& vorschriften);

}  // namespace kalmora
