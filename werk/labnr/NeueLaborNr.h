#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "common/TextFile.h"
#include "werk/basis/Vorschrift.h"
#include "werk/basis/Zeitstempelname.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Nennkornsiebe.h"

namespace kalmora {

class CLaborNrBestand;

// Creating, duplicating and re-materialising lab numbers, as the lab-number page does it after its
// dialog, and the checks of the new-lab-number dialog. A record reaches the plant's list only once
// its file is written; a failed write leaves no new file behind and no changed record in memory.

enum class LaborNrEingabe { Gueltig, Unvollstaendig, FremdesZeichen, Vergeben, VergebenNichtGeladen };

// Cuts white space at both ends of the lab number and the internal material name (in place), then:
// either empty -> Unvollstaendig; with `neu` set: a lab number holding a character outside
// kKennungZeichen (pasted text never met the edit's key filter) -> FremdesZeichen; the lab number
// already a key of `vorhandene` (case-sensitive; characters a reader cannot see do not count)
// -> Vergeben, or of `nichtGeladen` (a damaged file of the plant holds it) -> VergebenNichtGeladen.
LaborNrEingabe PruefeNeueLaborNr(std::string& laborNummer, std::string& interneBezeichnung, bool neu,
                                 const std::map<std::string, std::filesystem::path>& vorhandene,
                                 const std::map<std::string, NichtGeladeneLaborNr>& nichtGeladen = {});

// The internal name a lab number takes from its material: KL_D "/" GR_D " " BEZEICHNUNG.
std::string MaterialInterneBezeichnung(const CMaterialDaten& material);
// The printed name: the material's GESTEINSKOERNUNG_AUSDRUCK as stored.
std::string MaterialDruckBezeichnung(const CMaterialDaten& material);
// The lab number proposed for a copy.
std::string KopieLaborNummer(const std::string& laborNummer);

// What a record takes from the new-lab-number dialog.
struct LaborNrAngaben {
  std::string laborNummer;
  std::string materialBezeichnung;
  std::unique_ptr<CMaterialDaten> material;  // none: the record keeps its material
};

// Where new records go and what they are built from.
struct LaborNrUmgebung {
  std::filesystem::path laborNrOrdner;      // "#daten/#labornummern" of the data folder
  std::filesystem::path systemDatenOrdner;  // for the regulations of a new material
  std::string werkId;
  Uhr uhr;                                // names new files; empty: the system clock
  kalmora::FileWriter* writer = nullptr;  // test seam for the record's write
  // The plant's lab numbers: a new record's name enters their index in the step that publishes
  // the file. None: the file alone is published.
  CLaborNrBestand* bestand = nullptr;
  kalmora::PublishHook schritte;  // test seam: stops after a step, as a crash would
  // The nominal sieves the grading is judged with when a new material judges the stored results
  // again; none: the sizes as the material names them.
  const NennkornsiebMap* nennkornsiebe = nullptr;
};

// A new lab number: the material (its regulations renewed), LABORNUMMER, MATERIALBEZEICHNUNG,
// WERK_ID, both selection marks -1, published under a new time-stamp name (and entered in the
// index of umgebung.bestand). On failure `nr` stays
// empty. *vorschriftenMeldung gets the error text when the regulations file cannot be read.
kalmora::FileResult LegeNeueLaborNrAn(LaborNrAngaben angaben, const LaborNrUmgebung& umgebung,
                                      std::unique_ptr<CLaborNr>& nr, std::string* vorschriftenMeldung = nullptr);

// A copy of `quelle` as saved: its file read again, LABORNUMMER + "-Kopie". Null, with the German
// text in `meldung`, when the file cannot be read for the plant.
std::unique_ptr<CLaborNr> LeseDuplikat(const CLaborNr& quelle, const std::string& werkId,
                                       const VorschriftenListe& werkVorschriften, std::string& meldung);
// Gives the copy the dialog's entries (the material only when there is one, its stored results
// then judged again against it) and writes it under a new time-stamp name. Its selection marks
// stay as read.
kalmora::FileResult SpeichereDuplikat(CLaborNr& kopie, LaborNrAngaben angaben, const LaborNrUmgebung& umgebung,
                                      std::string* vorschriftenMeldung = nullptr);

// Gives a listed record the dialog's material and names, both selection marks -1, judges its stored
// results again against the new material's requirements (BeurteileErgebnisseNeu), and rewrites its
// file. When the write fails the record gets back everything it held before.
kalmora::FileResult AktualisiereMaterial(CLaborNr& nr, LaborNrAngaben angaben, const LaborNrUmgebung& umgebung,
                                         std::string* vorschriftenMeldung = nullptr);

}  // namespace kalmora
