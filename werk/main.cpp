#include "werk/app/WerkApp.h"

using namespace kalmora;

int main(int argc, char** argv) {
  CWerkApp app(argc, argv);
  if (!app.InitInstance()) return app.ExitInstance();
  app.exec();
  return app.ExitInstance();
}
