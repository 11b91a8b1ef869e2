// werk from start to the shown main window with the lab-number list filled, then "Beenden":
// prints when the window stood, when the plant lock was gone after the window closed, and how
// long the exit steps took. Messages are answered at once (their count and the longest are
// printed), so a message does not wait for a user. Needs a display (a virtual one will do).
//
//   bench_WerkStart <install folder (datenpfad.txt, #systemdaten)> <plant file>

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "werk/app/MainFrame.h"
#include "werk/app/WerkApp.h"

using namespace kalmora;

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {
double Ms(Uhr::time_point von, Uhr::time_point bis) {
  return std::chrono::duration<double, std::milli>(bis - von).count();
}
}  // namespace

int main(int argc, char** argv) {
  const Uhr::time_point start = Uhr::now();
  if (argc < 3) {
    std::cerr << "Aufruf: bench_WerkStart <Installationsordner> <Werkdatei>" << std::endl;
    return 2;
  }
  int meldungen = 0;
  qsizetype laengste = 0;
  CMeldungsAntwort antwort([&](const Meldung& m) {
    ++meldungen;
    laengste = std::max(laengste, m.text.size());
    return QMessageBox::Ok;
  });
  const fs::path install = argv[1];
  const QString werkDatei = QString::fromLocal8Bit(argv[2]);
  int qtArgc = 1;
  CWerkApp app(qtArgc, argv);
  if (!app.InitInstance(werkDatei, install)) {
    std::cerr << "werk startet nicht" << std::endl;
    app.ExitInstance();
    return 1;
  }
  QApplication::processEvents();
  const Uhr::time_point fenster = Uhr::now();
  std::cout << "Labornummern: " << app.Sitzung().LaborNummern().Anzahl()
            << "\nStart bis Hauptfenster: " << Ms(start, fenster) << " ms" << std::endl;

  const fs::path sperre = app.DataFolder() / "#lock" / (kalmora::BareFileName(argv[2]) + ".lck");
  std::atomic<bool> fertig{false};
  Uhr::time_point geschlossen;
  Uhr::time_point frei{};
  app.MainFrame()->close();
  geschlossen = Uhr::now();
  std::thread beobachter([&] {
    while (!fertig.load()) {
      if (!fs::exists(sperre)) {
        frei = Uhr::now();
        return;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  app.ExitInstance();
  const Uhr::time_point ende = Uhr::now();
  fertig = true;
  beobachter.join();
  if (frei == Uhr::time_point{}) frei = Uhr::now();
  std::cout << "Sperre frei nach dem Schliessen: " << Ms(geschlossen, frei)
            << " ms\nBeenden gesamt: " << Ms(geschlossen, ende) << " ms\nMeldungen: " << meldungen << ", die laengste "
            << laengste << " Zeichen" << std::endl;
  // As werk ends after ExitInstance.
  std::fflush(nullptr);
  std::_Exit(0);
}
