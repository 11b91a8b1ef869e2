#pragma once
#include <string>
#include <vector>

namespace kalmora {

class CLaborNr;

// What the lab-number list shows of a record, without the widgets: the row texts, the status bars
// of the "Stand" column, the sort keys and the selection marks of the selection mode.

// Columns of the list, in creation order.
enum LaborNrSpalte {
  kSpalteAuswahl = 0,
  kSpalteJahrNummer = 1,
  kSpalteDatum = 2,
  kSpalteMaterial = 3,
  kSpalteStand = 4,
  kSpalteBemerkung = 5,
  kLaborNrSpalten = 6
};

// The stored text of one column: PROBENAHME_JAHR ("??" when empty) "/" LABORNUMMER; the sampling
// date "yyyymmdd" as "dd.mm.yyyy"; MATERIALBEZEICHNUNG; "OK" when the input is marked complete;
// GEO_BEMERKUNG. Column 0 and unknown columns are empty.
std::string LaborNrZeilenText(const CLaborNr& nr, int spalte);
// The text a cell shows: the row text with every "{{CR}}" of the remark as a blank.
std::string LaborNrZellText(const CLaborNr& nr, int spalte);
// Whether the record's input is marked complete (the "Stand" cell is shaded then).
bool IstEingabeKomplett(const CLaborNr& nr);

// The geometric status of the record: STATUS_GEO_V2, or, for older files, STATUS_GEO with every
// "0" shown as "9" and every "1" as "0".
std::string GeoStatusFuerAnzeige(const CLaborNr& nr);
// The digit texts of the status bars, left to right: the geometric status, then those of the
// four test groups that are not empty. Nothing at all when the geometric status is empty.
std::vector<std::string> StatusBalkenTexte(const CLaborNr& nr);

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
struct Rechteck {
  int links = 0, oben = 0, rechts = 0, unten = 0;  // right and bottom exclusive
  bool operator==(const Rechteck&) const = default;
};
// The colour of one status digit: "0" dark blue, "1" green, "2" red, "4" orange, else white.
Rgb StatusFarbe(char ziffer);
// Colour of the bar frame behind the digits.
Rgb StatusRahmenFarbe();

// One bar of n digits at (x, y): its frame and one cell per digit.
struct StatusBalken {
  Rechteck rahmen;
  std::vector<Rechteck> zellen;
  std::string ziffern;
  int ende = 0;  // x + 7n + 1
};
StatusBalken LegeStatusBalkenAn(const std::string& ziffern, int x, int y);
// The bars of a "Stand" cell whose left edge is `zelleLinks` and top `zelleOben`: the first 21
// pixels right of the cell edge, each further one 4 pixels after the end of the one before.
std::vector<StatusBalken> LegeStatusBalkenDerZelleAn(const std::vector<std::string>& texte, int zelleLinks,
                                                     int zelleOben);

// Sorting. A header click toggles that column's direction flag between 0 and 100 (the first click
// gives 100) and the sort value becomes column + flag; 100 and more sort ascending.
int NaechsterSortWert(int spalte, int& richtungsFlag);
// The key a record sorts by: 0/100 selection mark, blank, year and number ("%d %s%s"); 1/101 year
// and number; 2/102 sampling date; 3/103 material; any other value the empty key.
std::string LaborNrSortSchluessel(const CLaborNr& nr, int sortWert);
// Case-insensitive comparison of two keys (letters of the Windows code page folded to lower case):
// < 0, 0 or > 0.
int VergleicheOhneGrossKlein(const std::string& a, const std::string& b);
// The key folded once for comparing: its Windows-1252 bytes, letters in lower case. Comparing two
// folded keys as bytes gives the order of VergleicheOhneGrossKlein on the keys.
std::string GefalteterSortSchluessel(const CLaborNr& nr, int sortWert);
// Orders the records by the sort value (a stable sort; an unsorted value -1 leaves them).
void SortiereLaborNummern(std::vector<CLaborNr*>& nummern, int sortWert);

// Selection mode. The check image of a record: 0/1 unticked/ticked as it was when the list was
// filled, 2/3 the same after a change.
int AuswahlBildIndex(const CLaborNr& nr);
// Ticks every record whose "[" LABORNUMMER "]" occurs in `auswahl` (both marks 1), unticks the
// others (both marks 0).
void SetzeAuswahl(const std::vector<CLaborNr*>& nummern, const std::string& auswahl);
// Flips the selected mark between 1 and 0 (any value other than 0 counts as ticked).
void WechsleAuswahl(CLaborNr& nr);
// "[" LABORNUMMER "]" of every ticked record (selected mark 1), in the given order.
std::string HoleAuswahl(const std::vector<CLaborNr*>& nummern);
// LABORNUMMER of every ticked record, in the given order.
std::vector<std::string> AngehakteLaborNummern(const std::vector<CLaborNr*>& nummern);

}  // namespace kalmora
