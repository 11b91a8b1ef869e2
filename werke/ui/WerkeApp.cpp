/*
 * Starts the plant list. It refuses a second instance, settles the folders and checks the data
 * folder, then creates and tidies the plant folder tree. After that it runs the plant list dialog
 * modally.
 */
#include "werke/ui/WerkeApp.h"

#include "common/ui/CrashHandler.h"
#include "common/ui/Meldung.h"
#include "werke/WerkeDateien.h"
#include "werke/ui/WerkeDlg.h"

namespace kalmora {

CWerkeApp::CWerkeApp(int& argc, char** argv) : CKalmoraApp(argc, argv), m_instanz(kInstanceTokenWerke) {
  // No crash handler here, but SIGTERM and SIGINT still end through the normal exit.
  InstallTerminationHandlers();
}

CWerkeApp::~CWerkeApp() = default;

CWerkeApp* CWerkeApp::Instance() { return qobject_cast<CWerkeApp*>(QCoreApplication::instance()); }

bool CWerkeApp::BereiteVor(const std::optional<std::filesystem::path>& installFolder) {
  // Checked first, so a refused start leaves the data folder untouched.
  if (RefuseSecondInstance(m_instanz, kWerkeRefusal)) return false;

  if (installFolder)
    InitFoldersFrom(*installFolder);
  else
    InitFolders();

  if (!DatenordnerBrauchbar(QString::fromUtf8(kWerkeRefusal.caption))) return false;
  LegeDatenOrdnerAn(DataFolder());
  RaeumeWerkeOrdnerAuf(DataFolder());
  return true;
}

bool CWerkeApp::InitInstance(const std::optional<std::filesystem::path>& installFolder) {
  // Recorded for ExitCode.
  m_startAbgelehnt = !BereiteVor(installFolder);
  if (m_startAbgelehnt) return false;
  CWerkeDlg dlg(DataFolder());
  // Blocks until the list closes.
  dlg.exec();
  return false;
}

}  // namespace kalmora
