#include "common/ui/CrashHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

// The crash cases run as death tests: each one is this test program started again, which
// installs the handlers and crashes. Its crash message comes from a third process, this program
// once more, answering the crash-message call; under the offscreen platform (set by CTest) that
// message closes by itself and is also written to standard error, which the tests read.
namespace {

namespace fs = std::filesystem;

// A death test's process starts this program anew; it finds the parent's folder in the variable.
fs::path CrashFolder() {
  if (const char* given = std::getenv("KALMORA_CRASH_TEST_DIR")) return given;
  static kalmora::TestTempDir folder;
  setenv("KALMORA_CRASH_TEST_DIR", folder.path().c_str(), 1);
  return folder.path();
}

void EnterFolderAndInstall(const fs::path& folder) {
  if (chdir(folder.c_str()) != 0) std::_Exit(99);
  // As the programs do it: a local object whose handlers outlive it.
  CCrashHandler handler(kCrashDumpWerk);
  handler.InstallProcessHandlers();
  handler.InstallThreadHandlers();
}

std::string ReadDump(const fs::path& path) {
  std::string bytes;
  kalmora::ReadFileBytes(path, bytes);
  return bytes;
}

class CrashHandlerDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fs::remove(dump);
    fs::remove(marker);
  }
  const fs::path folder = CrashFolder();
  const fs::path dump = folder / "CrashdumpWerk.dmp";
  const fs::path marker = folder / "exit-steps-ran";
};

void NullPointerWrite() {
  volatile int* volatile pointer = nullptr;
  *pointer = 1;
}

TEST_F(CrashHandlerDeathTest, FaultsWriteTheDumpShowTheMessageAndEndWithOne) {
  struct Case {
    const char* what;
    void (*crash)();
    const char* inDump;
  };
  const Case cases[] = {
      {"null pointer", NullPointerWrite, "Signal 11 (SIGSEGV)"},
      {"abort", [] { std::abort(); }, "Signal 6 (SIGABRT)"},
      {"SIGFPE", [] { std::raise(SIGFPE); }, "(SIGFPE)"},
      {"SIGILL", [] { std::raise(SIGILL); }, "(SIGILL)"},
      {"SIGBUS", [] { std::raise(SIGBUS); }, "(SIGBUS)"},
      {"uncaught exception", [] { std::thread([] { throw std::runtime_error("Siebturm fehlt"); }).join(); },
       "Exception: uncaught exception: Siebturm fehlt"},
  };
  const std::string message =
      "Terminate programm please send exeption info to \"support@[^\"]+\"\nFilename: " + dump.string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          EnterFolderAndInstall(folder);
          c.crash();
        },
        ::testing::ExitedWithCode(1), message);
    // Every crash replaces the dump of the one before: one file, naming the last fault.
    const std::string text = ReadDump(dump);
    EXPECT_THAT(text, ::testing::HasSubstr(c.inDump));
    EXPECT_THAT(text, ::testing::HasSubstr("Backtrace:\n"));
  }
}

TEST_F(CrashHandlerDeathTest, NoDumpMeansNoMessage) {
  const fs::path gone = folder / "weg";
  EXPECT_EXIT(
      {
        fs::create_directory(gone);
        EnterFolderAndInstall(gone);
        fs::remove(gone);  // the dump cannot be created in a folder that no longer exists
        NullPointerWrite();
      },
      ::testing::ExitedWithCode(1), ::testing::Not(::testing::HasSubstr("Terminate programm")));
}

TEST_F(CrashHandlerDeathTest, TerminationSignalsEndThroughTheNormalExit) {
  for (const int signalNumber : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signalNumber);
    fs::remove(marker);
    EXPECT_EXIT(
        {
          EnterFolderAndInstall(folder);
          QTimer::singleShot(0, [signalNumber] { std::raise(signalNumber); });
          const int code = QCoreApplication::exec();
          kalmora::WriteFileAtomic(marker, "exit steps");  // stands for the program's exit steps
          std::exit(code);
        },
        ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("Terminate")));
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(dump));
  }
}

TEST_F(CrashHandlerDeathTest, TerminationDuringAStartUpBoxEndsTheLaterMainLoopToo) {
  EXPECT_EXIT(
      {
        EnterFolderAndInstall(folder);
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Werkeverwaltung"), QStringLiteral("Start"));
        box.exec();
        const int code = QCoreApplication::exec();
        kalmora::WriteFileAtomic(marker, "exit steps");
        std::exit(code);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::exists(marker));
  EXPECT_FALSE(fs::exists(dump));
}

TEST(CrashHandler, MessageText) {
  EXPECT_EQ(CCrashHandler::CrashMessageText("/daten/CrashdumpSortel.dmp"),
            "Terminate programm please send exeption info to \"support@tilvo-marquen.de\"\n"
            "Filename: /daten/CrashdumpSortel.dmp");
}

}  // namespace

}  // namespace kalmora
