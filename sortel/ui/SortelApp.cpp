/*
 * Prepares and runs the program. InitInstance passes the command line, without the program name,
 * to BereiteVor and opens the material list dialog only when that succeeds. BereiteVor runs a
 * fixed chain of steps, any of which can stop the start: crash handler, single instance, folders,
 * reference data, category texts, plant id, plant lock, then cleanup and recovery of material
 * files. m_gestartet records that the chain finished. ExitInstance uses it to decide whether the
 * combo texts are saved and which exit code is returned; it releases a held lock and the instance
 * token whether or not the start finished.
 */
#include "sortel/ui/SortelApp.h"

#include <QStandardPaths>
#include <QStringList>

#include "common/NameCheck.h"
#include "common/ui/CrashHandler.h"
#include "common/ui/Meldung.h"
#include "common/ui/SingleInstance.h"
#include "sortel/Kommandozeile.h"
#include "sortel/SortelMaterialien.h"
#include "sortel/ui/MaterialienDlg.h"
#include "werk/basis/Nennkornsiebe.h"

namespace kalmora {

namespace {
const char* const kTitel = "Materialdef.-Verwaltung";
}  // namespace

CSortelApp::CSortelApp(int& argc, char** argv) : CKalmoraApp(argc, argv) {}

CSortelApp::~CSortelApp() = default;

// Returns null when the running application object is not a CSortelApp.
CSortelApp* CSortelApp::Instance() { return qobject_cast<CSortelApp*>(QCoreApplication::instance()); }

void CSortelApp::InitInstance() {
  QStringList args = arguments();
  // The first argument is the program path and is not part of the plant text.
  if (!args.isEmpty()) args.removeFirst();
  // The plant is the whole rest of the command line, blanks included.
  if (BereiteVor(args.join(QLatin1Char(' ')))) {
    CMaterialienDlg dlg(m_daten, m_comboTexte);
    dlg.exec();
  }
}

// Can run more than once: data and combo texts are reset first, while the crash handler and
// instance token are created only once. The optional folders replace the install folder and the
// clipboard folder, which otherwise comes from the standard app-local location.
bool CSortelApp::BereiteVor(const QString& kommandozeile, const std::optional<std::filesystem::path>& installFolder,
                            const std::optional<std::filesystem::path>& zwischenablageOrdner) {
  m_gestartet = false;
  m_daten = SortelDaten();
  m_comboTexte = CComboTextStore();
  if (!m_crashHandler) {
    m_crashHandler = std::make_unique<CCrashHandler>(kCrashDumpSortel);
    m_crashHandler->InstallProcessHandlers();
    m_crashHandler->InstallThreadHandlers();
  }
  if (!m_instanz) m_instanz = std::make_unique<CSingleInstance>(kInstanceTokenSortel);
  // When this is not the only instance, the token is released at once and the start stops.
  if (RefuseSecondInstance(*m_instanz, kSortelRefusal)) {
    m_instanz.reset();
    return false;
  }

  if (installFolder)
    InitFoldersFrom(*installFolder);
  else
    InitFolders();
  if (!DatenordnerBrauchbar(QString::fromLatin1(kTitel))) return false;
  m_daten.systemDaten = SystemDataFolder();
  m_daten.daten = DataFolder();
  m_daten.zwischenablageOrdner = zwischenablageOrdner
                                     ? *zwischenablageOrdner
                                     : ToPath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));

  m_referenzmaengel.clear();
  std::string problem;
  // Each listed load failure ends the start with its own text, followed by the detail in problem.
  switch (LadeReferenzdaten(m_daten, problem)) {
    case Ladefehler::Keiner:
      break;
    case Ladefehler::Spaltenbreiten:
      return KannNichtStarten("Die Spaltenbreiten können nicht gelesen werden.", problem);
    case Ladefehler::Vorschriften:
      return KannNichtStarten("Die Liste der Vorschriften ist nicht zu gebrauchen.", problem);
    case Ladefehler::Basistuerme:
      return KannNichtStarten("Die Basis-Siebtürme sind nicht zu gebrauchen.", problem);
    case Ladefehler::Nennkornsiebe:
      return KannNichtStarten("Die Liste der Nennkornsiebe ist nicht zu gebrauchen.", problem);
  }
  // Hints from a successful load are shown only as warnings, and the start goes on.
  for (const std::string* hinweis :
       {&m_daten.vorschriftenHinweis, &m_daten.nennkornsiebeHinweis, &m_daten.basistuermeHinweis})
    if (!hinweis->empty())
      ZeigeMeldung(QString::fromStdString(*hinweis), QString::fromLatin1(kTitel), QMessageBox::Warning);
  if (!LadeKategorieTexte(problem)) return KannNichtStarten("Die Kategorietexte sind nicht zu gebrauchen.", problem);

  const SortelKommandozeile befehl = LeseKommandozeile(kommandozeile.toStdString());
  // An invalid plant id stops the start before any lock is taken.
  if (!IstGueltigeWerkId(befehl.werkId)) {
    ZeigeMeldung(QString::fromStdString(UngueltigeWerkIdMeldung(befehl.werkId)), QString::fromLatin1(kTitel),
                 QMessageBox::Warning);
    return false;
  }
  m_daten.werkId = befehl.werkId;
  m_daten.werkName = befehl.werkName;

  // The lock path depends on the plant id. On refusal, halter carries what the lock reports about
  // its holder for the message.
  m_lock.SetPath(SortelLockPfad(DataFolder(), m_daten.werkId));
  KeyValueMap halter;
  if (!m_lock.Lock(halter)) {
    ZeigeMeldung(QString::fromStdString(m_lock.RefusalMessage(kLockRefusedSortel, halter)), QString::fromLatin1(kTitel),
                 QMessageBox::NoIcon);
    return false;
  }

  // Copies left by saves killed half way, older than a day, in the folders this program writes.
  RemoveStaleTemporaryFiles(MaterialOrdner(DataFolder()));
  RemoveStaleTemporaryFiles(DataFolder() / "#daten");
  // Runs only once the lock is held, after the stale copies have been removed.
  NimmUngelisteteMaterialienAuf();
  m_comboTexte.Load(DataFolder(), m_daten.werkId + ".sortel");
  // A read problem is reported but does not stop the start.
  if (!m_comboTexte.ReadProblem().empty()) {
    ZeigeMeldung(QString::fromStdString(m_comboTexte.ReadProblem() + " Die gemerkten Texte werden nicht verändert."),
                 QString::fromLatin1(kTitel), QMessageBox::Warning);
  }
  m_daten.gesteinsarten = Gesteinsarten();
  MeldeReferenzmaengel();
  // Set last, so ExitInstance saves the combo texts and returns 0 only after a full start.
  m_gestartet = true;
  return true;
}

void CSortelApp::NimmUngelisteteMaterialienAuf() {
  const MaterialRueckholung r = kalmora::NimmUngelisteteMaterialienAuf(DataFolder(), m_daten.werkId);
  MeldeSchreibfehler(r.liste);
  const std::string text = RueckholungMeldung(r, MaterialListePfad(DataFolder(), m_daten.werkId));
  if (!text.empty()) ZeigeMeldung(QString::fromStdString(text), QString::fromLatin1(kTitel), QMessageBox::Information);
}

// Always returns false, so a failing step can return its result directly.
bool CSortelApp::KannNichtStarten(const char* was, const std::string& problem) const {
  ZeigeMeldung(QString::fromUtf8("Die Materialdef.-Verwaltung kann nicht starten: ") + QString::fromUtf8(was) +
                   QStringLiteral("\n\n") + QString::fromStdString(problem) +
                   QStringLiteral("\n\nDas Programm wird beendet."),
               QString::fromLatin1(kTitel), QMessageBox::Critical);
  return false;
}

void CSortelApp::MeldeReferenzmaengel() {
  // Appended to entries already collected by LadeKategorieTexte, so one message covers both.
  for (Referenzmangel& m : PruefeDialogReferenzdateien(m_daten.systemDaten)) m_referenzmaengel.push_back(std::move(m));
  if (m_referenzmaengel.empty()) return;
  QString text = QString::fromUtf8(
      "Nicht alle Referenzdateien sind zu gebrauchen. Die Materialdef.-Verwaltung arbeitet ohne sie weiter:");
  for (const Referenzmangel& m : m_referenzmaengel)
    text += QStringLiteral("\n\n") + QString::fromStdString(m.problem) + QStringLiteral("\n") +
            QString::fromStdString(m.folge);
  ZeigeMeldung(text, QString::fromLatin1(kTitel), QMessageBox::Warning);
}

// A readable developer file in the system folder is offered first, and accepting it skips the
// standard file. Declining it offers deletion with No as the default, then loads the standard
// file, as happens when there is no developer file.
bool CSortelApp::LadeKategorieTexte(std::string& problem) {
  const std::filesystem::path entwickler = m_daten.systemDaten / kKategorieTexteEntwicklerDatei;
  std::vector<std::string> texte;
  if (kalmora::LadeKategorieTexte(entwickler, texte, &problem)) {
    const QString pfad = ToQString(ShownPath(entwickler));
    Meldung frage{QStringLiteral("Wollen sie die Entwicklerdatenbank verwenden ?:\n%1").arg(pfad),
                  QString::fromLatin1(kTitel), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    if (ZeigeMeldung(frage) == QMessageBox::Yes) {
      m_daten.kategorieTexte = std::move(texte);
      return true;
    }
    Meldung loeschen{
        QStringLiteral("!!!!!!!!!!! Wollen sie die Entwicklerdatenbank löschen ?????????????:\n%1").arg(pfad),
        QString::fromLatin1(kTitel), QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ZeigeMeldung(loeschen) == QMessageBox::Yes) {
      std::error_code ec;
      // A failed removal is only recorded in the error code; the standard file is loaded either
      // way.
      std::filesystem::remove(entwickler, ec);
    }
  } else if (std::error_code ec; std::filesystem::exists(entwickler, ec)) {
    // A developer file that is there but damaged is not offered; the user learns why.
    m_referenzmaengel.push_back(
        {problem, "Es werden die Kategorietexte aus \"" + std::string(kKategorieTexteDatei) + "\" verwendet."});
  }
  // problem now holds the standard file's error, if any, for the caller's message.
  return kalmora::LadeKategorieTexte(m_daten.systemDaten / kKategorieTexteDatei, m_daten.kategorieTexte, &problem);
}

int CSortelApp::ExitInstance() {
  // Only a completed start saves the combo texts, so a store that was reset but never loaded is
  // not written.
  if (m_gestartet) MeldeSchreibfehler(m_comboTexte.Save());
  if (m_lock.IsHeld()) m_lock.Unlock();
  m_instanz.reset();
  const bool gestartet = m_gestartet;
  m_gestartet = false;
  // The exit code is 0 after a completed start and 1 otherwise.
  return gestartet ? 0 : 1;
}

}  // namespace kalmora
