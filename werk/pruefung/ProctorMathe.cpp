/*
 * Computes the numbers behind the Proctor chart: a cubic spline through the measured points,
 * sampled at evenly spaced x; the x where a segment crosses a threshold; '@'-lists of axis tick
 * labels; min/max widening from such lists; and the clipping of a polyline to the chart window.
 * SchneideLinienzugAb gets each border point from BegrenzeLinieAufRahmen, which it calls with the
 * axes swapped. No function keeps state between calls.
 */
#include "werk/pruefung/ProctorMathe.h"

#include <algorithm>
#include <cmath>

#include "common/Fields.h"
#include "common/Numbers.h"

namespace kalmora {

void KubischerSpline(const std::vector<double>& x, const std::vector<double>& y, int n, int k,
                     std::vector<double>& ausX, std::vector<double>& ausY) {
  // A negative k counts as 0, so the outputs always hold at least one value. n is cut to the
  // shorter input, and with fewer than 3 points the zeroed outputs are returned.
  k = std::max(k, 0);
  ausX.assign(static_cast<std::size_t>(k) + 1, 0.0);
  ausY.assign(static_cast<std::size_t>(k) + 1, 0.0);
  n = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
  if (n < 3) return;
  const auto N = static_cast<std::size_t>(n);
  std::vector<double> px(N + 2, 0.0);
  std::vector<double> py(N + 2, 0.0);
  std::copy_n(x.begin(), n, px.begin());
  std::copy_n(y.begin(), n, py.begin());
  std::vector<std::size_t> segment(static_cast<std::size_t>(k) + 1, 0);

  // The extra point behind the last.
  const double teiler = px[N - 2] - px[N - 3];
  // The extra step is the last spacing scaled by its ratio r to the spacing before it, and its y
  // follows the ratio q of the last two rises. Example x 1, 2, 3 and y 2, 4, 6: r is 1 so px[N] is
  // 4, and q is 1 so py[N] is 8.
  const double r = teiler != 0 ? std::fabs((px[N - 1] - px[N - 2]) / teiler) : std::fabs(px[N - 1] - px[N - 2]);
  px[N] = r * (px[N - 1] - px[N - 2]) + px[N - 1];
  const double dy = py[N - 1] - py[N - 2];
  const double dyTeiler = py[N - 2] - py[N - 3];
  const double q = dy / (dyTeiler != 0 ? dyTeiler : 1.0);
  py[N] = q < 0 ? dy / std::fabs(q) * r + py[N - 1] : std::fabs(q) * dy + py[N - 1];

  ausX[0] = px[0];
  // Samples step by (last − first) / k from the first point. Each takes the segment left of the
  // first point beyond it, so a sample at the last point's x lands where t is 0. A sample with no
  // point beyond it keeps segment 0.
  for (int j = 1; j <= k; ++j) {
    const auto J = static_cast<std::size_t>(j);
    ausX[J] = ausX[J - 1] + (px[N - 1] - px[0]) / k;
    for (std::size_t i = 0; i <= N; ++i) {
      if (px[i] > ausX[J]) {
        segment[J] = i > 0 ? i - 1 : 0;
        break;
      }
    }
  }

  std::vector<double> h(N + 2, 0.0);
  std::vector<double> d(N + 2, 0.0);
  std::vector<double> s(N + 2, 0.0);
  std::vector<double> u(N + 2, 0.0);
  std::vector<double> m(N + 2, 0.0);
  for (std::size_t i = 1; i <= N; ++i) {
    h[i - 1] = px[i] - px[i - 1];
    d[i] = 2 * (px[i + 1] - px[i - 1]);
    s[i] = (py[i] - py[i - 1]) / h[i - 1];
  }
  for (std::size_t i = 1; i + 2 <= N; ++i) u[i] = 6 * (s[i + 1] - s[i]);
  u[N - 1] = s[N - 1];
  // Forward elimination over diagonal d and off-diagonal h, then back substitution below with m
  // fixed at 0 at both ends.
  for (std::size_t i = 2; i + 2 <= N; ++i) {
    u[i] = u[i] - h[i - 1] * u[i - 1] / d[i - 1];
    d[i] = d[i] - h[i - 1] * h[i - 1] / d[i - 1];
  }
  m[0] = 0;
  m[N] = 0;
  for (std::size_t i = N - 1; i >= 1; --i) m[i] = (u[i] - h[i] * m[i + 1]) / d[i];

  for (std::size_t j = 0; j <= static_cast<std::size_t>(k); ++j) {
    const std::size_t i = segment[j];
    const double w = px[i + 1] - px[i];
    const double t = (ausX[j] - px[i]) / w;
    // The cubic term vanishes at t 0 and t 1, so a sample at a point's x returns that point's y
    // whatever m holds; between the points, m bends the curve.
    ausY[j] = ((t + 1) * m[i + 1] - (t - 2) * m[i]) * (t - 1) * t * w * w / 6 + (py[i + 1] - py[i]) * t + py[i];
  }
}

double InterpoliereSchnitt(double schwelle, double y0, double y1, double x0, double x1) {
  // A rise under 1e-8 gives 0. Example: threshold 2 on y 1 to 3 over x 0 to 4 gives 0 + 1 · 4 / 2
  // = 2.
  if (std::fabs(y1 - y0) < 1e-8) return 0;
  return x0 + (schwelle - y0) * (x1 - x0) / (y1 - y0);
}

namespace {

std::string BildeAchse(double lo, double hi, double schritt, double faktor, int dezimalen) {
  std::string liste;
  if (!std::isfinite(lo) || !std::isfinite(hi)) return liste;
  double wert = lo;
  for (int i = 0; i < kMaxTicks && wert < hi; ++i) {
    liste += FormatFixed(wert * faktor, dezimalen);
    liste += '@';
    wert += schritt;
  }
  while (!liste.empty() && liste.back() == '@') liste.pop_back();
  return liste;
}

}  // namespace

std::string BildeWasserAchse(double von, double bis) {
  // The input is in percent. lo is cut to a multiple of 0.02 and hi raised to one, and the added
  // 0.0001 keeps that top tick despite summing error. Example 5.3 to 12.7: lo 0.04, hi 0.1401,
  // ticks 4.0 to 14.0.
  const double lo = std::trunc(von / 100 * 50) / 50;
  const double hi = std::trunc((bis / 100 + 0.0199) * 50) / 50 + 0.0001;
  return BildeAchse(lo, hi, 0.02, 100, 1);
}

std::string BildeDichteAchse(double von, double bis) {
  // Same scheme in steps of 0.05 without scaling: 1.83 to 2.05 gives lo 1.80 and hi 2.0501, so
  // 2.05 is the last tick.
  const double lo = std::trunc(von * 20) / 20;
  const double hi = std::trunc((bis + 0.0499) * 20) / 20 + 0.0001;
  return BildeAchse(lo, hi, 0.05, 1, 2);
}

void ErweitereMinMax(std::string_view liste, double& minimum, double& maximum) {
  const int anzahl = CountFields(liste, '@');
  for (int i = 0; i < anzahl; ++i) {
    const std::string element = GetField(liste, '@', i);
    if (element.empty()) continue;
    const double wert = ParseNumber(element);
    if (wert < minimum) minimum = wert;
    if (wert > maximum) maximum = wert;
  }
}

Punkt BegrenzeLinieAufRahmen(double ymin, double ymax, double xmin, double xmax, double& y1, double y2, double& x1,
                             double x2) {
  // Ends that are both 0 stay 0, so g is 0, no branch sets h, and h stays 0.
  if (y1 == y2) y1 *= 1.000001;
  if (x1 == x2) x1 *= 1.000001;
  const double g = (y1 - y2) / (x1 - x2);
  // From inside, the target y is the border the line heads for (ymax when rising); from outside,
  // it is the border it enters through. h is the x at that y, and clamping h stops the end at an x
  // border first. Example box y 0..10, x 0..2, from (x 1, y 5) towards (x 5, y 15): g 2.5, h 3,
  // clamped to 2, y 7.5.
  const bool innen = xmin <= x1 && x1 <= xmax && ymin <= y1 && y1 <= ymax;
  double h = 0;
  if (y2 > y1)
    h = x1 - (y1 - (innen ? ymax : ymin)) / g;
  else if (y1 > y2)
    h = x1 - (y1 - (innen ? ymin : ymax)) / g;
  // A vertical or degenerate line has no slope to follow: its end stays at its own height.
  if (!std::isfinite(h)) h = x1;
  Punkt p;
  p.x = std::max(xmin, std::min(h, xmax));
  p.y = (p.x - x1) * g + y1;
  if (!std::isfinite(p.y)) p.y = y1;
  return p;
}

std::vector<Strecke> SchneideLinienzugAb(double xmin, double xmax, double ymin, double ymax,
                                         const std::vector<double>& x, const std::vector<double>& y, int grenze) {
  std::vector<Strecke> strecken;
  const int k = std::min({static_cast<int>(x.size()), static_cast<int>(y.size()), grenze});
  const auto zone = [&](double px, double py) {
    return (xmin <= px && px <= xmax ? 1 : 0) + (ymin <= py && py <= ymax ? 2 : 0);
  };
  // The border point on the line from A towards B; the box is given with the axes swapped.
  const auto rand = [&](Punkt a, Punkt b) {
    double ay = a.x;
    double ax = a.y;
    // ay and ax are copies, so the nudge written back never alters the polyline.
    const Punkt r = BegrenzeLinieAufRahmen(xmin, xmax, ymin, ymax, ay, b.x, ax, b.y);
    return Punkt{r.y, r.x};
  };
  for (int j = 0; j + 1 < k; ++j) {
    const auto J = static_cast<std::size_t>(j);
    const Punkt p{x[J], y[J]};
    const Punkt q{x[J + 1], y[J + 1]};
    const int cp = zone(p.x, p.y);
    const int cq = zone(q.x, q.y);
    if (cp == 3 && cq == 3) {
      strecken.push_back({p.x, p.y, q.x, q.y});
    } else if (cp == 3) {
      const Punkt r = rand(p, q);
      strecken.push_back({p.x, p.y, r.x, r.y});
    } else if (cq == 3) {
      const Punkt r = rand(p, q);
      strecken.push_back({r.x, r.y, q.x, q.y});
    } else if ((cp == 1 && cq == 2) || (cp == 2 && cq == 1) || ((cp == 1 || cp == 2) && cp == cq && k == 2)) {
      const Punkt i1 = rand(p, q);
      const Punkt i2 = rand(i1, q);
      strecken.push_back({i1.x, i1.y, i2.x, i2.y});
    }
  }
  return strecken;
}

std::string HoleAchsenbeschriftung(std::string_view, int index) {
  if (index == 0) return "[ Mg/m³ ]";
  if (index == 1) return "[ M.-% ]";
  return "FEHLER";
}

std::string HoleFeldElement(std::string_view text, int feld, int element) {
  // Selects the '|'-field first, then the '@'-element inside it: ("a@b|c@d", 1, 1) gives "d".
  return GetField(GetField(text, '|', feld), '@', element);
}

}  // namespace kalmora
