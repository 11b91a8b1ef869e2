#include "werk/stammdaten/Verteiler.h"

#include <gtest/gtest.h>

namespace kalmora {

namespace {

VerteilerTabelle Tabelle(std::initializer_list<std::pair<int, VerteilerZeile>> zeilen) {
  VerteilerTabelle t;
  for (const auto& [i, z] : zeilen) t[i] = z;
  return t;
}

TEST(Verteiler, ReadsRowsInOrder) {
  const VerteilerTabelle t = LeseVerteiler("Bauamt@2|Labor@1|ohne Anzahl@");
  EXPECT_EQ(t[0].name, "Bauamt");
  EXPECT_EQ(t[0].anzahl, "2");
  EXPECT_EQ(t[1].name, "Labor");
  EXPECT_EQ(t[2].name, "ohne Anzahl");
  EXPECT_EQ(t[2].anzahl, "");
  EXPECT_EQ(t[3].name, "");
}

TEST(Verteiler, MoreThanTenEntriesShowTheFirstTen) {
  std::string wert;
  for (int i = 1; i <= 12; ++i) wert += (i > 1 ? "|" : "") + ("E" + std::to_string(i)) + "@" + std::to_string(i);
  VerteilerTabelle t = LeseVerteiler(wert);
  EXPECT_EQ(t[9].name, "E10");
  EXPECT_EQ(BaueVerteiler(t), "E1@1|E2@2|E3@3|E4@4|E5@5|E6@6|E7@7|E8@8|E9@9|E10@10");
}

TEST(Verteiler, BuildsTheStoredTable) {
  struct Fall {
    const char* name;
    VerteilerTabelle tabelle;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"two rows", Tabelle({{0, {"Bauamt", "2"}}, {1, {"Labor", "1"}}}), "Bauamt@2|Labor@1"},
      {"nothing", Tabelle({}), ""},
      {"count without name dropped", Tabelle({{0, {"", "3"}}, {1, {"  ", "4"}}}), ""},
      {"name without count", Tabelle({{0, {"Bauamt", ""}}}), "Bauamt@"},
      {"rows 2 and 5 only", Tabelle({{1, {"Zwei", "2"}}, {4, {"Fuenf", "5"}}}), "Zwei@2|Fuenf@5"},
      {"trimmed", Tabelle({{0, {"  Bauamt ", " 2 "}}}), "Bauamt@2"},
      {"@ and | kept as typed", Tabelle({{0, {"Bau|amt@Nord", "2@|"}}}), "Bau{{STR}}amt{{AT}}Nord@2{{AT}}{{STR}}"},
      {"line breaks become blanks", Tabelle({{0, {"Bau\namt", "1"}}}), "Bau amt@1"},
      // Texts that look like the old internal markers stay as typed.
      {"marker texts kept", Tabelle({{0, {"A§_§B", "ß_ß"}}}), "A§_§B@ß_ß"},
  };
  for (Fall f : faelle) EXPECT_EQ(BaueVerteiler(f.tabelle), f.erwartet) << f.name;
}

// A count is judged when it differs from the one stored in its row: an old count with letters
// is the user's and stays, a changed one must be a whole number.
TEST(Verteiler, OnlyChangedCountsAreJudged) {
  const VerteilerTabelle gespeichert = Tabelle({{0, {"Bauamt", "2"}}, {1, {"Labor", "zwei"}}});
  struct Fall {
    const char* name;
    VerteilerTabelle tabelle;
    int erwartet;
  };
  const Fall faelle[] = {
      {"as stored", gespeichert, -1},
      {"old count with blanks", Tabelle({{0, {"Bauamt", " 2 "}}, {1, {"Labor Nord", " zwei"}}}), -1},
      {"changed to letters", Tabelle({{0, {"Bauamt", "2a"}}, {1, {"Labor", "zwei"}}}), 0},
      {"old text moved to another row", Tabelle({{0, {"Bauamt", "zwei"}}, {1, {"Labor", "zwei"}}}), 0},
      {"new row with letters", Tabelle({{0, {"Bauamt", "2"}}, {1, {"Labor", "zwei"}}, {2, {"Archiv", "x"}}}), 2},
      {"letters without a name", Tabelle({{0, {"Bauamt", "2"}}, {3, {"", "x"}}}), -1},
  };
  for (const Fall& f : faelle) EXPECT_EQ(ErsteUngueltigeAnzahl(f.tabelle, gespeichert), f.erwartet) << f.name;
}

// What was typed reads back as typed, whatever separator of any layout it holds; the names and
// counts are trimmed, as the table always trimmed them.
TEST(Verteiler, EveryTypedTextReadsBackAsTyped) {
  for (const char* kern : {"Bau|amt@Nord", "a;b", "[x]", "{{CR}}", "{{AT}}", "\xC2\xBF\xC2\xA7\xC3\x9F", "a=b"}) {
    VerteilerTabelle t = Tabelle({{0, {kern, kern}}, {1, {"Labor", "1"}}});
    const VerteilerTabelle zurueck = LeseVerteiler(BaueVerteiler(t));
    EXPECT_EQ(zurueck[0].name, kern);
    EXPECT_EQ(zurueck[0].anzahl, kern);
    EXPECT_EQ(zurueck[1].name, "Labor");
  }
}

TEST(Verteiler, NamesAreTrimmedInTheTable) {
  VerteilerTabelle t = Tabelle({{0, {" Bauamt ", "2"}}});
  BaueVerteiler(t);
  EXPECT_EQ(t[0].name, "Bauamt");
}

}  // namespace

}  // namespace kalmora
