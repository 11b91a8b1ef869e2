#pragma once
#include <filesystem>
#include <string>

#include "common/AppFolders.h"
#include "common/ComboTextStore.h"
#include "common/TextFile.h"
#include "werk/basis/Nennkornsiebe.h"
#include "werk/basis/Vorschrift.h"
#include "werk/basis/WerkDaten.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/stammdaten/Auftraggeber.h"
#include "werk/zeugnis/ZeugnisBestand.h"

namespace kalmora {

// The plant open in the workbook: its folders, record, reference data, lab numbers and
// remembered texts. Window-free; the windows get it (or the part they need) by reference, and
// every failure comes back as a result for the caller to show.
class CWerkSitzung {
 public:
  explicit CWerkSitzung(kalmora::AppFolders ordner = {});

  // Reads the nominal sieves, the regulation abbreviations (VorschriftenKuerzelProblem), the plant
  // file `werkDatei`, the regulations and the remembered texts, and sets up the lab-number store
  // (not loaded yet). False when no
  // plant file is named, the sieves or the plant file cannot be used, or the plant's id breaks the
  // id rule (it names files): the plant does not open and `fehler` gets the German reason,
  // naming what is missing and where it was looked for. Missing regulations do not stop it; their
  // message lands in `vorschriftenMeldung`.
  bool OeffneWerk(const std::filesystem::path& werkDatei, std::string& vorschriftenMeldung,
                  std::string* fehler = nullptr);
  // The plant file was read: the exit steps write the lab-number index.
  bool WerkGelesen() const { return m_werkGelesen; }

  bool LadeLaborNummern();
  kalmora::FileResult SchreibeLaborNrIndex();
  // The exit step: the index is written only when it would differ from the file.
  kalmora::FileResult SchreibeLaborNrIndexWennGeaendert();
  // Moves the file aside and drops the record; on failure the record stays and the failure is
  // returned.
  kalmora::FileResult LoescheLaborNr(CLaborNr* nr);
  kalmora::FileResult SpeichereComboTexte();

  // The plant's reports: from the index beside the plant file, else from the report folder; then
  // the plant's report files the index does not name are added back (a failed index write is
  // returned). CZeugnisBestand::NichtGeladenMeldung names listed reports that did not load.
  kalmora::FileResult LadeZeugnisse();
  kalmora::FileResult SchreibeZeugnisIndex() const { return m_zeugnisse.SchreibeZeugnisIndex(); }
  CZeugnisBestand& Zeugnisse() { return m_zeugnisse; }
  const CZeugnisBestand& Zeugnisse() const { return m_zeugnisse; }

  const std::filesystem::path& SystemDataFolder() const { return m_ordner.systemData; }
  const std::filesystem::path& InstallFolder() const { return m_ordner.install; }
  const std::filesystem::path& DataFolder() const { return m_ordner.data; }
  bool HiddenMode() const { return m_ordner.hiddenMode; }

  CWerkDaten& WerkDaten() { return m_werk; }
  const CWerkDaten& WerkDaten() const { return m_werk; }
  const NennkornsiebMap& Nennkornsiebe() const { return m_nennkornsiebe; }
  const std::string& VorschriftenKuerzel() const { return m_vorschriftenKuerzel; }
  // The abbreviation file is there but could not be used: German, naming it, what is wrong and
  // what follows; "" otherwise. No new report is made meanwhile: it would keep the regulations'
  // ids in its numbers for good.
  const std::string& VorschriftenKuerzelProblem() const { return m_vorschriftenKuerzelProblem; }
  // Lines of the abbreviation file that give no abbreviation, beside usable ones: German, naming
  // each by number; "" when there are none.
  const std::string& VorschriftenKuerzelHinweis() const { return m_vorschriftenKuerzelHinweis; }
  // The regulations file names a regulation twice (German; "" when not).
  const std::string& VorschriftenHinweis() const { return m_vorschriftenHinweis; }
  // The nominal-sieve file names a size twice (German; "" when not).
  const std::string& NennkornsiebeHinweis() const { return m_nennkornsiebeHinweis; }
  const VorschriftenListe& Vorschriften() const { return m_vorschriften; }
  CLaborNrBestand& LaborNummern() { return m_laborNummern; }
  const CLaborNrBestand& LaborNummern() const { return m_laborNummern; }
  CComboTextStore& ComboTexte() { return m_comboTexte; }
  // How the client picker sorts; kept for the whole run.
  kalmora::AuftraggeberSortierung& Auftraggebersortierung() { return m_auftraggeberSortierung; }

  // Caption of the lab number open in the hub ("[%s] %s"); dialogs opened from it append it.
  const std::string& AktuellerLabornummerTitel() const { return m_aktuellerLabornummerTitel; }
  void SetzeAktuellerLabornummerTitel(std::string titel) { m_aktuellerLabornummerTitel = std::move(titel); }

 private:
  kalmora::AppFolders m_ordner;
  CWerkDaten m_werk;
  NennkornsiebMap m_nennkornsiebe;
  std::string m_vorschriftenKuerzel;
  std::string m_vorschriftenKuerzelProblem;
  std::string m_vorschriftenKuerzelHinweis;
  std::string m_vorschriftenHinweis;
  std::string m_nennkornsiebeHinweis;
  VorschriftenListe m_vorschriften;
  CLaborNrBestand m_laborNummern;
  CZeugnisBestand m_zeugnisse;
  CComboTextStore m_comboTexte;
  kalmora::AuftraggeberSortierung m_auftraggeberSortierung;
  std::string m_aktuellerLabornummerTitel;
  bool m_werkGelesen = false;
};

}  // namespace kalmora
