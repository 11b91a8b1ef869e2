#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The fixed reference data the material program reads from the system-data folder at start-up:
// base sieve towers, nominal sieves (both ways) and the category texts of the pickers.

namespace kalmora {

struct BASISTURM {
  std::string BEZEICHUNG;  // spelled as the file spells the key
  std::string SIEBE;       // blank-separated sieve sizes
  std::string BEMERKUNG;

  bool operator==(const BASISTURM&) const = default;
};
using BasisturmListe = std::vector<BASISTURM>;

inline constexpr std::string_view kBasistuermeDatei = "#basistuerme";
inline constexpr std::string_view kKategorieTexteEntwicklerDatei = "#katanfs";
inline constexpr std::string_view kKategorieTexteDatei = "#katsanfs";

// The towers of a base-tower text in file order: blocks "TURM_START" ... "TURM_STOPP"; inside a
// block only the exact keys BEZEICHUNG, SIEBE and BEMERKUNG count (a later line wins); a new
// start drops an open tower; a block still open at the end is dropped; a stop without an open
// block does nothing.
BasisturmListe LeseBasistuermeText(std::string_view text);
// systemDataFolder/"#basistuerme" into `tuerme` (replaced). False, list unchanged, when the file
// cannot be read.
bool LadeBasistuerme(const std::filesystem::path& systemDataFolder, BasisturmListe& tuerme);

// Nominal sieves both ways: name -> sieve size and sieve size -> name; a later pair wins in each.
struct Nennkornsiebe {
  std::map<std::string, std::string> nachSchluessel;
  std::map<std::string, std::string> nachWert;
};
void LeseNennkornsiebeBeide(std::string_view text, Nennkornsiebe& siebe);
bool LadeNennkornsiebeBeide(const std::filesystem::path& systemDataFolder, Nennkornsiebe& siebe);

// Every line of a category-text file is an entry, trailing white space cut (empty and ";" lines
// too).
std::vector<std::string> LeseKategorieTexteText(std::string_view text);
bool LadeKategorieTexte(const std::filesystem::path& datei, std::vector<std::string>& texte);

}  // namespace kalmora
