#include "sortel/ui/SortelApp.h"

using namespace kalmora;

int main(int argc, char** argv) {
  CSortelApp app(argc, argv);
  app.InitInstance();
  return app.ExitInstance();
}
