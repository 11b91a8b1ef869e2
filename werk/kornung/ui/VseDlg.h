#pragma once
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "werk/kornung/Kornauswertung.h"
#include "werk/kornung/PolygonMonoton.h"
#include "werk/kornung/ui/LogDia.h"

class QPushButton;

namespace kalmora {

// The grading-curve editor: the curve's points dragged up and down on the grain-size chart, never
// below the point before or above the point after. "Ende ..." asks whether to keep the changes;
// Escape and the close box leave it open.
class CVseDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CVseDlg(QWidget* parent = nullptr);

  // "[size;passing;flag]" per point; after Accepted the new passings.
  std::string m_kurve;
  const std::vector<VSE_DREIECK>* m_dreiecke = nullptr;

  void reject() override;
  // "Ende ...".
  void OnOK();

  // Where a point lies in the window's pixels (for the tests), and how many there are.
  QPoint PunktPosition(int i) const;
  int AnzahlPunkte() const { return m_anzahl; }
  bool Geaendert() const { return m_geaendert; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // A point keeps its values; where it lies on the screen follows from the window's size at the
  // moment of drawing or of a mouse event, so resizing moves it with the chart and never changes it.
  struct Punkt {
    double groesse = 0;    // mm
    double durchgang = 0;  // %
    bool ziehbar = false;
  };
  double Skala() const;  // pixels per 0.01 mm
  QPointF Pixel(double x, double y) const;
  QPointF Einheiten(QPointF pixel) const;
  // The chart's settings for the window's current size.
  LOGDIA_PARAMETER Parameter() const;
  double XAusGroesse(double groesse) const;
  double GroesseAusX(double x) const;
  double YAusDurchgang(double p) const;
  double DurchgangAusY(double y) const;
  void LeseKurve();
  // The draggable point whose square of 2 mm around it holds `maus` (chart units); -1 for none.
  int Treffer(QPointF maus) const;
  void ZeichneKurve(QPainter& painter);

  QPushButton* m_ende = nullptr;
  bool m_geaendert = false;
  bool m_ziehen = false;
  double m_ziehStart = 0;  // passing under the mouse when the drag began
  int m_heiss = -1;
  bool m_gelesen = false;
  std::array<CPolygonMonoton, 3> m_polygone;
  std::array<Punkt, 100> m_punkte{};
  std::array<Punkt, 100> m_schnappschuss{};
  std::array<double, 100> m_anfang{};  // the passings as handed in
  int m_anzahl = 0;
  CLogDia m_diagramm;
};

}  // namespace kalmora
