/*
 * Runs the UI tests with QApplication as application type, returning their result.
 */
#include <QApplication>

#include "testing/ui/UiTestMain.h"

int main(int argc, char** argv) { return RunUiTests<QApplication>(argc, argv); }
