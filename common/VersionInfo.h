#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// Version texts of the version label, the version box and the about box.
// The version compiled in from the build ("1.4.15.0").
std::string BuildVersion();

// Month number (1-12) of an English three-letter month abbreviation; 0 when none matches.
int MonthNumber(std::string_view name);

// Label text from the compiler's date text ("Dec 17 2025", as __DATE__ gives it):
// "Version <version> (17.12.2025)". An unknown month gives "00"; a day or year that cannot be
// read gives 0.
std::string VersionLabelText(std::string_view compilerDate, std::string_view version);

// "Kalmora Version <version>", the version line of the about box.
std::string AboutVersionLine(std::string_view version);

// A stored file version as shown: blanks removed, "," turned into ".".
std::string NormalizeFileVersion(std::string_view version);

// Text shown for a program whose version cannot be found.
inline constexpr std::string_view kVersionUnknown = "konnte nicht ermittelt werden!";

// The programs the version box lists, in its order, as they are named in the installation folder.
const std::vector<std::string>& ListedProgramNames();

// Version of the program file `file`: the build version when the file is there, otherwise
// the empty text. Every program of the installation is built from the same project version.
std::string ProgramFileVersion(const std::filesystem::path& file, std::string_view buildVersion);

// One line of the version box: file name padded to 18 characters, three blanks, the version or
// the failure text when it is empty.
std::string FormatVersionLine(std::string_view fileName, std::string_view version);

// Finds the version of one program file; "" when it cannot be found.
using VersionLookup = std::function<std::string(const std::filesystem::path&)>;

// The whole text of the version box (lines separated by "\n"): one line per listed program,
// an empty line, the installation folder and the data folder.
std::string VersionReportText(const std::filesystem::path& installFolder, const std::filesystem::path& dataFolder,
                              const VersionLookup& lookup);

}  // namespace kalmora
