#include "sortel/ui/SortelApp.h"
#include "testing/ui/UiTestMain.h"

using namespace kalmora;

// The round trip runs inside the material program's application object; the workbook's windows
// need no application object of their own, only the session they are given.
int main(int argc, char** argv) { return RunUiTests<CSortelApp>(argc, argv); }
