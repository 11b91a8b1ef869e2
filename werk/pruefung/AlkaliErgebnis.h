#pragma once
#include <string>
#include <string_view>

#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CSollListe_eineAnford;

// Alkali-silica reactivity (an actual-value text, possibly worked out in the input and
// calculation sheets) and the petrographic description (a free text), judged with "1" once the
// text that counts is given.

// Which controls an input mode enables: 0 none, 1 all ("Standard"), 2 the input sheet, 3 the
// calculation sheet.
struct AlkaliModus {
  bool istwert = false;
  bool eingabe = false;
  bool berechnung = false;
};
AlkaliModus AlkaliSteuerung(int modus);

struct AlkaliEingabe {
  std::string anmerkungen;  // with "\n" between the lines
  std::string istwert;
  int modus = 0;  // a stored mode outside 0..3 reads 1
  std::string eingabeRohdaten;
  std::string berechnungRohdaten;
};
// Group 1 field 3 the notes ("{{CR}}" a line break), field 4 the actual value; group 5 the mode,
// groups 6 and 7 the raw data of the two sheets.
AlkaliEingabe LeseAlkaliErgebnis(std::string_view ergebnis);

// Complete: the description (petrography) or the actual value, trimmed, is not empty.
bool IstAlkaliKomplett(const AlkaliEingabe& e, bool petrographie);

// Value part: the notes (line breaks as "{{CR}}", trimmed) "|" the trimmed actual value; suffix
// "[mode][input raw data][calculation raw data]". Typed brackets and "|" are replaced.
PruefWerte BaueAlkaliWerte(const AlkaliEingabe& e, bool petrographie, const CSollListe_eineAnford& liste);

}  // namespace kalmora
