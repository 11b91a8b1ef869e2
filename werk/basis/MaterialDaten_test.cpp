/*
 * Tests for CMaterialDaten: reading a material file and plain lines, the rules LeseZeilen applies,
 * the text ErzeugeText builds and how it reads back, writing through SchreibeDatei, the lookups
 * and copies. Most cases build a record with AusText from a string and compare the general map and
 * the block map, the latter flattened by Bloecke. Tests that touch the disk write into a
 * TestTempDir and read the bytes or the record back. SchreibeDatei needs a path, so records made
 * from text get one through SetzeDateipfad before they are written.
 */
#include "werk/basis/MaterialDaten.h"

#include <gtest/gtest.h>

#include "testing/FailingWriter.h"
#include "testing/FeindlicheWerte.h"
#include "testing/GetippteTexte.h"
#include "testing/TestTempDir.h"
#include "common/NameCheck.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::KeyValueMap;

namespace {

// Parses through LeseZeilen only, so the record has no path; a test that writes it must call
// SetzeDateipfad first.
CMaterialDaten AusText(const std::string& text) {
  CMaterialDaten m;
  m.LeseZeilen(kalmora::SplitLines(text));
  return m;
}

// Block id -> block content, for comparing whole records.
std::map<std::string, KeyValueMap> Bloecke(const CMaterialDaten& m) {
  // Assigning each CMaterialVorschriftDaten to a plain KeyValueMap lets the result be compared
  // with map literals.
  std::map<std::string, KeyValueMap> bloecke;
  for (const auto& [id, block] : m.Vorschriften()) bloecke[id] = block;
  return bloecke;
}

using FehlschlagenderSchreiber = kalmora::FailingWriter;

}  // namespace

TEST(MaterialDaten, ReadsAMaterialFile) {
  CMaterialDaten m;
  const fs::path pfad = fs::path(KALMORA_TESTDATA) / "#240301120000.material";
  ASSERT_TRUE(m.LeseDatei(pfad));
  EXPECT_EQ(m.HoleDateipfad(), pfad);
  // The expected map shows that a leading blank of a value is kept, and that a line starting with
  // a blank before ';' is an ordinary key.
  const KeyValueMap allgemein = {
      {"WERK_ID", "w0815"},
      {"BEZEICHNUNG", "Brechsand 0/2"},
      {"KL_D", "0"},
      {"GR_D", "2"},
      {"SIEBTURM", "0.063 0.125 0.25 0.5 1 2 2.8 4"},
      {"FORMEL", " a = b"},
      {" ;KEIN_KOMMENTAR", "ja"},
  };
  EXPECT_EQ(m.Werte(), allgemein);
  const std::map<std::string, KeyValueMap> bloecke = {
      {"003",
       {{"ID", "003"},
        {"RELEVANT", "1"},
        {"METHYLEN_BLAU", "||MB~<t>~F~<n>~10|LE_1.5|[MB~<t>~F~<n>~10@LE_10][MB~<t>~F~<n>~25@LE_25]|"},
        {"UNTERK_KL_D", "0|"},
        {"MAX_FEINANTEILE", "||f~<t>~16~<n>~|LE_16|[f~<t>~3~<n>~@LE_3][f~<t>~10~<n>~@LE_10][f~<t>~16~<n>~@LE_16]|"}}},
      {"007", {{"ID", "007"}, {"RELEVANT", "0"}, {"SANDAEQUIVALENT", "||NURERMITTELN|NURERMITTELN|"}}},
  };
  EXPECT_EQ(Bloecke(m), bloecke);
  EXPECT_EQ(m.HoleGesteinskoernungAusdruck(), "0/2");  // the empty printed name was skipped
}

TEST(MaterialDaten, MissingFileKeepsThePathAndReadsNothing) {
  kalmora::TestTempDir dir;
  CMaterialDaten m;
  // LeseDatei stores the path before it reads, so the path stays set although the file is missing.
  EXPECT_FALSE(m.LeseDatei(dir / "#fehlt.material"));
  EXPECT_EQ(m.HoleDateipfad(), dir / "#fehlt.material");
  EXPECT_TRUE(m.Werte().empty());
}

TEST(MaterialDaten, ReadingRules) {
  struct Fall {
    const char* name;
    std::string text;
    KeyValueMap allgemein;
    std::map<std::string, KeyValueMap> bloecke;
  };
  // For example, "X= v =w  " is split at its first '=' and only the trailing blanks are cut,
  // giving X -> " v =w". In the block without an id, the ID entry is "" because the lookup of "ID"
  // when filing the block inserts it. "VORSCHRIFT_START xyz" counts as a start, since only the
  // line's beginning is compared.
  const Fall faelle[] = {
      {"comment and empty value", "A=1\nB=\n;C=3\n", {{"A", "1"}}, {}},
      {"trailing blanks cut, leading blanks and later = kept", "X= v =w  \n", {{"X", " v =w"}}, {}},
      {"blank before ; is an ordinary line", " ;D=4\n", {{" ;D", "4"}}, {}},
      {"line without = and blank line", "OHNE\n   \nA=1\n", {{"A", "1"}}, {}},
      {"empty key", "=wert\n", {{"", "wert"}}, {}},
      {"later line wins", "A=1\nA=2\n", {{"A", "2"}}, {}},
      {"second block with the same id replaces the first",
       "VORSCHRIFT_START\nID=001\nALT=1\nX=a\nVORSCHRIFT_STOPP\nVORSCHRIFT_START\nID=001\nX=b\nVORSCHRIFT_STOPP\n",
       {},
       {{"001", {{"ID", "001"}, {"X", "b"}}}}},
      {"block without id is filed under the empty id",
       "VORSCHRIFT_START\nX=1\nVORSCHRIFT_STOPP\n",
       {},
       {{"", {{"ID", ""}, {"X", "1"}}}}},
      {"unterminated block is lost with its lines", "A=1\nVORSCHRIFT_START\nID=001\nB=2\n", {{"A", "1"}}, {}},
      {"a second start drops the open block",
       "VORSCHRIFT_START\nID=001\nB=2\nVORSCHRIFT_START xyz\nID=002\nVORSCHRIFT_STOPP\n",
       {},
       {{"002", {{"ID", "002"}}}}},
      {"stop without a block only returns to the general part", "VORSCHRIFT_STOPP\nA=1\n", {{"A", "1"}}, {}},
      {"keys after a block go to the general part",
       "VORSCHRIFT_START\nID=3\nVORSCHRIFT_STOPP\nB=2\n",
       {{"B", "2"}},
       {{"3", {{"ID", "3"}}}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The trace names the failing case in each failure message.
    const CMaterialDaten m = AusText(f.text);
    EXPECT_EQ(m.Werte(), f.allgemein);
    EXPECT_EQ(Bloecke(m), f.bloecke);
  }
}

TEST(MaterialDaten, TextHasTheFileLayout) {
  const CMaterialDaten m = AusText(
      "B=2\nA=1\nLEER=\nVORSCHRIFT_START\nID=002\nK=x\nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=001\nVORSCHRIFT_STOPP\n");
  // Keys come out in map order, so A comes before B and block 001 before 002. LEER is left out for
  // its empty value, and "B=2\n" followed by "\n\n" gives two empty lines before the first block.
  EXPECT_EQ(m.ErzeugeText(),
            "A=1\nB=2\n\n\n"
            "VORSCHRIFT_START\nID=001\nVORSCHRIFT_STOPP\n\n"
            "VORSCHRIFT_START\nID=002\nK=x\nVORSCHRIFT_STOPP\n\n");
  // A block without id loses its (empty) ID line when written.
  EXPECT_EQ(AusText("VORSCHRIFT_START\nX=1\nVORSCHRIFT_STOPP\n").ErzeugeText(),
            "\n\nVORSCHRIFT_START\nX=1\nVORSCHRIFT_STOPP\n\n");
}

TEST(MaterialDaten, ReadWriteReadKeepsEveryEntry) {
  CMaterialDaten m;
  ASSERT_TRUE(m.LeseDatei(fs::path(KALMORA_TESTDATA) / "#240301120000.material"));
  const std::string text = m.ErzeugeText();
  // No written line may start with ';', or reading it again would drop it as a comment; "
  // ;KEIN_KOMMENTAR" keeps its leading blank.
  for (const std::string& zeile : kalmora::SplitLines(text)) EXPECT_FALSE(zeile.starts_with(';')) << zeile;
  const CMaterialDaten wieder = AusText(text);
  EXPECT_EQ(wieder.Werte(), m.Werte());
  EXPECT_EQ(Bloecke(wieder), Bloecke(m));
}

// A pasted name or requirement text never cuts its line: no key and no regulation block comes of it.
TEST(MaterialDaten, TypedValuesStayOnTheirLine) {
  kalmora::TestTempDir dir;
  for (const kalmora::FeindlicherWert& w : kalmora::FeindlicheWerte()) {
    // Each value from FeindlicheWerte goes both into a general key and into a block key. After the
    // write, the file must have CRLF line ends only and exactly one VORSCHRIFT_START line, so no
    // value can open a block. The value read back is compared with w.gespeichert, not with what
    // was typed.
    CMaterialDaten m = AusText("VORSCHRIFT_START\nID=001\nVORSCHRIFT_STOPP\n");
    m.Werte()["MATERIALBEZEICHNUNG"] = w.getippt;
    // A general key named ID must stay in the general part and must not touch block 001.
    m.Werte()["ID"] = "7";
    m.Vorschriften()["001"]["ERGAENZENDE_BEZ"] = w.getippt;
    m.SetzeDateipfad(dir / "#1.material");
    ASSERT_TRUE(m.SchreibeDatei());
    std::string bytes;
    ASSERT_TRUE(kalmora::ReadFileBytes(dir / "#1.material", bytes));
    EXPECT_TRUE(kalmora::NurCrLfZeilenenden(bytes)) << w.getippt;
    EXPECT_EQ(kalmora::ZeilenMit(bytes, "VORSCHRIFT_START"), 1) << bytes;
    CMaterialDaten wieder;
    ASSERT_TRUE(wieder.LeseDatei(dir / "#1.material"));
    EXPECT_EQ(wieder.HoleWert("MATERIALBEZEICHNUNG"), w.gespeichert);
    EXPECT_EQ(wieder.HoleWert("ID"), "7");
    EXPECT_EQ(wieder.HoleVorschriftWert("001", "ERGAENZENDE_BEZ"), w.gespeichert);
    EXPECT_EQ(wieder.Vorschriften().size(), 1u);
  }
}

TEST(MaterialDaten, WritesTheFileInWindowsForm) {
  kalmora::TestTempDir dir;
  CMaterialDaten m = AusText("BEZEICHNUNG=Körnung ¿\nVORSCHRIFT_START\nID=1\nVORSCHRIFT_STOPP\n");
  m.SetzeDateipfad(dir / "#1.material");
  ASSERT_TRUE(m.SchreibeDatei());
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(dir / "#1.material", bytes));
  // The written form uses CRLF line ends, and ö and ¿ each become one byte.
  EXPECT_EQ(bytes, "BEZEICHNUNG=K\xF6rnung \xBF\r\n\r\n\r\nVORSCHRIFT_START\r\nID=1\r\nVORSCHRIFT_STOPP\r\n\r\n");

  // A failed write reports in German and leaves the old file alone.
  FehlschlagenderSchreiber fehler;
  // The changed value must not reach the disk when the writer fails: the bytes read afterwards
  // equal the earlier ones.
  m.Werte()["BEZEICHNUNG"] = "neu";
  const kalmora::FileResult r = m.SchreibeDatei(&fehler);
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("konnte nicht gespeichert werden"), std::string::npos);
  std::string danach;
  ASSERT_TRUE(kalmora::ReadFileBytes(dir / "#1.material", danach));
  EXPECT_EQ(danach, bytes);
}

TEST(MaterialDaten, Lookups) {
  const CMaterialDaten m = AusText(
      "KL_D=0\nGR_D=32\n"
      "VORSCHRIFT_START\nID=002\nRELEVANT=1\nLA_SPLITT=||LA~<t>~30~<n>~|LE_30||\nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=001\nRELEVANT=1\nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=003\nRELEVANT=0\nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=004\nRELEVANT=1 \nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=005\nRELEVANT=11\nVORSCHRIFT_STOPP\n");
  EXPECT_EQ(m.HoleWert("GR_D"), "32");
  EXPECT_EQ(m.HoleWert("FEHLT"), "");
  EXPECT_EQ(m.HoleVorschriftWert("002", "LA_SPLITT"), "||LA~<t>~30~<n>~|LE_30||");
  EXPECT_EQ(m.HoleVorschriftWert("002", "FEHLT"), "");
  EXPECT_EQ(m.HoleVorschriftWert("009", "LA_SPLITT"), "");
  EXPECT_EQ(m.Vorschriften().count("009"), 0u);  // the look-up creates nothing
  EXPECT_EQ(m.Werte().count("FEHLT"), 0u);

  // The vector is filled beforehand to show that HoleRelevanteVorschriften appends and does not
  // clear.
  std::vector<std::string> ids = {"vorher"};
  m.HoleRelevanteVorschriften(ids);
  // Trailing blanks are cut when read, so "1 " counts; "11" does not.
  EXPECT_EQ(ids, (std::vector<std::string>{"vorher", "001", "002", "004"}));
}

TEST(MaterialDaten, PrintedDesignation) {
  struct Fall {
    std::string text;
    std::string erwartet;
  };
  // With neither key present, the fallback is "" + "/" + "", giving "/".
  const Fall faelle[] = {
      {"KL_D=0\nGR_D=32\n", "0/32"},
      {"KL_D=0\nGR_D=32\nGESTEINSKOERNUNG_AUSDRUCK=Schotter 32/56\n", "Schotter 32/56"},
      {"", "/"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(AusText(f.text).HoleGesteinskoernungAusdruck(), f.erwartet) << f.text;
}

TEST(MaterialDaten, BaseTowerEntry) {
  struct Fall {
    std::string basisturm;
    std::string name;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"d 2 D 32", "D", "32"}, {"d 2 D 32", "d", "2"}, {"d 2 D", "D", ""},  // last token: nothing follows
      {"d 2 D 32", "x", ""},                                                // absent
      {"d 2  D 32", "D", ""},                                               // the scan ends at the double blank
      {"d 2 D 32", "2", "D"},                                               // values are tokens too
      {"D 1 D 2", "D", "1"},                                                // the first match wins
      {"", "D", ""},
  };
  for (const Fall& f : faelle) {
    // For "d 2 D 32" and "D", the fields are d, 2, D; D is at index 2, so field 3, "32", is
    // returned.
    const CMaterialDaten m = AusText("BASISTURM=" + f.basisturm + "\n");
    EXPECT_EQ(m.HoleBasisturmEintrag(f.name), f.erwartet) << f.basisturm << " / " << f.name;
  }
}

TEST(MaterialDaten, CopiesAreIndependent) {
  CMaterialDaten m = AusText("A=1\nVORSCHRIFT_START\nID=001\nK=x\nVORSCHRIFT_STOPP\n");
  m.SetzeDateipfad("/daten/#1.material");
  // The copy holds its own maps: changing its block K to "y" leaves the original at "x".
  CMaterialDaten kopie(m);
  EXPECT_EQ(kopie.HoleDateipfad(), m.HoleDateipfad());
  EXPECT_EQ(kopie.ErzeugeText(), m.ErzeugeText());
  kopie.Vorschriften()["001"]["K"] = "y";
  EXPECT_EQ(m.HoleVorschriftWert("001", "K"), "x");

  CMaterialVorschriftDaten block;
  block["ALT"] = "1";
  // Assigning a KeyValueMap replaces the whole content, so ALT is gone, and ErzeugeText leaves out
  // LEER because its value is empty.
  block = KeyValueMap{{"ID", "7"}, {"LEER", ""}};
  EXPECT_EQ(block.ErzeugeText(), "ID=7\n");
}

}  // namespace kalmora

namespace kalmora {

// The material's typed texts (the names and the designation of the material dialog, a
// regulation's supplementary designation) are read back from the file as written, blanks and
// tabs at either end and every separator included; the regulation ID, the relevance flag, the
// grain sizes and the grading standard (a drop-down choice) are read as before, and a CR an older
// writer left before the line break is cut.
TEST(MaterialDaten, TypedTextsAreReadBackAsTyped) {
  kalmora::TestTempDir dir;
  const fs::path pfad = dir / "#1.material";
  const char* const allgemein[] = {"BEZEICHNUNG", "WERKUNABH_GESTEINSART", "GESTEINSKOERNUNG_AUSDRUCK"};
  for (const std::string& text : kalmora::GetippteTexte()) {
    // Grain sizes and a relevant block are present so that the typed texts are written among
    // ordinary keys.
    CMaterialDaten m = AusText("KL_D=0\nGR_D=32\nVORSCHRIFT_START\nID=001\nRELEVANT=1\nVORSCHRIFT_STOPP\n");
    for (const char* key : allgemein) m.Werte()[key] = text;
    m.Vorschriften()["001"]["ERGAENZENDE_BEZ"] = text;
    m.SetzeDateipfad(pfad);
    ASSERT_TRUE(m.SchreibeDatei());
    CMaterialDaten wieder;
    ASSERT_TRUE(wieder.LeseDatei(pfad));
    for (const char* key : allgemein) EXPECT_EQ(wieder.HoleWert(key), text) << key << " \"" << text << "\"";
    EXPECT_EQ(wieder.HoleVorschriftWert("001", "ERGAENZENDE_BEZ"), text) << "\"" << text << "\"";
    // Read through a lab number's copy of the material as well.
    CMaterialDaten kopie = AusText(m.ErzeugeText());
    EXPECT_EQ(kopie.HoleWert("BEZEICHNUNG"), text) << "\"" << text << "\"";
    EXPECT_EQ(wieder.Vorschriften().size(), 1u);
  }

  // Hand-written bytes in the older form: a stray CR before the CRLF, and trailing blanks or a tab
  // on keys that are not typed text.
  ASSERT_TRUE(
      kalmora::WriteFileAtomic(pfad,
                               "BEZEICHNUNG=Splitt \r\r\nKGV_DIN=DIN EN 933-1 \r\nKL_D=2 \r\nGR_D=8\t\r\n\r\n\r\n"
                               "VORSCHRIFT_START\r\nID=001 \r\nRELEVANT=1 \r\n"
                               "ERGAENZENDE_BEZ= (gewaschen) \r\r\nVORSCHRIFT_STOPP\r\n\r\n"));
  CMaterialDaten alt;
  ASSERT_TRUE(alt.LeseDatei(pfad));
  // BEZEICHNUNG keeps its trailing blank but loses the stray CR, while KGV_DIN, KL_D and GR_D are
  // cut at their ends.
  EXPECT_EQ(alt.HoleWert("BEZEICHNUNG"), "Splitt ");
  EXPECT_EQ(alt.HoleWert("KGV_DIN"), "DIN EN 933-1");
  EXPECT_EQ(alt.HoleWert("KL_D"), "2");
  EXPECT_EQ(alt.HoleWert("GR_D"), "8");
  EXPECT_EQ(alt.HoleVorschriftWert("001", "ERGAENZENDE_BEZ"), " (gewaschen) ");
  std::vector<std::string> relevant;
  alt.HoleRelevanteVorschriften(relevant);
  // "RELEVANT=1 " counts once trimmed, and "ID=001 " is filed as "001".
  EXPECT_EQ(relevant, std::vector<std::string>{"001"});
}

}  // namespace kalmora

namespace kalmora {

// Two blocks of one regulation: the later one is filed, as before; the record names the regulation
// and the lines of both "ID" lines, and refuses to write the file, which would lose the earlier one.
TEST(MaterialDaten, ARegulationTwiceIsNamedAndTheFileNeverWritten) {
  kalmora::TestTempDir dir;
  const fs::path pfad = dir / "#1.material";
  const std::string bytes =
      "BEZEICHNUNG=Splitt\r\n\r\n\r\nVORSCHRIFT_START\r\nID=001\r\nLA_SPLITT=||LA20|LE_20||\r\nVORSCHRIFT_STOPP\r\n\r\n"
      "VORSCHRIFT_START\r\nID=002\r\nVORSCHRIFT_STOPP\r\n\r\n"
      "VORSCHRIFT_START\r\nLA_SPLITT=||LA30|LE_30||\r\nID=001\r\nVORSCHRIFT_STOPP\r\n\r\n";
  ASSERT_TRUE(kalmora::WriteFileAtomic(pfad, bytes));
  CMaterialDaten m;
  std::string problem;
  ASSERT_TRUE(m.LeseDatei(pfad, &problem)) << problem;
  // The later block is the one filed, so its LA30 value is the one read.
  EXPECT_EQ(m.HoleVorschriftWert("001", "LA_SPLITT"), "||LA30|LE_30||");
  ASSERT_NE(m.Doppelt(), nullptr);
  EXPECT_EQ(m.Doppelt()->id, "001");
  EXPECT_EQ(m.Doppelt()->ersteZeile, 5u);
  EXPECT_EQ(m.Doppelt()->zweiteZeile, 15u);
  EXPECT_EQ(m.DoppeltMeldung(), "Die Datei \"" + kalmora::ShownPath(pfad) +
                                    "\" nennt die Vorschrift \"001\" zweimal (Zeilen 5 und 15); es gilt die "
                                    "spätere. Die Datei wird nicht verändert.");
  // The write is refused with the same text as DoppeltMeldung, and the file bytes stay as they
  // were.
  const kalmora::FileResult r = m.SchreibeDatei();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, m.DoppeltMeldung());
  std::string nachher;
  ASSERT_TRUE(kalmora::ReadFileBytes(pfad, nachher));
  EXPECT_EQ(nachher, bytes);

  // Each regulation once, blocks without an ID once: nothing to name.
  const CMaterialDaten einmal = AusText(
      "VORSCHRIFT_START\nID=001\nVORSCHRIFT_STOPP\nVORSCHRIFT_START\nX=1\n"
      "VORSCHRIFT_STOPP\nVORSCHRIFT_START\nID=002\nVORSCHRIFT_STOPP\n");
  EXPECT_EQ(einmal.Doppelt(), nullptr);
  EXPECT_EQ(AusText("VORSCHRIFT_START\nX=1\nVORSCHRIFT_STOPP\nVORSCHRIFT_START\nY=1\nVORSCHRIFT_STOPP\n").Doppelt()->id,
            "");
}

}  // namespace kalmora
