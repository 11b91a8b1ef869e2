#include "common/ui/ZahlHinweis.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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

}  // namespace kalmora
