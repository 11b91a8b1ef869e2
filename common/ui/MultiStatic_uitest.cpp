/*
 * Checks the markup caption and the requirement drawing functions by painting them into white
 * RGB32 images and looking at the pixels. Render and RenderCaption paint a widget offscreen, and
 * RenderPainter hands a black-pen painter to a lambda. InkBox then finds the bounding box of the
 * pixels that pass a colour test (Dark or Magenta). Tests either compare two whole images, which
 * only match when both paths put down identical pixels, or compare edges of ink boxes to check
 * shifts, gaps, clipping and alignment.
 */
#include "common/ui/MultiStatic.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>

namespace kalmora {

namespace {

using PixelTest = std::function<bool(QRgb)>;

// Bounding box of the pixels that pass `test`, scanning inside a 2-pixel margin.
std::optional<QRect> InkBox(const QImage& image, const PixelTest& test) {
  // Stays empty when no pixel passes, so callers can tell "nothing drawn" from a box at the
  // origin. Pixels within 2 of any edge are never examined.
  std::optional<QRect> box;
  for (int y = 2; y < image.height() - 2; ++y) {
    for (int x = 2; x < image.width() - 2; ++x) {
      if (!test(image.pixel(x, y))) continue;
      const QRect pixel(x, y, 1, 1);
      // The first hit starts the box as a 1×1 rect; each later hit grows it.
      box = box ? box->united(pixel) : pixel;
    }
  }
  return box;
}

// Anti-aliased edges of black text are grey. A limit of 110 on every channel keeps only the dark
// core, so white pixels fail, and so do coloured pixels with any bright channel.
bool Dark(QRgb p) { return qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110; }
// Red and blue must each exceed green by more than 50. For example, (200, 40, 200) passes, while
// black, grey and white fail.
bool Magenta(QRgb p) { return qRed(p) > qGreen(p) + 50 && qBlue(p) > qGreen(p) + 50; }

QImage Render(QWidget& widget) {
  // Filled white first, so only what the widget itself paints counts as ink.
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image);
  return image;
}

// The fixed 32-pixel height and caller-given width make captions of different texts directly
// comparable pixel for pixel.
QImage RenderCaption(const QString& text, int width = 160, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  CMultiStatic caption(text);
  caption.setAlignment(alignment);
  caption.resize(width, 32);
  return Render(caption);
}

template <typename Draw>
QImage RenderPainter(Draw draw, QSize size = QSize(200, 40)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // A black pen lets Dark pick up anything drawn in the pen's colour.
  painter.setPen(Qt::black);
  draw(painter);
  return image;
}

TEST(MultiStatic, ShiftsMoveTextByThreePixels) {
  const auto normal = InkBox(RenderCaption("H"), Dark);
  const auto lowered = InkBox(RenderCaption("<t>H"), Dark);
  const auto raised = InkBox(RenderCaption("<h>H"), Dark);
  ASSERT_TRUE(normal && lowered && raised);
  EXPECT_EQ(lowered->top(), normal->top() + 3);
  EXPECT_EQ(raised->top(), normal->top() - 3);
  // "<n>" returns to the base line: the second H of "H<t>H<n>H" stands lower, the third not
  const QImage mixed = RenderCaption("H<t>H<n>H");
  // Each crop starts at a multiple of one H's advance and is 2 pixels wider, and InkBox skips 2
  // pixels at each side of it. With an advance of 8, the second crop spans x 8..17 and is scanned
  // at 10..15, so each box holds only one H.
  const int advance = QFontMetrics(CMultiStatic().NormalFont()).horizontalAdvance("H");
  const auto first = InkBox(mixed.copy(0, 0, 2 + advance, 32), Dark);
  const auto second = InkBox(mixed.copy(advance, 0, advance + 2, 32), Dark);
  const auto third = InkBox(mixed.copy(2 * advance, 0, advance + 2, 32), Dark);
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(second->top(), first->top() + 3);
  EXPECT_EQ(third->top(), first->top());
}

TEST(MultiStatic, SymbolFontDrawsGreekAndSwitchesBack) {
  // Symbol-font text must paint exactly the pixels of the same characters written directly in
  // Unicode, so equal images cover both glyph choice and position.
  EXPECT_EQ(RenderCaption("<fs>a<fn>"), RenderCaption(QString::fromUtf8("\u03B1")));
  EXPECT_EQ(RenderCaption("<fs>\u00A3"), RenderCaption(QString::fromUtf8("\u2264")));
  EXPECT_NE(RenderCaption("<fs>a"), RenderCaption("a"));
  // after "<fn>" the letter is a Latin a again
  EXPECT_NE(RenderCaption("<fs>a<fn>a"), RenderCaption("<fs>aa"));
  EXPECT_EQ(RenderCaption("<fs>aa"), RenderCaption(QString::fromUtf8("\u03B1\u03B1")));
}

TEST(MultiStatic, LoneLessThanSwallowsUpToTheNextGreaterThan) {
  // A "<" that starts no known tag swallows everything up to the next ">". If there is none, it
  // swallows to the end, so "a < b" prints only "a ".
  EXPECT_EQ(RenderCaption("a < b"), RenderCaption("a "));
  EXPECT_EQ(RenderCaption("a < b > c"), RenderCaption("a  c"));
  // "<=" is printed with what follows
  const auto lessEqual = InkBox(RenderCaption("x<=3"), Dark);
  const auto x = InkBox(RenderCaption("x"), Dark);
  ASSERT_TRUE(lessEqual && x);
  EXPECT_GT(lessEqual->width(), x->width() * 3);
}

TEST(MultiStatic, MeasuresWithTheFontsItSwitchesTo) {
  QFont normal("DejaVu Sans");
  normal.setPixelSize(11);
  QFont symbol = normal;
  symbol.setPixelSize(20);
  // Traced through the markup: "<fs>a" is measured as its symbol character in the symbol font,
  // "<fn>" and "<t>" add no width, "<x>" is swallowed, and "b<=2" is measured in the normal font.
  // The two pixel sizes differ, so a run measured in the wrong font would change the sum.
  const int expected = QFontMetrics(symbol).horizontalAdvance(QString::fromUtf8("\u03B1")) +
                       QFontMetrics(normal).horizontalAdvance("b<=2");
  EXPECT_EQ(CMultiStatic::MeasureMarkup("<fs>a<fn><t>b<x><=2", normal, symbol), expected);
  EXPECT_EQ(CMultiStatic::MeasureMarkup("", normal, symbol), 0);
}

TEST(MultiStatic, AlignmentPlacesTheMarkedUpText) {
  const int width = 160;
  const QString text = "m<h>3<fs>r<fn> x";
  const auto right = InkBox(RenderCaption(text, width, Qt::AlignRight | Qt::AlignTop), Dark);
  ASSERT_TRUE(right);
  // Right-aligned ink must end within 5 pixels of the 160-pixel edge; left-aligned ink below must
  // start within 3.
  EXPECT_GE(right->right(), width - 5);

  const auto left = InkBox(RenderCaption(text, width), Dark);
  ASSERT_TRUE(left);
  EXPECT_LE(left->left(), 3);

  CMultiStaticC centred(text);
  centred.resize(width, 32);
  EXPECT_EQ(centred.Alignment(), CMultiStatic::kCentred);
  const auto middle = InkBox(Render(centred), Dark);
  ASSERT_TRUE(middle);
  // The left margin and the right margin (width - 1 - right) may differ by at most 3 pixels.
  EXPECT_NEAR(middle->left(), width - 1 - middle->right(), 3);

  // an explicit right alignment wins over the label's own
  CMultiStatic forced(text);
  // kRight set through SetAlignment overrides the label's default left alignment, so the ink must
  // end at the same column as with Qt::AlignRight.
  forced.SetAlignment(CMultiStatic::kRight);
  forced.resize(width, 32);
  const auto forcedBox = InkBox(Render(forced), Dark);
  ASSERT_TRUE(forcedBox);
  EXPECT_EQ(forcedBox->right(), right->right());
}

TEST(MultiStatic, PaintsButtonFaceAndSizesToItsText) {
  CMultiStatic caption("<fs>a<fn>bc");
  caption.resize(80, 24);
  const QImage image = Render(caption);
  // Pixel (78, 12) lies right of the short text in the 80×24 caption. It therefore shows the
  // background, which must be the palette's button colour.
  EXPECT_EQ(QColor(image.pixel(78, 12)), caption.palette().color(QPalette::Button));
  // The size hint is the marked-up text width plus 4 pixels.
  EXPECT_EQ(caption.sizeHint().width(),
            CMultiStatic::MeasureMarkup(caption.text(), caption.NormalFont(), caption.SymbolFont()) + 4);
}

TEST(RequirementDrawing, SpecDrawsSievesInMagentaThenCondition) {
  // In "1|0,063|2|85|LE|99", flag 1 enables drawing, "0,063" and "2" are the sieves and the rest
  // is the condition.
  const QImage both = RenderPainter([](QPainter& p) { DrawRequirementSpec(p, "1|0,063|2|85|LE|99", 10, 10); });
  const auto sieves = InkBox(both, Magenta);
  const auto condition = InkBox(both, Dark);
  ASSERT_TRUE(sieves && condition);
  EXPECT_GE(sieves->left(), 11);
  // The condition must begin at least 5 pixels after the last magenta pixel.
  EXPECT_GE(condition->left(), sieves->right() + 5);

  // without sieves: only the condition, in the pen's colour, from (x, y)
  const QImage plain = RenderPainter([](QPainter& p) { DrawRequirementSpec(p, "1|||10|GE|", 10, 10); });
  EXPECT_FALSE(InkBox(plain, Magenta));
  // Empty sieve fields leave no magenta. The output must equal "10>=" drawn at the baseline y +
  // ascent, so "GE" shows as ">=" after the value and an empty value 2 adds nothing.
  const QImage direct = RenderPainter([](QPainter& p) { p.drawText(10, 10 + p.fontMetrics().ascent(), "10>="); });
  EXPECT_EQ(plain, direct);

  const QImage blank = RenderPainter([](QPainter&) {});
  // Flag "0" draws nothing at all.
  EXPECT_EQ(RenderPainter([](QPainter& p) { DrawRequirementSpec(p, "0|4|8|85|LE|99", 10, 10); }), blank);
  // the pen is given back
  RenderPainter([](QPainter& p) {
    DrawRequirementSpec(p, "1|4|8|85|LE|99", 0, 0);
    // After drawing the magenta sieves, the pen is back to the caller's black.
    EXPECT_EQ(p.pen().color(), QColor(Qt::black));
  });
}

TEST(RequirementDrawing, DetermineHintOnlyForOneAndCutToTheCell) {
  const QRect cell(10, 5, 150, 30);
  const auto hint = InkBox(RenderPainter([&](QPainter& p) { DrawDetermineHint(p, "1", cell); }), Dark);
  ASSERT_TRUE(hint);
  // The hint's ink centre must lie within 4 pixels of the cell's vertical centre.
  EXPECT_NEAR(hint->center().y(), cell.center().y(), 4);
  EXPECT_FALSE(InkBox(RenderPainter([&](QPainter& p) { DrawDetermineHint(p, "0", cell); }), Dark));
  EXPECT_FALSE(InkBox(RenderPainter([&](QPainter& p) { DrawDetermineHint(p, "", cell); }), Dark));

  const QRect narrow(10, 5, 20, 30);
  const auto cut = InkBox(RenderPainter([&](QPainter& p) { DrawDetermineHint(p, "1", narrow); }), Dark);
  ASSERT_TRUE(cut);
  // In a 20-pixel cell, the ellipsised text must not pass the cell's right edge.
  EXPECT_LE(cut->right(), narrow.right());
}

TEST(RequirementDrawing, RequirementTextShiftsByTwoPixels) {
  // field 2 and 3 on one line from (x + 1, y + 1), the join as three blanks
  const QImage plain = RenderPainter([](QPainter& p) { DrawRequirementText("a|b|G|LE_5", p, 10, 10); });
  // In "a|b|G|LE_5", field 2 is "G" and field 3 is "LE_5", shown as "<=5". The two fields are
  // joined by three blanks.
  const QImage direct = RenderPainter([](QPainter& p) { p.drawText(11, 11 + p.fontMetrics().ascent(), "G   <=5"); });
  EXPECT_EQ(plain, direct);

  // Gives the top row of the ink, or -1 when nothing was drawn.
  const auto top = [](const char* record) {
    const auto box = InkBox(RenderPainter([&](QPainter& p) { DrawRequirementText(record, p, 10, 10); }), Dark);
    return box ? box->top() : -1;
  };
  EXPECT_EQ(top("a|b|<t>H|"), top("a|b|H|") + 2);
  EXPECT_EQ(top("a|b|<h>H|"), top("a|b|H|") - 2);
  // "keine Anforderung" in field 2 is shown with field 3
  EXPECT_EQ(RenderPainter([](QPainter& p) { DrawRequirementText("a|b|keine Anforderung|x", p, 0, 0); }),
            RenderPainter([](QPainter& p) { p.drawText(1, 1 + p.fontMetrics().ascent(), "keine Anforderung   x"); }));
}

}  // namespace

}  // namespace kalmora
