#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "werk/pruefung/Einzelberechnung.h"

class QWidget;

// The calculation sheets this program has, by the class name the dispatch table of the standard
// test-result dialog names (kalmora::SucheEinzelberechnung). A sheet enters the table below
// when it is built; until then the dialog's button for it stays disabled.

namespace kalmora {

struct EinzelberechnungsEingabe {
  int pruefNr = 0;
  std::string rohdaten;
  QString ueberschrift;  // weigh-in sheet only
  int portionen = 0;     // weigh-in sheet only
  // Alkali worksheet only: the summary text it writes its results into.
  std::string zusammenfassung;
};

// Runs the sheet modally (a given parent lends it its title); true when it ended with OK, then
// `ausgabe` holds what it hands back.
using EinzelberechnungsBlatt = std::function<bool(QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                                                  kalmora::EinzelberechnungsAusgabe& ausgabe)>;

// The sheet of that class name; an empty function when this program does not have it.
EinzelberechnungsBlatt SucheEinzelberechnungsBlatt(std::string_view blatt);
// The class names of every sheet this program has, in the order of its table.
std::vector<std::string_view> EinzelberechnungsBlattNamen();
// What that sheet hands back for stored raw data, computed without a window (the unrounded
// values behind stored single values); none when the sheet is not a description.
std::optional<kalmora::EinzelberechnungsAusgabe> RechneEinzelberechnungsBlatt(std::string_view blatt,
                                                                              const EinzelberechnungsEingabe& eingabe);

// What a result dialog says when the stored raw data of a sheet cannot be read as the sheet's
// layout (German): its values stand as stored, nothing is computed from the raw data.
QString RohdatenUnlesbarHinweis();

}  // namespace kalmora
