#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/KeyValueFile.h"
#include "werk/basis/Vorschrift.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ZeugnisDruckauswahl.h"

namespace kalmora {

class CLaborNr;
class CMaterialDaten;

// What the printed report of one regulation holds, built from the files, in reading order. The
// painter of the report writer draws it page by page; nothing here knows about pages.
struct PdfPruefZeile {
  std::string pruefung;  // the catalogue's name of the test
  std::string norm;
  std::string einheit;
  std::string soll;       // readable: the category and its condition ("LA20 (≤ 20)"), "nur ermitteln"
  std::string ist;        // the measured value with its unit ("18.6 M.-%")
  std::string kategorie;  // the category of the measured value where the test has one ("LA20")
  std::string urteil;     // "erfüllt", "nicht erfüllt", "ermittelt"; "nicht geprüft" without result
};

struct PdfLabNr {
  std::string labornummer;
  bool gefunden = false;        // the plant has this lab number
  std::string probenahmeDatum;  // "TT.MM.JJJJ"
  std::string probenahmeStelle;
  std::string bezeichnung;  // the material's printed designation (never its internal name)
  std::string petrographie;
  std::vector<PdfPruefZeile> zeilen;
  // Sieve size and passing in % of the lab number's grading.
  std::vector<std::pair<std::string, std::string>> siebdurchgaenge;
  PdfDruckauswahl druck;  // charts and print values chosen for the report
};

// Sieve and passing of a stored grading (the lab number's KORNSUMMENLINIE) for the tower of its
// material; sieves without a passing are left out.
std::vector<std::pair<std::string, std::string>> Siebdurchgaenge(std::string_view kornsummenlinie,
                                                                 std::string_view siebturm);

struct PdfZeugnis {
  std::string werkName;
  std::vector<std::string> werkAdresse;
  std::vector<std::string> auftraggeber;
  std::string nummer;  // the regulation's report number
  std::string art;     // "Prüfbericht" or "Befund"
  std::string datum;   // report date "TT.MM.JJJJ"
  std::string probenahmeZeitraum;
  std::string vorschriftNational;
  std::string vorschriftEuropaeisch;
  std::string anwendungsbereich;
  std::string kuerzel;
  std::string ueberwachungsart;
  // Label and text of the cover-page lines that are set.
  std::vector<std::pair<std::string, std::string>> deckblatt;
  std::vector<PdfLabNr> labornummern;
  std::vector<std::pair<std::string, std::string>> allgemeineAngaben;
  std::string beurteilung;
  bool alleErfuellt = true;  // no printed verdict reads "nicht erfüllt"
  std::string bemerkung;
  std::vector<std::pair<std::string, std::string>> verteiler;  // recipient, copies
  std::vector<std::string> unterschriftLinks;
  std::vector<std::string> unterschriftRechts;
};

// "erfüllt" for "ja" and so on.
std::string UrteilLesbar(std::string_view urteil);
// Markup removed, "NURERMITTELN" as "nur ermitteln", operator codes as signs, a range "a-b" as
// "a … b".
std::string AnforderungLesbar(std::string_view text);
// One form of a requirement for the whole report: category and condition, "LA20 (≤ 20)". The
// requirement key tells a crushed-surfaces condition ("C100/0 (vollst. gebrochen ≥ 100 M.-%,
// gerundet ≤ 0 M.-%)") by the shares its parts judge.
std::string AnforderungsText(std::string_view anforderung, std::string_view schluessel = {});
// A crushed-surfaces condition "GE_100 - LE_0" named by the shares it judges.
std::string BruchflaechenBedingungLesbar(std::string_view bedingung);
// The designation printed for a material under a regulation: its printed name (or "d/D") and
// the regulation's supplementary designation.
std::string BezeichnungImDruck(const CMaterialDaten& material, std::string_view vorschriftId);
// The plant address field string as lines: name, name addition, street, postcode and town.
std::vector<std::string> WerksadresseZeilen(std::string_view werksadresse);
// False when any verdict of the report reads "nicht erfüllt".
bool AlleUrteileErfuellt(const PdfZeugnis& modell);
// "20240403" -> "03.04.2024"; other texts unchanged.
std::string DatumLesbar(std::string_view datum);

// The model of `zeugnis` printed for regulation `vorschriftId` from the plant record, the system's
// regulation list and the plant's lab numbers (looked up by LABORNUMMER).
PdfZeugnis BaueZeugnisModell(const ZEUGN_ITEM& zeugnis, std::string_view vorschriftId, const kalmora::KeyValueMap& werk,
                             const VorschriftenListe& vorschriften, const std::vector<const CLaborNr*>& labornummern);

// Everything from the files: the report file, the plant file of its WERK_ID in
// datenOrdner/"#daten/#werke", the regulations of systemDatenOrdner, the plant's lab numbers.
// False with a German message when the report or its plant cannot be read.
bool LadeZeugnisModell(const std::filesystem::path& zeugnisDatei, std::string_view vorschriftId,
                       const std::filesystem::path& datenOrdner, const std::filesystem::path& systemDatenOrdner,
                       PdfZeugnis& modell, std::string& fehler);

}  // namespace kalmora
