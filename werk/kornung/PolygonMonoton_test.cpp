/*
 * Checks the sorting and non-falling rule of CPolygonMonoton, its order for equal x, Wert inside
 * and outside the span, and empty and single-point input.
 */
#include "werk/kornung/PolygonMonoton.h"

#include <gtest/gtest.h>

namespace kalmora {
namespace {

bool Gleich(const CPunkt& a, double x, double y) { return a.x == x && a.y == y; }

TEST(PolygonMonoton, SortsAndNeverFalls) {
  CPolygonMonoton k;
  // Sorting gives (1,2), (2,1), (3,5), and the middle y is raised to 2.
  k.Neu(0, {{3, 5}, {1, 2}, {2, 1}});
  ASSERT_EQ(k.Kurvenpunkte().size(), 3u);
  EXPECT_TRUE(Gleich(k.Kurvenpunkte()[0], 1, 2));
  EXPECT_TRUE(Gleich(k.Kurvenpunkte()[1], 2, 2));
  EXPECT_TRUE(Gleich(k.Kurvenpunkte()[2], 3, 5));
  EXPECT_TRUE(Gleich(k.Erster(), 1, 2));
  EXPECT_TRUE(Gleich(k.Letzter(), 3, 5));
  EXPECT_TRUE(Gleich(k.Tiefster(), 1, 2));
  EXPECT_TRUE(Gleich(k.Hoechster(), 3, 5));
  EXPECT_TRUE(k.Gebaut());
  EXPECT_TRUE(k.Geaendert());
}

TEST(PolygonMonoton, EqualXKeepTheirOrder) {
  CPolygonMonoton k;
  // Sorting gives (1,1), (2,7), (2,3), and the last y is raised to 7.
  k.Neu(0, {{2, 7}, {1, 1}, {2, 3}});
  EXPECT_TRUE(Gleich(k.Kurvenpunkte()[1], 2, 7));
  EXPECT_TRUE(Gleich(k.Kurvenpunkte()[2], 2, 7));  // raised to its predecessor
}

TEST(PolygonMonoton, ValueCases) {
  CPolygonMonoton k;
  k.Neu(0, {{0, 0}, {10, 50}, {20, 100}});
  struct {
    double x, y;
  } const faelle[] = {{0, 0}, {20, 0}, {10, 50}, {5, 25}, {15, 75}, {-1, 0}, {25, 0}};
  for (const auto& f : faelle) EXPECT_DOUBLE_EQ(k.Wert(f.x), f.y) << f.x;
}

TEST(PolygonMonoton, EmptyInput) {
  CPolygonMonoton k;
  k.Neu(0, {});
  EXPECT_TRUE(k.Kurvenpunkte().empty());
  EXPECT_TRUE(Gleich(k.Erster(), 0, 0));
  EXPECT_TRUE(Gleich(k.Hoechster(), 0, 0));
  EXPECT_EQ(k.Wert(1), 0.0);
  k.Neu(0, {{4, 4}});
  // A single point forms no segment, so Wert is 0 even at that point.
  EXPECT_EQ(k.Wert(4), 0.0);
  EXPECT_TRUE(Gleich(k.Tiefster(), 4, 4));
}

}  // namespace
}  // namespace kalmora
