#include <cstdio>
#include <cstdlib>

#include "werk/app/WerkApp.h"

using namespace kalmora;

int main(int argc, char** argv) {
  CWerkApp app(argc, argv);
  if (!app.InitInstance()) return app.ExitInstance();
  app.exec();
  const int ergebnis = app.ExitInstance();
  // Everything is saved and the plant is unlocked: what is left in memory goes with the process,
  // without freeing the records of a large plant one by one.
  std::fflush(nullptr);
  std::_Exit(ergebnis);
}
