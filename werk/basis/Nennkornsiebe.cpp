#include "werk/basis/Nennkornsiebe.h"

#include "common/KeyValueFile.h"
#include "common/Referenzdatei.h"
#include "common/TextFile.h"

namespace kalmora {

std::vector<std::pair<std::string, std::string>> LeseNennkornsiebPaare(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> paare;
  bool imBlock = false;
  std::string key, value;
  for (const std::string& zeile : kalmora::SplitLines(text)) {
    if (!zeile.empty() && zeile.front() == ';') continue;
    if (kalmora::IsBlockStart(zeile, "NENNKORN_SIEB")) {
      imBlock = true;
    } else if (kalmora::IsBlockStop(zeile, "NENNKORN_SIEB")) {
      imBlock = false;
    } else if (imBlock && kalmora::SplitKeyValueLine(zeile, key, value)) {
      paare.emplace_back(key, value);
    }
  }
  return paare;
}

void LeseNennkornsiebeText(std::string_view text, NennkornsiebMap& siebe) {
  for (auto& [key, value] : LeseNennkornsiebPaare(text)) siebe[key] = std::move(value);
}

bool LadeNennkornsiebPaare(const std::filesystem::path& systemDataFolder,
                           std::vector<std::pair<std::string, std::string>>& paare, std::string* problem) {
  kalmora::Referenzdatei datei = kalmora::LeseReferenzdatei(systemDataFolder / std::string(kNennkornsiebeDatei));
  std::vector<std::pair<std::string, std::string>> gelesen;
  if (datei.Brauchbar()) gelesen = LeseNennkornsiebPaare(datei.text);
  kalmora::PruefeBloecke(datei, "NENNKORN_SIEB_START", "NENNKORN_SIEB_STOPP", ";");
  kalmora::PruefeEintraege(datei, gelesen.size());
  if (problem) *problem = datei.problem;
  if (!datei.Brauchbar()) return false;
  paare = std::move(gelesen);
  return true;
}

bool LadeNennkornsiebe(const std::filesystem::path& systemDataFolder, NennkornsiebMap& siebe, std::string* problem) {
  std::vector<std::pair<std::string, std::string>> paare;
  if (!LadeNennkornsiebPaare(systemDataFolder, paare, problem)) return false;
  for (auto& [key, value] : paare) siebe[key] = std::move(value);
  return true;
}

}  // namespace kalmora
