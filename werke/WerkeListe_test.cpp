/*
 * Checks the plant list's row logic. It covers row texts taken from a plant file that is written
 * and read back, the sort keys, the comparator's direction and case handling, per-column direction
 * toggling and the view tables.
 */
#include "werke/WerkeListe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// All calls share one temporary folder. Calls with the default name overwrite the same file, which
// is then read back through CWerkDaten.
CWerkDaten Werk(const std::string& text, const std::string& name = "#240101120000.werk") {
  static kalmora::TestTempDir dir;
  const fs::path pfad = dir / name;
  EXPECT_TRUE(kalmora::WriteTextFile(pfad, text));
  CWerkDaten werk;
  EXPECT_TRUE(werk.LeseDatei(pfad));
  return werk;
}

// Builds a key from a row where only the name and the client number are set; the other columns
// stay empty.
WerkeSortSchluessel Schluessel(const std::string& name, const std::string& nummer = "") {
  WerkeZeilenTexte texte;
  texte[1] = name;
  texte[4] = nummer;
  return BildeSortSchluessel(texte);
}

}  // namespace

TEST(WerkeListe, RowTextsFromThePlantRecord) {
  const CWerkDaten werk = Werk(
      "ID=240101120000\nNAME=Kieswerk Nord\nPETROGR_TYP=Kies\n"
      "AUFTRAGGEBERADRESSE=12|Tiefbau Müller{{CR}}Niederlassung Wetzlar|Postfach 1204|35573|Wetzlar|202401021030N\n");
  WerkeZeilenTexte texte;
  SetzeZeilenTexte(werk, texte);
  EXPECT_EQ(texte[0], "");
  EXPECT_EQ(texte[1], "Kieswerk Nord");
  // Field 1 spans two lines joined by {{CR}} and is shown with a blank; field 2 appears in no
  // column.
  EXPECT_EQ(texte[2], "Tiefbau Müller Niederlassung Wetzlar");
  // Postcode and place come from fields 3 and 4, joined by a blank.
  EXPECT_EQ(texte[3], "35573 Wetzlar");
  EXPECT_EQ(texte[4], "12");
  EXPECT_EQ(texte[5], "Kies");
  EXPECT_EQ(texte[6], "#240101120000.werk");

  const WerkeSortSchluessel s = BildeSortSchluessel(texte);
  EXPECT_EQ(s[1], "kieswerk nord");
  EXPECT_EQ(s[2], "tiefbau müller niederlassung wetzlar");
  EXPECT_EQ(s[4], "000012");
}

TEST(WerkeListe, WithoutClientTheClientColumnsKeepTheirTexts) {
  WerkeZeilenTexte texte;
  SetzeZeilenTexte(Werk("NAME=Neu\n"), texte);
  EXPECT_EQ(texte[2], "");
  EXPECT_EQ(texte[3], "");
  EXPECT_EQ(texte[4], "");
  // A row with no number still gets a six-digit key, so it sorts before numbered rows in ascending
  // order.
  EXPECT_EQ(BildeSortSchluessel(texte)[4], "000000");

  // A refreshed row whose client was emptied keeps the earlier client texts.
  texte[2] = "Alt GmbH";
  texte[3] = "12345 Altstadt";
  texte[4] = "7";
  SetzeZeilenTexte(Werk("NAME=Umbenannt\n"), texte);
  EXPECT_EQ(texte[1], "Umbenannt");
  EXPECT_EQ(texte[2], "Alt GmbH");
  EXPECT_EQ(texte[4], "7");
  EXPECT_EQ(BildeSortSchluessel(texte)[4], "000007");
}

TEST(WerkeListe, ShortClientLinesGiveEmptyFields) {
  WerkeZeilenTexte texte;
  SetzeZeilenTexte(Werk("AUFTRAGGEBERADRESSE=3|Nur Name\n"), texte);
  EXPECT_EQ(texte[2], "Nur Name");
  // Fields 3 and 4 are missing, so only the joining blank remains.
  EXPECT_EQ(texte[3], " ");
  EXPECT_EQ(texte[4], "3");
}

TEST(WerkeListe, NumberKeys) {
  struct Fall {
    const char* text;
    const char* key;
  };
  // Seven digits are printed whole and text after the digits is ignored. Text without digits
  // counts as 0, a leading blank is skipped, and a minus sign takes one of the six places.
  for (const Fall& f : std::vector<Fall>{{"7", "000007"},
                                         {"100", "000100"},
                                         {"999999", "999999"},
                                         {"1234567", "1234567"},
                                         {"12a", "000012"},
                                         {"abc", "000000"},
                                         {" 42", "000042"},
                                         {"-5", "-00005"}}) {
    EXPECT_EQ(Schluessel("", f.text)[4], f.key) << f.text;
  }
}

TEST(WerkeListe, NameKeysAreLowerCaseWithUmlauts) { EXPECT_EQ(Schluessel("ÄRGER Šimon")[1], "ärger šimon"); }

TEST(WerkeListe, ComparatorDirectionAndCase) {
  const WerkeSortSchluessel a = Schluessel("alpha"), b = Schluessel("Beta"), b2 = Schluessel("BETA");
  EXPECT_LT(VergleicheSortSchluessel(a, b, 101), 0);  // ascending
  EXPECT_GT(VergleicheSortSchluessel(a, b, 1), 0);    // descending
  // Keys that differ only in case compare equal in either direction.
  EXPECT_EQ(VergleicheSortSchluessel(b, b2, 101), 0);
  EXPECT_EQ(VergleicheSortSchluessel(b, b2, 1), 0);
  // Column 0 only has empty keys.
  EXPECT_EQ(VergleicheSortSchluessel(a, b, 100), 0);
}

TEST(WerkeListe, ClientNumbersSortByValue) {
  // As plain strings "100" would come before "7"; parameter 104 sorts column 4 ascending on the
  // padded keys.
  std::vector<WerkeSortSchluessel> zeilen = {Schluessel("", "100"), Schluessel("", "7"), Schluessel("", "12")};
  std::stable_sort(zeilen.begin(), zeilen.end(),
                   [](const auto& x, const auto& y) { return VergleicheSortSchluessel(x, y, 104) < 0; });
  EXPECT_EQ(zeilen[0][4], "000007");
  EXPECT_EQ(zeilen[1][4], "000012");
  EXPECT_EQ(zeilen[2][4], "000100");
}

TEST(WerkeListe, EachColumnKeepsItsOwnDirection) {
  // All directions start at 0, so the first call on any column yields ascending.
  WerkeSortRichtungen richtungen{};
  EXPECT_EQ(NaechsterSortParameter(richtungen, 1), 101);  // start: ascending by name
  EXPECT_EQ(NaechsterSortParameter(richtungen, 1), 1);    // first click on "Werk": descending
  EXPECT_EQ(NaechsterSortParameter(richtungen, 1), 101);
  EXPECT_EQ(NaechsterSortParameter(richtungen, 4), 104);  // another column starts ascending
  EXPECT_EQ(NaechsterSortParameter(richtungen, 1), 1);    // "Werk" carries on where it was
  // Column 7 is past the last column.
  EXPECT_EQ(NaechsterSortParameter(richtungen, 7), -1);
}

// The view tables and the cycle normal, archived, deleted and back to normal.
TEST(WerkeListe, Views) {
  EXPECT_STREQ(AnsichtDaten(kAnsichtNormal).endung, "werk");
  EXPECT_STREQ(AnsichtDaten(kAnsichtArchiviert).titel, "Werke (archiviert)");
  EXPECT_STREQ(AnsichtDaten(kAnsichtGeloescht).knopfText, "Normale Anzeige");
  EXPECT_EQ(NaechsteAnsicht(kAnsichtNormal), kAnsichtArchiviert);
  EXPECT_EQ(NaechsteAnsicht(kAnsichtArchiviert), kAnsichtGeloescht);
  EXPECT_EQ(NaechsteAnsicht(kAnsichtGeloescht), kAnsichtNormal);
}

}  // namespace kalmora
