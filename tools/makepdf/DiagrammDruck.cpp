#include "tools/makepdf/DiagrammDruck.h"

#include <QPainter>
#include <algorithm>

#include "werk/kornung/LogDiaGeneric.h"
#include "werk/kornung/ui/KornDiagramm.h"
#include "werk/pruefung/ProctorDiagramm.h"
#include "werk/pruefung/ui/ProctorDiagrammFlaeche.h"

namespace kalmora {

namespace {

constexpr double kPunkteProZoll = 72;
constexpr double kEinheitenProPunkt = 2540 / kPunkteProZoll;  // 0.01 mm
// The width of the grading dialog's chart area: its labels and marks keep their spacing when the
// page has less room, the whole chart is drawn smaller instead.
constexpr double kSieblinieBreiteMm = 148;
// The painters round font sizes to whole pixels; drawn at ten times the page's resolution and
// scaled down, the fonts keep their sizes in millimetres.
constexpr double kFein = 10;
// Left edge of the Proctor chart's vertical caption (0.01 mm from the frame).
constexpr int kSenkrechteBeschriftungX = 250;
// A printed chart stands alone, so its percentage axis is labelled up to its top line; the chart
// moves this far down and right inside its frame to leave that label room.
constexpr double kSieblinieObenMm = 2;
constexpr double kSieblinieLinksMm = 3;

void Rahmen(QPainter& painter, const QRectF& rahmen, const QColor& farbe) {
  painter.setPen(QPen(farbe, 0.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rahmen);
}

}  // namespace

void DruckeSieblinie(QPainter& painter, const CLogDia_generic& diagramm, const QRectF& rahmen) {
  CLogDia_generic mitHundert = diagramm;
  if (std::none_of(diagramm.yTexte.begin(), diagramm.yTexte.end(),
                   [](const LDG_ACHSENTEXT& t) { return t.text == "100"; }))
    mitHundert.FuegeYAchsenTextHinzu(100, "100");
  painter.save();
  const double punkteProMm = kPunkteProZoll / 25.4;
  const double massstab = std::min(1.0, rahmen.width() / (kSieblinieBreiteMm * punkteProMm));
  const QPointF rand(kSieblinieLinksMm * punkteProMm * massstab, kSieblinieObenMm * punkteProMm * massstab);
  painter.fillRect(rahmen, Qt::white);
  painter.translate(rahmen.topLeft() + rand);
  painter.scale(1 / kFein, 1 / kFein);
  ZeichneKornDiagramm(painter, mitHundert, (rahmen.size() - QSizeF(rand.x(), rand.y())) * kFein,
                      punkteProMm * massstab * kFein);
  painter.restore();
  painter.save();
  Rahmen(painter, rahmen, QColor(127, 127, 127));
  painter.restore();
}

void DruckeProctorDiagramm(QPainter& painter, const std::string& diagrammText, const QRectF& rahmen) {
  painter.save();
  painter.fillRect(rahmen, Qt::white);
  Rahmen(painter, rahmen, Qt::black);
  ProctorDiagramm diagramm =
      BaueProctorDiagrammImBereich(diagrammText, static_cast<int>(rahmen.width() * kEinheitenProPunkt),
                                   static_cast<int>(rahmen.height() * kEinheitenProPunkt));
  // The page's chart is lower than the worksheet's, so its vertical caption spans several tick
  // labels and would run into them; it stands at the frame's edge, clear of the widest label.
  for (ProctorDiagramm::Text& t : diagramm.texte)
    if (t.ausrichtung == ProctorDiagramm::Ausrichtung::SenkrechtUnten) t.x = kSenkrechteBeschriftungX;
  painter.translate(rahmen.topLeft());
  painter.scale(1 / kFein, 1 / kFein);
  ZeichneProctorDiagramm(painter, diagramm, kPunkteProZoll * kFein);
  painter.restore();
}

}  // namespace kalmora
