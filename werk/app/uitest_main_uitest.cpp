#include "testing/ui/UiTestMain.h"
#include "werk/app/WerkApp.h"

using namespace kalmora;

// The window tests of the workbook run inside its own application object.
int main(int argc, char** argv) { return RunUiTests<CWerkApp>(argc, argv); }
