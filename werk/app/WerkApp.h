#pragma once
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Lock.h"
#include "common/ui/KalmoraApp.h"
#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {

class CCrashHandler;
class CMainFrame;
class CSingleInstance;

// Application object of the plant workbook: opens the one plant named on the command line under
// its lock, owns its session and main window and releases the lock at exit.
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

  // Loads the plant's lab numbers behind the wait box.
  bool LadeLaborNummern();
  bool SchreibeLaborNrIndex();
  // Loads the plant's reports behind the wait box.
  void LadeZeugnisse();
  // Writes the report index; a failure is shown.
  bool SchreibeZeugnisIndex();

  // The open plant; an empty one before start-up and after the exit steps.
  CWerkSitzung& Sitzung() { return *m_sitzung; }
  kalmora::CLock& WerkLock() { return m_lock; }
  CMainFrame* MainFrame() const { return m_mainFrame.get(); }

 private:
  bool Starte(const QString& commandLine, const std::optional<std::filesystem::path>& installFolder);
  // Names the files the loading left out (German, one line each), in one message.
  void MeldeLesefehler(const std::vector<std::string>& fehler);
  // The plant's material files that its material list does not name go back into the list; the
  // user is told which. A list that cannot be read whole goes to `lesefehler`.
  void NimmUngelisteteMaterialienAuf(std::vector<std::string>& lesefehler);

  kalmora::CLock m_lock;
  std::unique_ptr<CWerkSitzung> m_sitzung;
  // The plant of the last ExitInstance: saved and unlocked, freed with the application only, so a
  // program that ends right after ExitInstance need not free a large plant record by record.
  std::unique_ptr<CWerkSitzung> m_beendeteSitzung;
  std::unique_ptr<CMainFrame> m_mainFrame;
  std::unique_ptr<CCrashHandler> m_crashHandler;
  std::unique_ptr<CSingleInstance> m_instanz;
  bool m_gestartet = false;
};

}  // namespace kalmora
