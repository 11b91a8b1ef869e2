#include "common/Referenzdatei.h"

#include <gtest/gtest.h>

#include <string>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {
namespace {

namespace fs = std::filesystem;

// What the checks of a block file find, for the text as written to disk ("" = usable).
TEST(Referenzdatei, BlockFileCutOffOrWithoutEntries) {
  const struct {
    std::string text;
    std::size_t eintraege;
    const char* problem;
  } faelle[] = {
      {"; K\r\nA_START\r\nx=1\r\nA_STOPP\r\n", 1, ""},
      {"A_START\r\nx=1\r\nA_STOPP", 1, ""},                      // last line whole, only its break missing
      {"A_START\r\nx=1\r\n; Ende\r\n", 1, "ist unvollständig"},  // inside a block at the end
      {"A_START\r\nx=1\r\nA_ST", 1, "ist unvollständig"},
      {"A_START\r\nx=1\r\nA_STOPP\r\n; Komm", 1, "ist unvollständig"},  // cut in the middle of a line
      {"; nur Kommentar\r\n", 0, "enthält keinen Eintrag"},
      {"", 0, "ist leer"},
      {std::string("A_START\r\nx=\0\r\nA_STOPP\r\n", 23), 1, "Binärdaten"},
  };
  TestTempDir dir;
  for (const auto& f : faelle) {
    ASSERT_TRUE(WriteFileAtomic(dir / "#a", f.text));
    Referenzdatei d = LeseReferenzdatei(dir / "#a");
    PruefeBloecke(d, "A_START", "A_STOPP", ";");
    PruefeEintraege(d, f.eintraege);
    if (*f.problem == '\0') {
      EXPECT_EQ(d.problem, "") << f.text;
    } else {
      EXPECT_NE(d.problem.find("Die Datei \"" + (dir / "#a").string() + "\""), std::string::npos) << d.problem;
      EXPECT_NE(d.problem.find(f.problem), std::string::npos) << d.problem;
    }
  }
}

TEST(Referenzdatei, LineFileMustEndWithALineBreak) {
  TestTempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "#l", "eins\r\nzwei\r\n"));
  Referenzdatei d = LeseReferenzdatei(dir / "#l");
  PruefeZeilenende(d);
  EXPECT_TRUE(d.Brauchbar()) << d.problem;
  EXPECT_EQ(d.text, "eins\nzwei\n");
  ASSERT_TRUE(WriteFileAtomic(dir / "#l", "eins\r\nzw"));
  d = LeseReferenzdatei(dir / "#l");
  PruefeZeilenende(d);
  EXPECT_NE(d.problem.find("ist unvollständig"), std::string::npos) << d.problem;
}

TEST(Referenzdatei, MissingFileFolderAndFolderInItsPlace) {
  TestTempDir dir;
  EXPECT_EQ(LeseReferenzdatei(dir / "#x").problem, "Die Datei \"" + (dir / "#x").string() + "\" fehlt.");
  EXPECT_EQ(LeseReferenzdatei(dir / "#sys" / "#x").problem, "Die Datei \"" + (dir / "#sys" / "#x").string() +
                                                                "\" fehlt: es gibt den Ordner \"" +
                                                                (dir / "#sys").string() + "\" nicht.");
  fs::create_directory(dir / "#x");
  EXPECT_EQ(LeseReferenzdatei(dir / "#x").problem,
            "Unter \"" + (dir / "#x").string() + "\" liegt ein Ordner statt einer Datei.");
}

}  // namespace
}  // namespace kalmora
