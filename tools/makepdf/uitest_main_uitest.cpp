/*
 * Starts the UI tests with a QGuiApplication; their result becomes the process exit code.
 */
#include <QGuiApplication>

#include "testing/ui/UiTestMain.h"

using namespace kalmora;

int main(int argc, char** argv) { return RunUiTests<QGuiApplication>(argc, argv); }
