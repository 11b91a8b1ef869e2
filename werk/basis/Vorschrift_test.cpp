/*
 * Tests for the regulations module: reading regulation blocks from text and from a file, writing
 * them back, filtering by id, copying by index, the display line, and the abbreviation file with
 * its lookup. Input comes from the KALMORA_TESTDATA folder, and the shipped list from a sysdata
 * folder three levels above it. Each test that loads a file writes it into its own temporary
 * folder, so the loaders see real paths. Their German messages are compared by text, including the
 * full path they name.
 */
#include "werk/basis/Vorschrift.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {
const fs::path kTestdata = KALMORA_TESTDATA;
// The shipped list is read from where the build keeps it, not from a copy, so the completeness
// tests check the real file.
const fs::path kSysdata = kTestdata / ".." / ".." / ".." / "sysdata";

// Aggregate initialization follows member order: ID, NAT_BEZ, EURO_BEZ, ANWENDUNGSBEREICH, then
// the fines flag. Reordering the struct's fields would silently change every expected value here.
VORSCHRIFT V(std::string id, std::string nat, std::string euro, std::string anw, std::string fein) {
  return VORSCHRIFT{std::move(id), std::move(nat), std::move(euro), std::move(anw), std::move(fein)};
}
}  // namespace

TEST(Vorschrift, LoadsTheBlocksOfAFile) {
  std::string text;
  ASSERT_TRUE(ReadTextFile(kTestdata / "vorschriften", text));
  // The list starts with a stale entry, so an equal result proves that LeseVorschriftenText
  // empties the list before filling it.
  VorschriftenListe liste{V("alt", "", "", "", "")};
  EXPECT_TRUE(LeseVorschriftenText(liste, text));
  // Trailing blanks cut, unknown keys and comments ignored, a second start drops the unfinished
  // block, a stop without a block changes nothing, equal ids both stay, the last block lacks
  // its stop line and is dropped.
  const VorschriftenListe erwartet = {
      V("001", "TL Gestein-StB 04", "EN 13043:2002", "Straßenbau, Oberflächen", "0"),
      V("002", "DIN EN 12620", "", "Beton=Mörtel", ""),
      V("002", "zweimal dieselbe ID", "", "", "1"),
  };
  // The defaulted operator== compares all five fields and the vector compares in order, so both
  // the content and the file order are checked.
  EXPECT_EQ(liste, erwartet);

  // The same text as the shipped list: cut off, so none of it is taken.
  TestTempDir dir;
  // Written unchanged, the file still ends in the block without a stop line, which
  // LadeVorschriften treats as a broken-off file rather than dropping the block.
  ASSERT_TRUE(WriteTextFile(dir / "#vorschriften", text));
  liste = {V("alt", "", "", "", "")};
  std::string meldung;
  EXPECT_FALSE(LadeVorschriften(liste, dir.path(), "#vorschriften", &meldung));
  EXPECT_EQ(meldung, "Die Datei \"" + (dir.path() / "#vorschriften").string() +
                         "\" ist unvollständig: sie bricht mitten in einem Eintrag ab.");
  // On failure the stale entry is still there: loading never leaves a half-filled list.
  EXPECT_EQ(liste, VorschriftenListe{V("alt", "", "", "", "")});
  // Whole, it is read.
  ASSERT_TRUE(WriteTextFile(dir / "#vorschriften", text.substr(0, text.rfind("VORSCHRIFT_START"))));
  // The message is preset so that the empty result proves a successful load clears it.
  meldung = "x";
  ASSERT_TRUE(LadeVorschriften(liste, dir.path(), "#vorschriften", &meldung));
  EXPECT_EQ(meldung, "");
  // The two blocks with ID "002" are both in the result, so a duplicate id does not make the file
  // unusable.
  EXPECT_EQ(liste, erwartet);
}

TEST(Vorschrift, MissingFileOrFolderLeavesTheListAndSaysWhy) {
  TestTempDir dir;
  VorschriftenListe liste{V("001", "a", "b", "c", "0")};
  std::string meldung;
  EXPECT_FALSE(LadeVorschriften(liste, dir.path(), "#vorschriften", &meldung));
  EXPECT_EQ(meldung, "Die Datei \"" + (dir.path() / "#vorschriften").string() + "\" fehlt.");
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].ID, "001");
  // A missing parent folder gets its own message, which names the folder as well as the file.
  EXPECT_FALSE(LadeVorschriften(liste, dir / "#systemdaten", "#vorschriften", &meldung));
  EXPECT_EQ(meldung, "Die Datei \"" + (dir / "#systemdaten" / "#vorschriften").string() +
                         "\" fehlt: es gibt den Ordner \"" + (dir / "#systemdaten").string() + "\" nicht.");
  // A folder of that name is no regulations file either.
  fs::create_directory(dir / "#vorschriften");
  // A directory standing at the file's path is refused with its own message, and the list again
  // keeps its one old entry.
  EXPECT_FALSE(LadeVorschriften(liste, dir.path(), "#vorschriften", &meldung));
  EXPECT_EQ(meldung, "Unter \"" + (dir.path() / "#vorschriften").string() + "\" liegt ein Ordner statt einer Datei.");
  EXPECT_EQ(liste.size(), 1u);
}

TEST(Vorschrift, WrittenTextReadsBackUnchanged) {
  const VorschriftenListe liste = {V("001", "TL Gestein-StB", "EN 13043", "Asphalt", "0"), V("007", "", "", "", "")};
  const std::string text = SchreibeVorschriftenText(liste);
  // Each block is preceded by an empty line. Empty values are still written as "KEY=", so reading
  // the text back fills every field again.
  EXPECT_EQ(text,
            "\nVORSCHRIFT_START\nID=001\nNAT_BEZ=TL Gestein-StB\nEURO_BEZ=EN 13043\nANWENDUNGSBEREICH=Asphalt\n"
            "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n"
            "\nVORSCHRIFT_START\nID=007\nNAT_BEZ=\nEURO_BEZ=\nANWENDUNGSBEREICH=\n"
            "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=\nVORSCHRIFT_STOPP\n");
  VorschriftenListe gelesen{V("alt", "", "", "", "")};
  EXPECT_TRUE(LeseVorschriftenText(gelesen, text));
  EXPECT_EQ(gelesen, liste);
  // An empty list writes nothing at all, not even the leading empty line.
  EXPECT_EQ(SchreibeVorschriftenText({}), "");
}

TEST(Vorschrift, KeepsOnlyTheGivenIdsInOrder) {
  const VorschriftenListe alle = {V("001", "a", "", "", ""), V("002", "b", "", "", ""), V("003", "c", "", "", ""),
                                  V("002", "d", "", "", "")};
  VorschriftenListe liste = alle;
  // The result follows list order, not the order of the ids: "003" comes before "002" among the
  // ids, yet b, c, d is kept. "2" does not match "002" because ids compare exactly, "099" matches
  // nothing, and both "002" entries stay.
  BehalteVorschriften(liste, {"003", "002", "2", "099"});
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0].NAT_BEZ, "b");
  EXPECT_EQ(liste[1].NAT_BEZ, "c");
  EXPECT_EQ(liste[2].NAT_BEZ, "d");

  liste = alle;
  // An empty id list keeps nothing.
  BehalteVorschriften(liste, {});
  EXPECT_TRUE(liste.empty());
}

TEST(Vorschrift, HoleVorschriftCopiesAndRefusesBadIndex) {
  const VorschriftenListe liste = {V("001", "a", "", "", ""), V("002", "b", "", "", "")};
  EXPECT_EQ(HoleVorschrift(liste, 1).NAT_BEZ, "b");
  // Index 2 equals the size, so it is the first index out of range; -1 shows that negative indices
  // throw as well rather than wrapping.
  EXPECT_THROW(HoleVorschrift(liste, 2), std::invalid_argument);
  EXPECT_THROW(HoleVorschrift(liste, -1), std::invalid_argument);
}

TEST(Vorschrift, DisplayText) {
  EXPECT_EQ(V("001", "TL Gestein-StB", "EN 13043", "Asphalt", "0").ErzeugeAnzeigeText(),
            "TL Gestein-StB / EN 13043 / Asphalt");
}

TEST(VorschriftenKuerzel, FileTextBecomesGroupsInFileOrder) {
  const std::string text = LeseVorschriftenKuerzelText(
      "001=TL\n"
      "002=Beton  \n"
      "\n"
      "003=\n"         // empty abbreviation: skipped
      "ohne Gleich\n"  // no "=": skipped
      "004=A=B\n"      // cut at the second "="
      "001=TL-Asph\n");
  // Trailing blanks of "Beton  " are cut. The empty line, "003=" and the line without "=" give
  // nothing. "A=B" keeps only "A". Both "001" lines stay in file order, which leaves the choice to
  // the lookup.
  EXPECT_EQ(text, "[001=TL][002=Beton][004=A][001=TL-Asph]");
}

TEST(VorschriftenKuerzel, Lookup) {
  const std::string text = "[001=TL][002=Beton][004=A][001=TL-Asph]";
  struct Fall {
    const char* id;
    const char* kuerzel;
  };
  const Fall faelle[] = {
      {"001", "TL-Asph"},                             // the later line wins
      {"002", "Beton"},   {"003", "3"},               // no line: the id without leading zeros
      {"007", "7"},       {"0", ""},    {"02", "2"},  // ids compare exactly: "02" is not "002"
      {"ABC", "ABC"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(HoleVorschriftenKuerzel(text, f.id), f.kuerzel) << f.id;
  // Without any groups, "010" gives "10": only leading zeros go, and the inner zero stays.
  EXPECT_EQ(HoleVorschriftenKuerzel("", "010"), "10");
}

TEST(VorschriftenKuerzel, LoadsFromTheDataFolder) {
  TestTempDir dir;
  // Without the file the result is just empty; the overload without out-parameters reports
  // nothing.
  EXPECT_EQ(LadeVorschriftenKuerzel(dir.path()), "");  // no file: no abbreviations
  fs::create_directories(dir / "#daten");
  ASSERT_TRUE(kalmora::WriteTextFile(dir / "#daten" / "#vorschriftenkuerzel", "001=Straße\n002=\n"));
  // The line with an empty abbreviation is left out, so only the "001" group remains.
  EXPECT_EQ(LadeVorschriftenKuerzel(dir.path()), "[001=Straße]");
}

// The file as editors save it: a byte-order mark in front is dropped (and says the rest is UTF-8);
// UTF-8 without it, and a file without a single abbreviation, are named and give none.
TEST(VorschriftenKuerzel, FilesInOtherFormsAreTakenWholeOrNamed) {
  // The expected text holds the second abbreviation in its UTF-8 bytes, whichever encoding the
  // file used, so the accepted files are all converted to the same result.
  const std::string alle = "[001=TLG-Asph][007=M\xC3\xB6rtel]";
  struct Fall {
    const char* was;
    std::string bytes;
    std::string kuerzel;
    const char* problem;  // part of the message; "" for none
  } const faelle[] = {
      {"Windows-1252", "001=TLG-Asph\r\n007=M\xF6rtel\r\n", alle, ""},
      {"mark, then Windows-1252",
       "\xEF\xBB\xBF"
       "001=TLG-Asph\r\n007=M\xF6rtel\r\n",
       alle, ""},
      {"mark, then UTF-8",
       "\xEF\xBB\xBF"
       "001=TLG-Asph\r\n007=M\xC3\xB6rtel\r\n",
       alle, ""},
      {"mark, then plain ASCII",
       "\xEF\xBB\xBF"
       "001=TLG-Asph\n",
       "[001=TLG-Asph]", ""},
      {"UTF-8", "001=TLG-Asph\r\n007=M\xC3\xB6rtel\r\n", "", "im Zeichensatz UTF-8 gespeichert"},
      {"mark, then a character the records cannot hold",
       "\xEF\xBB\xBF"
       "001=TLG-\xE2\x84\xA6\r\n",
       "", "enthält das Zeichen \u201E\u2126\u201C"},
      {"blank lines only", "\r\n  \r\n\r\n", "", "enthält keinen Eintrag"},
      {"no line with \"=\"", "TLG-Asph\r\nTLG-SoB\r\n", "", "enthält keinen Eintrag"},
      {"nothing after \"=\"", "001=\r\n002=  \r\n", "", "enthält keinen Eintrag"},
      {"the mark alone", "\xEF\xBB\xBF", "", "enthält keinen Eintrag"},
      {"one usable line among others", "TLG\r\n001=TLG-Asph\r\n002=\r\n", "[001=TLG-Asph]", ""},
  };
  TestTempDir dir;
  fs::create_directories(dir / "#daten");
  const fs::path datei = dir / std::string(kVorschriftenKuerzelDatei);
  for (const Fall& f : faelle) {
    // Each case overwrites the same file with its exact bytes before loading.
    ASSERT_TRUE(kalmora::WriteFileAtomic(datei, f.bytes));
    // The preset "alt" shows whether the loader clears the problem on success or replaces it on
    // failure.
    std::string problem = "alt";
    EXPECT_EQ(LadeVorschriftenKuerzel(dir.path(), &problem), f.kuerzel) << f.was;
    if (*f.problem == '\0') {
      EXPECT_EQ(problem, "") << f.was;
    } else {
      // On failure the message must contain both the expected fragment and the full path of the
      // file.
      EXPECT_NE(problem.find(f.problem), std::string::npos) << f.was << ": " << problem;
      EXPECT_NE(problem.find(datei.string()), std::string::npos) << f.was << ": " << problem;
    }
  }
}

// The shipped list must be readable and every regulation complete, with distinct ids.
TEST(Vorschrift, ShippedListIsComplete) {
  VorschriftenListe liste;
  ASSERT_TRUE(LadeVorschriften(liste, kSysdata, kVorschriftenDatei));
  // The lower bound guards against a shipped list that is accidentally emptied or cut short.
  ASSERT_GE(liste.size(), 6u);
  std::set<std::string> ids;
  for (const VORSCHRIFT& v : liste) {
    // set::insert returns false in .second for an id already seen, so every repeated id is
    // reported by its value.
    EXPECT_TRUE(ids.insert(v.ID).second) << v.ID;
    EXPECT_FALSE(v.NAT_BEZ.empty()) << v.ID;
    EXPECT_FALSE(v.EURO_BEZ.empty()) << v.ID;
    EXPECT_FALSE(v.ANWENDUNGSBEREICH.empty()) << v.ID;
    // The fines flag of a shipped regulation must be exactly "0" or "1"; an empty flag, allowed
    // elsewhere, fails here.
    EXPECT_TRUE(v.FEINANTEILE_KEIN_SOLLIST_VERGLEICH == "0" || v.FEINANTEILE_KEIN_SOLLIST_VERGLEICH == "1") << v.ID;
  }
}

TEST(Vorschrift, StoredBlockWithoutItsStopLineKeepsTheRegulation) {
  const std::string ganz =
      "VORSCHRIFT_START\nID=001\nNAT_BEZ=TL\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n";
  struct Fall {
    const char* was;
    std::string text;
    std::vector<std::string> ids;
  } faelle[] = {
      {"last block cut off", ganz + "VORSCHRIFT_START\nID=002\nNAT_BEZ=DIN\n", {"001", "002"}},
      {"block followed by the next start", "VORSCHRIFT_START\nID=003\n" + ganz, {"003", "001"}},
      {"only block cut off", "VORSCHRIFT_START\nID=004\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=1\n", {"004"}},
      {"an unfinished block without id is nothing", ganz + "VORSCHRIFT_START\nNAT_BEZ=x\n", {"001"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    VorschriftenListe liste;
    LeseGespeicherteVorschriften(liste, f.text);
    std::vector<std::string> ids;
    for (const VORSCHRIFT& v : liste) ids.push_back(v.ID);
    EXPECT_EQ(ids, f.ids);
  }
  VorschriftenListe liste;
  LeseGespeicherteVorschriften(liste, ganz + "VORSCHRIFT_START\nID=002\nNAT_BEZ=DIN\n");
  // The cut-off block keeps the values read before the text ended, not just its ID.
  EXPECT_EQ(liste.at(1).NAT_BEZ, "DIN");
  // The shipped list still drops its unfinished last block.
  LeseVorschriftenText(liste, ganz + "VORSCHRIFT_START\nID=002\n");
  EXPECT_EQ(liste.size(), 1u);
}

}  // namespace kalmora

namespace kalmora {

// Lines that can never give an abbreviation are left out and named by number: beside usable lines
// as a hint, and where no line is usable the file is one without an entry.
TEST(VorschriftenKuerzel, LinesThatCanNeverMatchAreNamedByNumber) {
  struct Fall {
    const char* was;
    std::string bytes;
    std::string kuerzel;
    const char* problem;  // part of the problem; "" for none
    std::vector<std::string> zeilen;
  } const faelle[] = {
      {"every line indented by a blank",
       " 001=TLG-Asph\r\n 002=TLG-SoB\r\n",
       "",
       "enthält keinen Eintrag",
       {"Zeile 1: die ID hat Leerzeichen am Rand", "Zeile 2: die ID hat Leerzeichen am Rand"}},
      {"a blank before the equals sign",
       "001 =TLG-Asph\r\n002=TLG-SoB\r\n",
       "[002=TLG-SoB]",
       "",
       {"Zeile 1: die ID hat Leerzeichen am Rand"}},
      // Read as UTF-8, the second mark is a character the records cannot hold: the whole file is named.
      {"a second mark, then UTF-8",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "001=TLG-Asph\r\n007=M\xC3\xB6rtel\r\n",
       "",
       "enthält das Zeichen",
       {}},
      {"a second mark, then Windows-1252",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "001=TLG-Asph\r\n007=M\xF6rtel\r\n",
       "[007=M\xC3\xB6rtel]",
       "",
       {"Zeile 1: vor der ID steht eine Byte-Order-Markierung"}},
      {"two valid lines, two without an equals sign",
       "001=TLG-Asph\r\nTLG-SoB\r\n002=TLG-SoB\r\nBeton\r\n",
       "[001=TLG-Asph][002=TLG-SoB]",
       "",
       {"Zeile 2: sie enthält kein Gleichheitszeichen", "Zeile 4: sie enthält kein Gleichheitszeichen"}},
      {"a lone CR inside an abbreviation",
       "007=M\xF6rtel\r\n008=SD\rB\r\n",
       "[007=M\xC3\xB6rtel]",
       "",
       {"Zeile 2: das Kürzel enthält ein Steuerzeichen"}},
      {"a control byte inside an abbreviation",
       "007=X\r\n008=SD\x01"
       "B\r\n",
       "[007=X]",
       "",
       {"Zeile 2: das Kürzel enthält ein Steuerzeichen"}},
      {"an undefined byte inside an id",
       "0\x81"
       "7=X\r\n008=Y\r\n",
       "[008=Y]",
       "",
       {"Zeile 1: die ID enthält ein Steuerzeichen"}},
      {"a bracket that would end the group",
       "007=X]Y\r\n008=Z\r\n",
       "[008=Z]",
       "",
       {"Zeile 1: ID oder Kürzel enthalten eine eckige Klammer"}},
      {"nothing before the equals sign",
       "=X\r\n008=Z\r\n",
       "[008=Z]",
       "",
       {"Zeile 1: vor dem Gleichheitszeichen steht keine ID"}},
      {"a line with nothing after the equals sign is skipped as ever", "007=\r\n008=Z\r\n", "[008=Z]", "", {}},
  };
  TestTempDir dir;
  fs::create_directories(dir / "#daten");
  const fs::path datei = dir / std::string(kVorschriftenKuerzelDatei);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ASSERT_TRUE(kalmora::WriteFileAtomic(datei, f.bytes));
    std::string problem = "alt";
    std::string hinweis = "alt";
    EXPECT_EQ(LadeVorschriftenKuerzel(dir.path(), &problem, &hinweis), f.kuerzel);
    // The line texts are looked for in the hint when the file is usable, and in the problem when
    // it is not.
    const std::string& meldung = *f.problem == '\0' ? hinweis : problem;
    // The other text must be empty, so one load never fills both the problem and the hint.
    EXPECT_EQ(*f.problem == '\0' ? problem : hinweis, "");
    if (*f.problem != '\0') {
      EXPECT_NE(problem.find(f.problem), std::string::npos) << problem;
    }
    // Cases with no named lines must leave the hint empty, and they have no path to look for.
    if (f.zeilen.empty()) {
      EXPECT_EQ(hinweis, "");
      continue;
    }
    EXPECT_NE(meldung.find(datei.string()), std::string::npos) << meldung;
    for (const std::string& zeile : f.zeilen) EXPECT_NE(meldung.find(zeile), std::string::npos) << meldung;
  }
}

}  // namespace kalmora

namespace kalmora {

// A list naming a regulation in two blocks is used with both, as before, and the hint names the
// file, the regulation and both "ID" lines; a list with each regulation once gives none.
TEST(Vorschrift, ARegulationTwiceIsUsedAndNamed) {
  std::string text;
  ASSERT_TRUE(ReadTextFile(fs::path(KALMORA_TESTDATA) / "vorschriften", text));
  // Only the unfinished last block is cut, so the file loads, and its two blocks with ID "002"
  // remain.
  text = text.substr(0, text.rfind("VORSCHRIFT_START"));
  TestTempDir dir;
  ASSERT_TRUE(WriteTextFile(dir / "#vorschriften", text));
  VorschriftenListe liste;
  std::string meldung, hinweis;
  ASSERT_TRUE(LadeVorschriften(liste, dir.path(), "#vorschriften", &meldung, &hinweis));
  // Both "002" blocks are in the list: the duplicate is reported, not removed.
  EXPECT_EQ(liste.size(), 3u);
  EXPECT_EQ(hinweis, "Die Datei \"" + (dir.path() / "#vorschriften").string() +
                         "\" nennt die Vorschrift \"002\" zweimal (Zeilen 17 und 23). Beide Einträge bleiben in der "
                         "Liste der Vorschriften; bitte die Datei in Ordnung bringen.");

  ASSERT_TRUE(LadeVorschriften(liste, fs::path(KALMORA_TESTDATA) / ".." / ".." / ".." / "sysdata", "#vorschriften",
                               &meldung, &hinweis));
  // The shipped list has each id once, so the hint is emptied, even though it held text from the
  // previous load.
  EXPECT_EQ(hinweis, "");
  // A block without its stop line, and one opened again, give no ID.
  EXPECT_EQ(SucheDoppelteVorschrift("VORSCHRIFT_START\nID=1\nVORSCHRIFT_START\nID=2\nVORSCHRIFT_STOPP\n"
                                    "VORSCHRIFT_START\nID=1\n")
                .zweiteZeile,
            0u);
}

}  // namespace kalmora
