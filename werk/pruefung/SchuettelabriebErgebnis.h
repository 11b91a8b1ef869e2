#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CSollListe_eineAnford;

// Shaking abrasion of fillers and sands: water absorption, swelling and shaking abrasion, three
// samples each with their mean, in series E and (the sand test) series F. The values keep the
// old numbering of four rows per series, whose third row has no fields: value field 10 * series
// + 3 * row (row 3 for the third) + sample, means 4 * series + row.
inline constexpr int kSchuettelFelder = 20;
using SchuettelWerte = std::array<std::string, kSchuettelFelder>;
using SchuettelMittel = std::array<std::string, 8>;

// Whether value field i has a field in the dialog (6 and 16 have none).
bool IstSchuettelFeld(int i);
// The field of a series (0 E, 1 F), row (0 water absorption, 1 swelling, 2 abrasion) and sample.
int SchuettelFeld(int serie, int zeile, int probe);
// The mean of a series and row.
int SchuettelMittelFeld(int serie, int zeile);

// Group 1 field 3 split at ";": the twenty value fields.
SchuettelWerte LeseSchuettelErgebnis(std::string_view ergebnis);

// The mean of a row, sum / count rounded once to 1 decimal; the sheet's mean cells of the rows it
// hands back are formed so too.
std::string SchuettelMittelwert(double summe, int anzahl);

struct SchuettelIstwerte {
  SchuettelWerte werte;       // with 2 decimals
  SchuettelWerte unmoeglich;  // per value field: what is impossible about it (UnmoeglicherEinzelwert)
  SchuettelMittel mittel;     // SchuettelMittelwert; "" for a row without value
  bool komplett = false;      // every row of the series shown has a mean
};
// A sheet's value counts by its unrounded value in `genau` (by value field). A value outside the
// range of its row (test `pruefNr`'s catalogue entry: a water absorption from 0, an abrasion of 0
// to 100, a swelling of either sign) stays as typed, is named in `unmoeglich` and leaves its row
// without a mean, as one that is not a number does; neither is stored.
SchuettelIstwerte BerechneSchuettelabrieb(int pruefNr, const SchuettelWerte& werte, bool einzelSerie,
                                          const GenauWerte& genau = {});

// Group 1 the twenty values, group 2 the means (four with one series, eight with two; the
// unused third of each series empty), each followed by ";"; the list is judged with "0" when
// complete, else with nothing.
PruefWerte BaueSchuettelWerte(int pruefNr, const SchuettelWerte& werte, bool einzelSerie,
                              const CSollListe_eineAnford& liste, const GenauWerte& genau = {});

// The value field that result i of a calculation sheet (three water absorptions, three
// swellings, three abrasions) goes into in a series.
int SchuettelFeldAusBlatt(int serie, int blattIndex);
// A calculation sheet's results into the series' rows; false when it gave none.
bool UebernehmeSchuettelBlatt(const std::vector<std::string>& blattWerte, int serie, SchuettelWerte& werte);

}  // namespace kalmora
