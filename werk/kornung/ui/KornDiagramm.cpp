/*
 * Draws a chart held in a CLogDia_generic onto any QPainter: grid lines, axis ticks and labels,
 * two kinds of arrow marks, thick black and blue line segments, and red dots. Every item gives its
 * position normalised to 0..1, which Abbildung turns into millimetre-based chart units with fixed
 * margins and then into painter coordinates. ZeichneKornDiagramm serves both the widget's
 * paintEvent and the off-screen Bild export, so the two give the same picture. The widget only
 * keeps a pointer to the chart data and emits geklickt on a left click.
 */
#include "werk/kornung/ui/KornDiagramm.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "werk/kornung/LogDiaGeneric.h"

namespace kalmora {

namespace {

// Chart units (0.01 mm, y upwards from the top edge) to painter coordinates.
class Abbildung {
 public:
  // m_s is painter units per 0.01 mm. At 96 dpi (3.78 px/mm) a 560x320 area gives m_s ≈ 0.0378,
  // m_w = 14816 and m_h = 8466.
  Abbildung(QSizeF groesse, double punkteProMm) : m_s(punkteProMm / 100.0) {
    m_w = std::trunc(groesse.width() / m_s);
    m_h = std::trunc(groesse.height() / m_s);
  }
  // Normalised 0..1 to chart units: x 0 -> 500, 1 -> w - 200; y 0 -> 500 - h, 1 -> -100.
  double X(double nx) const { return std::trunc(500 + nx * (m_w - 200 - 500)); }
  // With m_h = 8466, ny 0 gives -7966, which is about 301 px, and ny 1 gives -100, about 3.8 px.
  // This leaves margins of 5 mm at the bottom and 1 mm at the top.
  double Y(double ny) const { return std::trunc((500 - m_h) + ny * (-100 - (500 - m_h))); }
  // Chart y points upwards and is mostly negative, so negating it gives painter y that grows
  // downwards.
  QPointF P(double x, double y) const { return {x * m_s, -y * m_s}; }
  QRectF R(double links, double oben, double rechts, double unten) const {
    return QRectF(P(links, oben), P(rechts, unten)).normalized();
  }
  double L(double einheiten) const { return einheiten * m_s; }

 private:
  double m_s;
  double m_w = 0;
  double m_h = 0;
};

QPen Stift(QColor farbe, double breite) {
  QPen pen(farbe);
  pen.setWidthF(breite);
  // A width of 0 makes a cosmetic hairline that stays one device pixel wide at any scale.
  pen.setCosmetic(breite == 0);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Builds a dart: the tip sits at (x, y), the wings are 1 mm to each side at y + oben, and the back
// notch is at y + spitze. Positive offsets put the body above the tip, so the dart points down.
QPolygonF Pfeil(const Abbildung& a, double x, double y, double oben, double spitze) {
  return QPolygonF({a.P(x, y), a.P(x + 100, y + oben), a.P(x, y + spitze), a.P(x - 100, y + oben)});
}

}  // namespace

void ZeichneKornDiagramm(QPainter& painter, const CLogDia_generic& d, QSizeF groesse, double punkteProMm) {
  const Abbildung a(groesse, punkteProMm);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(QPointF(0, 0), groesse), Qt::white);

  const QColor grau(127, 127, 127);
  const QColor rot(191, 0, 0);
  const QPen grauerStift = Stift(grau, 0);
  const QPen schwarz50 = Stift(Qt::black, a.L(50));
  const QPen schwarz = Stift(Qt::black, 0);
  const QPen blau50 = Stift(QColor(0, 0, 191), a.L(50));
  const QPen roterStift = Stift(rot, 0);
  QFont schrift(QStringLiteral("Arial"));
  schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(a.L(320)))));
  painter.setFont(schrift);

  painter.setPen(grauerStift);
  for (const LDG_LINIE& l : d.gitterLinien) painter.drawLine(a.P(a.X(l.x1), a.Y(l.y1)), a.P(a.X(l.x2), a.Y(l.y2)));

  const double y0 = a.Y(0);
  const double x0 = a.X(0);
  for (const LDG_ACHSENTEXT& t : d.xTexte) {
    const double x = a.X(t.position);
    painter.setPen(grauerStift);
    painter.drawLine(a.P(x, y0), a.P(x, y0 - 100));
    painter.drawText(a.R(x - 500, y0 - 100, x + 500, y0 - 500), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(t.text));
  }
  for (const LDG_ACHSENTEXT& t : d.yTexte) {
    const double y = a.Y(t.position);
    painter.setPen(grauerStift);
    painter.drawLine(a.P(x0, y), a.P(x0 - 100, y));
    // A label wider than its box ("100") reaches further left rather than losing its first digit.
    painter.drawText(a.R(x0 - 500, y + 500, x0 - 100, y - 500),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdString(t.text));
  }

  painter.setPen(schwarz);
  painter.setBrush(QColor(0, 255, 255));
  for (const LDG_MDV_DREIECK& m : d.sollMarken) {
    // A nonzero ersteKurve puts the body below the point, so the mark points up.
    const bool unten = m.ersteKurve != 0;
    painter.drawPolygon(Pfeil(a, a.X(m.x), a.Y(m.y), unten ? -160 : 160, unten ? -130 : 130));
  }

  painter.setBrush(Qt::black);
  for (const LDG_DREIECK& t : d.dreiecke) {
    const double x = a.X(t.x);
    const double y = a.Y(t.y);
    const bool nachOben = t.richtung == 1;
    if (t.umriss == 0) {
      painter.drawPolygon(Pfeil(a, x, y, nachOben ? -160 : 160, nachOben ? -130 : 130));
    } else {
      // The outline uses a shallower notch (110 instead of 130) than the filled dart.
      QPolygonF linie = Pfeil(a, x, y, nachOben ? -160 : 160, nachOben ? -110 : 110);
      // Repeats the first point so the polyline closes. drawPolyline leaves it unfilled whatever
      // the brush is.
      linie << linie.front();
      painter.drawPolyline(linie);
    }
  }

  painter.setBrush(Qt::NoBrush);
  painter.setPen(schwarz50);
  for (const LDG_LINIE& l : d.sollLinien) painter.drawLine(a.P(a.X(l.x1), a.Y(l.y1)), a.P(a.X(l.x2), a.Y(l.y2)));
  painter.setPen(blau50);
  for (const LDG_LINIE& l : d.kurvenLinien) painter.drawLine(a.P(a.X(l.x1), a.Y(l.y1)), a.P(a.X(l.x2), a.Y(l.y2)));

  painter.setPen(roterStift);
  painter.setBrush(rot);
  for (const LDG_PUNKT& p : d.kurvenPunkte) {
    const double x = a.X(p.x);
    const double y = a.Y(p.y);
    // Each dot is 2 mm across and is centred on the point.
    painter.drawEllipse(a.R(x - 100, y + 100, x + 100, y - 100));
  }
  // Restores the caller's pen, brush, font and hints, so paintEvent can draw its frame afterwards.
  painter.restore();
}

CKornDiagrammFlaeche::CKornDiagrammFlaeche(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("diagramm"));
  // Both paint paths cover every pixel, so Qt skips clearing the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 180);
}

void CKornDiagrammFlaeche::SetzeDiagramm(const CLogDia_generic* diagramm) {
  // The pointer is not owned. The data must stay alive until it is replaced or set to null.
  m_diagramm = diagramm;
  update();
}

QSize CKornDiagrammFlaeche::sizeHint() const { return {560, 320}; }

QImage CKornDiagrammFlaeche::Bild(QSize groesse) const {
  QImage bild(groesse, QImage::Format_RGB32);
  bild.fill(Qt::white);
  if (m_diagramm != nullptr) {
    QPainter painter(&bild);
    // Uses the widget's logical DPI, so the millimetre margins and sizes match what is shown on
    // screen.
    ZeichneKornDiagramm(painter, *m_diagramm, groesse, logicalDpiX() / 25.4);
  }
  return bild;
}

void CKornDiagrammFlaeche::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_diagramm == nullptr) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  ZeichneKornDiagramm(painter, *m_diagramm, size(), logicalDpiX() / 25.4);
  painter.setPen(palette().color(QPalette::Mid));
  // The -1 adjustment keeps the right and bottom edges of the frame inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CKornDiagrammFlaeche::mousePressEvent(QMouseEvent* event) {
  // ORs in the live keyboard state with the event's modifiers. The event is still passed to
  // QWidget afterwards.
  if (event->button() == Qt::LeftButton) emit geklickt(event->modifiers() | QGuiApplication::queryKeyboardModifiers());
  QWidget::mousePressEvent(event);
}

}  // namespace kalmora
