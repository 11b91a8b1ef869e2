#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

// Runs the GUI tests of one library inside the application object `App`. CTest lists the tests by
// running the program without its test environment, so it must start without a display too.
// Every test program gets a profile and a runtime folder of its own, never the user's: test
// programs run side by side, and the single-instance guards live in the runtime folder.
template <typename App>
int RunUiTests(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  qputenv("KALMORA_UITEST", QByteArray("1"));
  QTemporaryDir profile;
  // A test that starts its own program again as a child shares the parent's folders.
  if (qEnvironmentVariableIsEmpty("KALMORA_UITEST_PROFILE")) {
    qputenv("KALMORA_UITEST_PROFILE", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    const QString runtime = profile.path() + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  }
  App app(argc, argv);
  uitest::StarteDialogWaechter();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace kalmora
