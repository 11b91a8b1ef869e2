// The report writer: makepdf <report file> <regulation id> <PDF file name>. The PDF is written in
// the current folder (the data folder); the reference data lie beside the program.
#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <filesystem>

#include "common/TextFile.h"
#include "tools/makepdf/ZeugnisPdf.h"
#include "werk/stammdaten/Auftraggeber.h"
#include "werk/zeugnis/ZeugnisModell.h"

int main(int argc, char** argv) {
  // No window ever opens: the writer also runs where no display is.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 4) {
    std::fputs("Aufruf: makepdf <Prüfberichtsdatei> <Vorschriften-ID> <PDF-Datei>\n", stderr);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path zeugnis = args[1].toStdString();
  const std::string id = args[2].toStdString();
  // Only a bare name: the PDF lands in the data folder whatever the argument says.
  const fs::path ziel = fs::current_path() / kalmora::BareFileName(args[3].toStdString());
  const fs::path systemDaten = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "#systemdaten";

  kalmora::PdfZeugnis modell;
  std::string fehler;
  // The client is the one whose number leads the report number, as the address book has it now.
  const kalmora::AuftraggeberListe adressbuch = kalmora::LeseAuftraggeberDatei(fs::current_path());
  if (!kalmora::LadeZeugnisModell(zeugnis, id, fs::current_path(), systemDaten, adressbuch.eintraege, modell, fehler)) {
    std::fprintf(stderr, "%s\n", fehler.c_str());
    return 3;
  }
  const QByteArray pdf = kalmora::ErzeugeZeugnisPdf(modell);
  if (pdf.isEmpty()) {
    std::fputs("Die PDF-Datei konnte nicht erzeugt werden.\n", stderr);
    return 4;
  }
  const kalmora::FileResult geschrieben =
      kalmora::WriteFileAtomic(ziel, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  if (!geschrieben) {
    std::fprintf(stderr, "%s\n", geschrieben.error.c_str());
    return 5;
  }
  return 0;
}
