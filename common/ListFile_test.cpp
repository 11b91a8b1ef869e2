#include "common/ListFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

using namespace kalmora;
namespace fs = std::filesystem;

namespace {

constexpr char kFile[] =
    "; gemeinsame Listen\r\n"
    "ANDERE_START\r\n"
    "Eins\r\n"
    "ANDERE_STOPP\r\n"
    "\r\n"
    "WERKDATEN_HALDE_START \r\n"
    "Beton  \r\n"
    "   \r\n"
    "Asphalt\r\n"
    "WERKDATEN_HALDE_STOPP\r\n"
    "Au\xDF"
    "erhalb\r\n";

std::string Bytes(const fs::path& p) {
  std::string b;
  EXPECT_TRUE(ReadFileBytes(p, b)) << p;
  return b;
}

}  // namespace

TEST(ListFile, PathInDataFolder) { EXPECT_EQ(ListFilePath("/d"), fs::path("/d/#daten/#listen_erweiterbar")); }

TEST(ListFile, ReadsOnlyTheListsLines) {
  const std::string text = FileBytesToText(kFile);
  EXPECT_EQ(ReadListSection(text, "WERKDATEN_HALDE"), (std::vector<std::string>{"Beton", "Asphalt"}));
  EXPECT_EQ(ReadListSection(text, "ANDERE"), (std::vector<std::string>{"Eins"}));
  EXPECT_TRUE(ReadListSection(text, "FEHLT").empty());
  EXPECT_TRUE(ReadListSection(text, "WERKDATEN").empty());  // a key is not a prefix match
  // Two sections of one list read one after the other; an unclosed one runs to the end.
  EXPECT_EQ(ReadListSection("L_START\na\nL_STOPP\nx\nL_START\nb\n", "L"), (std::vector<std::string>{"a", "b"}));
}

TEST(ListFile, LoadFailsForMissingFile) {
  TestTempDir dir;
  std::vector<std::string> values{"bleibt"};
  EXPECT_FALSE(LoadListSection(dir / "fehlt", "L", values));
  EXPECT_EQ(values, std::vector<std::string>{"bleibt"});
  ASSERT_TRUE(WriteFileAtomic(dir / "liste", kFile));
  EXPECT_TRUE(LoadListSection(dir / "liste", "WERKDATEN_HALDE", values));
  EXPECT_EQ(values.size(), 2u);
}

TEST(ListFile, NewValueStandsFirstAndEverythingElseSurvives) {
  TestTempDir dir;
  const fs::path file = dir / "#listen_erweiterbar";
  ASSERT_TRUE(WriteFileAtomic(file, kFile));
  const ListValueResult r = AddListValue(file, "WERKDATEN_HALDE", " Ziegel ");
  EXPECT_TRUE(r.sectionFound);
  EXPECT_TRUE(r.written);
  EXPECT_TRUE(r.file.ok);
  EXPECT_EQ(Bytes(file),
            "; gemeinsame Listen\r\n"
            "ANDERE_START\r\n"
            "Eins\r\n"
            "ANDERE_STOPP\r\n"
            "\r\n"
            "WERKDATEN_HALDE_START \r\n"
            "Ziegel\r\n"
            "Beton  \r\n"
            "   \r\n"
            "Asphalt\r\n"
            "WERKDATEN_HALDE_STOPP\r\n"
            "Au\xDF"
            "erhalb\r\n");
  EXPECT_EQ(Bytes(dir / "#listen_erweiterbar~"), Bytes(file));
}

TEST(ListFile, MissingSectionIsAppendedFramedByEmptyLines) {
  TestTempDir dir;
  const fs::path file = dir / "liste";
  for (const std::string& before : {std::string("A_START\r\nx\r\nA_STOPP\r\n"), std::string()}) {
    ASSERT_TRUE(WriteFileAtomic(file, before));
    const ListValueResult r = AddListValue(file, "WERKDATEN_HALDE", "Beton");
    EXPECT_FALSE(r.sectionFound);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(Bytes(file), before + "\r\nWERKDATEN_HALDE_START\r\nBeton\r\nWERKDATEN_HALDE_STOPP\r\n\r\n");
    std::vector<std::string> values;
    ASSERT_TRUE(LoadListSection(file, "WERKDATEN_HALDE", values));
    EXPECT_EQ(values, std::vector<std::string>{"Beton"});
  }
}

TEST(ListFile, SectionStandingTwiceGetsTheValueTwice) {
  bool found = false;
  EXPECT_EQ(InsertListValue("L_START\nL_STOPP\nL_START\nL_STOPP\n", "L", "v", found),
            "L_START\nv\nL_STOPP\nL_START\nv\nL_STOPP\n");
  EXPECT_TRUE(found);
}

TEST(ListFile, NothingIsKeptWithoutAFileOrForAMarkerValue) {
  TestTempDir dir;
  ListValueResult r = AddListValue(dir / "fehlt", "L", "v");
  EXPECT_FALSE(r.written);
  EXPECT_TRUE(r.file.ok);  // no one creates the file: not an error
  EXPECT_FALSE(fs::exists(dir / "fehlt"));
  EXPECT_FALSE(fs::exists(dir / "fehlt~"));

  ASSERT_TRUE(WriteFileAtomic(dir / "liste", "L_START\r\na\r\nL_STOPP\r\n"));
  for (const char* marker : {"L_STOPP", "L_START ", ""}) {
    r = AddListValue(dir / "liste", "L", marker);
    EXPECT_FALSE(r.written) << marker;
  }
  EXPECT_EQ(Bytes(dir / "liste"), "L_START\r\na\r\nL_STOPP\r\n");
}

TEST(ListFile, FailedRewriteIsReportedAndLeavesTheFile) {
  TestTempDir dir;
  const fs::path file = dir / "liste";
  ASSERT_TRUE(WriteFileAtomic(file, "L_START\r\na\r\nL_STOPP\r\n"));
  for (int failAt : {1, 2}) {  // the "~" copy, then the file itself
    FailingWriter writer(0, failAt);
    const ListValueResult r = AddListValue(file, "L", "neu", &writer);
    EXPECT_FALSE(r.written) << failAt;
    EXPECT_FALSE(r.file.ok) << failAt;
    EXPECT_FALSE(r.file.error.empty()) << failAt;
    EXPECT_EQ(Bytes(file), "L_START\r\na\r\nL_STOPP\r\n") << failAt;
  }
}

// Two programs add to the same list at the same time: every value of both is kept.
TEST(ListFile, TwoProcessesAddingAtOnceLoseNothing) {
  TestTempDir dir;
  const fs::path file = dir / "#listen_erweiterbar";
  ASSERT_TRUE(WriteFileAtomic(file, kFile));
  constexpr int kEach = 200;
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  pid_t children[2];
  for (int p = 0; p < 2; ++p) {
    children[p] = fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) {
      close(gate[1]);
      char go;
      if (read(gate[0], &go, 1) != 0) _exit(3);
      for (int i = 0; i < kEach; ++i) {
        const ListValueResult r =
            AddListValue(file, "WERKDATEN_HALDE", "P" + std::to_string(p) + "-" + std::to_string(i));
        if (!r.written) _exit(1);
      }
      _exit(0);
    }
  }
  close(gate[0]);
  close(gate[1]);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
  }
  std::vector<std::string> values;
  ASSERT_TRUE(LoadListSection(file, "WERKDATEN_HALDE", values));
  const std::set<std::string> distinct(values.begin(), values.end());
  EXPECT_EQ(values.size(), 2u * kEach + 2);  // and the two values that were there
  EXPECT_EQ(distinct.size(), values.size());
  EXPECT_EQ(distinct.count("P0-199") + distinct.count("P1-0") + distinct.count("Beton"), 3u);
  std::vector<std::string> andere;
  ASSERT_TRUE(LoadListSection(file, "ANDERE", andere));
  EXPECT_EQ(andere, std::vector<std::string>{"Eins"});
}

}  // namespace kalmora

namespace kalmora {

// A list file cut off (a section without its stop line, a last line without its line break) is
// refused and stays as it is: written again it would keep the fragment and lose what followed.
TEST(ListFile, ACutFileIsRefusedAndKept) {
  TestTempDir dir;
  const fs::path file = dir / "liste";
  const std::string ganz = kFile;
  EXPECT_EQ(CutListFile(FileBytesToText(ganz)), "");
  const struct {
    std::string bytes;
    const char* grund;
  } faelle[] = {
      {ganz.substr(0, ganz.find("WERKDATEN_HALDE_STOPP")), "\u201EWERKDATEN_HALDE_STOPP\u201C"},
      {ganz.substr(0, ganz.find("ANDERE_STOPP")), "\u201EANDERE_STOPP\u201C"},
      {ganz.substr(0, ganz.size() - 4), "mitten in einer Zeile"},
      {ganz.substr(0, ganz.find("Asphalt") + 3), "\u201EWERKDATEN_HALDE_STOPP\u201C"},
  };
  for (const auto& f : faelle) {
    ASSERT_TRUE(WriteFileAtomic(file, f.bytes));
    const ListValueResult r = AddListValue(file, "WERKDATEN_HALDE", "neu");
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.file.error.find("ist unvollständig"), std::string::npos) << r.file.error;
    EXPECT_NE(r.file.error.find(f.grund), std::string::npos) << r.file.error;
    EXPECT_EQ(Bytes(file), f.bytes);
    EXPECT_FALSE(fs::exists(dir / "liste~"));
  }
  // The stop line without its line break closes its section all the same.
  ASSERT_TRUE(WriteFileAtomic(file, "L_START\r\na\r\nL_STOPP"));
  EXPECT_TRUE(AddListValue(file, "L", "neu").written);
}

// The "~" copy and the list hold the same text: with either write-protected neither changes.
TEST(ListFile, AWriteProtectedCopyOrListLeavesBoth) {
  TestTempDir dir;
  const fs::path file = dir / "liste";
  const fs::path tilde = dir / "liste~";
  for (const fs::path& geschuetzt : {tilde, file}) {
    ASSERT_TRUE(WriteFileAtomic(file, "L_START\r\na\r\nL_STOPP\r\n"));
    ASSERT_TRUE(WriteFileAtomic(tilde, "alt\r\n"));
    ASSERT_EQ(::chmod(geschuetzt.c_str(), 0444), 0);
    const ListValueResult r = AddListValue(file, "L", "neu");
    EXPECT_FALSE(r.written) << geschuetzt;
    EXPECT_NE(r.file.error.find(geschuetzt.string()), std::string::npos) << r.file.error;
    EXPECT_EQ(Bytes(file), "L_START\r\na\r\nL_STOPP\r\n") << geschuetzt;
    EXPECT_EQ(Bytes(tilde), "alt\r\n") << geschuetzt;
    ASSERT_EQ(::chmod(geschuetzt.c_str(), 0644), 0);
  }
}

}  // namespace kalmora
