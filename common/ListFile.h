#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace kalmora {

// The extendable lists all plants share: one file holding every list as a section from a line
// key + "_START" to a line key + "_STOPP", one value per line. Lines outside sections are kept.
// "<dataFolder>/#daten/#listen_erweiterbar"
std::filesystem::path ListFilePath(const std::filesystem::path& dataFolder);

// The values of list `key`, in file order: every non-empty line inside its sections with its
// trailing white space cut. Duplicates are kept (the combo box drops them).
std::vector<std::string> ReadListSection(std::string_view text, std::string_view key);
// ReadListSection of the file; false when the file cannot be read.
bool LoadListSection(const std::filesystem::path& file, std::string_view key, std::vector<std::string>& values);

// What is cut off in the text of a list file (a section without its stop line, a last line without
// its line break), German, to follow "Die Liste ... ist unvollständig: "; "" when it is whole.
std::string CutListFile(std::string_view text);

// `text` with `value` on a line of its own after every section start of `key` (newest first);
// without one, a new section framed by empty lines is appended. `sectionFound` tells which.
std::string InsertListValue(std::string_view text, std::string_view key, std::string_view value, bool& sectionFound);

struct ListValueResult {
  bool sectionFound = false;  // the file already held the list's section
  bool written = false;       // the value is now in the file
  FileResult file;            // a failed rewrite; a missing list file is no error (nothing is kept)
};
// Adds `value` to list `key` of the file: writes the new text to the file's name with "~" appended,
// then the same text over the file (both through the atomic writer). The "~" file stays behind.
// A missing file, or a value that is itself a marker line of the list, changes nothing; a file cut
// off (CutListFile) is refused and not written.
ListValueResult AddListValue(const std::filesystem::path& file, std::string_view key, std::string_view value,
                             FileWriter* writer = nullptr);

}  // namespace kalmora
