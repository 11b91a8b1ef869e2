#include "werk/pruefung/ProctorDiagramm.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalmora {

namespace {

using S = ProctorDiagramm::Stift;

int Anzahl(const ProctorDiagramm& d, S stift) {
  return static_cast<int>(std::count_if(d.linien.begin(), d.linien.end(),
                                        [stift](const ProctorDiagramm::Linie& l) { return l.stift == stift; }));
}

}  // namespace

TEST(ProctorDiagramm, NothingWithoutTextOrTicks) {
  EXPECT_TRUE(BaueProctorDiagrammImBereich("", 20000, 8000).linien.empty());
  EXPECT_TRUE(BaueProctorDiagrammImBereich("4.0|1.9@2.0|5|2|5|2||", 20000, 8000).linien.empty());
  EXPECT_TRUE(BaueProctorDiagrammImBereich("4.0@4.0|1.9@2.0|5|2|5|2||", 20000, 8000).linien.empty());
}

TEST(ProctorDiagramm, FrameTicksLabelsAndMarks) {
  // Two points: one on xmin (no mark), one inside (two crosses); a straight line between them.
  const ProctorDiagramm d = BaueProctorDiagramm(CDruckDaten("0.0@10.0|1.00@2.00|0.0@5.0|1.0@1.5|0.0@5.0|1.0@1.5||"),
                                                1500, -500, 19500, -6700);
  EXPECT_EQ(Anzahl(d, S::Gitter), 0);
  EXPECT_EQ(Anzahl(d, S::Rahmen), 4 + 4 + 4 + 1);
  ASSERT_EQ(d.texte.size(), 6u);
  EXPECT_EQ(d.texte[0].text, "Wassergehalt [ M.-% ]");
  EXPECT_EQ(d.texte[1].text, "Trockendichte [ Mg/m³ ]");
  EXPECT_EQ(d.texte[1].ausrichtung, ProctorDiagramm::Ausrichtung::SenkrechtUnten);
  // The top tick carries the largest density.
  EXPECT_EQ(d.texte[4].text, "2.00");
  EXPECT_EQ(d.texte[4].y, -500 - 100);
  EXPECT_EQ(d.texte[5].text, "1.00");
  // The straight line from the left border at 1.0 to (5.0, 1.5).
  const ProctorDiagramm::Linie& kurve = d.linien.back();
  EXPECT_EQ(kurve.x1, 1500);
  EXPECT_EQ(kurve.y1, -6700);
  EXPECT_EQ(kurve.x2, 1500 + 9000);
  EXPECT_EQ(kurve.y2, -6700 + 3100);
}

TEST(ProctorDiagramm, FivePointChartHasCurveDashesAndSaturationInside) {
  const std::string text =
      "6.0@8.0@10.0@12.0@14.0|1.95@2.00@2.05@2.10|6.2@8.1@9.9@11.8@13.6|1.952@2.024@2.061@2.043@1.987|"
      "6.2@8.1@9.9@11.8@13.6|1.952@2.024@2.061@2.043@1.987|0.0@10.0@15.0@20.0@25.0@30.0@35.0@40.0@45.0@50.0|"
      "2.650@1.753@1.513@1.331@1.188@1.073@0.978@0.898@0.831@0.772";
  const ProctorDiagramm d = BaueProctorDiagrammImBereich(text, 24000, 9000);
  EXPECT_EQ(Anzahl(d, S::Gitter), 3 + 2);
  for (const ProctorDiagramm::Linie& l : d.linien) {
    if (l.stift == S::Gitter) continue;
    for (int x : {l.x1, l.x2}) {
      EXPECT_GE(x, 1500 - 200);
      EXPECT_LE(x, 24000 - 500);
    }
    for (int y : {l.y1, l.y2}) {
      EXPECT_LE(y, -500);
      EXPECT_GE(y, 1300 - 9000 - 200);
    }
  }
  // Frame, 9 ticks, 10 crosses, 320 curve segments and a quarter of them dashed, and the part of
  // the saturation line inside the window.
  EXPECT_GT(Anzahl(d, S::Rahmen), 4 + 9 + 20 + 320 + 80);
}

}  // namespace kalmora
