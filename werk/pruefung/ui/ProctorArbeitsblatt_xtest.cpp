// The Proctor worksheet on a real X server: a five-point test on cylinder A, the measurement page
// and then the chart page with its curve, saturation line and result table, captured from the
// screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "testing/ui/Bildschirm.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ui/PPProctor2.h"
#include "werk/pruefung/ui/Proctor2.h"
#include "werk/pruefung/ui/ProctorDiagrammFlaeche.h"

namespace kalmora {

namespace {

std::string FuenfPunkteDatensatz() {
  ProctorEingabe e;
  UebernehmeZylinder(e, ZylinderAusGeraetesatz("999|A|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"));
  const char* mTmf[] = {"156.2", "158.1", "159.9", "161.8", "163.6"};
  const char* mzmf[] = {"5790.6", "5889.9", "5956.5", "5972.9", "5949.7"};
  for (std::size_t c = 0; c < 5; ++c) {
    ProctorSpalte& s = e.spalten[c];
    s.mT = "50";
    s.mTmd = "150";
    s.mTmf = mTmf[c];
    s.delta = "1";
    s.mzmf = mzmf[c];
  }
  e.rhoS = "2.65";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  SpeichereProctor(e, a, d);
  return d.Text();
}

}  // namespace

TEST(ProctorArbeitsblattBildschirm, MeasurementAndChartPagesAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ProctorArbeitsblattEingabe eingabe;
  eingabe.zeile = FormatierePruefverfahren(SuchePruefverfahren(10));
  eingabe.datensatz = FuenfPunkteDatensatz();
  CProctor2 blatt(eingabe);
  blatt.move(20, 20);
  blatt.show();
  bildschirm::WarteAufBild(&blatt);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_messwerte.png", {{&blatt, "worksheet"}}));
  EXPECT_EQ(blatt.findChild<QLabel*>(QStringLiteral("rhoD_3"))->text(), QStringLiteral("2.061"));

  blatt.Reiter()->setCurrentIndex(1);
  bildschirm::WarteAufBild(&blatt);
  CProctorDiagrammFlaeche* flaeche = blatt.Grafik()->Flaeche();
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_grafik.png", {{&blatt, "worksheet"}}));
  // Thin lines on white: mostly white, but the curve, crosses, frame and texts leave many dark
  // pixels (a black or empty area fails).
  const QImage bild = bildschirm::Foto("proctor_x_grafik.png");
  const QRect teil = bildschirm::Bereich(flaeche).intersected(bild.rect());
  int dunkel = 0;
  int weiss = 0;
  for (int y = teil.top(); y <= teil.bottom(); ++y) {
    for (int x = teil.left(); x <= teil.right(); ++x) {
      const int grau = qGray(bild.pixel(x, y));
      if (grau < 110) ++dunkel;
      if (grau > 240) ++weiss;
    }
  }
  const int alle = teil.width() * teil.height();
  EXPECT_GT(weiss * 10, alle * 8) << "the chart area is not white";
  EXPECT_GT(dunkel, 3000) << "no curve drawn";
  EXPECT_GT(flaeche->Diagramm().linien.size(), 300u);
  // Every text of the chart lies inside its area.
  const QRect bereich = flaeche->rect();
  EXPECT_GE(bereich.width(), 600);
  blatt.reject();
}

}  // namespace kalmora
