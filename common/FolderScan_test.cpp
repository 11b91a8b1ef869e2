#include "common/FolderScan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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

// One line of what MatchNames made of a name: its kind and the file it names ("" for none).
std::string Gezeigt(const NameMatch& m, std::size_t i, const std::vector<std::string>& files) {
  const char* kinds[] = {"File", "Again", "Missing", "Deleted", "Refused"};
  std::string text = kinds[static_cast<int>(m.kind[i])];
  if (m.file[i] != static_cast<std::size_t>(-1)) text += " " + files[m.file[i]];
  return text;
}

TEST(MatchNames, ANameNamesItsFileRegardlessOfCaseAndEveryFileIsNamedOrLeftOver) {
  struct Fall {
    const char* wozu;
    std::vector<std::string> names, files, expected, unnamed;
  };
  const std::string lang(300, 'a');
  const std::vector<Fall> faelle = {
      {"exact and in another case",
       {"#a.labnr", "#B.LABNR"},
       {"#a.labnr", "#b.labnr"},
       {"File #a.labnr", "File #b.labnr"},
       {}},
      {"twins: the exact name takes its own, the other twin is left over",
       {"#a.labnr"},
       {"#a.labnr", "#a.laBNR"},
       {"File #a.labnr"},
       {"#a.laBNR"}},
      {"twins: a name in a third case takes one, never both",
       {"#A.LABNR"},
       {"#a.labnr", "#a.laBNR"},
       {"File #a.labnr"},
       {"#a.laBNR"}},
      {"twins each named exactly",
       {"#a.laBNR", "#a.labnr"},
       {"#a.labnr", "#a.laBNR"},
       {"File #a.laBNR", "File #a.labnr"},
       {}},
      {"an exact name later in the list keeps its file",
       {"#A.LABNR", "#a.labnr"},
       {"#a.labnr", "#a.laBNR"},
       {"File #a.laBNR", "File #a.labnr"},
       {}},
      {"a file named twice, also in another case",
       {"#a.labnr", "#a.labnr", "#A.LABNR"},
       {"#a.labnr"},
       {"File #a.labnr", "Again #a.labnr", "Again #a.labnr"},
       {}},
      {"missing and refused names name nothing",
       {"#fehlt.labnr", "sub/#a.labnr", "..", ".", "C:\\#a.labnr", "#a\x01.labnr", "", lang},
       {"#a.labnr"},
       {"Missing", "Refused", "Refused", "Refused", "Refused", "Refused", "Refused", "Refused"},
       {"#a.labnr"}},
  };
  for (const Fall& f : faelle) {
    const NameMatch m = MatchNames(f.names, f.files);
    ASSERT_EQ(m.kind.size(), f.names.size()) << f.wozu;
    for (std::size_t i = 0; i < f.names.size(); ++i)
      EXPECT_EQ(Gezeigt(m, i, f.files), f.expected[i]) << f.wozu << " " << i;
    std::vector<std::string> unnamed;
    for (const std::size_t u : m.unnamed) unnamed.push_back(f.files[u]);
    EXPECT_EQ(unnamed, f.unnamed) << f.wozu;
  }
}

TEST(MatchNames, ManyNamesInOnePass) {
  // A plant of many lab numbers, each name in another case than its file, listed twice.
  std::vector<std::string> files, names;
  for (int i = 0; i < 50000; ++i) files.push_back("#" + std::to_string(240000000000 + i) + ".labnr");
  for (int runde = 0; runde < 2; ++runde)
    for (const std::string& f : files) names.push_back(f.substr(0, f.size() - 5) + "LABNR");
  const NameMatch m = MatchNames(names, files);
  EXPECT_TRUE(m.unnamed.empty());
  EXPECT_EQ(std::count(m.kind.begin(), m.kind.end(), ListedName::File), 50000);
  EXPECT_EQ(std::count(m.kind.begin(), m.kind.end(), ListedName::Again), 50000);
}

TEST(MatchNamesInFolder, FilesWithTheEndingAndDeletedNames) {
  TestTempDir dir;
  for (const char* name : {"#a.labnr", "#A.LABNR", "#b.labnr.DELETED", "#c.labnr", "#c.labnr.tmp1_2_3", "#d.zeugn"})
    ASSERT_TRUE(WriteTextFile(dir / name, "x\n")) << name;
  const FolderMatch m =
      MatchNamesInFolder(dir.path(), ".labnr", {"#a.labnr", "#b.labnr", "#B.labnr", "#fehlt.labnr"}, ".DELETED");
  std::vector<std::string> files;
  for (const fs::path& p : m.files) files.push_back(p.filename().string());
  EXPECT_EQ(files, (std::vector<std::string>{"#A.LABNR", "#a.labnr", "#c.labnr"}));
  std::vector<std::string> gezeigt;
  for (std::size_t i = 0; i < m.match.kind.size(); ++i) gezeigt.push_back(Gezeigt(m.match, i, files));
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"File #a.labnr", "Deleted", "Deleted", "Missing"}));
  std::vector<std::string> unnamed;
  for (const std::size_t u : m.match.unnamed) unnamed.push_back(files[u]);
  EXPECT_EQ(unnamed, (std::vector<std::string>{"#A.LABNR", "#c.labnr"}));
  // Without a suffix nothing counts as deleted.
  EXPECT_EQ(MatchNamesInFolder(dir.path(), ".labnr", {"#b.labnr"}).match.kind[0], ListedName::Missing);
}

TEST(RefusedLineFileKey, TheLastPartWhenItIsAFileName) {
  EXPECT_EQ(RefusedLineFileKey("#zeugnisse\\#240702080000.ZEUGN"), "#240702080000.zeugn");
  EXPECT_EQ(RefusedLineFileKey("../../anderswo/#c.labnr"), "#c.labnr");
  EXPECT_EQ(RefusedLineFileKey(".."), "");
  EXPECT_EQ(RefusedLineFileKey("."), "");
  EXPECT_EQ(RefusedLineFileKey("unter/"), "");
  EXPECT_EQ(RefusedLineFileKey("#a\x01.zeugn"), "");
  EXPECT_EQ(RefusedLineFileKey(std::string(300, 'a')), "");
}

std::vector<bool> Genannt(const std::vector<std::string>& zeilen, const std::vector<bool>& abgewiesen,
                          const std::vector<std::string>& geladen) {
  std::vector<ListLine> gelesen;
  for (const std::string& z : zeilen) gelesen.emplace_back(z);
  std::vector<const ListLine*> behalten;
  for (const ListLine& z : gelesen) behalten.push_back(&z);
  return RefusedLinesNamedElsewhere(behalten, abgewiesen, geladen);
}

TEST(RefusedLinesNamedElsewhere, WhereALoadedFileOrAnotherKeptLineNamesTheirFile) {
  EXPECT_EQ(Genannt({"sub\\#a.labnr", "sub/#b.labnr", "#B.LABNR", "x/#c.labnr", ".."}, {true, true, false, true, true},
                    {"#A.labnr"}),
            (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(Genannt({"#a.labnr"}, {false}, {"#a.labnr"}), std::vector<bool>{false});
}

}  // namespace

}  // namespace kalmora
