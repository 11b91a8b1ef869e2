#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/TextFile.h"

namespace kalmora {

// The folders every program works from, settled once at start-up from "datenpfad.txt".
struct AppFolders {
  std::filesystem::path systemData;  // installation folder + "#systemdaten"
  std::filesystem::path install;     // folder of the running program file
  std::filesystem::path data;        // shared data folder (line 1 of "datenpfad.txt")
  bool hiddenMode = false;           // line 2 equals the hidden-mode code
};

// Default of the hidden-mode code; the environment variable KALMORA_HIDDEN_CODE overrides it.
std::string HiddenModeCode();

// How "datenpfad.txt" is read (ReadTextFileStatus); tests substitute one that fails.
using TextFileReader = std::function<TextReadStatus(const std::filesystem::path&, std::string&)>;

// Reads "datenpfad.txt" in `install`, makes the data folder the current directory when it can,
// and returns all four values. A relative data folder is taken against the installation folder.
// Only a missing file is written (with the default data folder); one that exists is never
// changed. When there is no data folder to work in (the file cannot be read, is no text, names
// no folder or one that does not exist), *problem says why in German, naming "datenpfad.txt";
// otherwise it is emptied.
AppFolders ResolveAppFolders(const std::filesystem::path& install, std::string_view hiddenCode,
                             const TextFileReader& reader = {}, std::string* problem = nullptr);

}  // namespace kalmora
