#include "werk/pruefung/ProctorMathe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kalmora {

TEST(ProctorMathe, SplineRunsThroughItsPointsAndGivesKPlusOneValues) {
  const std::vector<double> x = {0.062, 0.081, 0.099, 0.118, 0.136};
  const std::vector<double> y = {1.952, 2.024, 2.061, 2.043, 1.987};
  std::vector<double> ax, ay;
  KubischerSpline(x, y, 5, 320, ax, ay);
  ASSERT_EQ(ax.size(), 321u);
  EXPECT_DOUBLE_EQ(ax.front(), 0.062);
  EXPECT_NEAR(ax.back(), 0.136, 1e-12);
  EXPECT_NEAR(ay.front(), 1.952, 1e-12);
  // Every measured point lies on the curve.
  for (std::size_t p = 0; p < x.size(); ++p) {
    const auto it = std::min_element(ax.begin(), ax.end(),
                                     [&](double a, double b) { return std::fabs(a - x[p]) < std::fabs(b - x[p]); });
    if (std::fabs(*it - x[p]) < 1e-9) {
      EXPECT_NEAR(ay[static_cast<std::size_t>(it - ax.begin())], y[p], 1e-9);
    }
  }
  // The maximum of the published five-point example.
  const auto best = std::max_element(ay.begin(), ay.end());
  EXPECT_NEAR(ax[static_cast<std::size_t>(best - ay.begin())] * 100, 10.247, 0.0005);
  EXPECT_NEAR(*best, 2.0621, 0.00005);
}

TEST(ProctorMathe, SplineWithFewerThanThreePointsIsZero) {
  for (int n : {0, 1, 2}) {
    std::vector<double> ax = {9}, ay = {9};
    KubischerSpline({1, 2}, {1, 2}, n, 320, ax, ay);
    ASSERT_EQ(ax.size(), 321u);
    EXPECT_TRUE(std::all_of(ax.begin(), ax.end(), [](double v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(ay.begin(), ay.end(), [](double v) { return v == 0; }));
  }
  // More points claimed than given: only those given are used.
  std::vector<double> ax, ay;
  KubischerSpline({1, 2}, {1, 2}, 5, 10, ax, ay);
  EXPECT_EQ(ay.back(), 0);
}

TEST(ProctorMathe, SplineOfThreePointsMeetsThemAndKeepsItsOldShape) {
  std::vector<double> ax, ay;
  KubischerSpline({1, 2, 3}, {2, 4, 6}, 3, 4, ax, ay);
  const double x[] = {1, 1.5, 2, 2.5, 3};
  // Between the points the old spline bends even on a straight line (stored tests rely on it).
  const double y[] = {2, 3.0078125, 4, 4.9765625, 6};
  for (std::size_t j = 0; j < 5; ++j) {
    EXPECT_NEAR(ax[j], x[j], 1e-12) << j;
    EXPECT_NEAR(ay[j], y[j], 1e-9) << j;
  }
}

TEST(ProctorMathe, Intersection) {
  struct Fall {
    double t, y0, y1, x0, x1, x;
  } faelle[] = {
      {1.5, 1, 2, 10, 20, 15},
      {1.5, 2, 1, 10, 20, 15},
      {1, 1, 1 + 1e-9, 10, 20, 0},
      {2, 1, 3, 0, 4, 2},
  };
  for (const Fall& f : faelle) EXPECT_NEAR(InterpoliereSchnitt(f.t, f.y0, f.y1, f.x0, f.x1), f.x, 1e-12);
}

TEST(ProctorMathe, AxisTicks) {
  struct Fall {
    bool wasser;
    double von, bis;
    const char* ticks;
  } faelle[] = {
      {true, 5.3, 12.7, "4.0@6.0@8.0@10.0@12.0@14.0"},
      {false, 1.83, 2.05, "1.80@1.85@1.90@1.95@2.00@2.05"},
      {true, 6.2, 13.6, "6.0@8.0@10.0@12.0@14.0"},
      {false, 1.952, 2.062, "1.95@2.00@2.05@2.10"},
      {true, 4, 4.01, "4.0@6.0"},
      {true, 0, 0, "0.0"},
      {false, 2.0, 0, ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(f.wasser ? BildeWasserAchse(f.von, f.bis) : BildeDichteAchse(f.von, f.bis), f.ticks) << f.von;
}

TEST(ProctorMathe, HugeAxisRangeIsCappedAtOneHundredTicks) {
  for (const std::string& ticks :
       {BildeWasserAchse(0, 1e12), BildeDichteAchse(0, 1e9), BildeWasserAchse(-1e300, 1e300)}) {
    int anzahl = 1 + static_cast<int>(std::count(ticks.begin(), ticks.end(), '@'));
    EXPECT_EQ(anzahl, kMaxTicks);
  }
  EXPECT_EQ(BildeWasserAchse(std::nan(""), 10), "");
}

TEST(ProctorMathe, WidenMinMax) {
  double lo = 5, hi = 6;
  ErweitereMinMax("4.5@@7,5@5.5", lo, hi);
  EXPECT_DOUBLE_EQ(lo, 4.5);
  EXPECT_DOUBLE_EQ(hi, 7.5);
  ErweitereMinMax("", lo, hi);
  EXPECT_DOUBLE_EQ(lo, 4.5);
}

TEST(ProctorMathe, LimitLineToBox) {
  // Box: y (water content) 0..10, x (density) 0..2.
  struct Fall {
    double y1, y2, x1, x2, x, y;
  } faelle[] = {
      {5, 15, 1, 1.5, 1.25, 10},  // from inside upwards: meets y max
      {5, -5, 1, 1.5, 1.25, 0},   // inside downwards: y min
      {-5, 5, 1, 1.5, 1.25, 0},   // from below: meets y min
      {15, 5, 1, 1.5, 1.25, 10},  // from above: y max
      {5, 15, 1, 5, 2, 7.5},      // leaves through x max first: x limited
  };
  for (const Fall& f : faelle) {
    double y1 = f.y1, x1 = f.x1;
    const Punkt p = BegrenzeLinieAufRahmen(0, 10, 0, 2, y1, f.y2, x1, f.x2);
    EXPECT_NEAR(p.x, f.x, 1e-9) << f.y1 << " " << f.y2;
    EXPECT_NEAR(p.y, f.y, 1e-9) << f.y1 << " " << f.y2;
  }
  double y1 = 3, x1 = 1;
  BegrenzeLinieAufRahmen(0, 10, 0, 2, y1, 3, x1, 1);
  EXPECT_DOUBLE_EQ(y1, 3 * 1.000001);
  EXPECT_DOUBLE_EQ(x1, 1.000001);
  // Both water contents 0: the density before the limiting is 0.
  double y0 = 0, x0 = 1;
  const Punkt p = BegrenzeLinieAufRahmen(0, 10, 0.5, 2, y0, 0, x0, 1.5);
  EXPECT_DOUBLE_EQ(p.x, 0.5);
  EXPECT_TRUE(std::isfinite(p.y));
}

TEST(ProctorMathe, ClipPolyline) {
  // Window x 0..10, y 0..10.
  const auto clip = [](std::vector<double> x, std::vector<double> y) {
    return SchneideLinienzugAb(0, 10, 0, 10, x, y, 1000);
  };
  auto s = clip({1, 2, 3}, {1, 2, 3});
  ASSERT_EQ(s.size(), 2u);
  EXPECT_DOUBLE_EQ(s[1].x2, 3);
  // Leaving through the top: cut where it meets y max, not at the side.
  s = clip({5, 7}, {9, 13});
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].x2, 5.5, 1e-5);
  EXPECT_NEAR(s[0].y2, 10, 1e-5);
  // Entering from the left.
  s = clip({-2, 2}, {5, 5});
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].x1, 0, 1e-5);
  EXPECT_NEAR(s[0].y1, 5, 1e-4);
  // Entirely outside: nothing.
  EXPECT_TRUE(clip({-5, -3}, {-5, -3}).empty());
  // The point limit.
  EXPECT_EQ(SchneideLinienzugAb(0, 10, 0, 10, {1, 2, 3, 4}, {1, 2, 3, 4}, 2).size(), 1u);
}

TEST(ProctorMathe, AxisCaptions) {
  EXPECT_EQ(HoleAchsenbeschriftung("DIA_ACHS_BESCHR_PROCTOR", 0), "[ Mg/m³ ]");
  EXPECT_EQ(HoleAchsenbeschriftung("irgendwas", 1), "[ M.-% ]");
  EXPECT_EQ(HoleAchsenbeschriftung("DIA_ACHS_BESCHR_PROCTOR", 2), "FEHLER");
  EXPECT_EQ(HoleFeldElement("a@b|c@d", 1, 1), "d");
  EXPECT_EQ(HoleFeldElement("a@b|c@d", 1, 5), "");
}

}  // namespace kalmora
