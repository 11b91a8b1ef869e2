#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/Lock.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/SingleInstance.h"
#include "kontabu/AdressDatei.h"

namespace kalmora {

class CMainFrame;

// Application object of the address book: one instance per desktop (a second start brings the
// first window to the front), one computer at a time by the lock file, the address file restored
// from its copy when it is lost, then the main window.
class CKontabuApp : public CKalmoraApp {
  Q_OBJECT
 public:
  CKontabuApp(int& argc, char** argv);
  ~CKontabuApp() override;

  // The start-up steps; true when the window is open. Folders from `installFolder` (tests) or the
  // program's folder.
  bool InitInstance(const std::optional<std::filesystem::path>& installFolder = std::nullopt);
  // Deletes the lock file when this process holds it.
  void ExitInstance();
  // The whole run: start-up, the window until it closes, the exit steps. 0 after a normal end,
  // 1 after a refused start.
  int Run();

  // False when another instance runs on this desktop (it has been asked to come to the front).
  bool PruefeEinzigeInstanz();

  CMainFrame* Hauptfenster() const { return m_hauptfenster.get(); }
  const QString& DebugText() const { return m_debugText; }

 private:
  CSingleInstance m_instanz;
  CLock m_lock;
  CAdressDatei m_adressen;
  std::unique_ptr<CMainFrame> m_hauptfenster;
  QString m_debugText;
};

}  // namespace kalmora
