#include "werk/kornung/KornKennwerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "common/Separators.h"
#include "werk/kornung/KennwertSpeicher.h"
#include "werk/kornung/Siebkurve.h"

namespace kalmora {
namespace {

TEST(KornKennwerte, UncCAndPermeabilities) {
  struct {
    double d10, d30, d60;
    double U, C;
    const char* marquen;
    const char* hazen;
  } const faelle[] = {
      {0.2, 0.9, 4.0, 20.0, 1.0, "2.400e-04", "- (U >= 5)"},
      {0.1, 0.1, 0.19, 1.9, 0.5, "1.100e-04", "1.160e-04"},    // c = 0.011: U is not above 1.95
      {0.1, 0.2, 0.5, 5.0, 0.8, "8.000e-05", "- (U >= 5)"},    // U = 5.0 takes 0.008
      {0.1, 0.2, 0.49, 4.9, 0.8, "9.000e-05", "1.160e-04"},    // U = 4.9 takes 0.009
      {0.1, 0.3, 1.99, 19.9, 0.5, "7.000e-05", "- (U >= 5)"},  // U = 19.9 takes 0.007
      {0.4, 0.38, 0.32, 0.8, 1.1, "", "1.856e-03"},            // U below 0.95: no Marquen value
      {-1, 0.5, 2, -1, -1, "", "-"},                           // no d10
      // As the curve gives them, with more decimals than shown: each value from them, rounded
      // once (U 19.907, not 2.000 / 0.100 = 20.0 with its c = 0.006).
      {0.10049, 0.5, 2.00049, 19.9, 1.2, "7.069e-05", "- (U >= 5)"},
      {0.12345, 0.13, 0.2, 1.6, 0.7, "1.676e-04", "1.768e-04"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.d60);
    KornKennwerte k;
    k.d10 = f.d10;
    k.d30 = f.d30;
    k.d60 = f.d60;
    k.Berechne();
    EXPECT_DOUBLE_EQ(k.U, f.U);
    EXPECT_DOUBLE_EQ(k.C, f.C);
    EXPECT_EQ(k.kMarquen > 0 ? FormatExponent(k.kMarquen, 3) : "", f.marquen);
    EXPECT_EQ(k.kHazenText, f.hazen);
  }
}

TEST(KornKennwerte, SoilGroups) {
  struct {
    double p0063, p2, U, C;
    const char* gruppe;
  } const faelle[] = {
      {3.0, 45, 8.0, 2.0, "GW"},    {3.0, 45, 8.0, 0.5, "GI"},    {3.0, 45, 6.0, 2.0, "GE"},
      {3.0, 61, 6.0, 2.0, "SE"},    {15.0, 45, 8, 2, "GU, GT"},   {15.0, 61, 8, 2, "SU, ST"},
      {40.0, 45, 8, 2, "GU*, GT*"}, {40.0, 61, 8, 2, "SU*, ST*"}, {40.1, 45, 8, 2, "-"},
      {-1, 45, 8, 2, "-"},          {3.0, -1, 8, 2, "-"},         {3.0, 60, 6.0, 2.0, "GE"},  // P2 = 60 is still gravel
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gruppe);
    // d values that give exactly the wanted U and C: d10 = 1, d60 = U, d30 = sqrt(C * U).
    KornKennwerte k;
    k.d10 = 1;
    k.d60 = f.U;
    k.d30 = std::sqrt(f.C * f.U);
    k.p0063 = f.p0063;
    k.p2 = f.p2;
    k.Berechne();
    ASSERT_DOUBLE_EQ(k.U, f.U);
    EXPECT_EQ(k.bodengruppeText, f.gruppe);
  }
}

TEST(KornKennwerte, RoundingOfTheInputs) {
  KornKennwerte k;
  k.d10 = 0.12345;
  k.d50 = 3.9996;
  k.p0063 = 4.06;
  k.p2 = 27.5;
  k.Berechne();
  // The diameters stay as the curve gives them (shown with three decimals); the passings that
  // name the soil group are those shown.
  EXPECT_DOUBLE_EQ(k.d10, 0.12345);
  EXPECT_DOUBLE_EQ(k.d50, 3.9996);
  EXPECT_DOUBLE_EQ(k.p0063, 4.1);
  EXPECT_DOUBLE_EQ(k.p2, 28);
}

TEST(KennwertSpeicher, DisplayTextsAndPrintValues) {
  KennwertSpeicher s;
  s.SetzeKennwertZahl("kw_U", 12.3);
  s.SetzeKennwertZahl("kw_d10", 0.25);
  s.SetzeKennwertZahl("kw_C", -1);  // not stored
  s.SetzeKennwertZahl("kw_Marquen", 0.00024);
  s.SetzeKennwertText("kw_Hazen", "- (U >= 5)");
  s.SetzeKennwertText("kw_Bodengruppe", "GW");
  EXPECT_EQ(s.FormatiereKennwert(0), "12.3");
  EXPECT_EQ(s.FormatiereKennwert(1), "");
  EXPECT_EQ(s.FormatiereKennwert(2), "2.400e-04");
  EXPECT_EQ(s.FormatiereKennwert(3), "- (U >= 5)");
  EXPECT_EQ(s.FormatiereKennwert(4), "0.250");
  EXPECT_EQ(s.FormatiereKennwert(10), "GW");
  EXPECT_EQ(s.FormatiereKennwert(11), "");
  EXPECT_EQ(s.FormatiereKennwert(-1), "");
  EXPECT_EQ(HoleKennwertDef(42).schluessel, "kw_U");

  const std::string bf(kSepBF);
  EXPECT_EQ(s.BildeKennwertListe("#kw_U#kw_d10#"), "U [-]" + bf + "12.3|d10 [mm]" + bf + "0.250");
  EXPECT_EQ(s.BildeKennwertListe("#"), "");
  EXPECT_EQ(s.BildeKennwertListe(""), "U [-]" + bf + "12.3|k (Marquen) [m/s]" + bf + "2.400e-04|k (Hazen) [m/s]" + bf +
                                          "- (U >= 5)|d10 [mm]" + bf + "0.250|Bodengruppe" + bf + "GW");
  s.SetzeKennwertZahl("kw_U", 0);
  EXPECT_EQ(s.HoleKennwertZahl("kw_U"), -1.0);
  s.Leere();
  EXPECT_EQ(s.HoleKennwertText("kw_Bodengruppe"), "");
}

}  // namespace
}  // namespace kalmora

namespace kalmora {
namespace {

// U of the curve through `durchgaenge` on `turm` (both ";"-separated), or -1 where it has none.
double UDerKurve(const std::string& turm, const std::string& durchgaenge) {
  CSiebkurve kurve;
  kurve.Fuelle(turm, durchgaenge);
  KornKennwerte k;
  kurve.KorngroesseBeiDurchgang(10, k.d10);
  kurve.KorngroesseBeiDurchgang(60, k.d60);
  k.Berechne();
  return k.U;
}

// The largest difference between U of the curve through the passings of `massen` (rows 0, the
// rest, to the last) and U of the curve through the passings the table shows (row 0 to a tenth,
// the others whole), over gradings `naechste` makes; `beispiel` names the grading where it lies.
template <typename Erzeuger>
double GroessteDifferenzVonU(const std::string& turm, int anzahl, Erzeuger naechste, std::string& beispiel) {
  double groesste = 0;
  for (int g = 0; g < anzahl; ++g) {
    const std::vector<double> massen = naechste();
    double summe = 0;
    for (const double m : massen) summe += m;
    if (summe < 1) continue;
    std::string genau, gezeigt;
    double laufend = 0;
    for (std::size_t k = 0; k + 1 < massen.size(); ++k) {
      laufend += massen[k];
      const double p = laufend * 100.0 / summe;
      genau += FormatDecimalValue(p) + ";";
      gezeigt += FormatFixed(p, k == 0 ? 1 : 0) + ";";
    }
    const double uGenau = UDerKurve(turm, genau);
    const double uGezeigt = UDerKurve(turm, gezeigt);
    if (uGenau < 0 || uGezeigt < 0 || std::fabs(uGenau - uGezeigt) <= groesste) continue;
    groesste = std::fabs(uGenau - uGezeigt);
    beispiel = "U " + FormatFixed(uGenau, 1) + " of the masses, " + FormatFixed(uGezeigt, 1) + " of " + gezeigt;
  }
  return groesste;
}

// The curve runs through the passings of the masses, not through the whole-number passings the
// table shows; U read off those shown passings differs. The largest differences over continuous
// gradings (a power curve to D with some fines, as mixes and sands run) and over gradings of any
// shape (random masses: single sizes, gaps, flat stretches) are what the README declares; a
// change of the curve or of U that moves them shows here.
TEST(KornKennwerte, UOfTheMassesAgainstUOfTheShownPassings) {
  const std::string turm = "0.063;0.125;0.25;0.5;1;2;4;8;16;31.5";
  const std::vector<double> siebe = {0.063, 0.125, 0.25, 0.5, 1, 2, 4, 8, 16, 31.5};
  std::uint32_t zustand = 20240517;
  const auto zufall = [&zustand] {
    zustand = zustand * 1664525u + 1013904223u;
    return (zustand >> 8) / static_cast<double>(1u << 24);
  };
  const auto aufZehntel = [](double m) { return std::round(m * 10) / 10; };

  // P(d) = f + (100 - f) (d / D)^n for D from 2 to 31.5 mm, n from 0.25 to 0.8 and fines f of 1
  // to 12 % below 0.063 mm; masses
  // of 1000 to 5000 g to a tenth of a gram.
  std::string stetigBeispiel;
  const double stetig = GroessteDifferenzVonU(
      turm, 20000,
      [&] {
        const double groesstkorn = siebe[5 + static_cast<std::size_t>(zufall() * 5)];
        const double n = 0.25 + zufall() * 0.55;
        const double fein = 1 + zufall() * 11;
        const double gesamt = 1000 + zufall() * 4000;
        std::vector<double> massen;
        double vorher = 0;
        for (const double d : siebe) {
          const double p = std::min(100.0, fein + (100 - fein) * std::pow(d / groesstkorn, n));
          massen.push_back(aufZehntel((p - vorher) * gesamt / 100));
          vorher = p;
        }
        massen.push_back(aufZehntel((100 - vorher) * gesamt / 100));
        return massen;
      },
      stetigBeispiel);

  // Rows 0 (the rest) to 10 (above 31.5) of random masses, a third of them empty.
  std::string beliebigBeispiel;
  const double beliebig = GroessteDifferenzVonU(
      turm, 20000,
      [&] {
        std::vector<double> massen(siebe.size() + 1);
        for (double& m : massen) {
          const double r = zufall();
          m = r < 0.3 ? 0.0 : aufZehntel(std::pow(r, 4) * 1000.0);
        }
        return massen;
      },
      beliebigBeispiel);

  std::cout << "largest difference of U, continuous gradings: " << FormatFixed(stetig, 1) << " (" << stetigBeispiel
            << ")\nlargest difference of U, gradings of any shape: " << FormatFixed(beliebig, 1) << " ("
            << beliebigBeispiel << ")\n";
  // The figures the README states.
  EXPECT_EQ(FormatFixed(stetig, 1), "106.3");
  EXPECT_EQ(FormatFixed(beliebig, 1), "171.1");
}

}  // namespace
}  // namespace kalmora
