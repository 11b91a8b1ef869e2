#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "werk/basis/Nennkornsiebe.h"

namespace kalmora {

class CLaborNr;

// The verdicts a report prints for a lab number (rows printed or not), per regulation of the lab
// number, judged from the stored values (BaueZeugnisLabNr): what the user must be told of when a
// new material judges them again.
struct GedrucktesUrteil {
  std::string vorschriftId;
  std::string vorschrift;  // its national name
  std::string pruefung;    // the row's name, plain text
  std::string urteil;      // "erfüllt", "nicht erfüllt", "ermittelt", "nicht geprüft", ...
};
std::vector<GedrucktesUrteil> GedruckteUrteile(const CLaborNr& nr, const NennkornsiebMap* nennkornsiebe = nullptr);

// The message naming every row of `nachher` whose verdict differs from the same row of `vorher`
// (a row `vorher` lacks counts when it now has a verdict), however many; "" when none changed.
std::string UrteilsAenderungen(std::string_view labornummer, const std::vector<GedrucktesUrteil>& vorher,
                               const std::vector<GedrucktesUrteil>& nachher);

}  // namespace kalmora
