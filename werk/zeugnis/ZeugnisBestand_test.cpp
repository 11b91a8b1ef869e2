#include "werk/zeugnis/ZeugnisBestand.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

struct Umgebung {
  TestTempDir dir;
  fs::path werkDatei;
  fs::path ordner;
  Umgebung() {
    fs::create_directories(dir / "#daten/#werke");
    fs::create_directories(dir / "#daten/#zeugnisse");
    werkDatei = dir.path() / "#daten/#werke/#w1.werk";
    ordner = dir.path() / "#daten/#zeugnisse";
  }
  CZeugnisBestand Bestand() const { return CZeugnisBestand(dir.path(), werkDatei, "w1"); }
  void Bericht(const std::string& name, const std::string& werk, const std::string& nr) const {
    ASSERT_TRUE(WriteTextFile(ordner / name, "NR=" + nr + "\nWERK_ID=" + werk + "\n"));
  }
  fs::path Index() const { return fs::path(werkDatei.string() + "zeugn"); }
};

std::vector<std::string> Nummern(const CZeugnisBestand& b) {
  std::vector<std::string> n;
  for (const auto& z : b.Zeugnisse()) n.push_back(z->Wert("NR"));
  return n;
}

}  // namespace

TEST(ZeugnisBestand, IndexBestimmtReihenfolgeUndDoppelte) {
  Umgebung u;
  u.Bericht("#a.zeugn", "w1", "A");
  u.Bericht("#b.zeugn", "w1", "B");
  u.Bericht("#c.zeugn", "w2", "C");
  // Untrimmed lines, a Windows path, a twice-listed file, a foreign and an empty line.
  ASSERT_TRUE(
      WriteFileAtomic(u.Index(), "#zeugnisse\r\n#b.zeugn\r\nC:\\daten\\#a.zeugn\r\n#c.zeugn\r\n\r\n#b.zeugn\r\n"));
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  EXPECT_EQ(Nummern(b), (std::vector<std::string>{"B", "A", "B"}));
  EXPECT_EQ(b.ErzeugeIndexText(), "#zeugnisse\n#b.zeugn\n#a.zeugn\n#b.zeugn\n");
}

TEST(ZeugnisBestand, OhneGueltigenIndexDerOrdner) {
  for (const char* kopf : std::initializer_list<const char*>{"#zeugnisse \n#b.zeugn\n", "", nullptr}) {
    Umgebung u;
    u.Bericht("#b.zeugn", "w1", "B");
    u.Bericht("#a.ZEUGN", "w1", "A");
    u.Bericht("#c.zeugn", "w2", "C");
    u.Bericht("#d.zeugn.DELETED", "w1", "D");
    if (kopf) {
      ASSERT_TRUE(WriteTextFile(u.Index(), kopf));
    }
    CZeugnisBestand b = u.Bestand();
    b.LadeZeugnisse();
    EXPECT_EQ(Nummern(b), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(fs::exists(u.Index()), kopf != nullptr);  // loading writes nothing
  }
}

TEST(ZeugnisBestand, UnlesbareZeileBehaeltIhrenPlatz) {
  Umgebung u;
  u.Bericht("#a.zeugn", "w1", "A");
  u.Bericht("#b.zeugn", "w1", "B");
  ASSERT_TRUE(WriteTextFile(u.Index(), "#zeugnisse\n#weg.zeugn\n#a.zeugn\n#fehlt.zeugn\n#b.zeugn\n"));
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  EXPECT_EQ(Nummern(b), (std::vector<std::string>{"A", "B"}));
  ASSERT_TRUE(b.EntferneZeugnis(b.Hole(0)));
  std::string index;
  ASSERT_TRUE(ReadTextFile(u.Index(), index));
  EXPECT_EQ(index, "#zeugnisse\n#weg.zeugn\n#fehlt.zeugn\n#b.zeugn\n");
  EXPECT_TRUE(fs::exists(u.ordner / "#a.zeugn.DELETED"));
  EXPECT_FALSE(fs::exists(u.ordner / "#a.zeugn"));
}

TEST(ZeugnisBestand, NeuHinzufuegenUndLetztesLoeschen) {
  Umgebung u;
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  u.Bericht("#250101120000.zeugn", "w1", "alt");  // the first name is taken: the next second's
  auto z = std::make_unique<ZEUGN_ITEM>(NeuesZeugnis("9/1-#/25", "w1", "", "20250101"));
  std::tm t{};
  t.tm_year = 125;
  t.tm_mday = 1;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  const std::time_t zeit = std::mktime(&t);
  ASSERT_TRUE(b.LegeZeugnisDateiAn(*z, [zeit] { return zeit; }));
  EXPECT_EQ(z->pfad.filename(), "#250101120001.zeugn");
  FileResult index;
  ZEUGN_ITEM* neu = b.FuegeZeugnisHinzu(std::move(z), &index);
  ASSERT_TRUE(index);
  std::string text;
  ASSERT_TRUE(ReadTextFile(u.Index(), text));
  EXPECT_EQ(text, "#zeugnisse\n#250101120001.zeugn\n");
  ASSERT_TRUE(ReadTextFile(neu->pfad, text));
  EXPECT_NE(text.find("NR=9/1-#/25\n"), std::string::npos);

  ASSERT_TRUE(b.EntferneZeugnis(neu));
  ASSERT_TRUE(ReadTextFile(u.Index(), text));
  EXPECT_EQ(text, "#zeugnisse\n");
  EXPECT_EQ(b.Anzahl(), 0u);
}

TEST(ZeugnisBestand, LoeschenOhneVerschiebbareDateiBehaeltDenBericht) {
  Umgebung u;
  u.Bericht("#a.zeugn", "w1", "A");
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  ASSERT_EQ(b.Anzahl(), 1u);
  // The target name is a non-empty folder: the rename cannot replace it.
  fs::create_directories(u.ordner / "#a.zeugn.DELETED/x");
  const FileResult r = b.EntferneZeugnis(b.Hole(0));
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(b.Anzahl(), 1u);
}

}  // namespace kalmora
