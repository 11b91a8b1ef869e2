#include "common/AppFolders.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "common/NameCheck.h"
#include "common/Strings.h"
#include "common/Utf8.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// The byte-order mark EF BB BF as the 1252 reader decodes it.
constexpr std::string_view kBomGelesen = "\xC3\xAF\xC2\xBB\xC2\xBF";

bool IstUtf8(std::string_view s) {
  char32_t cp = 0;
  for (std::size_t i = 0; i < s.size();)
    if (!DecodeUtf8(s, i, cp)) return false;
  return true;
}

// A mark at the front is no part of the path. Editors that write it write UTF-8, so the rest is
// taken as UTF-8 when it is (the reader decoded it as 1252, which gives its bytes back unchanged).
std::string OhneBom(const std::string& text) {
  if (!StartsWith(text, kBomGelesen)) return text;
  const std::string rest = text.substr(kBomGelesen.size());
  const std::string bytes = EncodeCp1252(rest);
  return IstUtf8(bytes) ? bytes : rest;
}

std::string Datei(const fs::path& pfad) { return "Die Datei \"" + ShownPath(pfad) + "\""; }

}  // namespace

std::string HiddenModeCode() {
  if (const char* code = std::getenv("KALMORA_HIDDEN_CODE"); code != nullptr && *code != '\0') return code;
  return KALMORA_HIDDEN_CODE_DEFAULT;
}

AppFolders ResolveAppFolders(const fs::path& install, std::string_view hiddenCode, const TextFileReader& reader,
                             std::string* problem) {
  std::string kein;
  std::string& grund = problem != nullptr ? *problem : kein;
  grund.clear();
  AppFolders folders;
  folders.install = install;
  folders.systemData = install / "#systemdaten";
  const fs::path pathFile = install / "datenpfad.txt";

  std::string text;
  const TextReadStatus status = reader ? reader(pathFile, text) : ReadTextFileStatus(pathFile, text);
  std::string herkunft;  // where the folder was named, for the message when it does not exist
  if (status == TextReadStatus::Missing) {
    folders.data = install / "kalmora_daten";
    // Never over a file that appeared meanwhile. A failure is quiet: the default is chosen again
    // at the next start.
    const bool angelegt = static_cast<bool>(PublishNewFile(pathFile, TextToFileBytes(folders.data.string() + "\n")));
    herkunft = "Es ist der vorgegebene Datenordner, weil es die Datei \"" + ShownPath(pathFile) + "\" nicht gab" +
               (angelegt ? "; sie wurde mit diesem Pfad angelegt." : " und sie nicht angelegt werden konnte.");
  } else if (status != TextReadStatus::Ok) {
    // The file names the shared folder: one that cannot be read now is never replaced.
    grund = ReadProblemText(pathFile, status) +
            "\nSie nennt den Datenordner, der damit unbekannt ist. Sie wird nicht verändert.";
    return folders;
  } else {
    text = OhneBom(text);
    const std::vector<std::string> lines = SplitLines(text);
    const std::string line1 = lines.size() > 0 ? lines[0] : std::string();
    const std::string line2 = lines.size() > 1 ? lines[1] : std::string();
    folders.hiddenMode = !hiddenCode.empty() && line2 == hiddenCode;
    if (line1.empty()) {
      grund = text.empty() ? Datei(pathFile) + " ist leer. In ihrer ersten Zeile muss der Datenordner stehen."
                           : "Die erste Zeile der Datei \"" + ShownPath(pathFile) +
                                 "\" ist leer. Dort muss der Datenordner stehen.";
      return folders;
    }
    folders.data = line1;
    herkunft = "Er steht als Datenordner in der ersten Zeile der Datei \"" + ShownPath(pathFile) + "\".";
  }

  // Resolved against the installation folder so later relative paths do not point at it twice.
  if (folders.data.is_relative()) folders.data = (install / folders.data).lexically_normal();

  std::error_code ec;
  if (!fs::is_directory(folders.data, ec)) {
    grund = "Der Pfad \"" + ShownPath(folders.data) + "\" existiert nicht oder ist nicht erreichbar!\n\n" + herkunft;
    return folders;
  }
  fs::current_path(folders.data, ec);
  return folders;
}

}  // namespace kalmora
