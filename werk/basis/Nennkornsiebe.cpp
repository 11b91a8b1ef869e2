#include "werk/basis/Nennkornsiebe.h"

#include "common/KeyValueFile.h"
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

bool LadeNennkornsiebe(const std::filesystem::path& systemDataFolder, NennkornsiebMap& siebe) {
  std::string text;
  if (!kalmora::ReadTextFile(systemDataFolder / std::string(kNennkornsiebeDatei), text)) return false;
  LeseNennkornsiebeText(text, siebe);
  return true;
}

}  // namespace kalmora
