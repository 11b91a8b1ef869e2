#pragma once
#include <array>
#include <string>
#include <string_view>

#include "werk/basis/WerkDaten.h"

// The rows of the plant list: their texts, sort keys and order, and the three views.

namespace kalmora {

inline constexpr int kWerkeSpalten = 7;
using WerkeZeilenTexte = std::array<std::string, kWerkeSpalten>;
using WerkeSortSchluessel = std::array<std::string, kWerkeSpalten>;
// One direction value per column: 0 or 100.
using WerkeSortRichtungen = std::array<int, kWerkeSpalten>;

struct WerkeSpalte {
  const char* ueberschrift;
  int breite;  // pixels before the saved widths are applied
};
// "", "Werk", "Auftraggeber", "Ag.-Ort", "Ag.-Nr.", "Petrogr. Typ", "Datei".
const std::array<WerkeSpalte, kWerkeSpalten>& WerkeSpalten();

// Normal (0), archived (1) and deleted (2) plants.
struct WerkeAnsicht {
  const char* endung;     // of the files listed in "#daten/#werke"
  const char* titel;      // window title
  const char* knopfText;  // names the view the next press of the view button shows
};
inline constexpr int kAnsichtNormal = 0;
inline constexpr int kAnsichtArchiviert = 1;
inline constexpr int kAnsichtGeloescht = 2;
const WerkeAnsicht& AnsichtDaten(int modus);
int NaechsteAnsicht(int modus);

// Columns 1 to 6 from the plant record: NAME, the client's name, postcode and place, number (from
// AUFTRAGGEBERADRESSE, "{{CR}}" read as a blank), PETROGR_TYP and the file name. Without a client
// address columns 2 to 4 keep what they held. Column 0 stays empty.
void SetzeZeilenTexte(const CWerkDaten& werk, WerkeZeilenTexte& texte);

// Every column's text in lower case, column 4 as its leading integer printed "%06d", so client
// numbers sort by value.
WerkeSortSchluessel BildeSortSchluessel(const WerkeZeilenTexte& texte);

// Sort parameter: column + 100 sorts ascending, column + 0 descending. The keys come lower-cased
// from BildeSortSchluessel. Negative: a before b.
int VergleicheSortSchluessel(const WerkeSortSchluessel& a, const WerkeSortSchluessel& b, int parameter);

// A click on column `spalte`: its direction flips (0 -> 100, anything else -> 0); returns the sort
// parameter. So the first click sorts ascending, the next descending.
int NaechsterSortParameter(WerkeSortRichtungen& richtungen, int spalte);

}  // namespace kalmora
