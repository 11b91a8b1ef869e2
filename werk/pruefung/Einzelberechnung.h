#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "werk/basis/PruefDeskriptor.h"
#include "werk/pruefung/StandardErgebnis.h"

namespace kalmora {

// Which calculation sheet ("Einzelberechnung") the standard test-result dialog runs for a test,
// and how the sheet's results go back into the dialog's single values.
// The sheet of a test (from its descriptor row); nullptr for a test without one.
const EINZELBERECHNUNG* SucheEinzelberechnung(int pruefNr);
// The tests whose dialog shows the "Berechnen" button of the single values.
bool HatEinzelberechnungsKnopf(int pruefNr);
// The particle-shape sheet of tests 20 and 28.
inline constexpr std::string_view kKornformBlatt = "C_B_PCDlg_Kornform";

// What a sheet hands back after OK.
struct EinzelberechnungsAusgabe {
  std::string rohdaten;
  std::vector<std::string> werte;  // its results, in order
  std::string kornform;            // impact sheet of test 28, particle-shape sheet
  std::string zusammenfassung{};   // alkali worksheet: the summary text with its results written in
  // The unrounded value behind each result (none where the sheet gives only its text).
  std::vector<std::optional<double>> genau{};
  // The sheet holds a typed text that is not a number or a value it cannot have (a result its
  // test cannot give, a weigh-in or volume of 0): it hands back no result, and the values it fills
  // are emptied rather than kept from an earlier run (nothing of it is judged).
  bool keinErgebnis = false;
  // The stored raw data cannot be read as the sheet's layout (RohdatenLesbar): nothing was
  // computed from it, and it is handed back as it came.
  bool rohdatenUnlesbar = false;
};

// Takes a sheet's output after OK: its raw data (`rohdaten`, on entry the raw data the sheet was
// opened on), and its results as single values 1 .. k (for test 28 also the particle shape). A
// value the sheet gives none for (an input emptied, a typo, an impossible value) empties its single
// value only while that holds what the sheet gave from the raw data it was opened on: a stale
// sheet value never stays, a value typed by hand is never erased. `genau`, when given, gets the
// unrounded values behind the values taken (UebergabeTexte makes them texts).
void UebernehmeEinzelberechnung(const EINZELBERECHNUNG& zeile, const EinzelberechnungsAusgabe& ausgabe,
                                std::string& rohdaten, StandardEinzelwerte& werte, std::string& kornform,
                                StandardGenau* genau = nullptr);

// What sheet `blattName` shows for the cells it hands back when the stored raw data `rohdaten`
// gives no result; nullopt where it gives one, or the raw data is empty or not its layout.
std::optional<std::vector<std::string>> BlattwerteOhneErgebnis(std::string_view blattName, int pruefNr, int portionen,
                                                               std::string_view rohdaten);

// Stored single values of test `pruefNr` (catalogue line `pruefverfahren`) that an earlier build
// took from a sheet which gives no result from the stored raw data `rohdaten`: exactly what the
// sheet shows for its rows (the rows left of a mean it does not give). They are not the test's:
// its dialog and every reader of the stored result take none of them.
bool VeralteteBlattwerte(int pruefNr, std::string_view pruefverfahren, std::string_view rohdaten,
                         const StandardEinzelwerte& werte);

}  // namespace kalmora
