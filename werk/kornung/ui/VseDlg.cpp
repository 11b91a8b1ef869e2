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
  setMouseTracking(true);
  m_ende = new QPushButton(QStringLiteral("Ende ..."), this);
  m_ende->setObjectName(QStringLiteral("ende"));
  m_ende->setDefault(true);
  connect(m_ende, &QPushButton::clicked, this, &CVseDlg::OnOK);
  resize(900, 600);
}

void CVseDlg::reject() {}

void CVseDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

void CVseDlg::OnOK() {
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
    std::vector<double> durchgaenge;
    for (int i = 0; i < m_anzahl; ++i) durchgaenge.push_back(DurchgangAusY(m_punkte[static_cast<std::size_t>(i)].y));
    m_kurve = SetzeEditorDurchgaenge(m_kurve, durchgaenge);
    QDialog::done(QDialog::Accepted);
  } else if (antwort == QMessageBox::No) {
    QDialog::done(QDialog::Rejected);
  }
}

double CVseDlg::Skala() const { return logicalDpiX() / 2540.0; }

QPointF CVseDlg::Pixel(double x, double y) const { return {x * Skala(), -y * Skala()}; }

void CVseDlg::Einheiten(QPoint pixel, int& x, int& y) const {
  x = static_cast<int>(pixel.x() / Skala());
  y = static_cast<int>(-pixel.y() / Skala());
}

int CVseDlg::YAusDurchgang(double p) const {
  const int H = m_diagramm.Parameter().hoehe;
  const int O = m_diagramm.OriginVersatzY();
  return -H - static_cast<int>(H * p / -100.0) - O;
}

double CVseDlg::DurchgangAusY(double y) const {
  const int H = m_diagramm.Parameter().hoehe;
  if (H == 0) return 0;
  return 100 - (-m_diagramm.OriginVersatzY() - y) * 100.0 / H;
}

QPoint CVseDlg::PunktPosition(int i) const {
  if (i < 0 || i >= m_anzahl) return {};
  return Pixel(m_punkte[static_cast<std::size_t>(i)].x, m_punkte[static_cast<std::size_t>(i)].y).toPoint();
}

void CVseDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QSize g = m_ende->sizeHint();
  m_ende->setGeometry(width() - g.width() - 8, height() - g.height() - 8, g.width(), g.height());
}

void CVseDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  const double s = Skala();
  const int w = static_cast<int>(width() / s);
  const int h = static_cast<int>(height() / s);

  LOGDIA_PARAMETER p;
  p.originX = 700;
  p.originY = -150;
  // Room right of and below the plot for the axis titles and "Ende ...", which the
  // plain w - 800 by h - 700 left outside the window.
  p.breite = w - 2200;
  p.hoehe = h - 1750;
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
  m_diagramm.Create(p);
  const struct {
    double wert;
    const char* text;
  } werte[] = {{0.001, "0,001"}, {0.002, "0,002"}, {0.006, "0,006"}, {0.01, "0,01"}, {0.02, "0,02"}, {0.06, "0,06"},
               {0.2, "0,2"},     {0.6, "0,6"},     {2.0, "2,0"},     {6.0, "6,0"},   {20, "20"},     {60, "60"}};
  for (const auto& x : werte)
    m_diagramm.SetXAchsenWert(x.wert, QString::fromLatin1(x.text), QStringLiteral("Arial"), 260, 150, 2, 1, this);
  if (m_dreiecke != nullptr)
    for (const VSE_DREIECK& d : *m_dreiecke) m_diagramm.SetDreieck(d.groesse, d.durchgang, d.richtung, this);
  painter.setPen(QPen(QColor(64, 64, 64), 0));
  m_diagramm.zeichnen(painter, s);

  // The starting curve, as the curve text holds it.
  std::vector<CPunkt> start;
  for (int i = 0;; ++i) {
    const std::string gruppe = GetBracketGroup(m_kurve, '[', ']', i);
    if (gruppe.empty()) break;
    start.push_back({static_cast<double>(m_diagramm.KornZuX(LeseZahlMitPunkt(GetField(gruppe, ';', 0)), true)),
                     static_cast<double>(YAusDurchgang(LeseZahlMitPunkt(GetField(gruppe, ';', 1))))});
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

  if (m_ersteZeichnung) {
    m_linie100 = YAusDurchgang(100);
    m_linie0 = YAusDurchgang(0);
    std::string kopie = m_kurve;
    ReplaceAll(kopie, ",", ".");
    m_anzahl = std::min(100, ReplaceAll(kopie, "[", "["));
    for (int i = 0; i < m_anzahl; ++i) {
      const std::string gruppe = GetBracketGroup(kopie, '[', ']', i);
      Punkt& pt = m_punkte[static_cast<std::size_t>(i)];
      pt.x = m_diagramm.KornZuX(LeseZahlMitPunkt(GetField(gruppe, ';', 0)), true);
      pt.y = YAusDurchgang(LeseZahlMitPunkt(GetField(gruppe, ';', 1)));
      pt.ziehbar = GetField(gruppe, ';', 2) == "1";
    }
    m_ersteZeichnung = false;
  }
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
    punkte.push_back({static_cast<double>(pt.x), static_cast<double>(pt.y)});
    if (pt.ziehbar) painter.drawEllipse(Pixel(pt.x, pt.y), 150 * s, 150 * s);
  }
  m_polygone[1].Neu(0, punkte);
  const std::vector<CPunkt>& linie = m_polygone[1].Kurvenpunkte();
  for (std::size_t i = 1; i < linie.size(); ++i)
    painter.drawLine(Pixel(linie[i - 1].x, linie[i - 1].y), Pixel(linie[i].x, linie[i].y));
}

void CVseDlg::mouseMoveEvent(QMouseEvent* event) {
  int mx = 0;
  int my = 0;
  Einheiten(event->position().toPoint(), mx, my);
  if (!m_ziehen) {
    m_heiss = -1;
    for (int i = 0; i < m_anzahl && !m_ersteZeichnung; ++i) {
      const Punkt& pt = m_punkte[static_cast<std::size_t>(i)];
      if (pt.ziehbar && pt.x - 200 <= mx && mx < pt.x + 200 && pt.y - 200 <= my && my < pt.y + 200) {
        m_heiss = i;
        break;
      }
    }
    if (m_heiss >= 0)
      setCursor(Qt::SizeVerCursor);
    else
      unsetCursor();
    setWindowTitle(QStringLiteral("VSE                                %1 mm          %2 %")
                       .arg(QString::fromStdString(FormatFixed(m_diagramm.XZuKorn(mx), 2)),
                            QString::fromStdString(FormatFixed(DurchgangAusY(my), 1))));
    return;
  }
  setWindowTitle(QStringLiteral("VSE"));
  Punkt& pt = m_punkte[static_cast<std::size_t>(m_heiss)];
  pt.y = m_schnappschuss[static_cast<std::size_t>(m_heiss)].y + (my - m_ziehStart);
  const int unten = m_heiss == 0 ? m_linie0 : m_punkte[static_cast<std::size_t>(m_heiss - 1)].y;
  if (pt.y < unten) pt.y = unten;
  const int oben = m_heiss == m_anzahl - 1 ? m_linie100 : m_punkte[static_cast<std::size_t>(m_heiss + 1)].y;
  if (pt.y > oben) pt.y = oben;
  update();
}

void CVseDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || m_heiss < 0) return;
  int mx = 0;
  Einheiten(event->position().toPoint(), mx, m_ziehStart);
  m_ziehen = true;
  m_schnappschuss = m_punkte;
}

void CVseDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_ziehen) {
    m_geaendert = true;
    m_ziehen = false;
  }
}

}  // namespace kalmora
