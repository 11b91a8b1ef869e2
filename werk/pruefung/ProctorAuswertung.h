#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "werk/pruefung/ProctorDatensatz.h"

namespace kalmora {

// The Proctor worksheet without its windows: what its measurement page holds (texts as typed
// and shown), the evaluation that turns them into the per-column values, the curve with its
// maximum and its 98/97/95 % crossings and the chart data, and the load and save of the record.

inline constexpr int kProctorSpalten = 10;

// A curve maximum more than this above every measured dry density [Mg/m³] is refused: the points
// do not support it.
inline constexpr double kProctorUeberhoehung = 0.02;
// A curve maximum whose air-void content (a fraction) lies below this is refused: too far beyond
// the saturation line for the scatter of the measurements.
inline constexpr double kProctorLuftporenGrenze = -0.03;

struct ProctorZylinder {
  std::string form;  // "A", "B", "C" or ""
  std::string masse, d1, h1, fallhoehe, fallgewicht, schichten, schlaege, groesstkorn, maxUeberkorn;
};

struct ProctorSpalte {
  std::string mT, mTmd, mTmf, w, mz, delta, mzmf, h;
};

// The page's inputs (and the texts it shows for them).
struct ProctorEingabe {
  ProctorZylinder zylinder;
  std::array<ProctorSpalte, kProctorSpalten> spalten;
  std::string ueberkorn;      // ü [%]
  std::string wUeberkorn;     // wü [%]
  std::string rhoSUeberkorn;  // ρsü
  std::string rhoS;           // ρs
  bool manuell = false;       // water contents typed in
};

struct ProctorSpaltenWerte {
  std::string v, rhoF, rhoD, n, na, wStrich, rhoDStrich, trockenmasse;
};

// The chart page's table; water contents and air voids in the order 100 %, 98 % left and right,
// 97 % left and right, 95 % left and right, densities and porosities 100, 98, 97, 95 %.
struct ProctorTabelle {
  std::array<std::string, 7> w;
  std::array<std::string, 4> rho;
  std::array<std::string, 4> n;
  std::array<std::string, 7> na;
  std::string wOhne;
  std::string rhoOhne;
};

// The chart page's lists; they persist between evaluations.
struct ProctorDiagrammDaten {
  std::string autoX, autoY, manuellX, manuellY;
  std::string punkteW, punkteRho, punkteWOhne, punkteRhoOhne, saettigungW, saettigungRho;
  bool automatisch = true;
  bool zeichenbar = false;
};

// An input the evaluation found impossible, or whose column gives a value the test cannot give:
// a cell of a column, or one of the single values, with what is impossible (German).
struct ProctorUnmoeglich {
  int spalte = -1;                                 // the column of `zelle` (from 0)
  std::string ProctorSpalte::*zelle = nullptr;     // or
  std::string ProctorEingabe::*einzeln = nullptr;  // a single value
  std::string grund;
};

struct ProctorAuswertung {
  std::array<ProctorSpaltenWerte, kProctorSpalten> spalten;
  ProctorTabelle tabelle;
  // ü, wü (fractions), ρsü, ρs, wPr, ρPr, w'Pr, ρ'Pr; the save writes those above 0.
  std::array<double, 8> ergebnisse{};
  bool ueberkorn = false;  // oversize data present
  // Why a value stays empty although its inputs are there (German, one line each).
  std::string hinweis;
  // While there is one, the curve and its results stay empty, as for a typo.
  std::vector<ProctorUnmoeglich> unmoeglich;
  // Why the curve through the points gives no result (German, also in `hinweis`): a maximum the
  // physics or the measured points do not support, or points no curve goes through; "" otherwise.
  std::string kurve;
  // A result whose maximum lies at the first or last point (German, also in `hinweis`): it
  // stands, but the optimum may lie beyond the points; "" otherwise.
  std::string rand;
};

// The evaluation: normalises the inputs in place, computes everything, updates the chart data
// and (when record field 2/27 is empty) the manual axis range of the record.
ProctorAuswertung BerechneProctor(ProctorEingabe& eingabe, CProctorDatensatz& datensatz,
                                  ProctorDiagrammDaten& diagramm);

// The page as the record holds it.
ProctorEingabe LadeProctorEingabe(const CProctorDatensatz& datensatz);
// The page written into the record (sections 2, 3, 4); the caller has run the evaluation.
void SpeichereProctor(const ProctorEingabe& eingabe, const ProctorAuswertung& auswertung, CProctorDatensatz& datensatz);

// The chart summary: x ticks, y ticks (automatic or manual), points w, ρ, points without
// oversize w, ρ, saturation w, ρ joined by "|"; its fields go into section 5 of the record.
std::string BildeProctorDiagrammText(const ProctorDiagrammDaten& diagramm, CProctorDatensatz& datensatz);

// The cylinder of a device-list record ("," read as "."; the name is not taken).
ProctorZylinder ZylinderAusGeraetesatz(std::string_view satz);
// Copies the cylinder into the page; every column gets its mass.
void UebernehmeZylinder(ProctorEingabe& eingabe, const ProctorZylinder& zylinder);

// Stable sort of the columns by water content (an empty one counts as 9999.9).
void SortiereSpaltenNachWassergehalt(ProctorEingabe& eingabe);

// The axis dialog's ranges written back (axis mode "0" automatic, "1" manual).
void SetzeProctorAchsen(CProctorDatensatz& datensatz, ProctorDiagrammDaten& diagramm, int modus,
                        const std::array<std::string, 4>& bereich);

// Checks a manual axis range; "" when it is fine, else the German message.
std::string PruefeProctorAchsen(const std::array<std::string, 4>& bereich);

}  // namespace kalmora
