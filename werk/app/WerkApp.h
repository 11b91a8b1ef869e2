#pragma once
#include <QMessageBox>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ComboTextStore.h"
#include "common/Lock.h"
#include "common/ui/KalmoraApp.h"
#include "werk/basis/Nennkornsiebe.h"
#include "werk/basis/Vorschrift.h"
#include "werk/basis/WerkDaten.h"
#include "werk/labnr/LaborNrBestand.h"

class CCrashHandler;
class CMainFrame;
class CSingleInstance;

// Application object of the plant workbook: opens the one plant named on the command line under
// its lock, owns everything loaded for it and releases the lock at exit.
class CWerkApp : public CKalmoraApp {
  Q_OBJECT
 public:
  CWerkApp(int& argc, char** argv);
  ~CWerkApp() override;

  static CWerkApp* Instance();

  // Start-up on the program's own command line. False: the program ends before a window opens.
  bool InitInstance();
  // Start-up on `commandLine` (the plant file path as given), with the folders settled from
  // `installFolder` (tests) or from the program's own folder.
  bool InitInstance(const QString& commandLine,
                    const std::optional<std::filesystem::path>& installFolder = std::nullopt);
  // Exit steps; safe after a failed start-up. Returns the exit code: 1 after a failed start-up,
  // 0 after a normal run.
  int ExitInstance();

  // Shows a message box (tests replace it to read the texts).
  using Meldung = std::function<void(const QString& text, const QString& caption, QMessageBox::Icon icon)>;
  void SetzeMeldung(Meldung meldung) { m_meldung = std::move(meldung); }
  void ZeigeMeldung(const QString& text, const QString& caption, QMessageBox::Icon icon) const;
  // Shows a failed write in German; true when the result was fine.
  bool MeldeSchreibfehler(const kalmora::FileResult& result) const;

  bool LadeLaborNummern();
  bool SchreibeLaborNrIndex();
  // False (after the message) when the file could not be moved aside; the record then stays.
  bool LoescheLaborNr(CLaborNr* nr);
  // The plant's reports and their index: this program does not keep reports yet; both leave the
  // data folder as it is.
  void LadeZeugnisse() {}
  bool SchreibeZeugnisIndex() { return true; }

  CWerkDaten& WerkDaten() { return m_werk; }
  const NennkornsiebMap& Nennkornsiebe() const { return m_nennkornsiebe; }
  const std::string& VorschriftenKuerzel() const { return m_vorschriftenKuerzel; }
  const VorschriftenListe& Vorschriften() const { return m_vorschriften; }
  CLaborNrBestand& LaborNummern() { return m_laborNummern; }
  CComboTextStore& ComboTexte() { return m_comboTexte; }
  kalmora::CLock& WerkLock() { return m_lock; }
  CMainFrame* MainFrame() const { return m_mainFrame.get(); }

  // Caption of the lab number open in the hub ("[%s] %s"); dialogs opened from it append it.
  QString AktuellerLabornummerTitel;

 private:
  bool Starte(const QString& commandLine, const std::optional<std::filesystem::path>& installFolder);

  kalmora::CLock m_lock;
  CWerkDaten m_werk;
  NennkornsiebMap m_nennkornsiebe;
  std::string m_vorschriftenKuerzel;
  VorschriftenListe m_vorschriften;
  CLaborNrBestand m_laborNummern;
  CComboTextStore m_comboTexte;
  std::unique_ptr<CMainFrame> m_mainFrame;
  std::unique_ptr<CCrashHandler> m_crashHandler;
  std::unique_ptr<CSingleInstance> m_instanz;
  bool m_werkGelesen = false;
  bool m_gestartet = false;
  Meldung m_meldung;
};
