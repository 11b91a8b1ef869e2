#include "sortel/Spaltenbreiten.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/TextFile.h"
#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"

namespace kalmora {
namespace {

namespace fs = std::filesystem;

TEST(Spaltenbreiten, TextColumnOneLast) {
  EXPECT_EQ(BaueSpaltenbreitenText({150, 150, 35, 115, 150}), "150;35;115;150;150;;");
  EXPECT_EQ(BaueSpaltenbreitenText({}), ";");
}

TEST(Spaltenbreiten, Anwenden) {
  struct Fall {
    const char* name;
    const char* text;
    std::vector<int> vorher;
    std::vector<int> nachher;
  } faelle[] = {
      {"round trip", "150;35;115;150;150;;", {1, 1, 1, 1, 1}, {150, 150, 35, 115, 150}},
      {"fewer fields change only their columns", "80;20;", {1, 2, 3, 4, 5}, {80, 2, 20, 4, 5}},
      {"below the minimum gives the minimum", "3;4;5;6;12;", {1, 1, 1, 1, 1}, {9, 12, 9, 9, 9}},
      {"another column count: column 1 takes field n-1", "10;11;12;13;14;15;16;", {0, 0, 0, 0}, {10, 13, 11, 12}},
      {"empty text changes nothing", "", {1, 2, 3}, {1, 2, 3}},
  };
  for (const Fall& f : faelle) {
    std::vector<int> b = f.vorher;
    WendeSpaltenbreitenAn(f.text, b, 9);
    EXPECT_EQ(b, f.nachher) << f.name;
  }
}

TEST(Spaltenbreiten, NichtRelevanteSpalten) {
  std::vector<int> b{100, 100, 100, 50, 50, 50, 100};
  SetzeBreiteNichtRelevanter(b, {true, false, false}, true);
  EXPECT_EQ(b, (std::vector<int>{100, 100, 100, 50, 13, 13, 100}));
  SetzeBreiteNichtRelevanter(b, {true, false}, false);  // a missing flag counts as off
  EXPECT_EQ(b, (std::vector<int>{100, 100, 100, 50, 115, 115, 100}));
}

TEST(Spaltenbreiten, MaterialSchluessel) {
  EXPECT_EQ(MaterialSchluessel("/d/#daten/#materialien/#240312090512.material"), "#240312090512");
  EXPECT_EQ(MaterialSchluessel("C:\\k\\#240312090512.material"), "#240312090512");
  EXPECT_EQ(MaterialSchluessel(""), "");
}

TEST(Spaltenbreiten, DateiLesenUndSchreiben) {
  Spaltenbreitenspeicher s;
  LeseSpaltenbreitenText("=ohne\nkeinGleich\n#a=1;2;;  \n#b=x=y\n#a=3;;\n", s);
  EXPECT_EQ(s, (Spaltenbreitenspeicher{{"#a", "3;;"}, {"#b", "x"}}));

  TestTempDir dir;
  fs::create_directories(dir / "#daten");
  Spaltenbreitenspeicher leer;
  EXPECT_TRUE(LeseSpaltenbreiten(dir.path(), leer));  // no file: empty store
  EXPECT_TRUE(leer.empty());
  ASSERT_TRUE(SchreibeSpaltenbreiten(dir.path(), s));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(dir / "#daten/#sortel_spaltenbreiten", bytes));
  EXPECT_EQ(bytes, "#a=3;;\r\n#b=x\r\n");
  Spaltenbreitenspeicher wieder;
  ASSERT_TRUE(LeseSpaltenbreiten(dir.path(), wieder));
  EXPECT_EQ(wieder, s);

  // A failed write is reported and leaves the old file whole.
  FailingWriter kaputt(3);
  s["#c"] = "1;;";
  const FileResult r = SchreibeSpaltenbreiten(dir.path(), s, &kaputt);
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  ASSERT_TRUE(ReadFileBytes(dir / "#daten/#sortel_spaltenbreiten", bytes));
  EXPECT_EQ(bytes, "#a=3;;\r\n#b=x\r\n");

  // A file that exists but cannot be read stops the start.
  fs::remove(dir / "#daten/#sortel_spaltenbreiten");
  fs::create_directory(dir / "#daten/#sortel_spaltenbreiten");
  EXPECT_FALSE(LeseSpaltenbreiten(dir.path(), wieder));
}

}  // namespace
}  // namespace kalmora
