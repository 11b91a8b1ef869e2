#include "common/FolderScan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {

using namespace kalmora;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const fs::path& folder, std::string_view ending) {
  std::vector<std::string> names;
  for (const fs::path& p : FilesWithEnding(folder, ending)) names.push_back(p.filename().string());
  return names;
}

TEST(FilesWithEnding, MatchesTheEndingRegardlessOfCaseInListingOrder) {
  TestTempDir dir;
  for (const char* name : {"#b.labnr", "#A.LABNR", "#c.Labnr", "#a.labnr", "#d.labnr.archiv", "#e.labnrx", ".labnr",
                           "labnr", "#f.werk.ARCHIV", "#g.archiv"})
    ASSERT_TRUE(WriteTextFile(dir / name, "x\n")) << name;
  fs::create_directory(dir / "#ordner.labnr");
  ASSERT_EQ(::mkfifo((dir / "#fifo.labnr").c_str(), 0600), 0);  // reading it would block
  fs::create_symlink(dir / "#b.labnr", dir / "#verweis.labnr");
  fs::create_symlink(dir / "fehlt", dir / "#kaputt.labnr");

  EXPECT_EQ(Names(dir.path(), ".labnr"),
            (std::vector<std::string>{"#A.LABNR", "#a.labnr", "#b.labnr", "#c.Labnr", "#verweis.labnr"}));
  EXPECT_EQ(Names(dir.path(), ".werk.archiv"), (std::vector<std::string>{"#f.werk.ARCHIV"}));
  EXPECT_EQ(Names(dir.path(), ".ARCHIV"), (std::vector<std::string>{"#d.labnr.archiv", "#f.werk.ARCHIV", "#g.archiv"}));
}

TEST(FilesWithEnding, MissingFolderOrFileGivesNone) {
  TestTempDir dir;
  EXPECT_TRUE(FilesWithEnding(dir / "fehlt", ".labnr").empty());
  ASSERT_TRUE(WriteTextFile(dir / "#1.labnr", "x\n"));
  EXPECT_TRUE(FilesWithEnding(dir / "#1.labnr", ".labnr").empty());
  EXPECT_TRUE(FilesWithEnding(dir.path(), ".material").empty());
}

}  // namespace

}  // namespace kalmora
