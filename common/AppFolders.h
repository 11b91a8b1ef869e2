#pragma once
#include <filesystem>
#include <string>
#include <string_view>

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

// Reads "datenpfad.txt" in `install` (writing it with the default data folder when it is missing),
// makes the data folder the current directory when it can, and returns all four values.
// A relative data folder is taken against the installation folder.
AppFolders ResolveAppFolders(const std::filesystem::path& install, std::string_view hiddenCode);

}  // namespace kalmora
