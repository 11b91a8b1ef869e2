// kontabu from start to the shown address list, then closing it as the window's close box does:
// prints when the list stood and how long closing took. Messages are answered at once (their count
// and the longest are printed), so a message does not wait for a user. Needs a display (a virtual
// one will do).
//
//   bench_KontabuStart <install folder (datenpfad.txt)>

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "common/ui/Meldung.h"
#include "kontabu/ui/KontabuApp.h"
#include "kontabu/ui/MainFrame.h"

using namespace kalmora;

namespace {
using Takt = std::chrono::steady_clock;
double Ms(Takt::time_point von, Takt::time_point bis) {
  return std::chrono::duration<double, std::milli>(bis - von).count();
}
}  // namespace

int main(int argc, char** argv) {
  const Takt::time_point start = Takt::now();
  if (argc < 2) {
    std::cerr << "Aufruf: bench_KontabuStart <Installationsordner>" << std::endl;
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
  CKontabuApp app(qtArgc, argv);
  if (!app.InitInstance(std::filesystem::path(argv[1]))) {
    std::cerr << "kontabu startet nicht" << std::endl;
    app.ExitInstance();
    return 1;
  }
  // Until the window stands on the screen, drawn with its list.
  QWindow* fenster = app.Hauptfenster()->windowHandle();
  while (fenster != nullptr && !fenster->isExposed() && Takt::now() - start < std::chrono::minutes(5))
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  app.Hauptfenster()->repaint();
  QApplication::processEvents();
  const Takt::time_point liste = Takt::now();
  app.Hauptfenster()->close();
  app.ExitInstance();
  const Takt::time_point geschlossen = Takt::now();
  std::cout << "Start bis Adressliste: " << Ms(start, liste) << " ms\nSchliessen: " << Ms(liste, geschlossen)
            << " ms\nMeldungen: " << meldungen << ", die laengste " << laengste << " Zeichen" << std::endl;
  return 0;
}
