// The material program run as a program: exit codes, the single instance and the lock of a
// plant's materials.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Lock.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/ProgrammLauf.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

class SortelProzessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "run1");
    fs::create_directories(dir / "run2");
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", daten(), fs::copy_options::recursive);
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    ASSERT_TRUE(WriteTextFile(dir / "datenpfad.txt", daten().string() + "\n"));
    programm = uitest::InstalliereProgramm("sortel", dir.path());
  }
  fs::path daten() const { return dir / "daten"; }
  fs::path lockDatei() const { return daten() / "#lock" / "240312081530.sortel.lck"; }
  std::unique_ptr<uitest::ProgrammLauf> Starte(const QString& befehl, const char* laufzeit = "run1") {
    return std::make_unique<uitest::ProgrammLauf>(programm, QStringList{befehl}, dir / laufzeit);
  }

  TestTempDir dir;
  fs::path programm;
};

TEST_F(SortelProzessTest, ExitCodesInstanzUndLock) {
  // A bad plant id: the message, then the end with 1.
  EXPECT_EQ(Starte(QStringLiteral("../x|Werk"))->BeendeMitSigterm(), 1);
  EXPECT_FALSE(fs::exists(daten() / "#lock" / "../x.sortel.lck"));

  auto erste = Starte(QStringLiteral("240312081530|Steinbruch Hohenfels"));
  ASSERT_TRUE(erste->HatBeendenHandler());
  for (int i = 0; i < 500 && !fs::exists(lockDatei()); ++i) QThread::msleep(20);
  ASSERT_TRUE(fs::exists(lockDatei()));
  // A second start on the same desktop is refused by the instance guard.
  EXPECT_EQ(Starte(QStringLiteral("240312081530|Steinbruch Hohenfels"))->BeendeMitSigterm(), 1);
  EXPECT_TRUE(fs::exists(lockDatei()));
  // The session's end leaves through the normal exit: lock released, files written.
  EXPECT_EQ(erste->BeendeMitSigterm(), 0);
  EXPECT_FALSE(fs::exists(lockDatei()));

  // Another computer holds the plant's materials: refused with the lock message, its lock kept.
  CLock fremd(LockIdentity{"ANDERER-PC", "maria"});
  fremd.SetPath(lockDatei());
  KeyValueMap halter;
  ASSERT_TRUE(fremd.Lock(halter));
  EXPECT_EQ(Starte(QStringLiteral("240312081530|Steinbruch Hohenfels"), "run2")->BeendeMitSigterm(), 1);
  EXPECT_TRUE(fs::exists(lockDatei()));
}

}  // namespace

}  // namespace kalmora
