#include "common/ui/RunProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

// A program that writes how many arguments it got and each one on a line of `out`.
fs::path WriteArgumentRecorder(const fs::path& script, const fs::path& out) {
  const std::string body = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out.string() + ".tmp'\nmv '" + out.string() +
                           ".tmp' '" + out.string() + "'\n";
  EXPECT_TRUE(kalmora::WriteFileAtomic(script, body));
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

std::string Recorded(const fs::path& out) {
  std::string text;
  kalmora::ReadFileBytes(out, text);
  return text;
}

// Closes the next message box and keeps what it said.
struct MessageBoxCatcher {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int boxes = 0;
  void Arm(int triesLeft = 200) {
    QTimer::singleShot(20, [this, triesLeft] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        icon = box->icon();
        ++boxes;
        box->accept();
      } else if (triesLeft > 0) {
        Arm(triesLeft - 1);
      }
    });
  }
};

class RunProcessTest : public ::testing::Test {
 protected:
  kalmora::TestTempDir temp;
  const fs::path out = temp / "args.txt";
  const fs::path script = WriteArgumentRecorder(temp / "aufzeichnen", out);
};

TEST_F(RunProcessTest, WaitingStartPassesEveryArgumentUntouched) {
  const std::string longArgument(1100, 'x');
  RunProcessAndWait(script, {"7|Werk Nord", "a;b $(rm -rf /) \"q\"", "", longArgument});
  // The call returned only after the program had ended, so its file is there.
  EXPECT_EQ(Recorded(out), "4\n7|Werk Nord\na;b $(rm -rf /) \"q\"\n\n" + longArgument + "\n");
}

TEST_F(RunProcessTest, StartWithoutWaitingRunsOnByItself) {
  RunProcess(script, {"Werk Süd"}, false);
  while (!fs::exists(out)) QTest::qWait(20);
  EXPECT_EQ(Recorded(out), "1\nWerk Süd\n");
}

TEST_F(RunProcessTest, FailedStartShowsTheWholeCommandOnce) {
  for (const bool wait : {false, true}) {
    SCOPED_TRACE(wait);
    MessageBoxCatcher catcher;
    catcher.Arm();
    const fs::path missing = temp / "fehlt";
    RunProcess(missing, {"7|Werk Nord"}, wait);
    EXPECT_EQ(catcher.boxes, 1);
    EXPECT_EQ(catcher.icon, QMessageBox::Critical);
    EXPECT_EQ(catcher.text.toStdString(),
              "FEHLER: Das Porgramm \"" + missing.string() + " 7|Werk Nord\" konnte nicht gestartet werden.");
  }
}

TEST_F(RunProcessTest, OwnProgramsAreFoundBesideTheRunningOne) {
  // Our programs are never looked up in the current folder (the data folder) or the search path.
  const fs::path beside = QCoreApplication::applicationDirPath().toStdString();
  const std::string name = "kalmora-probe-" + std::to_string(getpid());
  fs::copy_file(script, beside / name);
  const fs::path before = fs::current_path();
  fs::current_path(temp.path());
  RunProgram(name, std::string("#230415101010|Werk Nord"));
  while (!fs::exists(out)) QTest::qWait(20);
  fs::current_path(before);
  fs::remove(beside / name);
  EXPECT_EQ(Recorded(out), "1\n#230415101010|Werk Nord\n");

  MessageBoxCatcher catcher;
  catcher.Arm();
  fs::current_path(temp.path());
  RunProgram("aufzeichnen", std::nullopt);  // lies in the current folder only: not started
  fs::current_path(before);
  EXPECT_EQ(catcher.text.toStdString(),
            "FEHLER: Das Porgramm \"" + (beside / "aufzeichnen").string() + "\" konnte nicht gestartet werden.");
}

}  // namespace

}  // namespace kalmora
