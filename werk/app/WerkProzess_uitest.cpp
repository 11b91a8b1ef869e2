// The workbook run as a program: its exit code tells a calling script whether the plant opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "common/Lock.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/ProgrammLauf.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWerkDatei = "#daten/#werke/#240312081530.werk";

class WerkProzessTest : public ::testing::Test {
 public:
  void SetUp() override {
    FrischeDaten();
    fs::create_directories(laufzeit());
    ASSERT_TRUE(kalmora::WriteTextFile(dir / "datenpfad.txt", daten().string() + "\n"));
    programm = uitest::InstalliereProgramm("werk", dir.path());
  }
  // Reference data and the demo data folder, as shipped.
  void FrischeDaten() {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::remove_all(dir / "#systemdaten");
    fs::remove_all(daten());
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
  }
  fs::path daten() const { return dir / "daten"; }
  fs::path laufzeit() const { return dir / "run"; }
  fs::path lockDatei() const { return daten() / "#lock" / "#240312081530.werk.lck"; }
  QString WerkPfad() const { return QString::fromStdString((daten() / kWerkDatei).string()); }
  std::unique_ptr<uitest::ProgrammLauf> Starte(const QString& werk) {
    return std::make_unique<uitest::ProgrammLauf>(programm, QStringList{werk}, laufzeit());
  }

  kalmora::TestTempDir dir;
  fs::path programm;
};

TEST_F(WerkProzessTest, NormalEndGivesZeroAndASecondInstanceOne) {
  auto erste = Starte(WerkPfad());
  ASSERT_TRUE(erste->HatBeendenHandler());
  // The plant is open once its lock exists; the first start then holds the desktop's guard.
  for (int i = 0; i < 500 && !fs::exists(lockDatei()); ++i) QThread::msleep(20);
  ASSERT_TRUE(fs::exists(lockDatei()));

  // The second start shows its refusal until the session ends it.
  auto zweite = Starte(WerkPfad());
  EXPECT_EQ(zweite->BeendeMitSigterm(), 1);
  EXPECT_TRUE(fs::exists(lockDatei())) << "the refused start must leave the first one's lock";

  EXPECT_EQ(erste->BeendeMitSigterm(), 0);
  EXPECT_FALSE(fs::exists(lockDatei()));
}

TEST_F(WerkProzessTest, ForeignLockGivesOne) {
  kalmora::CLock fremd(kalmora::LockIdentity{"PC-LABOR", "mueller"});
  fremd.SetPath(lockDatei());
  kalmora::KeyValueMap halter;
  ASSERT_TRUE(fremd.Lock(halter));
  std::string vorher;
  ASSERT_TRUE(kalmora::ReadTextFile(lockDatei(), vorher));

  auto lauf = Starte(WerkPfad());
  EXPECT_EQ(lauf->BeendeMitSigterm(), 1);
  std::string nachher;
  ASSERT_TRUE(kalmora::ReadTextFile(lockDatei(), nachher));
  EXPECT_EQ(nachher, vorher);
}

// Each failed start shows why (the session ends the program while its message stands) and gives 1.
TEST_F(WerkProzessTest, FailedStartShowsItsMessageAndGivesOne) {
  struct Fall {
    const char* name;
    std::function<QString(WerkProzessTest&)> vorbereiten;
  };
  const Fall faelle[] = {
      {"missing plant file", [](WerkProzessTest& t) { return t.WerkPfad() + QStringLiteral("x"); }},
      {"unreadable plant file",
       [](WerkProzessTest& t) {
         fs::remove(t.daten() / kWerkDatei);
         fs::create_directory(t.daten() / kWerkDatei);  // a folder in its place cannot be read
         return t.WerkPfad();
       }},
      {"missing nominal sieves",
       [](WerkProzessTest& t) {
         fs::remove(t.dir / "#systemdaten" / "#nennkornsiebe");
         return t.WerkPfad();
       }},
  };
  for (const Fall& fall : faelle) {
    FrischeDaten();
    const QString werk = fall.vorbereiten(*this);
    auto lauf = Starte(werk);
    EXPECT_TRUE(lauf->LaeuftNoch(500)) << fall.name << ": ended without a message";
    EXPECT_EQ(lauf->BeendeMitSigterm(), 1) << fall.name;
    // The lock taken before the failing step is freed again.
    for (const auto& eintrag : fs::directory_iterator(daten() / "#lock"))
      EXPECT_NE(eintrag.path().extension(), ".lck") << fall.name << ": " << eintrag.path();
  }
}

}  // namespace

}  // namespace kalmora
