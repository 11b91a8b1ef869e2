// Loads the lab numbers of a plant once, as werk does at start-up, and ends. Run it in a fresh
// process: that is the case a user meets.
//
//   bench_LadeLaborNummern <data folder> <#systemdaten folder> <plant id>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "werk/basis/Vorschrift.h"
#include "werk/labnr/LaborNrBestand.h"

using namespace kalmora;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "Aufruf: bench_LadeLaborNummern <Datenordner> <#systemdaten> <Werk-ID>" << std::endl;
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  VorschriftenListe vorschriften;
  LadeVorschriften(vorschriften, argv[2], kVorschriftenDatei, nullptr);
  CLaborNrBestand bestand(argv[1], argv[3]);
  bestand.LadeLaborNummern(vorschriften);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "Labornummern: " << bestand.Anzahl() << ", Laden: " << ms << " ms" << std::endl;
  return bestand.Anzahl() > 0 ? 0 : 1;
}
