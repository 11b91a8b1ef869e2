#include "werk/basis/MaterialListe.h"

#include <algorithm>
#include <system_error>

#include "common/Fields.h"
#include "common/FolderScan.h"
#include "common/NameCheck.h"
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

MaterialZeilen LadeWerkMaterialien(const fs::path& datenOrdner, const std::string& werkId, MaterialListeLesen* lesen) {
  MaterialListeLesen eigenes;
  MaterialListeLesen& l = lesen != nullptr ? *lesen : eigenes;
  MaterialZeilen zeilen;
  const fs::path ordner = MaterialOrdner(datenOrdner);
  const fs::path listePfad = MaterialListePfad(datenOrdner, werkId);
  std::string liste;
  const kalmora::TextReadStatus status = kalmora::ReadTextFileStatus(listePfad, liste);
  if (status == kalmora::TextReadStatus::Ok) {
    for (const std::string& name : kalmora::IndexEntries(liste)) {
      // A list line never leads out of the folder: such a name is kept in the list, not opened.
      if (!kalmora::IsSafeNamePart(name)) {
        l.unlesbar.push_back(name);
        l.fehler.push_back(kalmora::UnsafeNameMessage(listePfad, "den Materialnamen", name));
        continue;
      }
      // Each material goes on top, so the rows stand in the reverse of the list.
      if (auto material = LeseMaterial(ordner / name)) {
        zeilen.insert(zeilen.begin(), std::move(material));
        continue;
      }
      l.unlesbar.push_back(name);
      std::string text;
      l.fehler.push_back(kalmora::ReadProblemText(ordner / name, kalmora::ReadTextFileStatus(ordner / name, text)) +
                         " Sie steht in der Materialliste \"" + listePfad.string() + "\".");
    }
  } else {
    if (status == kalmora::TextReadStatus::Missing) {
      l.listeFehlt = true;
    } else {
      l.listeGesperrt = true;
      l.fehler.push_back(kalmora::ReadProblemText(listePfad, status) +
                         " Die Materialien des Werkes werden im Ordner gesucht; die Liste wird nicht verändert.");
    }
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
