#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Sieve lists (sizes separated by single blanks, ending at the first empty element), the sieve
// tower a material is sieved with, and its plant-typical composition.

namespace kalmora {

// The leading number of a text with "." as the only decimal point; 0 when there is none.
double LeseSiebwert(std::string_view text);

// The element nearest to `groesse` (strictly nearer wins, so the first of equals); "" for an empty
// list or when every element is 999.9 or more away.
std::string NaechstesSieb(std::string_view siebliste, double groesse);

// "0" followed by the nominal name of every element the map by value knows (others dropped).
std::string UebersetzeSiebe(std::string_view siebliste, const std::map<std::string, std::string>& nachWert);

// The sizes of the sieve dialog, under the keys "d", "D", "d/2", "D*1.4", "D*2", "D/1.4", "D/2",
// "D/d".
using SiebGroessen = std::map<std::string, std::string>;

struct Siebturm {
  SiebGroessen groessen;   // only "d" and "D" when either is empty
  std::string abgeleitet;  // the eight sizes as the read-only text shows them; "" without d and D
  std::string turm;        // the cut tower; "" without d and D
};

// The tower for d and D out of a base tower: the derived sizes are the nearest sieves of the base
// tower; the tower runs from d/2 (or the first sieve) to 2D (else 1.4D, else D), or to the end of
// the base tower with `alleUeber2D`; "0.063" and, where the base tower has it, "0.02" lead it.
Siebturm BerechneTurm(std::string_view basisturm, std::string_view d, std::string_view D, bool alleUeber2D);

// The check-box state that reproduces a stored tower: on when the tower with all sieves above 2D
// is the stored one, else off.
bool AlleUeber2DFuer(std::string_view basisturm, std::string_view d, std::string_view D,
                     std::string_view gespeicherterTurm);

// The read-only text of the eight sizes ("d/2   = ...\nd     = ..."), lines joined by "\n".
std::string AbgeleiteteGroessenText(const SiebGroessen& groessen);

// Elements of a sieve list up to the first empty one.
std::vector<std::string> SiebElemente(std::string_view siebliste);

// Plant-typical composition: "sieve passing" elements joined by "|".
std::map<std::string, std::string> LeseKornzusammensetzung(std::string_view wert);
// The rows of the composition dialog: one per tower sieve, with its passing where the value has
// one.
std::vector<std::pair<std::string, std::string>> KornzusammensetzungZeilen(std::string_view siebturm,
                                                                           std::string_view wert);
// The value of the rows: "sieve passing" for every row with a passing, in row order, joined by "|".
std::string BaueKornzusammensetzung(const std::vector<std::pair<std::string, std::string>>& zeilen);
// A typed passing as it is kept: blanks at both ends cut, "," read as "."; a "|" or blank inside
// would split the stored value and becomes "_".
std::string NormiereDurchgang(std::string_view text);
// The refusal message for a passing as NormiereDurchgang keeps it: one that is no number or no
// passing (outside 0 to 100) would reach the workbook's plant-typical table as a value nobody
// entered. Empty when it may be kept, an empty text (no value) included.
std::string PruefeDurchgangEingabe(std::string_view wert);
// What the material dialog shows: "2/35%,  8/70%".
std::string KornzusammensetzungAnzeige(std::string_view wert);

// One drawn piece of a category or requirement text: where it starts relative to the text's
// origin and how far it is raised (+3) or lowered (-3).
struct KategorieTextStueck {
  std::string text;
  bool neueSpalte = false;  // starts at spalteX instead of after the previous piece
  int spalteX = 10;         // column start (10, 130, 180, ...)
  int hoehe = 0;            // 0 normal, 3 raised, -3 lowered
};
// The pieces of a text with the markup "<t>", "<h>", "<n>", "|" as column break and the operator
// codes "LE_", "GE_", "LT_", "GT_", "EQ_" shown as signs.
std::vector<KategorieTextStueck> ZerlegeKategorieText(std::string_view text);

}  // namespace kalmora
