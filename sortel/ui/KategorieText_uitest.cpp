#include "sortel/ui/KategorieText.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace kalmora {
namespace {

// The first ink column at or after `von` in the image, -1 when there is none.
int ErsteTinte(const QImage& bild, int von) {
  for (int x = von; x < bild.width(); ++x) {
    for (int y = 0; y < bild.height(); ++y) {
      if (qGray(bild.pixel(x, y)) < 128) return x;
    }
  }
  return -1;
}

QImage Zeichne(const QString& text) {
  QImage bild(400, 40, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  maler.setPen(Qt::black);
  ZeichneKategorieText(maler, text, 0, 10);
  return bild;
}

// Columns start at x + 10, x + 130, x + 180.
TEST(KategorieText, SpaltenAnIhrenPlaetzen) {
  const QImage bild = Zeichne(QStringLiteral("A|B|C"));
  const int a = ErsteTinte(bild, 0);
  EXPECT_GE(a, 10);
  EXPECT_LT(a, 20);
  const int b = ErsteTinte(bild, 100);
  EXPECT_GE(b, 130);
  EXPECT_LT(b, 140);
  const int c = ErsteTinte(bild, 170);
  EXPECT_GE(c, 180);
  EXPECT_LT(c, 190);
}

// A lowered piece stands lower than a normal one.
TEST(KategorieText, TiefgestelltTiefer) {
  const auto untersteZeile = [](const QImage& bild, int von, int bis) {
    int unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
      for (int x = von; x < bis; ++x) {
        if (qGray(bild.pixel(x, y)) < 128) unten = y;
      }
    }
    return unten;
  };
  const QImage normal = Zeichne(QStringLiteral("xx|xx"));
  const QImage tief = Zeichne(QStringLiteral("xx|<t>xx"));
  EXPECT_EQ(untersteZeile(tief, 130, 200) - untersteZeile(normal, 130, 200), 3);
}

}  // namespace
}  // namespace kalmora
