#include "werk/zeugnis/ui/ZeugnisPdfExport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>
#include <system_error>

#include "common/KeyValueFile.h"
#include "common/NameCheck.h"
#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/PdfName.h"
#include "werk/zeugnis/Zeugnis.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Runs makepdf and waits for it behind a wait box that can cancel it. True when it ended on its
// own with exit code 0.
bool LaufeMakepdf(const fs::path& programm, const QStringList& argumente, const fs::path& ordner, QWidget* eltern,
                  bool& abgebrochen) {
  QProcess prozess;
  prozess.setWorkingDirectory(Q(ordner.string()));
  prozess.setProcessChannelMode(QProcess::ForwardedChannels);
  QProgressDialog warte(QString::fromUtf8("Die PDF-Datei wird erstellt ..."), QStringLiteral("Abbrechen"), 0, 0,
                        eltern);
  warte.setWindowTitle(QStringLiteral("Kalmora"));
  warte.setWindowModality(Qt::ApplicationModal);
  warte.setMinimumDuration(0);
  QEventLoop schleife;
  QObject::connect(&prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
  QObject::connect(&prozess, &QProcess::errorOccurred, &schleife, [&schleife](QProcess::ProcessError fehler) {
    if (fehler == QProcess::FailedToStart) schleife.quit();
  });
  QObject::connect(&warte, &QProgressDialog::canceled, &schleife, [&] {
    abgebrochen = true;
    schleife.quit();
  });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  prozess.start(Q(programm.string()), argumente);
  warte.show();
  if (prozess.state() != QProcess::NotRunning || prozess.error() != QProcess::FailedToStart) schleife.exec();
  QApplication::restoreOverrideCursor();
  if (abgebrochen && prozess.state() != QProcess::NotRunning) {
    prozess.kill();
    prozess.waitForFinished(5000);
  }
  warte.reset();
  return !abgebrochen && prozess.error() != QProcess::FailedToStart && prozess.exitStatus() == QProcess::NormalExit &&
         prozess.exitCode() == 0;
}

// On a Linux desktop the opener starts even when no program takes PDF files, and nothing opens;
// ask the desktop's file-type database first. Without that database the opener decides alone.
bool PdfProgrammVorhanden() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  QProcess frage;
  frage.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
  if (!frage.waitForStarted(3000)) return true;
  if (!frage.waitForFinished(5000)) {
    frage.kill();
    frage.waitForFinished(1000);
    return true;
  }
  return !frage.readAllStandardOutput().trimmed().isEmpty();
#else
  return true;
#endif
}

// The script lies in the data folder and changes into it first, so it writes the same PDF from
// wherever it is started. LF line ends (a CR would end up in the last argument) and the run bit.
void SchreibeMakepdfSkript(const fs::path& datenOrdner, const fs::path& programm,
                           const std::vector<std::string>& argumente) {
  std::error_code ec;
  const auto absolut = [&ec](const fs::path& p) {
    const fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal().string();
  };
  std::vector<std::string> aufruf{absolut(programm)};
  aufruf.insert(aufruf.end(), argumente.begin(), argumente.end());
  if (aufruf.size() > 1) aufruf[1] = absolut(aufruf[1]);  // the report file
  const fs::path skript = datenOrdner / "makepdf.sh";
  if (!WriteFileAtomic(skript, BaueMakepdfSkript(absolut(datenOrdner), aufruf))) return;
  fs::permissions(skript,
                  fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec | fs::perms::owner_read |
                      fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace, ec);
}

}  // namespace

PdfUmgebung PdfUmgebungDerSitzung(const CWerkSitzung& sitzung) {
  PdfUmgebung u;
  u.datenOrdner = sitzung.DataFolder();
  u.programmOrdner = sitzung.InstallFolder();
  u.werkName = [&sitzung] { return ValueOr(sitzung.WerkDaten().Werte(), "NAME"); };
  u.zeugnisNummern = [&sitzung] {
    std::vector<std::string> nummern;
    for (const auto& zeugnis : sitzung.Zeugnisse().Zeugnisse())
      for (const VORSCHRIFT& v : sitzung.Vorschriften()) nummern.push_back(BildeZeugnisNummer(*zeugnis, v.ID));
    return nummern;
  };
  u.oeffne = [](const QUrl& url) { return PdfProgrammVorhanden() && QDesktopServices::openUrl(url); };
  return u;
}

bool ErstelleZeugnisPdf(const PdfUmgebung& umgebung, const std::string& vorschriftId, const std::string& zeugnisNummer,
                        const fs::path& zeugnisDatei, bool erstellen, bool interaktiv, QWidget* eltern) {
  const std::string name =
      PdfNameImOrdner(umgebung.datenOrdner, zeugnisNummer, umgebung.werkName ? umgebung.werkName() : std::string(),
                      umgebung.zeugnisNummern);
  const fs::path pdf = umgebung.datenOrdner / name;
  std::error_code ec;
  if (erstellen) {
    if (interaktiv && fs::exists(pdf, ec)) {
      Meldung frage;
      frage.text = QStringLiteral("Die PDF-Datei ") + Q(ShownName(name)) +
                   QString::fromUtf8(" existiert schon\nSoll sie überschrieben werden ?\n");
      frage.titel = QStringLiteral("Kalmora");
      frage.icon = QMessageBox::Question;
      frage.knoepfe = QMessageBox::Yes | QMessageBox::No;
      frage.eltern = eltern;
      if (ZeigeMeldung(frage) != QMessageBox::Yes) return false;
    }
    const fs::path programm = umgebung.programmOrdner / "makepdf";
    const std::vector<std::string> argumente{zeugnisDatei.string(), vorschriftId, name};
    // A copy of the call for running it by hand; the program never runs it, a failure is no loss.
    SchreibeMakepdfSkript(umgebung.datenOrdner, programm, argumente);
    bool abgebrochen = false;
    const bool gelaufen = LaufeMakepdf(programm, {Q(argumente[0]), Q(argumente[1]), Q(argumente[2])},
                                       umgebung.datenOrdner, eltern, abgebrochen);
    if (abgebrochen) return false;
    if (!gelaufen || !fs::exists(pdf, ec)) {
      ZeigeMeldung(QStringLiteral("Die PDF-Datei ") + Q(ShownName(name)) +
                       QStringLiteral(" konnte nicht erstellt werden bitte contaktieren sie den Hersteller\n"),
                   QStringLiteral("Kalmora"), QMessageBox::NoIcon, eltern);
      return false;
    }
  }
  if (!interaktiv) return true;
  // Nothing to show for a PDF never made (the viewer's own error would be all the user sees).
  if (!fs::exists(pdf, ec)) return false;
  const fs::path voll = fs::absolute(pdf, ec);
  const fs::path pfad = (ec ? pdf : voll).lexically_normal();
  if (!umgebung.oeffne || !umgebung.oeffne(QUrl::fromLocalFile(Q(pfad.string())))) {
    // Without a PDF viewer the user would see nothing at all: say where the PDF lies.
    ZeigeMeldung(QString::fromUtf8("Die PDF-Datei kann nicht angezeigt werden, weil kein Programm zum Anzeigen "
                                   "von PDF-Dateien eingerichtet ist.\n\nSie liegt hier:\n") +
                     Q(ShownPath(pfad)),
                 QStringLiteral("Kalmora"), QMessageBox::Information, eltern);
    return erstellen;
  }
  return true;
}

}  // namespace kalmora
