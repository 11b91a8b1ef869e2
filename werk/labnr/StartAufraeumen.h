#pragma once
#include <cstddef>
#include <filesystem>

#include "common/TextFile.h"
#include "werk/basis/Vorschrift.h"
#include "werk/labnr/LaborNrBestand.h"

namespace kalmora {

// What a run killed half way leaves behind, mended once when the plant workbook has loaded the
// lab numbers of the open plant: temporary copies of unfinished saves older than a day in the
// folders the workbook writes, and complete lab-number files of the plant that no index line names.
struct StartAufraeumErgebnis {
  int entfernteTemporaere = 0;
  std::size_t aufgenommeneLaborNummern = 0;
  kalmora::FileResult index;  // a failed index write after adding lab numbers back
};

StartAufraeumErgebnis RaeumeBeimStartAuf(const std::filesystem::path& datenOrdner, CLaborNrBestand& bestand,
                                         const VorschriftenListe& werkVorschriften);

}  // namespace kalmora
