#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// The maths of the Proctor evaluation and its chart, free of any window.

// The spline of the Proctor curve through the n points plus one point extrapolated behind the
// last, evaluated at k + 1 evenly spaced x from the first to the last point. With fewer than 3
// points all outputs are 0. Stored tests reopen with the same values, so the computation stays
// exactly as it always was (it assumes ascending x; equal neighbours give non-finite values).
void KubischerSpline(const std::vector<double>& x, const std::vector<double>& y, int n, int k,
                     std::vector<double>& ausX, std::vector<double>& ausY);

// x where the segment (x0, y0)-(x1, y1) reaches y = schwelle; 0 for a flat segment.
double InterpoliereSchnitt(double schwelle, double y0, double y1, double x0, double x1);

// Tick labels ("@"-list) of the water-content axis in steps of 2 % ("%.1f") from a rounded down
// to b rounded up, and of the density axis in steps of 0.05 ("%.2f"). At most kMaxTicks labels.
inline constexpr int kMaxTicks = 100;
std::string BildeWasserAchse(double von, double bis);
std::string BildeDichteAchse(double von, double bis);

// Widens [minimum, maximum] by every non-empty element of the "@"-list.
void ErweitereMinMax(std::string_view liste, double& minimum, double& maximum);

struct Punkt {
  double x = 0;
  double y = 0;
};
// Where the line from (x1, y1) towards (x2, y2) meets the border of the box: x limited to
// [xmin, xmax], y on the line. Equal y or x values are first moved by the factor 1.000001 (written
// back to y1 and x1).
Punkt BegrenzeLinieAufRahmen(double ymin, double ymax, double xmin, double xmax, double& y1, double y2, double& x1,
                             double x2);

struct Strecke {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};
// The polyline's segments cut to the window [xmin, xmax] x [ymin, ymax] (the first `grenze`
// points at most).
std::vector<Strecke> SchneideLinienzugAb(double xmin, double xmax, double ymin, double ymax,
                                         const std::vector<double>& x, const std::vector<double>& y, int grenze);

// The caption of a chart axis: index 0 the density, 1 the water content.
std::string HoleAchsenbeschriftung(std::string_view schluessel, int index);

// The number text of an "@"-list element in a "|"-field of a chart text ("" past the end).
std::string HoleFeldElement(std::string_view text, int feld, int element);

}  // namespace kalmora
