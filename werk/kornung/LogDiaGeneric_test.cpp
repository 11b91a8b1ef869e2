/*
 * Checks the axis transforms and number reading the chart relies on, then the exact line positions
 * of the standard grid. It also checks how a measured curve drops points and how target curves
 * become lines or, with an SDV group, marks. Each chart test first calls SetzeStandardAchsen(0.02,
 * 100), since the curve methods map through those axes.
 */
#include "werk/kornung/LogDiaGeneric.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/Separators.h"

namespace kalmora {
namespace {

TEST(Achse, TransformsBothWays) {
  ACHSE x;
  x.Setze(0, 1, 0.02, 100, 1);
  // The log position of 1 on 0.02 to 100 is ln(50) / ln(5000) = 3.912 / 8.517 ≈ 0.459.
  EXPECT_NEAR(x.WertZuPosition(1), 0.459, 0.001);
  EXPECT_DOUBLE_EQ(x.WertZuPosition(100), 1.0);
  EXPECT_NEAR(x.PositionZuWert(1), 100, 1e-9);
  EXPECT_NEAR(x.PositionZuWert(x.WertZuPosition(3.7)), 3.7, 1e-12);
  // No log of zero, no division by a zero span, unknown modes give 0.
  EXPECT_EQ(x.WertZuPosition(0), 0.0);
  EXPECT_EQ(x.WertZuPosition(-5), 0.0);
  ACHSE leer;
  EXPECT_EQ(leer.WertZuPosition(5), 0.0);
  EXPECT_EQ(leer.PositionZuWert(5), 0.0);
  ACHSE lin;
  lin.Setze(500, 1500, 0, 100, 0);
  // Linear mode maps 0..100 onto 500..1500, so 25 lands a quarter of the way along, at 750.
  EXPECT_DOUBLE_EQ(lin.WertZuPosition(25), 750);
  EXPECT_DOUBLE_EQ(lin.PositionZuWert(750), 25);
  lin.modus = 7;
  EXPECT_EQ(lin.WertZuPosition(25), 0.0);
}

TEST(Achse, PlainNumberReading) {
  EXPECT_EQ(LeseZahlMitPunkt("31.5"), 31.5);
  EXPECT_EQ(LeseZahlMitPunkt("0,063"), 0.0);  // a comma ends the number
  EXPECT_EQ(LeseZahlMitPunkt("12,5"), 12.0);
  EXPECT_EQ(LeseZahlMitPunkt("< 0.063"), 0.0);
  EXPECT_EQ(LeseZahlMitPunkt("4 - 8*"), 4.0);
  EXPECT_EQ(LeseZahlMitPunkt(""), 0.0);
}

TEST(LogDiaGeneric, StandardGrid) {
  CLogDia_generic d;
  d.SetzeStandardAchsen(0.02, 100);
  std::vector<double> senkrecht;
  int waagerecht = 0;
  for (const LDG_LINIE& l : d.gitterLinien) {
    if (l.x1 == l.x2)
      senkrecht.push_back(d.xAchse.PositionZuWert(l.x1));
    else
      ++waagerecht;
  }
  // There are 8 lines from 0.02 to 0.09, 9 in each of the three decades from 0.1 to 90, and one at
  // 100, giving 36.
  ASSERT_EQ(senkrecht.size(), 36u);
  EXPECT_EQ(waagerecht, 11);
  const double erwartet[] = {0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.2, 0.3, 0.4,
                             0.5,  0.6,  0.7,  0.8,  0.9,  1,    2,    3,    4,   5,   6,   7,
                             8,    9,    10,   20,   30,   40,   50,   60,   70,  80,  90,  100};
  for (std::size_t i = 0; i < 36; ++i) EXPECT_NEAR(senkrecht[i], erwartet[i], erwartet[i] * 1e-9) << i;
  EXPECT_DOUBLE_EQ(d.gitterLinien.front().x1, 0.0);
  // Vertical lines are pushed before the horizontal ones, so index 35 is the last vertical line,
  // at 100.
  EXPECT_DOUBLE_EQ(d.gitterLinien[35].x1, 1.0);
}

TEST(LogDiaGeneric, CurveStopsAtAnEmptyPassingAndSkipsSizesWithoutPlace) {
  CLogDia_generic d;
  d.SetzeStandardAchsen(0.02, 100);
  // The empty third passing stops reading, leaving 2 points joined by 1 line.
  d.SetzeKurve("1;2;4;8", "10;40;;90");
  EXPECT_EQ(d.kurvenPunkte.size(), 2u);
  EXPECT_EQ(d.kurvenLinien.size(), 1u);
  CLogDia_generic e;
  e.SetzeStandardAchsen(0.02, 100);
  // The empty size reads as 0 and "0,5" also reads as 0, so only sizes 2 and 4 stay.
  e.SetzeKurve(";0,5;2;4", "3;10;40;90");  // empty size and a size with a comma: left out
  EXPECT_EQ(e.kurvenPunkte.size(), 2u);
  for (const LDG_PUNKT& p : e.kurvenPunkte) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(LogDiaGeneric, TargetCurvesAsLinesOrMarks) {
  const std::string punkte = "[0/32][Test][0,063 2|2 20|31,5 90][0,063 8|2 35|31,5 100]";
  CLogDia_generic linien;
  linien.SetzeStandardAchsen(0.02, 100);
  linien.SetzeSollKurven(punkte + "[allg]");
  // Two curves of 3 points each give 2 lines each.
  EXPECT_EQ(linien.sollLinien.size(), 4u);
  EXPECT_TRUE(linien.sollMarken.empty());
  EXPECT_NEAR(linien.xAchse.PositionZuWert(linien.sollLinien[0].x1), 0.063, 1e-9);

  CLogDia_generic marken;
  marken.SetzeStandardAchsen(0.02, 100);
  marken.SetzeSollKurven(punkte + "[SDV]");
  EXPECT_TRUE(marken.sollLinien.empty());
  // The same 6 points become marks: the first, from group 2, has ersteKurve 1, and the last, from
  // group 3, has 0.
  ASSERT_EQ(marken.sollMarken.size(), 6u);
  EXPECT_EQ(marken.sollMarken[0].ersteKurve, 1);
  EXPECT_EQ(marken.sollMarken[5].ersteKurve, 0);

  CLogDia_generic kaputt;
  kaputt.SetzeStandardAchsen(0.02, 100);
  kaputt.SetzeSollKurven("[0/32][x][|||][");
  kaputt.SetzeSollKurven("");
  EXPECT_TRUE(kaputt.sollLinien.empty());
}

}  // namespace
}  // namespace kalmora
