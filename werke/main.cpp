/*
 * Runs the plant list until it closes; exit code 1 means the start was refused.
 */
#include "werke/ui/WerkeApp.h"

using namespace kalmora;

int main(int argc, char** argv) {
  CWerkeApp app(argc, argv);
  app.InitInstance();
  return app.ExitCode();
}
