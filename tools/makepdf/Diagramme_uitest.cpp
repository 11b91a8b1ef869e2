// The charts and values a user chose to print, in the PDF the report writer makes of the demo's
// finding for regulation 002.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "tools/makepdf/PdfWoerter.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

struct Wahl {
  bool sieblinie = false;  // the material's "Siebliniendiagramm drucken?" under 002
  bool proctor = false;    // "Proctor Diagramm Drucken ?"
  std::string auswahl;     // "Kennwerte für Druck"
  std::string vorgabe;     // the defaults file, when there is one
};

// The demo folder with lab number HO-24-002 given a sieve analysis and a Proctor test.
void BereiteVor(const TestTempDir& dir, const Wahl& w) {
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir.path(), fs::copy_options::recursive);
  const fs::path labnr = dir / "#daten/#labornummern/#240418133507.labnr";
  std::string text;
  ASSERT_TRUE(ReadTextFile(labnr, text));
  const std::string s(kSepBF);
  const std::string neu =
      "KORNSUMMENLINIE=AUSWAAGEN" + s + "40.0;110.0;150.0;200.0;180.0;100.0;80.0;90.0;40.0;10.0;0.0;1000.0|PROZ" + s +
      "4.0;11.0;15.0;20.0;18.0;10.0;8.0;9.0;4.0;1.0;0.0;100.0|SUMPROZ" + s +
      "4.0;15;30;50;68;78;86;95;99;100;100|GUI_VORSCHRIFT" + s + "0\nKORNSUMMENLINIE_KENNWERTAUSWAHL=" + w.auswahl +
      "\nPC_PROCTOR=[1][Baustoffgemisch 0/32{{ERGAENZENDE_BEZ}}|02.05.2024|0/32|5.2 5.2 2.10 "
      "2.10][5.2|2.10][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][" +
      (w.proctor ? "1" : "0") +
      "]\nPC_PROCTOR_DIA=4.0 6.0 8.0 10.0|2.00 2.05 2.10 2.15|5.0 6.0 7.0 8.0|2.05 2.10 2.12 2.08|5.0 6.0 7.0 "
      "8.0|2.05 2.10 2.12 2.08|0.0 10.0 15.0 20.0|2.65 2.08 1.90 1.73|\n";
  text = neu + text;
  if (w.sieblinie) {
    // Only the block of 002 in the lab number's material.
    const std::size_t block = text.find("ID=002\n", text.find("MATERIALDEF_START"));
    ASSERT_NE(block, std::string::npos);
    text.insert(block + 7, "DIAGRAMM_DRUCKEN=1\n");
  }
  ASSERT_TRUE(WriteTextFile(labnr, text));
  if (!w.vorgabe.empty()) {
    fs::create_directories(dir / "#daten/#meta");
    ASSERT_TRUE(WriteTextFile(dir / "#daten/#meta/#vorgabe_kennwerte_im_druck", w.vorgabe));
  }
}

fs::path ErzeugePdf(const TestTempDir& dir) {
  QProcess p;
  p.setWorkingDirectory(QString::fromStdString(dir.path().string()));
  p.start(QString::fromStdString((fs::path(KALMORA_BINARY_DIR) / "makepdf").string()),
          {QString::fromStdString((dir / "#daten/#zeugnisse/#240702141500.zeugn").string()), QStringLiteral("002"),
           QStringLiteral("befund.pdf")});
  EXPECT_TRUE(p.waitForFinished(-1));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return dir / "befund.pdf";
}

QString Ausgabe(const QString& programm, const QStringList& argumente) {
  QProcess p;
  p.start(programm, argumente);
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages at 72 dpi, so a pixel is a point of the page.
std::vector<QImage> Seiten(const fs::path& pdf, const QString& praefix, int dpi = 72) {
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                                 QString::fromStdString(pdf.string()), praefix});
  std::vector<QImage> seiten;
  const QFileInfo info(praefix);
  const QStringList dateien =
      QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
  for (const QString& d : dateien) seiten.emplace_back(info.path() + QLatin1Char('/') + d);
  return seiten;
}

int Blau(const std::vector<QImage>& seiten) {
  int n = 0;
  for (const QImage& bild : seiten)
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const QColor c = bild.pixelColor(x, y);
        if (c.blue() > 120 && c.red() < 90 && c.green() < 90) ++n;
      }
  return n;
}

int Dunkel(const QImage& bild, const QRect& bereich) {
  int n = 0;
  const QRect r = bereich.intersected(bild.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(bild.pixel(x, y)) < 160) ++n;
  return n;
}

// Page (from 0) and box of the first word `wort`; page -1 when absent.
std::pair<int, QRectF> Wort(const fs::path& pdf, const QString& wort) {
  for (const PdfWort& w : Woerter(pdf))
    if (w.text == wort) return {w.seite, w.kasten};
  return {-1, {}};
}

}  // namespace

TEST(MakepdfDiagramme, GewaehlteDiagrammeUndKennwerteImPdf) {
  TestTempDir dir;
  BereiteVor(dir, {true, true, "#kw_U#kw_d60#", "#kw_d10#"});
  const fs::path pdf = ErzeugePdf(dir);
  const QString text =
      Ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), "-"});
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";

  // The chosen values, not the defaults file's, and no other.
  EXPECT_TRUE(text.contains(QStringLiteral("U [-]"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("d60 [mm]")));
  EXPECT_FALSE(text.contains(QStringLiteral("d10 [mm]")));
  EXPECT_FALSE(text.contains(QStringLiteral("Bodengruppe")));
  // The axis captions of both charts.
  EXPECT_TRUE(text.contains(QStringLiteral("0.02"))) << "grading chart's x axis";
  EXPECT_TRUE(text.contains(QStringLiteral("Wassergehalt [ M.-% ]"))) << "Proctor chart";

  const QString praefix = QString::fromStdString((dir / "seite").string());
  const std::vector<QImage> seiten = Seiten(pdf, praefix);
  ASSERT_FALSE(seiten.empty());
  // The grading curve is the only blue on the pages.
  EXPECT_GT(Blau(seiten), 150);
  // The Proctor chart fills the area below its caption.
  const auto [seite, kasten] = Wort(pdf, QStringLiteral("Proctorkurve"));
  ASSERT_GE(seite, 0);
  ASSERT_LT(seite, static_cast<int>(seiten.size()));
  const QRect bereich(static_cast<int>(kasten.left()) + 4, static_cast<int>(kasten.bottom()) + 8, 380, 190);
  EXPECT_GT(Dunkel(seiten[static_cast<std::size_t>(seite)], bereich), 1500);
  // The vertical axis caption stays clear of the tick labels beside it.
  const std::vector<PdfWort> woerter = Woerter(pdf);
  for (const PdfWort& beschriftung : woerter) {
    if (beschriftung.seite != seite || beschriftung.text != QStringLiteral("Trockendichte")) continue;
    for (const PdfWort& w : woerter)
      if (w.seite == seite && &w != &beschriftung) {
        EXPECT_FALSE(w.kasten.intersects(beschriftung.kasten)) << w.text.toStdString() << " over the axis caption";
      }
  }

  // A table of tests that goes on over a page break repeats its head above the first verdict of
  // the page, and a lab number's heading stands on the page of its table.
  std::map<int, double> kopfOben;  // page -> top of the first head word "Bewertung"
  for (const PdfWort& w : woerter)
    if (w.text == QStringLiteral("Bewertung") && !kopfOben.count(w.seite)) kopfOben[w.seite] = w.kasten.top();
  for (const PdfWort& w : woerter) {
    if (w.text != QString::fromUtf8("geprüft") && w.text != QString::fromUtf8("erfüllt")) continue;
    ASSERT_TRUE(kopfOben.count(w.seite)) << "a verdict without the table head on page " << w.seite + 1;
    EXPECT_LT(kopfOben[w.seite], w.kasten.top()) << "page " << w.seite + 1;
  }
  for (std::size_t i = 1; i < woerter.size(); ++i) {
    // The heading "Labornummer HO-24-…", not a chart's title "… – Labornummer HO-24-…".
    if (!woerter[i].text.startsWith(QStringLiteral("HO-24-")) || woerter[i - 1].text != QStringLiteral("Labornummer") ||
        (i >= 2 && woerter[i - 2].text == QString::fromUtf8("–")))
      continue;
    for (std::size_t j = i + 1; j < woerter.size(); ++j)
      if (woerter[j].text == QStringLiteral("Bewertung")) {
        EXPECT_EQ(woerter[j].seite, woerter[i].seite) << woerter[i].text.toStdString();
        break;
      }
  }

  // For the eye.
  QDir().mkpath(QStringLiteral(KALMORA_SCREENSHOTS));
  Seiten(pdf, QStringLiteral(KALMORA_SCREENSHOTS "/makepdf_diagramme"), 100);
}

// The percentage axis of the printed grading chart is labelled up to its top line, 100, with the
// same spacing as the labels below it, and the label stands inside the chart's frame.
TEST(MakepdfDiagramme, SieblinieBeschriftetIhreProzentachseBis100) {
  TestTempDir dir;
  BereiteVor(dir, {true, false, "", ""});
  const fs::path pdf = ErzeugePdf(dir);
  const std::vector<PdfWort> woerter = Woerter(pdf);
  ASSERT_FALSE(woerter.empty()) << "pdftotext (poppler-utils) is needed";
  const auto [seite, titel] = Wort(pdf, QStringLiteral("Sieblinie"));
  ASSERT_GE(seite, 0);
  // The y labels are set flush right: 90, 80 and 100 share their right edge.
  const auto beschriftung = [&, s = seite](const QString& text, const QRectF* rechtsBuendig) -> const PdfWort* {
    for (const PdfWort& w : woerter)
      if (w.seite == s && w.text == text && w.kasten.top() > titel.bottom() &&
          (rechtsBuendig == nullptr || std::abs(w.kasten.right() - rechtsBuendig->right()) < 1.0))
        return &w;
    return nullptr;
  };
  const PdfWort* neunzig = nullptr;
  for (const PdfWort& w : woerter)
    if (w.seite == seite && w.text == QStringLiteral("90") && w.kasten.top() > titel.bottom()) {
      const PdfWort* achtzig = beschriftung(QStringLiteral("80"), &w.kasten);
      if (achtzig != nullptr && achtzig->kasten.top() > w.kasten.top()) neunzig = &w;
    }
  ASSERT_NE(neunzig, nullptr);
  const PdfWort* achtzig = beschriftung(QStringLiteral("80"), &neunzig->kasten);
  const PdfWort* hundert = beschriftung(QStringLiteral("100"), &neunzig->kasten);
  ASSERT_NE(hundert, nullptr) << "no 100 on the percentage axis";
  const double abstand = achtzig->kasten.center().y() - neunzig->kasten.center().y();
  EXPECT_NEAR(neunzig->kasten.center().y() - hundert->kasten.center().y(), abstand, 1.0);
  // Below the chart's title, clear of it.
  EXPECT_GT(hundert->kasten.top(), titel.bottom());
  // Whole inside the chart's frame: the frame's left line never runs through it (it would below
  // the label too).
  constexpr int kDpi = 150;
  const std::vector<QImage> seiten = Seiten(pdf, QString::fromStdString((dir / "seite").string()), kDpi);
  ASSERT_LT(seite, static_cast<int>(seiten.size()));
  const QImage& bild = seiten[static_cast<std::size_t>(seite)];
  const double f = kDpi / 72.0;
  const QRectF& k = hundert->kasten;
  int linie = 0;
  for (int x = static_cast<int>(std::floor(k.left() * f)); x <= static_cast<int>(std::ceil(k.right() * f)); ++x)
    for (int y = static_cast<int>((k.bottom() + 2) * f); y <= static_cast<int>((k.bottom() + 3) * f); ++y)
      linie += qGray(bild.pixel(x, y)) < 200;
  EXPECT_EQ(linie, 0) << "a line runs through the label 100";

  QDir().mkpath(QStringLiteral(KALMORA_SCREENSHOTS));
  Seiten(pdf, QStringLiteral(KALMORA_SCREENSHOTS "/makepdf_sieblinie_100"), kDpi);
}

TEST(MakepdfDiagramme, DreissigLabornummernNennenIhreNummerInJedemFortgesetztenBlock) {
  TestTempDir dir;
  BereiteVor(dir, {true, true, "#kw_U#kw_d60#kw_d10#kw_d30#", ""});
  // HO-24-002 thirty times (HO-24-101 ... HO-24-130), each with its grading, chart, values and
  // Proctor chart; the finding prints them all.
  const fs::path ordner = dir / "#daten/#labornummern";
  std::string vorlage;
  ASSERT_TRUE(ReadTextFile(ordner / "#240418133507.labnr", vorlage));
  std::string index;
  ASSERT_TRUE(ReadTextFile(ordner / "#240312081530.werkLabnrs", index));
  std::string auswahl;
  for (int i = 1; i <= 30; ++i) {
    const std::string nummer = "HO-24-" + std::to_string(100 + i);
    std::string text = vorlage;
    ASSERT_EQ(ReplaceAll(text, "LABORNUMMER=HO-24-002", "LABORNUMMER=" + nummer), 1);
    const std::string datei = "#2407010000" + std::to_string(10 + i) + ".labnr";
    ASSERT_TRUE(WriteTextFile(ordner / datei, text));
    index += datei + "\n";
    auswahl += "[" + nummer + "]";
  }
  ASSERT_TRUE(WriteTextFile(ordner / "#240312081530.werkLabnrs", index));
  const fs::path bericht = dir / "#daten/#zeugnisse/#240702141500.zeugn";
  std::string text;
  ASSERT_TRUE(ReadTextFile(bericht, text));
  ASSERT_EQ(ReplaceAll(text, "V_002_LABNUMMERN=[HO-24-002][HO-24-005]", "V_002_LABNUMMERN=" + auswahl), 1);
  ASSERT_TRUE(WriteTextFile(bericht, text));
  const fs::path pdf = ErzeugePdf(dir);
  const std::vector<PdfWort> woerter = Woerter(pdf);
  ASSERT_FALSE(woerter.empty()) << "pdftotext (poppler-utils) is needed";

  // Every chart's title names its lab number: "Sieblinie – Labornummer ...".
  const auto titel = [&woerter](std::size_t i) {
    return (woerter[i].text == QStringLiteral("Proctorkurve") || woerter[i].text == QStringLiteral("Sieblinie")) &&
           i + 3 < woerter.size() && woerter[i + 1].text == QString::fromUtf8("–") &&
           woerter[i + 2].text == QStringLiteral("Labornummer") &&
           woerter[i + 3].text.startsWith(QStringLiteral("HO-24-1"));
  };
  int proctor = 0;
  int sieblinie = 0;
  for (std::size_t i = 0; i < woerter.size(); ++i)
    if (titel(i)) (woerter[i].text == QStringLiteral("Proctorkurve") ? proctor : sieblinie) += 1;
  EXPECT_EQ(proctor, 30);
  EXPECT_EQ(sieblinie, 30);
  // Every block of a lab number (test table, passings, values, charts) has a lab number above it
  // on its page, and the lab numbers follow the report's order: a block continued on a new page
  // names its own lab number, never the next one's.
  int fortsetzungen = 0;
  for (std::size_t i = 0; i < woerter.size(); ++i) {
    const QString& w = woerter[i].text;
    fortsetzungen += w == QStringLiteral("(Fortsetzung)");
    if (w != QStringLiteral("Bewertung") && w != QStringLiteral("Durchgang") && w != QStringLiteral("Kennwert") &&
        !titel(i))
      continue;
    bool benannt = false;
    for (std::size_t j = 0; j < i; ++j)
      benannt =
          benannt || (woerter[j].seite == woerter[i].seite && woerter[j].text.startsWith(QStringLiteral("HO-24-")));
    EXPECT_TRUE(benannt) << w.toStdString() << " on page " << woerter[i].seite + 1 << " without its lab number";
  }
  EXPECT_GT(fortsetzungen, 0);
  int vorige = 0;
  for (const PdfWort& w : woerter) {
    if (!w.text.startsWith(QStringLiteral("HO-24-1"))) continue;
    const int nummer = w.text.mid(7, 2).toInt();
    EXPECT_GE(nummer, vorige) << w.text.toStdString() << " after HO-24-1" << vorige << " on page " << w.seite + 1;
    vorige = nummer;
  }
  EXPECT_EQ(vorige, 30);

  // For the eye.
  QDir().mkpath(QStringLiteral(KALMORA_SCREENSHOTS));
  Seiten(pdf, QStringLiteral(KALMORA_SCREENSHOTS "/makepdf_30_labornummern"), 60);
}

TEST(MakepdfDiagramme, OhneHakenKeineDiagrammeUndDieVorgabeKennwerte) {
  TestTempDir dir;
  BereiteVor(dir, {false, false, "", "#kw_d10#"});
  const fs::path pdf = ErzeugePdf(dir);
  const QString text =
      Ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), "-"});
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
  // Nothing chosen for the lab number: the defaults file's values.
  EXPECT_TRUE(text.contains(QStringLiteral("d10 [mm]"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("U [-]")));
  // The table of passings stays; no chart beside it, no Proctor chart.
  EXPECT_TRUE(text.contains(QStringLiteral("Durchgang [M.-%]")));
  EXPECT_FALSE(text.contains(QStringLiteral("0.02")));
  EXPECT_FALSE(text.contains(QStringLiteral("Wassergehalt [ M.-% ]")));
  EXPECT_EQ(Wort(pdf, QStringLiteral("Proctorkurve")).first, -1);
  EXPECT_EQ(Blau(Seiten(pdf, QString::fromStdString((dir / "seite").string()))), 0);
}

}  // namespace kalmora
