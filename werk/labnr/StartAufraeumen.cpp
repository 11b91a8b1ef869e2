#include "werk/labnr/StartAufraeumen.h"

#include <array>
#include <string_view>

namespace kalmora {

namespace fs = std::filesystem;

StartAufraeumErgebnis RaeumeBeimStartAuf(const fs::path& datenOrdner, CLaborNrBestand& bestand,
                                         const VorschriftenListe& werkVorschriften) {
  // The folders the workbook and the material program save into: lock, plant file, lab numbers
  // and their index, reports, remembered texts, the extendable lists, the materials.
  static constexpr std::array<std::string_view, 7> kOrdner = {"#lock",
                                                              "#daten",
                                                              "#daten/#werke",
                                                              "#daten/#labornummern",
                                                              "#daten/#zeugnisse",
                                                              "#daten/#materialien",
                                                              "#daten/#comboboxtexte"};
  StartAufraeumErgebnis ergebnis;
  for (std::string_view ordner : kOrdner) {
    ergebnis.entfernteTemporaere += kalmora::RemoveStaleTemporaryFiles(datenOrdner / fs::path(ordner));
  }
  ergebnis.aufgenommeneLaborNummern = bestand.NimmUngelisteteAuf(werkVorschriften, &ergebnis.index);
  return ergebnis;
}

}  // namespace kalmora
