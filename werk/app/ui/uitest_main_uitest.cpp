#include "common/ui/UiTestMain.h"
#include "werk/app/ui/WerkApp.h"

// The window tests of the workbook run inside its own application object.
int main(int argc, char** argv) { return RunUiTests<CWerkApp>(argc, argv); }
