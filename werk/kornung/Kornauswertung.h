#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "werk/basis/Nennkornsiebe.h"

namespace kalmora {

class CMaterialDaten;
class CSollListe_eineVorsch;
class CLogDia_generic;
class CSiebkurve;

// A requirement mark handed to the curve editor.
struct VSE_DREIECK {
  unsigned char richtung = 0;  // 1 lower limit, 0 upper limit
  double groesse = 0;          // mm
  double durchgang = 0;        // M.-%
};

struct KornTabItem {
  double vorherigeGroesse = 0;
  double groesse = 0;
  double masse = 0;
  double anteil = 0;
  double durchgang = 0;  // before its display rounding; NaN for a row without a passing
};

// The sieve rows of one evaluation, in row order.
class KornTab {
 public:
  std::vector<KornTabItem> items;
  // Passing of the first row with size >= b (searched from the first row with size >= a)
  // minus that of the first row with size >= a; false when either row is missing or has no
  // passing (NaN).
  bool DurchgangsDifferenz(double a, double b, double& diff) const;
};

// The sieve table as the grading dialog holds it: rows 0 to n-1 (n = row count).
struct Siebzeilen {
  std::vector<std::string> massen;
  std::vector<std::string> anteile;
  std::vector<std::string> durchgaenge;
  int anzahl = 0;
  // The dry mass as typed, where it is known: the rest row shows it rounded.
  std::string gesamt;
};

struct KornauswertungEingabe {
  std::string vorschriftId;
  const CMaterialDaten* material = nullptr;
  const NennkornsiebMap* nennkornsiebe = nullptr;
  const Siebzeilen* zeilen = nullptr;
};

// Judges the grading against one regulation: fills the chart (axes, curve, target curves,
// triangles), refills the curve, sets the actual value of every row of the list and returns the
// requirement triangles.
void WerteVorschriftAus(const KornauswertungEingabe& eingabe, CSollListe_eineVorsch& liste, CLogDia_generic& diagramm,
                        CSiebkurve& kurve, std::vector<VSE_DREIECK>& dreiecke);

// The class texts of coarseness at 0.5 mm and of the fineness modulus ("" outside the classes).
std::string GrobFeinKlasse(double p05);
std::string FeinheitsmodulKlasse(double fm);

// The triangle makers (exposed for the tests).
void TrageKornbereichDreieckeEin(CLogDia_generic& diagramm, std::string_view groesse, std::string_view anforderung,
                                 std::vector<VSE_DREIECK>& dreiecke);
void TrageFeinanteilDreieckEin(CLogDia_generic& diagramm, std::string_view groesse, std::string_view anforderung,
                               std::vector<VSE_DREIECK>& dreiecke);
void TrageZwischensiebDreieckEin(CLogDia_generic& diagramm, std::string_view groesse, std::string_view anforderung);

// The triangle text of a chart: "[h|size|passing]" / "[r|...]" for every filled triangle.
std::string BildeDreieckText(const CLogDia_generic& diagramm);

}  // namespace kalmora
