#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueFile.h"
#include "common/TextFile.h"
#include "werk/basis/Nennkornsiebe.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Vorschrift.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CLaborNr;
class CMaterialDaten;

// What the lab-number hub does between its lists and buttons and the dialogs they open: which
// dialog serves which test, what it is handed, what is stored after OK and when the lab-number
// file is written. The dialogs sit behind IHubDialogFabrik, so this runs (and is tested) without
// a window; werk/labnr/ui builds the real dialogs.

// ---- Test-result dialogs ---------------------------------------------------------------------

using kalmora::PruefDialogArt;

// How one test number is served: the dialog, its construction arguments and its extra texts
// (from the test's descriptor row).
struct PruefDialogWahl {
  PruefDialogArt art = PruefDialogArt::Standard;
  int dialogId = 145;
  int pruefNr = 0;     // the number the dialog is built with (0 for affinity and Proctor)
  int partnerNr = 0;   // la_sz: the number - 1; the two-class dialog: 13
  bool flag = false;   // shaking abrasion: true for 83 and 100
  bool mitHub = true;  // the hub is the dialog's parent
  // Record keys handed in before the run and read back after OK (raw data, Proctor texts).
  std::vector<std::string> texte;
  // Read-back texts are stored only when not empty (else also when empty).
  bool nurNichtLeereZurueck = false;
  bool datumsText = false;  // gets "?datum?|" + FeinanteilDerKornung
  bool auswaagen = false;   // gets the "AUSWAAGEN" entry of KORNSUMMENLINIE
};

// The dialog for test `nr` whose result key is `key` ("PC_" + code).
PruefDialogWahl WaehlePruefDialog(int nr, const std::string& key);

// In and out of a test-result dialog (the dialogs of werk/pruefung/ui take the same).
using PruefDialogEingabe = kalmora::PruefDialogEingabe;
using PruefDialogAusgabe = kalmora::PruefDialogAusgabe;

class IPruefDialog {
 public:
  virtual ~IPruefDialog() = default;
  // Runs the dialog modally; true when it ended with OK, `ausgabe` then holds what it hands back.
  virtual bool Ausfuehren(const PruefDialogEingabe& eingabe, PruefDialogAusgabe& ausgabe) = 0;
};

// ---- Buttons of the hub ----------------------------------------------------------------------

// The buttons whose status makes up STATUS_GEO_V2, in its digit order.
inline constexpr std::array<HubKnopf, 8> kStatusKnoepfe = {HubKnopf::Allgemeines,
                                                           HubKnopf::Korngroessenverteilung,
                                                           HubKnopf::Fliesskoeffizient,
                                                           HubKnopf::Plattigkeit,
                                                           HubKnopf::Kornform,
                                                           HubKnopf::Bruchflaechigkeit,
                                                           HubKnopf::Muschelschalengehalt,
                                                           HubKnopf::StofflZusammensetzung};
// The six geometric test buttons, in the order they are enabled.
inline constexpr std::array<HubKnopf, 6> kGeoKnoepfe = {
    HubKnopf::Fliesskoeffizient, HubKnopf::Plattigkeit,          HubKnopf::Kornform,
    HubKnopf::Bruchflaechigkeit, HubKnopf::Muschelschalengehalt, HubKnopf::StofflZusammensetzung};

// What the geometric buttons open comes from the descriptor row of their test.
// The code a regulation's GEOSEITE_IDS names for a geometric button ("" for the others).
std::string_view LeseCode(HubKnopf knopf);
// The key of the button's red-green status ("" for the remark).
std::string_view StatusSchluessel(HubKnopf knopf);
// The record keys a geometric dialog gets and hands back; "_BOOL" keys travel as flags.
std::vector<std::string> GeoTexte(HubKnopf knopf);
// The catalogue number of a geometric dialog (0 for the other buttons).
int GeoPruefNr(HubKnopf knopf);

struct GeoDialogEingabe {
  bool nurLesen = false;
  kalmora::KeyValueMap texte;         // the record's values of the key texts (without "_BOOL" keys)
  std::map<std::string, bool> flags;  // "_BOOL" keys: true when the value is "1"
  const CMaterialDaten* material = nullptr;
  const VorschriftenListe* vorschriften = nullptr;
};

struct GeoDialogAusgabe {
  kalmora::KeyValueMap texte;
  std::map<std::string, bool> flags;
  std::string ergebnisListe;  // per regulation: "<¿<" id "¿" value ">¿>"
  std::string status;
};

class IGeoDialog {
 public:
  virtual ~IGeoDialog() = default;
  virtual bool Ausfuehren(const GeoDialogEingabe& eingabe, GeoDialogAusgabe& ausgabe) = 0;
};

struct KornsummenlinieEingabe {
  std::string kornsummenlinie;
  std::string kennwertAuswahl;
  const CMaterialDaten* material = nullptr;
  const VorschriftenListe* vorschriften = nullptr;
};

struct KornsummenlinieAusgabe {
  std::string kornsummenlinie;
  std::string kennwerte;
  std::string kennwertAuswahl;
  std::string daten;  // empty when the grading has no data
  std::string stsTabelle;
  std::map<std::string, std::string> dreiecke;  // regulation id -> triangle text
  std::string schluesselListe;                  // "[" name "=" value "]" groups
  std::string kleiner0063;
  std::string status;
};

class IKornsummenlinieDialog {
 public:
  virtual ~IKornsummenlinieDialog() = default;
  virtual bool Ausfuehren(const KornsummenlinieEingabe& eingabe, KornsummenlinieAusgabe& ausgabe) = 0;
};

struct Datum {
  int jahr = 0;
  int monat = 0;
  int tag = 0;
  bool operator==(const Datum&) const = default;
};
// Whether the date exists in the calendar.
bool IstGueltig(const Datum& datum);
// Today's local date.
Datum Heute();

struct AllgemeinesEingabe {
  Datum probenahme;
  std::string stelle;
  std::string deklaration;
  bool wiederholung = false;
  bool recyclingWerk = false;  // the plant is a recycling plant
};

struct AllgemeinesAusgabe {
  Datum probenahme;
  std::string stelle;
  std::string deklaration;
  bool wiederholung = false;
  std::string status;
};

class IAllgemeinesDialog {
 public:
  virtual ~IAllgemeinesDialog() = default;
  virtual bool Ausfuehren(const AllgemeinesEingabe& eingabe, AllgemeinesAusgabe& ausgabe) = 0;
};

class IBemerkungDialog {
 public:
  virtual ~IBemerkungDialog() = default;
  // `text` is GEO_BEMERKUNG as stored; after OK `neu` holds the new remark.
  virtual bool Ausfuehren(const std::string& text, std::string& neu) = 0;
};

// Builds the dialogs the hub opens. A dialog the program does not have yet is reported missing;
// its list lines and buttons are then shown but cannot be chosen.
class IHubDialogFabrik {
 public:
  virtual ~IHubDialogFabrik() = default;
  virtual bool HatPruefDialog(PruefDialogArt art) const = 0;
  virtual bool HatKnopfDialog(HubKnopf knopf) const = 0;
  // Null when the program does not have the dialog.
  virtual std::unique_ptr<IPruefDialog> ErzeugePruefDialog(const PruefDialogWahl& wahl) = 0;
  virtual std::unique_ptr<IGeoDialog> ErzeugeGeoDialog(HubKnopf knopf, bool nurLesen) = 0;
  virtual std::unique_ptr<IKornsummenlinieDialog> ErzeugeKornsummenlinieDialog() = 0;
  virtual std::unique_ptr<IAllgemeinesDialog> ErzeugeAllgemeinesDialog() = 0;
  virtual std::unique_ptr<IBemerkungDialog> ErzeugeBemerkungDialog() = 0;
};

// ---- The hub's lists -------------------------------------------------------------------------

// The mark of a test in the hub: its red-green status, but a complete result that has no verdict
// (a limit its test only determines against, a condition no judge reads) is marked as done, never
// as an untouched test.
constexpr int kHubMarkeOhneUrteil = 8;
int HubMarke(const CLaborNr& nr, const std::string& key);

struct HubZeile {
  std::string zeile;  // FormatierePruefverfahren of the catalogue entry
  int nummer = 0;
  int status = -1;         // -1 when the material does not require the test, else its red-green status
  bool verfuegbar = true;  // the program has the test's dialog
};
// The five lists in group order: physical tests 2 to 38, physical tests from 40 on, chemical,
// filler and sand tests. Hidden entries are left out.
using HubListen = std::array<std::vector<HubZeile>, kalmora::kHubListen>;
HubListen BaueHubListen(const CLaborNr& nr, const IHubDialogFabrik& fabrik);

// " " followed by the GEOSEITE_IDS value of every regulation of the record, each followed by " ".
std::string LeseGeoSeitenIds(const CLaborNr& nr);
// Whether the blank-separated ids name the code (whole codes only).
bool GeoIdsEnthalten(std::string_view geoIds, std::string_view code);

// The crushed surfaces are required, and a regulation asks for them "ohne Prüfung".
bool BruchflaechigkeitOhnePruefung(const CLaborNr& nr);
// The geometric status (STATUS_GEO_V2): one digit, the red-green status, per status button whose
// test the material requires (1028 and 1029 always); crushed surfaces "ohne Prüfung" count 1.
// Per status button (kStatusKnoepfe order) its icon 0 to 4 (kHubMarkeOhneUrteil: done, without a
// verdict), or -1 when it does not count.
std::string BildeGeoStatus(const CLaborNr& nr, std::array<int, kStatusKnoepfe.size()>* icons = nullptr);

// The hub's caption: "[" LABORNUMMER "] " MATERIALBEZEICHNUNG.
std::string HubTitel(const CLaborNr& nr);

// ---- The hub's work on one lab number --------------------------------------------------------

enum class HubErgebnis {
  Nichts,         // nothing was opened
  NurGelesen,     // a dialog was opened read-only; nothing is stored
  Abgebrochen,    // the dialog ended without OK
  Gespeichert,    // the dialog's output is stored and the file written
  Schreibfehler,  // the file could not be written: the record holds what it held before
};

class CHubDispatch {
 public:
  // Both are borrowed for the hub's run.
  CHubDispatch(CLaborNr& nr, IHubDialogFabrik& fabrik);

  // Every failed write of the lab-number file is handed here (the hub shows it).
  void SetzeFehlerMeldung(std::function<void(const kalmora::FileResult&)> melde) { m_melde = std::move(melde); }
  // Test seam for the file writes.
  void SetzeSchreiber(kalmora::FileWriter* schreiber) { m_schreiber = schreiber; }
  // Where today's date comes from (the general-data dialog of a record without sampling date).
  void SetzeHeute(std::function<Datum()> heute) { m_heute = std::move(heute); }

  // The nominal sieves the grading is judged at (borrowed; null: the sizes as the material names them).
  void SetzeNennkornsiebe(const NennkornsiebMap* nennkornsiebe) { m_nennkornsiebe = nennkornsiebe; }

  // The opening of the hub: at the first call the stored results judged again in memory
  // (BeurteileErgebnisseBeimOeffnen), so the marks show the judge's verdicts, never a stored one;
  // geometric ids; the status texts as stored, so that closing writes them when they changed.
  void Oeffne();

  // Alt held: geometric buttons of tests the material does not require open read-only.
  void SetzeAltModus(bool alt) { m_altModus = alt; }
  bool AltModus() const { return m_altModus; }
  const std::string& GeoIds() const { return m_geoIds; }
  // Whether the material's regulations ask for the button's test (always for 1028, 1029, 1031).
  bool IstGefordert(HubKnopf knopf) const;
  // Whether the button can be pressed: its dialog exists and the test is required or Alt is held.
  bool IstKnopfAktiv(HubKnopf knopf) const;
  // Alt held and the regulations do not list the code.
  bool IstNurLesend(std::string_view code) const;

  // Rebuilds the geometric status: one digit, the red-green status, per status button whose test
  // the material requires (1028 and 1029 always), and the icon number of each of these buttons;
  // crushed surfaces "ohne Prüfung" count 1. Reads the record only.
  const std::string& AktualisiereGeoStatus();
  // Crushed surfaces that a regulation asks for "ohne Prüfung" count as fulfilled: the record's
  // red-green status of BRUCHFLAECHIGKEIT becomes "1" in memory only, without a write (the
  // record's next save, such as the one at closing, takes it along). Done with the geometric
  // status at opening and after every geometric, grading and general-data dialog that stored.
  void SetzeBruchflaechigkeitOhnePruefungImSpeicher();
  const std::string& GeoStatus() const { return m_geoStatus; }
  // Per status button (kStatusKnoepfe order) its icon 0 to 4, or -1 when it keeps its icon.
  const std::array<int, kStatusKnoepfe.size()>& GeoIcons() const { return m_geoIcons; }

  // A list line was chosen: `zeile` its test line, `status` its item data, `alt` whether Alt is
  // held at that moment.
  HubErgebnis OeffnePruefung(const std::string& zeile, int status, bool alt);
  // The buttons. A geometric button's read-only state is IstNurLesend of its code. Geometric,
  // grading and general-data dialogs that stored rebuild the geometric status.
  HubErgebnis OeffneGeoDialog(HubKnopf knopf);
  // After a stored grading the results that take its values are judged again too (their marks
  // change, see BeurteileNutzerDerKornungNeu).
  HubErgebnis OeffneKornsummenlinie();
  HubErgebnis OeffneAllgemeines(bool recyclingWerk);
  HubErgebnis OeffneBemerkung();
  // Check box "Eingaben sind vollständig".
  HubErgebnis SetzeEingabeKomplett(bool komplett);
  // Closing with "Schließen": stores STATUS_GEO_V2 and STATUS_PCFS_V2 and writes the file, only
  // when one of them differs from the text stored at opening. Nichts when nothing changed.
  HubErgebnis Schliesse();

  CLaborNr& LaborNr() { return m_nr; }

 private:
  // AendereUndSpeichere with the hub's writer and report.
  HubErgebnis Speichere(const std::function<void(CLaborNr&)>& aendere);
  // The crushed surfaces are required, and a regulation asks for them "ohne Prüfung".
  bool BruchflaechigkeitOhnePruefung() const;
  // At opening and after a dialog stored: the in-memory crushed-surface status, then the
  // geometric status.
  void ErneuereGeoStatus();

  CLaborNr& m_nr;
  IHubDialogFabrik& m_fabrik;
  std::function<void(const kalmora::FileResult&)> m_melde;
  kalmora::FileWriter* m_schreiber = nullptr;
  std::function<Datum()> m_heute = Heute;
  const NennkornsiebMap* m_nennkornsiebe = nullptr;
  bool m_beurteilt = false;
  bool m_altModus = false;
  std::string m_geoIds = " ";
  std::string m_geoStatus;
  std::array<int, kStatusKnoepfe.size()> m_geoIcons{-1, -1, -1, -1, -1, -1, -1, -1};
  std::string m_gespeicherterGeoStatus;
  std::string m_gespeicherterPruefStatus;
};

}  // namespace kalmora
