/*
 * Lets the user edit a grading curve by dragging its points up and down. The curve text in m_kurve
 * holds bracket groups of size, passing and a draggable flag; LeseKurve parses them once into
 * m_punkte. Each paint rebuilds the CLogDia chart from the window size and redraws the starting
 * curve in grey and the current curve in red. Mouse handlers hit-test draggable points and move
 * them within their neighbours' passings. Ende (OnOK) writes moved passings back into m_kurve.
 */
#include "werk/kornung/ui/VseDlg.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/ui/Meldung.h"
#include "werk/kornung/Achse.h"
#include "werk/kornung/KornsummenlinieModell.h"

namespace kalmora {

CVseDlg::CVseDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("VSE"));
  // Tracking delivers moves without a pressed button, which the hover cursor and the coordinates
  // in the title need.
  setMouseTracking(true);
  m_ende = new QPushButton(QStringLiteral("Ende ..."), this);
  m_ende->setObjectName(QStringLiteral("ende"));
  m_ende->setDefault(true);
  connect(m_ende, &QPushButton::clicked, this, &CVseDlg::OnOK);
  // Below this the plot would have no height left for the points.
  setMinimumSize(420, 300);
  resize(900, 600);
}

// Escape does nothing, so the dialog ends only through Ende.
void CVseDlg::reject() {}

// The window's close button is refused for the same reason.
void CVseDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

void CVseDlg::OnOK() {
  // With no drag finished, Ende closes without asking.
  if (!m_geaendert) {
    QDialog::done(QDialog::Rejected);
    return;
  }
  Meldung frage;
  frage.text = QStringLiteral("Sollen die Änderungen an der Sieblinie übernommen werden?");
  frage.titel = windowTitle();
  frage.icon = QMessageBox::Question;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  frage.eltern = this;
  const QMessageBox::StandardButton antwort = ZeigeMeldung(frage);
  if (antwort == QMessageBox::Yes) {
    // A point that was not moved comes back as it was handed in.
    std::string neu;
    for (int i = 0; i < m_anzahl; ++i) {
      const auto z = static_cast<std::size_t>(i);
      // Groups are taken from m_kurve itself, so an unmoved point keeps its exact original text,
      // decimal commas included.
      const std::string gruppe = "[" + GetBracketGroup(m_kurve, '[', ']', i) + "]";
      neu += m_punkte[z].durchgang == m_anfang[z] ? gruppe : SetzeEditorDurchgaenge(gruppe, {m_punkte[z].durchgang});
    }
    m_kurve = neu;
    QDialog::done(QDialog::Accepted);
  } else if (antwort == QMessageBox::No) {
    QDialog::done(QDialog::Rejected);
  }
}

// Pixels per 0.01 mm. At 96 dpi that is 96 / 2540 ≈ 0.0378, so 900 px span about 23812 units.
double CVseDlg::Skala() const { return logicalDpiX() / 2540.0; }

QPointF CVseDlg::Pixel(double x, double y) const { return {x * Skala(), -y * Skala()}; }

QPointF CVseDlg::Einheiten(QPointF pixel) const { return {pixel.x() / Skala(), -pixel.y() / Skala()}; }

LOGDIA_PARAMETER CVseDlg::Parameter() const {
  const double s = Skala();
  // Recomputed on every call from the current size, so all conversions follow a resize. At 900 ×
  // 600 px and 96 dpi this gives a plot of 21612 by 14125 units.
  const int w = static_cast<int>(width() / s);
  const int h = static_cast<int>(height() / s);
  LOGDIA_PARAMETER p;
  p.originX = 700;
  p.originY = -150;
  // Room right of and below the plot for the axis titles and "Ende ...", which the
  // plain w - 800 by h - 700 left outside the window.
  p.breite = std::max(100, w - 2200);
  p.hoehe = std::max(100, h - 1750);
  p.xVon = 0.02;
  p.xBis = 100;
  p.yBeschriftungSchrift = QStringLiteral("Arial");
  p.yBeschriftungHoehe = 260;
  p.yBeschriftungSeite = 1;
  p.yBeschriftungAbstand = 200;
  p.yTitel = QStringLiteral("Siebdurchgang in M.-%");
  p.yTitelSchrift = QStringLiteral("Arial");
  p.yTitelHoehe = 400;
  p.yTitelSeite = 2;
  p.yTitelAbstand = 720;
  p.xTitel = QStringLiteral("Korndurchmesser [mm]");
  p.xTitelSchrift = QStringLiteral("Arial");
  p.xTitelHoehe = 400;
  p.xTitelAbstand = 870;
  return p;
}

double CVseDlg::XAusGroesse(double groesse) const {
  const LOGDIA_PARAMETER p = Parameter();
  // Sizes of zero or below sit on the plot's left edge.
  if (groesse <= 0) return p.originX;
  // The same mapping as CLogDia, but with the origin added and without truncation. This keeps the
  // curve on the grid that zeichnen draws.
  return p.originX + (std::log10(groesse) - std::log10(p.xVon)) * p.breite / (std::log10(p.xBis) - std::log10(p.xVon));
}

double CVseDlg::GroesseAusX(double x) const {
  const LOGDIA_PARAMETER p = Parameter();
  const double dekaden = std::log10(p.xBis) - std::log10(p.xVon);
  return std::pow(10.0, std::log10(p.xVon) + (x - p.originX) * dekaden / p.breite);
}

double CVseDlg::YAusDurchgang(double durchgang) const {
  const LOGDIA_PARAMETER p = Parameter();
  // 100 % lies at originY and 0 % lies hoehe units lower, matching the chart's top and bottom
  // edges.
  return p.originY - p.hoehe + p.hoehe * durchgang / 100.0;
}

double CVseDlg::DurchgangAusY(double y) const {
  const LOGDIA_PARAMETER p = Parameter();
  return 100.0 + (y - p.originY) * 100.0 / p.hoehe;
}

QPoint CVseDlg::PunktPosition(int i) const {
  // Out-of-range indices give the null point.
  if (i < 0 || i >= m_anzahl) return {};
  const Punkt& pt = m_punkte[static_cast<std::size_t>(i)];
  return Pixel(XAusGroesse(pt.groesse), YAusDurchgang(pt.durchgang)).toPoint();
}

void CVseDlg::LeseKurve() {
  // Parsing happens once, so later paints and events keep the dragged values.
  if (m_gelesen) return;
  std::string kopie = m_kurve;
  ReplaceAll(kopie, ",", ".");
  // The return value of ReplaceAll is used as the group count, capped to the 100 slots.
  m_anzahl = std::min(100, ReplaceAll(kopie, "[", "["));
  for (int i = 0; i < m_anzahl; ++i) {
    const std::string gruppe = GetBracketGroup(kopie, '[', ']', i);
    Punkt& pt = m_punkte[static_cast<std::size_t>(i)];
    pt.groesse = LeseZahlMitPunkt(GetField(gruppe, ';', 0));
    pt.durchgang = LeseZahlMitPunkt(GetField(gruppe, ';', 1));
    // Only a third field of exactly "1" makes a point draggable.
    pt.ziehbar = GetField(gruppe, ';', 2) == "1";
    // The value as read, which OnOK compares against to see whether a point moved.
    m_anfang[static_cast<std::size_t>(i)] = pt.durchgang;
  }
  m_gelesen = true;
}

void CVseDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QSize g = m_ende->sizeHint();
  m_ende->setGeometry(width() - g.width() - 8, height() - g.height() - 8, g.width(), g.height());
}

void CVseDlg::paintEvent(QPaintEvent*) {
  LeseKurve();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  const double s = Skala();
  // Create runs at every paint because zeichnen closes the chart's cycle.
  m_diagramm.Create(Parameter());
  const struct {
    double wert;
    const char* text;
  } werte[] = {{0.001, "0,001"}, {0.002, "0,002"}, {0.006, "0,006"}, {0.01, "0,01"}, {0.02, "0,02"}, {0.06, "0,06"},
               {0.2, "0,2"},     {0.6, "0,6"},     {2.0, "2,0"},     {6.0, "6,0"},   {20, "20"},     {60, "60"}};
  // Labels below the axis start at 0.02 fall left of the plot; CLogDia skips them.
  for (const auto& x : werte)
    m_diagramm.SetXAchsenWert(x.wert, QString::fromLatin1(x.text), QStringLiteral("Arial"), 260, 150, 2, 1, this);
  if (m_dreiecke != nullptr)
    for (const VSE_DREIECK& d : *m_dreiecke) m_diagramm.SetDreieck(d.groesse, d.durchgang, d.richtung, this);
  painter.setPen(QPen(QColor(64, 64, 64), 0));
  m_diagramm.zeichnen(painter, s);

  // The starting curve, as the curve text holds it.
  std::vector<CPunkt> start;
  // Stops at the first empty group, so the grey curve covers only the groups before it.
  for (int i = 0;; ++i) {
    const std::string gruppe = GetBracketGroup(m_kurve, '[', ']', i);
    if (gruppe.empty()) break;
    start.push_back({XAusGroesse(LeseZahlMitPunkt(GetField(gruppe, ';', 0))),
                     YAusDurchgang(LeseZahlMitPunkt(GetField(gruppe, ';', 1)))});
  }
  const QColor grau(191, 191, 191);
  m_polygone[1].Neu(0, start);
  QPen grauerStift(grau, 40 * s);
  painter.setPen(grauerStift);
  const std::vector<CPunkt>& linie = m_polygone[1].Kurvenpunkte();
  for (std::size_t i = 1; i < linie.size(); ++i)
    painter.drawLine(Pixel(linie[i - 1].x, linie[i - 1].y), Pixel(linie[i].x, linie[i].y));
  painter.setPen(QPen(grau, 0));
  painter.setBrush(Qt::white);
  for (const CPunkt& pt : start)
    if (pt.x > 0) painter.drawEllipse(Pixel(pt.x, pt.y), 100 * s, 100 * s);

  // The current curve is drawn at every paint, so covering the window never loses it.
  ZeichneKurve(painter);
}

void CVseDlg::ZeichneKurve(QPainter& painter) {
  const double s = Skala();
  painter.setPen(QPen(QColor(255, 0, 0), std::max(1.0, s)));
  painter.setBrush(Qt::NoBrush);
  std::vector<CPunkt> punkte;
  for (int i = 0; i < m_anzahl; ++i) {
    const Punkt& pt = m_punkte[static_cast<std::size_t>(i)];
    const double x = XAusGroesse(pt.groesse);
    const double y = YAusDurchgang(pt.durchgang);
    punkte.push_back({x, y});
    if (pt.ziehbar) painter.drawEllipse(Pixel(x, y), 150 * s, 150 * s);
  }
  // Reuses the slot that held the grey curve; that curve is already drawn, and the red one goes on
  // top.
  m_polygone[1].Neu(0, punkte);
  const std::vector<CPunkt>& linie = m_polygone[1].Kurvenpunkte();
  for (std::size_t i = 1; i < linie.size(); ++i)
    painter.drawLine(Pixel(linie[i - 1].x, linie[i - 1].y), Pixel(linie[i].x, linie[i].y));
}

void CVseDlg::mouseMoveEvent(QMouseEvent* event) {
  LeseKurve();
  const QPointF maus = Einheiten(event->position());
  // Without a drag, the pointer only sets the hot point, the cursor and the title's size and
  // passing readout.
  if (!m_ziehen) {
    m_heiss = Treffer(maus);
    if (m_heiss >= 0)
      setCursor(Qt::SizeVerCursor);
    else
      unsetCursor();
    setWindowTitle(QStringLiteral("VSE                                %1 mm          %2 %")
                       .arg(QString::fromStdString(FormatFixed(GroesseAusX(maus.x()), 2)),
                            QString::fromStdString(FormatFixed(DurchgangAusY(maus.y()), 1))));
    return;
  }
  setWindowTitle(QStringLiteral("VSE"));
  const auto h = static_cast<std::size_t>(m_heiss);
  Punkt& pt = m_punkte[h];
  // The press offset is kept, so the point moves with the cursor instead of jumping to it.
  pt.durchgang = m_schnappschuss[h].durchgang + (DurchgangAusY(maus.y()) - m_ziehStart);
  // Clamping between the neighbours' current passings keeps the curve rising. With neighbours at
  // 40 and 60, a drag to 72 stops at 60; the ends are bounded by 0 and 100.
  const double unten = m_heiss == 0 ? 0.0 : m_punkte[h - 1].durchgang;
  if (pt.durchgang < unten) pt.durchgang = unten;
  const double oben = m_heiss == m_anzahl - 1 ? 100.0 : m_punkte[h + 1].durchgang;
  if (pt.durchgang > oben) pt.durchgang = oben;
  update();
}

int CVseDlg::Treffer(QPointF maus) const {
  for (int i = 0; i < m_anzahl; ++i) {
    const Punkt& pt = m_punkte[static_cast<std::size_t>(i)];
    const double x = XAusGroesse(pt.groesse);
    const double y = YAusDurchgang(pt.durchgang);
    // A 400-unit square (4 mm) around each draggable point. The first hit in curve order wins.
    if (pt.ziehbar && x - 200 <= maus.x() && maus.x() < x + 200 && y - 200 <= maus.y() && maus.y() < y + 200) return i;
  }
  return -1;
}

void CVseDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  LeseKurve();
  // Hit anew: the window may have changed its size since the last move.
  const QPointF maus = Einheiten(event->position());
  m_heiss = Treffer(maus);
  if (m_heiss < 0) return;
  m_ziehStart = DurchgangAusY(maus.y());
  m_ziehen = true;
  // Snapshot for the offset drag, taken at the press.
  m_schnappschuss = m_punkte;
}

void CVseDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_ziehen) {
    // A press on a point and its release count as a change even without movement, so Ende will
    // ask.
    m_geaendert = true;
    m_ziehen = false;
  }
}

}  // namespace kalmora
