#include "werk/app/WerkApp.h"

#include <QStringList>

#include "common/TextFile.h"
#include "common/ui/CrashHandler.h"
#include "common/ui/MomentBitteDlg.h"
#include "common/ui/SingleInstance.h"
#include "werk/app/MainFrame.h"
#include "werk/labnr/StartAufraeumen.h"

namespace {
const char* const kTitel = "Kalmora";
}  // namespace

CWerkApp::CWerkApp(int& argc, char** argv) : CKalmoraApp(argc, argv) {}

CWerkApp::~CWerkApp() = default;

CWerkApp* CWerkApp::Instance() { return qobject_cast<CWerkApp*>(QCoreApplication::instance()); }

void CWerkApp::ZeigeMeldung(const QString& text, const QString& caption, QMessageBox::Icon icon) const {
  if (m_meldung) {
    m_meldung(text, caption, icon);
    return;
  }
  QMessageBox box(icon, caption, text, QMessageBox::Ok);
  box.exec();
}

bool CWerkApp::MeldeSchreibfehler(const kalmora::FileResult& result) const {
  if (result.ok) return true;
  ZeigeMeldung(QString::fromStdString(result.error), QString::fromLatin1(kTitel), QMessageBox::Critical);
  return false;
}

bool CWerkApp::InitInstance() {
  QStringList args = arguments();
  if (!args.isEmpty()) args.removeFirst();
  // The plant file is the whole rest of the command line, blanks included.
  return InitInstance(args.join(QLatin1Char(' ')));
}

bool CWerkApp::InitInstance(const QString& commandLine, const std::optional<std::filesystem::path>& installFolder) {
  return Starte(commandLine, installFolder);
}

bool CWerkApp::Starte(const QString& commandLine, const std::optional<std::filesystem::path>& installFolder) {
  // A fresh run: nothing of an earlier start-up in this process is kept.
  m_werk = CWerkDaten();
  m_nennkornsiebe.clear();
  m_vorschriften.clear();
  m_comboTexte = CComboTextStore();
  m_werkGelesen = false;

  if (!m_crashHandler) {
    m_crashHandler = std::make_unique<CCrashHandler>(kCrashDumpWerk);
    m_crashHandler->InstallProcessHandlers();
    m_crashHandler->InstallThreadHandlers();
  }

  if (!m_instanz) m_instanz = std::make_unique<CSingleInstance>(kInstanceTokenWerk);
  if (m_instanz->IsAnotherInstanceRunning()) {
    ZeigeMeldung(QString::fromUtf8(kWerkRefusal.text), QString::fromUtf8(kWerkRefusal.caption),
                 QMessageBox::Warning);
    m_instanz.reset();
    return false;
  }

  if (installFolder)
    InitFoldersFrom(*installFolder);
  else
    InitFolders();

  const std::string befehl = commandLine.toStdString();
  m_lock.SetPath(DataFolder() / "#lock" / (kalmora::BareFileName(befehl) + ".lck"));
  kalmora::KeyValueMap halter;
  if (!m_lock.Lock(halter)) {
    ZeigeMeldung(QString::fromStdString(m_lock.RefusalMessage(kalmora::kLockRefusedWerk, halter)),
                 QString::fromLatin1(kTitel), QMessageBox::NoIcon);
    return false;
  }

  if (!LadeNennkornsiebe(SystemDataFolder(), m_nennkornsiebe)) return false;
  m_vorschriftenKuerzel = LadeVorschriftenKuerzel(DataFolder());

  if (!m_werk.LeseDatei(std::filesystem::path(befehl))) return false;
  m_werkGelesen = true;

  LadeZeugnisse();

  std::string meldung;
  if (!LadeVorschriften(m_vorschriften, SystemDataFolder(), kVorschriftenDatei, &meldung) && !meldung.empty())
    ZeigeMeldung(QString::fromStdString(meldung), QString::fromLatin1(kTitel), QMessageBox::Critical);

  m_laborNummern = CLaborNrBestand(DataFolder(), m_werk.WerkId());
  LadeLaborNummern();
  MeldeSchreibfehler(RaeumeBeimStartAuf(DataFolder(), m_laborNummern, m_vorschriften).index);

  m_comboTexte.Load(DataFolder(), m_werk.WerkId() + ".werk");

  m_mainFrame = std::make_unique<CMainFrame>(QString::fromStdString(m_werk.HoleWert("NAME")),
                                             [this] { SchreibeZeugnisIndex(); });
  m_mainFrame->StelleFensterPositionWiederHer();
  m_mainFrame->show();
  return true;
}

int CWerkApp::ExitInstance() {
  MeldeSchreibfehler(m_comboTexte.Save());
  if (m_werkGelesen) SchreibeLaborNrIndex();
  m_mainFrame.reset();
  m_laborNummern = CLaborNrBestand();
  if (m_lock.IsHeld()) m_lock.Unlock();
  m_werkGelesen = false;
  m_instanz.reset();
  return 0;
}

bool CWerkApp::LadeLaborNummern() {
  CMomentBitteDlg warte;
  warte.Create();
  warte.show();
  warte.repaint();
  processEvents();
  return m_laborNummern.LadeLaborNummern(m_vorschriften);
}

bool CWerkApp::SchreibeLaborNrIndex() { return MeldeSchreibfehler(m_laborNummern.SchreibeLaborNrIndex()); }

bool CWerkApp::LoescheLaborNr(CLaborNr* nr) { return MeldeSchreibfehler(m_laborNummern.LoescheLaborNr(nr)); }
