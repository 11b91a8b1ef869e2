#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Nominal sieves: nominal size as the materials' d and D write it ("32") -> sieve size ("31.5").

namespace kalmora {

using NennkornsiebMap = std::map<std::string, std::string>;

// Name of the list in the system-data folder.
inline constexpr std::string_view kNennkornsiebeDatei = "#nennkornsiebe";

// Every pair inside the blocks "NENNKORN_SIEB_START" ... "NENNKORN_SIEB_STOPP", in file order
// (several blocks allowed; comments, lines outside and lines without "=" skipped).
std::vector<std::pair<std::string, std::string>> LeseNennkornsiebPaare(std::string_view text);

// Enters every pair of the text into the map (a later line wins); the map is not emptied first.
void LeseNennkornsiebeText(std::string_view text, NennkornsiebMap& siebe);

// The pairs of systemDataFolder/"#nennkornsiebe". False, `paare` untouched, when the file cannot
// be used (missing, unreadable, no text, empty, cut off, no pair); *problem then says why in
// German, naming the file.
// A nominal size on two lines is used as the later one gives it, and *hinweis (when given) names
// the file, the size and both lines.
bool LadeNennkornsiebPaare(const std::filesystem::path& systemDataFolder,
                           std::vector<std::pair<std::string, std::string>>& paare, std::string* problem = nullptr,
                           std::string* hinweis = nullptr);

// Reads systemDataFolder/"#nennkornsiebe" into the map. False, map untouched, when the file
// cannot be used (LadeNennkornsiebPaare).
bool LadeNennkornsiebe(const std::filesystem::path& systemDataFolder, NennkornsiebMap& siebe,
                       std::string* problem = nullptr, std::string* hinweis = nullptr);

}  // namespace kalmora
