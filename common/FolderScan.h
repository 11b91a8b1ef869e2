#pragma once
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace kalmora {

// The regular files of `folder` whose names end in `ending` (".labnr", ".werk.archiv"), matched
// regardless of case as a Windows folder listing does, in the order of such a listing: by name
// regardless of case. A name that is nothing but the ending does not count. A missing or
// unreadable folder gives none.
std::vector<std::filesystem::path> FilesWithEnding(const std::filesystem::path& folder, std::string_view ending);

// The key under which a name in a list names its file: the data folder is shared with Windows,
// which ignores the case of a file name.
std::string FileNameKey(std::string_view name);

// How one name of a list or index (lab-number index, material list, order file, report index)
// stands to the files it may name.
enum class ListedName {
  File,     // names a file no other name names
  Again,    // names a file another name of the list names already
  Missing,  // names no file
  Deleted,  // names no file because that file was deleted (moved aside under a suffix)
  Refused,  // no plain file name (IsSafeNamePart): never looked up
};

struct NameMatch {
  std::vector<ListedName> kind;      // per name
  std::vector<std::size_t> file;     // per name: the file it names (File, Again), else npos
  std::vector<std::size_t> unnamed;  // the files no name names, in the given order
};

// Matches the names of a list to file names as a Windows folder would, in one pass over each: a
// name names the file of exactly its name, else a file whose name differs from it only in case and
// that no other name names. So two files that differ only in case are two files, and the one no
// name names is among `unnamed`, never hidden behind the other.
NameMatch MatchNames(const std::vector<std::string>& names, const std::vector<std::string>& files);

// The names of a list matched to the files of `folder` ending in `ending` (FilesWithEnding). A name
// without a file whose file name followed by `deletedSuffix` (".DELETED") exists is Deleted.
struct FolderMatch {
  std::vector<std::filesystem::path> files;
  NameMatch match;
};
FolderMatch MatchNamesInFolder(const std::filesystem::path& folder, std::string_view ending,
                               const std::vector<std::string>& names, std::string_view deletedSuffix = {});
// The same for the entries of a list as ReadIndexEntries gives them; a long one is Refused unread.
FolderMatch MatchNamesInFolder(const std::filesystem::path& folder, std::string_view ending,
                               const std::vector<ListLine>& entries, std::string_view deletedSuffix = {});

// The key of the file that a refused list line points at, its last part after "/" or "\" ("" when
// that is no plain file name either). Where another line names that file, the refused line has
// nothing left to keep and goes at the list's next write.
std::string RefusedLineFileKey(std::string_view line);
std::string RefusedLineFileKey(const ListLine& line);

// The German refusal of a list line that names no file (NameCheck's message; a long line is shown
// by its beginning).
std::string RefusedLineMessage(const std::filesystem::path& list, std::string_view what, const ListLine& line);

// Of the lines a list keeps without a loaded file (`kept`, refused ones flagged in `refused`), the
// refused ones that have nothing left to keep: a kept line that is no refused one, or a name of
// `loaded` (the bare names of the loaded files), names the file they point at.
std::vector<bool> RefusedLinesNamedElsewhere(const std::vector<const ListLine*>& kept, const std::vector<bool>& refused,
                                             const std::vector<std::string>& loaded);

// The same over a store's kept lines (members `zeile` and `abgewiesen`) and its loaded records,
// whose bare file name `nameOf` gives.
template <class Kept, class Loaded, class NameOf>
std::vector<bool> RefusedLinesNamedElsewhere(const std::vector<Kept>& kept, const Loaded& loaded, NameOf nameOf) {
  std::vector<const ListLine*> lines;
  std::vector<bool> refused;
  for (const Kept& k : kept) {
    lines.push_back(&k.zeile);
    refused.push_back(k.abgewiesen);
  }
  if (std::find(refused.begin(), refused.end(), true) == refused.end()) return refused;
  std::vector<std::string> names;
  for (const auto& record : loaded) names.push_back(nameOf(*record));
  return RefusedLinesNamedElsewhere(lines, refused, names);
}

}  // namespace kalmora
