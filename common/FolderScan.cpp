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

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// By name regardless of case, names equal but for case in byte order, so the order never depends
// on the scan. Compared in place: a plant of 20,000 lab numbers needs no second copy of its names.
bool ListingOrder(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;  // most names share a long prefix
    const char x = LowerAscii(a[i]);
    const char y = LowerAscii(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool HasEndingNoCase(std::string_view name, std::string_view ending) {
  return name.size() > ending.size() && EqualsNoCaseAscii(name.substr(name.size() - ending.size()), ending);
}

struct Scan {
  std::vector<std::string> names;      // the regular files ending in the wanted ending, in listing order
  std::vector<std::string> asideKeys;  // keys of the regular files ending in the aside suffix
};

// One pass over the folder; only the names asked for are kept.
Scan ScanFolder(const fs::path& folder, std::string_view ending, std::string_view asideSuffix = {}) {
  Scan scan;
  ForEachFolderEntry(folder, [&](std::string_view name, FolderEntryKind kind) {
    const bool wanted = HasEndingNoCase(name, ending);
    const bool aside = !wanted && !asideSuffix.empty() && HasEndingNoCase(name, asideSuffix);
    if (!wanted && !aside) return;
    if (kind == FolderEntryKind::Other) return;
    std::error_code typeError;
    if (kind == FolderEntryKind::Unknown && !fs::is_regular_file(folder / name, typeError)) return;
    if (wanted) {
      scan.names.emplace_back(name);
    } else {
      scan.asideKeys.push_back(FileNameKey(name));
    }
  });
  std::sort(scan.names.begin(), scan.names.end(), ListingOrder);
  return scan;
}

}  // namespace

std::vector<fs::path> FilesWithEnding(const fs::path& folder, std::string_view ending) {
  std::vector<fs::path> files;
  for (const std::string& name : ScanFolder(folder, ending).names) files.push_back(folder / name);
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
  FolderMatch result;
  Scan scan = ScanFolder(folder, ending, deletedSuffix);
  result.match = MatchNames(names, scan.names);
  result.files.reserve(scan.names.size());
  for (const std::string& name : scan.names) result.files.push_back(folder / name);
  if (scan.asideKeys.empty()) return result;
  const std::unordered_set<std::string> aside(scan.asideKeys.begin(), scan.asideKeys.end());
  const std::string suffix = FileNameKey(deletedSuffix);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (result.match.kind[i] == ListedName::Missing && aside.count(FileNameKey(names[i]) + suffix) != 0)
      result.match.kind[i] = ListedName::Deleted;
  }
  return result;
}

FolderMatch MatchNamesInFolder(const fs::path& folder, std::string_view ending, const std::vector<ListLine>& entries,
                               std::string_view deletedSuffix) {
  std::vector<std::string> names;
  names.reserve(entries.size());
  // A long entry stands as no name at all, which is Refused like it, without a copy of its bytes.
  for (const ListLine& entry : entries) names.push_back(entry.IsLong() ? std::string() : entry.Text());
  return MatchNamesInFolder(folder, ending, names, deletedSuffix);
}

std::string RefusedLineFileKey(std::string_view line) {
  const std::size_t cut = line.find_last_of("/\\");
  const std::string_view last = cut == std::string_view::npos ? line : line.substr(cut + 1);
  return IsSafeNamePart(last) ? FileNameKey(last) : std::string();
}

std::string RefusedLineFileKey(const ListLine& line) {
  const std::string last = line.LastPart();
  return IsSafeNamePart(last) ? FileNameKey(last) : std::string();
}

std::string RefusedLineMessage(const fs::path& list, std::string_view what, const ListLine& line) {
  if (line.IsLong()) return UnsafeNameMessage(list, what, line.Text(), line.Size());
  return UnsafeNameMessage(list, what, Trim(line.Text()));
}

std::vector<bool> RefusedLinesNamedElsewhere(const std::vector<const ListLine*>& kept, const std::vector<bool>& refused,
                                             const std::vector<std::string>& loaded) {
  std::vector<bool> named(kept.size(), false);
  if (std::find(refused.begin(), refused.end(), true) == refused.end()) return named;
  std::unordered_set<std::string> keys;
  for (const std::string& name : loaded) keys.insert(FileNameKey(name));
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!refused[i]) keys.insert(FileNameKey(kept[i]->Text()));
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!refused[i]) continue;
    const std::string file = RefusedLineFileKey(*kept[i]);
    named[i] = !file.empty() && keys.count(file) != 0;
  }
  return named;
}

}  // namespace kalmora
