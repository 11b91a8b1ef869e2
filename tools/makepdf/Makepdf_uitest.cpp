// The report writer run as the workbook runs it, on a copy of the demo data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <string>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "tools/makepdf/PdfWoerter.h"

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
  EXPECT_TRUE(p.waitForFinished(-1));
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

QString Text(const fs::path& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// `alt` replaced once by `neu` in a file of the data folder.
void Ersetze(const fs::path& datei, const std::string& alt, const std::string& neu) {
  std::string text;
  ASSERT_TRUE(ReadTextFile(datei, text));
  ASSERT_EQ(ReplaceAll(text, alt, neu), 1) << alt;
  ASSERT_TRUE(WriteTextFile(datei, text));
}

// makepdf on a report of the data folder; the PDF's path.
fs::path Pdf(const TestTempDir& dir, const fs::path& bericht, const char* vorschrift) {
  const Lauf lauf = StarteMakepdf(
      dir.path(), {QString::fromStdString(bericht.string()), QString::fromLatin1(vorschrift), QStringLiteral("x.pdf")});
  EXPECT_EQ(lauf.exitCode, 0) << lauf.fehler.toStdString();
  return dir / "x.pdf";
}

QString FliessText(const fs::path& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(Makepdf, DemoBefundZeigtAnschriftProctorMitEinheitenUndKeineFeldtrenner) {
  TestTempDir dir;
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir.path(), fs::copy_options::recursive);
  const fs::path bericht = dir / "#daten/#zeugnisse/#240702141500.zeugn";
  const Lauf lauf = StarteMakepdf(
      dir.path(), {QString::fromStdString(bericht.string()), QStringLiteral("002"), QStringLiteral("b.pdf")});
  ASSERT_EQ(lauf.exitCode, 0) << lauf.fehler.toStdString();
  const QString text = FliessText(dir / "b.pdf");
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
  // The plant address in the fields of the address dialog.
  EXPECT_TRUE(
      text.contains(QStringLiteral("Hohenfelser Hartsteinwerke GmbH\nWerk Hohenfels\nAm Steinbruch 4\n"
                                   "35789 Hohenfels")))
      << text.toStdString();
  EXPECT_TRUE(text.simplified().contains(QString::fromUtf8("w = 7.0 %, ρd = 2.13 Mg/m³"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1Char('|'))) << text.toStdString();
  // The printed name of the material, never its internal one (the viewer may join "ff" in one glyph).
  EXPECT_TRUE(text.contains(QStringLiteral("gemisch 0/32"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("0/32 Schottertragschicht"))) << text.toStdString();
  // Each lab number's heading stands on the page of its table head.
  for (const QString& seite : text.split(QLatin1Char('\f'))) {
    const qsizetype titel = seite.lastIndexOf(QStringLiteral("Labornummer HO-24-"));
    if (titel >= 0) {
      EXPECT_GT(seite.indexOf(QStringLiteral("Bewertung"), titel), titel) << seite.toStdString();
    }
  }
}

TEST(Makepdf, GescheiterteGeometrischeAnforderungStehtImBerichtNebenDerBeurteilungWieEingegeben) {
  TestTempDir dir;
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir.path(), fs::copy_options::recursive);
  // HO-24-001: shape index 21 against SI20 failed, oversize at D 95 against 90-99 met; the shape
  // index as the hub stores it, the result and the one filled for 001.
  const fs::path labnr = dir / "#daten/#labornummern/#240405101233.labnr";
  std::string text;
  ASSERT_TRUE(ReadTextFile(labnr, text));
  text =
      "KORNFORM=21@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024\n001#KORNFORM=21@SI<t>20<n>@SI<t>25<n>@nein@04.2024\n"
      "001#UEBERK_GR_D=11@90-99@95@1\n" +
      text;
  ASSERT_TRUE(WriteTextFile(labnr, text));
  const fs::path bericht = dir / "#daten/#zeugnisse/#240610090000.zeugn";
  const Lauf lauf = StarteMakepdf(
      dir.path(), {QString::fromStdString(bericht.string()), QStringLiteral("001"), QStringLiteral("a.pdf")});
  ASSERT_EQ(lauf.exitCode, 0) << lauf.fehler.toStdString();
  const QString pdf = Text(dir / "a.pdf");
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  const auto zeile = [&pdf](const char* anfang) {
    for (const QString& z : pdf.split(QLatin1Char('\n')))
      if (z.trimmed().startsWith(QString::fromUtf8(anfang))) return z.simplified();
    return QString();
  };
  EXPECT_EQ(zeile("Kornformkennzahl"),
            QString::fromUtf8("Kornformkennzahl DIN EN 933-4 SI20 (≤ 20) 21 M.-% SI25 nicht erfüllt"))
      << pdf.toStdString();
  // The grading category the material sets (GC90/10) stands with the limits it sums up; the
  // requirement may wrap in its cell, the unit stays whole.
  EXPECT_TRUE(zeile("Überkorn bei D (11 mm)").endsWith(QString::fromUtf8(" 95 M.-% erfüllt"))) << pdf.toStdString();
  const QString fliess = FliessText(dir / "a.pdf").simplified();
  EXPECT_TRUE(fliess.contains(QString::fromUtf8("Überkorn bei D (11 mm) DIN EN 933-1 GC 90/10 (90 … 99 M.-%) 95 M.-%")))
      << fliess.toStdString();
  EXPECT_FALSE(pdf.contains(QRegularExpression(QStringLiteral("M\\.-(?!%)")))) << pdf.toStdString();
  // The crushed-surfaces limits named by the share each one judges.
  EXPECT_TRUE(fliess.contains(QString::fromUtf8("C100/0 (vollst. gebrochen ≥ 100 M.-%, gerundet ≤ 0 M.-%)")))
      << fliess.toStdString();
  EXPECT_FALSE(fliess.contains(QString::fromUtf8("≥ 100 - ≤ 0"))) << fliess.toStdString();
  EXPECT_TRUE(pdf.simplified().contains(QString::fromUtf8("DIN EN 1097-2 LA20 (≤ 20) 19 M.-% LA20 erfüllt")))
      << pdf.toStdString();
  // The assessment as the user typed it: the signer answers for it, the workbook asked before.
  EXPECT_TRUE(
      fliess.contains(QString::fromUtf8("Die geprüften Eigenschaften erfüllen die Anforderungen der Vorschrift.")))
      << fliess.toStdString();
}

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

TEST(Makepdf, AuftraggeberIstDerDerBerichtsnummerAusDemAdressbuch) {
  TestTempDir dir;
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir.path(), fs::copy_options::recursive);
  // The plant's client in a form of its own, so the two can be told apart in the PDF.
  Ersetze(dir / "#daten/#werke/#240312081530.werk",
          "AUFTRAGGEBERADRESSE=5|Hohenfelser Hartsteinwerke GmbH|Am Steinbruch 4|",
          "AUFTRAGGEBERADRESSE=5|Hohenfelser Hartsteinwerke GmbH{{CR}}Auftragsannahme|Postfach 9|");
  const fs::path bericht = dir / "#daten/#zeugnisse/#240702141500.zeugn";
  const struct {
    const char* nr;
    const char* auftraggeber;
  } faelle[] = {
      {"7/R4-#/26", "Lahn-Dill-Kreis\nFachdienst Straßenverkehr\nKarl-Kellner-Ring 51\n35576 Wetzlar"},
      // Not in the address book: the plant's client.
      {"99/1-#/26", "Hohenfelser Hartsteinwerke GmbH\nAuftragsannahme\nPostfach 9\n35789 Hohenfels"},
  };
  std::string nr = "5/18-#/24";
  for (const auto& f : faelle) {
    Ersetze(bericht, "NR=" + nr, std::string("NR=") + f.nr);
    nr = f.nr;
    const QString pdf = FliessText(Pdf(dir, bericht, "002"));
    ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(f.auftraggeber))) << f.nr << "\n" << pdf.toStdString();
  }
}

TEST(Makepdf, KategorienMitTiefgestelltemTeilBleibenUnterscheidbar) {
  TestTempDir dir;
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir.path(), fs::copy_options::recursive);
  // HO-24-001: water absorption 0.3 judged against WA<t>cm<n>0,5; its material names the category
  // WA<t>24<n>1 of the value, which the report prints beside it.
  Ersetze(dir / "#daten/#labornummern/#240405101233.labnr", "WASSERAUFNAHME_VERWITTERUNG=gg|1|WA<t>cm<n>0,5|0-0.5||",
          "WASSERAUFNAHME_VERWITTERUNG=gg|1|WA<t>cm<n>0,5|0-0.5|[WA<t>24<n>1@LE_1]|");
  const fs::path datei = Pdf(dir, dir / "#daten/#zeugnisse/#240610090000.zeugn", "001");
  const QString pdf = Text(datei);
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  // Never run together into another category.
  EXPECT_FALSE(pdf.contains(QStringLiteral("WA241"))) << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QStringLiteral("WAcm0,5"))) << pdf.toStdString();
  // The index is set lower and smaller than the letters before it, as the screen draws it.
  const std::vector<PdfWort> woerter = Woerter(datei);
  bool gesehen = false;
  for (std::size_t i = 0; i + 2 < woerter.size(); ++i) {
    if (woerter[i].text != QStringLiteral("WA") || woerter[i + 1].text != QStringLiteral("24")) continue;
    gesehen = true;
    const QRectF& wa = woerter[i].kasten;
    const QRectF& index = woerter[i + 1].kasten;
    EXPECT_GT(index.bottom(), wa.bottom());
    EXPECT_LT(index.height(), wa.height());
    EXPECT_EQ(woerter[i + 2].text, QStringLiteral("1"));
  }
  EXPECT_TRUE(gesehen);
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
