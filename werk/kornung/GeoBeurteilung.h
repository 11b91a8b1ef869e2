#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "werk/basis/Vorschrift.h"

namespace kalmora {

class CMaterialDaten;

// The stored record of a geometric test judged again against the requirements of `material`
// under `vorschriften`, as its dialog judges it when reopened and confirmed without a change.
struct GeoBeurteilung {
  std::string ergebnisListe;  // per regulation: "<¿<" id "¿" the record filled ">¿>"
  std::string status;
};
// For the tests with one value per record (237 to 241); nullopt for any other number and for a
// record without placeholders to fill (nothing stored), which stays as it is.
std::optional<GeoBeurteilung> BeurteileGeoSatz(int pruefNr, std::string_view satz, const CMaterialDaten* material,
                                               const VorschriftenListe& vorschriften);

}  // namespace kalmora
