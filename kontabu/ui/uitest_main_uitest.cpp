#include "kontabu/ui/KontabuApp.h"
#include "testing/ui/UiTestMain.h"

using namespace kalmora;

// The window tests of the address book run inside its own application object.
int main(int argc, char** argv) { return RunUiTests<CKontabuApp>(argc, argv); }
