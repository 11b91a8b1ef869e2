#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

// What the programs know about one test number beyond its catalogue entry: which result dialog
// serves it, which raw data travels with it, its calculation sheet, its partner test, when a
// material requires it and how its requirement lists judge it. One row per catalogue entry, in
// catalogue order; code asks the row instead of testing numbers.
// The result dialog the hub opens for a test.
enum class PruefDialogArt {
  Affinitaet,          // C_PCDlg_affinitaet
  Proctor,             // C_PCDlg_proctor
  Cbr,                 // C_PCDlg_cbr
  DreiRohWasser,       // C_PCDlg_3rohwasser
  ABeachafFueller,     // C_PCDlg_ABeachafFueller
  Schuettelabrieb,     // C_PCDlg_schuettelabrieb
  WiderstandFrost,     // C_PCDlg_widerstandfrost
  WiderstandFrostSts,  // C_PCDlg_widerstandfrostSts
  StabiIndexFueller,   // C_PCDlg_StabiIndexfueller
  JaNein,              // C_PCDlg_ja_nein
  Alkali,              // C_PCDlg_alkali
  LaSz,                // C_PCDlg_la_sz
  Std2Klassen,         // C_PCDlg_Std2Klassen
  Standard,            // C_PCDlg_standard
};

// Which raw-data texts the hub stores back after OK.
enum class RohdatenRueckgabe {
  kImmer,         // every one, empty ones too
  kNurNichtLeer,  // an empty text leaves the stored one as it was
};

// What the hub hands the dialog beyond the common input.
enum class Zusatzeingabe {
  kKeine,
  kDatumsText,  // "?datum?|" + the stored grading's fines (FeinanteilDerKornung)
  kAuswaagen,   // the "AUSWAAGEN" entry of KORNSUMMENLINIE
};

// The buttons of the lab-number hub, in the order of its button row (control ids beside).
enum class HubKnopf {
  Allgemeines,             // 1028
  Korngroessenverteilung,  // 1029
  Fliesskoeffizient,       // 1026
  Plattigkeit,             // 1024
  Kornform,                // 1023
  Bruchflaechigkeit,       // 1025
  Muschelschalengehalt,    // 1027
  StofflZusammensetzung,   // 1030
  Bemerkung,               // 1031
};

// The five lists of the lab-number hub: physical tests, more physical tests, chemical, filler
// and sand tests.
inline constexpr int kHubListen = 5;

// A geometric test that the hub opens by a button of its own.
struct GEOPRUEFUNG {
  bool hatKnopf = false;
  HubKnopf knopf = HubKnopf::Bemerkung;
  std::string_view code;  // the code a regulation's GEOSEITE_IDS names to require it
  // The record keys its dialog gets and hands back; "_BOOL" keys travel as flags. The first is
  // the key of its result and red-green status.
  std::array<std::string_view, 5> texte{};

  constexpr std::string_view StatusSchluessel() const { return texte[0]; }
};

// The calculation sheet ("Einzelberechnung") the standard result dialog runs for a test.
struct EINZELBERECHNUNG {
  int pruefNr = 0;
  std::string_view blatt;        // class name of the sheet; empty: the test has none
  int anzahlWerte = 0;           // its results go into single values 1 .. anzahlWerte
  bool kornform = false;         // it gives the particle shape too (into that field)
  int portionen = 0;             // weigh-in sheet: the rows in use; 0 for the other sheets
  bool mitUeberschrift = false;  // weigh-in sheet: heading "Einzelberechnung: " + dialog title
};

// When a material requires a test.
enum class RelevanzRegel {
  kEigeneAnforderung,       // a regulation names the test's own code
  kAlleTeilpruefungen,      // every part test is required; the own code is not consulted
  kVoraussetzungUndEigene,  // the first part test is required and the own code is named
};

// The actual-value category a requirement list shows per regulation.
enum class KategorieRegel {
  kIstwert,             // by the requirement's category table
  kKlasseWennErfuellt,  // the strength class (kategorieKlasse) when fulfilled, else the value
  kZweiteTabelle,       // by the table, or the category table of the second requirement
  kAugenschein,         // a requirement "augenscheinlich" shows its own category
  kBruchflaechigkeit,   // by the crushed-surface categories
};

// The required-value text a requirement list writes into the result.
enum class SollTextRegel {
  kSollwert,                // the requirement's value field
  kBedingungMitOperatoren,  // its condition, operator prefixes written out
  kBedingung,               // its condition as stored
};

struct PRUEFDESKRIPTOR {
  int nummer = 0;

  // Result dialog and what passes between it and the hub.
  PruefDialogArt dialog = PruefDialogArt::Standard;
  int dialogId = 145;
  bool mitPruefNr = true;    // false: built with test number 0 (affinity, Proctor)
  bool mitHub = true;        // the hub is the dialog's parent
  bool einzelSerie = false;  // shaking abrasion: series E only
  // Raw-data keys read before and after the run; one beginning with "_" follows the test key.
  std::array<std::string_view, 3> rohdaten{"_BERECHNUNG"};
  RohdatenRueckgabe rueckgabe = RohdatenRueckgabe::kNurNichtLeer;
  Zusatzeingabe zusatzeingabe = Zusatzeingabe::kKeine;

  // Calculation sheet of the standard dialog and its "Berechnen" button (a sheet may lack it).
  EINZELBERECHNUNG einzelberechnung{};
  bool berechnenKnopf = false;

  // The test whose requirement the dialog judges beside the own one (0: none).
  int partner = 0;
  RelevanzRegel relevanz = RelevanzRegel::kEigeneAnforderung;
  std::array<int, 4> relevanzTeile{};

  // Standard dialog: "<" mode, particle density and shape fields, remembered extra text.
  bool kleinerModus = false;
  bool kornformFelder = false;
  std::string_view zusatzCombo;       // key prefix of the remembered texts; empty: no combo
  std::string_view zusatzComboLabel;  // caption beside the combo

  // Requirement list.
  KategorieRegel kategorie = KategorieRegel::kIstwert;
  std::string_view kategorieKlasse;  // kKlasseWennErfuellt: the class name
  SollTextRegel sollText = SollTextRegel::kSollwert;

  // Paired strength dialog: one value per row instead of three; its row texts.
  bool einzelwertModus = false;
  std::string_view ueberschrift1;  // row 1 heading
  std::string_view ueberschrift2;  // rows 2-3 heading
  std::string_view zeile2;         // label of row 2 (after the treatment)
  std::string_view zeile3;         // label of row 3 (before)
  std::string_view ergebnisLabel;
  bool relativeZunahme = false;  // the result is the change in per cent of the value before

  // Lab-number hub: this test starts list `hubListe` (0 to kHubListen - 1), in which the tests
  // after it in the list order stand too until the next start; -1: no start here.
  int hubListe = -1;
  // Geometric test: its hub button and what passes between the record and its dialog.
  GEOPRUEFUNG geo{};

  // Alkali dialog: the petrographic description instead of an actual value.
  bool petrographie = false;

  // Yes/no dialog: the question and the captions of the good and the bad answer.
  std::string_view frage;
  std::string_view antwortGut;
  std::string_view antwortSchlecht;

  constexpr bool HatEinzelberechnung() const { return !einzelberechnung.blatt.empty(); }
};

// Same size and order as PruefverfahrenKatalog (checked at compile time).
extern const std::array<PRUEFDESKRIPTOR, kPruefverfahrenAnzahl> PruefDeskriptoren;

// The row of that number; for a number outside the catalogue a row of the standard dialog with
// number 0 and nothing else set.
const PRUEFDESKRIPTOR& SuchePruefDeskriptor(int nummer);

// The part tests whose requirements the four lists of a frost dialog judge (means 1, 2, 3 and
// the sum); 0 where a list judges none. The two-row dialog's second list is the test's own; a
// test without a second fraction has no part test for mean 2.
std::array<int, 4> FrostTeilpruefungen(int nummer);

// The row of the geometric test behind a hub button; nullptr for the buttons of no catalogue
// test (general data, grading, remark).
const PRUEFDESKRIPTOR* SucheGeoDeskriptor(HubKnopf knopf);
// The number of that test; 0 for those buttons.
int GeoPruefNummer(HubKnopf knopf);

// Whether the material requires test `nummer`, by its relevance rule; `hatAnforderung` says
// whether a regulation names the code of a number.
bool IstPruefungRelevant(int nummer, const std::function<bool(int)>& hatAnforderung);

}  // namespace kalmora
