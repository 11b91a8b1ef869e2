#pragma once
#include <array>
#include <string>
#include <string_view>

#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CSollListe_eineAnford;

// Bitumen affinity: the share of the surface still coated after 6, 12, 24, 36 and 72 hours of
// rolling, the bitumen grade and the additive. The status is the dialog's own: "0" when
// complete, else "9"; the list is judged with "1" (the percentages are not compared): only a
// determine-only requirement is met that way, any other gets no verdict and the status "9".
inline constexpr std::array<std::string_view, 5> kAffinitaetStunden = {"6", "12", "24", "36", "72"};
using AffinitaetWerte = std::array<std::string, 5>;

struct AffinitaetEingabe {
  AffinitaetWerte werte;
  std::string bitumen;
  std::string additiv;
};
// Group 1: field 3 "6/v 12/v ..." (the part after "/" of each token), 4 bitumen grade, 5 additive.
AffinitaetEingabe LeseAffinitaetErgebnis(std::string_view ergebnis);

// What is impossible about each value, in German, as the other dialogs name a value outside the
// range of its test ("Einzelwert „101“ (möglich: 0 bis 100 %)": a coated share of the surface);
// "" for a possible value, an empty one and one that is not a number.
AffinitaetWerte UnmoeglicheAffinitaet(const AffinitaetWerte& werte);
// Each value in whole per cent; "" stays "", a text that is not a number or an impossible value
// stays as typed.
AffinitaetWerte FormatiereAffinitaet(const AffinitaetWerte& werte);
// At least one value, none that is not a number or impossible, and a bitumen grade that is not
// blank.
bool IstAffinitaetKomplett(const AffinitaetEingabe& e);
// "6/v 12/v 24/v 36/v 72/v " (the trailing blank stays).
std::string BaueAffinitaetWerteText(const AffinitaetWerte& werte);

PruefWerte BaueAffinitaetWerte(const AffinitaetEingabe& e, const CSollListe_eineAnford& liste);
// The dialog's status from its values and the status over its list.
std::string AffinitaetStatus(const PruefWerte& werte, std::string_view listenStatus);
PruefErgebnis BaueAffinitaetErgebnis(const PruefKopf& kopf, const PruefWerte& werte);

}  // namespace kalmora
