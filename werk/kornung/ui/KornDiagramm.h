#pragma once
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace kalmora {

class CLogDia_generic;

// Draws the grading chart from its display list into any painter (widget, image, PDF). The
// chart is laid out in units of 0.01 mm; `punkteProMm` converts them to the painter's units, so a
// screen and a 300 dpi page show the same chart. Nothing is computed here beyond the mapping.
void ZeichneKornDiagramm(QPainter& painter, const CLogDia_generic& diagramm, QSizeF groesse, double punkteProMm);

// The chart area of the grading dialog. A click reports the keyboard modifiers held at that
// moment (the curve editor opens only with Shift and Alt).
class CKornDiagrammFlaeche : public QWidget {
  Q_OBJECT
 public:
  explicit CKornDiagrammFlaeche(QWidget* parent = nullptr);
  void SetzeDiagramm(const CLogDia_generic* diagramm);
  QSize sizeHint() const override;
  // The chart as an image of the given pixel size at the screen's resolution.
  QImage Bild(QSize groesse) const;

 signals:
  void geklickt(Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const CLogDia_generic* m_diagramm = nullptr;
};

}  // namespace kalmora
