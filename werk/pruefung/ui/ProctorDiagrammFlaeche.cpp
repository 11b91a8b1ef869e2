/*
 * Draws a Proctor chart's drawing list, whose coordinates are in list units, onto any painter by
 * scaling with the device's dots per inch. The list's y axis points up from the origin.
 * ZeichneProctorDiagramm does all the drawing. ProctorDiagrammBild renders into a white image with
 * a border, and the widget redraws from a cached list. The widget rebuilds that list only when its
 * text or its size changes, so painting never builds it.
 */
#include "werk/pruefung/ui/ProctorDiagrammFlaeche.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kalmora {

namespace {

constexpr double kEinheitenProZoll = 2540;  // 0.01 mm

// Scales the font's pixel size with the pixels per list unit. The size is clamped to at least 1 so
// a very small scale still gives a valid font.
QFont DiagrammSchrift(double pixelProEinheit) {
  QFont schrift(QStringLiteral("Tahoma"));
  schrift.setStyleHint(QFont::SansSerif);
  // The height is the character cell's, as the old font height was.
  schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(kDiagrammSchrifthoehe * pixelProEinheit * 0.8))));
  return schrift;
}

}  // namespace

void ZeichneProctorDiagramm(QPainter& painter, const ProctorDiagramm& diagramm, double punkteProZoll,
                            QPointF ursprung) {
  // Pixels per list unit: at 96 dpi, k = 96 / 2540 ≈ 0.0378, so 1000 units span about 37.8 pixels.
  const double k = punkteProZoll / kEinheitenProZoll;
  // Y is subtracted, so list y grows upward from ursprung while device y grows downward.
  const auto P = [&](int x, int y) { return QPointF(ursprung.x() + x * k, ursprung.y() - y * k); };
  // Pen, font and hints set below stay local to this call; restore hands the caller's painter back
  // unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The frame pen scales with the device but never drops below 1 pixel. Flat caps end each line
  // exactly at its endpoints.
  QPen rahmen(Qt::black, std::max(1.0, kDiagrammRahmenstift * k));
  rahmen.setCapStyle(Qt::FlatCap);
  QPen gitter(QColor(160, 160, 160), 1, Qt::DotLine);
  // A cosmetic pen stays 1 pixel wide at any resolution or transform.
  gitter.setCosmetic(true);
  for (const ProctorDiagramm::Linie& l : diagramm.linien) {
    painter.setPen(l.stift == ProctorDiagramm::Stift::Rahmen ? rahmen : gitter);
    painter.drawLine(P(l.x1, l.y1), P(l.x2, l.y2));
  }
  const QFont schrift = DiagrammSchrift(k);
  // Metrics taken on the painter's device, so text widths match that device's resolution, whether
  // screen, image or page.
  const QFontMetricsF metrik(schrift, painter.device());
  painter.setFont(schrift);
  painter.setPen(Qt::black);
  for (const ProctorDiagramm::Text& t : diagramm.texte) {
    const QString text = QString::fromStdString(t.text);
    const double breite = metrik.horizontalAdvance(text);
    const QPointF p = P(t.x, t.y);
    switch (t.ausrichtung) {
      // The point marks the baseline's right end, so the text starts one full width to its left.
      case ProctorDiagramm::Ausrichtung::RechtsGrundlinie:
        painter.drawText(QPointF(p.x() - breite, p.y()), text);
        break;
      case ProctorDiagramm::Ausrichtung::MitteGrundlinie:
        painter.drawText(QPointF(p.x() - breite / 2, p.y()), text);
        break;
      case ProctorDiagramm::Ausrichtung::SenkrechtUnten:
        painter.save();
        painter.translate(p);
        painter.rotate(90);
        // After a 90° turn the text reads downward from the point. A baseline at minus the descent
        // puts the descenders' edge on the point and the glyphs to its right.
        painter.drawText(QPointF(0, -metrik.descent()), text);
        painter.restore();
        break;
    }
  }
  painter.restore();
}

// Dots per metre are dpi / 0.0254: 96 dpi gives 3780. The border rectangle ends at size − 1 so it
// lies inside the image.
QImage ProctorDiagrammBild(const std::string& diagrammText, bool zeichenbar, QSize groesse, double punkteProZoll) {
  QImage bild(groesse, QImage::Format_RGB32);
  const int dpm = static_cast<int>(std::lround(punkteProZoll / 0.0254));
  bild.setDotsPerMeterX(dpm);
  bild.setDotsPerMeterY(dpm);
  bild.fill(Qt::white);
  QPainter painter(&bild);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, groesse.width() - 1, groesse.height() - 1);
  if (zeichenbar) {
    // List units per pixel. A 400-pixel width at 96 dpi becomes about 10583 units for the builder.
    const double einheiten = kEinheitenProZoll / punkteProZoll;
    const ProctorDiagramm d = BaueProctorDiagrammImBereich(diagrammText, static_cast<int>(groesse.width() * einheiten),
                                                           static_cast<int>(groesse.height() * einheiten));
    ZeichneProctorDiagramm(painter, d, punkteProZoll);
  }
  return bild;
}

CProctorDiagrammFlaeche::CProctorDiagrammFlaeche(QWidget* parent) : QWidget(parent) {
  // Opaque because paintEvent fills the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(300, 150);
}

void CProctorDiagrammFlaeche::SetzeDiagramm(const std::string& diagrammText, bool zeichenbar) {
  m_text = diagrammText;
  m_zeichenbar = zeichenbar;
  BaueListe();
  update();
}

void CProctorDiagrammFlaeche::BaueListe() {
  // Cleared first, so a chart that is not drawable paints as an empty frame.
  m_diagramm = {};
  if (!m_zeichenbar) return;
  const double einheiten = kEinheitenProZoll / logicalDpiX();
  m_diagramm = BaueProctorDiagrammImBereich(m_text, static_cast<int>(width() * einheiten),
                                            static_cast<int>(height() * einheiten * logicalDpiX() / logicalDpiY()));
}

void CProctorDiagrammFlaeche::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Rebuilt on resize so the next paint uses a list fitted to the new size.
  BaueListe();
}

void CProctorDiagrammFlaeche::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // Paints only the cached list; the list is built in BaueListe.
  ZeichneProctorDiagramm(painter, m_diagramm, logicalDpiX());
}

}  // namespace kalmora
