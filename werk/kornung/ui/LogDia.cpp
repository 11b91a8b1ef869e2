/*
 * Holds the grain-size chart that draws itself into a QPainter. A cycle starts with Create, which
 * stores the layout and derives the x scale, and SetXAchsenWert and SetDreieck then store axis
 * labels and marks. zeichnen draws grid, labels, titles, marks and the optional fraction header,
 * then closes the cycle. All geometry is in chart units with y upwards. The closure `punkt`
 * rotates, offsets and scales each point into the painter's units, with y turned downwards.
 */
#include "werk/kornung/ui/LogDia.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "common/ui/Meldung.h"

namespace kalmora {

namespace {

constexpr double kPi = 3.1415926535;

// The grid steps: from `von` up to `bis`, one line per whole step of each decade.
template <typename F>
void JedeGitterlinie(double von, double bis, F&& f) {
  // Grid values are stepped through log10, so a bound of zero or below would never reach `bis`;
  // such a range draws no lines.
  if (von <= 0 || bis <= 0) return;
  // The small tolerance keeps the last line when rounding leaves `c` a hair above `bis`, for
  // example 100 computed as 100.00000001.
  for (double c = von; c <= bis * (1 + 1e-9);) {
    f(c);
    // The exponent of the current decade: 0.02 gives trunc(-1.69) = -1, less 1 for values under
    // one, so -2 and a step of 0.01. The 1.01 factor keeps a value such as 1 or 10 in its own
    // decade, so 1 steps by 1 to 2.
    const double e = std::trunc(std::log10(1.01 * c)) - (c < 0.999 ? 1 : 0);
    const double schritt = std::pow(10.0, e);
    // Snapping to a thousandth of the step stops rounding errors from building up over the
    // decades. Example: 0.02 + 0.01 becomes exactly 0.03.
    c = std::round((c + schritt) / schritt * 1000.0) / 1000.0 * schritt;
  }
}

}  // namespace

// Resets the stored labels and marks, so every cycle starts empty.
int CLogDia::Create(const LOGDIA_PARAMETER& parameter) {
  m_parameter = parameter;
  m_anzahlXWerte = 0;
  m_anzahlDreiecke = 0;
  const double dekaden = parameter.xVon > 0 && parameter.xBis > parameter.xVon
                             ? std::log10(parameter.xBis) - std::log10(parameter.xVon)
                             : 0.0;
  // Chart units per decade. For 0.02 to 100 (3.699 decades) and a width of 3700, this is about
  // 1000. An empty or reversed range gives 0, which X then maps to 0 for every value.
  m_xSkala = dekaden > 0 ? parameter.breite / dekaden : 0.0;
  m_erzeugt = 1;
  return 1;
}

void CLogDia::SetXAchsenWert(double wert, const QString& text, const QString& schrift, int hoehe, int abstand,
                             int seite, int waagerecht, QWidget* eltern) {
  // The cap is checked before the cycle check, so a 101st label is dropped silently, even outside
  // a cycle.
  if (m_anzahlXWerte >= 100) return;
  if (!m_erzeugt) {
    ZeigeMeldung(QStringLiteral("CLogDia\n\nWARNUNG:\nSetXAchsenWert() darf nur NACH Create() \nund VOR zeichnen() "
                                "aufgerufen werden"),
                 QString(), QMessageBox::Critical, eltern);
    return;
  }
  // The arguments come in as abstand before seite, but the struct holds seite before abstand; the
  // brace order here follows the struct.
  m_xWerte[static_cast<std::size_t>(m_anzahlXWerte++)] = {wert, text, schrift, hoehe, seite, abstand, waagerecht};
}

void CLogDia::SetDreieck(double x, double y, int art, QWidget* eltern) {
  if (m_anzahlDreiecke >= 100) return;
  if (!m_erzeugt) {
    ZeigeMeldung(QStringLiteral("CLogDia\n\nWARNUNG:\nSetDreieck() darf nur NACH Create() \nund VOR zeichnen() "
                                "aufgerufen werden"),
                 QString(), QMessageBox::Critical, eltern);
    return;
  }
  m_dreiecke[static_cast<std::size_t>(m_anzahlDreiecke++)] = {x, y, art, 200};
}

// Offset from xVon in decades times the scale. With xVon 0.02 and 1000 units per decade, 2 mm
// gives (0.301 + 1.699) * 1000 = 2000. Sizes of zero or below land on the left edge.
int CLogDia::X(double v) const {
  if (v <= 0 || m_parameter.xVon <= 0) return 0;
  return static_cast<int>((std::log10(v) - std::log10(m_parameter.xVon)) * m_xSkala);
}

// 100 % maps to 0 and 0 % maps to -hoehe, so the frame's top edge is full passing.
int CLogDia::Y(double p) const { return static_cast<int>(-m_parameter.hoehe + m_parameter.hoehe * p / 100.0); }

// With mitOrigin the origin offset of the last drawing is added back, giving the caller's
// coordinates instead of frame-relative ones.
int CLogDia::KornZuX(double v, bool mitOrigin) const { return X(v) - (mitOrigin ? m_versatzX : 0); }

// Inverse of KornZuX with the origin included. It returns 0 when the scale is unset.
double CLogDia::XZuKorn(double x) const {
  if (m_xSkala == 0 || m_parameter.xVon <= 0) return 0;
  return std::pow(10.0, std::log10(m_parameter.xVon) + (x + m_versatzX) / m_xSkala);
}

int CLogDia::DurchgangZuY(double p, bool mitOrigin) const { return Y(p) - (mitOrigin ? m_versatzY : 0); }

// Inverse of DurchgangZuY with the origin included. 0 is the top edge minus the origin, which
// gives 100.
double CLogDia::YZuDurchgang(double y) const {
  if (m_parameter.hoehe == 0) return 0;
  return 100 + (y + m_versatzY) * 100.0 / m_parameter.hoehe;
}

// Counted with the current parameters. For 0.02 to 100 this is 8 + 9 + 9 + 9 + 1 = 36 lines.
int CLogDia::AnzahlSenkrechteLinien() const {
  int n = 0;
  JedeGitterlinie(m_parameter.xVon, m_parameter.xBis, [&n](double) { ++n; });
  return n;
}

void CLogDia::zeichnen(QPainter& painter, double s) {
  const LOGDIA_PARAMETER& p = m_parameter;
  // The frame's origin lies at (originX, originY) of the caller's units.
  m_versatzX = -p.originX;
  m_versatzY = -p.originY;
  // Rotation is kept in whole degrees, so 455 tenths turn by 45°. Before the first drawing the
  // offsets are zero, so the conversion methods ignore the origin.
  const int grad = p.rotation / 10;
  const double theta = -grad * kPi / 180.0;
  const double cosT = std::cos(theta);
  const double sinT = std::sin(theta);
  // Rotates in frame units and truncates to whole units, then adds the origin and scales. Negating
  // y turns the chart's upward y into the painter's downward y.
  auto punkt = [&](double x, double y) {
    const double xr = std::trunc(x * cosT - y * sinT);
    const double yr = std::trunc(x * sinT + y * cosT);
    return QPointF((xr + p.originX) * s, -(yr + p.originY) * s);
  };
  auto linie = [&](double x1, double y1, double x2, double y2) { painter.drawLine(punkt(x1, y1), punkt(x2, y2)); };
  auto schrift = [&](const QString& name, int hoehe) {
    QFont f(name.isEmpty() ? QStringLiteral("Arial") : name);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(hoehe * s))));
    return f;
  };
  // Text at a point of the frame; `h` -1 right, 0 centre, 1 left of the anchor, `v` -1 hanging
  // from it, 0 centred, 1 standing on it (baseline-free: the box edge).
  auto text = [&](const QString& t, const QFont& f, double x, double y, int h, int v, double extraGrad = 0) {
    painter.save();
    painter.setFont(f);
    painter.translate(punkt(x, y));
    painter.rotate(grad + extraGrad);
    const QFontMetricsF m(f);
    const double b = m.horizontalAdvance(t);
    const double hoehe = m.height();
    const double links = h < 0 ? -b : (h == 0 ? -b / 2 : 0);
    const double oben = v < 0 ? 0 : (v == 0 ? -hoehe / 2 : -hoehe);
    // The box is one unit wider than the measured advance, so the last glyph is not clipped.
    painter.drawText(QRectF(links, oben, b + 1, hoehe), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
    painter.restore();
  };
  painter.save();
  // Grid and labels use whatever pen the caller set; only the marks below set their own.
  painter.setBackgroundMode(Qt::TransparentMode);
  const int W = p.breite;
  const int H = p.hoehe;

  // The fraction header stands above the plot's top edge in four stacked bands: h4 holds the
  // Fein-/Mittel-/Grob- row, h3 and h2 hold the fraction names, and h1 holds the overall title.
  if (p.kopf != 0) {
    // The silt and clay part is added only when the axis starts below the sand boundary at 0.06
    // mm.
    const bool linkerTeil = p.xVon < 0.05999;
    const int T = p.h4 + p.h3 + p.h2 + p.h1;
    auto senkrecht = [&](double v, int von, int bis) { linie(X(v), von, X(v), bis); };
    senkrecht(0.06, 0, T);
    senkrecht(p.xBis, 0, T);
    for (const double v : {2.0, 60.0}) senkrecht(v, p.h4, p.h4 + p.h3 + p.h2);
    for (const double v : {0.2, 0.6, 6.0, 20.0}) senkrecht(v, p.h4, p.h4 + p.h3);
    for (const int y : {p.h4, p.h4 + p.h3 + p.h2, T}) linie(X(0.06), y, X(p.xBis), y);
    if (linkerTeil) {
      senkrecht(0.001, 0, T);
      senkrecht(0.002, p.h4, p.h4 + p.h3 + p.h2);
      for (const double v : {0.006, 0.02}) senkrecht(v, p.h4, p.h4 + p.h3);
      for (const int y : {p.h4, p.h4 + p.h3 + p.h2, T}) linie(X(0.06), y, X(0.001), y);
    }
    // Three quarters of the band, rounded down to tens: a band of 410 gives 102 * 3 = 306, so 300.
    auto hoehe = [](int band) { return 10 * ((3 * (band / 4)) / 10); };
    const QFont oben = schrift(p.kopfSchrift, hoehe(p.h1));
    const QFont mitte = schrift(p.kopfSchrift, hoehe(p.h2));
    const QFont unten = schrift(p.kopfSchrift, hoehe(p.h3));
    const QFont klein = schrift(p.kopfSchrift, static_cast<int>(p.h3 / 1.3));
    auto mittig = [&](const QString& t, const QFont& f, double a, double b, int y) {
      text(t, f, (X(a) + X(b)) / 2, y, 0, 1);
    };
    const int yOben = p.h4 + p.h3 + p.h2;
    const int yMitte = p.h4 + p.h3;
    mittig(QStringLiteral("Siebkorn"), oben, 0.06, p.xBis, yOben);
    mittig(QStringLiteral("Sand"), mitte, 0.06, 2, yMitte);
    mittig(QStringLiteral("Kies"), mitte, 2, 60, yMitte);
    mittig(QStringLiteral("Steine"), klein, 60, p.xBis, yMitte);
    mittig(QStringLiteral("Feinstes"), klein, 0.001, 0.002, yMitte);
    const QString teile[] = {QStringLiteral("Fein-"), QStringLiteral("Mittel-"), QStringLiteral("Grob-")};
    const double sand[] = {0.06, 0.2, 0.6, 2};
    const double kies[] = {2, 6, 20, 60};
    const double schluff[] = {0.002, 0.006, 0.02, 0.06};
    for (int i = 0; i < 3; ++i) {
      mittig(teile[i], unten, sand[i], sand[i + 1], p.h4);
      mittig(teile[i], unten, kies[i], kies[i + 1], p.h4);
      if (linkerTeil) mittig(teile[i], unten, schluff[i], schluff[i + 1], p.h4);
    }
    if (linkerTeil) {
      mittig(QStringLiteral("Schlämmkorn"), oben, 0.001, 0.06, yOben);
      mittig(QStringLiteral("Schluff"), mitte, 0.002, 0.06, yMitte);
    }
  }

  for (int i = 0; i <= 10; ++i) {
    const int y = -(i * H / 10);
    linie(0, y, W, y);
  }
  JedeGitterlinie(p.xVon, p.xBis, [&](double c) { linie(X(c), 0, X(c), -H); });

  const QFont yFont = schrift(p.yBeschriftungSchrift, p.yBeschriftungHoehe);
  const int d = p.yBeschriftungAbstand;
  // Ticks are two thirds of the label distance: 200 gives 133.
  const int t = 2 * d / 3;
  for (int i = 0; i <= 10; ++i) {
    const int y = -(i * H / 10);
    const QString zahl = QString::number(100 - 10 * i);
    if (p.yBeschriftungSeite != 2) {
      linie(0, y, -t, y);
      text(zahl, yFont, -d, y, -1, 0);
    }
    if (p.yBeschriftungSeite != 1) {
      linie(W, y, W + t, y);
      text(zahl, yFont, W + d, y, 1, 0);
    }
  }

  for (int i = 0; i < m_anzahlXWerte; ++i) {
    const LOGDIA_XWERT& w = m_xWerte[static_cast<std::size_t>(i)];
    const int x = X(w.wert);
    // Values below xVon give a negative position and are skipped. Values less than one unit below
    // xVon truncate to 0 and are still drawn.
    if (x < 0) continue;
    const QFont f = schrift(w.schrift, w.schriftHoehe);
    const int tw = 2 * w.abstand / 3;
    if (w.seite != 1) {
      linie(x, -H, x, -H - tw);
      if (w.waagerecht)
        text(w.text, f, x, -H - w.abstand, 0, -1);
      else
        text(w.text, f, x, -H - w.abstand, 1, 0, 90);
    }
    if (w.seite != 2) {
      linie(x, 0, x, tw);
      if (w.waagerecht)
        text(w.text, f, x, w.abstand, 0, 1);
      else
        text(w.text, f, x, w.abstand, -1, 0, 90);
    }
  }

  if (!p.xTitel.isEmpty()) text(p.xTitel, schrift(p.xTitelSchrift, p.xTitelHoehe), W / 2, -H - p.xTitelAbstand, 0, -1);
  if (!p.yTitel.isEmpty()) {
    const QFont f = schrift(p.yTitelSchrift, p.yTitelHoehe);
    if (p.yTitelSeite != 1) text(p.yTitel, f, W + p.yTitelAbstand, -H / 2, 0, -1, 90);
    if (p.yTitelSeite != 2) text(p.yTitel, f, -p.yTitelAbstand, -H / 2, 0, 1, 90);
  }

  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::black);
  for (int i = 0; i < m_anzahlDreiecke; ++i) {
    const LOGDIA_DREIECK& dr = m_dreiecke[static_cast<std::size_t>(i)];
    if (dr.x < p.xVon || dr.x > p.xBis) continue;
    const int x = X(dr.x);
    const int y = Y(dr.y);
    // The tip sits at the value. With art non-zero the base lies 200 units lower, so the mark
    // points up; otherwise the base lies 200 units higher and the mark points down. The base is
    // 200 units wide.
    const int b = dr.art != 0 ? y - 200 : y + 200;
    painter.drawPolygon(QPolygonF({punkt(x - 100, b), punkt(x, y), punkt(x + 100, b)}));
  }
  painter.restore();
  // Later SetXAchsenWert or SetDreieck calls warn until the next Create.
  m_erzeugt = 0;
}

}  // namespace kalmora
