#pragma once
#include <QString>
#include <array>

class QPainter;
class QWidget;

namespace kalmora {

struct LOGDIA_PARAMETER {
  int originX = 0, originY = 0;
  int breite = 0, hoehe = 0;  // plot area W, H
  int rotation = 0;           // tenths of a degree
  double xVon = 0.02, xBis = 100;
  QString yBeschriftungSchrift;
  int yBeschriftungHoehe = 0;
  int yBeschriftungSeite = 0;  // 0 both, 1 left, 2 right
  int yBeschriftungAbstand = 0;
  QString yTitel, yTitelSchrift;
  int yTitelHoehe = 0;
  int yTitelSeite = 0;
  int yTitelAbstand = 0;
  QString xTitel, xTitelSchrift;
  int xTitelHoehe = 0;
  int xTitelAbstand = 0;
  int kopf = 0;
  QString kopfSchrift;
  int h1 = 0, h2 = 0, h3 = 0, h4 = 0;
};

struct LOGDIA_XWERT {
  double wert = 0;
  QString text, schrift;
  int schriftHoehe = 0;
  int seite = 0;  // 0 top and bottom, 1 top, 2 bottom
  int abstand = 0;
  int waagerecht = 1;
};

struct LOGDIA_DREIECK {
  double x = 0, y = 0;
  int art = 0;  // non-zero: points up from below
  int groesse = 200;
};

// The grain-size chart: log grain size against passing, grid, labels, titles, requirement marks
// and optionally the fraction header. It works in units of 0.01 mm with y upwards; `zeichnen`
// maps them onto the painter with `punkteProEinheit` (y turned downwards).
class CLogDia {
 public:
  // Opens a drawing cycle.
  int Create(const LOGDIA_PARAMETER& parameter);
  // Outside a cycle the warning is shown (parent `eltern`) and nothing stored; beyond 100 values
  // nothing is stored.
  void SetXAchsenWert(double wert, const QString& text, const QString& schrift, int hoehe, int abstand, int seite,
                      int waagerecht, QWidget* eltern = nullptr);
  void SetDreieck(double x, double y, int art, QWidget* eltern = nullptr);
  // Draws everything and closes the cycle.
  void zeichnen(QPainter& painter, double punkteProEinheit);

  int KornZuX(double v, bool mitOrigin) const;
  double XZuKorn(double x) const;
  int DurchgangZuY(double p, bool mitOrigin) const;
  double YZuDurchgang(double y) const;

  bool Erzeugt() const { return m_erzeugt != 0; }
  int AnzahlDreiecke() const { return m_anzahlDreiecke; }
  int OriginVersatzY() const { return m_versatzY; }
  const LOGDIA_PARAMETER& Parameter() const { return m_parameter; }
  // Grid x positions of the last drawing (chart units), for the tests.
  int AnzahlSenkrechteLinien() const;

 private:
  int X(double v) const;
  int Y(double p) const;

  int m_erzeugt = 0;
  int m_versatzX = 0;
  int m_versatzY = 0;
  LOGDIA_PARAMETER m_parameter;
  std::array<LOGDIA_XWERT, 100> m_xWerte;
  std::array<LOGDIA_DREIECK, 100> m_dreiecke;
  int m_anzahlXWerte = 0;
  int m_anzahlDreiecke = 0;
  double m_xSkala = 0;
};

}  // namespace kalmora
