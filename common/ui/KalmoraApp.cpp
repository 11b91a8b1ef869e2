#include "common/ui/KalmoraApp.h"

#include <QLocale>
#include <clocale>

#include "common/ui/FensterPlatz.h"
#include "common/ui/Meldung.h"
#include "common/ui/TexteingabeWaechter.h"

namespace kalmora {

CKalmoraApp::CKalmoraApp(int& argc, char** argv) : QApplication(argc, argv) {
  // QApplication took the user's locale for everything; stored numbers must not follow it.
  std::setlocale(LC_NUMERIC, "C");
  // Calendars and other texts Qt makes itself speak German, as every text of the suite does.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  setOrganizationName("Tilvo Marquen GmbH");
  setApplicationName("KALMORA");
  // What is typed into any edit must fit the one-line, Windows-1252 files it is stored in.
  InstalliereTexteingabeWaechter();
  // Every dialog opens within the screen, with its buttons on it.
  HalteDialogeImBildschirm();
}

CKalmoraApp::~CKalmoraApp() = default;

CKalmoraApp* CKalmoraApp::Instance() { return qobject_cast<CKalmoraApp*>(QCoreApplication::instance()); }

void CKalmoraApp::InitFolders() { InitFoldersFrom(ToPath(QCoreApplication::applicationDirPath())); }

void CKalmoraApp::InitFoldersFrom(const std::filesystem::path& installFolder) {
  m_folders =
      kalmora::ResolveAppFolders(installFolder, kalmora::HiddenModeCode(), m_dataPathReader, &m_dataFolderProblem);
}

bool CKalmoraApp::DatenordnerBrauchbar(const QString& caption) const {
  if (m_dataFolderProblem.empty()) return true;
  ZeigeMeldung(QString::fromStdString(m_dataFolderProblem) + QStringLiteral("\n\nDas Programm wird beendet."), caption,
               QMessageBox::Critical);
  return false;
}

std::unique_ptr<QSettings> CKalmoraApp::Profile() {
  return std::make_unique<QSettings>(QStringLiteral("Tilvo Marquen GmbH"), QStringLiteral("KALMORA"));
}

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

QString ToQString(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::string ToStdString(const QString& text) { return text.toStdString(); }

std::filesystem::path ToPath(const QString& text) { return std::filesystem::path(text.toStdString()); }

}  // namespace kalmora
