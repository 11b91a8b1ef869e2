// The report writer run as the workbook runs it, on a copy of the demo data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <filesystem>
#include <string>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

struct Lauf {
  int exitCode = -1;
  QString fehler;
};

Lauf StarteMakepdf(const fs::path& datenOrdner, const QStringList& argumente) {
  QProcess p;
  p.setWorkingDirectory(QString::fromStdString(datenOrdner.string()));
  p.start(QString::fromStdString((fs::path(KALMORA_BINARY_DIR) / "makepdf").string()), argumente);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

QString Text(const fs::path& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(Makepdf, SchreibtDenDemoBerichtAlsPdf) {
  TestTempDir dir;
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir.path(), fs::copy_options::recursive);
  const fs::path bericht = dir / "#daten/#zeugnisse/#240610090000.zeugn";
  const Lauf lauf = StarteMakepdf(dir.path(), {QString::fromStdString(bericht.string()), QStringLiteral("001"),
                                               QStringLiteral("5_17-TLG-Asph_24_Steinbruch_Hohenfels.pdf")});
  ASSERT_EQ(lauf.exitCode, 0) << lauf.fehler.toStdString();
  const fs::path pdf = dir / "5_17-TLG-Asph_24_Steinbruch_Hohenfels.pdf";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(pdf, bytes));
  ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
  EXPECT_NE(bytes.find("/FontFile"), std::string::npos) << "fonts embedded";

  const QString text = Text(pdf);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
  for (const char* erwartet : {"Steinbruch Hohenfels", "5/17-TLG-Asph/24", "HO-24-001", "HO-24-004", "Prüfbericht",
                               "Seite 1 von", "erfüllt", "Jürgen Brenner", "Widerstand gegen Polieren"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();

  // Page 1 as a picture for the eye.
  QDir().mkpath(QStringLiteral(KALMORA_SCREENSHOTS));
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"),
                     QString::fromStdString(pdf.string()), QStringLiteral(KALMORA_SCREENSHOTS "/makepdf_bericht")});
}

TEST(Makepdf, FehlerLassenDasAltePdfStehen) {
  TestTempDir dir;
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir.path(), fs::copy_options::recursive);
  ASSERT_TRUE(WriteFileAtomic(dir / "alt.pdf", "%PDF alt"));
  // A report of a plant that is not there, a missing report, wrong arguments.
  ASSERT_TRUE(WriteTextFile(dir / "#daten/#zeugnisse/#fremd.zeugn", "NR=1\nWERK_ID=unbekannt\n"));
  const QStringList faelle[] = {
      {QString::fromStdString((dir / "#daten/#zeugnisse/#fremd.zeugn").string()), QStringLiteral("001"),
       QStringLiteral("alt.pdf")},
      {QString::fromStdString((dir / "#daten/#zeugnisse/#fehlt.zeugn").string()), QStringLiteral("001"),
       QStringLiteral("alt.pdf")},
      {QStringLiteral("nur eines")},
  };
  for (const QStringList& argumente : faelle) {
    const Lauf lauf = StarteMakepdf(dir.path(), argumente);
    EXPECT_NE(lauf.exitCode, 0);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(dir / "alt.pdf", bytes));
    EXPECT_EQ(bytes, "%PDF alt");
  }
  // A name with a folder part still lands in the data folder.
  const Lauf lauf =
      StarteMakepdf(dir.path(), {QString::fromStdString((dir / "#daten/#zeugnisse/#240702141500.zeugn").string()),
                                 QStringLiteral("002"), QStringLiteral("../befund.pdf")});
  EXPECT_EQ(lauf.exitCode, 0) << lauf.fehler.toStdString();
  EXPECT_TRUE(fs::exists(dir / "befund.pdf"));
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "befund.pdf"));
}

}  // namespace kalmora
