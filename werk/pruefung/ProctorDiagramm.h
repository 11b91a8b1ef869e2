#pragma once
#include <string>
#include <vector>

#include "werk/pruefung/DruckDaten.h"

namespace kalmora {

// The Proctor chart as a list of lines and texts in units of 0.01 mm with y upwards (the origin
// at the top left of the chart area, so the area lies at negative y). Built once when the data
// or the area change; a painter only draws the list, on screen, into an image or a PDF alike.
struct ProctorDiagramm {
  enum class Stift { Rahmen, Gitter };
  enum class Ausrichtung {
    RechtsGrundlinie,  // x is the right end, y the baseline
    MitteGrundlinie,   // x the middle, y the baseline
    SenkrechtUnten,    // turned to read downwards; x, y the start on the text's bottom side
  };
  struct Linie {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Stift stift = Stift::Rahmen;
  };
  struct Text {
    int x = 0, y = 0;
    std::string text;
    Ausrichtung ausrichtung = Ausrichtung::RechtsGrundlinie;
  };
  std::vector<Linie> linien;
  std::vector<Text> texte;
};

inline constexpr int kDiagrammSchrifthoehe = 300;  // 3 mm
inline constexpr int kDiagrammRahmenstift = 20;    // 0.2 mm

// The chart of `daten` (fields: x ticks, y ticks, curve w, curve ρ, measured w, measured ρ,
// saturation w, saturation ρ) in the frame left/top/right/bottom.
ProctorDiagramm BaueProctorDiagramm(const CDruckDaten& daten, int links, int oben, int rechts, int unten);
// The same for a chart area of breite x hoehe (0.01 mm): margins of 15 mm left, 5 mm top and
// right, 13 mm bottom.
ProctorDiagramm BaueProctorDiagrammImBereich(const std::string& diagrammText, int breite, int hoehe);

}  // namespace kalmora
