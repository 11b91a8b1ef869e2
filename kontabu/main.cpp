/*
 * Builds the address book application and returns what its Run gives.
 */
#include "kontabu/ui/KontabuApp.h"

using namespace kalmora;

int main(int argc, char** argv) {
  CKontabuApp app(argc, argv);
  return app.Run();
}
