// The grading dialog on a real X server: a typed sieve analysis with its chart, then the curve
// editor opened from the chart. Each step is captured from the screen; the chart must show the
// blue curve with its red points, and the labels must hold their texts uncut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/ui/Meldung.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/ui/Geo_KornsummenlinieDlg.h"
#include "werk/kornung/ui/KornDiagramm.h"
#include "werk/kornung/ui/VseDlg.h"

namespace kalmora {
namespace {

void Tippe(QWidget* dlg, const QString& name, const QString& text) {
  auto* feld = dlg->findChild<QLineEdit*>(name);
  ASSERT_NE(feld, nullptr) << name.toStdString();
  // Leaving the field recalculates: the window must hold the focus first (a loaded machine
  // activates it late).
  dlg->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
  feld->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([feld] { return feld->hasFocus(); }));
  feld->selectAll();
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

// Pixels of a colour (within a tolerance) inside a window's part of the screen.
int Farbpunkte(const QImage& bild, const QRect& bereich, QColor farbe) {
  int n = 0;
  const QRect teil = bereich.intersected(bild.rect());
  for (int y = teil.top(); y <= teil.bottom(); ++y)
    for (int x = teil.left(); x <= teil.right(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      if (std::abs(c.red() - farbe.red()) < 40 && std::abs(c.green() - farbe.green()) < 40 &&
          std::abs(c.blue() - farbe.blue()) < 40)
        ++n;
    }
  return n;
}

// Every label, check box and button of the window shows its text uncut.
void TexteBleibenGanz(QWidget* fenster) {
  for (QLabel* l : fenster->findChildren<QLabel*>()) {
    if (!l->isVisible() || l->text().isEmpty()) continue;
    const QSize noetig = l->fontMetrics().size(0, l->text());
    EXPECT_LE(noetig.width(), l->width()) << l->text().toStdString();
  }
  for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
    if (!b->isVisible() || b->text().isEmpty()) continue;
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
  }
  for (QLineEdit* e : fenster->findChildren<QLineEdit*>()) {
    if (!e->isVisible() || e->text().isEmpty()) continue;
    EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()) + 6, e->width()) << e->text().toStdString();
  }
}

TEST(KornsummenlinieBildschirm, DialogChartAndEditorOnTheScreen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  kalmora::TestTempDir dir;
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(KALMORA_TESTDATA "/tragschicht_0_32.material"));
  const VorschriftenListe vorschriften = {
      {"002", "TL Gestein-StB 04", "EN 13242", "Schichten ohne Bindemittel", "0"},
      {"004", "TL SoB-StB 20", "EN 13285", "Frostschutz- und Schottertragschichten", "1"},
  };
  const NennkornsiebMap siebe = {{"0", "0"}, {"32", "31.5"}};
  KornsummenlinieModellEingabe eingabe{&material, &vorschriften, &siebe, "", "#kw_U#kw_d10#", dir.path()};
  CGeo_KornsummenlinieDlg dlg(eingabe, "[HO-24-002] 0/32 Schottertragschicht");
  dlg.move(20, 20);

  bool gelaufen = false;
  uitest::BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    gelaufen = true;
    bildschirm::WarteAufBild(d);
    Tippe(d, QStringLiteral("trockenmasse"), QStringLiteral("10000"));
    const char* massen[] = {"1090", "600", "700", "800", "900", "700", "1000", "1000", "1100", "1300", "400", "0"};
    for (int i = 0; i < 12; ++i) Tippe(d, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(massen[i]));
    auto* combo = d->findChild<QComboBox*>(QStringLiteral("vorschrift"));
    combo->setCurrentIndex(1);
    bildschirm::WarteAufBild(d);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kornsummenlinie_bildschirm.png", {{d, "grading dialog"}}));
    const QImage bild = bildschirm::Foto("kornsummenlinie_bildschirm.png");
    auto* flaeche = d->findChild<CKornDiagrammFlaeche*>(QStringLiteral("diagramm"));
    const QRect diagramm = bildschirm::Bereich(flaeche);
    EXPECT_GT(Farbpunkte(bild, diagramm, QColor(0, 0, 191)), 200) << "the blue curve";
    EXPECT_GT(Farbpunkte(bild, diagramm, QColor(191, 0, 0)), 100) << "the red points";
    EXPECT_GT(Farbpunkte(bild, diagramm, QColor(0, 255, 255)), 20) << "the target marks";
    TexteBleibenGanz(d);

    uitest::BeiModalemDialog<CVseDlg>([&](CVseDlg* vse) {
      bildschirm::WarteAufBild(vse);
      EXPECT_EQ(vse->AnzahlPunkte(), 13);
      EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kornsummenlinie_editor_bildschirm.png", {{vse, "curve editor"}}));
      const QImage editor = bildschirm::Foto("kornsummenlinie_editor_bildschirm.png");
      EXPECT_GT(Farbpunkte(editor, bildschirm::Bereich(vse), QColor(255, 0, 0)), 100) << "the red curve";
      uitest::Klicke(vse->findChild<QPushButton*>(QStringLiteral("ende")));  // nothing dragged: no question
    });
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    uitest::Klicke(d->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(gelaufen);
  EXPECT_EQ(dlg.Ausgabe().kleiner0063, "4.1");
}

// An 8/11 chipping with a retained mass below 0: the mass marked, the hint under the masses, the
// shares, passings and verdicts empty.
TEST(KornsummenlinieBildschirm, ARetainedMassBelowZeroIsMarkedAndNamed) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  kalmora::TestTempDir dir;
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(KALMORA_TESTDATA "/edelsplitt_8_11.material"));
  const VorschriftenListe vorschriften = {{"001", "TL Gestein-StB 04", "EN 13043", "Asphalt", "0"}};
  const NennkornsiebMap siebe = {{"8", "8"}, {"11", "11.2"}};
  KornsummenlinieModellEingabe eingabe{&material, &vorschriften, &siebe, "", "", dir.path()};
  CGeo_KornsummenlinieDlg dlg(eingabe, "[HO-24-004] 8/11 Edelsplitt");
  dlg.move(20, 20);
  uitest::BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    bildschirm::WarteAufBild(d);
    d->findChild<QComboBox*>(QStringLiteral("vorschrift"))->setCurrentIndex(0);
    Tippe(d, QStringLiteral("trockenmasse"), QStringLiteral("5000"));
    const char* massen[] = {"0", "0", "0", "100", "250", "4320", "300", "-10", "0"};
    for (int i = 0; i < 9; ++i) Tippe(d, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(massen[i]));
    bildschirm::WarteAufBild(d);
    const auto* hinweis = d->findChild<QLabel*>(QStringLiteral("zahlHinweis"));
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Rückstand 16 - 22.4 „-10“"))) << hinweis->text().toStdString();
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("durchgang7"))->text(), QString());
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kornsummenlinie_negative_masse.png", {{d, "grading dialog"}}));
    // The hint lies inside the window, not cut off below it.
    EXPECT_TRUE(bildschirm::Bereich(d).contains(bildschirm::Bereich(hinweis)));
    d->reject();
  });
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

// The 8/11 chipping of 1000 g with residues of 1200 g: the dry mass marked, the hint naming the
// sum of the residues beside the dry mass inside the window, nothing computed.
TEST(KornsummenlinieBildschirm, ResiduesAboveTheDryMassAreMarkedAndNamed) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  kalmora::TestTempDir dir;
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(KALMORA_TESTDATA "/edelsplitt_8_11.material"));
  const VorschriftenListe vorschriften = {{"001", "TL Gestein-StB 04", "EN 13043", "Asphalt", "0"}};
  const NennkornsiebMap siebe = {{"8", "8"}, {"11", "11.2"}};
  KornsummenlinieModellEingabe eingabe{&material, &vorschriften, &siebe, "", "", dir.path()};
  CGeo_KornsummenlinieDlg dlg(eingabe, "[HO-24-004] 8/11 Edelsplitt");
  dlg.move(20, 20);
  uitest::BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    bildschirm::WarteAufBild(d);
    d->findChild<QComboBox*>(QStringLiteral("vorschrift"))->setCurrentIndex(0);
    Tippe(d, QStringLiteral("trockenmasse"), QStringLiteral("1000"));
    const char* massen[] = {"100", "100", "100", "300", "300", "300", "0", "0", "0"};
    for (int i = 0; i < 9; ++i) Tippe(d, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(massen[i]));
    // The focus away from the dry mass, so that its red mark shows instead of the selection.
    d->findChild<QComboBox*>(QStringLiteral("vorschrift"))->setFocus();
    bildschirm::WarteAufBild(d);
    const auto* hinweis = d->findChild<QLabel*>(QStringLiteral("zahlHinweis"));
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(
        QStringLiteral("Summe der Rückstände „1200.0 g“ größer als die getrocknete Probe „1000 g“")))
        << hinweis->text().toStdString();
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("durchgang3"))->text(), QString());
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("masse0"))->text(), QString());
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kornsummenlinie_rueckstaende_zu_gross.png", {{d, "grading dialog"}}));
    EXPECT_TRUE(bildschirm::Bereich(d).contains(bildschirm::Bereich(hinweis)));
    d->reject();
  });
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

}  // namespace
}  // namespace kalmora
