// The printed page as a reader meets it: the head line of every page, the value column and where
// the signatures stand, read back from the PDF with pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QString>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "tools/makepdf/PdfWoerter.h"
#include "tools/makepdf/ZeugnisPdf.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// The text area begins 90 pt below the top edge; above it stands only the head line.
constexpr double kTextOben = 90;
constexpr double kSeitenHoehe = 842;
constexpr const char* kUnterschriftLinie = "______________________________";

PdfPruefZeile Pruefzeile(const std::string& name, const std::string& ist) {
  PdfPruefZeile z;
  z.pruefung = name;
  z.norm = "DIN EN 1097-6";
  z.soll = "nur ermitteln";
  z.ist = ist;
  z.kategorie = "K1";
  z.urteil = "ermittelt";
  return z;
}

// A report of one lab number with `zeilen` test rows, nothing after them.
PdfZeugnis Bericht(int zeilen) {
  PdfZeugnis m;
  m.werkName = "Steinbruch Hohenfels";
  m.werkAdresse = {"Am Steinbruch 4", "35789 Hohenfels"};
  m.auftraggeber = {"Hohenfelser Hartsteinwerke GmbH", "Am Steinbruch 4", "35789 Hohenfels"};
  m.nummer = "5/17-TLG-Asph/24";
  m.art = "Prüfbericht";
  m.datum = "03.07.2024";
  m.vorschriftNational = "TL Gestein-StB";
  m.vorschriftEuropaeisch = "DIN EN 13043";
  m.kuerzel = "TLG-Asph";
  PdfLabNr l;
  l.labornummer = "HO-24-001";
  l.gefunden = true;
  l.probenahmeDatum = "14.03.2024";
  for (int i = 1; i <= zeilen; ++i) l.zeilen.push_back(Pruefzeile("Prüfung " + std::to_string(i), "2.65 Mg/m³"));
  m.labornummern.push_back(l);
  return m;
}

fs::path SchreibePdf(const PdfZeugnis& modell, const TestTempDir& dir, const std::string& name) {
  const QByteArray pdf = ErzeugeZeugnisPdf(modell);
  EXPECT_FALSE(pdf.isEmpty());
  EXPECT_TRUE(WriteFileAtomic(dir / name, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))));
  return dir / name;
}

void Bilder(const fs::path& pdf, const char* name, int bisSeite) {
  QDir().mkpath(QStringLiteral(KALMORA_SCREENSHOTS));
  QProcess p;
  p.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-l"),
           QString::number(bisSeite), QString::fromStdString(pdf.string()),
           QStringLiteral(KALMORA_SCREENSHOTS "/") + QString::fromLatin1(name)});
  p.waitForFinished(-1);
}

// `n` characters of `muster` repeated, without blanks at either end.
QString Wiederhole(const QString& muster, int n) {
  QString text;
  while (text.size() < n) text += muster;
  return text.left(n).trimmed();
}

bool Ueberlappen(const QRectF& a, const QRectF& b) {
  // Glyph boxes of neighbouring words may touch; a real overprint covers far more.
  return a.adjusted(0.3, 0.3, -0.3, -0.3).intersects(b.adjusted(0.3, 0.3, -0.3, -0.3));
}

}  // namespace

// Plant names of every length, with and without blanks, with umlauts, beside a short and a long
// report number: every page's head line shows the report number whole, the name readable (whole,
// or its beginning with an ellipsis), and no word of the head line lies on another.
TEST(Druckseite, KopfzeileZeigtJedenWerknamenUndDieNummerGanz) {
  TestTempDir dir;
  const QString muster[] = {QStringLiteral("Kieswerk Südhang "), QStringLiteral("Hartsteinwerk"),
                            QString::fromUtf8("ÜberörtlicheKiesgrubeÄußereMühleßöäü"),
                            QString::fromUtf8("Grube Süd/Ost: Weiß ")};
  const int laengen[] = {4, 20, 40, 55, 65, 75, 90, 120, 200, 400};
  const char* nummern[] = {"5/17-TLG-Asph/24", "123456/2024-0815-A-TLG-Asph-SoB-Beton/24"};
  int faelle = 0;
  for (const char* nummer : nummern) {
    for (const QString& m : muster) {
      for (const int n : laengen) {
        PdfZeugnis modell = Bericht(70);  // two pages
        const QString name = Wiederhole(m, n);
        modell.werkName = name.toStdString();
        modell.nummer = nummer;
        const fs::path pdf = SchreibePdf(modell, dir, "kopf.pdf");
        const std::vector<PdfWort> woerter = Woerter(pdf);
        ASSERT_FALSE(woerter.empty()) << "pdftotext (poppler-utils) is needed";
        const std::string fall = std::string(nummer) + " | " + name.toStdString();
        ++faelle;
        int seiten = 0;
        for (const PdfWort& w : woerter) seiten = std::max(seiten, w.seite + 1);
        ASSERT_GE(seiten, 2) << fall;
        for (int s = 0; s < seiten; ++s) {
          std::vector<const PdfWort*> kopf;
          for (const PdfWort& w : woerter)
            if (w.seite == s && w.kasten.bottom() < kTextOben) kopf.push_back(&w);
          // The report number, whole, after its kind.
          bool nummerGesehen = false;
          std::size_t nummerAb = kopf.size();
          for (std::size_t i = 0; i + 2 < kopf.size(); ++i)
            if (kopf[i]->text == QString::fromUtf8("Prüfbericht") && kopf[i + 1]->text == QStringLiteral("Nr.") &&
                kopf[i + 2]->text == QString::fromUtf8(nummer)) {
              nummerGesehen = true;
              nummerAb = i;
            }
          EXPECT_TRUE(nummerGesehen) << fall << ", page " << s + 1;
          for (std::size_t i = 0; i < kopf.size(); ++i)
            for (std::size_t j = i + 1; j < kopf.size(); ++j)
              EXPECT_FALSE(Ueberlappen(kopf[i]->kasten, kopf[j]->kasten))
                  << fall << ", page " << s + 1 << ": \"" << kopf[i]->text.toStdString() << "\" over \""
                  << kopf[j]->text.toStdString() << "\"";
          // The name: its words in reading order, whole or its beginning with an ellipsis.
          QString gedruckt;
          for (std::size_t i = 0; i < kopf.size(); ++i)
            if (i < nummerAb || i > nummerAb + 2) gedruckt += kopf[i]->text;
          QString ohneBlanks = name;
          ohneBlanks.remove(QLatin1Char(' '));
          if (gedruckt.endsWith(QChar(0x2026))) {
            gedruckt.chop(1);
            EXPECT_TRUE(ohneBlanks.startsWith(gedruckt))
                << fall << ", page " << s + 1 << ": " << gedruckt.toStdString();
            EXPECT_GE(gedruckt.size(), 40) << fall;
          } else {
            EXPECT_EQ(gedruckt.toStdString(), ohneBlanks.toStdString()) << fall << ", page " << s + 1;
          }
        }
      }
    }
  }
  EXPECT_EQ(faelle, 80);

  // For the eye: a long name beside the long number.
  PdfZeugnis modell = Bericht(10);
  modell.werkName = Wiederhole(muster[0], 200).toStdString();
  modell.nummer = nummern[1];
  Bilder(SchreibePdf(modell, dir, "kopf_lang.pdf"), "makepdf_kopf_langer_name", 1);
}

// Values with their units in the value column, all in one report and each alone (the column then
// just as wide as its value): every number and unit stays whole and on the line of its number,
// and no value runs into the category beside it.
TEST(Druckseite, WerteBrechenNieInIhrerEinheit) {
  TestTempDir dir;
  struct Fall {
    std::string ist;
    QString wert;
    QString einheit;
  };
  std::vector<Fall> faelle;
  for (const char* w : {"9.996E-6", "1.234E-10", "2.65", "100.0", "12345.678", "0"})
    for (const char* e : {"m/s", "Mg/m³", "M.-%", "Vol.-%", "g/kg", "cm³/kg", "°C", "%", "min"})
      faelle.push_back({std::string(w) + " " + e, QString::fromUtf8(w), QString::fromUtf8(e)});
  // The Proctor result: two values, each with its unit.
  const std::string proctor = "w = 12.3 %, ρd = 2.135 Mg/m³";
  faelle.push_back({proctor, QStringLiteral("12.3"), QStringLiteral("%,")});
  faelle.push_back({proctor, QStringLiteral("2.135"), QString::fromUtf8("Mg/m³")});

  // The value of row `name` with its unit in the words of a PDF.
  const auto pruefe = [](const std::vector<PdfWort>& woerter, const QString& name, const Fall& f) {
    std::size_t ab = woerter.size();
    for (std::size_t i = 0; i + 1 < woerter.size(); ++i)
      if (woerter[i].text == QString::fromUtf8("Prüfung") && woerter[i + 1].text == name) ab = i;
    ASSERT_LT(ab, woerter.size()) << name.toStdString();
    const std::string fall = f.ist + " (" + f.wert.toStdString() + ")";
    for (std::size_t i = ab; i + 1 < woerter.size(); ++i) {
      if (woerter[i].text != f.wert) continue;
      // The unit: the next word with those touching it (pdftotext splits a word where the PDF
      // holds it in two pieces, as after the word joiner of "m/s").
      PdfWort einheit = woerter[i + 1];
      for (std::size_t j = i + 2; j < woerter.size() && woerter[j].seite == einheit.seite &&
                                  std::abs(woerter[j].kasten.top() - einheit.kasten.top()) < 0.5 &&
                                  woerter[j].kasten.left() < einheit.kasten.right() + 0.5;
           ++j) {
        einheit.text += woerter[j].text;
        einheit.kasten |= woerter[j].kasten;
      }
      EXPECT_EQ(einheit.text.toStdString(), f.einheit.toStdString()) << fall;
      EXPECT_EQ(einheit.seite, woerter[i].seite) << fall;
      EXPECT_NEAR(einheit.kasten.center().y(), woerter[i].kasten.center().y(), 1.0)
          << fall << ": the unit on another line";
      // The category "K1" of the row stands right of the value.
      for (std::size_t j = i + 2; j < woerter.size() && j < i + 8; ++j)
        if (woerter[j].text == QStringLiteral("K1")) {
          EXPECT_LT(einheit.kasten.right(), woerter[j].kasten.left()) << fall << " runs into the category";
          break;
        }
      return;
    }
    ADD_FAILURE() << fall << ": the number is not printed whole";
  };

  PdfZeugnis alle = Bericht(0);
  for (std::size_t n = 0; n < faelle.size(); ++n)
    alle.labornummern[0].zeilen.push_back(Pruefzeile("Prüfung " + std::to_string(n), faelle[n].ist));
  const fs::path pdf = SchreibePdf(alle, dir, "werte.pdf");
  const std::vector<PdfWort> woerter = Woerter(pdf);
  ASSERT_FALSE(woerter.empty()) << "pdftotext (poppler-utils) is needed";
  for (std::size_t n = 0; n < faelle.size(); ++n) pruefe(woerter, QString::number(n), faelle[n]);
  Bilder(pdf, "makepdf_werte_mit_einheit", 2);

  for (const Fall& f : faelle) {
    PdfZeugnis allein = Bericht(0);
    allein.labornummern[0].zeilen.push_back(Pruefzeile("Prüfung 1", f.ist));
    pruefe(Woerter(SchreibePdf(allein, dir, "wert.pdf")), QStringLiteral("1"), f);
  }
}

// Reports whose content ends anywhere near a page's end, one test row more each time, with a
// distribution list, a remark or the test table as their last block: the signatures never stand
// alone on a page, they keep at least the end of that last block with them, and a heading keeps
// its first line.
TEST(Druckseite, UnterschriftBleibtBeiIhremLetztenBlock) {
  TestTempDir dir;
  enum class Schluss { Verteiler, Bemerkung, Tabelle };
  int versetzt = 0;
  for (const Schluss schluss : {Schluss::Verteiler, Schluss::Bemerkung, Schluss::Tabelle}) {
    for (int zeilen = 1; zeilen <= 60; ++zeilen) {
      PdfZeugnis modell = Bericht(zeilen);
      modell.unterschriftLinks = {"Jürgen Brenner", "Laborleiter"};
      modell.unterschriftRechts = {"Anna Vogt", "Prüferin"};
      QString letztes;  // the last word of the last block
      QString kopf;     // the last block's heading
      if (schluss == Schluss::Verteiler) {
        modell.verteiler = {{"Auftraggeber", "2"}, {"Werk", "1"}, {"Prüfstelle", "1"}};
        letztes = QString::fromUtf8("Prüfstelle");
        kopf = QStringLiteral("Verteiler");
      } else if (schluss == Schluss::Bemerkung) {
        modell.bemerkung = "Die Probe wurde im Anlieferungszustand geprüft.\nRückstellprobe bis Ende 2024.";
        letztes = QStringLiteral("2024.");
        kopf = QStringLiteral("Bemerkungen");
      } else {
        letztes = QStringLiteral("Prüfung");  // the first word of the last row
      }
      const std::string fall = std::to_string(static_cast<int>(schluss)) + "/" + std::to_string(zeilen);
      const fs::path pdf = SchreibePdf(modell, dir, "schluss.pdf");
      const std::vector<PdfWort> woerter = Woerter(pdf);
      ASSERT_FALSE(woerter.empty()) << "pdftotext (poppler-utils) is needed";
      int unterschrift = -1;
      double unterschriftOben = 0;
      int letzteSeite = -1;
      int kopfSeite = -1;
      int nachKopfSeite = -1;
      for (std::size_t i = 0; i < woerter.size(); ++i) {
        const PdfWort& w = woerter[i];
        if (w.text == QString::fromLatin1(kUnterschriftLinie) && unterschrift < 0) {
          unterschrift = w.seite;
          unterschriftOben = w.kasten.top();
        }
        if (w.text == letztes && unterschrift < 0) letzteSeite = w.seite;
        if (!kopf.isEmpty() && w.text == kopf && i + 1 < woerter.size()) {
          kopfSeite = w.seite;
          nachKopfSeite = woerter[i + 1].seite;
        }
      }
      ASSERT_GE(unterschrift, 0) << fall;
      bool daneben = false;  // a word of the body above the signatures on their page
      for (const PdfWort& w : woerter)
        daneben = daneben || (w.seite == unterschrift && w.kasten.top() > kTextOben &&
                              w.kasten.bottom() < unterschriftOben && w.kasten.top() < kSeitenHoehe - 60);
      EXPECT_TRUE(daneben) << fall << ": the signatures alone on page " << unterschrift + 1;
      EXPECT_EQ(letzteSeite, unterschrift) << fall << ": the last block ends on another page";
      if (!kopf.isEmpty()) {
        EXPECT_EQ(kopfSeite, nachKopfSeite) << fall << ": " << kopf.toStdString() << " alone";
      }
      // A test row on a page has the table head above it there.
      std::vector<double> kopfOben(static_cast<std::size_t>(unterschrift) + 1, kSeitenHoehe);
      for (const PdfWort& w : woerter)
        if (w.text == QStringLiteral("Bewertung") && w.seite <= unterschrift)
          kopfOben[static_cast<std::size_t>(w.seite)] =
              std::min(kopfOben[static_cast<std::size_t>(w.seite)], w.kasten.top());
      for (const PdfWort& w : woerter)
        if (w.text == QStringLiteral("ermittelt")) {
          EXPECT_LT(kopfOben[static_cast<std::size_t>(w.seite)], w.kasten.top())
              << fall << ": a row without the table head on page " << w.seite + 1;
        }
      versetzt += unterschrift > 0;
      // For the eye: content that ends just short of a page's end.
      if (schluss == Schluss::Verteiler && zeilen == 20) Bilder(pdf, "makepdf_unterschrift_verteiler", 2);
      if (schluss == Schluss::Tabelle && zeilen == 26) Bilder(pdf, "makepdf_unterschrift_tabelle", 2);
    }
  }
  EXPECT_GT(versetzt, 0);
}

}  // namespace kalmora
