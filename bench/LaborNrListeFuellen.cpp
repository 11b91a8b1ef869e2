// The lab-number list with a large plant: fills the list once, sorts it by each column (both
// directions) as a header click does, then repaints and scrolls it. Prints each step's time.
//
//   bench_LaborNrListeFuellen <data folder> <#systemdaten folder> <plant id>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "werk/basis/Vorschrift.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/labnr/LaborNrListe.h"
#include "werk/labnr/ui/LabNrListCtrl.h"

using namespace kalmora;

namespace {

template <typename F>
double Ms(F&& schritt) {
  const auto start = std::chrono::steady_clock::now();
  schritt();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::cerr << "Aufruf: bench_LaborNrListeFuellen <Datenordner> <#systemdaten> <Werk-ID>" << std::endl;
    return 2;
  }
  VorschriftenListe vorschriften;
  LadeVorschriften(vorschriften, argv[2], kVorschriftenDatei, nullptr);
  CLaborNrBestand bestand(argv[1], argv[3]);
  bestand.LadeLaborNummern(vorschriften);
  std::vector<CLaborNr*> nummern;
  for (const auto& nr : bestand.LaborNummern()) nummern.push_back(nr.get());

  CLabNrListCtrl liste(bestand);
  liste.resize(1000, 700);
  liste.show();
  QApplication::processEvents();
  const double fuellen = Ms([&] {
    liste.Initialisiere(false, nummern);
    liste.viewport()->repaint();
  });
  std::cout << "Zeilen: " << liste.Zeilen() << "\nFuellen: " << fuellen << " ms" << std::endl;
  double langsamsteSortierung = 0;
  for (int spalte = 0; spalte < 4; ++spalte) {
    for (int klick = 0; klick < 2; ++klick) {
      const double ms = Ms([&] {
        liste.OnSpaltenKlick(spalte);
        liste.viewport()->repaint();
      });
      std::cout << "Sortieren Spalte " << spalte << (klick == 0 ? " auf" : " ab") << ": " << ms << " ms" << std::endl;
      langsamsteSortierung = std::max(langsamsteSortierung, ms);
    }
  }
  std::cout << "Sortieren langsamste: " << langsamsteSortierung << " ms" << std::endl;
  double langsamsteSeite = 0;
  QScrollBar* leiste = liste.verticalScrollBar();
  for (int schritt = 0; schritt < 50; ++schritt) {
    const double ms = Ms([&] {
      leiste->setValue(leiste->value() + liste.viewport()->height() / 2);
      liste.viewport()->repaint();
    });
    langsamsteSeite = std::max(langsamsteSeite, ms);
  }
  std::cout << "Blaettern langsamster Schritt: " << langsamsteSeite << " ms" << std::endl;
  return 0;
}
