#include "testing/ui/UiTestMain.h"
#include "werke/ui/WerkeApp.h"

using namespace kalmora;

// The window tests of the plant list run inside its own application object.
int main(int argc, char** argv) { return RunUiTests<CWerkeApp>(argc, argv); }
