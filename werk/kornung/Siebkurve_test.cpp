/*
 * Tests CSiebkurve on four things: how many points Fuelle keeps, and interpolation on a
 * three-point curve. It also checks that degenerate lists never yield a non-finite or non-positive
 * size. Finally, a base-course grading must give diameters that match a direct log10 computation,
 * along with the expected KornKennwerte results.
 */
#include "werk/kornung/Siebkurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "werk/kornung/KornKennwerte.h"

namespace kalmora {
namespace {

TEST(Siebkurve, FillStopsAtTheFirstEmptyPassingAnd25Points) {
  CSiebkurve k;
  // The third passing is empty, so only sizes 1 and 2 are stored.
  k.Fuelle("1;2;4;8", "10;40;;90");
  EXPECT_EQ(k.Punkte().size(), 2u);
  std::string groessen;
  std::string durchgaenge;
  for (int i = 1; i <= 30; ++i) {
    groessen += std::to_string(i) + ";";
    durchgaenge += std::to_string(i * 3) + ";";
  }
  // Thirty valid pairs are given, of which only the first 25 are read.
  k.Fuelle(groessen, durchgaenge);
  EXPECT_EQ(k.Punkte().size(), 25u);
}

TEST(Siebkurve, InterpolationCases) {
  CSiebkurve k;
  // Sizes 1, 10 and 100 lie one log decade apart. So √10 sits halfway between the first two and
  // takes the mean passing, (10 + 50) / 2 = 30.
  k.Fuelle("1;10;100", "10;50;100");
  struct {
    double groesse;
    bool gefunden;
    double durchgang;
  } const faelle[] = {
      {1, true, 10},    {10, true, 50},   {std::sqrt(10.0), true, 30},  // log-linear
      {100, true, 100}, {200, true, 100},                               // above the last sieve: 100
      {0.5, false, -7}, {0, false, -7},   {-3, false, -7},              // below the first, and no log
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.groesse);
    // -7 marks an output the call left unwritten; the failing cases expect it unchanged.
    double p = -7;
    EXPECT_EQ(k.DurchgangBeiKorngroesse(f.groesse, p), f.gefunden);
    EXPECT_NEAR(p, f.durchgang, 1e-9);
  }
  double d = -1;
  ASSERT_TRUE(k.KorngroesseBeiDurchgang(30, d));
  EXPECT_NEAR(d, std::sqrt(10.0), 1e-9);
  d = -1;
  // Passing 5 lies below the first point's 10, so no segment holds it and d stays -1.
  EXPECT_FALSE(k.KorngroesseBeiDurchgang(5, d));
  EXPECT_EQ(d, -1);
}

TEST(Siebkurve, DegenerateInputNeverGivesNaN) {
  // Equal neighbouring passings, an empty size, a size typed with a comma, one point only.
  const char* const listen[][2] = {
      {"1;2;4", "20;20;60"}, {";2;4", "5;20;60"}, {"0,063;2;4", "5;20;60"}, {"2", "40"}, {"", ""},
      {"2;2;4", "10;30;60"},
  };
  for (const auto& l : listen) {
    SCOPED_TRACE(l[0]);
    CSiebkurve k;
    // Each curve is built fresh and then probed at passings and sizes around its points. Only
    // values reported as found are checked.
    k.Fuelle(l[0], l[1]);
    for (const double p : {0.0, 5.0, 10.0, 20.0, 30.0, 60.0, 100.0}) {
      double g = -1;
      if (k.KorngroesseBeiDurchgang(p, g)) {
        EXPECT_TRUE(std::isfinite(g));
        EXPECT_GT(g, 0);
      }
    }
    for (const double s : {0.0, 0.063, 1.0, 2.0, 3.0, 4.0, 10.0}) {
      double p = -1;
      if (k.DurchgangBeiKorngroesse(s, p)) {
        EXPECT_TRUE(std::isfinite(p));
      }
    }
  }
  // On a flat stretch the size at that passing is where the curve rises again.
  CSiebkurve flach;
  flach.Fuelle("1;2;4", "20;20;60");
  double g = -1;
  // The flat first segment is skipped. The next one, from (2, 20) to (4, 60), holds passing 20 at
  // its start, so the size is 2.
  ASSERT_TRUE(flach.KorngroesseBeiDurchgang(20, g));
  EXPECT_NEAR(g, 2.0, 1e-9);
}

// A base-course grading: the characteristic values against an independent computation.
TEST(Siebkurve, BaseCourseCurveGivesTheTextbookValues) {
  const double siebe[] = {0.063, 0.5, 2, 5.6, 11.2, 16, 31.5, 45};
  const double durch[] = {4.1, 15, 28, 45, 62, 72, 96, 100};
  CSiebkurve k;
  k.Fuelle("0.063;0.5;2;5.6;11.2;16;31.5;45", "4.1;15;28;45;62;72;96;100");

  // Interpolates log10 of the sieve sizes directly from the arrays, without the axis, and returns
  // -1 outside the passings.
  auto unabhaengig = [&](double p) {
    for (int i = 0; i + 1 < 8; ++i)
      if (durch[i] <= p && p <= durch[i + 1])
        return std::pow(10.0, std::log10(siebe[i]) + (p - durch[i]) / (durch[i + 1] - durch[i]) *
                                                         (std::log10(siebe[i + 1]) - std::log10(siebe[i])));
    return -1.0;
  };
  KornKennwerte kw;
  ASSERT_TRUE(k.KorngroesseBeiDurchgang(10, kw.d10));
  ASSERT_TRUE(k.KorngroesseBeiDurchgang(30, kw.d30));
  ASSERT_TRUE(k.KorngroesseBeiDurchgang(60, kw.d60));
  ASSERT_TRUE(k.DurchgangBeiKorngroesse(0.063, kw.p0063));
  ASSERT_TRUE(k.DurchgangBeiKorngroesse(2, kw.p2));
  EXPECT_NEAR(kw.d10, unabhaengig(10), 1e-9);
  EXPECT_NEAR(kw.d30, unabhaengig(30), 1e-9);
  EXPECT_NEAR(kw.d60, unabhaengig(60), 1e-9);
  // Berechne runs once d10, d30, d60, p0063 and p2 are set; every field checked below is read
  // after it.
  kw.Berechne();

  // Rounded to three decimals so the fixed textbook values can be compared.
  const double d10 = std::round(unabhaengig(10) * 1000) / 1000;
  const double d30 = std::round(unabhaengig(30) * 1000) / 1000;
  const double d60 = std::round(unabhaengig(60) * 1000) / 1000;
  EXPECT_DOUBLE_EQ(d10, 0.193);
  EXPECT_DOUBLE_EQ(d30, 2.258);
  EXPECT_DOUBLE_EQ(d60, 10.323);
  // U and C from the diameters of the curve, each rounded once: 53.4, where the diameters as
  // shown give 53.5.
  EXPECT_DOUBLE_EQ(kw.U, std::round(unabhaengig(60) / unabhaengig(10) * 10) / 10);
  EXPECT_DOUBLE_EQ(kw.C, std::round(unabhaengig(30) * unabhaengig(30) / (unabhaengig(10) * unabhaengig(60)) * 10) / 10);
  EXPECT_DOUBLE_EQ(kw.U, 53.4);
  EXPECT_DOUBLE_EQ(kw.C, 2.6);
  EXPECT_EQ(kw.bodengruppeText, "GW");  // fines 4.1 %, 28 % below 2 mm, U > 6, 1 <= C <= 3
  EXPECT_EQ(kw.kHazenText, "- (U >= 5)");
  // Expected as 0.006 times the square of the unrounded d10.
  EXPECT_NEAR(kw.kMarquen, 0.006 * unabhaengig(10) * unabhaengig(10), 1e-15);
}

}  // namespace
}  // namespace kalmora
