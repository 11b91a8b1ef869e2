#include "common/FolderScan.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/NameCheck.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string key;  // the name regardless of case
  fs::path path;
};

// Every regular file of the folder, by name regardless of case; names equal but for case in byte
// order, so the order never depends on the scan.
std::vector<Entry> ScanFolder(const fs::path& folder) {
  std::vector<Entry> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    found.push_back({FileNameKey(it->path().filename().string()), it->path()});
  }
  std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
    return a.key != b.key ? a.key < b.key : a.path.filename() < b.path.filename();
  });
  return found;
}

bool HasEnding(const std::string& key, const std::string& ending) {
  return key.size() > ending.size() && EndsWith(key, ending);
}

}  // namespace

std::vector<fs::path> FilesWithEnding(const fs::path& folder, std::string_view ending) {
  const std::string wanted = FileNameKey(ending);
  std::vector<fs::path> files;
  for (Entry& e : ScanFolder(folder)) {
    if (HasEnding(e.key, wanted)) files.push_back(std::move(e.path));
  }
  return files;
}

std::string FileNameKey(std::string_view name) { return ToLowerAscii(name); }

NameMatch MatchNames(const std::vector<std::string>& names, const std::vector<std::string>& files) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  NameMatch m;
  m.kind.assign(names.size(), ListedName::Missing);
  m.file.assign(names.size(), kNone);
  std::unordered_map<std::string_view, std::size_t> exact;
  exact.reserve(files.size());
  for (std::size_t f = 0; f < files.size(); ++f) exact.emplace(files[f], f);
  std::vector<bool> taken(files.size(), false);
  const auto take = [&](std::size_t i, std::size_t f) {
    m.file[i] = f;
    m.kind[i] = taken[f] ? ListedName::Again : ListedName::File;
    taken[f] = true;
  };
  // Exact names first, so that a name in another case never takes the file that another name
  // names exactly.
  std::vector<std::size_t> otherCase;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!IsSafeNamePart(names[i])) {
      m.kind[i] = ListedName::Refused;
      continue;
    }
    const auto it = exact.find(names[i]);
    if (it != exact.end()) {
      take(i, it->second);
    } else {
      otherCase.push_back(i);
    }
  }
  // Names in another case are few: their keys are made only when there are any.
  std::unordered_map<std::string, std::vector<std::size_t>> byKey;
  if (!otherCase.empty()) {
    byKey.reserve(files.size());
    for (std::size_t f = 0; f < files.size(); ++f) byKey[FileNameKey(files[f])].push_back(f);
  }
  for (const std::size_t i : otherCase) {
    const auto it = byKey.find(FileNameKey(names[i]));
    if (it == byKey.end()) continue;
    const std::vector<std::size_t>& same = it->second;
    const auto free = std::find_if(same.begin(), same.end(), [&](std::size_t f) { return !taken[f]; });
    take(i, free != same.end() ? *free : same.front());
  }
  for (std::size_t f = 0; f < files.size(); ++f) {
    if (!taken[f]) m.unnamed.push_back(f);
  }
  return m;
}

FolderMatch MatchNamesInFolder(const fs::path& folder, std::string_view ending, const std::vector<std::string>& names,
                               std::string_view deletedSuffix) {
  const std::string wanted = FileNameKey(ending);
  FolderMatch result;
  std::vector<Entry> entries = ScanFolder(folder);
  std::vector<std::string> fileNames;
  for (Entry& e : entries) {
    if (!HasEnding(e.key, wanted)) continue;
    fileNames.push_back(e.path.filename().string());
    result.files.push_back(std::move(e.path));
  }
  result.match = MatchNames(names, fileNames);
  const auto missing = std::find(result.match.kind.begin(), result.match.kind.end(), ListedName::Missing);
  if (deletedSuffix.empty() || missing == result.match.kind.end()) return result;
  std::unordered_set<std::string> allKeys;
  for (Entry& e : entries) allKeys.insert(std::move(e.key));
  const std::string suffix = FileNameKey(deletedSuffix);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (result.match.kind[i] == ListedName::Missing && allKeys.count(FileNameKey(names[i]) + suffix) != 0)
      result.match.kind[i] = ListedName::Deleted;
  }
  return result;
}

std::string RefusedLineFileKey(std::string_view line) {
  const std::size_t cut = line.find_last_of("/\\");
  const std::string_view last = cut == std::string_view::npos ? line : line.substr(cut + 1);
  return IsSafeNamePart(last) ? FileNameKey(last) : std::string();
}

std::vector<bool> RefusedLinesNamedElsewhere(const std::vector<std::string_view>& kept,
                                             const std::vector<bool>& refused, const std::vector<std::string>& loaded) {
  std::vector<bool> named(kept.size(), false);
  if (std::find(refused.begin(), refused.end(), true) == refused.end()) return named;
  std::unordered_set<std::string> keys;
  for (const std::string& name : loaded) keys.insert(FileNameKey(name));
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!refused[i]) keys.insert(FileNameKey(kept[i]));
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!refused[i]) continue;
    const std::string file = RefusedLineFileKey(Trim(kept[i]));
    named[i] = !file.empty() && keys.count(file) != 0;
  }
  return named;
}

}  // namespace kalmora
