// The report windows of the demo plant on a real X server, captured from the screen: the
// general-statements dialog with a stored signature text that selects the entry it begins, the
// report dialog of a report with a number of 300 characters, the report settings with a count
// that is no number, and the question before "Erstellen" naming 30 lab numbers on a 1024x768
// screen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <string>

#include "common/TextFile.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/Unterschriftentexte.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ui/DemoBerichtTestHilfen.h"
#include "werk/zeugnis/ui/EinstellungenZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisAllgemeineAngabenDlg.h"
#include "werk/zeugnis/PdfName.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisDruckFrageDlg.h"
#include "werk/zeugnis/ui/ZeugnisPdfExport.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// The demo plant opened in a session over a copy of the demo data folder in `dir`.
std::unique_ptr<CWerkSitzung> DemoSitzung(const TestTempDir& dir) {
  const fs::path quelle(KALMORA_SOURCE_DIR);
  fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
  fs::copy(quelle / "demo", dir / "daten", fs::copy_options::recursive);
  auto sitzung = std::make_unique<CWerkSitzung>(AppFolders{dir / "#systemdaten", dir.path(), dir / "daten", false});
  std::string meldung;
  EXPECT_TRUE(sitzung->OeffneWerk(dir / "daten" / "#daten/#werke/#240312081530.werk", meldung)) << meldung;
  return sitzung;
}

}  // namespace

TEST(AllgemeineAngabenBildschirm, DialogWithTheSignatureTextsIsDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  TestTempDir dir;
  const std::unique_ptr<CWerkSitzung> demo = DemoSitzung(dir);
  CWerkSitzung& sitzung = *demo;

  AllgemeineAngaben felder;
  felder[0] = "1";
  felder[17] = "Dipl.-Ing. Karin Weißhaupt / WPK";
  felder[18] = "Jürgen Brenner";
  CZeugnisAllgemeineAngabenDlg dlg(sitzung);
  dlg.m_wert = BaueAllgemeineAngaben(felder);
  dlg.move(10, 10);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  // A stored text that is no entry is shown as it stands, as a first item of its own.
  EXPECT_EQ(dlg.UnterschriftLinks()->currentText(), QStringLiteral("Dipl.-Ing. Karin Weißhaupt / WPK"));
  EXPECT_EQ(dlg.UnterschriftLinks()->count(), 3);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("allgemeine_angaben_x.png", {{&dlg, "general statements"}}));
  dlg.reject();
}

TEST(ZeugnisBildschirm, LangeNummerUndMarkierteAnzahlAnlagen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  TestTempDir dir;
  const std::unique_ptr<CWerkSitzung> demo = DemoSitzung(dir);
  CWerkSitzung& sitzung = *demo;
  sitzung.LadeLaborNummern();
  sitzung.LadeZeugnisse();
  ZEUGN_ITEM* z = sitzung.Zeugnisse().Hole(0);
  ASSERT_NE(z, nullptr);
  z->keys["NR"] = std::string(300, '7');

  CZeugnisDlg bericht(sitzung, *z);
  bericht.move(10, 10);
  bericht.show();
  bildschirm::WarteAufBild(&bericht);
  EXPECT_LT(bericht.windowTitle().size(), 120);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("zeugnis_lange_nummer_x.png", {{&bericht, "report dialog"}}));
  bericht.reject();

  CEinstellungenZeugnisDlg einstellungen(sitzung, std::string(300, '7') + "        TL Gestein-StB", "001");
  einstellungen.move(10, 10);
  einstellungen.show();
  bildschirm::WarteAufBild(&einstellungen);
  auto* anlagen = qobject_cast<QLineEdit*>(einstellungen.Feld("anlagen"));
  ASSERT_NE(anlagen, nullptr);
  einstellungen.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&einstellungen));
  anlagen->setFocus();
  QTest::keyClicks(anlagen, QStringLiteral("12a"));
  QTest::keyClick(anlagen, Qt::Key_Tab);
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(anlagen));
  bildschirm::WarteAufBild(&einstellungen);
  EXPECT_TRUE(
      bildschirm::GezeichnetAufFoto("zeugnis_einstellungen_anlagen_x.png", {{&einstellungen, "report settings"}}));
  einstellungen.reject();
}

// Report 5/17 prints 30 lab numbers, copies of HO-24-004, each with eleven rows stored with a
// verdict beside nothing measured. "Erstellen" asks in a window that fits the 1024x768 screen with "Ja"
// and "Nein" in view, names every lab number and every row judged otherwise than stored, scrolls
// to the last; Enter answers "Nein" and makes nothing, "Ja" makes the PDF.
TEST(ZeugnisBildschirm, DieFrageVorDemErstellenPasstAufDenBildschirmUndNenntAlles) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  if (!bildschirm::AufKleinemBildschirm()) {
    EXPECT_TRUE(bildschirm::WiederholeAufKleinemBildschirm(QSize(1024, 768)));
    return;
  }
  TestTempDir dir;
  const fs::path quelle(KALMORA_SOURCE_DIR);
  fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
  fs::copy(quelle / "demo", dir / "daten", fs::copy_options::recursive);
  const fs::path labnr = dir / "daten" / "#daten/#labornummern";
  std::string vorlage;
  ASSERT_TRUE(ReadTextFile(labnr / "#240516140022.labnr", vorlage));
  // Results of the material's tests stored with a verdict beside nothing measured, as an older
  // build stored them: eleven rows judged otherwise than stored.
  const std::string kopf =
      "[Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}|04.2024|8/11|][][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]";
  const std::string gedruckt = "[Edelsplitt 8/11, gewaschen für Asphaltdeckschichten|04.2024|8/11|][][][K||ja]";
  std::string gespeichert;
  for (const char* code : {"ROHDICHTE_STANDARD", "PROCTOR", "CBR", "LA_SPLITT", "POLIEREN",
                           "WASSERAUFNAHME_VERWITTERUNG", "FROST", "AFFINITAET", "ALKALIKIESELSAEURE_REAKTIVITAET"})
    gespeichert += "PC_" + std::string(code) + "=[0]" + kopf + "[]\n001#PC_" + code + "=[0]" + gedruckt + "[]\n";
  gespeichert +=
      "KORNFORM=@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024\n001#KORNFORM=@SI<t>20<n>@SI<t>20<n>@ja@04.2024\n"
      "BRUCHFLAECHIGKEIT=@@@@@{{SOLL}}@{{IST}}@{{ERFUELLT}}@\n001#BRUCHFLAECHIGKEIT=@@@@@C100/0@@ja@\n";
  const std::string anforderungen =
      "PROCTOR=||NURERMITTELN|NURERMITTELN|\nCBR=||NURERMITTELN|NURERMITTELN|\n"
      "ALKALIKIESELSAEURE_REAKTIVITAET=||NURERMITTELN|NURERMITTELN|\nGEOSEITE_IDS=";
  std::string index = "v0\n";
  std::string nummern;
  for (int i = 1; i <= 30; ++i) {
    const std::string name = "HO-24-" + std::to_string(100 + i);
    std::string text = vorlage;
    text.replace(text.find("LABORNUMMER=HO-24-004\n"), 22, "LABORNUMMER=" + name + "\n" + gespeichert);
    text.replace(text.find("GEOSEITE_IDS="), 13, anforderungen);
    const std::string datei = "#2406" + std::to_string(10000000 + i) + ".labnr";
    ASSERT_TRUE(WriteTextFile(labnr / datei, text));
    index += datei + "\n";
    nummern += "[" + name + "]";
  }
  ASSERT_TRUE(WriteTextFile(labnr / "#240312081530.werkLabnrs", index));

  CWerkSitzung sitzung(AppFolders{dir / "#systemdaten", dir.path(), dir / "daten", false});
  ZEUGN_ITEM* bericht = OeffneDemoBericht(sitzung, nummern);
  ASSERT_NE(bericht, nullptr);

  CZeugnisDlg dlg(sitzung, *bericht);
  dlg.m_pdfUmgebung = PdfUmgebungDerSitzung(sitzung);
  dlg.m_pdfUmgebung.programmOrdner = KALMORA_BINARY_DIR;
  dlg.m_pdfUmgebung.oeffne = [](const QUrl&) { return true; };
  dlg.move(0, 0);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  const QRect knopf = dlg.Liste()->KnopfRechteck(0, CZeugnisBefundListCtrl::kErstellen);
  ASSERT_FALSE(knopf.isEmpty());
  const fs::path pdf = dir / "daten" / BildePdfName("5/17-TLG-Asph/24", "Steinbruch Hohenfels");
  // Enter answers "Nein", the default: nothing is made.
  bool abgelehnt = false;
  uitest::BeiModalemDialog<CZeugnisDruckFrageDlg>([&](CZeugnisDruckFrageDlg* frage) {
    abgelehnt = true;
    bildschirm::WarteAufBild(frage);
    frage->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frage));
    QTest::keyClick(frage->focusWidget(), Qt::Key_Return);
  });
  QTest::mouseClick(dlg.Liste()->viewport(), Qt::LeftButton, {}, knopf.center());
  EXPECT_TRUE(abgelehnt);
  EXPECT_FALSE(fs::exists(pdf));

  bool gefragt = false;
  uitest::BeiModalemDialog<CZeugnisDruckFrageDlg>([&](CZeugnisDruckFrageDlg* frage) {
    gefragt = true;
    bildschirm::WarteAufBild(frage);
    EXPECT_TRUE(bildschirm::PasstAufDenBildschirm(frage));
    EXPECT_TRUE(frage->JaKnopf()->isVisible());
    EXPECT_TRUE(frage->NeinKnopf()->isDefault());
    const QString text = frage->Text()->toPlainText();
    for (int i = 1; i <= 30; ++i)
      EXPECT_TRUE(text.contains(QStringLiteral("Labornummer HO-24-%1\n").arg(100 + i))) << i;
    // Eleven rows of each named as judged otherwise than stored, the last of them too.
    EXPECT_EQ(text.count(QString::fromUtf8("Anteil gebrochener Körner (gespeichert erfüllt, jetzt nicht geprüft)")), 30)
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("weitere"))) << text.toStdString();
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("zeugnis_druckfrage_1024_anfang.png", {{frage, "question"}}));
    QScrollBar* rollen = frage->Text()->verticalScrollBar();
    EXPECT_GT(rollen->maximum(), 0) << "30 lab numbers fit without scrolling?";
    rollen->setValue(rollen->maximum());
    bildschirm::WarteAufBild(frage);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("zeugnis_druckfrage_1024_ende.png", {{frage, "question"}}));
    QTest::mouseClick(frage->JaKnopf(), Qt::LeftButton);
  });
  QTest::mouseClick(dlg.Liste()->viewport(), Qt::LeftButton, {}, knopf.center());
  EXPECT_TRUE(gefragt);
  EXPECT_TRUE(fs::exists(pdf));
  dlg.reject();
}

}  // namespace kalmora
