#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// Characteristic values of a grading curve. The caller sets the d values and the two passings
// from the curve (-1 where the curve gives none), then Berechne derives the rest.
struct KornKennwerte {
  double d10 = -1.0, d15 = -1.0, d30 = -1.0, d50 = -1.0, d60 = -1.0, d85 = -1.0;
  double p0063 = -1.0;
  double p2 = -1.0;
  double U = -1.0;
  double C = -1.0;
  double kMarquen = -1.0;
  std::string kHazenText = "-";
  std::string bodengruppeText = "-";

  void Berechne();
};

// The value read back from its "%.*f" text (no bias).
double RundeAufStellen(double wert, int stellen);

// One row of the fixed table of the eleven characteristic values.
struct KENNWERT_DEF {
  std::string_view beschriftung;
  std::string_view schluessel;
  int art;  // 0 "%.1f", 1 "%.3e", 2 text, 3 "%.3f"
};
inline constexpr int kKennwertAnzahl = 11;
// Row 0 for a row outside 0 to 10.
const KENNWERT_DEF& HoleKennwertDef(int zeile);

}  // namespace kalmora
