#include "common/AppFolders.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "common/NameCheck.h"
#include "common/Referenzdatei.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

std::string Datei(const fs::path& pfad) { return "Die Datei \"" + ShownPath(pfad) + "\""; }

// The longest path the system opens, in bytes.
constexpr std::size_t kMaxPfadBytes = 4096;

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

  // Read as the index readers read: a line longer than a name stays undecoded and uncopied until it
  // is known to be short enough for a path, so a damaged file of any size costs little more than
  // its read.
  std::vector<ListLine> lines;
  TextReadStatus status = TextReadStatus::Ok;
  if (reader) {
    std::string text;
    status = reader(pathFile, text);
    for (std::string& line : SplitLines(text)) lines.emplace_back(std::move(line));
  } else {
    status = ReadListFile(pathFile, lines);
  }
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
    // Only the first two lines count; one longer than a path can be is no path and no code.
    const auto zeile = [&lines](std::size_t i) {
      std::string text;
      if (i < lines.size() && lines[i].Size() <= kMaxPfadBytes) lines[i].AppendTo(text);
      return text;
    };
    const std::string line1 = OhneByteOrderMark(zeile(0));
    folders.hiddenMode = !hiddenCode.empty() && zeile(1) == hiddenCode;
    if (!lines.empty() && lines[0].Size() > kMaxPfadBytes) {
      grund = "Die erste Zeile der Datei \"" + ShownPath(pathFile) + "\" ist mit " + std::to_string(lines[0].Size()) +
              " Zeichen länger, als ein Pfad sein kann: \"" + ShownName(lines[0].Text()) +
              "\". Dort muss der Datenordner stehen.";
      return folders;
    }
    if (line1.empty()) {
      grund = lines.empty() ? Datei(pathFile) + " ist leer. In ihrer ersten Zeile muss der Datenordner stehen."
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
