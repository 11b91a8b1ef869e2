#include "common/ComboTextStore.h"

#include <gtest/gtest.h>

#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"
#include "testing/ZweiProzesse.h"
#include "common/NameCheck.h"
#include "common/TextFile.h"

namespace kalmora {

using namespace kalmora;
namespace fs = std::filesystem;

namespace {

class ComboTextStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(dir / "#daten"); }
  fs::path FileOf(const std::string& name) const { return dir / ("#daten/#comboboxtexte/" + name + ".comboboxtexte"); }
  std::string Bytes(const fs::path& p) const {
    std::string b;
    EXPECT_TRUE(ReadFileBytes(p, b)) << p;
    return b;
  }
  TestTempDir dir;
};

}  // namespace

TEST_F(ComboTextStoreTest, FirstRunCreatesFolderAndSavesCrLfLines) {
  CComboTextStore store;
  EXPECT_FALSE(store.Load(dir.path(), "W1.werk"));
  EXPECT_TRUE(fs::is_directory(dir / "#daten/#comboboxtexte"));
  EXPECT_EQ(store.FilePath(), FileOf("W1.werk"));
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_FALSE(store.Changed());

  store.Prepend("PRUEFKOERNUNG_PC_LA", "8/11");
  store.Prepend("PRUEFKOERNUNG_PC_LA", "10/14");
  store.Prepend("ANWENDUNGSBEREICHE", "Straßenbau");
  store.Set("LEER", "");
  EXPECT_TRUE(store.Changed());
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.Changed());
  // 1252 on disk ("ß" is one byte), CR LF, keys in map order, empty lists left out.
  EXPECT_EQ(Bytes(FileOf("W1.werk")),
            "[ANWENDUNGSBEREICHE][Stra\xDF"
            "enbau]\r\n[PRUEFKOERNUNG_PC_LA][10/14|8/11]\r\n");

  CComboTextStore again;
  EXPECT_TRUE(again.Load(dir.path(), "W1.werk"));
  EXPECT_EQ(again.Get("PRUEFKOERNUNG_PC_LA"), "10/14|8/11");
  EXPECT_EQ(again.Get("ANWENDUNGSBEREICHE"), "Straßenbau");
  EXPECT_EQ(again.Get("LEER"), "");
  EXPECT_FALSE(again.Changed());
}

TEST_F(ComboTextStoreTest, FolderIsCreatedOneLevelOnly) {
  TestTempDir bare;  // no "#daten"
  CComboTextStore store;
  EXPECT_FALSE(store.Load(bare.path(), "W1.werk"));
  EXPECT_FALSE(fs::exists(bare / "#daten"));
  store.Prepend("K", "x");
  const FileResult r = store.Save();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("nicht gespeichert"), std::string::npos) << r.error;
}

TEST_F(ComboTextStoreTest, BracketsInEntriesSurviveTheRoundTrip) {
  CComboTextStore store;
  store.Load(dir.path(), "W1.sortel");
  store.Prepend("K", "8/11 [Kalk]");
  store.Prepend("K", "a]b");
  store.Prepend("K", "[x");
  store.Prepend("L", "danach");
  ASSERT_TRUE(store.Save());
  // Texts without brackets keep the old "[key][list]" form exactly.
  EXPECT_EQ(Bytes(FileOf("W1.sortel")), "[K][[x|a]b|8/11 [Kalk]]\r\n[L][danach]\r\n");

  CComboTextStore again;
  ASSERT_TRUE(again.Load(dir.path(), "W1.sortel"));
  EXPECT_EQ(again.Get("K"), "[x|a]b|8/11 [Kalk]");
  EXPECT_EQ(again.Get("L"), "danach");
}

// The file's writer keeps every list on its line, even one handed over with line breaks.
TEST_F(ComboTextStoreTest, WriterKeepsEveryListOnItsLine) {
  const CComboTextStore::EntryMap listen{{"K", "a\r\nb|c\rd|e\nf"}, {"L", "x"}};
  const std::string text = FormatComboTextFile(listen);
  EXPECT_EQ(text, "[K][a b|c d|e f]\n[L][x]\n");
}

TEST_F(ComboTextStoreTest, PrependAndSetRules) {
  CComboTextStore store;
  store.Set("K", "");
  store.Prepend("K", "text");
  EXPECT_EQ(store.Get("K"), "text|");  // an existing empty list leaves a trailing "|"
  store.Prepend("NEU", "a");
  EXPECT_EQ(store.Get("NEU"), "a");
  store.Prepend("neu", "b");  // keys are case-sensitive
  EXPECT_EQ(store.Get("NEU"), "a");
  EXPECT_EQ(store.Get("neu"), "b");
  // One line per key in the file: a line break never reaches it.
  store.Prepend("NEU", "x\r\ny\nz");
  EXPECT_EQ(store.Get("NEU"), "x y z|a");
  store.Set("NEU", "p\nq");
  EXPECT_EQ(store.Get("NEU"), "p q");
}

TEST_F(ComboTextStoreTest, SaveWritesOnlyWhenChanged) {
  CComboTextStore store;
  store.Load(dir.path(), "W1.werk");
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(fs::exists(FileOf("W1.werk")));

  // An emptied list goes from the file.
  store.Prepend("A", "1");
  store.Prepend("B", "2");
  ASSERT_TRUE(store.Save());
  store.Set("A", "");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Bytes(FileOf("W1.werk")), "[B][2]\r\n");
}

TEST_F(ComboTextStoreTest, FailedSaveIsReportedAndLeavesTheFile) {
  CComboTextStore store;
  store.Load(dir.path(), "W1.werk");
  store.Prepend("A", "alt");
  ASSERT_TRUE(store.Save());
  store.Prepend("A", "neu");
  FailingWriter failing;
  const FileResult r = store.Save(&failing);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("gemerkten Auswahltexte"), std::string::npos) << r.error;
  EXPECT_TRUE(store.Changed());  // a later save may still succeed
  EXPECT_EQ(Bytes(FileOf("W1.werk")), "[A][alt]\r\n");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Bytes(FileOf("W1.werk")), "[A][neu|alt]\r\n");
}

TEST_F(ComboTextStoreTest, FileThatCouldNotBeReadIsNotOverwritten) {
  fs::create_directories(FileOf("W1.werk"));  // exists, but cannot be read as a file
  CComboTextStore store;
  EXPECT_FALSE(store.Load(dir.path(), "W1.werk"));
  store.Prepend("A", "x");
  const FileResult r = store.Save();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("nicht gelesen"), std::string::npos) << r.error;
}

TEST_F(ComboTextStoreTest, LineStaysTheSameOverSaves) {
  fs::create_directories(FileOf("W1.werk").parent_path());
  ASSERT_TRUE(WriteFileAtomic(FileOf("W1.werk"), "[[K][x]\r\n"));
  for (int run = 0; run < 3; ++run) {
    CComboTextStore store;
    ASSERT_TRUE(store.Load(dir.path(), "W1.werk"));
    store.Prepend("B", "b");
    ASSERT_TRUE(store.Save());
    store.Set("B", "");
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(Bytes(FileOf("W1.werk")), "[[K][x]\r\n");
}

// A text of 2 MB stays through the save of the run that typed it and the saves of later runs.
TEST_F(ComboTextStoreTest, LargeTextSurvivesLaterSaves) {
  const std::string gross(2 * 1024 * 1024, 'x');
  CComboTextStore erster;
  erster.Load(dir.path(), "W1.werk");
  erster.Prepend("K", gross);
  ASSERT_TRUE(erster.Save());
  for (const char* neu : {"a", "b"}) {
    CComboTextStore spaeter;
    ASSERT_TRUE(spaeter.Load(dir.path(), "W1.werk"));
    spaeter.Prepend("L", neu);
    ASSERT_TRUE(spaeter.Save());
  }
  CComboTextStore zuletzt;
  ASSERT_TRUE(zuletzt.Load(dir.path(), "W1.werk"));
  EXPECT_EQ(zuletzt.Get("K"), gross);
  EXPECT_EQ(zuletzt.Get("L"), "b|a");
}

// Two programs of the same plant save their texts one after the other: the second adds its texts
// to what the file holds now instead of writing back what it read at start.
TEST_F(ComboTextStoreTest, SaveMergesWithWhatTheFileHoldsNow) {
  CComboTextStore first, second;
  first.Load(dir.path(), "W1.werk");
  first.Prepend("A", "alt");
  first.Prepend("C", "c");
  ASSERT_TRUE(first.Save());

  first.Load(dir.path(), "W1.werk");
  second.Load(dir.path(), "W1.werk");
  first.Prepend("A", "eins");
  first.Prepend("B", "b1");
  second.Prepend("A", "zwei");
  second.Prepend("A", "drei");
  second.Set("C", "neu|c");
  ASSERT_TRUE(first.Save());
  ASSERT_TRUE(second.Save());
  EXPECT_EQ(Bytes(FileOf("W1.werk")), "[A][drei|zwei|eins|alt]\r\n[B][b1]\r\n[C][neu|c]\r\n");
  EXPECT_EQ(second.Get("B"), "b1");  // the store now shows what it wrote
  EXPECT_FALSE(second.Changed());

  // An edited list replaces the list as it is now; lists not touched stay as the file has them.
  first.Set("A", "nur");
  ASSERT_TRUE(first.Save());
  EXPECT_EQ(Bytes(FileOf("W1.werk")), "[A][nur]\r\n[B][b1]\r\n[C][neu|c]\r\n");
}

// Two workbooks of one plant start while the plant has no remembered-text file yet and save their
// first texts at the same moment: the file that comes into being holds the texts of both.
TEST_F(ComboTextStoreTest, TwoProcessesCreatingTheFileAtOnceLoseNothing) {
  constexpr int kRunden = 60;
  int verloren = 0;
  for (int runde = 0; runde < kRunden; ++runde) {
    fs::remove(FileOf("W1.werk"));
    CComboTextStore store;
    ASSERT_TRUE(testdaten::ZweiProzesseZugleich(
        [&](int p) {
          if (store.Load(dir.path(), "W1.werk")) return false;  // the file must not exist yet
          store.Prepend("BEMERKUNG", "P" + std::to_string(p));
          store.Prepend("P" + std::to_string(p), "eigen");
          return true;
        },
        [&](int) { return static_cast<bool>(store.Save()); }));
    CComboTextStore gelesen;
    ASSERT_TRUE(gelesen.Load(dir.path(), "W1.werk"));
    const std::string liste = gelesen.Get("BEMERKUNG");
    if (!(liste == "P0|P1" || liste == "P1|P0") || gelesen.Get("P0") != "eigen" || gelesen.Get("P1") != "eigen")
      ++verloren;
  }
  EXPECT_EQ(verloren, 0) << "rounds of " << kRunden << " that lost texts";
}

// The first save creates the file with its content or not at all: a full disk leaves no empty
// file behind, and the next save creates it whole.
TEST_F(ComboTextStoreTest, AFailedFirstSaveLeavesNoFile) {
  CComboTextStore store;
  EXPECT_FALSE(store.Load(dir.path(), "W1.werk"));
  store.Prepend("A", "x");
  FailingWriter voll(4);
  FailingWriter ohneDatei(0, 1);
  for (FailingWriter* w : {&voll, &ohneDatei}) {
    EXPECT_FALSE(store.Save(w));
    EXPECT_FALSE(fs::exists(fs::symlink_status(FileOf("W1.werk"))));
  }
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Bytes(FileOf("W1.werk")), "[A][x]\r\n");
}

// The file reached through a symbolic link: a link into the data folder stays and its file gets
// the texts; a link out of the data folder is refused and nothing outside is written.
TEST_F(ComboTextStoreTest, ASymbolicLinkStaysAndLeadsTheSave) {
  TestTempDir aussen;
  const fs::path link = FileOf("W1.werk");
  for (const fs::path& ziel : {dir / "gemeinsam/texte", aussen / "texte"}) {
    const bool drinnen = ziel.string().starts_with(dir.path().string());
    fs::create_directories(ziel.parent_path());
    fs::create_directories(link.parent_path());
    ASSERT_TRUE(WriteFileAtomic(ziel, "[A][alt]\r\n"));
    fs::remove(link);
    fs::create_symlink(ziel, link);
    CComboTextStore store;
    ASSERT_TRUE(store.Load(dir.path(), "W1.werk"));
    store.Prepend("A", "neu");
    const FileResult r = store.Save();
    EXPECT_EQ(r.ok, drinnen) << ziel << ": " << r.error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes(ziel), drinnen ? "[A][neu|alt]\r\n" : "[A][alt]\r\n");
    if (!drinnen) {
      EXPECT_NE(r.error.find(link.string()), std::string::npos) << r.error;
    }
  }
}

TEST_F(ComboTextStoreTest, SaveWithoutLoadIsReported) {
  CComboTextStore store;
  store.Prepend("A", "x");
  EXPECT_FALSE(store.Save().ok);
}

TEST(ComboTextFile, ReadingLines) {
  struct Case {
    const char* text;
    const char* key;
    const char* list;
  } cases[] = {
      {"[k][v]\n", "k", "v"},         {"[k]\n", "k", ""},  // no second group: empty list
      {"[k][v\n", "k", ""},                                // second group never closed
      {"[k][v]rest\n", "k", "v"},                          // text after the group is ignored
      {"x[k] [v] \n", "k", "v"},                           // text around the groups
      {"[k][a]b|c]\n", "k", "a]b|c"},                      // written by a writer that did not guard "]"
      {"[k][1]\n[k][2]\n", "k", "2"},                      // a later line wins
      {"[[K][x]\n", "[K", "x"},                            // a key holding "[" does not reappear in its list
  };
  for (const auto& c : cases) {
    CComboTextStore::EntryMap m;
    ParseComboTextFile(c.text, m);
    ASSERT_EQ(m.count(c.key), 1u) << c.text;
    EXPECT_EQ(m.at(c.key), c.list) << c.text;
  }
  CComboTextStore::EntryMap m;
  ParseComboTextFile("[][v]\n\nohne Klammern\n[ ][x]\n", m);
  EXPECT_EQ(m.size(), 1u);  // only the key " " of the last line
  EXPECT_EQ(m.at(" "), "x");
}

TEST(ComboTextFile, EditorTextOfAList) {
  EXPECT_EQ(ComboListToEditorText("a|b"), "a\nb\n");
  EXPECT_EQ(ComboListToEditorText("a||b"), "a\n");  // up to the first empty entry
  EXPECT_EQ(ComboListToEditorText("t|"), "t\n");
  EXPECT_EQ(ComboListToEditorText(""), "");
}

TEST(ComboTextFile, ListOfAnEditedText) {
  struct Case {
    const char* text;
    const char* list;
  } cases[] = {
      {"a\n\nb \n", "a|b"},
      {"a\r\n\r\nb \r\n", "a|b"},
      {" a\nb ", " a|b "},  // blanks at a line start, and at the end of an unfinished last line, stay
      {"a   \n\n\n", "a"},
      {"\n\n", ""},
      {"", ""},
      {"x|y\nz\n", "x y|z"},  // a typed "|" does not split the entry
      {"|\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EditorTextToComboList(c.text), c.list) << c.text;
}

}  // namespace kalmora

namespace kalmora {

// A key on two lines: the later list is used, the file and both lines are named, and no save
// writes the file, which would lose the earlier line.
TEST_F(ComboTextStoreTest, AKeyOnTwoLinesIsNamedAndTheFileNeverWritten) {
  fs::create_directories(FileOf("W1.werk").parent_path());
  const std::string bytes = "[A][alt|x]\r\n[B][b]\r\n[A][neu]\r\n";
  ASSERT_TRUE(WriteFileAtomic(FileOf("W1.werk"), bytes));
  CComboTextStore store;
  ASSERT_TRUE(store.Load(dir.path(), "W1.werk"));
  EXPECT_EQ(store.Get("A"), "neu");
  EXPECT_EQ(store.Get("B"), "b");
  EXPECT_EQ(store.ReadProblem(),
            "Die Datei \"" + ShownPath(FileOf("W1.werk")) +
                "\" nennt den Schlüssel \"A\" zweimal (Zeilen 1 und 3); es gilt die spätere Zeile.");
  store.Prepend("B", "c");
  EXPECT_FALSE(store.Save().ok);
  EXPECT_EQ(Bytes(FileOf("W1.werk")), bytes);
}

}  // namespace kalmora
