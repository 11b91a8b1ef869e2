#include "werk/basis/MaterialListe.h"

#include <gtest/gtest.h>

#include "common/Separators.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

const std::string kBF(kalmora::kSepBF);

class MaterialListeTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(MaterialOrdner(dir.path())); }
  void Material(const std::string& name, const std::string& werkId, const std::string& bez) {
    ASSERT_TRUE(kalmora::WriteTextFile(MaterialOrdner(dir.path()) / name,
                                       "BEZEICHNUNG=" + bez + "\nWERK_ID=" + werkId + "\n\n"));
  }
  void Liste(const std::string& text) {
    ASSERT_TRUE(kalmora::WriteTextFile(MaterialListePfad(dir.path(), "w1"), text));
  }
  void Reihenfolge(const std::string& text) {
    ASSERT_TRUE(kalmora::WriteTextFile(ReihenfolgePfad(dir.path(), "w1"), text));
  }
  std::string Zeilen() {
    std::string s;
    for (const auto& m : LadeWerkMaterialien(dir.path(), "w1")) s += m->HoleWert("BEZEICHNUNG") + " ";
    return s;
  }
  TestTempDir dir;
};

}  // namespace

TEST_F(MaterialListeTest, PathsOfThePlantsFiles) {
  EXPECT_EQ(MaterialListePfad("/d", "240312081530"), fs::path("/d/#daten/#materialien/#240312081530.werkSortels"));
  EXPECT_EQ(ReihenfolgePfad("/d", "240312081530"), fs::path("/d/#daten/#materialien/#reihenfolge_werkid_240312081530"));
}

TEST_F(MaterialListeTest, TheListNamesTheMaterialsInReverseWithoutPlantCheck) {
  Material("#1.material", "w1", "eins");
  Material("#2.material", "anderes", "zwei");
  Material("#3.material", "w1", "drei");
  // Its first line is skipped only when it is the format mark: a list that lost "v0" keeps its
  // first material. Missing files are left out; a line with a path is not opened (it could lead
  // out of the folder), and both are kept for the list's next write.
  Liste("#3.material\n#1.material\n#fehlt.material\nC:\\daten\\#2.material\n");
  EXPECT_EQ(Zeilen(), "eins drei ");
  MaterialListeLesen lesen;
  LadeWerkMaterialien(dir.path(), "w1", &lesen);
  EXPECT_EQ(lesen.unlesbar, (std::vector<std::string>{"#fehlt.material", "C:\\daten\\#2.material"}));
  ASSERT_EQ(lesen.fehler.size(), 2u);
  EXPECT_NE(lesen.fehler[1].find("C:\\daten\\#2.material"), std::string::npos) << lesen.fehler[1];
  Liste("v0\n#3.material\n#1.material\n");
  EXPECT_EQ(Zeilen(), "eins drei ");

  Liste("v0\n");  // only the first line: empty, and no folder scan
  EXPECT_EQ(Zeilen(), "");
}

TEST_F(MaterialListeTest, WithoutListTheFolderIsScannedForThePlant) {
  Material("#1.material", "w1", "eins");
  Material("#2.MATERIAL", "w1", "zwei");
  Material("#3.material", "anderes", "drei");
  Material("#4.material~", "w1", "geloescht");
  Material("#5.materialx", "w1", "fremd");
  fs::create_directories(MaterialOrdner(dir.path()) / "#6.material");
  ASSERT_TRUE(kalmora::WriteTextFile(MaterialOrdner(dir.path()) / "#7.material", "BEZEICHNUNG=ohne werk\n"));
  EXPECT_EQ(Zeilen(), "zwei eins ");
}

TEST_F(MaterialListeTest, EmptyOrMissingFolderGivesNoRows) {
  EXPECT_EQ(Zeilen(), "");
  fs::remove_all(MaterialOrdner(dir.path()));
  EXPECT_EQ(Zeilen(), "");
}

TEST_F(MaterialListeTest, TheOrderFileMovesTheNamedRowsToTheTop) {
  for (const char* n : {"1", "2", "3", "4"}) Material(std::string("#") + n + ".material", "w1", n);
  Liste("v0\n#1.material\n#2.material\n#3.material\n#4.material\n");
  EXPECT_EQ(Zeilen(), "4 3 2 1 ");

  Reihenfolge("#2.material" + kBF + "#unbekannt.material" + kBF + "#1.material" + kBF + "  \n#4.material" + kBF);
  EXPECT_EQ(Zeilen(), "2 1 4 3 ");  // only the first line counts; unnamed rows keep their order below

  // A name given twice moves its row twice: it lands at the later place.
  Reihenfolge("#3.material" + kBF + "#3.material" + kBF + "#1.material" + kBF);
  EXPECT_EQ(Zeilen(), "4 3 1 2 ");

  // Reading stops at the first empty name.
  Reihenfolge("#1.material" + kBF + kBF + "#2.material" + kBF);
  EXPECT_EQ(Zeilen(), "1 4 3 2 ");
}

TEST(MaterialListe, ReadsTheOrderLine) {
  EXPECT_EQ(LeseReihenfolge("a" + kBF + "b" + kBF + "\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(LeseReihenfolge("a" + kBF + "b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(LeseReihenfolge(""), std::vector<std::string>{});
}

}  // namespace kalmora
