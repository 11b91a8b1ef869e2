#include "common/ui/DialogMass.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

namespace kalmora {

namespace {

// Texts of old lists with the width their column had in the old font (the cell's text starts
// 3 pixels in). In that font each fitted; in the font of this system some do not.
struct AlteSpalte {
  const char* text;
  int breite;
};
constexpr AlteSpalte kSpalten[] = {
    {"Sollwert-Kategorie", 130}, {"Istwert-Kategorie", 130}, {"Bezeichnung Intern", 200},
    {"Auftraggeber", 180},       {"Petrogr. Typ", 130},      {"zuletzt geändert", 150},
    {"Anforderungsart", 150},    {"Istwert-Kat.", 90},       {"ermittelt", 50},
};

TEST(DialogMass, OldTextsFitTheScaledWidthInTheRealFont) {
  QLabel widget;
  const QFontMetrics metrik = widget.fontMetrics();
  int abgeschnittenVorher = 0;
  for (const AlteSpalte& spalte : kSpalten) {
    const QString text = QString::fromUtf8(spalte.text);
    const int breite = metrik.horizontalAdvance(text) + 3;
    if (breite > spalte.breite) ++abgeschnittenVorher;
    EXPECT_LE(breite, DialogBreite(widget, spalte.breite)) << spalte.text;
  }
  // Where this system's font is clearly larger than the old one, the old widths cut texts.
  if (BreitenFaktor(metrik) > 1.1) {
    EXPECT_GT(abgeschnittenVorher, 0);
  }
}

TEST(DialogMass, ScalesWithTheWidgetsFont) {
  QLabel klein;
  QFont schrift = klein.font();
  schrift.setPointSizeF(8);
  klein.setFont(schrift);
  QLabel gross;
  schrift.setPointSizeF(16);
  gross.setFont(schrift);
  EXPECT_GT(DialogBreite(gross, 100), DialogBreite(klein, 100));
  EXPECT_GT(DialogHoehe(gross, 100), DialogHoehe(klein, 100));
  EXPECT_EQ(DialogGroesse(gross, QSize(100, 50)), QSize(DialogBreite(gross, 100), DialogHoehe(gross, 50)));
  EXPECT_EQ(DialogBreite(gross, 0), 0);
  // The unit is the average of the alphabet, as the old dialog units measured it.
  EXPECT_NEAR(
      MittlereZeichenbreite(gross.fontMetrics()) * 52,
      gross.fontMetrics().horizontalAdvance(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")),
      0.01);
}

TEST(DialogMass, ColumnsSizedForTheirTextsFitThem) {
  QLabel widget;
  const QString ermittelt = QStringLiteral("ermittelt");
  const int breite = SpaltenBreite(widget, 10, {ermittelt, QStringLiteral("ja")}, 6);
  EXPECT_EQ(breite, std::max(DialogBreite(widget, 10), widget.fontMetrics().horizontalAdvance(ermittelt) + 6));
  EXPECT_EQ(SpaltenBreite(widget, 400, {ermittelt}, 6), DialogBreite(widget, 400));
}

}  // namespace

}  // namespace kalmora
