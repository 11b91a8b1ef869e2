/*
 * Tests the client address functions on small files written to a temporary data folder and on
 * literal records. Lies writes the text as "#daten/#auftraggeberadressen", reads it through
 * LeseAuftraggeberDatei and returns the entries. The cases cover the START/STOPP bounds, skipped
 * and unfit lines, column texts, sorting as text with case ignored, the click state and the page
 * line.
 */
#include "werk/stammdaten/Auftraggeber.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

// Each call gets its own temporary directory, so no case sees another's file; every file written
// here is also expected to count as opened.
std::vector<std::string> Lies(const std::string& text) {
  kalmora::TestTempDir dir;
  fs::create_directories(dir / "#daten");
  EXPECT_TRUE(kalmora::WriteTextFile(dir / "#daten" / "#auftraggeberadressen", text));
  AuftraggeberListe liste = LeseAuftraggeberDatei(dir.path());
  EXPECT_TRUE(liste.geoeffnet);
  return liste.eintraege;
}

TEST(Auftraggeber, FileReadBetweenStartAndStopp) {
  using V = std::vector<std::string>;
  struct Fall {
    const char* name;
    std::string text;
    V erwartet;
  };
  // Each case pairs the file text with the entries expected, in order.
  const Fall faelle[] = {
      {"no START line", "[1|A|s|1|O|t]\n", {}},
      {"lines before START and after STOPP", "[9|X|||]\nSTART\n[1|A|s|1|O|t]\nSTOPP\n[2|B|s|2|O|t]\n", {"1|A|s|1|O|t"}},
      {"START and STOPP as line beginnings", "STARTxyz\n[1|A]\nSTOPPED\n[2|B]\n", {"1|A"}},
      // Text after the closing "]" is a typed "]" of an older file: no record to offer (it is shown
      // as it stands, see below).
      {"empty and broken records skipped", "START\n[]\n\nno brackets\n[3|C|s|3|O|t] rest\n", {}},
      {"name with {{CR}} kept",
       "START\n[2|Tiefbau{{CR}}Wetzlar|P|35573|Wetzlar|x]\nSTOPP\n",
       {"2|Tiefbau{{CR}}Wetzlar|P|35573|Wetzlar|x"}},
      {"text after the first ] not read as fields", "START\n[1|A]|B]\n", {}},
  };
  // The unfit line "[1|A]|B]" is then read on its own, to check that it lands in unpassend with
  // its leading number and its untouched text.
  for (const Fall& f : faelle) EXPECT_EQ(Lies(f.text), f.erwartet) << f.name;
  kalmora::TestTempDir dir;
  fs::create_directories(dir / "#daten");
  ASSERT_TRUE(kalmora::WriteTextFile(dir / "#daten" / "#auftraggeberadressen", "START\n[1|A]|B]\nSTOPP\n"));
  const AuftraggeberListe liste = LeseAuftraggeberDatei(dir.path());
  ASSERT_EQ(liste.unpassend.size(), 1u);
  EXPECT_EQ(liste.unpassend[0].nummer, "1");
  EXPECT_EQ(liste.unpassend[0].zeile, "[1|A]|B]");
  EXPECT_NE(liste.problem.find("Zeile 2: [1|A]|B]"), std::string::npos) << liste.problem;
}

// With no file written, the reader must report the file as not opened and give no entries.
TEST(Auftraggeber, MissingFileIsNotOpened) {
  kalmora::TestTempDir dir;
  AuftraggeberListe liste = LeseAuftraggeberDatei(dir.path());
  EXPECT_FALSE(liste.geoeffnet);
  EXPECT_TRUE(liste.eintraege.empty());
}

TEST(Auftraggeber, ColumnsShowNameLinesJoined) {
  const std::string e = "2|Tiefbau{{CR}}Wetzlar|Postfach 1204|35573|Wetzlar|202304031545C";
  const char* erwartet[] = {"2", "Tiefbau, Wetzlar", "Postfach 1204", "35573", "Wetzlar", "202304031545C"};
  for (int i = 0; i < kAuftraggeberSpalten; ++i) EXPECT_EQ(AuftraggeberSpaltenText(e, i), erwartet[i]) << i;
  // A record with fewer fields gives "" for a column it does not have.
  EXPECT_EQ(AuftraggeberSpaltenText("1|A", 4), "");
}

TEST(Auftraggeber, SortsFieldsAsTextIgnoringCase) {
  // Chosen so the orders differ by column: as text "10" < "2" < "9", names A < b < c, postcodes
  // 100 < 200 < 300, towns aachen < Bonn < Zell.
  const std::vector<std::string> start = {"9|b|s|200|Zell|", "10|A|s|100|aachen|", "2|c|s|300|Bonn|"};
  struct Fall {
    int sortWert;
    std::vector<std::string> ordnungNachNummer;
  };
  const Fall faelle[] = {
      {0, {"10", "2", "9"}},    // numbers as text: "10" before "9"
      {100, {"9", "2", "10"}},  // descending
      {1, {"10", "9", "2"}},    // "A" < "b" < "c", case ignored
      {4, {"10", "2", "9"}},    // aachen, Bonn, Zell
      {104, {"9", "2", "10"}}, {3, {"10", "9", "2"}},
  };
  for (const Fall& f : faelle) {
    std::vector<std::string> e = start;
    SortiereAuftraggeber(e, f.sortWert);
    std::vector<std::string> nummern;
    for (const auto& x : e) nummern.push_back(AuftraggeberSpaltenText(x, 0));
    EXPECT_EQ(nummern, f.ordnungNachNummer) << f.sortWert;
  }
}

// The towns differ only in case, so all three keys are equal after lower-casing, and both
// directions must keep the input order.
TEST(Auftraggeber, EqualFieldsKeepTheirOrder) {
  std::vector<std::string> e = {"1|x|||Ort|", "2|y|||ort|", "3|z|||Ort|"};
  SortiereAuftraggeber(e, 4);
  EXPECT_EQ(e, (std::vector<std::string>{"1|x|||Ort|", "2|y|||ort|", "3|z|||Ort|"}));
  SortiereAuftraggeber(e, 104);
  EXPECT_EQ(e, (std::vector<std::string>{"1|x|||Ort|", "2|y|||ort|", "3|z|||Ort|"}));
}

// Repeated clicks on one column alternate between 4 and 104; a new column starts ascending again
// and is remembered in letzteSpalte.
TEST(Auftraggeber, ClickSwitchesDirectionOnTheSameColumnOnly) {
  AuftraggeberSortierung s;
  EXPECT_EQ(s.Klick(4), 4);
  EXPECT_EQ(s.Klick(4), 104);
  EXPECT_EQ(s.Klick(4), 4);
  EXPECT_EQ(s.Klick(4), 104);
  EXPECT_EQ(s.Klick(3), 3);  // another column: ascending again
  EXPECT_EQ(s.Klick(3), 103);
  EXPECT_EQ(s.letzteSpalte, 3);
}

TEST(Auftraggeber, PageLine) {
  EXPECT_EQ(AuftraggeberAnzeige("5|Hohenfelser GmbH{{CR}}Werk 2|Am Steinbruch 4|35789|Hohenfels|x"),
            "Nr.: 5, Hohenfelser GmbH, Werk 2, 35789 Hohenfels");
  // An empty value has no parts that hold text, so it gives no "Nr.: " and no separators.
  EXPECT_EQ(AuftraggeberAnzeige(""), "");
}

}  // namespace

}  // namespace kalmora
