#include "werk/basis/MaterialListe.h"

#include <gtest/gtest.h>

#include "common/Fields.h"
#include "common/Separators.h"
#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

const std::string kBF(kalmora::kSepBF);

// The kept lines whole, as the list's next write puts them back.
std::vector<std::string> Ganz(const std::vector<ListLine>& zeilen) {
  std::vector<std::string> texte;
  for (const ListLine& z : zeilen) z.AppendTo(texte.emplace_back());
  return texte;
}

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
  EXPECT_EQ(Ganz(lesen.unlesbar), (std::vector<std::string>{"#fehlt.material", "C:\\daten\\#2.material"}));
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

TEST_F(MaterialListeTest, ListAndOrderFileNameTheirFilesRegardlessOfCase) {
  Material("#1.material", "w1", "eins");
  Material("#2.material", "w1", "zwei");
  Material("#2.mateRIAL", "w1", "zwilling");
  Material("#3.material~", "w1", "geloescht");
  // Written on Windows: a name in another case, a file named twice, a deleted material's line.
  Liste("v0\n#1.MATERIAL\n#2.material\n#2.MATERIAL\n#3.material\n");
  EXPECT_EQ(Zeilen(), "zwilling zwei eins ");
  MaterialListeLesen lesen;
  LadeWerkMaterialien(dir.path(), "w1", &lesen);
  EXPECT_TRUE(lesen.fehler.empty()) << lesen.fehler.front();
  EXPECT_TRUE(lesen.unlesbar.empty());
  EXPECT_TRUE(lesen.zeilenEntfallen);

  Liste("v0\n#1.MATERIAL\n#2.material\n");
  Reihenfolge("#1.material" + kBF + "#2.MATERIAL" + kBF + "\n");
  EXPECT_EQ(Zeilen(), "eins zwei ");
  Reihenfolge("#2.MATERIAL" + kBF + "#1.material" + kBF + "\n");
  EXPECT_EQ(Zeilen(), "zwei eins ");
  // A refused line goes once another line names its file; until then it is kept and named.
  Liste("v0\nunter\\#1.material\n#2.material\n");
  lesen = {};
  LadeWerkMaterialien(dir.path(), "w1", &lesen);
  EXPECT_EQ(Ganz(lesen.unlesbar), std::vector<std::string>{"unter\\#1.material"});
  Liste("v0\nunter\\#1.material\n#2.material\n#1.material\n");
  lesen = {};
  LadeWerkMaterialien(dir.path(), "w1", &lesen);
  EXPECT_TRUE(lesen.unlesbar.empty());
  EXPECT_TRUE(lesen.fehler.empty());
  EXPECT_TRUE(lesen.zeilenEntfallen);
}

TEST_F(MaterialListeTest, AHugeLineIsRefusedAtOnceAndNamedShortly) {
  Material("#1.material", "w1", "eins");
  const std::string riesig(16 * 1024 * 1024, 'x');
  Liste("v0\n" + riesig + "\n#1.material\n");
  MaterialListeLesen lesen;
  const MaterialZeilen zeilen = LadeWerkMaterialien(dir.path(), "w1", &lesen);
  ASSERT_EQ(zeilen.size(), 1u);
  ASSERT_EQ(lesen.fehler.size(), 1u);
  EXPECT_LT(lesen.fehler[0].size(), 400u);
  EXPECT_NE(lesen.fehler[0].find(std::string(80, 'x') + "…"), std::string::npos);
  EXPECT_EQ(Ganz(lesen.unlesbar), std::vector<std::string>{riesig});  // kept for the list's next write
}

TEST_F(MaterialListeTest, UnlistedMaterialsOfThePlantGoBackIntoTheList) {
  Material("#1.material", "w1", "eins");
  Material("#2.material", "w1", "zwei");
  Material("#2.mateRIAL", "w1", "zwilling");
  Material("#3.material", "anderes", "drei");
  Material("#4.material~", "w1", "geloescht");
  ASSERT_TRUE(kalmora::WriteFileAtomic(MaterialOrdner(dir.path()) / "#5.material", std::string("\0kaputt", 7)));
  const fs::path liste = MaterialListePfad(dir.path(), "w1");
  struct Fall {
    const char* liste;
    const char* danach;
    const char* gesagt;
  };
  // Lines removed, an empty list, a name in a third case of twins.
  for (const Fall& f :
       {Fall{"v0\n#1.material\n", "v0\n#1.material\n#2.mateRIAL\n#2.material\n", "zwilling (#2.mateRIAL)"},
        Fall{"", "v0\n#1.material\n#2.mateRIAL\n#2.material\n", "eins (#1.material)"},
        Fall{"v0\n#2.MATERIAL\n#1.material\n", "v0\n#2.MATERIAL\n#1.material\n#2.material\n", "zwei (#2.material)"}}) {
    Liste(f.liste);
    const MaterialRueckholung r = NimmUngelisteteMaterialienAuf(dir.path(), "w1");
    ASSERT_TRUE(r.liste) << r.liste.error;
    std::string text;
    ASSERT_TRUE(kalmora::ReadTextFile(liste, text));
    EXPECT_EQ(text, f.danach) << f.liste;
    const std::string meldung = RueckholungMeldung(r, liste);
    EXPECT_NE(meldung.find(f.gesagt), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(liste.string()), std::string::npos) << meldung;
    EXPECT_EQ(Zeilen().size(), std::string("zwilling zwei eins ").size()) << f.liste;
    // Nothing left to take back: nothing is written and nothing said.
    const MaterialRueckholung nochmal = NimmUngelisteteMaterialienAuf(dir.path(), "w1");
    EXPECT_TRUE(nochmal.materialien.empty());
    EXPECT_EQ(RueckholungMeldung(nochmal, liste), "");
  }

  // A list cut in its last line is not written: it cannot be read whole, the folder gives every
  // material of the plant.
  Liste("v0\n#1.mat");
  EXPECT_TRUE(NimmUngelisteteMaterialienAuf(dir.path(), "w1").materialien.empty());
  std::string geschnitten;
  ASSERT_TRUE(kalmora::ReadTextFile(liste, geschnitten));
  EXPECT_EQ(geschnitten, "v0\n#1.mat");
  EXPECT_EQ(Zeilen().size(), std::string("zwilling zwei eins ").size());

  // Without a list, or with one that cannot be read, the folder gives every material anyway.
  fs::remove(liste);
  EXPECT_TRUE(NimmUngelisteteMaterialienAuf(dir.path(), "w1").materialien.empty());
  EXPECT_FALSE(fs::exists(liste));
  const std::string kaputt("v0\r\n\0", 5);
  ASSERT_TRUE(kalmora::WriteFileAtomic(liste, kaputt));
  EXPECT_TRUE(NimmUngelisteteMaterialienAuf(dir.path(), "w1").materialien.empty());
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(liste, bytes));
  EXPECT_EQ(bytes, kaputt);

  // A write that fails leaves the list as it was and takes nothing back.
  Liste("v0\n#1.material\n");
  kalmora::FailingWriter schreiber;
  const MaterialRueckholung r = NimmUngelisteteMaterialienAuf(dir.path(), "w1", &schreiber);
  EXPECT_FALSE(r.liste);
  EXPECT_TRUE(r.materialien.empty());
  std::string text;
  ASSERT_TRUE(kalmora::ReadTextFile(liste, text));
  EXPECT_EQ(text, "v0\n#1.material\n");
}

TEST(MaterialListe, ReadsTheOrderLine) {
  using V = std::vector<std::string>;
  EXPECT_EQ(LeseReihenfolge("a" + kBF + "b" + kBF + "\r\n"), (V{"a", "b"}));
  EXPECT_EQ(LeseReihenfolge("a" + kBF + "b"), (V{"a", "b"}));
  EXPECT_EQ(LeseReihenfolge(""), V{});
  EXPECT_EQ(LeseReihenfolge("a" + kBF + kBF + "b\n"), V{"a"});
  EXPECT_EQ(LeseReihenfolge(" \t\n" + kBF + "a"), V{});
  EXPECT_EQ(LeseReihenfolge("a \t\nb" + kBF + "c"), V{"a"});
  // A name no file can have names no row; the names after it still count.
  EXPECT_EQ(LeseReihenfolge("a" + kBF + std::string(256, 'x') + kBF + std::string(255, 'y')),
            (V{"a", std::string(255, 'y')}));
  // A line of many names is read whole.
  std::string lang;
  V namen;
  for (int i = 0; i < 5000; ++i) {
    namen.push_back("#" + std::to_string(i) + ".material");
    lang += namen.back() + kBF;
  }
  EXPECT_EQ(LeseReihenfolge(lang + "\r\n"), namen);
}

}  // namespace kalmora

namespace kalmora {

// A material file cut off (in half, before the stop line of a block) is not offered: its missing
// requirements would judge lab numbers wrongly and be lost with its next save. Listed or found in
// the folder, it is named with what is missing; another plant's cut file is not this plant's
// business.
TEST_F(MaterialListeTest, ACutMaterialIsNamedAndLeftOut) {
  const std::string ganz =
      "BEZEICHNUNG=Splitt\r\nWERK_ID=w1\r\n\r\n\r\nVORSCHRIFT_START\r\nID=001\r\nLA_SPLITT=LA20\r\n"
      "VORSCHRIFT_STOPP\r\n\r\nVORSCHRIFT_START\r\nID=002\r\nRELEVANT=1\r\nVORSCHRIFT_STOPP\r\n\r\n";
  Material("#1.material", "w1", "eins");
  const fs::path datei = MaterialOrdner(dir.path()) / "#2.material";
  for (const std::string& bytes :
       {ganz.substr(0, ganz.find("LA_SPLITT") + 4), ganz.substr(0, ganz.find("VORSCHRIFT_STOPP")),
        ganz.substr(0, ganz.rfind("VORSCHRIFT_STOPP"))}) {
    ASSERT_TRUE(kalmora::WriteFileAtomic(datei, bytes));
    CMaterialDaten m;
    std::string problem;
    EXPECT_FALSE(m.LeseDatei(datei, &problem));
    EXPECT_NE(problem.find("#2.material\" ist unvollständig"), std::string::npos) << problem;
    for (const bool mitListe : {true, false}) {
      if (mitListe) {
        Liste("v0\n#1.material\n#2.material\n");
      } else {
        fs::remove(MaterialListePfad(dir.path(), "w1"));
      }
      MaterialListeLesen lesen;
      const MaterialZeilen zeilen = LadeWerkMaterialien(dir.path(), "w1", &lesen);
      ASSERT_EQ(zeilen.size(), 1u) << mitListe;
      ASSERT_EQ(lesen.fehler.size(), 1u) << mitListe << ": " << lesen.fehler.back();
      EXPECT_NE(lesen.fehler[0].find(problem), std::string::npos) << lesen.fehler[0];
    }
    std::string fremd = bytes;
    ReplaceAll(fremd, "WERK_ID=w1", "WERK_ID=w2");
    ASSERT_TRUE(kalmora::WriteFileAtomic(datei, fremd));
    MaterialListeLesen lesen;
    LadeWerkMaterialien(dir.path(), "w1", &lesen);
    EXPECT_TRUE(lesen.fehler.empty());
  }
  // The whole file reads, and so does one whose last stop line lost only its line break.
  ASSERT_TRUE(kalmora::WriteFileAtomic(datei, ganz.substr(0, ganz.rfind("STOPP") + 5)));
  CMaterialDaten m;
  EXPECT_TRUE(m.LeseDatei(datei));
  EXPECT_EQ(m.HoleVorschriftWert("002", "RELEVANT"), "1");
}

}  // namespace kalmora

namespace kalmora {

// A material naming a regulation twice is shown as its later block has it, with the list or
// without, and named once.
TEST_F(MaterialListeTest, AMaterialNamingARegulationTwiceIsShownAndNamed) {
  Material("#1.material", "w1", "eins");
  ASSERT_TRUE(kalmora::WriteTextFile(MaterialOrdner(dir.path()) / "#2.material",
                                     "BEZEICHNUNG=zwei\nWERK_ID=w1\n\n\nVORSCHRIFT_START\nID=001\nRELEVANT=1\n"
                                     "VORSCHRIFT_STOPP\n\nVORSCHRIFT_START\nID=001\nRELEVANT=0\nVORSCHRIFT_STOPP\n\n"));
  for (const bool mitListe : {false, true}) {
    if (mitListe) Liste("v0\n#1.material\n#2.material\n");
    MaterialListeLesen lesen;
    const MaterialZeilen zeilen = LadeWerkMaterialien(dir.path(), "w1", &lesen);
    ASSERT_EQ(zeilen.size(), 2u) << mitListe;
    EXPECT_TRUE(lesen.fehler.empty()) << mitListe;
    ASSERT_EQ(lesen.hinweise.size(), 1u) << mitListe;
    EXPECT_NE(lesen.hinweise[0].find("#2.material\" nennt die Vorschrift \"001\" zweimal (Zeilen 6 und 11)"),
              std::string::npos)
        << lesen.hinweise[0];
    for (const auto& m : zeilen) {
      if (m->HoleWert("BEZEICHNUNG") == "zwei") {
        EXPECT_EQ(m->HoleVorschriftWert("001", "RELEVANT"), "0");
      }
    }
  }
}

}  // namespace kalmora
