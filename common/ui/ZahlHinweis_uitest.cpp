#include "common/ui/ZahlHinweis.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace kalmora {

namespace {

// Two-line column heads over a row of fields, the hint below: the layout of a calculation sheet.
struct Blatt {
  QDialog dlg;
  QLabel* kopf = nullptr;
  QLineEdit* feld = nullptr;
  CZahlHinweis* hinweis = nullptr;

  Blatt() {
    auto* raster = new QGridLayout;
    kopf = new QLabel(QStringLiteral("Masse des Gefässes\n[g]"), &dlg);
    raster->addWidget(kopf, 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Gefässvolumen\ncm³"), &dlg), 0, 1);
    feld = new QLineEdit(&dlg);
    raster->addWidget(feld, 1, 0);
    raster->addWidget(new QLineEdit(&dlg), 1, 1);
    hinweis = new CZahlHinweis(&dlg);
    hinweis->Beobachte(feld);
    auto* haupt = new QVBoxLayout(&dlg);
    haupt->addLayout(raster);
    haupt->addWidget(hinweis);
  }
};

}  // namespace

// A hint that wraps to several lines after the window is shown makes the window taller; the
// column heads above keep the height of their two lines.
TEST(ZahlHinweis, AWrappedHintGrowsItsWindowAndSqueezesNothing) {
  Blatt blatt;
  blatt.dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&blatt.dlg));
  const int vorher = blatt.dlg.height();
  const QString grund = QStringLiteral(
      "Gefässvolumen 0 oder kleiner, Masse des Gefässes größer als die Masse "
      "von Gefäß und Probe");
  blatt.feld->setText(QStringLiteral("0"));
  blatt.hinweis->SetzeUnmoeglich({{blatt.feld, grund}});
  ASSERT_TRUE(blatt.hinweis->Aktualisiere());
  QTest::qWait(50);
  ASSERT_GT(blatt.hinweis->heightForWidth(blatt.hinweis->width()), blatt.hinweis->fontMetrics().height() * 2);
  EXPECT_GT(blatt.dlg.height(), vorher);
  EXPECT_GE(blatt.kopf->height(), blatt.kopf->sizeHint().height());
  EXPECT_GE(blatt.hinweis->height(), blatt.hinweis->heightForWidth(blatt.hinweis->width()));
}

// A hint too long for the screen grows its window only up to the screen's free height; the
// window scrolls its contents instead of reaching below the screen.
TEST(ZahlHinweis, AHintTooLongForTheScreenKeepsItsWindowOnTheScreen) {
  Blatt blatt;
  blatt.dlg.resize(260, 200);
  blatt.dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&blatt.dlg));
  QStringList teile;
  for (int i = 0; i < 120; ++i) teile << QStringLiteral("Masse des Gefässes größer als die Masse von Gefäß und Probe");
  blatt.feld->setText(QStringLiteral("0"));
  blatt.hinweis->SetzeUnmoeglich({{blatt.feld, teile.join(QLatin1Char(' '))}});
  ASSERT_TRUE(blatt.hinweis->Aktualisiere());
  QTest::qWait(50);
  const QRect frei = blatt.dlg.screen()->availableGeometry();
  ASSERT_GT(blatt.hinweis->heightForWidth(blatt.hinweis->width()), frei.height());
  EXPECT_GT(blatt.dlg.height(), 200);
  EXPECT_LE(blatt.dlg.height(), frei.height());
}

}  // namespace kalmora
