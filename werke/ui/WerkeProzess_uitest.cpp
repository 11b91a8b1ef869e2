// The plant list run as a program: its exit code tells a calling script whether it started.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/ProgrammLauf.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

class WerkeProzessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(laufzeit());
    ASSERT_TRUE(kalmora::WriteTextFile(dir / "datenpfad.txt", daten().string() + "\n"));
    programm = uitest::InstalliereProgramm("werke", dir.path());
  }
  fs::path daten() const { return dir / "daten"; }
  fs::path laufzeit() const { return dir / "run"; }
  std::unique_ptr<uitest::ProgrammLauf> Starte() {
    return std::make_unique<uitest::ProgrammLauf>(programm, QStringList{}, laufzeit());
  }

  kalmora::TestTempDir dir;
  fs::path programm;
};

TEST_F(WerkeProzessTest, NormalEndGivesZeroAndARefusedStartOne) {
  // No data folder: the start is refused after the message.
  EXPECT_EQ(Starte()->BeendeMitSigterm(), 1);

  fs::create_directories(daten());
  auto erste = Starte();
  ASSERT_TRUE(erste->HatBeendenHandler());
  // The list is up once the folder tree of the data store exists.
  for (int i = 0; i < 500 && !fs::exists(daten() / "#daten"); ++i) QThread::msleep(20);
  ASSERT_TRUE(fs::exists(daten() / "#daten"));
  EXPECT_EQ(Starte()->BeendeMitSigterm(), 1);  // a second instance
  EXPECT_EQ(erste->BeendeMitSigterm(), 0);
}

}  // namespace

}  // namespace kalmora
