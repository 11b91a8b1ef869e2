#include "common/ListFile.h"

#include <system_error>

#include "common/NameCheck.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// Reader and writer must agree on what opens a section, or a value could land where no reader
// finds it: the line with its trailing white space cut equals the marker.
bool IsMarker(std::string_view line, std::string_view key, std::string_view suffix) {
  const std::string trimmed = TrimRight(line);
  return trimmed.size() == key.size() + suffix.size() && StartsWith(trimmed, key) && EndsWith(trimmed, suffix);
}

}  // namespace

std::string CutListFile(std::string_view text) {
  std::string open;
  std::string_view last;
  for (const std::string_view line : SplitLineViews(text)) {
    const std::string_view trimmed = TrimRightView(line);
    if (!trimmed.empty()) last = trimmed;
    if (open.empty()) {
      if (trimmed.size() > 6 && EndsWith(trimmed, "_START")) open = std::string(trimmed.substr(0, trimmed.size() - 6));
    } else if (trimmed == open + "_STOPP") {
      open.clear();
    }
  }
  if (!open.empty())
    return "dem Abschnitt ab der Zeile \u201E" + open + "_START\u201C fehlt seine letzte Zeile \u201E" + open +
           "_STOPP\u201C.";
  if (EndsMidLine(text) && !EndsWith(last, "_STOPP")) return "sie bricht mitten in einer Zeile ab.";
  return {};
}

fs::path ListFilePath(const fs::path& dataFolder) { return dataFolder / "#daten/#listen_erweiterbar"; }

std::vector<std::string> ReadListSection(std::string_view text, std::string_view key) {
  std::vector<std::string> values;
  bool inside = false;
  for (const std::string_view line : SplitLineViews(text)) {
    if (IsMarker(line, key, "_START")) {
      inside = true;
    } else if (IsMarker(line, key, "_STOPP")) {
      inside = false;
    } else if (inside) {
      std::string value = TrimRight(line);
      if (!value.empty()) values.push_back(std::move(value));
    }
  }
  return values;
}

bool LoadListSection(const fs::path& file, std::string_view key, std::vector<std::string>& values) {
  std::string text;
  if (!ReadTextFile(file, text)) return false;
  values = ReadListSection(text, key);
  return true;
}

std::string InsertListValue(std::string_view text, std::string_view key, std::string_view value, bool& sectionFound) {
  sectionFound = false;
  std::string out;
  for (const std::string_view line : SplitLineViews(text)) {
    out += line;
    out += '\n';
    if (IsMarker(line, key, "_START")) {
      out += std::string(value) + "\n";
      sectionFound = true;
    }
  }
  if (!sectionFound) {
    out += "\n" + std::string(key) + "_START\n" + std::string(value) + "\n" + std::string(key) + "_STOPP\n\n";
  }
  return out;
}

ListValueResult AddListValue(const fs::path& file, std::string_view key, std::string_view value, FileWriter* writer) {
  ListValueResult result;
  const std::string v = Trim(value);
  // A value that is a marker line would open or close the section early when read back.
  if (v.empty() || IsMarker(v, key, "_START") || IsMarker(v, key, "_STOPP")) return result;
  // Read again under the file's lock just before writing: a value another program added since
  // this one showed the list stays.
  const FileResult done = WithFileLock(file, [&]() -> FileResult {
    std::string text;
    if (!ReadTextFile(file, text)) {
      std::error_code ec;
      if (!fs::exists(file, ec)) return {};
      FileResult unreadable;
      unreadable.ok = false;
      unreadable.error = "Die Liste \"" + ShownPath(file) + "\" konnte nicht gelesen werden.";
      return unreadable;
    }
    // Written again, a list cut off would keep its fragment and lose the lists after it for good.
    if (const std::string cut = CutListFile(text); !cut.empty()) {
      FileResult refused;
      refused.ok = false;
      refused.error = "Die Liste \"" + ShownPath(file) + "\" ist unvollständig: " + cut +
                      " Sie wird nicht verändert; der neue Eintrag wird nicht gespeichert.";
      return refused;
    }
    const std::string bytes = TextToFileBytes(InsertListValue(text, key, v, result.sectionFound));
    fs::path tilde = file;
    tilde += "~";
    // The copy and the list hold the same text: a list that may not be written leaves both alone.
    if (FileResult allowed = CheckReplaceable({tilde, file}); !allowed) return allowed;
    FileResult written = WriteFileAtomic(tilde, bytes, writer);
    if (written) written = WriteFileAtomic(file, bytes, writer);
    result.written = written.ok;
    return written;
  });
  result.file = done;
  return result;
}

}  // namespace kalmora
