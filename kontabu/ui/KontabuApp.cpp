/*
 * Starts, runs and ends the address book. InitInstance works through its steps in order: folders,
 * a single instance on this desktop, a usable data folder, the lock file, restoring the address
 * file, then reading it with any warnings shown, and finally the main window. Every refused step
 * returns false. ExitInstance releases the lock only when this process holds it, so it can follow
 * any start, refused or not. Run wraps these steps around the event loop.
 */
#include "kontabu/ui/KontabuApp.h"

#include "common/VersionInfo.h"
#include "common/ui/CrashHandler.h"
#include "common/ui/Meldung.h"
#include "kontabu/AdressAnsicht.h"
#include "kontabu/ui/MainFrame.h"

namespace kalmora {

namespace {

const char* const kTitel = "Adressenverwaltung";

}  // namespace

CKontabuApp::CKontabuApp(int& argc, char** argv)
    : CKalmoraApp(argc, argv),
      m_instanz(kInstanceTokenKontabu),
      m_debugText(QStringLiteral("VERSION:\t") + QString::fromStdString(BuildVersion()) + QStringLiteral("\n")) {
  InstallTerminationHandlers();
  // A later start attempt on this desktop raises the existing window, if one is open yet.
  connect(&m_instanz, &CSingleInstance::anotherStartAttempted, this, [this] {
    if (m_hauptfenster) m_hauptfenster->HoleNachVorn();
  });
}

CKontabuApp::~CKontabuApp() = default;

bool CKontabuApp::PruefeEinzigeInstanz() { return !m_instanz.IsAnotherInstanceRunning(); }

bool CKontabuApp::InitInstance(const std::optional<std::filesystem::path>& installFolder) {
  if (installFolder)
    InitFoldersFrom(*installFolder);
  else
    InitFolders();
  // A second start only knocks; the first window comes to the front.
  if (!PruefeEinzigeInstanz()) return false;
  if (!DatenordnerBrauchbar(QString::fromLatin1(kTitel))) return false;

  // The lock is taken before the address file is touched, so a refused start leaves the file
  // unread, and the message names the holder from the details Lock returns.
  m_lock.SetPath(DataFolder() / "#lock" / "adressverwaltung.lck");
  KeyValueMap halter;
  if (!m_lock.Lock(halter)) {
    ZeigeMeldung(QString::fromStdString(m_lock.RefusalMessage(kLockRefusedAdressen, halter)),
                 QString::fromLatin1(kTitel), QMessageBox::NoIcon);
    return false;
  }
  const std::filesystem::path datei = CAdressDatei::StandardPfad(DataFolder());
  if (!StelleAdressDateiWiederHer(datei, DataFolder())) {
    ZeigeMeldung(QString::fromUtf8("FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!"),
                 QString::fromLatin1(kTitel), QMessageBox::Critical);
    // The lock taken above stays held here, and the caller's ExitInstance releases it.
    return false;
  }
  m_adressen.SetzePfad(datei, DataFolder());
  m_adressen.LeseAdressen();
  // A file read only in part is never written; the user learns why before changing anything.
  if (const std::string problem = m_adressen.LeseProblem(); !problem.empty())
    ZeigeMeldung(QString::fromStdString(problem), QString::fromLatin1(kTitel), QMessageBox::Warning);
  if (const std::string hinweis = m_adressen.LeseHinweis(); !hinweis.empty())
    ZeigeMeldung(QString::fromStdString(hinweis), QString::fromLatin1(kTitel), QMessageBox::Warning);
  m_hauptfenster = std::make_unique<CMainFrame>(m_adressen, m_debugText);
  m_hauptfenster->show();
  return true;
}

void CKontabuApp::ExitInstance() {
  if (m_lock.IsHeld()) m_lock.Unlock();
}

int CKontabuApp::Run() {
  if (!InitInstance()) {
    ExitInstance();
    return 1;
  }
  exec();
  // SIGTERM ends the loop without closing the window: its exit steps still run.
  m_hauptfenster->Beende();
  ExitInstance();
  return 0;
}

}  // namespace kalmora
