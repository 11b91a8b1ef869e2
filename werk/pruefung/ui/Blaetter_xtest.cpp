// Calculation sheets on a real X server: the alkali worksheet with the orange marks of its
// missing inputs and a red mark of the highlighting base, and a sheet of the sheet frame. Each is
// captured from the screen; the marks must show in their colours there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "testing/ui/Bildschirm.h"
#include "werk/pruefung/DreiRohWasser.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"
#include "werk/pruefung/ui/PcDlgBAlkaliRech.h"

namespace kalmora {

namespace {

// The colour the screen shows inside a cell, right of its left-aligned text.
QColor FarbeAufDemBild(const QImage& bild, const QWidget* zelle) {
  const QRect r = bildschirm::Bereich(zelle);
  return bild.pixelColor(r.right() - 6, r.center().y());
}

bool Nahe(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 && std::abs(a.blue() - b.blue()) < 16;
}

TEST(BlaetterAufDemBildschirm, AlkaliWorksheetShowsItsMarks) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CPcDlg_B_AlkaliRech dlg(64, "M201:600|M203:300|M205:100|M013:100|M014:99.5|", "");
  dlg.move(0, 0);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  auto* fehlend = dlg.findChild<QLineEdit*>(QStringLiteral("M305"));  // 8/16 without masses
  auto* gegeben = dlg.findChild<QLineEdit*>(QStringLiteral("M201"));
  auto* rot = dlg.findChild<QLineEdit*>(QStringLiteral("M300"));
  ASSERT_TRUE(fehlend && gegeben && rot);
  dlg.MarkiereFeld(rot);
  QTest::qWait(100);
  ASSERT_TRUE(bildschirm::GezeichnetAufFoto("blatt_alkali_bildschirm.png", {{&dlg, "alkali worksheet"}}));
  const QImage bild = bildschirm::Foto("blatt_alkali_bildschirm.png");
  EXPECT_TRUE(Nahe(FarbeAufDemBild(bild, fehlend), QColor(255, 128, 64)))
      << FarbeAufDemBild(bild, fehlend).name().toStdString();
  EXPECT_TRUE(Nahe(FarbeAufDemBild(bild, rot), QColor(255, 0, 0))) << FarbeAufDemBild(bild, rot).name().toStdString();
  EXPECT_TRUE(Nahe(FarbeAufDemBild(bild, gegeben), QColor(255, 255, 255)))
      << FarbeAufDemBild(bild, gegeben).name().toStdString();

  // Unmarked, the cell is drawn as before.
  dlg.DemarkiereFeld(rot);
  QTest::qWait(200);
  const QImage danach = bildschirm::Foto("blatt_alkali_bildschirm_ohne_rot.png");
  EXPECT_FALSE(Nahe(FarbeAufDemBild(danach, rot), QColor(255, 0, 0)));
}

// Weighings that make the opal sandstone share of 1/2 impossible: its cells red, the hint under
// the sheet, and the whole worksheet on the screen.
TEST(BlaetterAufDemBildschirm, AlkaliWorksheetNamesAnImpossibleShare) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CPcDlg_B_AlkaliRech dlg(64, "M013:100|M014:120|", "");
  dlg.move(0, 0);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  auto* hinweis = dlg.findChild<QLabel*>(QStringLiteral("zahlHinweis"));
  auto* zelle = dlg.findChild<QLineEdit*>(QStringLiteral("M014"));
  ASSERT_TRUE(hinweis && zelle);
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(dlg.frameGeometry()));
  ASSERT_TRUE(bildschirm::GezeichnetAufFoto("blatt_alkali_unmoeglich_bildschirm.png",
                                            {{&dlg, "alkali worksheet"}, {hinweis, "hint"}}));
  const QImage bild = bildschirm::Foto("blatt_alkali_unmoeglich_bildschirm.png");
  EXPECT_TRUE(Nahe(FarbeAufDemBild(bild, zelle), QColor(0xff, 0xd4, 0xd4)))
      << FarbeAufDemBild(bild, zelle).name().toStdString();
}

// "Flint trocken" and "Einwaage GNE oder GPO" of 4/8 showing the corrected flint and opal
// sandstone masses, with the WO>4 share and its class computed from them.
TEST(BlaetterAufDemBildschirm, AlkaliWorksheetCopiedRowsFollowTheirSource) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CPcDlg_B_AlkaliRech dlg(64, "M201:900|M203:60|M205:40,05|M214:39,55|", "");
  dlg.move(0, 0);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  const auto tippe = [&dlg](const char* name, const char* text) {
    auto* e = dlg.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(text));
    QTest::keyClick(e, Qt::Key_Tab);
  };
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("M213"))->text(), QStringLiteral("40.05"));
  tippe("M205", "50");
  tippe("M203", "70");
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("M207"))->text(), QStringLiteral("70.00"));
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("M213"))->text(), QStringLiteral("50.00"));
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("M216"))->text(), QStringLiteral("1.0"));
  EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("marke2_1"))->text(), QStringLiteral("X"));
  bildschirm::WarteAufBild(&dlg);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("blatt_alkali_folgt_bildschirm.png", {{&dlg, "alkali worksheet"}}));
}

TEST(BlaetterAufDemBildschirm, PycnometerSheetOfTheFrame) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = 6;
  eingabe.rohdaten = "@@@|@@@|@@@|@@@|P 7@500@1500@@1600@2220@1010@@@@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|";
  CBerechnungsblattDlg dlg(kalmora::DreiRohWasserBlatt(), eingabe);
  dlg.move(0, 0);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("wa1"))->text(), QStringLiteral("1.0"));
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("blatt_pyknometer_bildschirm.png", {{&dlg, "pycnometer sheet"}}));
}

// A worksheet stored with typos, one holding a separator of the stored texts, and a mass below
// 0: opened again, each shows as typed, in red, and the hint names them.
TEST(BlaetterAufDemBildschirm, AlkaliWorksheetShowsStoredTyposAsTyped) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CPcDlg_B_AlkaliRech dlg(64, "M201:12a|M203:1{{KLZ}}2|M205:100|M214:-5|", "");
  dlg.move(0, 0);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  auto* hinweis = dlg.findChild<QLabel*>(QStringLiteral("zahlHinweis"));
  ASSERT_NE(hinweis, nullptr);
  EXPECT_TRUE(hinweis->isVisible());
  for (const char* name : {"M201", "M203", "M214"})
    ASSERT_NE(dlg.findChild<QLineEdit*>(QString::fromLatin1(name)), nullptr);
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("M203"))->text(), QStringLiteral("1]2"));
  ASSERT_TRUE(bildschirm::GezeichnetAufFoto("blatt_alkali_tippfehler_bildschirm.png",
                                            {{&dlg, "alkali worksheet"}, {hinweis, "hint"}}));
  const QImage bild = bildschirm::Foto("blatt_alkali_tippfehler_bildschirm.png");
  for (const char* name : {"M201", "M203", "M214"}) {
    const QColor farbe = FarbeAufDemBild(bild, dlg.findChild<QLineEdit*>(QString::fromLatin1(name)));
    EXPECT_TRUE(Nahe(farbe, QColor(0xff, 0xd4, 0xd4))) << name << " " << farbe.name().toStdString();
  }
}

// The filler water-content sheet with a dish mass below 0: the cell red, the hint under the
// sheet, and no net mass or water content.
TEST(BlaetterAufDemBildschirm, FillerSheetNamesADishMassBelowZero) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = 75;
  eingabe.rohdaten = "[252.05;250;-50]";
  CBerechnungsblattDlg dlg(kalmora::FuellerWassergehaltBlatt(), eingabe);
  dlg.move(0, 0);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  auto* hinweis = dlg.findChild<QLabel*>(QStringLiteral("zahlHinweis"));
  auto* schale = dlg.findChild<QLineEdit*>(QStringLiteral("schale"));
  ASSERT_TRUE(hinweis && schale);
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("wassergehalt"))->text(), QString());
  ASSERT_TRUE(bildschirm::GezeichnetAufFoto("blatt_fueller_schale_bildschirm.png",
                                            {{&dlg, "filler sheet"}, {hinweis, "hint"}}));
  const QImage bild = bildschirm::Foto("blatt_fueller_schale_bildschirm.png");
  EXPECT_TRUE(Nahe(FarbeAufDemBild(bild, schale), QColor(0xff, 0xd4, 0xd4)))
      << FarbeAufDemBild(bild, schale).name().toStdString();
}

}  // namespace

}  // namespace kalmora
