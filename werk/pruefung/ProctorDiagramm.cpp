/*
 * Builds the Proctor chart from eight "|"-fields of print data as plain lines and texts. The first
 * and last x and y ticks set the window [xmin,xmax]×[ymin,ymax], which maps linearly onto the
 * frame so larger densities lie toward oben. Frame, ticks, tick labels and inner grid come first.
 * Then come crosses for the measured and curve points, and the curve itself: straight for two
 * points, a cubic spline for three or more. A dashed spline through the measured points and the
 * saturation spline follow, and every polyline is clipped to the window before drawing.
 */
#include "werk/pruefung/ProctorDiagramm.h"

#include <cmath>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "werk/pruefung/ProctorMathe.h"

namespace kalmora {

namespace {

// Spline sample count; a drawn spline has kSchritte+1 points, hence kSchritte segments.
constexpr int kSchritte = 320;

// Truncation toward zero as the drawing always had it; a value that is not a number draws at 0.
int Ganz(double v) {
  // The clamp to ±1e9 keeps the int cast in range; 1500.9 gives 1500 and -3.7 gives -3.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::trunc(std::fmax(-1e9, std::fmin(v, 1e9))));
}

int Anzahl(const CDruckDaten& d, int feld) { return CountFields(d.HoleFeld(feld), '@'); }

std::vector<double> Zahlen(const CDruckDatenBase& d, int feld, int anzahl) {
  std::vector<double> v(static_cast<std::size_t>(std::max(anzahl, 0)));
  bool ok = false;
  // `ok` is ignored; a negative count yields an empty vector.
  for (int i = 0; i < anzahl; ++i) v[static_cast<std::size_t>(i)] = ParseNumber(d.HoleWert(feld, i, ok));
  return v;
}

}  // namespace

ProctorDiagramm BaueProctorDiagramm(const CDruckDaten& d, int links, int oben, int rechts, int unten) {
  ProctorDiagramm dia;
  bool ok = false;
  const int nx = Anzahl(d, 0);
  const int ny = Anzahl(d, 1);
  const int n = Anzahl(d, 2);
  const int m = Anzahl(d, 6);
  // Fewer than two ticks on an axis give an empty chart, as does a range that is not increasing,
  // which includes any NaN bound.
  if (nx < 2 || ny < 2) return dia;
  const double xmin = ParseNumber(d.HoleWert(0, 0, ok));
  const double xmax = ParseNumber(d.HoleWert(0, nx - 1, ok));
  const double ymin = ParseNumber(d.HoleWert(1, 0, ok));
  const double ymax = ParseNumber(d.HoleWert(1, ny - 1, ok));
  if (!(xmax > xmin) || !(ymax > ymin)) return dia;
  // With links 1500, rechts 19500 and x ticks from 0 to 10, sx is 1800; with oben -500, unten
  // -6700 and y ticks from 1 to 2, sy is -6200, so Y(1.5) is -3600.
  const double sx = static_cast<double>(rechts - links) / (xmax - xmin);
  const double sy = static_cast<double>(unten - oben) / (ymax - ymin);
  const auto X = [&](double x) { return Ganz(links + (x - xmin) * sx); };
  const auto Y = [&](double y) { return Ganz(unten - (y - ymin) * sy); };
  const auto linie = [&dia](int x1, int y1, int x2, int y2, ProctorDiagramm::Stift stift) {
    dia.linien.push_back({x1, y1, x2, y2, stift});
  };
  using S = ProctorDiagramm::Stift;
  using A = ProctorDiagramm::Ausrichtung;

  linie(links, oben, rechts, oben, S::Rahmen);
  linie(rechts, oben, rechts, unten, S::Rahmen);
  linie(rechts, unten, links, unten, S::Rahmen);
  linie(links, unten, links, oben, S::Rahmen);

  dia.texte.push_back({rechts, unten - 900, "Wassergehalt " + HoleAchsenbeschriftung("DIA_ACHS_BESCHR_PROCTOR", 1),
                       A::RechtsGrundlinie});
  dia.texte.push_back({links - 900, oben - 2800,
                       "Trockendichte " + HoleAchsenbeschriftung("DIA_ACHS_BESCHR_PROCTOR", 0), A::SenkrechtUnten});

  // Tick positions are evenly spaced by integer division, independent of the tick values.
  const int schrittX = (rechts - links) / (nx - 1);
  const int schrittY = (unten - oben) / (ny - 1);
  std::vector<int> xi(static_cast<std::size_t>(nx));
  std::vector<int> yj(static_cast<std::size_t>(ny));
  for (int i = 0; i < nx; ++i) xi[static_cast<std::size_t>(i)] = links + schrittX * i;
  for (int j = 0; j < ny; ++j) yj[static_cast<std::size_t>(j)] = oben + schrittY * j;
  for (int x : xi) linie(x, unten, x, unten - 160, S::Rahmen);
  for (int y : yj) linie(links, y, links - 160, y, S::Rahmen);
  for (int i = 0; i < nx; ++i)
    dia.texte.push_back({xi[static_cast<std::size_t>(i)], unten - 460, d.HoleWert(0, i, ok), A::MitteGrundlinie});
  // Row j=0 is at oben, so it is labelled with the last, largest y tick.
  for (int j = 0; j < ny; ++j)
    dia.texte.push_back(
        {links - 160, yj[static_cast<std::size_t>(j)] - 100, d.HoleWert(1, ny - 1 - j, ok), A::RechtsGrundlinie});
  // Interior grid lines only; the outermost ticks coincide with the frame.
  for (int i = 1; i + 1 < nx; ++i)
    linie(xi[static_cast<std::size_t>(i)], yj.front(), xi[static_cast<std::size_t>(i)], yj.back(), S::Gitter);
  for (int j = 1; j + 1 < ny; ++j)
    linie(xi.front(), yj[static_cast<std::size_t>(j)], xi.back(), yj[static_cast<std::size_t>(j)], S::Gitter);

  std::vector<double> kurveW = Zahlen(d, 2, n + 2);
  const std::vector<double> kurveRho = Zahlen(d, 3, n + 2);
  const std::vector<double> messW = Zahlen(d, 4, n + 2);
  const std::vector<double> messRho = Zahlen(d, 5, n + 2);
  // Distinct x for the spline: only neighbours are compared.
  for (int i = 1; i < n; ++i) {
    const auto I = static_cast<std::size_t>(i);
    if (kurveW[I] == kurveW[I - 1]) kurveW[I] += 0.02;
  }

  const auto kreuz = [&](double x, double y, double groesse) {
    // Inclusive in y but strict in x, so a point on xmin or xmax gets no cross.
    if (!(ymin <= y && y <= ymax && xmin < x && x < xmax)) return;
    const double px = links + (x - xmin) * sx;
    const double py = unten - (y - ymin) * sy;
    linie(Ganz(px - groesse), Ganz(py + groesse), Ganz(px + groesse), Ganz(py - groesse), S::Rahmen);
    linie(Ganz(px + groesse), Ganz(py + groesse), Ganz(px - groesse), Ganz(py - groesse), S::Rahmen);
  };
  for (int i = 0; i < n; ++i) {
    const auto I = static_cast<std::size_t>(i);
    // Measured points get the smaller cross (half-size 55), curve points the larger (70).
    kreuz(messW[I], messRho[I], 55);
    kreuz(kurveW[I], kurveRho[I], 70);
  }

  const auto zeichne = [&](const std::vector<double>& x, const std::vector<double>& y, int grenze, int jedes) {
    const std::vector<Strecke> strecken = SchneideLinienzugAb(xmin, xmax, ymin, ymax, x, y, grenze);
    for (std::size_t s = 0; s < strecken.size(); ++s) {
      // Keeps segments jedes, 2·jedes, …; with 4, 320 spline segments give 80 dashes.
      if ((static_cast<int>(s) + 1) % jedes != 0) continue;
      const Strecke& st = strecken[s];
      linie(X(st.x1), Y(st.y1), X(st.x2), Y(st.y2), S::Rahmen);
    }
  };
  std::vector<double> sx2;
  std::vector<double> sy2;
  if (n == 2) {
    // Two points draw as one clipped straight line between them.
    zeichne(kurveW, kurveRho, 2, 1);
  } else if (n >= 3) {
    // sx2 and sy2 are overwritten by each spline call: the curve points are drawn solid, the
    // measured points dashed.
    KubischerSpline(kurveW, kurveRho, n, kSchritte, sx2, sy2);
    zeichne(sx2, sy2, kSchritte + 1, 1);
    KubischerSpline(messW, messRho, n, kSchritte, sx2, sy2);
    zeichne(sx2, sy2, kSchritte + 1, 4);
  }
  const std::vector<double> satW = Zahlen(d, 6, m);
  const std::vector<double> satRho = Zahlen(d, 7, m);
  // The saturation spline is computed for any m but drawn only from three points up.
  KubischerSpline(satW, satRho, m, kSchritte, sx2, sy2);
  if (m >= 3) zeichne(sx2, sy2, kSchritte + 1, 1);
  return dia;
}

ProctorDiagramm BaueProctorDiagrammImBereich(const std::string& diagrammText, int breite, int hoehe) {
  if (diagrammText.empty()) return {};
  // Margins: 1500 left, -500 top, breite-500 right, 1300-hoehe bottom.
  return BaueProctorDiagramm(CDruckDaten(diagrammText), 1500, -500, breite - 500, 1300 - hoehe);
}

}  // namespace kalmora
