#include "werk/zeugnis/ZeugnisBestand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>

#include "common/TextFile.h"
#include "testing/FailingWriter.h"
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
  // Untrimmed lines, a twice-listed file, a foreign and an empty line.
  ASSERT_TRUE(WriteFileAtomic(u.Index(), "#zeugnisse\r\n#b.zeugn\r\n #a.zeugn\r\n#c.zeugn\r\n\r\n#b.zeugn\r\n"));
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  EXPECT_EQ(Nummern(b), (std::vector<std::string>{"B", "A"}));  // a file listed twice is one report
  // The other plant's report is not shown, but its line stays where it was.
  EXPECT_EQ(b.ErzeugeIndexText(), "#zeugnisse\n#b.zeugn\n#a.zeugn\n#c.zeugn\n");
}

// An index line that is no plain file name (a path, "..", a control character) is never opened,
// even where a report of the plant lies at that place: it is named to the user and stays in the
// index exactly as it was.
TEST(ZeugnisBestand, IndexzeileMitPfadWirdAbgewiesenUndBehalten) {
  const char* const zeilen[] = {"C:\\daten\\#a.zeugn", "unter/#a.zeugn", "../#a.zeugn", "..", "#a\x01.zeugn"};
  for (const std::string zeile : zeilen) {
    Umgebung u;
    u.Bericht("#a.zeugn", "w1", "A");
    u.Bericht("#b.zeugn", "w1", "B");
    u.Bericht("#a\x01.zeugn", "w1", "X");
    fs::create_directories(u.ordner / "unter");
    ASSERT_TRUE(WriteTextFile(u.ordner / "unter/#a.zeugn", "NR=U\nWERK_ID=w1\n"));
    ASSERT_TRUE(WriteTextFile(u.dir.path() / "#daten/#a.zeugn", "NR=O\nWERK_ID=w1\n"));
    ASSERT_TRUE(WriteTextFile(u.Index(), "#zeugnisse\n#b.zeugn\n" + zeile + "\n"));
    CZeugnisBestand b = u.Bestand();
    b.LadeZeugnisse();
    EXPECT_EQ(Nummern(b), (std::vector<std::string>{"B"})) << zeile;
    const std::string meldung = b.NichtGeladenMeldung();
    EXPECT_NE(meldung.find(u.Index().string()), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("nicht als Dateiname"), std::string::npos) << meldung;
    // Neither dropped nor cut to its last part when the index is written again.
    ASSERT_TRUE(b.EntferneZeugnis(b.Hole(0)));
    std::string index;
    ASSERT_TRUE(ReadTextFile(u.Index(), index));
    EXPECT_EQ(index, "#zeugnisse\n" + zeile + "\n") << zeile;
  }
}

// Written on Windows: a line in another case is its report, not a missing one with a second line
// added; a refused line beside the file it points at goes once that file is listed again; two
// files that differ only in case are two reports; the line of a report whose deletion was stopped
// before the index was written goes; a huge line is refused at once and named in a few words.
TEST(ZeugnisBestand, ZeilenNennenIhreDateiOhneAufGrossKleinZuAchten) {
  Umgebung u;
  u.Bericht("#240610090000.zeugn", "w1", "A");
  u.Bericht("#240702080000.zeugn", "w1", "B");
  u.Bericht("#240702080000.zeUGN", "w1", "ZWILLING");
  u.Bericht("#240801000000.zeugn.DELETED", "w1", "D");
  const std::string riesig(16 * 1024 * 1024, 'x');
  ASSERT_TRUE(WriteTextFile(u.Index(), "#zeugnisse\n#240610090000.ZEUGN\n#zeugnisse\\#240702080000.zeugn\n" + riesig +
                                           "\n#240801000000.zeugn\n"));
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  EXPECT_EQ(Nummern(b), (std::vector<std::string>{"A"}));
  EXPECT_EQ(b.NimmUngelisteteAuf(), 2u);
  EXPECT_EQ(Nummern(b), (std::vector<std::string>{"A", "ZWILLING", "B"}));
  // Only the huge line is named, in a message of ordinary length.
  const std::string meldung = b.NichtGeladenMeldung();
  EXPECT_LT(meldung.size(), 600u) << meldung;
  EXPECT_NE(meldung.find(std::string(80, 'x') + "…"), std::string::npos);
  EXPECT_EQ(meldung.find("#240702080000"), std::string::npos) << meldung;
  EXPECT_EQ(meldung.find("#240801000000"), std::string::npos) << meldung;
  std::string index;
  ASSERT_TRUE(ReadTextFile(u.Index(), index));
  EXPECT_EQ(index, "#zeugnisse\n#240610090000.zeugn\n" + riesig + "\n#240702080000.zeUGN\n#240702080000.zeugn\n");

  CZeugnisBestand nochmal = u.Bestand();
  nochmal.LadeZeugnisse();
  EXPECT_EQ(nochmal.NimmUngelisteteAuf(), 0u);
  EXPECT_EQ(Nummern(nochmal), (std::vector<std::string>{"A", "ZWILLING", "B"}));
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

// Written on Windows, whose file system ignores blanks at the end of a name: the line names the
// report all the same, and the index is written back trimmed.
TEST(ZeugnisBestand, IndexzeilenMitLeerzeichenNennenIhrenBericht) {
  Umgebung u;
  u.Bericht("#240618134501.zeugn", "w1", "A");
  u.Bericht("#b.zeugn", "w1", "B");
  ASSERT_TRUE(WriteFileAtomic(u.Index(), "#zeugnisse\r\n#240618134501.zeugn \r\n\t#b.zeugn\t\r\n"));
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  EXPECT_EQ(Nummern(b), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(b.NichtGeladene().empty());
  EXPECT_EQ(b.NimmUngelisteteAuf(), 0u);
  ASSERT_TRUE(b.SchreibeZeugnisIndex());
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(u.Index(), bytes));
  EXPECT_EQ(bytes, "#zeugnisse\r\n#240618134501.zeugn\r\n#b.zeugn\r\n");
  // Unchanged since, the shared index is not written again: a writer that would fail is not used.
  FailingWriter kaputt(0);
  EXPECT_TRUE(b.SchreibeZeugnisIndex(&kaputt));
}

// A listed report that does not load (damaged, of another plant, gone) is named to the user and
// keeps its index line through every later index write.
TEST(ZeugnisBestand, NichtGeladeneBerichteBleibenImIndexUndWerdenGemeldet) {
  using namespace std::string_literals;
  struct Fall {
    const char* name;
    std::string bytes;
    bool da;
    ZeugnisLesen grund;
  } faelle[] = {
      {"binary garbage", "\x01\xFF\x00\x8D\x90PK\x03\x04"s, true, ZeugnisLesen::Fremd},
      {"empty", "", true, ZeugnisLesen::Fremd},
      {"cut off before WERK_ID", "NR=9/1-#/25\r\nTYP=1\r\nWER", true, ZeugnisLesen::Fremd},
      {"another plant's", "NR=9/1-#/25\r\nWERK_ID=w2\r\n", true, ZeugnisLesen::Fremd},
      {"missing", "", false, ZeugnisLesen::NichtLesbar},
  };
  for (const Fall& f : faelle) {
    Umgebung u;
    u.Bericht("#a.zeugn", "w1", "A");
    u.Bericht("#b.zeugn", "w1", "B");
    if (f.da) {
      ASSERT_TRUE(WriteFileAtomic(u.ordner / "#x.zeugn", f.bytes));
    }
    ASSERT_TRUE(WriteTextFile(u.Index(), "#zeugnisse\n#a.zeugn\n#x.zeugn\n#b.zeugn\n"));
    CZeugnisBestand b = u.Bestand();
    b.LadeZeugnisse();
    EXPECT_EQ(Nummern(b), (std::vector<std::string>{"A", "B"})) << f.name;
    ASSERT_EQ(b.NichtGeladene().size(), 1u) << f.name;
    EXPECT_EQ(b.NichtGeladene()[0].name, "#x.zeugn");
    EXPECT_EQ(b.NichtGeladene()[0].grund, f.grund) << f.name;
    EXPECT_NE(b.NichtGeladenMeldung().find("#x.zeugn"), std::string::npos) << f.name;
    EXPECT_EQ(b.NimmUngelisteteAuf(), 0u) << f.name;

    // A new report and a deletion rewrite the index: the line stays.
    auto z = std::make_unique<ZEUGN_ITEM>(NeuesZeugnis("9/1-#/25", "w1", "", "20250101"));
    ASSERT_TRUE(b.LegeZeugnisDateiAn(*z));
    const std::string neu = z->pfad.filename().string();
    b.FuegeZeugnisHinzu(std::move(z));
    ASSERT_TRUE(b.EntferneZeugnis(b.Hole(0)));
    std::string index;
    ASSERT_TRUE(ReadTextFile(u.Index(), index));
    EXPECT_EQ(index, "#zeugnisse\n#x.zeugn\n#b.zeugn\n" + neu + "\n") << f.name;
  }
}

// A damaged plant file gives no plant id or a wrong one: no report loads, the user is told, and
// the index is written back as it was instead of emptied.
TEST(ZeugnisBestand, BeschaedigteWerksdateiLeertDenIndexNicht) {
  for (const char* werkId : {"", "24031"}) {
    Umgebung u;
    u.Bericht("#a.zeugn", "w1", "A");
    u.Bericht("#b.zeugn", "w1", "B");
    u.Bericht("#c.zeugn", "", "C");  // a report without a plant id is no report of a plant without one
    const std::string vorher = "#zeugnisse\r\n#a.zeugn\r\n#b.zeugn\r\n";
    ASSERT_TRUE(WriteFileAtomic(u.Index(), vorher));
    CZeugnisBestand b(u.dir.path(), u.werkDatei, werkId);
    b.LadeZeugnisse();
    EXPECT_EQ(b.Anzahl(), 0u);
    EXPECT_EQ(b.NimmUngelisteteAuf(), 0u) << werkId;
    EXPECT_EQ(b.NichtGeladene().size(), 2u);
    const std::string meldung = b.NichtGeladenMeldung();
    EXPECT_NE(meldung.find("#b.zeugn"), std::string::npos);
    EXPECT_EQ(meldung.find("ID=") != std::string::npos, std::string(werkId).empty()) << meldung;
    ASSERT_TRUE(b.SchreibeZeugnisIndex());
    std::string nachher;
    ASSERT_TRUE(ReadFileBytes(u.Index(), nachher));
    EXPECT_EQ(nachher, vorher);
  }
}

// Report files of the plant that no index line names come back at start-up, after the listed
// ones in name order; other plants' files, deleted ones and unfinished temporaries stay out.
TEST(ZeugnisBestand, UngelisteteBerichteDesWerksKommenZurueck) {
  Umgebung u;
  u.Bericht("#a.zeugn", "w1", "A");
  u.Bericht("#b.zeugn", "w1", "B");
  u.Bericht("#C.ZEUGN", "w1", "C");
  u.Bericht("#d.zeugn", "w2", "D");
  u.Bericht("#e.zeugn.DELETED", "w1", "E");
  u.Bericht("#f.zeugn.tmp123_4_5", "w1", "F");
  ASSERT_TRUE(WriteTextFile(u.Index(), "#zeugnisse\n#b.zeugn\n"));
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  EXPECT_EQ(Nummern(b), std::vector<std::string>{"B"});
  FileResult index;
  index.ok = false;
  EXPECT_EQ(b.NimmUngelisteteAuf(&index), 2u);
  EXPECT_TRUE(index);
  EXPECT_EQ(Nummern(b), (std::vector<std::string>{"B", "A", "C"}));
  std::string text;
  ASSERT_TRUE(ReadTextFile(u.Index(), text));
  EXPECT_EQ(text, "#zeugnisse\n#b.zeugn\n#a.zeugn\n#C.ZEUGN\n");

  // Without an index the folder scan took every file already: nothing to add, nothing written.
  fs::remove(u.Index());
  CZeugnisBestand ohne = u.Bestand();
  ohne.LadeZeugnisse();
  EXPECT_EQ(ohne.Anzahl(), 3u);
  EXPECT_EQ(ohne.NimmUngelisteteAuf(), 0u);
  EXPECT_FALSE(fs::exists(u.Index()));
}

// A workbook killed at each step of creating a report: at the next start the report is listed
// exactly once when its file was complete, and not at all when it was not.
TEST(ZeugnisBestand, AbbruchBeimAnlegenVerliertKeinenBericht) {
  for (const std::string schritt : {"temp", "published", "vor Index", "fertig"}) {
    Umgebung u;
    u.Bericht("#a.zeugn", "w1", "A");
    ASSERT_TRUE(WriteTextFile(u.Index(), "#zeugnisse\n#a.zeugn\n"));
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      const auto stirb = [](std::string_view) { ::raise(SIGKILL); };
      CZeugnisBestand b = u.Bestand();
      b.LadeZeugnisse();
      auto z = std::make_unique<ZEUGN_ITEM>(NeuesZeugnis("9/1-#/25", "w1", "", "20250101"));
      const PublishHook hook = [&](std::string_view s) {
        if (s == schritt) stirb(s);
        return true;
      };
      if (!b.LegeZeugnisDateiAn(*z, {}, nullptr, hook)) _exit(1);
      if (schritt == "vor Index") stirb(schritt);
      FileResult index;
      b.FuegeZeugnisHinzu(std::move(z), &index);
      _exit(index ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    if (schritt == "fertig") {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << schritt;
    }
    const bool vollstaendig = schritt != "temp";

    CZeugnisBestand wieder = u.Bestand();
    wieder.LadeZeugnisse();
    wieder.NimmUngelisteteAuf();
    EXPECT_EQ(Nummern(wieder),
              vollstaendig ? (std::vector<std::string>{"A", "9/1-#/25"}) : std::vector<std::string>{"A"})
        << schritt;
    std::string index;
    ASSERT_TRUE(ReadTextFile(u.Index(), index));
    EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), vollstaendig ? 3 : 2) << index;
    // The next start finds nothing more to add.
    CZeugnisBestand dritte = u.Bestand();
    dritte.LadeZeugnisse();
    EXPECT_EQ(dritte.NimmUngelisteteAuf(), 0u);
    EXPECT_EQ(dritte.Anzahl(), wieder.Anzahl());
  }
}

}  // namespace kalmora

namespace kalmora {

// The index names every report: one that may not be written refuses a new report before its file
// exists, and a deletion before the file is moved aside.
TEST(ZeugnisBestand, EinSchreibgeschuetzterIndexLaesstBerichteUndIndexUnveraendert) {
  Umgebung u;
  u.Bericht("#a.zeugn", "w1", "1");
  ASSERT_TRUE(WriteTextFile(u.Index(), "#zeugnisse\n#a.zeugn\n"));
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  ASSERT_EQ(::chmod(u.Index().c_str(), 0444), 0);
  ZEUGN_ITEM z = NeuesZeugnis("9/1-#/25", "w1", "", "20250101");
  const FileResult neu = b.LegeZeugnisDateiAn(z);
  EXPECT_FALSE(neu);
  EXPECT_NE(neu.error.find(u.Index().string()), std::string::npos) << neu.error;
  EXPECT_EQ(std::distance(fs::directory_iterator(u.ordner), fs::directory_iterator()), 1);
  EXPECT_FALSE(b.EntferneZeugnis(b.Hole(0)));
  EXPECT_TRUE(fs::exists(u.ordner / "#a.zeugn"));
  EXPECT_EQ(b.Anzahl(), 1u);
  std::string index;
  ASSERT_TRUE(ReadTextFile(u.Index(), index));
  EXPECT_EQ(index, "#zeugnisse\n#a.zeugn\n");
  ASSERT_EQ(::chmod(u.Index().c_str(), 0644), 0);
}

// A report file or an index cut in the middle of a line is named and left as it is; the index is
// not written while it cannot be read whole.
TEST(ZeugnisBestand, AbgeschnitteneDateienWerdenGenanntUndBleiben) {
  Umgebung u;
  u.Bericht("#a.zeugn", "w1", "1");
  ASSERT_TRUE(WriteFileAtomic(u.ordner / "#b.zeugn", "NR=2\r\nWERK_ID=w1\r\nDB_TEILNEHMER=Her"));
  ASSERT_TRUE(WriteTextFile(u.Index(), "#zeugnisse\n#a.zeugn\n#b.zeugn\n"));
  CZeugnisBestand b = u.Bestand();
  b.LadeZeugnisse();
  EXPECT_EQ(Nummern(b), std::vector<std::string>{"1"});
  EXPECT_NE(b.NichtGeladenMeldung().find("#b.zeugn: Die Datei ist unvollständig"), std::string::npos)
      << b.NichtGeladenMeldung();
  // Found by the folder, it is named all the same.
  fs::remove(u.Index());
  CZeugnisBestand ohne = u.Bestand();
  ohne.LadeZeugnisse();
  EXPECT_NE(ohne.NichtGeladenMeldung().find("#b.zeugn\" ist unvollständig"), std::string::npos)
      << ohne.NichtGeladenMeldung();
  // An index cut off: the folder gives the reports, the index stays.
  ASSERT_TRUE(WriteFileAtomic(u.Index(), "#zeugnisse\r\n#a.zeu"));
  CZeugnisBestand geschnitten = u.Bestand();
  geschnitten.LadeZeugnisse();
  EXPECT_EQ(Nummern(geschnitten), std::vector<std::string>{"1"});
  EXPECT_NE(geschnitten.NichtGeladenMeldung().find("der Index wird nicht verändert"), std::string::npos)
      << geschnitten.NichtGeladenMeldung();
  EXPECT_TRUE(geschnitten.SchreibeZeugnisIndex());
  std::string index;
  ASSERT_TRUE(ReadFileBytes(u.Index(), index));
  EXPECT_EQ(index, "#zeugnisse\r\n#a.zeu");
}

}  // namespace kalmora

namespace kalmora {

// A report naming its number or its plant on two lines is not loaded, listed or not: the
// message names the file and both lines, its index line stays, and the file is never written.
TEST(ZeugnisBestand, EinBerichtMitEinerIdAufZweiZeilenWirdGenanntUndNichtGeschrieben) {
  const struct {
    const char* name;
    std::string bytes;
    std::string aussage;
  } faelle[] = {
      {"number twice", "NR=9/1-#/25\r\nWERK_ID=w1\r\nNR=9/2-#/25\r\n",
       "nennt die Nummer des Prüfberichts zweimal (Zeilen 1 und 3)."},
      {"plant twice", "WERK_ID=w1\r\nNR=9/1-#/25\r\nTYP=1\r\nWERK_ID=w1\r\n",
       "nennt die Werks-ID zweimal (Zeilen 1 und 4)."},
  };
  for (const auto& f : faelle) {
    for (const bool gelistet : {true, false}) {
      SCOPED_TRACE(std::string(f.name) + (gelistet ? ", listed" : ", not listed"));
      Umgebung u;
      u.Bericht("#a.zeugn", "w1", "A");
      ASSERT_TRUE(WriteFileAtomic(u.ordner / "#x.zeugn", f.bytes));
      ASSERT_TRUE(WriteTextFile(u.Index(), gelistet ? "#zeugnisse\n#a.zeugn\n#x.zeugn\n" : "#zeugnisse\n#a.zeugn\n"));
      CZeugnisBestand b = u.Bestand();
      b.LadeZeugnisse();
      EXPECT_EQ(b.NimmUngelisteteAuf(), 0u);
      EXPECT_EQ(Nummern(b), std::vector<std::string>{"A"});
      if (gelistet) {
        ASSERT_EQ(b.NichtGeladene().size(), 1u);
        EXPECT_EQ(b.NichtGeladene()[0].grund, ZeugnisLesen::IdDoppelt);
      }
      EXPECT_NE(b.NichtGeladenMeldung().find(f.aussage), std::string::npos) << b.NichtGeladenMeldung();
      std::string nachher;
      ASSERT_TRUE(ReadFileBytes(u.ordner / "#x.zeugn", nachher));
      EXPECT_EQ(nachher, f.bytes);
    }
  }
}

}  // namespace kalmora
