#include "werk/pruefung/ProctorAuswertung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "werk/pruefung/ProctorTestHilfen.h"

namespace kalmora {

namespace {

// Cylinder A with a mass of 4000 g, Δ 1.0 cm in every column given.
ProctorEingabe MitZylinderA() {
  ProctorEingabe e;
  UebernehmeZylinder(e, ZylinderAusGeraetesatz("999|A|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"));
  return e;
}

void Spalte(ProctorEingabe& e, int c, const char* mT, const char* mTmd, const char* mTmf, const char* mzmf) {
  ProctorSpalte& s = e.spalten[static_cast<std::size_t>(c)];
  s.mT = mT;
  s.mTmd = mTmd;
  s.mTmf = mTmf;
  s.delta = "1.0";
  s.mzmf = mzmf;
}

// The published five-point test: w 6.2, 8.1, 9.9, 11.8, 13.6 %, ρd 1.952, 2.024, 2.061, 2.043,
// 1.987 Mg/m³, ρs 2.65, no oversize.
ProctorEingabe FuenfPunkte() {
  ProctorEingabe e = MitZylinderA();
  Spalte(e, 0, "50.0", "150.0", "156.2", "5790.6");
  Spalte(e, 1, "50.0", "150.0", "158.1", "5889.9");
  Spalte(e, 2, "50.0", "150.0", "159.9", "5956.5");
  Spalte(e, 3, "50.0", "150.0", "161.8", "5972.9");
  Spalte(e, 4, "50.0", "150.0", "163.6", "5949.7");
  e.rhoS = "2.65";
  return e;
}

// Points typed as water content and dry density.
ProctorEingabe Punkte(const std::vector<std::pair<double, double>>& punkte, const char* rhoS = "2.65") {
  return proctortest::PunkteEingabe(punkte, rhoS);
}

}  // namespace

TEST(ProctorAuswertung, WorkedColumnValues) {
  ProctorEingabe e = MitZylinderA();
  Spalte(e, 0, "50", "150", "160", "5900");
  e.rhoS = "2.65";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  EXPECT_EQ(e.spalten[0].w, "10.0");
  EXPECT_EQ(e.spalten[0].mT, "50.0");
  EXPECT_EQ(e.spalten[0].h, "12.0");
  EXPECT_EQ(e.spalten[0].mz, "4000.0");
  EXPECT_EQ(a.spalten[0].v, "863.9");
  EXPECT_EQ(a.spalten[0].rhoF, "2.199");
  EXPECT_EQ(a.spalten[0].rhoD, "1.999");
  EXPECT_EQ(a.spalten[0].n, "24.6");
  // V · ρd + mz of the unrounded values: md = 1900 / 1.1 = 1727.27 g.
  EXPECT_EQ(a.spalten[0].trockenmasse, "5727.3");
  EXPECT_EQ(a.spalten[0].wStrich, "");
  // A column without Δ has nothing.
  EXPECT_EQ(a.spalten[1].v, "");
  EXPECT_FALSE(a.ueberkorn);
  // One point: on the chart, but no curve and no results.
  EXPECT_TRUE(g.zeichenbar);
  EXPECT_EQ(g.punkteW, "10.0");
  EXPECT_EQ(g.punkteRho, "1.999");
  EXPECT_EQ(a.tabelle.w[0], "");
  EXPECT_EQ(a.ergebnisse[4], 0);
  EXPECT_EQ(g.saettigungW, "0.0@10.0@15.0@20.0@25.0@30.0@35.0@40.0@45.0@50.0");
  EXPECT_EQ(GetField(g.saettigungRho, '@', 0), "2.650");
}

TEST(ProctorAuswertung, OversizeCorrection) {
  ProctorEingabe e = MitZylinderA();
  Spalte(e, 0, "50", "150", "160", "5900");
  e.ueberkorn = "20";
  e.wUeberkorn = "2";
  e.rhoSUeberkorn = "2.65";
  e.rhoS = "2.70";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  EXPECT_TRUE(a.ueberkorn);
  EXPECT_EQ(e.ueberkorn, "20.0");
  EXPECT_EQ(e.rhoSUeberkorn, "2.650");
  EXPECT_EQ(a.spalten[0].wStrich, "8.4");
  EXPECT_EQ(a.spalten[0].rhoDStrich, "2.076");
  EXPECT_EQ(g.punkteW, "8.4");
  EXPECT_EQ(g.punkteWOhne, "10.0");

  // A share of 0, or below 0.0001 %, is no oversize.
  for (const char* klein : {"0", "0.00001"}) {
    ProctorEingabe f = e;
    f.ueberkorn = klein;
    const ProctorAuswertung b = BerechneProctor(f, d, g);
    EXPECT_FALSE(b.ueberkorn) << klein;
    EXPECT_EQ(f.ueberkorn, "");
    EXPECT_EQ(b.spalten[0].wStrich, "");
  }

  // The five-point curve (wPr 10.247 %, ρPr 2.0616 through the unrounded dry densities) with 20 %
  // oversize of 2 % water and 2.65 Mg/m³: w'Pr = 0.8 · 10.247 + 0.2 · 2 = 8.598 %,
  // ρ'Pr = 0.8 · 2.0616 + 0.9 · 0.2 · 2.65 = 2.1263.
  ProctorEingabe fuenf = FuenfPunkte();
  fuenf.ueberkorn = "20";
  fuenf.wUeberkorn = "2";
  fuenf.rhoSUeberkorn = "2.65";
  const ProctorAuswertung k = BerechneProctor(fuenf, d, g);
  EXPECT_NEAR(k.ergebnisse[4] * 100, 10.247, 0.05);
  EXPECT_NEAR(k.ergebnisse[6], 0.8 * k.ergebnisse[4] + 0.2 * 0.02, 1e-12);
  EXPECT_NEAR(k.ergebnisse[6] * 100, 8.598, 0.04);
  EXPECT_NEAR(k.ergebnisse[7], 0.8 * k.ergebnisse[5] + 0.9 * 0.2 * 2.65, 1e-12);
  EXPECT_EQ(k.tabelle.w[0], "8.6");
  EXPECT_EQ(k.tabelle.wOhne, "10.2");
  EXPECT_EQ(k.tabelle.rho[0], "2.126");
  SpeichereProctor(fuenf, k, d);
  EXPECT_EQ(d.HoleFeld(3, 4), "10.2");
  EXPECT_EQ(d.HoleFeld(3, 6), "8.6");
  EXPECT_EQ(d.HoleFeld(3, 7), "2.126");
}

TEST(ProctorAuswertung, PublishedFivePointTest) {
  ProctorEingabe e = FuenfPunkte();
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  const char* rhoD[] = {"1.952", "2.024", "2.061", "2.043", "1.987"};
  const char* w[] = {"6.2", "8.1", "9.9", "11.8", "13.6"};
  for (std::size_t c = 0; c < 5; ++c) {
    EXPECT_EQ(e.spalten[c].w, w[c]);
    EXPECT_EQ(a.spalten[c].rhoD, rhoD[c]);
  }
  const ProctorTabelle& t = a.tabelle;
  EXPECT_EQ(t.w[0], "10.2");
  EXPECT_EQ(t.rho[0], "2.062");
  // Within the display's decimals of the spline through the published values (10.247 %, 2.0621):
  // the curve runs through the unrounded dry densities of the masses.
  EXPECT_NEAR(a.ergebnisse[4] * 100, 10.247, 0.05);
  EXPECT_NEAR(a.ergebnisse[5], 2.0621, 0.0005);
  EXPECT_EQ(a.ergebnisse[6], -999);
  // Crossings 98 % left/right, 97 %, 95 % (the curve stays above 95 % to the last point).
  const char* schnitte[] = {"8.0", "12.6", "7.4", "13.2", "6.4", ""};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(t.w[i + 1], schnitte[i]) << i;
  EXPECT_EQ(t.rho[1], "2.020");  // 98 % of 2.0616, the curve's maximum before any rounding
  EXPECT_EQ(t.rho[2], "2.000");
  EXPECT_EQ(t.rho[3], "1.959");
  EXPECT_EQ(t.n[0], "22.2");
  EXPECT_EQ(t.na[0], "1.1");
  EXPECT_EQ(t.na[6], "");
  EXPECT_EQ(t.wOhne, t.w[0]);
  EXPECT_EQ(t.rhoOhne, t.rho[0]);
  EXPECT_EQ(g.autoX, "6.0@8.0@10.0@12.0@14.0");
  EXPECT_EQ(g.autoY, "1.95@2.00@2.05@2.10");
  EXPECT_TRUE(g.automatisch);
  EXPECT_EQ(d.HoleFeld(2, 27), "6.0");
  EXPECT_EQ(d.HoleFeld(2, 28), "14.0");
  EXPECT_EQ(d.HoleFeld(2, 29), "1.95");
  EXPECT_EQ(d.HoleFeld(2, 30), "2.10");
  EXPECT_EQ(g.manuellX, g.autoX);
  EXPECT_TRUE(a.hinweis.empty()) << a.hinweis;

  SpeichereProctor(e, a, d);
  EXPECT_EQ(d.HoleFeld(3, 3), "2.650");
  EXPECT_EQ(d.HoleFeld(3, 4), "10.2");
  EXPECT_EQ(d.HoleFeld(3, 5), "2.062");
  EXPECT_EQ(d.HoleFeld(3, 6), "");
  EXPECT_EQ(d.HoleFeld(3, 7), "");
  EXPECT_EQ(d.HoleFeld(2, 3), "620.000@810.000@990.000@1180.000@1360.000");
  EXPECT_EQ(d.HoleFeld(4, 28), "942.5");
  EXPECT_EQ(d.HoleElement(4, 20, 0), "2.062");
}

TEST(ProctorAuswertung, ExactlyThreePointsMakeACurveTwoDoNot) {
  ProctorEingabe e = FuenfPunkte();
  e.spalten[3] = {};
  e.spalten[4] = {};
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  EXPECT_GT(BerechneProctor(e, d, g).ergebnisse[5], 2.0);
  e.spalten[2] = {};
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  EXPECT_EQ(a.ergebnisse[5], 0);
  EXPECT_EQ(a.tabelle.rho[0], "");
  EXPECT_EQ(g.punkteW, "6.2@8.1");
  SpeichereProctor(e, a, d);
  EXPECT_EQ(d.HoleFeld(3, 4), "");
  EXPECT_EQ(d.HoleFeld(3, 5), "");
}

TEST(ProctorAuswertung, ZeroVolumeAndEqualWaterContentsGiveNoNumbersButAReason) {
  ProctorEingabe e = FuenfPunkte();
  e.spalten[1].delta = "12.0";  // Δ = h1: no volume
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  ProctorAuswertung a = BerechneProctor(e, d, g);
  EXPECT_EQ(a.spalten[1].v, "0.0");
  EXPECT_EQ(a.spalten[1].rhoF, "");
  EXPECT_NE(a.hinweis.find("Spalte 2"), std::string::npos) << a.hinweis;

  ProctorEingabe f = FuenfPunkte();
  f.spalten[1] = f.spalten[0];
  a = BerechneProctor(f, d, g);
  EXPECT_EQ(a.tabelle.w[0], "");
  EXPECT_EQ(a.tabelle.rho[0], "");
  EXPECT_NE(a.hinweis.find("denselben Wassergehalt"), std::string::npos) << a.hinweis;
  for (const std::string& text : a.tabelle.w) EXPECT_EQ(text.find("nan"), std::string::npos);

  // A dry mass of 0.
  ProctorEingabe h = FuenfPunkte();
  h.spalten[0].mTmd = "50";
  a = BerechneProctor(h, d, g);
  EXPECT_EQ(h.spalten[0].w, "");
  EXPECT_NE(a.hinweis.find("Trockenmasse"), std::string::npos);
}

TEST(ProctorAuswertung, DeletingAllPointsEmptiesTheChartPoints) {
  ProctorEingabe e = FuenfPunkte();
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  BerechneProctor(e, d, g);
  for (ProctorSpalte& s : e.spalten) s.delta.clear();
  BerechneProctor(e, d, g);
  EXPECT_FALSE(g.zeichenbar);
  EXPECT_EQ(g.punkteW, "");
  EXPECT_EQ(g.punkteRhoOhne, "");
}

TEST(ProctorAuswertung, WaterContentWithoutDeltaIsNoPoint) {
  ProctorEingabe e = FuenfPunkte();
  e.spalten[5].mT = "50";
  e.spalten[5].mTmd = "150";
  e.spalten[5].mTmf = "170";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  BerechneProctor(e, d, g);
  EXPECT_EQ(e.spalten[5].w, "20.0");
  EXPECT_EQ(g.punkteW, "6.2@8.1@9.9@11.8@13.6");
}

TEST(ProctorAuswertung, ManualModeSavesNoMassesAndScalesWaterContent) {
  ProctorEingabe e = FuenfPunkte();
  e.manuell = true;
  e.spalten[0].w = "8,5";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  EXPECT_EQ(e.spalten[0].w, "8.5");
  SpeichereProctor(e, a, d);
  EXPECT_EQ(d.HoleFeld(2, 22), "1");
  EXPECT_EQ(d.HoleFeld(2, 0), "");
  EXPECT_EQ(d.HoleFeld(2, 1), "");
  EXPECT_EQ(d.HoleFeld(2, 2), "");
  EXPECT_EQ(d.HoleElement(2, 3, 0), "850.000");
  const ProctorEingabe wieder = LadeProctorEingabe(d);
  EXPECT_TRUE(wieder.manuell);
  EXPECT_EQ(wieder.spalten[0].w, "8.5");
  EXPECT_EQ(wieder.spalten[0].mz, "4000.0");
}

TEST(ProctorAuswertung, RecordWithoutSectionTwoOpensEmptyAndSavesModeZero) {
  CProctorDatensatz d;
  ProctorEingabe e = LadeProctorEingabe(d);
  EXPECT_FALSE(e.manuell);
  EXPECT_EQ(e.spalten[0].mT, "");
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  SpeichereProctor(e, a, d);
  EXPECT_EQ(d.HoleFeld(2, 22), "0");
  EXPECT_EQ(d.HoleFeld(3, 4), "");
}

TEST(ProctorAuswertung, SaveAndLoadRoundTrip) {
  ProctorEingabe e = FuenfPunkte();
  e.ueberkorn = "12.5";
  e.wUeberkorn = "1.5";
  e.rhoSUeberkorn = "2.7";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  SpeichereProctor(e, a, d);
  EXPECT_EQ(d.HoleFeld(2, 7), "1250.000");
  EXPECT_FALSE(d.HoleFeld(3, 6).empty());
  ProctorEingabe f = LadeProctorEingabe(d);
  ProctorDiagrammDaten g2;
  BerechneProctor(f, d, g2);
  EXPECT_EQ(f.zylinder.form, "A");
  EXPECT_EQ(f.ueberkorn, "12.5");
  for (std::size_t c = 0; c < kProctorSpalten; ++c) {
    EXPECT_EQ(f.spalten[c].w, e.spalten[c].w) << c;
    EXPECT_EQ(f.spalten[c].mzmf, e.spalten[c].mzmf) << c;
  }
  EXPECT_EQ(g2.punkteW, g.punkteW);
}

// A damaged record (a percentage that is no number) opens with that text, never with 0, and
// the results it feeds stay empty.
TEST(ProctorAuswertung, DamagedStoredPercentageLoadsAsStoredAndIsNotComputed) {
  struct Fall {
    const char* was;
    int feld;  // -1: the water content of column 1
    const char* gespeichert;
  } const faelle[] = {{"w", -1, "abc"}, {"oversize share", 7, "12a"}, {"oversize water", 8, "1,2,3"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ProctorEingabe e = FuenfPunkte();
    e.ueberkorn = "12.5";
    e.wUeberkorn = "1.5";
    e.rhoSUeberkorn = "2.7";
    e.manuell = f.feld < 0;
    if (e.manuell)
      for (std::size_t c = 0; c < 5; ++c) e.spalten[c].w = std::to_string(6 + 2 * c);
    CProctorDatensatz d;
    ProctorDiagrammDaten g;
    SpeichereProctor(e, BerechneProctor(e, d, g), d);
    ASSERT_FALSE(d.HoleFeld(3, 7).empty());
    if (f.feld < 0)
      d.SetzeElement(2, 3, 0, f.gespeichert);
    else
      d.SetzeFeld(2, f.feld, f.gespeichert);
    ProctorEingabe geladen = LadeProctorEingabe(d);
    EXPECT_EQ(f.feld < 0 ? geladen.spalten[0].w : f.feld == 7 ? geladen.ueberkorn : geladen.wUeberkorn, f.gespeichert);
    ProctorDiagrammDaten g2;
    const ProctorAuswertung a = BerechneProctor(geladen, d, g2);
    SpeichereProctor(geladen, a, d);
    EXPECT_EQ(d.HoleFeld(3, 7), "");
  }
}

// A typo in a measurement stays as typed, never as 0 or as the number it begins with: the values
// of its column that need it stay empty, and so do the curve, the table and the four results,
// since leaving one point out would move the optimum. The other columns are computed.
TEST(ProctorAuswertung, TypoInAMeasurementLeavesItsColumnAndTheResultsEmpty) {
  struct Fall {
    const char* was;
    std::string ProctorSpalte::*zelle;  // column 3 (index 2), or nullptr for a single value
    std::string ProctorEingabe::*einzeln;
    const char* text;
    bool manuell;
  };
  using S = ProctorSpalte;
  using E = ProctorEingabe;
  const Fall faelle[] = {
      {"mT", &S::mT, nullptr, "abc", false},
      {"mT + md", &S::mTmd, nullptr, "1x0", false},
      {"mT + mf", &S::mTmf, nullptr, "159,9,1", false},
      {"delta", &S::delta, nullptr, "l.0", false},
      {"mz + mf", &S::mzmf, nullptr, "5956.5g", false},
      {"w typed", &S::w, nullptr, "9,9%", true},
      {"oversize share", nullptr, &E::ueberkorn, "2O", false},
      {"oversize water", nullptr, &E::wUeberkorn, "2x", false},
      {"oversize density", nullptr, &E::rhoSUeberkorn, "2.65.", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ProctorEingabe e = FuenfPunkte();
    if (f.manuell) {
      e.manuell = true;
      const char* w[] = {"6.2", "8.1", "9.9", "11.8", "13.6"};
      for (std::size_t c = 0; c < 5; ++c) e.spalten[c].w = w[c];
    }
    if (f.einzeln != nullptr) {
      e.ueberkorn = "20";
      e.wUeberkorn = "2";
      e.rhoSUeberkorn = "2.65";
      e.*f.einzeln = f.text;
    } else {
      e.spalten[2].*f.zelle = f.text;
    }
    CProctorDatensatz d;
    ProctorDiagrammDaten g;
    const ProctorAuswertung a = BerechneProctor(e, d, g);
    EXPECT_EQ(f.einzeln != nullptr ? e.*f.einzeln : e.spalten[2].*f.zelle, f.text) << "kept as typed";
    if (f.einzeln == nullptr) {
      EXPECT_EQ(a.spalten[2].rhoD, "");
      EXPECT_EQ(a.spalten[2].n, "");
      EXPECT_EQ(a.spalten[1].rhoD, "2.024") << "the other columns are computed";
    } else {
      EXPECT_FALSE(a.ueberkorn);
      for (std::size_t c = 0; c < 5; ++c) {
        EXPECT_EQ(a.spalten[c].wStrich, "") << c;
        EXPECT_EQ(a.spalten[c].rhoDStrich, "") << c;
        EXPECT_EQ(a.spalten[c].n, "") << c << ": the formula needs the oversize";
      }
    }
    for (std::size_t i = 4; i < 8; ++i) EXPECT_LE(a.ergebnisse[i], 0) << i;
    EXPECT_EQ(a.tabelle.w[0], "");
    EXPECT_EQ(a.tabelle.rho[0], "");
    EXPECT_EQ(a.tabelle.wOhne, "");
    EXPECT_EQ(a.tabelle.rhoOhne, "");
    EXPECT_EQ(g.punkteW, "") << "no curve";
    EXPECT_FALSE(g.zeichenbar);
    SpeichereProctor(e, a, d);
    for (int feld = 4; feld < 8; ++feld) EXPECT_EQ(d.HoleFeld(3, feld), "") << feld;
    // Percentages are kept × 100: a typo is not stored as the number it begins with.
    if (f.zelle == &S::w) {
      EXPECT_EQ(d.HoleElement(2, 3, 2), "");
    }
    if (f.einzeln == &E::wUeberkorn) {
      EXPECT_EQ(d.HoleFeld(2, 8), "");
    }
  }

  // Each cell's own consequences.
  ProctorEingabe e = FuenfPunkte();
  e.spalten[2].mTmd = "1x0";
  e.spalten[3].delta = "l.0";
  e.spalten[4].mzmf = "5949,7g";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  ProctorAuswertung a = BerechneProctor(e, d, g);
  EXPECT_EQ(e.spalten[2].w, "");
  EXPECT_EQ(a.spalten[2].v, "863.9");
  EXPECT_EQ(a.spalten[2].rhoF, "2.265");
  EXPECT_EQ(a.spalten[3].v, "");
  EXPECT_EQ(a.spalten[4].v, "863.9");
  EXPECT_EQ(a.spalten[4].rhoF, "");
  EXPECT_EQ(a.spalten[0].rhoD, "1.952");

  // Typed right, the same test gives its results again.
  e.spalten[2].mTmd = "150";
  e.spalten[3].delta = "1";
  e.spalten[4].mzmf = "5949.7";
  a = BerechneProctor(e, d, g);
  EXPECT_EQ(a.tabelle.w[0], "10.2");
  EXPECT_EQ(a.tabelle.rho[0], "2.062");

  // Masses left in disabled fields do not count once the water contents are typed.
  ProctorEingabe m = FuenfPunkte();
  m.manuell = true;
  const char* w[] = {"6.2", "8.1", "9.9", "11.8", "13.6"};
  for (std::size_t c = 0; c < 5; ++c) m.spalten[c].w = w[c];
  m.spalten[2].mT = "abc";
  a = BerechneProctor(m, d, g);
  EXPECT_EQ(m.spalten[2].mT, "abc");
  EXPECT_EQ(a.tabelle.w[0], "10.2");
}

// ρs feeds the porosities, air voids and the saturation line, not the curve: a typo there empties
// what needs it and keeps the optimum.
TEST(ProctorAuswertung, TypoInTheParticleDensityLeavesPorositiesEmpty) {
  ProctorEingabe e = FuenfPunkte();
  e.rhoS = "2,6S";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  EXPECT_EQ(e.rhoS, "2,6S");
  for (std::size_t c = 0; c < 5; ++c) {
    EXPECT_EQ(a.spalten[c].n, "") << c;
    EXPECT_EQ(a.spalten[c].na, "") << c;
  }
  for (const std::string& n : a.tabelle.n) EXPECT_EQ(n, "");
  for (const std::string& na : a.tabelle.na) EXPECT_EQ(na, "");
  EXPECT_EQ(a.tabelle.w[0], "10.2");
  EXPECT_EQ(a.tabelle.rho[0], "2.062");
  SpeichereProctor(e, a, d);
  EXPECT_EQ(d.HoleFeld(3, 3), "");
  EXPECT_EQ(d.HoleFeld(3, 5), "2.062");
}

// A value the test cannot give, typed or following from a column's masses (a wet sample lighter
// than nothing, a Δ above the cylinder, a dry mass below 0, a wet mass below the dry one), is named
// with the input it comes from and shown as nothing; the curve and its results wait, as for a
// typo, rather than leave the point out (which moved the optimum) or correct with an oversize
// share above 100 %. The particle density feeds only the porosities. The ranges of the water
// content and the dry density are the catalogue's.
TEST(ProctorAuswertung, AValueTheTestCannotGiveIsNamedAndTheResultsWait) {
  using S = ProctorSpalte;
  using E = ProctorEingabe;
  struct Fall {
    const char* was;
    std::string S::*zelle;  // in column 3 (index 2), or nullptr for a single value
    std::string E::*einzeln;
    const char* text;
    const char* grund;
    bool manuell = false;
  };
  const Fall faelle[] = {
      {"wet cylinder lighter than empty", &S::mzmf, nullptr, "3900",
       "Feuchtdichte ρf, Spalte 3 „-0.116“ (möglich: über 0 Mg/m³)"},
      {"wet cylinder as heavy as empty", &S::mzmf, nullptr, "4000",
       "Feuchtdichte ρf, Spalte 3 „0.000“ (möglich: über 0 Mg/m³)"},
      {"delta above the cylinder", &S::delta, nullptr, "13", "Probenvolumen V, Spalte 3 „-78.5“ (möglich: über 0 cm³)"},
      {"dry mass below 0", &S::mTmd, nullptr, "40", "Trockenmasse md, Spalte 3 „-10.0“ (möglich: über 0 g)"},
      {"wet mass below the dry one", &S::mTmf, nullptr, "140", "Wassergehalt w, Spalte 3 „-10.0“ (möglich: ab 0 M.-%)"},
      {"water content typed below 0", &S::w, nullptr, "-0,5", "Wassergehalt w, Spalte 3 „-0,5“ (möglich: ab 0 M.-%)",
       true},
      {"oversize share above 100", nullptr, &E::ueberkorn, "150", "Überkorn Anteil ü „150“ (möglich: 0 bis 100 %)"},
      {"oversize share below 0", nullptr, &E::ueberkorn, "-5", "Überkorn Anteil ü „-5“ (möglich: 0 bis 100 %)"},
      {"oversize water content below 0", nullptr, &E::wUeberkorn, "-2",
       "Überkorn Wassergehalt wü „-2“ (möglich: ab 0 M.-%)"},
      {"oversize particle density 0", nullptr, &E::rhoSUeberkorn, "0",
       "Überkorn Korndichte ρsü „0“ (möglich: über 0 Mg/m³)"},
      {"particle density 0", nullptr, &E::rhoS, "0", "Korndichte ρs „0“ (möglich: über 0 Mg/m³)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ProctorEingabe e = FuenfPunkte();
    if (f.manuell) {
      e.manuell = true;
      const char* w[] = {"6.2", "8.1", "9.9", "11.8", "13.6"};
      for (std::size_t c = 0; c < 5; ++c) e.spalten[c].w = w[c];
    }
    if (f.einzeln != nullptr && f.einzeln != &E::rhoS) {
      e.ueberkorn = "20";
      e.wUeberkorn = "2";
      e.rhoSUeberkorn = "2.65";
    }
    if (f.einzeln != nullptr)
      e.*f.einzeln = f.text;
    else
      e.spalten[2].*f.zelle = f.text;
    CProctorDatensatz d;
    ProctorDiagrammDaten g;
    const ProctorAuswertung a = BerechneProctor(e, d, g);
    ASSERT_EQ(a.unmoeglich.size(), 1u);
    const ProctorUnmoeglich& u = a.unmoeglich[0];
    EXPECT_EQ(u.grund, f.grund);
    EXPECT_EQ(u.zelle, f.zelle);
    EXPECT_EQ(u.einzeln, f.einzeln);
    if (f.zelle != nullptr) {
      EXPECT_EQ(u.spalte, 2);
      EXPECT_EQ(a.spalten[2].rhoD, "");
      EXPECT_EQ(a.spalten[2].n, "");
      EXPECT_EQ(a.spalten[1].rhoD, "2.024") << "the other columns are computed";
    } else {
      EXPECT_EQ(e.*f.einzeln, f.text) << "kept as typed";
    }
    SpeichereProctor(e, a, d);
    if (f.einzeln == &E::rhoS) {
      EXPECT_EQ(a.tabelle.w[0], "10.2") << "the curve does not need it";
      EXPECT_EQ(a.spalten[0].n, "");
      EXPECT_EQ(d.HoleFeld(3, 3), "");
      EXPECT_EQ(d.HoleFeld(3, 5), "2.062");
      continue;
    }
    EXPECT_FALSE(a.ueberkorn);
    for (std::size_t i = 4; i < 8; ++i) EXPECT_LE(a.ergebnisse[i], 0) << i;
    EXPECT_EQ(a.tabelle.w[0], "");
    EXPECT_EQ(a.tabelle.rho[0], "");
    EXPECT_EQ(g.punkteW, "") << "no curve";
    for (int feld = 0; feld < 8; ++feld) {
      if (feld == 3) continue;  // ρs
      EXPECT_EQ(d.HoleFeld(3, feld), "") << feld;
    }
  }
  // The edges the test can give are computed: no oversize water, a water content of 0.
  ProctorEingabe e = FuenfPunkte();
  e.ueberkorn = "20";
  e.wUeberkorn = "0";
  e.rhoSUeberkorn = "2.65";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  ProctorAuswertung a = BerechneProctor(e, d, g);
  EXPECT_TRUE(a.unmoeglich.empty());
  EXPECT_TRUE(a.ueberkorn);
  EXPECT_GT(a.ergebnisse[7], 2.0);
  e = FuenfPunkte();
  e.spalten[0].mTmf = "150";   // as wet as dry
  e.spalten[0].mzmf = "5700";  // the dry point below the others: a curve, no wiggle
  a = BerechneProctor(e, d, g);
  EXPECT_TRUE(a.unmoeglich.empty());
  EXPECT_EQ(e.spalten[0].w, "0.0");
  EXPECT_EQ(a.spalten[0].rhoD, "1.968");
  EXPECT_EQ(g.punkteW.substr(0, 4), "0.0@") << "a point of the curve";
}

TEST(ProctorAuswertung, ColumnSortIsStableWithEmptyLast) {
  ProctorEingabe e;
  e.manuell = true;
  const char* w[] = {"7.1", "", "5.0", "7.1"};
  const char* delta[] = {"a", "b", "c", "d"};
  for (std::size_t c = 0; c < 4; ++c) {
    e.spalten[c].w = w[c];
    e.spalten[c].delta = delta[c];
    e.spalten[c].mz = "m";
  }
  SortiereSpaltenNachWassergehalt(e);
  const char* erwartetW[] = {"5.0", "7.1", "7.1", ""};
  const char* erwartetDelta[] = {"c", "a", "d", "b"};
  for (std::size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(e.spalten[c].w, erwartetW[c]) << c;
    EXPECT_EQ(e.spalten[c].delta, erwartetDelta[c]) << c;
    EXPECT_EQ(e.spalten[c].mz, "m");
  }
}

// A typed water content that is no number sorts with the empty ones, not as 0 to the front.
TEST(ProctorAuswertung, ColumnSortPutsATypoLast) {
  ProctorEingabe e;
  e.manuell = true;
  const char* w[] = {"7.1", "x5", "5.0", ""};
  for (std::size_t c = 0; c < 4; ++c) e.spalten[c].w = w[c];
  SortiereSpaltenNachWassergehalt(e);
  const char* erwartet[] = {"5.0", "7.1", "x5", ""};
  for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(e.spalten[c].w, erwartet[c]) << c;
}

TEST(ProctorAuswertung, CylinderFromDeviceRecord) {
  const ProctorZylinder z = ZylinderAusGeraetesatz("999|Name|100,5|120|300|2500|3|25|0,5|9|4100||||1");
  EXPECT_EQ(z.form, "B");
  EXPECT_EQ(z.d1, "100.5");
  EXPECT_EQ(z.groesstkorn, "0.5");
  EXPECT_EQ(z.maxUeberkorn, "9");
  EXPECT_EQ(z.masse, "4100");
  EXPECT_EQ(ZylinderAusGeraetesatz("999|x||||||||||||7").form, "");
  EXPECT_EQ(ZylinderAusGeraetesatz("").form, "");
}

TEST(ProctorAuswertung, AxisDialogValuesAndChecks) {
  struct Fall {
    const char *xv, *xb, *yv, *yb;
    bool ok;
  } faelle[] = {
      {"4.00", "4.01", "1.80", "2.10", false}, {"4.00", "14.00", "1.80", "10.5", false},
      {"4.00", "14.00", "1.80", "10", true},   {"-1", "14", "1.8", "2.1", false},
      {"4", "14", "2.1", "2.11", false},       {"", "", "", "", false},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(PruefeProctorAchsen({f.xv, f.xb, f.yv, f.yb}).empty(), f.ok) << f.xv << " " << f.xb << " " << f.yb;
  EXPECT_EQ(PruefeProctorAchsen({"4.00", "4.01", "1", "2"}), "Die Werte für die x-Achse sind unzulässig!");
  EXPECT_EQ(PruefeProctorAchsen({"4", "14", "1", "10.5"}), "Die Werte für die y-Achse sind unzulässig!");

  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  SetzeProctorAchsen(d, g, 1, {"4.00", "8.00", "1.90", "2.00"});
  EXPECT_EQ(d.HoleFeld(2, 26), "1");
  EXPECT_FALSE(g.automatisch);
  EXPECT_EQ(g.manuellX, "4.0@6.0@8.0");
  EXPECT_EQ(g.manuellY, "1.90@1.95@2.00");
  g.autoX = "A";
  g.autoY = "B";
  EXPECT_EQ(GetField(BildeProctorDiagrammText(g, d), '|', 0), "4.0@6.0@8.0");
  EXPECT_EQ(d.HoleFeld(5, 1), "1.90@1.95@2.00");
  SetzeProctorAchsen(d, g, 0, {"", "", "", ""});
  EXPECT_EQ(d.HoleFeld(2, 26), "0");
  EXPECT_EQ(d.HoleFeld(2, 27), "4.00");
  EXPECT_EQ(BildeProctorDiagrammText(g, d), "A|B||||||");
}

}  // namespace kalmora

namespace kalmora {

// Every cell of the worksheet, as typed: a text holding any separator or escape of the record, a
// number with more decimals than the cell shows, is saved into the record and read back as typed
// (the masses unless the water contents are typed, then those); saved again, no byte changes.
// Generated over the page's cells: a cell missing here fails the count.
TEST(ProctorAuswertung, EveryCellIsSavedAndReadBackAsTyped) {
  using Z = std::string ProctorZylinder::*;
  using S = std::string ProctorSpalte::*;
  using E = std::string ProctorEingabe::*;
  const Z zylinder[] = {&ProctorZylinder::form,        &ProctorZylinder::masse,     &ProctorZylinder::d1,
                        &ProctorZylinder::h1,          &ProctorZylinder::fallhoehe, &ProctorZylinder::fallgewicht,
                        &ProctorZylinder::schichten,   &ProctorZylinder::schlaege,  &ProctorZylinder::groesstkorn,
                        &ProctorZylinder::maxUeberkorn};
  // mz and h follow the cylinder.
  const S spalte[] = {&ProctorSpalte::mT, &ProctorSpalte::mTmd,  &ProctorSpalte::mTmf,
                      &ProctorSpalte::w,  &ProctorSpalte::delta, &ProctorSpalte::mzmf};
  const E einzeln[] = {&ProctorEingabe::ueberkorn, &ProctorEingabe::wUeberkorn, &ProctorEingabe::rhoSUeberkorn,
                       &ProctorEingabe::rhoS};
  EXPECT_EQ(sizeof(ProctorZylinder), std::size(zylinder) * sizeof(std::string));
  EXPECT_EQ(sizeof(ProctorSpalte), (std::size(spalte) + 2) * sizeof(std::string));

  const std::vector<std::string> texte = {"a[b", "c]d",      "e|f",      "g@h",     "i;j",           "k{l",
                                          "m}n", "o\u00BFp", "q{{CR}}r", "{{SEM}}", "{{GKA}}{{AT}}", "{",
                                          "}",   "@",        "|",        "Ä§ß€"};
  // Percentages are kept as numbers (× 100): a text there is no value to keep.
  const auto prozent = [](const void* zelle, const ProctorEingabe& e, const ProctorSpalte& s) {
    return zelle == &e.ueberkorn || zelle == &e.wUeberkorn || zelle == &s.w;
  };
  for (const bool manuell : {false, true}) {
    for (const bool zahlen : {true, false}) {
      SCOPED_TRACE(std::string(manuell ? "manual" : "computed") + (zahlen ? ", numbers" : ", texts"));
      ProctorEingabe e;
      e.manuell = manuell;
      std::vector<std::pair<std::string*, std::string>> getippt;
      std::size_t n = 0;
      const auto setze = [&](std::string& zelle, const ProctorSpalte* s) {
        const bool gespeichert = s == nullptr || (manuell ? &zelle == &s->w : &zelle != &s->w);
        if (!gespeichert || (!zahlen && prozent(&zelle, e, s != nullptr ? *s : e.spalten[0]))) return;
        // Distinct numbers with more decimals than any cell shows (a percentage's trailing zeros
        // are not kept apart in its stored form × 100).
        zelle = zahlen ? std::to_string(1 + n % 9) + "." + std::to_string(234 + n) + "7" : texte[n % texte.size()];
        getippt.emplace_back(&zelle, zelle);
        ++n;
      };
      for (const Z z : zylinder) setze(e.zylinder.*z, nullptr);
      for (ProctorSpalte& s : e.spalten)
        for (const S z : spalte) setze(s.*z, &s);
      for (const E z : einzeln) setze(e.*z, nullptr);

      CProctorDatensatz d;
      ProctorDiagrammDaten g;
      SpeichereProctor(e, BerechneProctor(e, d, g), d);
      ASSERT_FALSE(d.Beschaedigt());
      EXPECT_EQ(d.Text().find("{{CR}}"), std::string::npos);
      ProctorEingabe gelesen = LadeProctorEingabe(d);
      // The cells of the page read back, each against what was typed into it.
      const auto* basis = reinterpret_cast<const char*>(&e);
      for (const auto& [zelle, text] : getippt) {
        const std::ptrdiff_t versatz = reinterpret_cast<const char*>(zelle) - basis;
        const auto* wieder = reinterpret_cast<const std::string*>(reinterpret_cast<const char*>(&gelesen) + versatz);
        EXPECT_EQ(*wieder, text) << "cell at " << versatz;
      }
      const std::string einmal = d.Text();
      SpeichereProctor(gelesen, BerechneProctor(gelesen, d, g), d);
      EXPECT_EQ(d.Text(), einmal) << "a second save changes no byte";
    }
  }
}

// The curve is fitted through the points in ascending water content, whatever order the columns
// were typed in: the five published points typed wettest first give the published optimum
// (10.25 % / 2.0621), not the 10.46 % / 2.0604 of a spline run backwards. The columns keep their
// typed order in the record.
TEST(ProctorAuswertung, TheColumnOrderDoesNotMoveTheOptimum) {
  const ProctorEingabe aufsteigend = FuenfPunkte();
  ProctorEingabe absteigend = MitZylinderA();
  for (std::size_t c = 0; c < 5; ++c) absteigend.spalten[c] = aufsteigend.spalten[4 - c];
  absteigend.rhoS = "2.65";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  ProctorEingabe e = aufsteigend;
  const ProctorAuswertung auf = BerechneProctor(e, d, g);
  CProctorDatensatz d2;
  ProctorDiagrammDaten g2;
  const ProctorAuswertung ab = BerechneProctor(absteigend, d2, g2);
  EXPECT_NEAR(ab.ergebnisse[4] * 100, 10.247, 0.05);
  EXPECT_NEAR(ab.ergebnisse[5], 2.0621, 0.0005);
  EXPECT_EQ(ab.ergebnisse[4], auf.ergebnisse[4]);
  EXPECT_EQ(ab.ergebnisse[5], auf.ergebnisse[5]);
  EXPECT_EQ(ab.tabelle.w, auf.tabelle.w);
  EXPECT_EQ(ab.tabelle.rho, auf.tabelle.rho);
  EXPECT_EQ(ab.tabelle.na, auf.tabelle.na);
  // The chart draws its curve through its points in list order: ascending, as the evaluation.
  EXPECT_EQ(g2.punkteW, g.punkteW);
  EXPECT_EQ(g2.punkteRho, g.punkteRho);
  SpeichereProctor(absteigend, ab, d2);
  EXPECT_EQ(d2.HoleFeld(2, 3), "1360.000@1180.000@990.000@810.000@620.000") << "typed order kept";
  EXPECT_EQ(d2.HoleFeld(3, 4), "10.2");
  EXPECT_EQ(d2.HoleFeld(3, 5), "2.062");
}

// A curve the physics or the measured points forbid gives no result: it is named, the table and
// the results stay empty, the record's results too, and the chart gets no curve to draw.
//  (a) near-equal water contents: the spline between them shoots up to ρPr 178.246 (244.315 in
//      ascending order), far above the particle density;
//  (b) a wiggle whose maximum, 2.195 at 4.9 %, lies 0.043 above every measured point;
//  (c) the curve above the particle density of 2.00 given for the published points;
//  (d) near-equal water contents again, without a particle density to hold the curve against:
//      the maximum rises far above every measured dry density;
//  (e) the published points with the wet neighbour of the highest one moved to 0.05 % beside it:
//      the curve overshoots to 2.164, 0.10 above every measured point.
TEST(ProctorAuswertung, ACurveThePhysicsOrItsShapeForbidsGivesNoResult) {
  struct Fall {
    const char* was;
    std::vector<std::pair<double, double>> punkte;
    const char* rhoS;
    const char* grund;
  };
  const std::vector<std::pair<double, double>> fuenf = {
      {6.2, 1.952}, {8.1, 2.024}, {9.9, 2.061}, {11.8, 2.043}, {13.6, 1.987}};
  const Fall faelle[] = {
      {"(a)", {{5.45, 2.012}, {5.4495, 2.063}, {5.4505, 2.113}, {10.0, 2.006}}, "2,65", "über der Korndichte"},
      {"(b)", {{4.0, 2.061}, {5.4, 2.100}, {5.5, 2.060}, {8.0, 2.152}, {10.0, 2.006}}, "2.65", "höchsten Messpunkt"},
      {"(c)", fuenf, "2.00", "über der Korndichte"},
      {"(d)", {{5.45, 2.012}, {5.4495, 2.063}, {5.4505, 2.113}, {10.0, 2.006}}, "", "höchsten Messpunkt"},
      {"(e)", {{6.2, 1.952}, {8.1, 2.024}, {9.9, 2.061}, {9.95, 2.043}, {13.6, 1.987}}, "2.65", "höchsten Messpunkt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ProctorEingabe e = Punkte(f.punkte, f.rhoS);
    CProctorDatensatz d;
    ProctorDiagrammDaten g;
    const ProctorAuswertung a = BerechneProctor(e, d, g);
    EXPECT_NE(a.kurve.find(f.grund), std::string::npos) << a.kurve;
    EXPECT_NE(a.hinweis.find(a.kurve), std::string::npos) << a.hinweis;
    for (std::size_t i = 4; i < 8; ++i) EXPECT_LE(a.ergebnisse[i], 0) << i << ": " << a.ergebnisse[i];
    for (const std::string& t : a.tabelle.w) EXPECT_EQ(t, "");
    for (const std::string& t : a.tabelle.rho) EXPECT_EQ(t, "");
    EXPECT_EQ(a.tabelle.rhoOhne, "");
    EXPECT_FALSE(g.zeichenbar);
    EXPECT_EQ(g.punkteW, "");
    SpeichereProctor(e, a, d);
    for (int feld = 4; feld < 8; ++feld) EXPECT_EQ(d.HoleFeld(3, feld), "") << feld;
    EXPECT_EQ(d.HoleElement(4, 20, 0), "");
    // The measured columns are still computed and shown.
    EXPECT_FALSE(a.spalten[0].rhoD.empty());
  }
}

// Generated point sets, each typed in every order of its columns: the published points, near-equal
// neighbours (from exactly equal to 0.5 % apart), a scattered set, shifted and tilted ones. No
// stored Proctor result lies above the particle density or has a 98 % crossing on the wrong side of
// the optimum; the order of the columns changes nothing; the published points
// keep their figures.
TEST(ProctorAuswertung, NoOrderOfAnyPointSetStoresAResultThePhysicsForbids) {
  using Satz = std::vector<std::pair<double, double>>;
  const Satz fuenf = {{6.2, 1.952}, {8.1, 2.024}, {9.9, 2.061}, {11.8, 2.043}, {13.6, 1.987}};
  std::vector<std::pair<std::string, Satz>> saetze = {{"published", fuenf}};
  for (const double abstand : {0.0, 0.0005, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5}) {
    Satz s = fuenf;
    s[3].first = s[2].first + abstand;  // the wet neighbour of the highest point
    saetze.push_back({"near " + FormatFixed(abstand, 4), s});
    Satz t = {{5.45, 2.012}, {5.45 - abstand, 2.063}, {5.45 + abstand, 2.113}, {10.0, 2.006}};
    saetze.push_back({"nahe beieinander " + FormatFixed(abstand, 4), t});
  }
  for (const double neigung : {-0.03, -0.01, 0.01, 0.03}) {
    Satz s = fuenf;
    for (auto& [w, rho] : s) rho += neigung * (w - 9.9);
    saetze.push_back({"tilted " + FormatFixed(neigung, 2), s});
  }
  // Scattered: densities moved by a fixed pseudo-random sequence of up to ±0.06.
  unsigned zustand = 12345;
  for (int n = 0; n < 6; ++n) {
    Satz s = fuenf;
    for (auto& [w, rho] : s) {
      zustand = zustand * 1103515245u + 12345u;
      rho += (static_cast<double>((zustand >> 16) % 1201) - 600) / 10000;
    }
    saetze.push_back({"scattered " + std::to_string(n), s});
  }
  saetze.push_back({"wiggle", {{4.0, 2.061}, {5.4, 2.100}, {5.5, 2.060}, {8.0, 2.152}, {10.0, 2.006}}});
  saetze.push_back({"rising", {{4.0, 1.90}, {6.0, 1.95}, {8.0, 2.00}, {10.0, 2.05}, {12.0, 2.10}}});

  int gespeichert = 0;
  int abgelehnt = 0;
  for (const auto& [name, satz] : saetze) {
    SCOPED_TRACE(name);
    std::vector<std::size_t> folge(satz.size());
    for (std::size_t i = 0; i < folge.size(); ++i) folge[i] = i;
    std::optional<ProctorAuswertung> erste;
    do {
      Satz s;
      for (std::size_t i : folge) s.push_back(satz[i]);
      ProctorEingabe e = Punkte(s);
      CProctorDatensatz d;
      ProctorDiagrammDaten g;
      const ProctorAuswertung a = BerechneProctor(e, d, g);
      if (!erste) {
        erste = a;
        // What the record stores of it.
        SpeichereProctor(e, a, d);
        if (!d.HoleFeld(3, 5).empty()) {
          ++gespeichert;
          EXPECT_LE(ParseNumber(d.HoleFeld(3, 5)), 2.65);
        } else {
          ++abgelehnt;
        }
        if (name == "published") {
          EXPECT_EQ(d.HoleFeld(3, 4), "10.2");
          EXPECT_EQ(d.HoleFeld(3, 5), "2.062");
        }
      } else {
        ASSERT_EQ(a.ergebnisse, erste->ergebnisse) << "the order of the columns changes the result";
        ASSERT_EQ(a.tabelle.w, erste->tabelle.w);
        ASSERT_EQ(a.kurve.empty(), erste->kurve.empty()) << a.kurve;
      }
      if (a.ergebnisse[5] <= 0) continue;
      EXPECT_LE(a.ergebnisse[5], 2.65);
      // No overshoot: within 0.02 Mg/m³ of the highest measured point.
      double hoechste = 0;
      for (const auto& [w, rho] : satz) hoechste = std::max(hoechste, rho);
      EXPECT_LE(a.ergebnisse[5], hoechste + 0.02);
      // The 98 % crossings the table shows: the rising one on the dry side of the optimum, the
      // falling one on its wet side.
      const double wPr = a.ergebnisse[4] * 100;
      if (!a.tabelle.w[1].empty()) {
        EXPECT_LT(ParseNumber(a.tabelle.w[1]), wPr);
      }
      if (!a.tabelle.w[2].empty()) {
        EXPECT_GT(ParseNumber(a.tabelle.w[2]), wPr);
      }
    } while (std::next_permutation(folge.begin(), folge.end()));
  }
  // The table holds both kinds.
  EXPECT_GT(gespeichert, 5);
  EXPECT_GT(abgelehnt, 5);
}

// The dry densities of the curve come from the water contents as computed, never as shown: the
// published points with the wet masses typed to two decimals (w 6.24 ... 13.56 %, shown 6.2 ...
// 13.6) give ρPr 2.06287; with the dry densities from the water contents as shown, 2.06225.
TEST(ProctorAuswertung, TheCurveUsesTheWaterContentsAsComputedNotAsShown) {
  ProctorEingabe e = FuenfPunkte();
  const char* nass[] = {"156.24", "158.14", "159.86", "161.84", "163.56"};
  for (std::size_t c = 0; c < 5; ++c) e.spalten[c].mTmf = nass[c];
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  EXPECT_EQ(e.spalten[0].w, "6.2");
  EXPECT_EQ(e.spalten[4].w, "13.6");
  EXPECT_NEAR(a.ergebnisse[5], 2.06287, 0.000005);
}

namespace {

using Satz = std::vector<std::pair<double, double>>;

// A point set evaluated in the order given.
ProctorAuswertung Werte(const Satz& satz, const char* rhoS) {
  ProctorEingabe e = proctortest::PunkteEingabe(satz, rhoS);
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  return BerechneProctor(e, d, g);
}

double HoechsterPunkt(const Satz& satz) {
  double hoechster = 0;
  for (const auto& [w, rho] : satz) hoechster = std::max(hoechster, rho);
  return hoechster;
}

// Every order of the columns gives the same evaluation as the first; `folgen` limits how many are
// tried (0: all).
void PruefeJedeReihenfolge(const Satz& satz, const char* rhoS, const ProctorAuswertung& erste, int folgen = 0) {
  std::vector<std::size_t> folge(satz.size());
  for (std::size_t i = 0; i < folge.size(); ++i) folge[i] = i;
  int n = 0;
  while (std::next_permutation(folge.begin(), folge.end()) && (folgen == 0 || n < folgen)) {
    ++n;
    Satz s;
    for (const std::size_t i : folge) s.push_back(satz[i]);
    const ProctorAuswertung a = Werte(s, rhoS);
    ASSERT_EQ(a.ergebnisse, erste.ergebnisse) << "the order of the columns changes the result";
    ASSERT_EQ(a.tabelle.w, erste.tabelle.w);
    ASSERT_EQ(a.hinweis, erste.hinweis);
  }
}

}  // namespace

// The sets an outside test of the curve found, each in every order of its columns. A result is
// refused exactly when the points do not support it: its maximum more than 0.02 Mg/m³ above every
// measured point, above ρs, or far beyond the saturation line; an ordinary curve (a flat top, a
// wet-side plateau) gives its result; a maximum at the first or last point stands with a note.
TEST(ProctorAuswertung, TheMeasuredPointsDecideWhetherTheCurveGivesAResult) {
  const Satz fuenf = {{6.2, 1.952}, {8.1, 2.024}, {9.9, 2.061}, {11.8, 2.043}, {13.6, 1.987}};
  Satz fuenfDichterNachbar = fuenf;
  fuenfDichterNachbar[1].first = 9.6;
  struct Fall {
    const char* was;
    Satz punkte;
    const char* rhoS;
    const char* abgelehnt;  // a part of the refusal's message; nullptr: a result
    double wPr = 0;         // the result: wPr [%] within 0.15, ρPr [Mg/m³] within `toleranz`
    double rhoPr = 0;
    double toleranz = 0;
    double links = 0;  // the 98 % crossings [%] within 0.2 (0: not checked)
    double rechts = 0;
    const char* rand = nullptr;  // a part of the note on a maximum at the edge; nullptr: none
  };
  const Fall faelle[] = {
      // A flat top, its maximum 0.004 above the highest point.
      {"flat top", {{8.6, 2.195}, {9.7, 2.196}, {11.7, 2.193}, {13.0, 2.152}}, "", nullptr, 10.8, 2.200, 0.001},
      {"flat top with rho s",
       {{5.47, 1.9622}, {7.90, 1.9651}, {10.10, 1.9639}, {12.30, 1.8913}},
       "2.62",
       nullptr,
       9.2,
       1.970,
       0.001},
      {"overshoot beside a deep dry neighbour",
       {{7.0, 2.100}, {7.1, 2.160}, {7.2, 2.105}, {9.5, 2.120}, {11.5, 2.050}},
       "2.65",
       "über dem höchsten Messpunkt"},
      {"overshoot 0.084",
       {{4.2, 1.904}, {6.8, 1.952}, {7.3, 1.950}, {7.5, 1.981}, {10.7, 1.878}},
       "",
       "über dem höchsten Messpunkt"},
      {"overshoot beside a deep wet neighbour",
       {{4.0, 2.006}, {6.0, 2.152}, {8.5, 2.060}, {8.6, 2.100}, {10.0, 2.061}},
       "",
       "über dem höchsten Messpunkt"},
      {"published with the dry neighbour at 9.6 %", fuenfDichterNachbar, "2.65", "über dem höchsten Messpunkt"},
      {"wet-side plateau",
       {{8.93, 1.685}, {11.27, 1.735}, {14.5, 1.6968}, {16.93, 1.6962}, {19.87, 1.5679}, {22.87, 1.423}},
       "2.65",
       nullptr,
       11.4,
       1.735,
       0.001,
       9.4,
       14.0},
      {"rising only", {{4.0, 1.95}, {6.0, 2.00}, {8.0, 2.05}}, "2.65", nullptr, 8.0, 2.05, 0.0005, 0, 0, "nassesten"},
      {"falling only",
       {{4.0, 2.05}, {6.0, 2.00}, {8.0, 1.95}},
       "2.65",
       nullptr,
       4.0,
       2.05,
       0.0005,
       0,
       0,
       "trockensten"},
      {"rising again at the wettest point",
       {{5.7, 2.095}, {7.3, 2.076}, {9.3, 2.050}, {11.3, 1.999}, {12.3, 2.131}},
       "",
       nullptr,
       12.3,
       2.131,
       0.0005,
       0,
       0,
       "nassesten"},
      {"published", fuenf, "2.65", nullptr, 10.247, 2.0621, 0.005, 8.0, 12.6},
      {"published with rho s 2.07", fuenf, "2.07", "Sättigungslinie"},
      {"published with rho s 2.00", fuenf, "2.00", "über der Korndichte"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const ProctorAuswertung a = Werte(f.punkte, f.rhoS);
    if (f.abgelehnt != nullptr) {
      EXPECT_NE(a.kurve.find(f.abgelehnt), std::string::npos) << a.kurve;
      EXPECT_NE(a.hinweis.find(a.kurve), std::string::npos) << a.hinweis;
      for (std::size_t i = 4; i < 8; ++i) EXPECT_LE(a.ergebnisse[i], 0) << i;
      for (const std::string& t : a.tabelle.w) EXPECT_EQ(t, "");
    } else {
      EXPECT_EQ(a.kurve, "");
      EXPECT_NEAR(a.ergebnisse[4] * 100, f.wPr, 0.15) << a.hinweis;
      EXPECT_NEAR(a.ergebnisse[5], f.rhoPr, f.toleranz) << a.hinweis;
      EXPECT_LE(a.ergebnisse[5], HoechsterPunkt(f.punkte) + 0.02);
      if (f.links > 0) {
        EXPECT_NEAR(ParseNumber(a.tabelle.w[1]), f.links, 0.2) << a.tabelle.w[1];
      }
      if (f.rechts > 0) {
        EXPECT_NEAR(ParseNumber(a.tabelle.w[2]), f.rechts, 0.2) << a.tabelle.w[2];
      }
      if (f.rand != nullptr) {
        EXPECT_NE(a.hinweis.find("am Rand des gemessenen Bereichs"), std::string::npos) << a.hinweis;
        EXPECT_NE(a.hinweis.find(f.rand), std::string::npos) << a.hinweis;
      } else {
        EXPECT_EQ(a.hinweis, "");
      }
    }
    PruefeJedeReihenfolge(f.punkte, f.rhoS, a);
  }
}

namespace {

// Lab-like point sets from a seeded generator (the same sets on every run and machine): a true
// curve of one of five materials, its maximum below the saturation line (air voids 2-10 %), a
// parabola on each side (the wet side up to 2.2 times narrower) going over into a straight line,
// with a flat top or a wet-side plateau now and then, measured at 3-6 water contents 1-3 % apart (now and then a close
// pair) around its optimum, each density with a scatter of up to 0.010 Mg/m³.
class Laborpunkte {
 public:
  explicit Laborpunkte(std::uint64_t saat) : m_zufall(saat) {}

  struct Satz {
    ::kalmora::Satz punkte;  // in ascending water content
    std::string rhoS;
    double wOpt = 0;
    const char* art = "";
  };

  Satz Naechster() {
    struct Art {
      const char* name;
      double wVon, wBis;      // optimum [%]
      double d98Von, d98Bis;  // distance of the 98 % line from the optimum on the dry side [%]
      double steilBis;        // the wet side up to this many times narrower
      double flachBis;        // width of a flat top [%]
    };
    static constexpr Art kArten[] = {{"Kies", 4, 8, 2.5, 5, 1.8, 1.5},
                                     {"Sand", 6, 12, 2, 4.5, 2, 1},
                                     {"Schluff", 10, 17, 2, 4, 2.2, 0.5},
                                     {"Ton", 14, 20, 2, 4, 2.2, 0},
                                     {"Recycling", 8, 16, 2.5, 5, 1.6, 2}};
    const Art& art = kArten[Ganz(5)];
    Satz s;
    s.art = art.name;
    double rhoS = 0;
    double rhoMax = 0;
    double luftporen = 0;
    do {
      s.wOpt = Zwischen(art.wVon, art.wBis);
      rhoS = Zwischen(2.55, 2.80);
      luftporen = Zwischen(0.02, 0.10);
      rhoMax = (1 - luftporen) / (1 / rhoS + s.wOpt / 100);
    } while (rhoMax < 1.5 || rhoMax > 2.3);
    s.rhoS = FormatFixed(rhoS, 3);
    const double d98 = Zwischen(art.d98Von, art.d98Bis);
    const double trocken = 0.02 * rhoMax / (d98 * d98);
    const double steil = Zwischen(1, art.steilBis);
    const double nass = trocken * steil * steil;
    // Away from the optimum a side runs straight: the dry one rising by 0.02-0.04 Mg/m³ per %, the
    // wet one falling at most as steeply as the line of its air voids.
    const double anstieg = Zwischen(0.02, 0.04);
    const double abfall = rhoMax * rhoMax / (1 - luftporen) / 100;
    const auto seite = [](double a, double steigung, double x) {
      const double knick = steigung / (2 * a);
      return x < knick ? a * x * x : a * knick * knick + steigung * (x - knick);
    };
    const double flach = Ganz(3) == 0 ? Zwischen(0, art.flachBis) : 0;
    // A wet-side plateau: the curve stays level for a while, some way beyond the optimum.
    const bool plateau = Ganz(6) == 0;
    const double plateauAb = Zwischen(1, 3);
    const double plateauLang = Zwischen(1, 3);
    const auto kurve = [&](double w) {
      double x = w - s.wOpt;
      if (x < 0) return rhoMax - seite(trocken, anstieg, std::max(0.0, -x - flach / 2));
      x = std::max(0.0, x - flach / 2);
      if (plateau && x > plateauAb) x = std::max(plateauAb, x - plateauLang);
      // Never beyond 1 % air voids: the wet side runs along the saturation line.
      return std::min(rhoMax - seite(nass, abfall, x), 0.99 / (1 / rhoS + w / 100));
    };
    const int n = 3 + Ganz(4);
    std::vector<double> abstaende;
    double w = 0;
    do {
      abstaende.clear();
      for (int i = 0; i + 1 < n; ++i) abstaende.push_back(Zwischen(1, 3));
      if (n > 3 && Ganz(5) == 0) abstaende[static_cast<std::size_t>(Ganz(n - 1))] = Zwischen(0.3, 0.8);
      double spanne = 0;
      for (const double a : abstaende) spanne += a;
      // The optimum somewhere between the first and the last point, the driest at 1 % or more.
      w = s.wOpt - Zwischen(0.1, 0.9) * spanne;
    } while (w < 1);
    const double streuung = Zwischen(0, 0.010);
    for (int i = 0; i < n; ++i) {
      if (i > 0) w += abstaende[static_cast<std::size_t>(i - 1)];
      const double gemessen = std::round(w * 100) / 100;
      s.punkte.push_back({gemessen, kurve(gemessen) + Zwischen(-streuung, streuung)});
    }
    return s;
  }

 private:
  double Zwischen(double von, double bis) {
    return von + (bis - von) * static_cast<double>(m_zufall() >> 11) * 0x1.0p-53;
  }
  int Ganz(int n) { return static_cast<int>(m_zufall() % static_cast<std::uint64_t>(n)); }
  std::mt19937_64 m_zufall;
};

}  // namespace

// 12,000 lab-like sets whose optimum lies inside the points: at least 99.5 % give a result, none
// more than 0.02 Mg/m³ above its highest point, and every order of the columns gives the same (all
// orders of every 40th set, the reverse and two more of the others).
TEST(ProctorAuswertung, LabLikePointSetsGiveTheirResult) {
  Laborpunkte erzeuger(20261216);
  constexpr int kSaetze = 12000;
  int ergebnisse = 0;
  int amRand = 0;
  double groessteUeberhoehung = -1;
  std::map<std::string, int> abgelehnt;
  for (int i = 0; i < kSaetze; ++i) {
    const Laborpunkte::Satz s = erzeuger.Naechster();
    SCOPED_TRACE(std::to_string(i) + " " + s.art);
    Satz rueckwaerts(s.punkte.rbegin(), s.punkte.rend());
    const ProctorAuswertung a = Werte(rueckwaerts, s.rhoS.c_str());
    PruefeJedeReihenfolge(rueckwaerts, s.rhoS.c_str(), a, i % 40 == 0 ? 0 : 2);
    {
      const ProctorAuswertung auf = Werte(s.punkte, s.rhoS.c_str());
      ASSERT_EQ(auf.ergebnisse, a.ergebnisse);
      ASSERT_EQ(auf.hinweis, a.hinweis);
    }
    if (a.ergebnisse[5] > 0) {
      ++ergebnisse;
      const double ueber = a.ergebnisse[5] - HoechsterPunkt(s.punkte);
      groessteUeberhoehung = std::max(groessteUeberhoehung, ueber);
      EXPECT_LE(ueber, 0.02);
      if (a.hinweis.find("am Rand") != std::string::npos) ++amRand;
    } else {
      ++abgelehnt[a.kurve.substr(0, 40)];
    }
  }
  const double anteil = static_cast<double>(ergebnisse) / kSaetze;
  std::cout << "lab-like sets: " << ergebnisse << " of " << kSaetze << " give a result ("
            << FormatFixed(anteil * 100, 2) << " %), " << amRand << " at the edge of the points, largest overshoot "
            << FormatFixed(groessteUeberhoehung, 4) << " Mg/m³\n";
  for (const auto& [grund, anzahl] : abgelehnt) std::cout << "  refused " << anzahl << ": " << grund << "\n";
  EXPECT_GE(anteil, 0.995);
}

}  // namespace kalmora
