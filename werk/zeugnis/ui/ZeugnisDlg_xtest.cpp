// The report dialog of a report with a number of 300 characters and the report settings with a
// count that is no number, on a real X server: captured from the screen.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "common/ui/ZahlHinweis.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ui/EinstellungenZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"

namespace kalmora {

namespace fs = std::filesystem;

TEST(ZeugnisBildschirm, LangeNummerUndMarkierteAnzahlAnlagen) {
  // The test fails instead of running without a real X server, because what it checks is what the
  // screen drew.
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  TestTempDir dir;
  const fs::path quelle(KALMORA_SOURCE_DIR);
  // The demo data are copied into the temporary folder, so the session reads and writes only the
  // copies.
  fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
  fs::copy(quelle / "demo", dir / "daten", fs::copy_options::recursive);
  CWerkSitzung sitzung(AppFolders{dir / "#systemdaten", dir.path(), dir / "daten", false});
  std::string meldung;
  ASSERT_TRUE(sitzung.OeffneWerk(dir / "daten" / "#daten/#werke/#240312081530.werk", meldung)) << meldung;
  // Both lists are loaded before the first report is taken; the null check stops the test if the
  // demo holds none.
  sitzung.LadeLaborNummern();
  sitzung.LadeZeugnisse();
  ZEUGN_ITEM* z = sitzung.Zeugnisse().Hole(0);
  ASSERT_NE(z, nullptr);
  // The 300-character number is set only in memory and is never saved; the title check below
  // allows under 120 characters.
  z->keys["NR"] = std::string(300, '7');

  CZeugnisDlg bericht(sitzung, *z);
  bericht.move(10, 10);
  bericht.show();
  // The capture waits until the dialog is drawn on the screen.
  bildschirm::WarteAufBild(&bericht);
  EXPECT_LT(bericht.windowTitle().size(), 120);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("zeugnis_lange_nummer_x.png", {{&bericht, "report dialog"}}));
  // The first dialog is closed before the second opens, so each capture shows one window.
  bericht.reject();

  // The regulation text starts with the same long number, for regulation "001".
  CEinstellungenZeugnisDlg einstellungen(sitzung, std::string(300, '7') + "        TL Gestein-StB", "001");
  einstellungen.move(10, 10);
  einstellungen.show();
  bildschirm::WarteAufBild(&einstellungen);
  auto* anlagen = qobject_cast<QLineEdit*>(einstellungen.Feld("anlagen"));
  ASSERT_NE(anlagen, nullptr);
  // The window must be active so that the field has real focus and Tab really moves out of it.
  einstellungen.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&einstellungen));
  anlagen->setFocus();
  QTest::keyClicks(anlagen, QStringLiteral("12a"));
  // Leaving the field is what marks "12a" as no whole number.
  QTest::keyClick(anlagen, Qt::Key_Tab);
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(anlagen));
  // Drawing is awaited again, because the mark changes how the field looks.
  bildschirm::WarteAufBild(&einstellungen);
  EXPECT_TRUE(
      bildschirm::GezeichnetAufFoto("zeugnis_einstellungen_anlagen_x.png", {{&einstellungen, "report settings"}}));
  einstellungen.reject();
}

}  // namespace kalmora
