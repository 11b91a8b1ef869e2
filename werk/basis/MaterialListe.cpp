#include "werk/basis/MaterialListe.h"

#include <algorithm>
#include <system_error>

#include "common/Fields.h"
#include "common/FolderScan.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<CMaterialDaten> LeseMaterial(const fs::path& pfad) {
  auto material = std::make_unique<CMaterialDaten>();
  if (!material->LeseDatei(pfad)) return nullptr;
  return material;
}

}  // namespace

fs::path MaterialOrdner(const fs::path& datenOrdner) { return datenOrdner / "#daten" / "#materialien"; }

fs::path MaterialListePfad(const fs::path& datenOrdner, std::string_view werkId) {
  return MaterialOrdner(datenOrdner) / ("#" + std::string(werkId) + ".werkSortels");
}

fs::path ReihenfolgePfad(const fs::path& datenOrdner, std::string_view werkId) {
  return MaterialOrdner(datenOrdner) / ("#reihenfolge_werkid_" + std::string(werkId));
}

MaterialZeilen LadeWerkMaterialien(const fs::path& datenOrdner, const std::string& werkId,
                                   std::vector<std::string>* unlesbar) {
  MaterialZeilen zeilen;
  const fs::path ordner = MaterialOrdner(datenOrdner);
  std::string liste;
  if (kalmora::ReadTextFile(MaterialListePfad(datenOrdner, werkId), liste)) {
    const std::vector<std::string> namen = kalmora::SplitLines(liste);
    for (std::size_t i = 1; i < namen.size(); ++i) {  // line 0 is the version
      // Only the bare name counts: a list line never leads out of the folder.
      const std::string name = kalmora::BareFileName(namen[i]);
      if (name.empty()) continue;
      // Each material goes on top, so the rows stand in the reverse of the list.
      if (auto material = LeseMaterial(ordner / name))
        zeilen.insert(zeilen.begin(), std::move(material));
      else if (unlesbar != nullptr)
        unlesbar->push_back(name);
    }
  } else {
    for (const fs::path& datei : kalmora::FilesWithEnding(ordner, ".material")) {
      auto material = LeseMaterial(datei);
      if (material && material->HoleWert("WERK_ID") == werkId) zeilen.insert(zeilen.begin(), std::move(material));
    }
  }
  SortiereNachReihenfolge(zeilen, ReihenfolgePfad(datenOrdner, werkId));
  return zeilen;
}

std::vector<std::string> LeseReihenfolge(std::string_view text) {
  const std::vector<std::string> zeilen = kalmora::SplitLines(text);
  std::vector<std::string> namen;
  if (zeilen.empty()) return namen;
  const std::string erste = kalmora::TrimRight(zeilen.front());
  for (int i = 0;; ++i) {
    std::string name = kalmora::GetFieldBySeparator(erste, kalmora::kSepBF, i);
    if (name.empty()) break;
    namen.push_back(std::move(name));
  }
  return namen;
}

void SortiereNachReihenfolge(MaterialZeilen& zeilen, const std::vector<std::string>& reihenfolge) {
  std::size_t ziel = 0;
  for (const std::string& name : reihenfolge) {
    const auto it = std::find_if(zeilen.begin(), zeilen.end(), [&name](const std::unique_ptr<CMaterialDaten>& m) {
      return kalmora::BareFileName(m->HoleDateipfad().string()) == name;
    });
    if (it == zeilen.end()) continue;
    std::unique_ptr<CMaterialDaten> zeile = std::move(*it);
    zeilen.erase(it);
    zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(std::min(ziel, zeilen.size())), std::move(zeile));
    ++ziel;
  }
}

void SortiereNachReihenfolge(MaterialZeilen& zeilen, const fs::path& reihenfolgeDatei) {
  std::string text;
  if (!kalmora::ReadTextFile(reihenfolgeDatei, text)) return;
  SortiereNachReihenfolge(zeilen, LeseReihenfolge(text));
}

}  // namespace kalmora
