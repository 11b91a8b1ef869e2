#pragma once
// Test support for the Proctor test (included by tests only).
#include <cstddef>
#include <string>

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

}  // namespace proctortest

}  // namespace kalmora
