#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueFile.h"
#include "werk/basis/Vorschrift.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

class CMaterialDaten;
class CSollListe_eineAnford;

// What goes into a test-result dialog and what comes out after OK, and the one function that
// builds the stored result from the values: the dialogs never read a result back from widgets.
// Regulation ID -> the result filled for that regulation.
using ProVorschrift = std::map<std::string, std::string, std::less<>>;

struct PruefDialogEingabe {
  std::string zeile;       // the catalogue's test line
  std::string schluessel;  // "PC_" + code
  bool nurLesen = false;
  std::string ergebnis;                             // the stored result of the test
  const CMaterialDaten* material = nullptr;         // borrowed
  const VorschriftenListe* vorschriften = nullptr;  // borrowed
  KeyValueMap texte;                                // raw data and other record values the dialog gets and hands back
  std::string datumsText;
  std::string auswaagen;
};

struct PruefErgebnis {
  std::string ergebnis;         // the result text with its placeholders
  ProVorschrift proVorschrift;  // the result filled per regulation
  std::string status;           // "0", "1", "2" or "9"
};

struct PruefDialogAusgabe : PruefErgebnis {
  KeyValueMap texte;  // the dialog's values of the keys of PruefDialogEingabe::texte
};

// The frame's part of a result: header and remark.
struct PruefKopf {
  std::string ausdruck;   // the material's aggregate expression
  std::string datum;      // test month as typed
  std::string koernung;   // test grading as typed
  std::string bemerkung;  // as BaueBemerkung gives it
};

// One requirement list judged against one value; `suffix` names its placeholders
// ("{{SOLL" suffix "}}" ...).
struct SollBewertung {
  const CSollListe_eineAnford* liste = nullptr;
  std::string ist;
  std::string suffix;
  // false: the list fills the result as it stands, not judged against `ist`.
  bool auswerten = true;
  // The value as shown where `ist` is its unrounded value (Auswertungswert); "" otherwise.
  std::string anzeige = {};
};

// The value panel's part of a result.
struct PruefWerte {
  bool komplett = false;
  std::string wertteil;
  std::string zweiterTeil;
  std::string suffix;
  std::vector<SollBewertung> bewertungen;
  // Group 1 ends after the test grading (no "|" and value part).
  bool ohneWertteil = false;
  // The value part ends with a text kept as typed, trailing blanks included.
  bool wertteilUngekuerzt = false;
  // Set: the dialog's own status instead of the one over the lists.
  std::optional<std::string> status;
};

// The result text's parts from the frame's and the value panel's parts.
ErgebnisTeile BaueErgebnisTeile(const PruefKopf& kopf, const PruefWerte& werte);

// The result text (BaueErgebnisText), per regulation that text filled by every list judged
// against its value (a regulation in several lists gets one text filled by all of them), and
// the status over all lists: "2" any "nein", else "1" any "ja", else "0" any "ermittelt", else "9".
PruefErgebnis BauePruefErgebnis(const PruefKopf& kopf, const PruefWerte& werte);
// The same from a result text already built (or stored): its placeholders filled per regulation
// by the lists of `werte`, the status over them (or the dialog's own).
PruefErgebnis FuellePruefErgebnis(std::string ergebnis, const PruefWerte& werte);

}  // namespace kalmora
