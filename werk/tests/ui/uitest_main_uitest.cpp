/*
 * Runs the UI tests through RunUiTests, with QApplication as the application type.
 */
#include <QApplication>

#include "common/ui/UiTestMain.h"

int main(int argc, char** argv) { return RunUiTests<QApplication>(argc, argv); }
