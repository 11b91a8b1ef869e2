#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace kalmora {

// The texts a user typed into the remembered-text combo boxes, for one plant and one program:
// one "|"-joined list per key, newest first, kept in
// "<data folder>/#daten/#comboboxtexte/<name>.comboboxtexte".
class CComboTextStore {
 public:
  using EntryMap = std::map<std::string, std::string>;

  // Creates "#daten/#comboboxtexte" in `dataFolder` (one level) when missing, remembers the file
  // path and reads the file. False when the file cannot be read (a first run: the store is empty).
  bool Load(const std::filesystem::path& dataFolder, std::string_view name);
  // Writes the file through the atomic writer, only when something changed. The file is read
  // again just before (under its lock) and this run's changes are laid over what it holds now:
  // texts added to a list go in front of the list as it is now, a list edited here replaces it,
  // lists this run did not touch stay as the file has them. A file that existed but could not be
  // read at Load is not overwritten (that would drop every older text).
  kalmora::FileResult Save(kalmora::FileWriter* writer = nullptr);

  // The stored list, or the empty text.
  std::string Get(const std::string& key) const;
  // list = text + "|" + old list when the key exists (also an empty one), else text.
  void Prepend(const std::string& key, std::string_view text);
  // Replaces the list.
  void Set(const std::string& key, std::string_view list);

  bool Changed() const { return m_changed; }
  // Why the file that exists could not be read at Load (German, naming it); "" when it was read or
  // did not exist. Such a file is never overwritten.
  const std::string& ReadProblem() const { return m_readProblem; }
  const std::filesystem::path& FilePath() const { return m_filePath; }
  const EntryMap& Entries() const { return m_entries; }

 private:
  bool m_changed = false;
  bool m_unreadable = false;  // the file exists but Load could not read it
  std::string m_readProblem;
  EntryMap m_entries;
  // This run's changes, for the merge at Save: texts prepended per key (oldest first) and the keys
  // whose list was replaced.
  std::map<std::string, std::vector<std::string>> m_prepended;
  std::set<std::string> m_replaced;
  std::filesystem::path m_filePath;
  std::filesystem::path m_dataFolder;
};

// "<dataFolder>/#daten/#comboboxtexte"
std::filesystem::path ComboTextFolder(const std::filesystem::path& dataFolder);

// One "[key][list]" line per key with a non-empty list, in key order.
std::string FormatComboTextFile(const CComboTextStore::EntryMap& entries);
// Reads "[key][list]" lines into `entries` (a later key wins; lines with an empty key are
// skipped). The list runs to the last "]" of its line, so an entry holding "]" or "[" survives;
// a file without such entries reads as it always did.
void ParseComboTextFile(std::string_view text, CComboTextStore::EntryMap& entries);

// The editor text of a list: its entries up to the first empty one, each followed by "\n".
std::string ComboListToEditorText(std::string_view list);
// The list made of an edited text: one entry per line; blanks at a line end, empty lines and
// "|" at both ends go; a "|" inside a line becomes a blank (it would split the entry).
std::string EditorTextToComboList(std::string_view text);

}  // namespace kalmora
