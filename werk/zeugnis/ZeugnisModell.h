#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/KeyValueFile.h"
#include "werk/basis/Nennkornsiebe.h"
#include "werk/basis/Vorschrift.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ZeugnisDruckauswahl.h"

namespace kalmora {

class CLaborNr;
class CMaterialDaten;

// Texts of the test table keep the parts the screen draws lowered or raised (category indices
// such as the 20 of LA20): each such part stands between kDruckTief or kDruckHoch and
// kDruckNormal. Klartext gives the text for places that take plain text only.
inline constexpr char kDruckTief = '\x01';
inline constexpr char kDruckHoch = '\x02';
inline constexpr char kDruckNormal = '\x03';

// Caption or requirement markup ("LA<t>20<n>", "~<t>~") as a table text of the report: symbol
// letters as Unicode, the shifted parts marked. A shifted part followed straight by a letter or
// digit gets a blank after it, so "WA<t>24<n>1" never reads "WA241".
std::string DruckText(std::string_view markup);
// A table text without its marks ("WA24 1").
std::string Klartext(std::string_view druckText);

// What the printed report of one regulation holds, built from the files, in reading order. The
// painter of the report writer draws it page by page; nothing here knows about pages.
struct PdfPruefZeile {
  std::string pruefung;  // the catalogue's name of the test (a table text)
  std::string norm;
  std::string einheit;
  std::string soll;       // table text: the category and its condition ("LA20 (≤ 20)"), "nur ermitteln"
  std::string ist;        // the measured value with its unit ("18.6 M.-%")
  std::string kategorie;  // table text: the category of the measured value where the test has one
  std::string urteil;     // "erfüllt", "nicht erfüllt", "ermittelt"; "nicht geprüft" without result
  std::string grund;      // why a row stands "nicht geprüft" where the record alone does not tell
  // The verdict the record stored for the row, in the same words: a cache the report does not
  // print, named by the question where it differs from `urteil`.
  std::string gespeichertesUrteil;
};

struct PdfLabNr {
  std::string labornummer;
  bool gefunden = false;        // the plant has this lab number
  std::string schaden;          // not loaded because its file is damaged: what is wrong (German)
  std::string probenahmeDatum;  // "TT.MM.JJJJ"
  std::string probenahmeStelle;
  std::string bezeichnung;  // the material's printed designation (never its internal name)
  std::string petrographie;
  std::vector<PdfPruefZeile> zeilen;
  // Judged rows of requirements in force that the report does not print (intermediate sieves
  // the material keeps off the printed pages); they count like printed ones.
  std::vector<PdfPruefZeile> nichtGedruckt;
  // Rows the record stored a verdict for that the report no longer has (a constituent class of a
  // record nothing reads now): not printed, named by the question with the verdict they lost.
  std::vector<PdfPruefZeile> entfallen;
  // Sieve size and passing in % of the lab number's grading.
  std::vector<std::pair<std::string, std::string>> siebdurchgaenge;
  PdfDruckauswahl druck;  // charts and print values chosen for the report
};

// Lab number `nr` as the report of regulation `vorschriftId` prints it: every row judged at print
// from the stored values against the requirement printed beside it (BeurteilteKopie,
// werk/labnr/Neubeurteilung.h), never from a stored verdict; a row that cannot be judged prints
// "nicht geprüft" and no value its test cannot give. `nennkornsiebe` as the grading dialog has
// them (null: the sizes as the material names them). Nothing is written.
PdfLabNr BaueZeugnisLabNr(const CLaborNr& nr, std::string_view vorschriftId,
                          const NennkornsiebMap* nennkornsiebe = nullptr);

// Sieve and passing for the tower of a grading's material, from the passings of its rows (row k
// passes sieve k) as its dialog computes them; sieves without a passing are left out.
std::vector<std::pair<std::string, std::string>> Siebdurchgaenge(const std::vector<std::string>& durchgaenge,
                                                                 std::string_view siebturm);

// The client a report names: the one whose number leads the report number, from the address
// book; where the book lacks that number, the plant's client stands in.
struct ZeugnisAuftraggeber {
  std::string nummer;   // the number leading the report number
  std::string adresse;  // the address record printed (six "|"-fields)
  // The book lacks the number and the plant's client, printed instead, has another number.
  bool ersetzt = false;
};
// The client number of a report number "client/number-#/year"; empty without one.
std::string AuftraggeberNummer(std::string_view nr);
// `adressbuch`: the address records of the client address file.
ZeugnisAuftraggeber WaehleZeugnisAuftraggeber(std::string_view nr, std::string_view werkAuftraggeber,
                                              const std::vector<std::string>& adressbuch);

struct PdfZeugnis {
  std::string werkName;
  std::vector<std::string> werkAdresse;
  ZeugnisAuftraggeber auftraggeberWahl;
  std::vector<std::string> auftraggeber;  // the printed lines of the client
  std::string nummer;                     // the regulation's report number
  std::string art;                        // "Prüfbericht" or "Befund"
  std::string datum;                      // report date "TT.MM.JJJJ"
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
  std::string beurteilung;  // as the user typed it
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
// "20240403" -> "03.04.2024"; other texts unchanged.
std::string DatumLesbar(std::string_view datum);

// The model of `zeugnis` printed for regulation `vorschriftId` from the plant record, the system's
// regulation list, the plant's lab numbers (looked up by LABORNUMMER) and the address records of
// the client address file.
PdfZeugnis BaueZeugnisModell(const ZEUGN_ITEM& zeugnis, std::string_view vorschriftId, const kalmora::KeyValueMap& werk,
                             const VorschriftenListe& vorschriften, const std::vector<const CLaborNr*>& labornummern,
                             const std::vector<std::string>& adressbuch,
                             const NennkornsiebMap* nennkornsiebe = nullptr);

// Names, on each lab number of the model the plant does not have, the damage of its file where the
// plant's lab numbers left it out as cut off (LABORNUMMER -> what is missing).
void VermerkeBeschaedigte(PdfZeugnis& modell, const std::map<std::string, std::string>& beschaedigt,
                          const std::vector<std::string>& ohneNummer = {});

// Everything from the files: the report file, the plant file of its WERK_ID in
// datenOrdner/"#daten/#werke", the regulations of systemDatenOrdner, the plant's lab numbers; the
// caller reads the client address file. False with a German message when the report or its plant
// cannot be read.
bool LadeZeugnisModell(const std::filesystem::path& zeugnisDatei, std::string_view vorschriftId,
                       const std::filesystem::path& datenOrdner, const std::filesystem::path& systemDatenOrdner,
                       const std::vector<std::string>& adressbuch, PdfZeugnis& modell, std::string& fehler);

}  // namespace kalmora
