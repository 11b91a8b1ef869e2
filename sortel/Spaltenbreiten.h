#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

// Column widths of the requirement grids: one text per material ("150;35;115;150;150;;": column
// 0, columns 2 to n-1, column 1, then one more ";"), all kept in "#daten/#sortel_spaltenbreiten".

namespace kalmora {

using Spaltenbreitenspeicher = std::map<std::string, std::string>;

inline constexpr std::string_view kSpaltenbreitenDatei = "#sortel_spaltenbreiten";

std::filesystem::path SpaltenbreitenPfad(const std::filesystem::path& datenOrdner);

// The widths text of columns 0 .. n-1.
std::string BaueSpaltenbreitenText(const std::vector<int>& breiten);
// Applies a widths text: column 0 takes field 0, column 1 field n-1, column i >= 2 field i-1; an
// empty or missing field leaves the column alone, a smaller value gives `minimum`.
void WendeSpaltenbreitenAn(std::string_view text, std::vector<int>& breiten, int minimum);
// Narrow (13) or wide (115) for every regulation column (3 up to the last, which closes the row)
// whose relevance flag is off.
void SetzeBreiteNichtRelevanter(std::vector<int>& breiten, const std::vector<bool>& relevant, bool schmal);

// The material key of a material file: its bare name with every ".material" removed.
std::string MaterialSchluessel(std::string_view materialPfad);

// Lines "key=value": a line with "=" after its first character; the value runs to a second "=";
// a later line wins; other lines are skipped.
void LeseSpaltenbreitenText(std::string_view text, Spaltenbreitenspeicher& speicher);
std::string BaueSpaltenbreitenDatei(const Spaltenbreitenspeicher& speicher);
// A missing file is an empty store (true); a file that exists but cannot be read gives false.
bool LeseSpaltenbreiten(const std::filesystem::path& datenOrdner, Spaltenbreitenspeicher& speicher);
FileResult SchreibeSpaltenbreiten(const std::filesystem::path& datenOrdner, const Spaltenbreitenspeicher& speicher,
                                  FileWriter* writer = nullptr);

}  // namespace kalmora
