// The material list of a plant ("#<id>.werkSortels") and its order file, as the workbook's picker
// and the material program read them, and the texts the material program writes of them.
#include <algorithm>
#include <set>

#include "common/FolderScan.h"
#include "common/NameCheck.h"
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

  MaterialListeLesen lesen;
  (void)LadeWerkMaterialien(daten, werkId, &lesen);
  (void)LeseReihenfolge(FileBytesToText(teile[1]));

  const GeladeneMaterialien sortel = LadeSortelMaterialien(daten, werkId);
  const std::string liste = BaueMaterialListeText(sortel.zeilen, sortel.unlesbar);
  const std::string reihenfolge = BaueReihenfolgeText(sortel.zeilen);
  if (sortel.listeGesperrt || sortel.reihenfolgeGesperrt) return 0;  // such files are never written

  // Writing the list again keeps every name it held (trimmed, in row order, the unreadable ones
  // last, under the format mark), but for a second line of a file and a refused line whose file
  // another line names; and it names nothing the list did not (regardless of case).
  const auto sortiert = [](std::vector<std::string> namen) {
    std::sort(namen.begin(), namen.end());
    return namen;
  };
  const std::vector<std::string> vorher = sortiert(IndexEntries(FileBytesToText(teile[0])));
  const std::vector<std::string> geschrieben = sortiert(IndexEntries(liste));
  std::set<std::string> schluessel, vorherSchluessel;
  for (const std::string& name : geschrieben) schluessel.insert(FileNameKey(name));
  for (const std::string& name : vorher) vorherSchluessel.insert(FileNameKey(name));
  for (const std::string& name : vorher) {
    const std::string datei = IsSafeNamePart(name) ? FileNameKey(name) : RefusedLineFileKey(name);
    fuzz::Require(std::binary_search(geschrieben.begin(), geschrieben.end(), name) ||
                  (!datei.empty() && schluessel.count(datei) != 0));
  }
  for (const std::string& name : geschrieben) fuzz::Require(vorherSchluessel.count(FileNameKey(name)) != 0);

  // Written as the material program writes them, list and order file give the same rows again.
  fuzz::PutFile("materialien/#daten/#materialien/#240312081530.werkSortels", TextToFileBytes(liste));
  fuzz::PutFile("materialien/#daten/#materialien/#reihenfolge_werkid_240312081530", TextToFileBytes(reihenfolge));
  const GeladeneMaterialien wieder = LadeSortelMaterialien(daten, werkId);
  std::vector<std::string> zeilenNamen;
  for (const auto& m : sortel.zeilen) zeilenNamen.push_back(MaterialDateiname(*m));
  zeilenNamen = sortiert(std::move(zeilenNamen));
  const bool doppelt = std::adjacent_find(zeilenNamen.begin(), zeilenNamen.end()) != zeilenNamen.end();
  // A name the order file gives twice moves its row twice: only then may the rows change places.
  if (!doppelt) fuzz::Require(BaueMaterialListeText(wieder.zeilen, wieder.unlesbar) == liste);
  fuzz::Require(sortiert(IndexEntries(BaueMaterialListeText(wieder.zeilen, wieder.unlesbar))) == geschrieben);
  return 0;
}
