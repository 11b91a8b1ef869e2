#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "werk/kornung/Achse.h"

namespace kalmora {

// Elements of the grading chart in normalised coordinates (0 to 1 over the plot area, x to the
// right, y upwards).
struct LDG_LINIE {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct LDG_PUNKT {
  double x = 0, y = 0;
};
struct LDG_ACHSENTEXT {
  double position = 0;
  std::string text;
};
struct LDG_DREIECK {
  unsigned char richtung = 0;  // 1 lower limit (GE/GT), 0 upper limit (LE/LT)
  double x = 0, y = 0;
  unsigned char umriss = 0;  // 0 filled, else outline only
  double groesse = 0;        // mm
  double durchgang = 0;      // M.-%
};
struct LDG_MDV_DREIECK {
  unsigned char ersteKurve = 0;
  double x = 0, y = 0;
};

// The contents of one grading chart, collected before it is drawn: the chart's display list.
class CLogDia_generic {
 public:
  // Log x axis from `von` to `bis` mm, linear y axis 0 to 100 %, 11 horizontal grid lines and
  // one vertical line per whole step of each decade.
  bool SetzeStandardAchsen(double von, double bis);
  // The measured curve from two ";"-lists (at most 25 points, up to the first empty passing).
  // A point whose size has no place on the log axis is left out.
  void SetzeKurve(std::string_view groessen, std::string_view durchgaenge);
  // One stored target-curve block: groups 2 and 3 are point lists, group 4 "SDV" makes marks.
  void SetzeSollKurven(std::string_view text);
  void FuegeDreieckHinzu(double groesse, double durchgang, unsigned char richtung, unsigned char umriss);
  void FuegeXAchsenTextHinzu(double wert, std::string text);
  void FuegeYAchsenTextHinzu(double wert, std::string text);

  std::vector<LDG_LINIE> gitterLinien;
  std::vector<LDG_LINIE> kurvenLinien;
  std::vector<LDG_PUNKT> kurvenPunkte;
  std::vector<LDG_LINIE> sollLinien;
  std::vector<LDG_ACHSENTEXT> xTexte;
  std::vector<LDG_ACHSENTEXT> yTexte;
  std::vector<LDG_DREIECK> dreiecke;
  std::vector<LDG_MDV_DREIECK> sollMarken;
  ACHSE xAchse;
  ACHSE yAchse;
};

}  // namespace kalmora
