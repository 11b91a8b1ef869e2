#pragma once
#include <QImage>
#include <QWidget>
#include <string>

#include "werk/pruefung/ProctorDiagramm.h"

class QPainter;

namespace kalmora {

// Draws the Proctor chart list with a painter whose device has `punkteProZoll` dots per inch,
// the list's origin at `ursprung` (device pixels). The same code serves the screen, a PNG and a
// PDF page.
void ZeichneProctorDiagramm(QPainter& painter, const ProctorDiagramm& diagramm, double punkteProZoll,
                            QPointF ursprung = {});

// The whole chart area (white, thin black border, the chart when `zeichenbar`) as an image of
// `groesse` pixels at `punkteProZoll`.
QImage ProctorDiagrammBild(const std::string& diagrammText, bool zeichenbar, QSize groesse, double punkteProZoll = 96);

// The chart area of the worksheet's chart page. The drawing list is built when the text or the
// size changes, never while painting.
class CProctorDiagrammFlaeche : public QWidget {
  Q_OBJECT
 public:
  explicit CProctorDiagrammFlaeche(QWidget* parent = nullptr);

  void SetzeDiagramm(const std::string& diagrammText, bool zeichenbar);
  const ProctorDiagramm& Diagramm() const { return m_diagramm; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BaueListe();

  std::string m_text;
  bool m_zeichenbar = false;
  ProctorDiagramm m_diagramm;
};

}  // namespace kalmora
