#include "common/ComboTextStore.h"

#include <system_error>

#include "common/ErsteDoppelte.h"
#include "common/Fields.h"
#include "common/NameCheck.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// The file holds one line per key, so a list never keeps a line break.
std::string WithoutLineBreaks(std::string_view text) {
  std::string s(text);
  kalmora::ReplaceAll(s, "\r\n", " ");
  kalmora::ReplaceAll(s, "\r", " ");
  kalmora::ReplaceAll(s, "\n", " ");
  return s;
}

kalmora::FileResult SaveFailure(std::string detail) {
  kalmora::FileResult r;
  r.ok = false;
  r.error = "Die gemerkten Auswahltexte konnten nicht gespeichert werden.\n" + std::move(detail);
  return r;
}

}  // namespace

bool CComboTextStore::Load(const fs::path& dataFolder, std::string_view name) {
  m_entries.clear();
  m_prepended.clear();
  m_replaced.clear();
  m_changed = false;
  m_unreadable = false;
  m_readProblem.clear();
  m_filePath.clear();
  m_dataFolder = dataFolder;
  // The name comes from a plant id: it never leads out of the folder (a save then fails, told).
  if (!IsSafeNamePart(name)) return false;
  const fs::path folder = kalmora::ComboTextFolder(dataFolder);
  std::error_code ec;
  if (!fs::exists(folder, ec)) fs::create_directory(folder, ec);  // one level only
  m_filePath = folder / (std::string(name) + ".comboboxtexte");
  std::string text;
  TextReadStatus status = ReadTextFileStatus(m_filePath, text);
  // A file cut off would lose its fragment and every line after it with the next save.
  if (status == TextReadStatus::Ok && EndsMidLine(text)) status = TextReadStatus::Cut;
  if (status != TextReadStatus::Ok) {
    m_unreadable = status != TextReadStatus::Missing;
    if (m_unreadable) m_readProblem = ReadProblemText(m_filePath, status);
    return false;
  }
  kalmora::ParseComboTextFile(text, m_entries);
  // A key on two lines: the later list is used, and a save, which writes each key once, would
  // drop the earlier line; so the file is named and never written.
  ErsteDoppelte doppelt;
  std::size_t nummer = 0;
  for (const std::string_view line : SplitLineViews(text)) {
    ++nummer;
    const std::string key = GetBracketGroup(line, '[', ']', 0);
    if (key.empty() || !doppelt.Sieh(key, nummer)) continue;
    m_unreadable = true;
    m_readProblem = "Die Datei \"" + ShownPath(m_filePath) + "\" nennt den Schlüssel \"" + ShownName(key) + "\" " +
                    doppelt.Zweimal() + "; es gilt die spätere Zeile.";
    break;
  }
  return true;
}

kalmora::FileResult CComboTextStore::Save(kalmora::FileWriter* writer) {
  if (!m_changed) return {};
  if (m_filePath.empty()) return SaveFailure("Es ist keine Datei für die Texte festgelegt.");
  if (m_unreadable) {
    return SaveFailure("Die Datei \"" + ShownPath(m_filePath) +
                       "\" konnte beim Programmstart nicht gelesen werden und wird deshalb nicht "
                       "überschrieben.");
  }
  EntryMap merged;
  // The first save creates the file under the same lock: two workbooks of one plant saving their
  // first texts at once must not write over each other.
  kalmora::FileResult r = kalmora::WithFileLockCreating(m_filePath, [&]() -> kalmora::FileResult {
    std::string text;
    std::error_code ec;
    if (kalmora::ReadTextFile(m_filePath, text) && !kalmora::EndsMidLine(text)) {
      kalmora::ParseComboTextFile(text, merged);
    } else if (fs::exists(m_filePath, ec)) {
      kalmora::FileResult unreadable;
      unreadable.ok = false;
      unreadable.error = "Die Datei \"" + ShownPath(m_filePath) + "\" konnte nicht gelesen werden.";
      return unreadable;
    }
    for (const auto& [key, texts] : m_prepended) {
      if (m_replaced.count(key) != 0) continue;
      for (const std::string& entry : texts) {
        const auto it = merged.find(key);
        if (it != merged.end())
          it->second = entry + "|" + it->second;
        else
          merged.emplace(key, entry);
      }
    }
    for (const std::string& key : m_replaced) merged[key] = Get(key);
    return kalmora::WriteTextFile(m_filePath, kalmora::FormatComboTextFile(merged), writer, m_dataFolder);
  });
  if (!r) return SaveFailure(r.error);
  m_entries = std::move(merged);
  m_prepended.clear();
  m_replaced.clear();
  m_changed = false;
  return r;
}

std::string CComboTextStore::Get(const std::string& key) const {
  const auto it = m_entries.find(key);
  return it == m_entries.end() ? std::string() : it->second;
}

void CComboTextStore::Prepend(const std::string& key, std::string_view text) {
  const std::string entry = WithoutLineBreaks(text);
  const auto it = m_entries.find(key);
  if (it != m_entries.end())
    it->second = entry + "|" + it->second;
  else
    m_entries.emplace(key, entry);
  m_prepended[key].push_back(entry);
  m_changed = true;
}

void CComboTextStore::Set(const std::string& key, std::string_view list) {
  m_entries[key] = WithoutLineBreaks(list);
  m_replaced.insert(key);
  m_changed = true;
}

fs::path ComboTextFolder(const fs::path& dataFolder) { return dataFolder / "#daten/#comboboxtexte"; }

std::string FormatComboTextFile(const CComboTextStore::EntryMap& entries) {
  std::string text;
  for (const auto& [key, list] : entries) {
    if (list.empty()) continue;
    text += "[" + WithoutLineBreaks(key) + "][" + WithoutLineBreaks(list) + "]\n";
  }
  return text;
}

void ParseComboTextFile(std::string_view text, CComboTextStore::EntryMap& entries) {
  for (const std::string_view line : SplitLineViews(text)) {
    const std::string key = GetBracketGroup(line, '[', ']', 0);
    if (key.empty()) continue;
    // The list opens at the first "[" after the key's "]" and runs to the last "]" of the line:
    // an entry holding "]" must not cut off the ones after it, and a key holding "[" must not
    // reappear in its list.
    std::string list;
    const size_t first = line.find('[');
    const size_t keyEnd = line.find(']', first + 1);
    const size_t open = keyEnd == std::string::npos ? std::string::npos : line.find('[', keyEnd + 1);
    const size_t close = line.rfind(']');
    if (open != std::string::npos && close != std::string::npos && close > open)
      list = line.substr(open + 1, close - open - 1);
    entries[key] = std::move(list);
  }
}

std::string ComboListToEditorText(std::string_view list) {
  std::string text;
  for (int i = 0;; ++i) {
    const std::string entry = GetField(list, '|', i);
    if (entry.empty()) break;
    text += entry + "\n";
  }
  return text;
}

std::string EditorTextToComboList(std::string_view text) {
  std::string list(text);
  ReplaceAll(list, "\r\n", "\n");
  ReplaceAll(list, "|", " ");
  ReplaceAll(list, "\n", "|");
  while (ReplaceAll(list, " |", "|") > 0) {
  }
  while (ReplaceAll(list, "||", "|") > 0) {
  }
  const size_t begin = list.find_first_not_of('|');
  if (begin == std::string::npos) return {};
  const size_t end = list.find_last_not_of('|');
  return list.substr(begin, end - begin + 1);
}

}  // namespace kalmora
