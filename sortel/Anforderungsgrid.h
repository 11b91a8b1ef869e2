#pragma once
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Vorschrift.h"

// The two requirement grids of the material dialog without the window: their rows, what a click
// on a cell opens, how cells are read from and written to the material, the key sets of the
// geometric requirement list and the category summary of the under-/oversize row.

namespace kalmora {

enum class GridArt { Geometrie, Physik };

// What a click on a regulation cell of a row opens.
enum class Zellbearbeitung {
  Keine,
  Relevanzbox,
  AnwBereich,
  Eingabe3,
  TexteGrafik,
  Eingabe1,
  KategorieUeberUnter,
  Siebanforderung,
  ZwSiebeKategorie,
  FrageDiagramm,
  Sollkurven,
  FrageGrobfein,
  FrageFeinheitsmodul,
  Kategorie,
  FrageWerktyp,
  Comboauswahl,
  FrageErmitteln,
  FrageTexteingabe,
};

// How a regulation cell of a row is shown.
enum class Zellanzeige {
  Einfach,
  Siebbedingung,
  Relevanzbox,
  Textliste,
  Kategoriezusammenfassung,
  Siebanforderung,
  Markup3,
  JaNein,
  Kurvenliste,
  Ermittelnhinweis,
  Anforderung,
  Relevant,
  Anforderungstyp,
};

struct Farbe {
  int r = 255, g = 255, b = 255;
  bool operator==(const Farbe&) const = default;
};

struct GridZeile {
  int nummer = 0;          // catalogue number
  std::string schluessel;  // block key: the catalogue code; empty for row 0 and headings
  std::string titel;
  std::string norm;
  std::string einheit;
  bool anforderung = false;  // coloured in the regulation columns
  Zellbearbeitung bearbeitung = Zellbearbeitung::Keine;
  Zellanzeige anzeige = Zellanzeige::Einfach;
  // Remembered-text key of the range input, or the category-text key of the picker.
  std::string eingabeSchluessel;
  Farbe farbe;
  bool immerGeoSeite = false;  // sieve requirement always printed on the geometric page
  bool zweiSiebe = false;      // sieve requirement between two sieves
};

inline constexpr int kGeometrieZeilen = 43;
inline constexpr int kPhysikZeilen = 102;
inline constexpr int kZeileKategorie = 10;
inline constexpr int kZeileSollkurven = 31;
inline constexpr std::string_view kNurErmitteln = "||NURERMITTELN|NURERMITTELN|";

const std::vector<GridZeile>& GeometrieZeilen();
const std::vector<GridZeile>& PhysikZeilen();
const std::vector<GridZeile>& GridZeilen(GridArt art);

// Cells of a grid: [row][regulation index].
using GridZellen = std::vector<std::vector<std::string>>;

// The material's value of every row with a key, per regulation of the list.
GridZellen LeseZellen(GridArt art, const CMaterialDaten& material, const VorschriftenListe& vorschriften);
// Every row with a key into its regulation's block (empty values included, the file leaves them
// out); the geometry grid also stores GEOSEITE_IDS. Blocks of other regulations stay.
void SchreibeZellen(GridArt art, const GridZellen& zellen, CMaterialDaten& material,
                    const VorschriftenListe& vorschriften);

// The rows of the geometric requirement list asked for by one regulation column.
std::set<std::string> SchluesselMenge(const GridZellen& geometrie, std::size_t vorschrift);
// Every key followed by one blank.
std::string SchluesselText(const std::set<std::string>& menge);

// Row 10: category + "|" + lower bound of row 7 ("?" when empty) + "/" + upper bound of row 6,
// trailing "/" and blanks cut; empty when the category is empty. Rows 6 and 7 count as shown.
std::string KategorieZusammenfassung(std::string_view zeile10, std::string_view zeile7, std::string_view zeile6);
// Brings row 10 of every regulation up to date.
void AktualisiereKategorien(GridZellen& geometrie);

// What a click on a cell does: nothing outside the regulation columns, in heading rows or on a
// non-relevant column (the relevance box of the geometry grid's row 0 excepted).
Zellbearbeitung KlickAktion(GridArt art, int zeile, bool relevant);

// The question of a question row and the cell after Yes and No.
struct Frage {
  std::string text;
  std::string beiJa;
};
Frage FrageFuer(Zellbearbeitung aktion);

// Label of a composition requirement type; empty when none.
std::string AnforderungstypText(std::string_view zelle);
// Rows 5 to 9, undersize and oversize: the condition; a text beginning with "0|" is no
// requirement (the grading check leaves it out) and shows nothing.
std::string SiebbedingungAnzeige(std::string_view zelle);
// Row 3: 0xBF as " - ", "{{CR}}" as a blank.
std::string TextlisteAnzeige(std::string_view zelle);
// Row 31: the curve designations.
std::string KurvenlisteAnzeige(std::string_view zelle);

}  // namespace kalmora
