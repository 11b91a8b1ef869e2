#include "werk/app/WerkApp.h"

int main(int argc, char** argv) {
  CWerkApp app(argc, argv);
  if (!app.InitInstance()) {
    app.ExitInstance();
    return 0;
  }
  app.exec();
  return app.ExitInstance();
}
