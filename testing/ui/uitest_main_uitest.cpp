#include <QApplication>

#include "testing/ui/UiTestMain.h"

using namespace kalmora;

int main(int argc, char** argv) { return RunUiTests<QApplication>(argc, argv); }
