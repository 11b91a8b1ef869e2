#pragma once
#include <string>
#include <vector>

#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

// What a user should know before a report is signed: judged rows (printed or not) that are not
// met, required rows without a result, rows whose printed verdict differs from the one their
// record stored, lab numbers the plant no longer has or for which the regulation asks nothing,
// and a client that stands in for the one the number names.
struct ZeugnisBeanstandung {
  std::string labornummer;
  bool fehlt = false;                      // the plant no longer has it
  std::string schaden;                     // or has it with its file damaged: what is wrong
  bool ohnePruefung = false;               // the regulation asks no test of its material
  std::vector<std::string> nichtErfuellt;  // row names (plain text)
  std::vector<std::string> nichtGeprueft;
  // Row name with both verdicts: "Name (gespeichert erfüllt, jetzt nicht geprüft)".
  std::vector<std::string> andersAlsGespeichert;
};
std::vector<ZeugnisBeanstandung> ZeugnisBeanstandungen(const PdfZeugnis& modell);
// The question asked before the PDF of the report is made, naming the lab numbers and rows;
// empty when there is nothing to ask.
std::string ZeugnisDruckFrage(const PdfZeugnis& modell);

}  // namespace kalmora
