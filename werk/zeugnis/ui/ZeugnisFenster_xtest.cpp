// The report windows of the demo plant on a real X server, captured from the screen: the
// general-statements dialog with a stored signature text that selects the entry it begins, the
// report dialog of a report with a number of 300 characters, and the report settings with a count
// that is no number.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "common/TextFile.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/Unterschriftentexte.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ui/EinstellungenZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisAllgemeineAngabenDlg.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"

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
  EXPECT_EQ(dlg.UnterschriftLinks()->currentText(),
            QStringLiteral("Dipl.-Ing. Karin Weißhaupt / WPK-Beauftragte / Hohenfelser Hartsteinwerke"));
  EXPECT_EQ(dlg.UnterschriftLinks()->count(), 2);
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

}  // namespace kalmora
