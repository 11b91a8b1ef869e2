#include "sortel/ui/SortelApp.h"

#include <QStandardPaths>
#include <QStringList>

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

CSortelApp* CSortelApp::Instance() { return qobject_cast<CSortelApp*>(QCoreApplication::instance()); }

void CSortelApp::InitInstance() {
  QStringList args = arguments();
  if (!args.isEmpty()) args.removeFirst();
  // The plant is the whole rest of the command line, blanks included.
  if (BereiteVor(args.join(QLatin1Char(' ')))) {
    CMaterialienDlg dlg(m_daten, m_comboTexte);
    dlg.exec();
  }
}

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
  if (RefuseSecondInstance(*m_instanz, kSortelRefusal)) {
    m_instanz.reset();
    return false;
  }

  if (installFolder)
    InitFoldersFrom(*installFolder);
  else
    InitFolders();
  m_daten.systemDaten = SystemDataFolder();
  m_daten.daten = DataFolder();
  m_daten.zwischenablageOrdner = zwischenablageOrdner
                                     ? *zwischenablageOrdner
                                     : ToPath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));

  std::string vorschriftenMeldung;
  const Ladefehler fehler = LadeReferenzdaten(m_daten, vorschriftenMeldung);
  if (fehler == Ladefehler::Vorschriften && !vorschriftenMeldung.empty())
    ZeigeMeldung(QString::fromStdString(vorschriftenMeldung), QString::fromLatin1(kTitel), QMessageBox::Critical);
  // A start that cannot go on says which file is missing or unreadable, and where it was looked for.
  const auto scheitere = [](const std::filesystem::path& datei, const char* was) {
    std::string text;
    const TextReadStatus status = ReadTextFileStatus(datei, text);
    ZeigeMeldung(QString::fromUtf8("Die Materialdef.-Verwaltung kann nicht starten: ") + QString::fromUtf8(was) +
                     QStringLiteral("\n\n") +
                     QString::fromStdString(
                         ReadProblemText(datei, status == TextReadStatus::Ok ? TextReadStatus::Unreadable : status)),
                 QString::fromLatin1(kTitel), QMessageBox::Critical);
    return false;
  };
  switch (fehler) {
    case Ladefehler::Keiner:
    case Ladefehler::Vorschriften:  // the reader's own box was shown
      break;
    case Ladefehler::Spaltenbreiten:
      return scheitere(SpaltenbreitenPfad(m_daten.daten), "Die Spaltenbreiten fehlen oder sind unlesbar.");
    case Ladefehler::Basistuerme:
      return scheitere(m_daten.systemDaten / kBasistuermeDatei, "Die Basis-Siebtürme fehlen oder sind unlesbar.");
    case Ladefehler::Nennkornsiebe:
      return scheitere(m_daten.systemDaten / std::string(kNennkornsiebeDatei),
                       "Die Nennkornsiebe fehlen oder sind unlesbar.");
  }
  if (fehler != Ladefehler::Keiner) return false;
  if (!LadeKategorieTexte())
    return scheitere(m_daten.systemDaten / kKategorieTexteDatei, "Die Kategorietexte fehlen oder sind unlesbar.");

  const SortelKommandozeile befehl = LeseKommandozeile(kommandozeile.toStdString());
  if (!IstGueltigeWerkId(befehl.werkId)) {
    ZeigeMeldung(QString::fromStdString(UngueltigeWerkIdMeldung(befehl.werkId)), QString::fromLatin1(kTitel),
                 QMessageBox::Warning);
    return false;
  }
  m_daten.werkId = befehl.werkId;
  m_daten.werkName = befehl.werkName;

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
  NimmUngelisteteMaterialienAuf();
  m_comboTexte.Load(DataFolder(), m_daten.werkId + ".sortel");
  if (!m_comboTexte.ReadProblem().empty()) {
    ZeigeMeldung(QString::fromStdString(m_comboTexte.ReadProblem() + " Die gemerkten Texte werden nicht verändert."),
                 QString::fromLatin1(kTitel), QMessageBox::Warning);
  }
  m_daten.gesteinsarten = Gesteinsarten();
  m_gestartet = true;
  return true;
}

void CSortelApp::NimmUngelisteteMaterialienAuf() {
  const MaterialRueckholung r = kalmora::NimmUngelisteteMaterialienAuf(DataFolder(), m_daten.werkId);
  MeldeSchreibfehler(r.liste);
  const std::string text = RueckholungMeldung(r, MaterialListePfad(DataFolder(), m_daten.werkId));
  if (!text.empty()) ZeigeMeldung(QString::fromStdString(text), QString::fromLatin1(kTitel), QMessageBox::Information);
}

bool CSortelApp::LadeKategorieTexte() {
  const std::filesystem::path entwickler = m_daten.systemDaten / kKategorieTexteEntwicklerDatei;
  std::vector<std::string> texte;
  if (kalmora::LadeKategorieTexte(entwickler, texte)) {
    const QString pfad = ToQString(entwickler);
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
      std::filesystem::remove(entwickler, ec);
    }
  }
  return kalmora::LadeKategorieTexte(m_daten.systemDaten / kKategorieTexteDatei, m_daten.kategorieTexte);
}

int CSortelApp::ExitInstance() {
  if (m_gestartet) MeldeSchreibfehler(m_comboTexte.Save());
  if (m_lock.IsHeld()) m_lock.Unlock();
  m_instanz.reset();
  const bool gestartet = m_gestartet;
  m_gestartet = false;
  return gestartet ? 0 : 1;
}

}  // namespace kalmora
