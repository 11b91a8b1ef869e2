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
inline constexpr std::string_view kPraefixDatei = "#kat_unterueberpraefix";
inline constexpr std::string_view kZwischensiebDatei = "#kat_zwischensieb";

// The towers of a base-tower text in file order: blocks "TURM_START" ... "TURM_STOPP"; inside a
// block only the exact keys BEZEICHUNG, SIEBE and BEMERKUNG count (a later line wins); a new
// start drops an open tower; a block still open at the end is dropped; a stop without an open
// block does nothing.
BasisturmListe LeseBasistuermeText(std::string_view text);
// systemDataFolder/"#basistuerme" into `tuerme` (replaced). False, list unchanged, when the file
// cannot be used (missing, unreadable, no text, empty, cut off, no tower); *problem then says why
// in German, naming the file.
// Two towers of one name both stay in the list; *hinweis (when given) then names the file, the
// name and the lines of both names.
bool LadeBasistuerme(const std::filesystem::path& systemDataFolder, BasisturmListe& tuerme,
                     std::string* problem = nullptr, std::string* hinweis = nullptr);

// Nominal sieves both ways: name -> sieve size and sieve size -> name; a later pair wins in each.
struct Nennkornsiebe {
  std::map<std::string, std::string> nachSchluessel;
  std::map<std::string, std::string> nachWert;
};
void LeseNennkornsiebeBeide(std::string_view text, Nennkornsiebe& siebe);
// False, maps unchanged, when the file cannot be used (LadeNennkornsiebPaare).
// A nominal size on two lines: *hinweis (when given) names it (LadeNennkornsiebPaare).
bool LadeNennkornsiebeBeide(const std::filesystem::path& systemDataFolder, Nennkornsiebe& siebe,
                            std::string* problem = nullptr, std::string* hinweis = nullptr);

// Every line of a category-text file is an entry, trailing white space cut (empty and ";" lines
// too).
std::vector<std::string> LeseKategorieTexteText(std::string_view text);
// Appends the entries of a category-text file. False, nothing appended, when the file cannot be
// used (missing, unreadable, no text, empty, its last line cut off); *problem then says why.
bool LadeKategorieTexte(const std::filesystem::path& datei, std::vector<std::string>& texte,
                        std::string* problem = nullptr);

// The entries of a category-prefix file ("#kat_unterueberpraefix", "#kat_zwischensieb":
// LiesPraefixDatei). False, `eintraege` untouched, when the file cannot be used; *problem says why.
bool LadePraefixDatei(const std::filesystem::path& datei, std::vector<std::string>& eintraege,
                      std::string* problem = nullptr);

// A reference file that the program reads only when a dialog needs it and that cannot be used:
// what is wrong with it, and what the user goes without.
struct Referenzmangel {
  std::string problem;
  std::string folge;
};
// The target curves and the two category-prefix files of `systemDataFolder`, checked at start.
std::vector<Referenzmangel> PruefeDialogReferenzdateien(const std::filesystem::path& systemDataFolder);

}  // namespace kalmora
