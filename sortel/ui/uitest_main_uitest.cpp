#include "sortel/ui/SortelApp.h"
#include "testing/ui/UiTestMain.h"

using namespace kalmora;

// The window tests of the material program run inside its own application object.
int main(int argc, char** argv) { return RunUiTests<CSortelApp>(argc, argv); }
