#include "common/AppFolders.h"

#include <cstdlib>
#include <system_error>

#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;

std::string HiddenModeCode() {
  if (const char* code = std::getenv("KALMORA_HIDDEN_CODE"); code != nullptr && *code != '\0') return code;
  return KALMORA_HIDDEN_CODE_DEFAULT;
}

AppFolders ResolveAppFolders(const fs::path& install, std::string_view hiddenCode) {
  AppFolders folders;
  folders.install = install;
  const fs::path pathFile = install / "datenpfad.txt";

  std::string text;
  if (ReadTextFile(pathFile, text)) {
    const std::vector<std::string> lines = SplitLines(text);
    const std::string line1 = lines.size() > 0 ? lines[0] : std::string();
    const std::string line2 = lines.size() > 1 ? lines[1] : std::string();
    folders.data = line1;
    folders.hiddenMode = !hiddenCode.empty() && line2 == hiddenCode;
  } else {
    folders.data = install / "kalmora_daten";
    // Failure is quiet: the default is chosen again at the next start.
    (void)WriteTextFile(pathFile, folders.data.string() + "\n");
  }

  // Resolved against the installation folder so later relative paths do not point at it twice.
  if (!folders.data.empty() && folders.data.is_relative()) folders.data = (install / folders.data).lexically_normal();

  if (!folders.data.empty()) {
    std::error_code ec;
    fs::current_path(folders.data, ec);
  }
  folders.systemData = install / "#systemdaten";
  return folders;
}

}  // namespace kalmora
