/*
 * Tests CButtonListbox in a live widget and through its static PaintItem. The widget test adds
 * three records and checks that the record stays the item's text, that status is stored per row,
 * and how hovering follows synthetic mouse moves. The paint tests draw single items into an image
 * and check exact pixel colours of the status square, the edges and the text.
 */
#include "common/ui/ButtonListbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace kalmora {

namespace {

// The move goes to the viewport, where the list's mouse moves arrive, with no button held, as a
// plain hover.
void MoveMouse(CButtonListbox& list, QPoint pos) {
  QMouseEvent ev(QEvent::MouseMove, pos, list.viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &ev);
}

// The magenta fill shows any pixel PaintItem leaves untouched, and the odd WindowText colour (1,
// 2, 3) makes normal text pixels easy to tell apart.
QImage Paint(bool hovered, int status, const QString& text = "x") {
  QImage image(200, 20, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter p(&image);
  QPalette palette;
  palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
  CButtonListbox::PaintItem(p, QRect(0, 0, 200, 20), text, hovered, status, palette);
  return image;
}

}  // namespace

TEST(ButtonListbox, ShowsFieldFourAndHighlightsTheNearestItem) {
  CButtonListbox list;
  list.resize(240, 200);
  list.AddLine("1|Kurz|3|PC_LA|Los Angeles|x", 1);
  list.AddLine("2|Kurz|3|PC_MDE|Micro-Deval|x", -1);
  list.AddLine("3|Kurz|3|PC_F|Frost|x", 2);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  EXPECT_EQ(list.Status(1), -1);
  EXPECT_EQ(list.item(0)->text(), "1|Kurz|3|PC_LA|Los Angeles|x");  // the record stays the item's text

  EXPECT_EQ(list.HoveredItem(), -1);
  MoveMouse(list, list.visualItemRect(list.item(1)).center());
  EXPECT_EQ(list.HoveredItem(), 1);
  // A point below every item still highlights the nearest one, row 2.
  MoveMouse(list, QPoint(10, list.viewport()->height() - 2));  // below the last item
  EXPECT_EQ(list.HoveredItem(), 2);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(list.viewport(), &leave);
  EXPECT_EQ(list.HoveredItem(), 2);  // stays highlighted

  // QImage::save does not create folders, so the folder is made first.
  QDir().mkpath("screenshots");
  list.grab().save("screenshots/button-listbox.png");
}

TEST(ButtonListbox, PaintsStatusSquareAndColours) {
  struct Case {
    int status;
    QRgb frame;
    QRgb fill;
  } cases[] = {
      {0, qRgb(0, 0, 0), qRgb(0, 0, 127)},           {1, qRgb(0, 0, 0), qRgb(0, 255, 63)},
      {2, qRgb(0, 0, 0), qRgb(255, 0, 0)},           {9, qRgb(0, 0, 255), qRgb(255, 255, 255)},
      {5, qRgb(191, 191, 191), qRgb(191, 191, 191)},
  };
  // For each status the frame and inner fill are checked, then x = 12 just right of the square,
  // which must already be the grey background.
  for (const auto& c : cases) {
    const QImage img = Paint(false, c.status);
    EXPECT_EQ(img.pixel(3, 2), c.frame) << c.status;    // square starts at left + 3, top + 2
    EXPECT_EQ(img.pixel(11, 17), c.frame) << c.status;  // ... and ends before left + 12, bottom - 2
    EXPECT_EQ(img.pixel(7, 10), c.fill) << c.status;
    EXPECT_EQ(img.pixel(12, 10), qRgb(191, 191, 191)) << c.status;
    EXPECT_EQ(img.pixel(100, 19), qRgb(31, 31, 31)) << c.status;    // dark bottom edge
    EXPECT_EQ(img.pixel(100, 0), qRgb(239, 239, 239)) << c.status;  // light top edge
  }
  const QImage hovered = Paint(true, 1);
  EXPECT_EQ(hovered.pixel(100, 10), qRgb(227, 227, 227));
  // Status -1: grey, no edges, even under the mouse.
  const QImage pale = Paint(true, -1);
  EXPECT_EQ(pale.pixel(100, 10), qRgb(191, 191, 191));
  EXPECT_EQ(pale.pixel(100, 19), qRgb(191, 191, 191));
  EXPECT_EQ(pale.pixel(100, 0), qRgb(191, 191, 191));
}

TEST(ButtonListbox, TextColours) {
  // The scan starts at x = 15, right of the status square, so only text pixels can match.
  const auto hasColour = [](const QImage& img, QRgb colour) {
    for (int y = 0; y < img.height(); ++y)
      for (int x = 15; x < img.width(); ++x)
        if (img.pixel(x, y) == colour) return true;
    return false;
  };
  const QString text = "WWWWWWWW";
  EXPECT_TRUE(hasColour(Paint(true, 0, text), qRgb(0, 0, 127)));
  EXPECT_TRUE(hasColour(Paint(false, 0, text), qRgb(1, 2, 3)));
  EXPECT_TRUE(hasColour(Paint(false, -1, text), qRgb(227, 227, 227)));
}

}  // namespace kalmora
