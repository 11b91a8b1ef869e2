// sortel from start to the shown material list, then closing it as "Beenden" does: prints when the
// list stood and how long closing took. Messages are answered at once (their count and the
// longest are printed), so a message does not wait for a user. Needs a display (a virtual one
// will do).
//
//   bench_SortelStart <install folder (datenpfad.txt, #systemdaten)> <plant id>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "common/ui/Meldung.h"
#include "sortel/ui/MaterialienDlg.h"
#include "sortel/ui/SortelApp.h"

using namespace kalmora;

namespace {
using Takt = std::chrono::steady_clock;
double Ms(Takt::time_point von, Takt::time_point bis) {
  return std::chrono::duration<double, std::milli>(bis - von).count();
}
}  // namespace

int main(int argc, char** argv) {
  const Takt::time_point start = Takt::now();
  if (argc < 3) {
    std::cerr << "Aufruf: bench_SortelStart <Installationsordner> <Werk-ID>" << std::endl;
    return 2;
  }
  int meldungen = 0;
  qsizetype laengste = 0;
  CMeldungsAntwort antwort([&](const Meldung& m) {
    ++meldungen;
    laengste = std::max(laengste, m.text.size());
    return QMessageBox::Ok;
  });
  int qtArgc = 1;
  CSortelApp app(qtArgc, argv);
  if (!app.BereiteVor(QString::fromLocal8Bit(argv[2]) + QStringLiteral("|Bench"), std::filesystem::path(argv[1]))) {
    std::cerr << "sortel startet nicht" << std::endl;
    app.ExitInstance();
    return 1;
  }
  Takt::time_point liste;
  Takt::time_point geschlossen;
  {
    CMaterialienDlg dlg(app.Daten(), app.ComboTexte());
    dlg.show();
    QApplication::processEvents();
    liste = Takt::now();
    dlg.close();
  }
  geschlossen = Takt::now();
  app.ExitInstance();
  std::cout << "Start bis Materialliste: " << Ms(start, liste) << " ms\nSchliessen: " << Ms(liste, geschlossen)
            << " ms\nMeldungen: " << meldungen << ", die laengste " << laengste << " Zeichen" << std::endl;
  return 0;
}
