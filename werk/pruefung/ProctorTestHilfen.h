#pragma once
// Test support for the Proctor test (included by tests only).
#include <cstddef>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/Numbers.h"

#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ProctorGeraeteliste.h"

namespace kalmora {

namespace proctortest {

// The published five-point test on cylinder A (mass 4000 g, Δ 1.0 cm): the tare masses give
// w 6.2 ... 13.6 %, the wet masses the dry densities 1.952 ... 1.987.
struct Punkt {
  const char *mT, *mTmd, *mTmf, *delta, *mzmf;
};
inline constexpr Punkt kPunkte[] = {{"50", "150", "156,2", "1", "5790.6"},
                                    {"50", "150", "158.1", "1", "5889.9"},
                                    {"50", "150", "159.9", "1", "5956.5"},
                                    {"50", "150", "161.8", "1", "5972.9"},
                                    {"50", "150", "163.6", "1", "5949.7"}};

// The five points on cylinder A with ρs 2.65, as the worksheet stored them: ρPr 2.0616 (stored
// 2.062, shown 2.06 in the result dialog), wPr 10.2 %.
inline std::string FuenfPunkteDatensatz() {
  ProctorEingabe e;
  UebernehmeZylinder(e, ZylinderAusGeraetesatz("999|Zylinder A|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"));
  for (std::size_t c = 0; c < 5; ++c) {
    ProctorSpalte& s = e.spalten[c];
    s.mT = kPunkte[c].mT;
    s.mTmd = kPunkte[c].mTmd;
    s.mTmf = kPunkte[c].mTmf;
    s.delta = kPunkte[c].delta;
    s.mzmf = kPunkte[c].mzmf;
  }
  e.rhoS = "2.65";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  SpeichereProctor(e, BerechneProctor(e, d, g), d);
  return d.Text();
}

// Points typed as water content [%] and dry density on cylinder A: manual water contents, the
// wet cylinder mass typed with enough decimals to give the dry density to 1e-9.
inline ProctorEingabe PunkteEingabe(const std::vector<std::pair<double, double>>& punkte, const char* rhoS) {
  ProctorEingabe e;
  UebernehmeZylinder(e, ZylinderAusGeraetesatz("999|A|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"));
  e.manuell = true;
  const double v = 110.0 * std::numbers::pi * 100 * 100 / 4000;
  for (std::size_t c = 0; c < punkte.size(); ++c) {
    ProctorSpalte& s = e.spalten[c];
    const auto [w, rhoD] = punkte[c];
    s.w = FormatFixed(w, 6);
    s.delta = "1.0";
    s.mzmf = FormatFixed(4000 + rhoD * (1 + w / 100) * v, 9);
  }
  e.rhoS = rhoS;
  return e;
}

// Those points as the worksheet stores them.
inline std::string PunkteDatensatz(const std::vector<std::pair<double, double>>& punkte, const char* rhoS) {
  ProctorEingabe e = PunkteEingabe(punkte, rhoS);
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  SpeichereProctor(e, BerechneProctor(e, d, g), d);
  return d.Text();
}

}  // namespace proctortest

}  // namespace kalmora
