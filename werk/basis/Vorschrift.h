#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Regulations ("Vorschriften"): the shipped list of the system-data folder, the regulation
// blocks that lab-number files carry, and the abbreviations an installation gives them.

namespace kalmora {

// One regulation; lists hold copies.
struct VORSCHRIFT {
  std::string ID;
  std::string NAT_BEZ;
  std::string EURO_BEZ;
  std::string ANWENDUNGSBEREICH;
  std::string FEINANTEILE_KEIN_SOLLIST_VERGLEICH;  // "1": fines are not compared with a required value

  // "NAT_BEZ / EURO_BEZ / ANWENDUNGSBEREICH", the line the requirement lists show.
  std::string ErzeugeAnzeigeText() const;

  bool operator==(const VORSCHRIFT&) const = default;
};

// In file order.
using VorschriftenListe = std::vector<VORSCHRIFT>;

// Name of the shipped list in the system-data folder.
inline constexpr std::string_view kVorschriftenDatei = "#vorschriften";
// The abbreviation file, below the data folder.
inline constexpr std::string_view kVorschriftenKuerzelDatei = "#daten/#vorschriftenkuerzel";

// Reads systemDataFolder/name into the list (emptied first). When the file cannot be used (it is
// missing, cannot be read, holds no text, is empty, cut off, too large, or has no regulation) the
// list stays unchanged, false is returned and *meldung says why in German, naming the file.
// A list that names one regulation in two blocks is used with both (as the lists keep them), and
// *hinweis (when given) names the file, the regulation and the lines of both "ID" lines.
bool LadeVorschriften(VorschriftenListe& liste, const std::filesystem::path& systemDataFolder, std::string_view name,
                      std::string* meldung = nullptr, std::string* hinweis = nullptr);

// The first regulation whose ID a closed block of `text` gives a second time, with the line
// numbers (from 1) of both "ID" lines; an empty `id` and no lines when every ID stands once.
struct DoppelteVorschriftId {
  std::string id;
  std::size_t ersteZeile = 0;
  std::size_t zweiteZeile = 0;
};
DoppelteVorschriftId SucheDoppelteVorschrift(std::string_view text);

// Empties the list and fills it from the blocks "VORSCHRIFT_START" ... "VORSCHRIFT_STOPP" of a
// regulations text; an unfinished block is dropped. Always true.
bool LeseVorschriftenText(VorschriftenListe& liste, std::string_view text);
// The same for the regulation block a lab-number file carries, where an unfinished block is a
// damaged record, not an unfinished list: a block that lacks its stop line (at the end of the text
// or before the next start) is kept when it has an ID, so the lab number keeps its regulation.
void LeseGespeicherteVorschriften(VorschriftenListe& liste, std::string_view text);

// Keeps only the regulations whose ID equals one of `ids`, in their order.
void BehalteVorschriften(VorschriftenListe& liste, const std::vector<std::string>& ids);

// The blocks of every regulation, in list order, all five lines even when a value is empty.
std::string SchreibeVorschriftenText(const VorschriftenListe& liste);

// A copy of liste[index]; throws std::invalid_argument for an index out of range.
VORSCHRIFT HoleVorschrift(const VorschriftenListe& liste, int index);

// The abbreviation text "[id=abbreviation]..." of an abbreviation file's text, in file order;
// lines with an empty abbreviation are left out, and so are lines that can never give one: without
// "=", an id with blanks around it, a byte-order mark or a control character in id or abbreviation,
// a bracket that would end its group. *unbrauchbar (when given) gets one German text for each of
// these, naming its line by number.
// *doppelt (when given) gets one German text for each line whose id an earlier line already gave
// another abbreviation (the later one is used).
std::string LeseVorschriftenKuerzelText(std::string_view dateiText, std::vector<std::string>* unbrauchbar = nullptr,
                                        std::vector<std::string>* doppelt = nullptr);
// The abbreviation text of dataFolder/"#daten/#vorschriftenkuerzel"; empty without the file (then
// every lookup gives the id itself). A file that is there but cannot be used (a folder, unreadable,
// no text, empty, without a single abbreviation, saved as UTF-8 without the mark that says so, or
// ending in the middle of a line, as a copy that broke off does) gives no abbreviation either, and
// *problem names it and what is wrong in German; otherwise *problem is emptied. A byte-order mark
// in front is dropped and the text after it read as UTF-8 (PruefeZeichensatz). Lines that can never
// give an abbreviation beside usable ones go to *hinweis (German, naming the file and each line by
// number; "" when there are none), and so do ids given two different abbreviations; without a
// usable line the file is a *problem.
std::string LadeVorschriftenKuerzel(const std::filesystem::path& dataFolder, std::string* problem = nullptr,
                                    std::string* hinweis = nullptr);
// The abbreviation of `id` in an abbreviation text (the last matching group wins); without one,
// the id without its leading "0" characters.
std::string HoleVorschriftenKuerzel(std::string_view kuerzelText, std::string_view id);

}  // namespace kalmora
