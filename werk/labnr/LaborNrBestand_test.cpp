#include "werk/labnr/LaborNrBestand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "testing/FailingWriter.h"
#include "testing/LaborNrText.h"
#include "testing/TestTempDir.h"
#include "common/Fields.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

class Datenordner {
 public:
  Datenordner() { fs::create_directories(Ordner()); }
  const fs::path& Pfad() const { return dir_.path(); }
  fs::path Ordner() const { return dir_ / "#daten" / "#labornummern"; }
  fs::path Index() const { return Ordner() / "#w1.werkLabnrs"; }

  // A minimal lab-number file of plant `werk`.
  void Labnr(const std::string& name, const std::string& labornummer, const std::string& werk = "w1") const {
    ASSERT_TRUE(kalmora::WriteTextFile(Ordner() / name,
                                       testdaten::LaborNrText("LABORNUMMER=" + labornummer + "\nWERK_ID=" + werk)));
  }
  void Schreibe(const std::string& name, const std::string& text) const {
    ASSERT_TRUE(kalmora::WriteTextFile(Ordner() / name, text));
  }
  std::string Lies(const std::string& name) const {
    std::string text;
    EXPECT_TRUE(kalmora::ReadTextFile(Ordner() / name, text));
    return text;
  }

 private:
  TestTempDir dir_;
};

std::vector<std::string> Labornummern(const CLaborNrBestand& bestand) {
  std::vector<std::string> nummern;
  for (const auto& nr : bestand.LaborNummern()) nummern.push_back(nr->Werte().at("LABORNUMMER"));
  return nummern;
}

using FehlschlagenderSchreiber = kalmora::FailingWriter;

}  // namespace

TEST(LaborNrBestand, Paths) {
  const CLaborNrBestand bestand("/daten", "240312081530");
  EXPECT_EQ(bestand.LaborNrOrdner(), fs::path("/daten/#daten/#labornummern"));
  EXPECT_EQ(bestand.IndexPfad(), fs::path("/daten/#daten/#labornummern/#240312081530.werkLabnrs"));
}

TEST(LaborNrBestand, IndexRoundTripKeepsLinesThatDidNotLoad) {
  Datenordner d;
  d.Labnr("#a.labnr", "A");
  d.Labnr("#b.labnr", "B");
  d.Labnr("#fremd.labnr", "F", "w2");
  d.Labnr("#nicht_gelistet.labnr", "N");
  d.Schreibe("#w1.werkLabnrs", "v0\n#fehlt1.labnr\n  #a.labnr \n\n#fehlt2.labnr\n#fremd.labnr\n#b.labnr\n#a.labnr\n");

  CLaborNrBestand bestand(d.Pfad(), "w1");
  EXPECT_TRUE(bestand.LadeLaborNummern({}));
  // Index order; unlisted files are not loaded, a file listed twice is loaded once.
  EXPECT_EQ(Labornummern(bestand), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(bestand.LaborNrPfade(),
            (std::map<std::string, fs::path>{{"A", d.Ordner() / "#a.labnr"}, {"B", d.Ordner() / "#b.labnr"}}));

  // Missing and foreign files keep their lines, at their places; the blank line and the second
  // line of a file go.
  ASSERT_TRUE(bestand.SchreibeLaborNrIndex());
  const std::string erwartet = "v0\n#fehlt1.labnr\n#a.labnr\n#fehlt2.labnr\n#fremd.labnr\n#b.labnr\n";
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), erwartet);
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(d.Index(), bytes));
  EXPECT_TRUE(bytes.starts_with("v0\r\n#fehlt1.labnr\r\n"));

  // Loading the written index again gives the same index.
  CLaborNrBestand nochmal(d.Pfad(), "w1");
  nochmal.LadeLaborNummern({});
  EXPECT_EQ(nochmal.ErzeugeIndexText(), erwartet);

  // Deleting the first record moves the lines that followed it up to the front.
  ASSERT_TRUE(nochmal.LoescheLaborNr(nochmal.Hole(0)));
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), "v0\n#fehlt1.labnr\n#fehlt2.labnr\n#fremd.labnr\n#b.labnr\n");

  // Deleting a record in the middle: the unreadable line after it now follows its predecessor.
  Datenordner m;
  m.Labnr("#a.labnr", "A");
  m.Labnr("#b.labnr", "B");
  m.Labnr("#c.labnr", "C");
  m.Schreibe("#kaputt.labnr", "kaputt ohne Werk\n");
  m.Schreibe("#w1.werkLabnrs", "v0\n#a.labnr\n#b.labnr\n#kaputt.labnr\n#c.labnr\n");
  CLaborNrBestand mitte(m.Pfad(), "w1");
  mitte.LadeLaborNummern({});
  ASSERT_TRUE(mitte.LoescheLaborNr(mitte.Hole(1)));
  EXPECT_EQ(Labornummern(mitte), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(m.Lies("#w1.werkLabnrs"), "v0\n#a.labnr\n#kaputt.labnr\n#c.labnr\n");
}

TEST(LaborNrBestand, IndexLinesAreBareFileNames) {
  Datenordner d;
  d.Labnr("#a.labnr", "A");
  d.Labnr("#b.labnr", "B");
  fs::create_directories(d.Pfad() / "anderswo");
  ASSERT_TRUE(
      kalmora::WriteTextFile(d.Pfad() / "anderswo" / "#c.labnr", testdaten::LaborNrText("LABORNUMMER=C\nWERK_ID=w1")));
  d.Schreibe("#w1.werkLabnrs",
             "v0\n#a.labnr\nC:\\daten\\#daten\\#labornummern\\#a.labnr\n../../anderswo/#c.labnr\nsub/#b.labnr\n");

  CLaborNrBestand bestand(d.Pfad(), "w1");
  bestand.LadeLaborNummern({});
  // A line with a path part is not opened, so no line reads a file outside the folder; the user
  // is told which and the lines stay in the index as they were, unless another line names the
  // file they point at: then they go without a word.
  EXPECT_EQ(Labornummern(bestand), (std::vector<std::string>{"A"}));
  EXPECT_EQ(bestand.Hole(0)->HoleDateipfad(), d.Ordner() / "#a.labnr");
  EXPECT_EQ(bestand.ErzeugeIndexText(), "v0\n#a.labnr\n../../anderswo/#c.labnr\nsub/#b.labnr\n");
  ASSERT_EQ(bestand.Lesefehler().size(), 2u);
  EXPECT_NE(bestand.Lesefehler()[0].find("../../anderswo/#c.labnr"), std::string::npos) << bestand.Lesefehler()[0];
  EXPECT_NE(bestand.Lesefehler()[0].find("#w1.werkLabnrs"), std::string::npos) << bestand.Lesefehler()[0];
  // The file the last line points at is taken back: that line goes as well.
  EXPECT_EQ(bestand.NimmUngelisteteAuf({}), 1u);
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), "v0\n#a.labnr\n../../anderswo/#c.labnr\n#b.labnr\n");
  ASSERT_EQ(bestand.Lesefehler().size(), 1u);
  EXPECT_NE(bestand.Lesefehler()[0].find("../../anderswo/#c.labnr"), std::string::npos) << bestand.Lesefehler()[0];

  // A path holding "#" elsewhere still gives the last part.
  auto nr = std::make_unique<CLaborNr>();
  nr->SetzeDateipfad("/x/#daten/#labornummern/#240101000000.labnr");
  TestTempDir dir;
  CLaborNrBestand hinzu(dir.path(), "w1");
  fs::create_directories(hinzu.LaborNrOrdner());
  ASSERT_TRUE(hinzu.FuegeLaborNrHinzu(std::move(nr)));
  EXPECT_EQ(hinzu.ErzeugeIndexText(), "v0\n#240101000000.labnr\n");
}

// The index reached through a symbolic link: a link into the data folder stays and its file gets
// the index; a link out of the data folder is refused and nothing outside is written.
TEST(LaborNrBestand, ASymbolicLinkStaysAndLeadsTheIndexWrite) {
  TestTempDir aussen;
  for (const bool drinnen : {true, false}) {
    Datenordner d;
    d.Labnr("#a.labnr", "A");
    d.Labnr("#b.labnr", "B");
    const fs::path ziel = drinnen ? d.Pfad() / "gemeinsam/index" : aussen / "index";
    fs::create_directories(ziel.parent_path());
    ASSERT_TRUE(kalmora::WriteFileAtomic(ziel, "v0\r\n#a.labnr\r\n"));
    fs::create_symlink(ziel, d.Index());
    CLaborNrBestand bestand(d.Pfad(), "w1");
    ASSERT_TRUE(bestand.LadeLaborNummern({}));
    ASSERT_EQ(bestand.Anzahl(), 1u);
    bestand.FuegeLaborNrHinzu(bestand.LeseLaborNrDatei(d.Ordner() / "#b.labnr", {}));
    const kalmora::FileResult r = bestand.SchreibeLaborNrIndex();
    EXPECT_EQ(r.ok, drinnen) << r.error;
    EXPECT_TRUE(fs::is_symlink(d.Index()));
    std::string bytes;
    ASSERT_TRUE(kalmora::ReadFileBytes(ziel, bytes));
    EXPECT_EQ(bytes, drinnen ? "v0\r\n#a.labnr\r\n#b.labnr\r\n" : "v0\r\n#a.labnr\r\n");
    if (!drinnen) {
      EXPECT_NE(r.error.find(d.Index().string()), std::string::npos) << r.error;
    }
  }
}

TEST(LaborNrBestand, WithoutAnIndexTheFolderIsScanned) {
  Datenordner d;
  d.Labnr("#240102000000.labnr", "Zwei");
  d.Labnr("#240101000000.LABNR", "Eins");
  d.Labnr("#240103000000.labnr", "Fremd", "w2");
  d.Labnr("#240104000000.labnr.DELETED", "Geloescht");
  d.Labnr("#240105000000.labnr~", "Kopie");
  d.Schreibe("#240106000000.labnr", "kaputt ohne Werk\n");
  fs::create_directories(d.Ordner() / "#ordner.labnr");

  CLaborNrBestand bestand(d.Pfad(), "w1");
  EXPECT_TRUE(bestand.LadeLaborNummern({}));
  EXPECT_EQ(Labornummern(bestand), (std::vector<std::string>{"Eins", "Zwei"}));
  EXPECT_FALSE(fs::exists(d.Index()));  // loading writes no index

  // A missing folder gives an empty list.
  TestTempDir leer;
  CLaborNrBestand nichts(leer.path(), "w1");
  EXPECT_TRUE(nichts.LadeLaborNummern({}));
  EXPECT_EQ(nichts.Anzahl(), 0u);
}

TEST(LaborNrBestand, AddingAppendsAndRewritesTheIndex) {
  Datenordner d;
  d.Labnr("#a.labnr", "A");
  d.Schreibe("#w1.werkLabnrs", "v0\n#a.labnr\n");
  CLaborNrBestand bestand(d.Pfad(), "w1");
  bestand.LadeLaborNummern({});

  auto nr = std::make_unique<CLaborNr>();
  nr->SetzeWert("LABORNUMMER", "Neu");
  nr->SetzeDateipfad(d.Ordner() / "#neu.labnr");
  CLaborNr* roh = nr.get();
  ASSERT_TRUE(bestand.FuegeLaborNrHinzu(std::move(nr)));
  EXPECT_EQ(bestand.Hole(1), roh);
  EXPECT_EQ(bestand.LaborNrPfade().at("Neu"), d.Ordner() / "#neu.labnr");
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), "v0\n#a.labnr\n#neu.labnr\n");

  // A failed index write is reported; the record stays in the list.
  FehlschlagenderSchreiber fehler;
  EXPECT_FALSE(bestand.SchreibeLaborNrIndex(&fehler));
  TestTempDir ohneOrdner;
  CLaborNrBestand ohne(ohneOrdner / "fehlt", "w1");
  auto zweiter = std::make_unique<CLaborNr>();
  zweiter->SetzeDateipfad(ohneOrdner / "#x.labnr");
  const kalmora::FileResult r = ohne.FuegeLaborNrHinzu(std::move(zweiter));
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("#w1.werkLabnrs"), std::string::npos);
  EXPECT_EQ(ohne.Anzahl(), 1u);
}

TEST(LaborNrBestand, DeletingMovesTheFileAside) {
  Datenordner d;
  d.Labnr("#a.labnr", "A");
  d.Labnr("#b.labnr", "B");
  d.Labnr("#c.labnr", "C");
  d.Schreibe("#a.labnr.DELETED", "alter Zwilling\n");
  d.Schreibe("#w1.werkLabnrs", "v0\n#a.labnr\n#b.labnr\n#c.labnr\n");
  CLaborNrBestand bestand(d.Pfad(), "w1");
  bestand.LadeLaborNummern({});

  ASSERT_TRUE(bestand.LoescheLaborNr(bestand.Hole(0)));
  EXPECT_FALSE(fs::exists(d.Ordner() / "#a.labnr"));
  EXPECT_EQ(d.Lies("#a.labnr.DELETED"), testdaten::LaborNrText("LABORNUMMER=A\nWERK_ID=w1"));  // the older twin goes
  EXPECT_EQ(Labornummern(bestand), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(bestand.LaborNrPfade().count("A"), 0u);
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), "v0\n#b.labnr\n#c.labnr\n");

  // A file that is already gone: the record goes all the same.
  fs::remove(d.Ordner() / "#c.labnr");
  ASSERT_TRUE(bestand.LoescheLaborNr(bestand.Hole(1)));
  EXPECT_EQ(Labornummern(bestand), (std::vector<std::string>{"B"}));
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), "v0\n#b.labnr\n");

  // A file that cannot be moved aside keeps its record, and the caller hears of it.
  fs::create_directories(d.Ordner() / "#b.labnr.DELETED" / "voll");
  const kalmora::FileResult r = bestand.LoescheLaborNr(bestand.Hole(0));
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("umbenannt"), std::string::npos);
  EXPECT_EQ(Labornummern(bestand), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(fs::exists(d.Ordner() / "#b.labnr"));
  EXPECT_EQ(bestand.LaborNrPfade().count("B"), 1u);

  // A record that is not in the list is left alone.
  CLaborNr fremd;
  fremd.SetzeDateipfad(d.Ordner() / "#b.labnr");
  EXPECT_TRUE(bestand.LoescheLaborNr(&fremd));
  EXPECT_EQ(bestand.Anzahl(), 1u);
  EXPECT_TRUE(bestand.LoescheLaborNr(nullptr));
}

TEST(LaborNrBestand, LoadsFullRecordsWithThePlantRegulations) {
  Datenordner d;
  fs::copy_file(fs::path(KALMORA_TESTDATA) / "#240401093000.labnr", d.Ordner() / "#240401093000.labnr");
  d.Schreibe("#w0815.werkLabnrs", "v0\n#240401093000.labnr\n");
  CLaborNrBestand bestand(d.Pfad(), "w0815");
  bestand.LadeLaborNummern({VORSCHRIFT{"001", "", "", "", ""}});
  ASSERT_EQ(bestand.Anzahl(), 1u);
  CLaborNr* nr = bestand.Hole(0);
  ASSERT_NE(nr->HoleMaterial(), nullptr);
  EXPECT_EQ(nr->HoleVorschriften()->size(), 2u);
  EXPECT_EQ(bestand.LaborNrPfade().at("L-2024/017"), d.Ordner() / "#240401093000.labnr");
  EXPECT_EQ(nr->ErzeugeStatusTextPhysikalisch(), "11");  // LA_SPLITT and FROST
}

// Enough files that the load runs on several threads: listed files that are missing, unreadable
// (a folder), of another plant or doubled must give the records, order and kept index lines that
// reading the index line by line gives.
TEST(LaborNrBestand, ParallelLoadEqualsReadingLineByLine) {
  Datenordner d;
  std::string index = "v0\n#fehlt_vorn.labnr\n";
  std::vector<std::string> zeilen;
  for (int i = 0; i < 400; ++i) {
    const std::string name = "#" + std::to_string(1000 + i) + ".labnr";
    if (i % 37 == 5) {
      fs::create_directories(d.Ordner() / name);  // listed, but not a readable file
    } else if (i % 41 == 7) {
      d.Labnr(name, "F" + std::to_string(i), "w2");
    } else if (i % 29 != 3) {  // i % 29 == 3: listed, missing
      d.Schreibe(name, "LABORNUMMER=L" + std::to_string(i % 350) + "\nWERK_ID=w1\nWERT=" + std::to_string(i) +
                           "\n\nMATERIALDEF_START\nBEZEICHNUNG=M" + std::to_string(i % 3) + "\nMATERIALDEF_STOPP\n");
    }
    zeilen.push_back(name);
    index += name + "\n";
  }
  d.Schreibe("#w1.werkLabnrs", index);

  CLaborNrBestand bestand(d.Pfad(), "w1");
  ASSERT_TRUE(bestand.LadeLaborNummern({}));

  CLaborNrBestand einzeln(d.Pfad(), "w1");
  std::vector<kalmora::KeyValueMap> erwartet;
  std::vector<std::string> materialien;
  for (const std::string& name : zeilen) {
    if (auto nr = einzeln.LeseLaborNrDatei(d.Ordner() / name, {})) {
      erwartet.push_back(nr->Werte());
      materialien.push_back(nr->HoleMaterial()->ErzeugeText());
    }
  }
  ASSERT_EQ(bestand.Anzahl(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(bestand.Hole(i)->Werte(), erwartet[i]) << i;
    EXPECT_EQ(bestand.Hole(i)->HoleMaterial()->ErzeugeText(), materialien[i]) << i;
  }
  EXPECT_EQ(bestand.LaborNrPfade(), einzeln.LaborNrPfade());  // doubled numbers: the later file wins
  EXPECT_EQ(bestand.ErzeugeIndexText(), index);               // lines that did not load keep their place
}

TEST(LaborNrBestand, UnlistedFilesOfThePlantComeBackAfterTheListedOnes) {
  Datenordner d;
  d.Labnr("#c.labnr", "C");
  d.Labnr("#b.labnr", "B");
  d.Labnr("#a.labnr", "A");
  d.Labnr("#D.LABNR", "D");              // extension in any case
  d.Labnr("#fremd.labnr", "F", "w2");    // another plant's: stays out
  d.Labnr("#a.labnr.tmp12_0_345", "T");  // a temporary copy is no lab number
  d.Schreibe("#w1.werkLabnrs", "v0\n#b.labnr\n#fehlt.labnr\n");

  CLaborNrBestand bestand(d.Pfad(), "w1");
  bestand.LadeLaborNummern({});
  kalmora::FileResult fehler;
  EXPECT_EQ(bestand.NimmUngelisteteAuf({}, &fehler), 3u);
  EXPECT_TRUE(fehler.ok);
  EXPECT_EQ(Labornummern(bestand), (std::vector<std::string>{"B", "A", "C", "D"}));
  EXPECT_EQ(bestand.LaborNrPfade().at("A"), d.Ordner() / "#a.labnr");
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), "v0\n#b.labnr\n#fehlt.labnr\n#a.labnr\n#c.labnr\n#D.LABNR\n");

  // Nothing left to add: the index is not written again.
  CLaborNrBestand nochmal(d.Pfad(), "w1");
  nochmal.LadeLaborNummern({});
  EXPECT_EQ(nochmal.NimmUngelisteteAuf({}), 0u);
  EXPECT_EQ(Labornummern(nochmal), (std::vector<std::string>{"B", "A", "C", "D"}));

  // An index written on Windows may name a file in another case: it is that file, in its place,
  // and it is not taken a second time.
  Datenordner w;
  w.Labnr("#a.labnr", "A");
  w.Labnr("#b.labnr", "B");
  w.Schreibe("#w1.werkLabnrs", "v0\n#B.LABNR\n#a.labnr\n");
  CLaborNrBestand windows(w.Pfad(), "w1");
  windows.LadeLaborNummern({});
  EXPECT_EQ(Labornummern(windows), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(windows.LaborNrPfade().at("B"), w.Ordner() / "#b.labnr");
  EXPECT_EQ(windows.NimmUngelisteteAuf({}), 0u);
  EXPECT_EQ(Labornummern(windows), (std::vector<std::string>{"B", "A"}));
}

// Two files that differ only in case are two lab numbers; the line of a lab number whose deletion
// was stopped before the index was written goes; a line longer than a file name can be is
// refused at once and named in a few words.
TEST(LaborNrBestand, TwinsDeletedLinesAndHugeLines) {
  Datenordner d;
  d.Labnr("#a.labnr", "A");
  d.Labnr("#a.laBNR", "ZWILLING");
  d.Labnr("#b.labnr.DELETED", "B");
  d.Labnr("#c.labnr", "C");
  const std::string riesig(16 * 1024 * 1024, 'x');
  d.Schreibe("#w1.werkLabnrs", "v0\n#a.labnr\n#b.labnr\n" + riesig + "\n#c.labnr\n");

  CLaborNrBestand bestand(d.Pfad(), "w1");
  bestand.LadeLaborNummern({});
  EXPECT_EQ(Labornummern(bestand), (std::vector<std::string>{"A", "C"}));
  ASSERT_EQ(bestand.Lesefehler().size(), 1u);
  EXPECT_LT(bestand.Lesefehler()[0].size(), 400u);
  EXPECT_NE(bestand.Lesefehler()[0].find(std::string(80, 'x') + "…"), std::string::npos);
  EXPECT_EQ(bestand.NimmUngelisteteAuf({}), 1u);
  EXPECT_EQ(Labornummern(bestand), (std::vector<std::string>{"A", "C", "ZWILLING"}));
  EXPECT_EQ(bestand.LaborNrPfade().at("ZWILLING"), d.Ordner() / "#a.laBNR");
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), "v0\n#a.labnr\n" + riesig + "\n#c.labnr\n#a.laBNR\n");

  CLaborNrBestand nochmal(d.Pfad(), "w1");
  nochmal.LadeLaborNummern({});
  EXPECT_EQ(Labornummern(nochmal), (std::vector<std::string>{"A", "C", "ZWILLING"}));
  EXPECT_EQ(nochmal.NimmUngelisteteAuf({}), 0u);
  EXPECT_EQ(nochmal.Lesefehler().size(), 1u);  // the huge line is kept, and named at each start
}

// An index that lost lines of deleted lab numbers is written at exit; one read as it stands is not.
TEST(LaborNrBestand, LinesDroppedAtLoadAreWrittenAtExit) {
  Datenordner d;
  d.Labnr("#a.labnr", "A");
  d.Labnr("#b.labnr.DELETED", "B");
  d.Schreibe("#w1.werkLabnrs", "v0\n#a.labnr\n#b.labnr\n#A.LABNR\n");
  CLaborNrBestand bestand(d.Pfad(), "w1");
  bestand.LadeLaborNummern({});
  ASSERT_TRUE(bestand.SchreibeLaborNrIndexWennGeaendert());
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), "v0\n#a.labnr\n");
  EXPECT_TRUE(bestand.Lesefehler().empty());
}

// A huge kept line costs the exit no write while nothing changed, and every write puts it back as
// it stood in the file, byte for byte.
TEST(LaborNrBestand, AHugeKeptLineIsWrittenOnlyWithAChangeAndAsItWas) {
  const std::string riesig = "\xE4" + std::string(4 * 1024 * 1024, 'x') + "\xBF";
  const std::string zweite = std::string(300, 'y') + "/#a.labnr";
  struct Fall {
    const char* was;
    std::string index;
    bool geschrieben;
  };
  for (const Fall& f :
       {Fall{"unverändert", "v0\r\n#a.labnr\r\n" + riesig + "\r\n#b.labnr\r\n", false},
        Fall{"zwei lange", "v0\r\n" + riesig + "\r\n#a.labnr\r\n" + riesig + "\r\n", false},
        Fall{"Zeile entfällt", "v0\r\n#a.labnr\r\n" + riesig + "\r\n#a.labnr\r\n", true},
        Fall{"zeigt auf eine genannte", "v0\r\n#a.labnr\r\n" + riesig + "\r\n" + zweite + "\r\n", true}}) {
    Datenordner d;
    d.Labnr("#a.labnr", "A");
    d.Labnr("#b.labnr", "B");
    ASSERT_TRUE(kalmora::WriteFileAtomic(d.Index(), f.index));
    struct stat vorher {};
    ASSERT_EQ(::stat(d.Index().c_str(), &vorher), 0);
    CLaborNrBestand bestand(d.Pfad(), "w1");
    bestand.LadeLaborNummern({});
    ASSERT_TRUE(bestand.SchreibeLaborNrIndexWennGeaendert()) << f.was;
    struct stat danach {};
    ASSERT_EQ(::stat(d.Index().c_str(), &danach), 0);
    EXPECT_EQ(danach.st_ino != vorher.st_ino, f.geschrieben) << f.was;
    std::string bytes;
    ASSERT_TRUE(kalmora::ReadFileBytes(d.Index(), bytes));
    EXPECT_NE(bytes.find("\r\n" + riesig + "\r\n"), std::string::npos) << f.was;
    EXPECT_EQ(bytes.find(zweite), std::string::npos) << f.was;  // another line names its file

    // After a write of its own the exit has nothing to write either.
    ASSERT_TRUE(bestand.LoescheLaborNr(bestand.Hole(bestand.Anzahl() - 1)));
    ASSERT_EQ(::stat(d.Index().c_str(), &vorher), 0);
    ASSERT_TRUE(bestand.SchreibeLaborNrIndexWennGeaendert());
    ASSERT_EQ(::stat(d.Index().c_str(), &danach), 0);
    EXPECT_EQ(danach.st_ino, vorher.st_ino) << f.was;
    ASSERT_TRUE(kalmora::ReadFileBytes(d.Index(), bytes));
    EXPECT_NE(bytes.find("\r\n" + riesig + "\r\n"), std::string::npos) << f.was;
  }
}

TEST(LaborNrBestand, WithoutAnIndexNothingIsAddedTwice) {
  Datenordner d;
  d.Labnr("#a.labnr", "A");
  CLaborNrBestand bestand(d.Pfad(), "w1");
  bestand.LadeLaborNummern({});  // no index: every file of the plant is loaded
  EXPECT_EQ(bestand.NimmUngelisteteAuf({}), 0u);
  EXPECT_EQ(Labornummern(bestand), std::vector<std::string>{"A"});
  EXPECT_FALSE(fs::exists(d.Index()));
}

}  // namespace kalmora

namespace kalmora {

// The fixture cut at every line end and in the middle of every line: a cut that loses anything of
// its blocks (or leaves half a line) is not loaded, is named as cut off, keeps its index line and
// its lab number is known as damaged; nothing writes the file or the index. So is a cut at a line
// end before the first block: every file is written with its blocks, even empty ones.
TEST(LaborNrBestand, ACutFileIsNamedAndKeptAsItIs) {
  std::string ganz;
  ASSERT_TRUE(kalmora::ReadFileBytes(fs::path(KALMORA_TESTDATA) / "#240401093000.labnr", ganz));
  std::vector<std::size_t> schnitte;
  for (std::size_t ende = ganz.find('\n'); ende != std::string::npos; ende = ganz.find('\n', ende + 1)) {
    schnitte.push_back(ende + 1);
    const std::size_t naechste = ganz.find('\r', ende + 1);
    if (naechste != std::string::npos && naechste > ende + 3) schnitte.push_back((ende + 1 + naechste) / 2);
  }
  // One folder for every cut, written without syncing: the table stays quick.
  Datenordner d;
  const auto lege = [&d](const std::string& name, const std::string& bytes) {
    std::ofstream(d.Ordner() / name, std::ios::binary | std::ios::trunc) << bytes;
  };
  const auto lies = [&d](const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(kalmora::ReadFileBytes(d.Ordner() / name, bytes));
    return bytes;
  };
  for (const std::size_t schnitt : schnitte) {
    const std::string bytes = ganz.substr(0, schnitt);
    const bool ganzGenug = ganz.substr(schnitt).find_first_not_of("\r\n") == std::string::npos;
    SCOPED_TRACE(bytes.substr(bytes.size() > 60 ? bytes.size() - 60 : 0));
    const std::string index = "v0\r\n#240401093000.labnr\r\n";
    lege("#240401093000.labnr", bytes);
    lege("#w0815.werkLabnrs", index);
    CLaborNrBestand bestand(d.Pfad(), "w0815");
    bestand.LadeLaborNummern({VORSCHRIFT{"001", "", "", "", ""}});
    if (ganzGenug) {
      EXPECT_EQ(bestand.Anzahl(), bytes.find("WERK_ID=w0815") == std::string::npos ? 0u : 1u);
      EXPECT_TRUE(bestand.Beschaedigte().empty());
      continue;
    }
    EXPECT_EQ(bestand.Anzahl(), 0u);
    ASSERT_EQ(bestand.Lesefehler().size(), 1u);
    const std::string fehler = bestand.Lesefehler()[0];
    EXPECT_NE(fehler.find("#240401093000.labnr\" ist unvollständig"), std::string::npos) << fehler;
    // Known by its number where the cut left that line whole.
    EXPECT_EQ(bestand.Beschaedigte().count("L-2024/017"),
              bytes.find("LABORNUMMER=L-2024/017\r\n") == std::string::npos ? 0u : 1u);
    EXPECT_EQ(bestand.NichtGeladene().count("L-2024/017"), bestand.Beschaedigte().count("L-2024/017"));
    EXPECT_TRUE(bestand.SchreibeLaborNrIndexWennGeaendert());
    EXPECT_EQ(lies("#240401093000.labnr"), bytes);
    EXPECT_EQ(lies("#w0815.werkLabnrs"), index);
    // Found by the folder scan, or as a file no index line names, it is named all the same.
    fs::remove(d.Ordner() / "#w0815.werkLabnrs");
    CLaborNrBestand ohneIndex(d.Pfad(), "w0815");
    ohneIndex.LadeLaborNummern({});
    EXPECT_EQ(ohneIndex.Anzahl(), 0u);
    EXPECT_EQ(ohneIndex.Lesefehler().size(), 1u);
    EXPECT_EQ(ohneIndex.NichtGeladene().size(), bestand.NichtGeladene().size());
    lege("#w0815.werkLabnrs", "v0\r\n");
    CLaborNrBestand ungelistet(d.Pfad(), "w0815");
    ungelistet.LadeLaborNummern({});
    EXPECT_EQ(ungelistet.NimmUngelisteteAuf({}), 0u);
    EXPECT_EQ(ungelistet.Lesefehler().size(), 1u);
    EXPECT_EQ(ungelistet.NichtGeladene().size(), bestand.NichtGeladene().size());
    EXPECT_EQ(lies("#w0815.werkLabnrs"), "v0\r\n");
  }
}

// A file holding a NUL byte is no text and does not load; where its WERK_ID line names the plant
// (or the index lists it and that line is the damaged one) its lab number stays taken, however the
// plant finds the file. Another plant's file is none of this plant's business.
TEST(LaborNrBestand, ABinaryFileOfThePlantKeepsItsNumberTaken) {
  std::string ganz;
  ASSERT_TRUE(kalmora::ReadFileBytes(fs::path(KALMORA_TESTDATA) / "#240401093000.labnr", ganz));
  // The line end after `nach` becomes a NUL byte.
  const auto mitNul = [](std::string bytes, std::string_view nach) {
    bytes[bytes.find(nach) + nach.size()] = '\0';
    return bytes;
  };
  std::string fremd = ganz;
  kalmora::ReplaceAll(fremd, "WERK_ID=w0815", "WERK_ID=w1");
  struct Fall {
    const char* name;
    std::string bytes;
    bool genommen;          // the lab number stays taken
    bool genommenGelistet;  // the same, where the index lists the file
  };
  const Fall faelle[] = {
      {"NUL in a block", mitNul(ganz, "MATERIALDEF_START"), true, true},
      {"NUL on the plant line", mitNul(ganz, "WERK_ID=w0815"), false, true},
      {"another plant's", mitNul(fremd, "MATERIALDEF_START"), false, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Datenordner d;
    ASSERT_TRUE(kalmora::WriteFileAtomic(d.Ordner() / "#a.labnr", fall.bytes));
    CLaborNrBestand ohneIndex(d.Pfad(), "w0815");
    ohneIndex.LadeLaborNummern({});
    CLaborNrBestand ungelistet(d.Pfad(), "w0815");
    ASSERT_TRUE(kalmora::WriteFileAtomic(d.Ordner() / "#w0815.werkLabnrs", "v0\r\n"));
    ungelistet.LadeLaborNummern({});
    ungelistet.NimmUngelisteteAuf({});
    ASSERT_TRUE(kalmora::WriteFileAtomic(d.Ordner() / "#w0815.werkLabnrs", "v0\r\n#a.labnr\r\n"));
    CLaborNrBestand gelistet(d.Pfad(), "w0815");
    gelistet.LadeLaborNummern({});
    for (const auto& [wie, bestand, genommen] :
         {std::tuple{"scan", &ohneIndex, fall.genommen}, std::tuple{"unlisted", &ungelistet, fall.genommen},
          std::tuple{"listed", &gelistet, fall.genommenGelistet}}) {
      SCOPED_TRACE(wie);
      EXPECT_EQ(bestand->Anzahl(), 0u);
      ASSERT_EQ(bestand->NichtGeladene().count("L-2024/017"), genommen ? 1u : 0u);
      if (!genommen) continue;
      EXPECT_EQ(bestand->NichtGeladene().at("L-2024/017").datei, d.Ordner() / "#a.labnr");
      EXPECT_NE(bestand->NichtGeladene().at("L-2024/017").grund.find("Binärdaten"), std::string::npos);
      ASSERT_EQ(bestand->Lesefehler().size(), 1u);
      EXPECT_NE(bestand->Lesefehler()[0].find("#a.labnr\" ist beschädigt"), std::string::npos)
          << bestand->Lesefehler()[0];
    }
    std::string jetzt;
    ASSERT_TRUE(kalmora::ReadFileBytes(d.Ordner() / "#a.labnr", jetzt));
    EXPECT_EQ(jetzt, fall.bytes);
  }
}

// Cut at the line end before "MATERIALDEF_START": the regulations are whole, the material is gone.
// A cut file of another plant is not this plant's business.
TEST(LaborNrBestand, ACutBeforeTheMaterialIsCutAndAnotherPlantsIsNotNamed) {
  std::string ganz;
  ASSERT_TRUE(kalmora::ReadFileBytes(fs::path(KALMORA_TESTDATA) / "#240401093000.labnr", ganz));
  Datenordner d;
  ASSERT_TRUE(kalmora::WriteFileAtomic(d.Ordner() / "#a.labnr", ganz.substr(0, ganz.find("MATERIALDEF_START"))));
  std::string fremd = ganz.substr(0, ganz.find("ID=099"));
  kalmora::ReplaceAll(fremd, "WERK_ID=w0815", "WERK_ID=w1");
  ASSERT_TRUE(kalmora::WriteFileAtomic(d.Ordner() / "#b.labnr", fremd));
  CLaborNr nr;
  EXPECT_FALSE(nr.LeseDatei(d.Ordner() / "#a.labnr", "w0815", {}));
  EXPECT_EQ(nr.Schaden(), "nach den Vorschriften fehlt die Materialdefinition (Zeile \u201EMATERIALDEF_START\u201C).");
  CLaborNrBestand bestand(d.Pfad(), "w0815");
  bestand.LadeLaborNummern({});
  ASSERT_EQ(bestand.Lesefehler().size(), 1u);
  EXPECT_NE(bestand.Lesefehler()[0].find("#a.labnr"), std::string::npos) << bestand.Lesefehler()[0];
}

// The index names every new file: one that may not be written refuses a new lab number before its
// file exists, and a deletion before the file is moved aside.
TEST(LaborNrBestand, AWriteProtectedIndexRefusesAddingAndDeletingBeforeAnyFileChanges) {
  Datenordner d;
  d.Labnr("#a.labnr", "A");
  d.Schreibe("#w1.werkLabnrs", "v0\n#a.labnr\n");
  CLaborNrBestand bestand(d.Pfad(), "w1");
  bestand.LadeLaborNummern({});
  ASSERT_EQ(::chmod(d.Index().c_str(), 0444), 0);
  CLaborNr neu;
  neu.SetzeWert("LABORNUMMER", "N");
  neu.SetzeWert("WERK_ID", "w1");
  const kalmora::FileResult angelegt = bestand.VeroeffentlicheNeueLaborNr(neu);
  EXPECT_FALSE(angelegt);
  EXPECT_NE(angelegt.error.find("#w1.werkLabnrs"), std::string::npos) << angelegt.error;
  EXPECT_EQ(std::distance(fs::directory_iterator(d.Ordner()), fs::directory_iterator()), 2);
  const kalmora::FileResult geloescht = bestand.LoescheLaborNr(bestand.Hole(0));
  EXPECT_FALSE(geloescht);
  EXPECT_TRUE(fs::exists(d.Ordner() / "#a.labnr"));
  EXPECT_EQ(bestand.Anzahl(), 1u);
  EXPECT_EQ(d.Lies("#w1.werkLabnrs"), "v0\n#a.labnr\n");
  ASSERT_EQ(::chmod(d.Index().c_str(), 0644), 0);
}

}  // namespace kalmora
