#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/KeyValueFile.h"
#include "common/TextFile.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/Nennkornsiebe.h"
#include "werk/basis/Vorschrift.h"
#include "werk/kornung/KennwertSpeicher.h"
#include "werk/kornung/Kornauswertung.h"
#include "werk/kornung/LogDiaGeneric.h"
#include "werk/kornung/SiebanalyseTabelle.h"
#include "werk/kornung/Siebkurve.h"

namespace kalmora {

class CMaterialDaten;

struct KornsummenlinieModellEingabe {
  const CMaterialDaten* material = nullptr;
  const VorschriftenListe* vorschriften = nullptr;
  const NennkornsiebMap* nennkornsiebe = nullptr;
  std::string kornsummenlinie;        // the lab number's grading record
  std::string kennwertAuswahl;        // its print-value selection
  std::filesystem::path datenOrdner;  // for the print-value defaults file; empty: none
};

// What OK hands back for the lab number.
struct KornsummenlinieModellAusgabe {
  std::string kornsummenlinie;
  std::string kennwerte;
  std::string kennwertAuswahl;
  bool hatDaten = false;
  std::string stsTabelle;
  std::map<std::string, std::string> dreiecke;  // regulation id -> triangle text
  std::string ergebnisText;                     // "[key=value]" groups
  std::string kleiner0063;
  std::string status;
};

// The grading dialog without its window: the sieve table, the regulation shown, the print-value
// selection, and the chart's display list with the characteristic values, rebuilt whenever the
// data or the regulation change (never while painting).
class CKornsummenlinieModell {
 public:
  static constexpr int kZeilen = 25;
  // Sizes of a tower the 25 rows hold: N fractions + the rest row + the sum row.
  static constexpr int kMaxSiebe = kZeilen - 2;

  // The number of sizes of the material's tower (up to the first empty field).
  static int AnzahlSiebe(const CMaterialDaten* material);

  // The opening steps: defaults file, row labels, stored record, first calculation, stored
  // regulation. The tower must fit (AnzahlSiebe <= kMaxSiebe).
  void Starte(const KornsummenlinieModellEingabe& eingabe);

  // The recalculation after a mass or the dry mass changed (the texts are set directly).
  void Neuberechnung();
  // Selects the regulation by its index in the list (-1: none).
  void WaehleVorschrift(int index);
  int VorschriftIndex() const { return m_vorschriftIndex; }
  const std::string& VorschriftId() const { return m_vorschriftId; }
  void SetzeOhneUeberkorn(bool ohne);
  bool OhneUeberkorn() const { return m_ohneUeberkorn; }

  // A print-value check box of row 0..10 set or cleared.
  void KennwertAuswahl(int zeile, bool gesetzt);
  bool KennwertGewaehlt(int zeile) const;
  const std::string& Auswahl() const { return m_auswahl; }
  // "Als Standard übern.": writes the selection as the default; creates "#daten/#meta".
  kalmora::FileResult SpeichereAlsStandard(kalmora::FileWriter* schreiber = nullptr) const;

  // The curve editor's text of the current passings and the take-over of its result.
  std::string EditorText() const;
  void UebernimmEditorText(std::string_view text);

  // The chart's display list and its products, as of the last change.
  void Aktualisiere();
  const CLogDia_generic& Diagramm() const { return m_diagramm; }
  const KennwertSpeicher& Kennwerte() const { return m_kennwerte; }
  const std::vector<VSE_DREIECK>& Dreiecke() const { return m_dreiecke; }
  const CSollListe_eineVorsch& Liste() const { return m_liste; }
  const std::map<std::string, std::string>& DreieckTexte() const { return m_dreieckTexte; }

  // OK: recomputes from the texts, evaluates every regulation and builds the record.
  KornsummenlinieModellAusgabe OK();

  int ZeilenAnzahl() const { return m_zeilenAnzahl; }
  bool HatErgebnis() const { return !m_keineZahl && m_unmoeglich.empty() && m_tabelle.HatErgebnis(); }
  // The passing at 0.063 mm of the curve last drawn, "%.1f" ("-1.0" when the curve gives none).
  const std::string& Feinanteil() const { return m_feinanteil; }
  // The typed masses below 0, by row (-1: the dry mass), each with what is impossible about it
  // (German): while there is one, nothing is computed or judged.
  const std::vector<std::pair<int, std::string>>& Unmoeglich() const { return m_unmoeglich; }
  // The name of the first mass field whose text is not a number ("" when none): OK refuses it,
  // as the stored list of masses must hold numbers or nothing.
  std::string ErsteKeineZahl() const;
  // The sieve table as the evaluation reads it.
  Siebzeilen Zeilen() const;

  // The row texts and the two masses, read and written by the window.
  std::array<std::string, kZeilen> beschriftung;
  std::array<std::string, kZeilen> masse;
  std::array<std::string, kZeilen> anteil;
  std::array<std::string, kZeilen> durchgang;
  std::string trockenmasse;
  std::string gewaschen;

 private:
  // The residues of rows 1 to n-1 as the table reads them (a text that is no number counts 0).
  double SummeDerRueckstaende() const;
  void Werte(const std::string& id, CSollListe_eineVorsch& liste, CLogDia_generic& diagramm);

  KornsummenlinieModellEingabe m_eingabe;
  kalmora::KeyValueMap m_satz;
  std::string m_auswahl;
  int m_zeilenAnzahl = 0;
  int m_vorschriftIndex = -1;
  std::string m_vorschriftId;
  bool m_ohneUeberkorn = false;
  SiebanalyseTabelle m_tabelle;
  CSiebkurve m_kurve;
  CSollListe_eineVorsch m_liste;
  CLogDia_generic m_diagramm;
  KennwertSpeicher m_kennwerte;
  std::vector<VSE_DREIECK> m_dreiecke;
  std::map<std::string, std::string> m_dreieckTexte;
  std::string m_feinanteil;
  bool m_keineZahl = false;  // a typed mass is no number: nothing computed
  std::vector<std::pair<int, std::string>> m_unmoeglich;
};

// The grading judged against every regulation of `vorschriften` as OK judges it: the
// "[id#key=value]" groups of their rows, the status over them ("4" for a failure while "kein
// Überkorn vorh." is set), and the first regulation with target curves.
struct KornBeurteilung {
  std::string ergebnisText;
  std::string status;
  std::string stsVorschrift;
};
KornBeurteilung BeurteileKornung(const Siebzeilen& zeilen, const CMaterialDaten* material,
                                 const VorschriftenListe* vorschriften, const NennkornsiebMap* nennkornsiebe,
                                 bool ohneUeberkorn);

// A lab number's stored grading opened as its dialog opens it, `hatDaten` being the lab number's
// KORNSUMMENLINIE_HATDATEN: false when the dialog computes nothing from it or refuses it, or the lab
// number keeps it as without data ("[0]"). Then nothing is shown, printed or judged from it.
bool OeffneGespeicherteKornung(const KornsummenlinieModellEingabe& eingabe, std::string_view hatDaten,
                               CKornsummenlinieModell& modell);

// A stored grading's sieve table as its dialog computes it from the stored masses, and its
// verdicts against every regulation as the dialog's OK gives them (BeurteileKornung); none where
// OeffneGespeicherteKornung is false. The one evaluation of a stored grading for the report, the hub and re-judging.
struct GespeicherteKornung {
  Siebzeilen zeilen;
  KornBeurteilung beurteilung;
  std::string feinanteil;  // the passing at 0.063 mm as the dialog stores it
};
std::optional<GespeicherteKornung> BeurteileGespeicherteKornung(std::string_view kornsummenlinie,
                                                                std::string_view hatDaten,
                                                                const CMaterialDaten& material,
                                                                const VorschriftenListe* vorschriften,
                                                                const NennkornsiebMap* nennkornsiebe);

// The defaults file of the print-value selection below the data folder.
std::filesystem::path KennwertVorgabeDatei(const std::filesystem::path& datenOrdner);

// The curve editor's text with the first durchgaenge.size() points' passings replaced (one
// decimal); the sizes and drag marks stay as they were.
std::string SetzeEditorDurchgaenge(std::string_view text, const std::vector<double>& durchgaenge);

}  // namespace kalmora
