/*
 * Holds the fixed table of the eleven characteristic values and derives U, C, the Marquen and
 * Hazen permeabilities and the soil group of a grading curve. Berechne reads the d values and
 * passings the caller set, rounds the passings once to their shown decimals and writes every
 * result back into the same struct.
 */
#include "werk/kornung/KornKennwerte.h"

#include <array>
#include <cmath>

#include "common/Numbers.h"

namespace kalmora {

namespace {

constexpr std::array<KENNWERT_DEF, kKennwertAnzahl> kKennwerte = {{
    {"U [-]", "kw_U", 0},
    {"C [-]", "kw_C", 0},
    {"k (Marquen) [m/s]", "kw_Marquen", 1},
    {"k (Hazen) [m/s]", "kw_Hazen", 2},
    {"d10 [mm]", "kw_d10", 3},
    {"d15 [mm]", "kw_d15", 3},
    {"d30 [mm]", "kw_d30", 3},
    {"d50 [mm]", "kw_d50", 3},
    {"d60 [mm]", "kw_d60", 3},
    {"d85 [mm]", "kw_d85", 3},
    {"Bodengruppe", "kw_Bodengruppe", 2},
}};

}  // namespace

const KENNWERT_DEF& HoleKennwertDef(int zeile) {
  // An outside row falls back to row 0, so callers that must not print kw_U check the range first.
  if (zeile < 0 || zeile >= kKennwertAnzahl) zeile = 0;
  return kKennwerte[static_cast<std::size_t>(zeile)];
}

double RundeAufStellen(double wert, int stellen) { return ParseNumber(FormatFixed(wert, stellen)); }

void KornKennwerte::Berechne() {
  // The diameters stay as the curve gives them, so that each value from them is rounded once; one
  // shown as 0.000 counts as none, as it did.
  for (double* d : {&d10, &d15, &d30, &d50, &d60, &d85})
    if (RundeAufStellen(*d, 3) <= 0) *d = RundeAufStellen(*d, 3);
  p0063 = RundeAufStellen(p0063, 1);
  p2 = RundeAufStellen(p2, 0);

  if (d10 > 0 && d60 > 0) {
    U = RundeAufStellen(d60 / d10, 1);
    C = RundeAufStellen(d30 * d30 / (d60 * d10), 1);
    // U is already rounded to one decimal, so the x.95 bounds split between tenths: U 1.9 keeps
    // 0.011, U 2.0 takes 0.010, U 20.0 takes 0.006.
    if (U >= 0.95) {
      double c = 0.011;
      if (U >= 19.95)
        c = 0.006;
      else if (U > 9.95)
        c = 0.007;
      else if (U > 4.95)
        c = 0.008;
      else if (U > 2.95)
        c = 0.009;
      else if (U > 1.95)
        c = 0.010;
      kMarquen = c * d10 * d10;
    }
  }
  if (d10 > 0) {
    kHazenText = FormatExponent(0.0116 * d10 * d10, 3);
    // U stays -1 when d60 is missing, so then the Hazen value is kept.
    if (U >= 5) kHazenText = "- (U >= 5)";
  }
  bodengruppeText = "-";
  // The -0.0001 bounds accept a passing of 0 and reject the -1 of a passing the curve does not
  // give.
  if (U > 0 && C > 0 && p0063 > -0.0001 && p2 > -0.0001) {
    const bool kies = p2 <= 60;
    // Above 40 % fines no group is named and the text stays "-".
    if (p0063 < 5) {
      bodengruppeText = kies ? "G" : "S";
      if (U <= 6)
        bodengruppeText += "E";
      else if (C >= 1 && C <= 3)
        bodengruppeText += "W";
      else
        bodengruppeText += "I";
    } else if (p0063 <= 15) {
      bodengruppeText = kies ? "GU, GT" : "SU, ST";
    } else if (p0063 <= 40) {
      bodengruppeText = kies ? "GU*, GT*" : "SU*, ST*";
    }
  }
}

}  // namespace kalmora
