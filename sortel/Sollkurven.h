#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Target grading curves: the shipped file "#sollkurven" holds one block per curve, groups in "["
// and "]": d/D designation, name, two point lists, kind ("MDV"/"SDV" or a general curve). A
// material keeps the chosen blocks, whole, joined by "¿", in its SOLLKURVEN cell.

namespace kalmora {

inline constexpr std::string_view kSollkurvenDatei = "#sollkurven";

// The blocks of a curve file in file order: "START" opens a block, "STOPP" closes it, the lines
// between are joined (trailing white space cut) without separator; "#" lines are comments, also
// inside a block.
std::vector<std::string> LeseSollkurvenBloecke(std::string_view text);

// The designation of a block: its first group ("0/32"), or "" when the block does not begin with one.
std::string SollkurveBezeichnung(std::string_view block);
// True for a curve of the kinds "MDV" and "SDV".
bool IstMdvKurve(std::string_view block);

// The blocks of the file made for d/D = KL_D + "/" + GR_D (the whole designation is compared).
std::vector<std::string> FiltereSollkurven(const std::vector<std::string>& bloecke, std::string_view klD,
                                           std::string_view grD);
// Reads systemDataFolder/"#sollkurven" and keeps the blocks for d/D. False, `bloecke` untouched,
// when the file cannot be used (missing, unreadable, no text, empty, cut off, no curve);
// *problem then says why in German, naming the file.
bool LadeSollkurven(const std::filesystem::path& systemDataFolder, std::string_view klD, std::string_view grD,
                    std::vector<std::string>& bloecke, std::string* problem = nullptr);

// Whether a stored cell value holds the block (the whole block text).
bool SollkurveGewaehlt(std::string_view wert, std::string_view block);

// After row `geaendert` was checked: every other checked row of the same kind is unchecked, and
// so is every checked row of the other kind with another designation.
void SollkurvenAusschliessen(const std::vector<std::string>& bloecke, std::vector<bool>& gewaehlt,
                             std::size_t geaendert);

// The cell value of the checked rows: the first checked block, then each later one only when its
// kind differs from the last taken block and its designation equals it; joined by "¿".
std::string BaueSollkurvenWert(const std::vector<std::string>& bloecke, const std::vector<bool>& gewaehlt);

}  // namespace kalmora
