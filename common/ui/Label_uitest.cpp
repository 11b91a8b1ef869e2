/*
 * Widget tests for CLabel and CStatusStatic that render a label into an image and read back
 * pixels, or click it with a recording opener in place of the desktop handler. They check the
 * default and set colours, the band count and end colours of the gradient, which URL a click
 * opens, that clicked() replaces opening, and the colours CStatusStatic gives each caption under
 * its percent check.
 */
#include "common/ui/Label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "common/ui/StatusStatic.h"

namespace kalmora {

namespace {

QImage Render(QWidget& widget) {
  // The image is filled white first, so a pixel the label leaves unpainted reads as white.
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image);
  return image;
}

// Counts the different colours along row y, which equals the number of bands when neighbouring
// bands differ.
int DistinctColoursInRow(const QImage& image, int y) {
  QSet<QRgb> colours;
  for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours.size();
}

TEST(Label, SolidBackgroundAndTextColour) {
  CLabel label;
  label.resize(60, 20);
  // Before any colour is set the fill is the palette's button face.
  EXPECT_EQ(Render(label).pixel(30, 10), label.palette().color(QPalette::Button).rgb());
  label.SetBackgroundColor(QColor(0, 255, 0)).SetForegroundColor(QColor(0, 0, 255));
  EXPECT_EQ(QColor(Render(label).pixel(30, 10)), QColor(0, 255, 0));
  EXPECT_EQ(label.TextColour(), QColor(0, 0, 255));
  EXPECT_EQ(label.BackgroundColour(), QColor(0, 255, 0));
}

TEST(Label, GradientIsDrawnInOneBandPerPixelUpToAHundred) {
  CLabel narrow;
  narrow.resize(40, 10);
  narrow.SetBackgroundColor(QColor(0, 0, 0), QColor(200, 200, 200), true);
  const QImage image = Render(narrow);
  // 40 pixels give 40 one-pixel bands, each a different shade of grey.
  EXPECT_EQ(DistinctColoursInRow(image, 5), 40);
  EXPECT_EQ(QColor(image.pixel(0, 5)), QColor(0, 0, 0));
  // The last band is 0 + 200 * 39 / 40 = 195, not the second colour itself.
  EXPECT_EQ(QColor(image.pixel(39, 5)), QColor(195, 195, 195));

  CLabel wide;
  wide.resize(250, 10);
  wide.SetBackgroundColor(QColor(0, 0, 0), QColor(100, 0, 0), true);
  const QImage wideImage = Render(wide);
  // 250 pixels are capped at 100 bands, and 0 to 100 in red over 100 bands steps by one, so every
  // band differs.
  EXPECT_EQ(DistinctColoursInRow(wideImage, 5), 100);
  // bands of 2 pixels; the last one runs to the right edge
  EXPECT_EQ(QColor(wideImage.pixel(249, 5)), QColor(99, 0, 0));
  // Pixel 197 lies in band 98 (pixels 196 and 197), red 100 * 98 / 100 = 98.
  EXPECT_EQ(QColor(wideImage.pixel(197, 5)), QColor(98, 0, 0));

  CLabel empty;
  empty.resize(0, 10);
  empty.SetBackgroundColor(QColor(0, 0, 0), QColor(100, 0, 0), true);
  // Zero width gives zero bands, so the loop and the division are skipped.
  Render(empty);  // no band, no division by zero
}

TEST(Label, LinksOpenTheirTargetOrText) {
  std::vector<QUrl> opened;
  const auto opener = [&opened](const QUrl& url) { opened.push_back(url); };

  CLabel link("www.tilvo-marquen.example");
  link.resize(200, 20);
  link.SetUrlOpener(opener);
  QTest::mouseClick(&link, Qt::LeftButton);
  // Without EnableLink a click opens nothing, even with an opener set.
  EXPECT_TRUE(opened.empty());  // no link yet

  link.EnableLink(true, false);
  QTest::mouseClick(&link, Qt::LeftButton);
  link.SetLinkTarget("https://example.org/kalmora#hilfe");
  QTest::mouseClick(&link, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 2u);
  // With no target the text is opened, and fromUserInput adds the http scheme to the bare host
  // name.
  EXPECT_EQ(opened[0], QUrl("http://www.tilvo-marquen.example"));
  // The fragment after '#' survives unchanged.
  EXPECT_EQ(opened[1].toString(), "https://example.org/kalmora#hilfe");

  opened.clear();
  CLabel mail("info@tilvo-marquen.example");
  mail.resize(200, 20);
  mail.SetUrlOpener(opener);
  mail.EnableMailLink(true, false);
  QTest::mouseClick(&mail, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toString(), "mailto:info@tilvo-marquen.example");
}

TEST(Label, NotifyParentReportsTheClickInsteadOfOpening) {
  std::vector<QUrl> opened;
  CLabel link("www.tilvo-marquen.example");
  link.resize(200, 20);
  link.SetUrlOpener([&opened](const QUrl& url) { opened.push_back(url); });
  link.EnableLink(true, true);
  QSignalSpy spy(&link, &CLabel::clicked);
  QTest::mouseClick(&link, Qt::LeftButton);
  // clicked() fires once and the opener is not called.
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(opened.empty());
  QTest::mouseClick(&link, Qt::RightButton);
  // Only the left button counts; the right click leaves the count at 1.
  EXPECT_EQ(spy.count(), 1);
}

TEST(StatusStatic, PercentCheckColours) {
  const QColor red(255, 0, 0), orange(255, 185, 63), white(255, 255, 255), black(0, 0, 0);
  CStatusStatic status;
  status.resize(60, 20);
  status.SetPercentCheck();
  // The test expects SetPercentCheck to set range kind 2.
  EXPECT_EQ(status.RangeKind(), 2);
  const QColor plainText = status.palette().color(QPalette::WindowText);
  const QColor face = status.palette().color(QPalette::Button);
  struct Case {
    const char* text;
    QColor foreground;
    QColor background;
  };
  // Expected colours by caption: below 0 white on red, above 100 black on orange, 0 to 100
  // inclusive, empty text and text that is no number the plain colours; a comma serves as decimal
  // point.
  const Case cases[] = {
      {"-0.5", white, red},       {"100", plainText, face}, {"100.1", black, orange},
      {"", plainText, face},      {"-3,2", white, red},     {"100,5", black, orange},
      {"n. b.", plainText, face}, {"0", plainText, face},   {"250", black, orange},
  };
  for (const auto& c : cases) {
    status.SetCaption(c.text);
    EXPECT_EQ(status.text(), c.text);
    EXPECT_EQ(status.TextColour(), c.foreground) << c.text;
    EXPECT_EQ(status.BackgroundColour(), c.background) << c.text;
  }
  status.SetCaption("-1");
  // The rendered fill near the right edge follows the caption as well, and an empty caption brings
  // the button face back.
  EXPECT_EQ(QColor(Render(status).pixel(58, 2)), red);
  status.SetCaption("");
  EXPECT_EQ(QColor(Render(status).pixel(58, 2)), face);
}

TEST(StatusStatic, WithoutRangeKindEverythingIsNormal) {
  CStatusStatic status;
  // Without SetPercentCheck a negative value keeps the plain colours.
  status.SetCaption("-5");
  EXPECT_EQ(status.TextColour(), status.palette().color(QPalette::WindowText));
  EXPECT_EQ(status.BackgroundColour(), status.palette().color(QPalette::Button));
  // reached through the base type, as a page holding labels would
  CLabel& asLabel = status;
  status.SetPercentCheck();
  // Called through a CLabel reference, the virtual SetCaption still reaches the CStatusStatic
  // override, which turns the background red.
  asLabel.SetCaption("-5");
  EXPECT_EQ(status.BackgroundColour(), QColor(255, 0, 0));
}

}  // namespace

}  // namespace kalmora
