#include "common/AppFolders.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/Zuteilungen.h"

namespace kalmora {

using namespace kalmora;
namespace fs = std::filesystem;

namespace {
class AppFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { before_ = fs::current_path(); }
  void TearDown() override { fs::current_path(before_); }
  TestTempDir dir;

 private:
  fs::path before_;
};
}  // namespace

TEST_F(AppFoldersTest, DataPathFileLines) {
  const fs::path data = dir / "daten";
  fs::create_directories(data);
  struct Case {
    std::string file;
    bool hidden;
  } cases[] = {
      {data.string() + "\r\n", false},
      {data.string() + "\r\n1234\r\n", true},
      {data.string() + "\n1234 \n", false},  // no trimming: a trailing blank does not match
      {data.string() + "\r\n12345\r\n1234\r\n", false},
      {data.string(), false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFileAtomic(dir / "datenpfad.txt", c.file));
    const AppFolders f = ResolveAppFolders(dir.path(), "1234");
    EXPECT_EQ(f.data, data) << c.file;
    EXPECT_EQ(f.hiddenMode, c.hidden) << c.file;
    EXPECT_EQ(f.systemData, dir / "#systemdaten");
    EXPECT_EQ(fs::current_path(), data);
  }
}

TEST_F(AppFoldersTest, EmptyFirstLineLeavesCurrentDirectory) {
  ASSERT_TRUE(WriteFileAtomic(dir / "datenpfad.txt", "\r\n1234\r\n"));
  const fs::path cwd = fs::current_path();
  const AppFolders f = ResolveAppFolders(dir.path(), "1234");
  EXPECT_TRUE(f.data.empty());
  EXPECT_TRUE(f.hiddenMode);
  EXPECT_EQ(fs::current_path(), cwd);
}

TEST_F(AppFoldersTest, MissingFileWritesTheDefault) {
  const AppFolders f = ResolveAppFolders(dir.path(), "1234");
  EXPECT_EQ(f.data, dir / "kalmora_daten");
  EXPECT_FALSE(f.hiddenMode);
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(dir / "datenpfad.txt", bytes));
  EXPECT_EQ(bytes, (dir / "kalmora_daten").string() + "\r\n");
  // The same folders at the next start.
  EXPECT_EQ(ResolveAppFolders(dir.path(), "1234").data, f.data);
}

TEST_F(AppFoldersTest, RelativeDataFolderIsTakenAgainstInstallation) {
  fs::create_directories(dir / "demo");
  ASSERT_TRUE(WriteFileAtomic(dir / "datenpfad.txt", "demo\r\n"));
  const AppFolders f = ResolveAppFolders(dir.path(), "1234");
  EXPECT_EQ(f.data, dir / "demo");
  EXPECT_EQ(fs::current_path(), dir / "demo");
}

TEST_F(AppFoldersTest, EmptyHiddenCodeNeverMatches) {
  ASSERT_TRUE(WriteFileAtomic(dir / "datenpfad.txt", "x\r\n\r\n"));
  EXPECT_FALSE(ResolveAppFolders(dir.path(), "").hiddenMode);
}

// A first line longer than a path can be (a runaway script, a damaged copy) names no folder: it is
// refused with a message of ordinary length, and never decoded or copied whole on the way.
TEST_F(AppFoldersTest, AFirstLineLongerThanAPathIsRefusedUnread) {
  const std::size_t laenge = std::size_t{20} << 20;
  ASSERT_TRUE(WriteFileAtomic(dir / "datenpfad.txt", "/" + std::string(laenge, 'a') + "\r\n1234\r\n"));

  const fs::path cwd = fs::current_path();
  std::string problem;
  std::size_t zugeteilt = 0;
  AppFolders f;
  {
    const testdaten::ZaehleZuteilungen zaehler;
    f = ResolveAppFolders(dir.path(), "1234", {}, &problem);
    zugeteilt = zaehler.Bytes();
  }
  // The read of the bytes, and not a copy or decoding of the line besides.
  EXPECT_LT(zugeteilt, laenge + laenge / 2);
  EXPECT_TRUE(f.data.empty());
  EXPECT_TRUE(f.hiddenMode);
  EXPECT_EQ(fs::current_path(), cwd);
  EXPECT_EQ(problem, "Die erste Zeile der Datei \"" + (dir / "datenpfad.txt").string() + "\" ist mit " +
                         std::to_string(laenge + 1) + " Zeichen länger, als ein Pfad sein kann: \"/" +
                         std::string(79, 'a') + "…\". Dort muss der Datenordner stehen.");

  // Up to the longest path the line is a path, and a missing folder is named as one.
  ASSERT_TRUE(WriteFileAtomic(dir / "datenpfad.txt", "/" + std::string(4095, 'a') + "\r\n"));
  ResolveAppFolders(dir.path(), "1234", {}, &problem);
  EXPECT_NE(problem.find("existiert nicht"), std::string::npos) << problem;
  EXPECT_LT(problem.size(), 1000u);

  // A long second line is no code; the folder of the first still counts.
  const fs::path data = dir / "daten";
  fs::create_directories(data);
  ASSERT_TRUE(WriteFileAtomic(dir / "datenpfad.txt", data.string() + "\r\n1234" + std::string(laenge, ' ') + "x\r\n"));
  const AppFolders g = ResolveAppFolders(dir.path(), "1234", {}, &problem);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(g.data, data);
  EXPECT_FALSE(g.hiddenMode);
}

}  // namespace kalmora
