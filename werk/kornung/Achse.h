#pragma once
#include <string_view>

namespace kalmora {

// Number texts of the grading records as the chart and the curve read them: "." is the only
// decimal point, a "," ends the number, a text without a number gives 0.
double LeseZahlMitPunkt(std::string_view text);

// Axis transform: value <-> position, linear (mode 0) or log10 (mode 1); any other mode maps to
// 0. A log axis with a value of 0 or less, and an axis whose two ends coincide, give 0 instead of
// an infinity or NaN, so nothing undefined reaches a chart.
struct ACHSE {
  double positionVon = 0.0;
  double positionBis = 0.0;
  double wertVon = 0.0;
  double wertBis = 0.0;
  int modus = 0;

  bool Setze(double posVon, double posBis, double wVon, double wBis, int m);
  double WertZuPosition(double wert) const;
  double PositionZuWert(double position) const;
  // Whether the value has a finite place on the axis (log axis: above 0).
  bool HatPlatz(double wert) const;
};

}  // namespace kalmora
