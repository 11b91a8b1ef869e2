/*
 * Reads the nominal-sieve list, where a nominal size maps to a sieve size. LeseNennkornsiebPaare
 * walks the lines, tracks whether it is inside a NENNKORN_SIEB block, and collects key=value pairs
 * in file order. LadeNennkornsiebPaare loads the file through Referenzdatei and runs the block and
 * entry checks. Only when the file is still usable does it hand the pairs over. When asked, it
 * rescans the text with line numbers to name the first repeated size. LadeNennkornsiebe fills the
 * map from those pairs.
 */
#include "werk/basis/Nennkornsiebe.h"

#include "common/ErsteDoppelte.h"
#include "common/KeyValueFile.h"
#include "common/NameCheck.h"
#include "common/Referenzdatei.h"
#include "common/TextFile.h"

namespace kalmora {

std::vector<std::pair<std::string, std::string>> LeseNennkornsiebPaare(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> paare;
  bool imBlock = false;
  std::string key, value;
  for (const std::string& zeile : kalmora::SplitLines(text)) {
    // Lines starting with ';' are skipped even inside a block, so they never count as pairs.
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
  // A later pair overwrites an earlier one. For "32=31.5" then "32=32", the map keeps "32".
  for (auto& [key, value] : LeseNennkornsiebPaare(text)) siebe[key] = std::move(value);
}

namespace {

// The first nominal size that a block line gives a second time, as the end of a sentence about the
// file; "" when each stands once.
std::string DoppeltesNennkorn(std::string_view text) {
  kalmora::ErsteDoppelte doppelt;
  bool imBlock = false;
  std::size_t nummer = 0;
  std::string key, value;
  for (const std::string_view zeile : kalmora::SplitLineViews(text)) {
    ++nummer;
    if (zeile.starts_with(';')) continue;
    if (kalmora::IsBlockStart(zeile, "NENNKORN_SIEB")) {
      imBlock = true;
    } else if (kalmora::IsBlockStop(zeile, "NENNKORN_SIEB")) {
      imBlock = false;
    } else if (imBlock && kalmora::SplitKeyValueLine(zeile, key, value) && doppelt.Sieh(key, nummer)) {
      return "nennt das Nennkorn \"" + kalmora::ShownName(key) + "\" " + doppelt.Zweimal() +
             "; es gilt die spätere Zeile.";
    }
  }
  return {};
}

}  // namespace

bool LadeNennkornsiebPaare(const std::filesystem::path& systemDataFolder,
                           std::vector<std::pair<std::string, std::string>>& paare, std::string* problem,
                           std::string* hinweis) {
  if (hinweis) hinweis->clear();
  const std::filesystem::path pfad = systemDataFolder / std::string(kNennkornsiebeDatei);
  kalmora::Referenzdatei datei = kalmora::LeseReferenzdatei(pfad);
  std::vector<std::pair<std::string, std::string>> gelesen;
  if (datei.Brauchbar()) gelesen = LeseNennkornsiebPaare(datei.text);
  kalmora::PruefeBloecke(datei, "NENNKORN_SIEB_START", "NENNKORN_SIEB_STOPP", ";");
  // The check is given the number of pairs found, and problem is copied only after both checks
  // have run.
  kalmora::PruefeEintraege(datei, gelesen.size());
  if (problem) *problem = datei.problem;
  // Brauchbar is asked again after the checks. Only then are the pairs moved out, so on failure
  // paare stays untouched.
  if (!datei.Brauchbar()) return false;
  paare = std::move(gelesen);
  // The duplicate scan reads the whole text a second time, and only when a hint was requested.
  if (hinweis != nullptr)
    if (const std::string doppelt = DoppeltesNennkorn(datei.text); !doppelt.empty())
      *hinweis = "Die Datei \"" + kalmora::ShownPath(pfad) + "\" " + doppelt;
  return true;
}

bool LadeNennkornsiebe(const std::filesystem::path& systemDataFolder, NennkornsiebMap& siebe, std::string* problem,
                       std::string* hinweis) {
  std::vector<std::pair<std::string, std::string>> paare;
  // The map is filled only after a successful load, so a failing file leaves the entries already
  // there.
  if (!LadeNennkornsiebPaare(systemDataFolder, paare, problem, hinweis)) return false;
  for (auto& [key, value] : paare) siebe[key] = std::move(value);
  return true;
}

}  // namespace kalmora
