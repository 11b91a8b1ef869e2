#include "werk/basis/MaterialListe.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "common/Fields.h"
#include "common/FolderScan.h"
#include "common/KeyValueFile.h"
#include "common/NameCheck.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMaterialEndung = ".material";

std::unique_ptr<CMaterialDaten> LeseMaterial(const fs::path& pfad, std::string* problem = nullptr) {
  auto material = std::make_unique<CMaterialDaten>();
  if (!material->LeseDatei(pfad, problem)) return nullptr;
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
  std::vector<kalmora::ListLine> namen;
  const kalmora::TextReadStatus status = kalmora::ReadIndexEntries(listePfad, namen);
  if (status == kalmora::TextReadStatus::Ok) {
    const kalmora::FolderMatch abgleich = kalmora::MatchNamesInFolder(ordner, kMaterialEndung, namen, "~");
    std::unordered_set<std::string> genannt;  // what the lines that are no refused ones name
    for (std::size_t i = 0; i < namen.size(); ++i) {
      if (abgleich.match.kind[i] != kalmora::ListedName::Refused) genannt.insert(kalmora::FileNameKey(namen[i].Text()));
    }
    for (std::size_t i = 0; i < namen.size(); ++i) {
      const std::string& name = namen[i].Text();
      switch (abgleich.match.kind[i]) {
        case kalmora::ListedName::Refused: {
          // A list line never leads out of the folder: such a name is kept in the list, not
          // opened, until another line names the file it points at.
          const std::string datei = kalmora::RefusedLineFileKey(namen[i]);
          if (!datei.empty() && genannt.count(datei) != 0) {
            l.zeilenEntfallen = true;
          } else {
            l.fehler.push_back(kalmora::RefusedLineMessage(listePfad, "den Materialnamen", namen[i]));
            l.unlesbar.push_back(std::move(namen[i]));
          }
          continue;
        }
        case kalmora::ListedName::Again:    // each file is one row
        case kalmora::ListedName::Deleted:  // the program that deleted it did not get to write the list
          l.zeilenEntfallen = true;
          continue;
        case kalmora::ListedName::File:
        case kalmora::ListedName::Missing:
          break;
      }
      const fs::path datei =
          abgleich.match.kind[i] == kalmora::ListedName::File ? abgleich.files[abgleich.match.file[i]] : ordner / name;
      // Each material goes on top, so the rows stand in the reverse of the list.
      std::string problem;
      if (auto material = LeseMaterial(datei, &problem)) {
        zeilen.insert(zeilen.begin(), std::move(material));
        continue;
      }
      l.fehler.push_back(problem + " Sie steht in der Materialliste \"" + kalmora::ShownPath(listePfad) + "\".");
      l.unlesbar.push_back(std::move(namen[i]));
    }
  } else {
    if (status == kalmora::TextReadStatus::Missing) {
      l.listeFehlt = true;
    } else {
      l.listeGesperrt = true;
      l.fehler.push_back(kalmora::ReadProblemText(listePfad, status) +
                         " Die Materialien des Werkes werden im Ordner gesucht; die Liste wird nicht verändert.");
    }
    for (const fs::path& datei : kalmora::FilesWithEnding(ordner, kMaterialEndung)) {
      std::string problem;
      auto material = LeseMaterial(datei, &problem);
      if (material) {
        if (material->HoleWert("WERK_ID") == werkId) zeilen.insert(zeilen.begin(), std::move(material));
        continue;
      }
      // A cut file is named when what is left of it may be this plant's.
      std::string text;
      if (kalmora::ReadTextFileStatus(datei, text) == kalmora::TextReadStatus::Ok) {
        kalmora::KeyValueMap werte;
        kalmora::ParseKeyValueText(text, werte);
        const std::string id = kalmora::ValueOr(werte, "WERK_ID");
        if (id.empty() || id == werkId) l.fehler.push_back(problem);
      }
    }
  }
  SortiereNachReihenfolge(zeilen, ReihenfolgePfad(datenOrdner, werkId));
  for (const auto& material : zeilen)
    if (material->Doppelt() != nullptr) l.hinweise.push_back(material->DoppeltMeldung());
  return zeilen;
}

std::vector<std::string> LeseReihenfolge(std::string_view text) {
  // The first line is walked once, however many names it holds.
  std::string_view rest = kalmora::TrimRightView(text.substr(0, text.find('\n')));
  std::vector<std::string> namen;
  while (!rest.empty()) {
    const std::size_t ende = rest.find(kalmora::kSepBF);
    const std::string_view name = rest.substr(0, ende);
    if (name.empty()) break;
    // A name longer than a file name can be names no row: it is passed over without a copy.
    if (name.size() <= kalmora::kMaxFileNameBytes) namen.emplace_back(name);
    if (ende == std::string_view::npos) break;
    rest.remove_prefix(ende + kalmora::kSepBF.size());
  }
  return namen;
}

void SortiereNachReihenfolge(MaterialZeilen& zeilen, const std::vector<std::string>& reihenfolge) {
  std::vector<std::string> dateien;
  dateien.reserve(zeilen.size());
  for (const auto& m : zeilen) dateien.push_back(kalmora::BareFileName(m->HoleDateipfad().string()));
  const kalmora::NameMatch abgleich = kalmora::MatchNames(reihenfolge, dateien);
  std::vector<const CMaterialDaten*> genannt;
  for (std::size_t i = 0; i < reihenfolge.size(); ++i) {
    const kalmora::ListedName art = abgleich.kind[i];
    if (art == kalmora::ListedName::File || art == kalmora::ListedName::Again)
      genannt.push_back(zeilen[abgleich.file[i]].get());
  }
  // A name given twice moves its row twice.
  std::size_t ziel = 0;
  for (const CMaterialDaten* material : genannt) {
    const auto it = std::find_if(zeilen.begin(), zeilen.end(),
                                 [material](const std::unique_ptr<CMaterialDaten>& m) { return m.get() == material; });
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

MaterialRueckholung NimmUngelisteteMaterialienAuf(const fs::path& datenOrdner, const std::string& werkId,
                                                  kalmora::FileWriter* writer) {
  MaterialRueckholung r;
  const fs::path liste = MaterialListePfad(datenOrdner, werkId);
  // The material program of another computer may write the list meanwhile: this run's change goes
  // into the list as it is now.
  r.liste = kalmora::WithFileLock(liste, [&]() -> kalmora::FileResult {
    r.materialien.clear();
    std::vector<kalmora::ListLine> namen;
    const kalmora::TextReadStatus status = kalmora::ReadIndexEntries(liste, namen);
    if (status != kalmora::TextReadStatus::Ok) {
      if (status != kalmora::TextReadStatus::Missing)
        r.listeProblem = kalmora::ReadProblemText(liste, status) +
                         " Die Materialien des Werkes werden im Ordner gesucht; die Liste wird nicht verändert.";
      return {};
    }
    const kalmora::FolderMatch abgleich =
        kalmora::MatchNamesInFolder(MaterialOrdner(datenOrdner), kMaterialEndung, namen);
    std::string neu;
    for (const std::size_t f : abgleich.match.unnamed) {
      const auto material = LeseMaterial(abgleich.files[f]);
      // The folder holds every plant's materials; a file that cannot be read belongs to none.
      if (!material || material->HoleWert("WERK_ID") != werkId) continue;
      const std::string name = abgleich.files[f].filename().string();
      r.materialien.push_back({name, material->HoleWert("BEZEICHNUNG")});
      neu += name + "\n";
    }
    if (neu.empty()) return {};
    // Only a list that gains lines is read as text whole; the lock keeps it as it was just read.
    std::string text;
    if (kalmora::ReadTextFileStatus(liste, text) != kalmora::TextReadStatus::Ok) return {};
    if (text.empty()) {
      text = "v0\n";
    } else if (text.back() != '\n') {
      text += '\n';
    }
    return kalmora::WriteTextFile(liste, text + neu, writer);
  });
  if (!r.liste) r.materialien.clear();
  return r;
}

std::string RueckholungMeldung(const MaterialRueckholung& rueckholung, const fs::path& liste) {
  if (rueckholung.materialien.empty()) return {};
  constexpr std::size_t kHoechstens = 15;
  std::string text = "Folgende Materialien dieses Werkes standen nicht in der Materialliste \"" +
                     kalmora::ShownPath(liste) + "\" und wurden wieder aufgenommen:\n\n";
  for (std::size_t i = 0; i < rueckholung.materialien.size() && i < kHoechstens; ++i) {
    const ZurueckgeholtesMaterial& m = rueckholung.materialien[i];
    text += kalmora::ShownName(m.bezeichnung) + " (" + kalmora::ShownName(m.datei) + ")\n";
  }
  if (rueckholung.materialien.size() > kHoechstens)
    text += "... und " + std::to_string(rueckholung.materialien.size() - kHoechstens) + " weitere.\n";
  return text;
}

}  // namespace kalmora
