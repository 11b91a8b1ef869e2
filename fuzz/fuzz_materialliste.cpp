// The material list of a plant ("#<id>.werkSortels") and its order file, as the workbook's picker
// and the material program read them, and the texts the material program writes of them.
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "sortel/SortelMaterialien.h"
#include "werk/basis/MaterialListe.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path daten = fuzz::ScratchFolder() / "materialien";
  static const bool angelegt = [] {
    // Two materials the list may name, one of another plant.
    fuzz::PutFile("materialien/#daten/#materialien/#240312090512.material",
                  "WERK_ID=240312081530\r\nMATERIALBEZEICHNUNG=Schotter 32/56\r\n");
    fuzz::PutFile("materialien/#daten/#materialien/#240312091147.material",
                  "WERK_ID=1\r\nMATERIALBEZEICHNUNG=Splitt 2/5\r\n");
    return true;
  }();
  (void)angelegt;
  const std::string werkId = "240312081530";
  const std::vector<std::string> teile = fuzz::Parts(fuzz::Bytes(data, size), 2);
  fuzz::PutFile("materialien/#daten/#materialien/#240312081530.werkSortels", teile[0]);
  fuzz::PutFile("materialien/#daten/#materialien/#reihenfolge_werkid_240312081530", teile[1]);

  std::vector<std::string> unlesbar;
  (void)LadeWerkMaterialien(daten, werkId, &unlesbar);
  (void)LeseReihenfolge(FileBytesToText(teile[1]));

  const GeladeneMaterialien sortel = LadeSortelMaterialien(daten, werkId);
  (void)BaueMaterialListeText(sortel.zeilen, sortel.unlesbar);
  (void)BaueReihenfolgeText(sortel.zeilen);
  return 0;
}
