#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "werk/pruefung/StandardErgebnis.h"

// Which calculation sheet ("Einzelberechnung") the standard test-result dialog runs for a test,
// and how the sheet's results go back into the dialog's single values.
namespace kalmora {

// When the results of a sheet that ended with OK are taken into the single values (the raw data
// is always taken back).
enum class EinzelberechnungsBedingung {
  kImmer,
  kErsterWertNichtLeer,    // the sheet's (first) result is not empty
  kAlsBerechnetGemeldet,   // the sheet reports its results as computed
  kKornformNichtLeer,      // the sheet's particle-shape result is not empty (it goes into that field too)
};

struct EINZELBERECHNUNG {
  int pruefNr = 0;
  std::string_view blatt;  // class name of the sheet
  int anzahlWerte = 0;     // its results go into single values 1 .. anzahlWerte
  EinzelberechnungsBedingung bedingung = EinzelberechnungsBedingung::kImmer;
  int portionen = 0;              // weigh-in sheet: the rows in use; 0 for the other sheets
  bool mitUeberschrift = false;   // weigh-in sheet: heading "Einzelberechnung: " + dialog title
};

// The sheet of a test; nullptr for a test without one.
const EINZELBERECHNUNG* SucheEinzelberechnung(int pruefNr);
// The tests whose dialog shows the "Berechnen" button of the single values.
bool HatEinzelberechnungsKnopf(int pruefNr);
// The particle-shape sheet of tests 20 and 28.
inline constexpr std::string_view kKornformBlatt = "C_B_PCDlg_Kornform";

// What a sheet hands back after OK.
struct EinzelberechnungsAusgabe {
  std::string rohdaten;
  std::vector<std::string> werte;  // its results, in order
  bool berechnet = false;          // weigh-in sheet: results were computed
  std::string kornform;            // impact sheet of test 28, particle-shape sheet
};

// Takes a sheet's output after OK: the raw data always; the results into the single values
// 1 .. k when the row's condition holds (for test 28 also the particle shape). True when the
// single values were written (the actual value must then be computed again).
bool UebernehmeEinzelberechnung(const EINZELBERECHNUNG& zeile, const EinzelberechnungsAusgabe& ausgabe,
                                std::string& rohdaten, StandardEinzelwerte& werte, std::string& kornform);

}  // namespace kalmora
