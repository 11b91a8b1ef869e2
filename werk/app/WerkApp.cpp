#include "werk/app/WerkApp.h"

#include <QStringList>
#include <utility>

#include "common/TextFile.h"
#include "common/ui/CrashHandler.h"
#include "common/ui/Meldung.h"
#include "common/ui/MomentBitteDlg.h"
#include "common/ui/SingleInstance.h"
#include "werk/app/MainFrame.h"
#include "werk/basis/MaterialListe.h"
#include "werk/labnr/StartAufraeumen.h"

namespace kalmora {

namespace {
const char* const kTitel = "Kalmora";
}  // namespace

CWerkApp::CWerkApp(int& argc, char** argv) : CKalmoraApp(argc, argv), m_sitzung(std::make_unique<CWerkSitzung>()) {}

CWerkApp::~CWerkApp() = default;

CWerkApp* CWerkApp::Instance() { return qobject_cast<CWerkApp*>(QCoreApplication::instance()); }

bool CWerkApp::InitInstance() {
  QStringList args = arguments();
  if (!args.isEmpty()) args.removeFirst();
  // The plant file is the whole rest of the command line, blanks included.
  return InitInstance(args.join(QLatin1Char(' ')));
}

bool CWerkApp::InitInstance(const QString& commandLine, const std::optional<std::filesystem::path>& installFolder) {
  m_gestartet = Starte(commandLine, installFolder);
  return m_gestartet;
}

bool CWerkApp::Starte(const QString& commandLine, const std::optional<std::filesystem::path>& installFolder) {
  // A fresh run: nothing of an earlier start-up in this process is kept (the old window first,
  // it borrows the old session).
  m_mainFrame.reset();
  m_sitzung = std::make_unique<CWerkSitzung>();

  if (!m_crashHandler) {
    m_crashHandler = std::make_unique<CCrashHandler>(kCrashDumpWerk);
    m_crashHandler->InstallProcessHandlers();
    m_crashHandler->InstallThreadHandlers();
  }

  if (!m_instanz) m_instanz = std::make_unique<CSingleInstance>(kInstanceTokenWerk);
  if (m_instanz->IsAnotherInstanceRunning()) {
    ZeigeMeldung(QString::fromUtf8(kWerkRefusal.text), QString::fromUtf8(kWerkRefusal.caption), QMessageBox::Warning);
    m_instanz.reset();
    return false;
  }

  if (installFolder)
    InitFoldersFrom(*installFolder);
  else
    InitFolders();
  if (!DatenordnerBrauchbar(QString::fromLatin1(kTitel))) return false;
  m_sitzung = std::make_unique<CWerkSitzung>(
      kalmora::AppFolders{SystemDataFolder(), InstallFolder(), DataFolder(), HiddenMode()});

  const std::string befehl = commandLine.toStdString();
  m_lock.SetPath(DataFolder() / "#lock" / (kalmora::BareFileName(befehl) + ".lck"));
  kalmora::KeyValueMap halter;
  if (!m_lock.Lock(halter)) {
    ZeigeMeldung(QString::fromStdString(m_lock.RefusalMessage(kalmora::kLockRefusedWerk, halter)),
                 QString::fromLatin1(kTitel), QMessageBox::NoIcon);
    return false;
  }

  std::string meldung;
  std::string fehler;
  if (!m_sitzung->OeffneWerk(std::filesystem::path(befehl), meldung, &fehler)) {
    ZeigeMeldung(QString::fromStdString(fehler), QString::fromLatin1(kTitel), QMessageBox::Critical);
    return false;
  }
  LadeZeugnisse();
  if (!meldung.empty())
    ZeigeMeldung(QString::fromStdString(meldung), QString::fromLatin1(kTitel), QMessageBox::Critical);
  for (const std::string* text : {&m_sitzung->VorschriftenKuerzelProblem(), &m_sitzung->VorschriftenKuerzelHinweis(),
                                  &m_sitzung->VorschriftenHinweis(), &m_sitzung->NennkornsiebeHinweis()})
    if (!text->empty()) ZeigeMeldung(QString::fromStdString(*text), QString::fromLatin1(kTitel), QMessageBox::Warning);
  LadeLaborNummern();
  MeldeSchreibfehler(RaeumeBeimStartAuf(DataFolder(), m_sitzung->LaborNummern(), m_sitzung->Vorschriften()).index);
  std::vector<std::string> lesefehler = m_sitzung->LaborNummern().Lesefehler();
  if (!m_sitzung->ComboTexte().ReadProblem().empty()) lesefehler.push_back(m_sitzung->ComboTexte().ReadProblem());
  NimmUngelisteteMaterialienAuf(lesefehler);
  MeldeLesefehler(lesefehler);

  CWerkDaten& werk = m_sitzung->WerkDaten();
  m_mainFrame = std::make_unique<CMainFrame>(*m_sitzung, QString::fromStdString(werk.HoleWert("NAME")),
                                             [this] { SchreibeZeugnisIndex(); });
  m_mainFrame->StelleFensterPositionWiederHer();
  m_mainFrame->show();
  return true;
}

void CWerkApp::MeldeLesefehler(const std::vector<std::string>& fehler) {
  if (fehler.empty()) return;
  QString text =
      QString::fromUtf8("Nicht alle Dateien des Werkes konnten gelesen werden. Sie werden nicht verändert:\n");
  for (const std::string& f : fehler) text += QStringLiteral("\n") + QString::fromStdString(f);
  ZeigeMeldung(text, QString::fromLatin1(kTitel), QMessageBox::Warning);
}

void CWerkApp::NimmUngelisteteMaterialienAuf(std::vector<std::string>& lesefehler) {
  const kalmora::MaterialRueckholung r =
      kalmora::NimmUngelisteteMaterialienAuf(DataFolder(), m_sitzung->WerkDaten().WerkId());
  if (!r.listeProblem.empty()) lesefehler.push_back(r.listeProblem);
  MeldeSchreibfehler(r.liste);
  const std::string text =
      kalmora::RueckholungMeldung(r, kalmora::MaterialListePfad(DataFolder(), m_sitzung->WerkDaten().WerkId()));
  if (!text.empty()) ZeigeMeldung(QString::fromStdString(text), QString::fromLatin1(kTitel), QMessageBox::Information);
}

int CWerkApp::ExitInstance() {
  MeldeSchreibfehler(m_sitzung->SpeichereComboTexte());
  // No write without a change: an index as it was read stays untouched.
  if (m_sitzung->WerkGelesen()) MeldeSchreibfehler(m_sitzung->SchreibeLaborNrIndexWennGeaendert());
  // The plant is free for the next start before anything is torn down: reopening it right after
  // "Beenden" must not be refused.
  if (m_lock.IsHeld()) m_lock.Unlock();
  m_instanz.reset();
  m_mainFrame.reset();
  m_beendeteSitzung = std::exchange(m_sitzung, std::make_unique<CWerkSitzung>());
  const bool gestartet = m_gestartet;
  m_gestartet = false;
  return gestartet ? 0 : 1;
}

bool CWerkApp::LadeLaborNummern() {
  CMomentBitteDlg warte;
  warte.ZeigeSofort();
  return m_sitzung->LadeLaborNummern();
}

void CWerkApp::LadeZeugnisse() {
  kalmora::FileResult index;
  {
    CMomentBitteDlg warte;
    warte.ZeigeSofort();
    index = m_sitzung->LadeZeugnisse();
  }
  MeldeSchreibfehler(index);
  const std::string fehlend = m_sitzung->Zeugnisse().NichtGeladenMeldung();
  if (!fehlend.empty())
    ZeigeMeldung(QString::fromStdString(fehlend), QString::fromLatin1(kTitel), QMessageBox::Warning);
}

bool CWerkApp::SchreibeZeugnisIndex() { return MeldeSchreibfehler(m_sitzung->SchreibeZeugnisIndex()); }

bool CWerkApp::SchreibeLaborNrIndex() { return MeldeSchreibfehler(m_sitzung->SchreibeLaborNrIndex()); }

}  // namespace kalmora
