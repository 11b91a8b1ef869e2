#include "werk/basis/Pruefverfahren.h"

#include "common/Fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace kalmora {

namespace {

bool IstGruppenkopf(int n) { return n == 1 || n == 39 || n == 53 || n == 73 || n == 93; }

TEST(PruefverfahrenKatalog, HoldsTestsAndItemsInDirectPositions) {
  ASSERT_EQ(PruefverfahrenKatalog.size(), 143u);
  for (int n = 1; n <= 101; ++n) EXPECT_EQ(PruefverfahrenKatalog[n - 1].nummer, n);
  for (int n = 201; n <= 242; ++n) EXPECT_EQ(PruefverfahrenKatalog[n - 100].nummer, n);
}

TEST(PruefverfahrenKatalog, GroupHeadingsMarksAndHiddenFlags) {
  const std::set<int> versteckt = {16, 18, 21, 23, 26, 29};
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) {
    SCOPED_TRACE(e.nummer);
    EXPECT_EQ(e.markierung[2], '\0');
    EXPECT_EQ(e.markierung[3], '\0');
    EXPECT_TRUE(e.markierung[1] == '+' || e.markierung[1] == '.');
    EXPECT_EQ(e.IstVersteckt(), versteckt.count(e.nummer) == 1);
    EXPECT_FALSE(e.langname.empty());
    if (IstGruppenkopf(e.nummer)) {
      EXPECT_EQ(e.markierung[0], '.');
      EXPECT_EQ(e.markierung[1], '.');
      EXPECT_TRUE(e.code.empty());
      EXPECT_EQ(e.langname, e.kurzname);
      EXPECT_TRUE(e.norm.empty() && e.einheit.empty() && e.anwendung.empty() && e.text1.empty() && e.text2.empty() &&
                  e.text3.empty());
    } else {
      EXPECT_EQ(e.markierung[0], '*');
      EXPECT_FALSE(e.code.empty());
    }
  }
  EXPECT_EQ(SuchePruefverfahren(1).kurzname, "physikalische Anforderungen");
  EXPECT_EQ(SuchePruefverfahren(39).kurzname, "physikalische Anforderungen");
  EXPECT_EQ(SuchePruefverfahren(53).kurzname, "chemische Anforderungen");
  EXPECT_EQ(SuchePruefverfahren(73).kurzname, "Fülleranforderungen");
  EXPECT_EQ(SuchePruefverfahren(93).kurzname, "Sandanforderungen");
}

TEST(PruefverfahrenKatalog, KeepsOddTextsExactly) {
  EXPECT_EQ(SuchePruefverfahren(59).anwendung, "1, 0");
  EXPECT_EQ(SuchePruefverfahren(59).text1, "1, 0");
  for (int n : {60, 64, 65, 68}) EXPECT_EQ(SuchePruefverfahren(n).anwendung, "xxxxxxxxxxx") << n;
  EXPECT_EQ(SuchePruefverfahren(236).code, "xxxWERKTYP_KORNSZUSAMMENSETZUNG");
  EXPECT_EQ(SuchePruefverfahren(89).schluessel, "sandrohdichte");
  EXPECT_EQ(SuchePruefverfahren(101).schluessel, "sandrohdichte");
  EXPECT_EQ(SuchePruefverfahren(40).schluessel, "magesiumsulfat");
  EXPECT_EQ(SuchePruefverfahren(33).schluessel, "mircodeval");
  EXPECT_EQ(SuchePruefverfahren(100).code, "SCHUETTELABRIE_EFUELLER");
  EXPECT_EQ(SuchePruefverfahren(241).norm, "DIN-EN 933-7");
  // Trailing blanks are data: the dialogs read these texts field by field.
  EXPECT_EQ(SuchePruefverfahren(2).text1, "1, 1  ");
  EXPECT_EQ(SuchePruefverfahren(89).text2, "1, 2  ");
  EXPECT_EQ(SuchePruefverfahren(54).text2, "1,3 ");
  EXPECT_EQ(SuchePruefverfahren(77).text2, "1, 1  -- 0,5");
  // Markup in a long name is kept for the drawing statics.
  EXPECT_EQ(SuchePruefverfahren(33).langname, "Widerstand gegen Verschleiß (Micro-Deval / M<t>DE<n>)");
  // Texts are UTF-8 inside the program.
  EXPECT_EQ(SuchePruefverfahren(9).kurzname, "Sch\xC3\xBCttdichte");
  EXPECT_EQ(SuchePruefverfahren(9).einheit, "Mg/m\xC2\xB3");
}

// What a test's actual value can be at all: shares and losses 0 to 100, densities above 0,
// contents from 0; the change of a loss is the difference of two losses, -100 to 100, and a
// relative change never lies below -100 %; a test answered yes or no has the answers 0 and 1; a
// temperature may take any value.
TEST(PruefverfahrenKatalog, EveryTestKnowsTheRangeOfItsActualValue) {
  const std::set<int> aenderungen = {17, 19, 22, 24, 27, 30};
  const std::set<int> relativ = {19, 27};
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) {
    SCOPED_TRACE(e.nummer);
    const std::string bereich = BeschreibeBereich(e.bereich);
    if (e.einheit == "Mg/m\xC2\xB3") {
      EXPECT_EQ(bereich,
                "\xC3\xBC"
                "ber 0");
    } else if (e.einheit == "M.-%" && aenderungen.count(e.nummer) == 0) {
      EXPECT_TRUE(bereich == "0 bis 100" || (e.nummer == 36 && bereich == "ab 0")) << bereich;
    } else if (aenderungen.count(e.nummer) == 1) {
      EXPECT_EQ(bereich, relativ.count(e.nummer) == 1 ? "ab -100" : "-100 bis 100");
    } else if (e.einheit == "Text") {
      EXPECT_EQ(bereich, "0 bis 1");
    } else if (e.einheit ==
               "\xC2\xB0"
               "C") {
      EXPECT_EQ(bereich, "");
    }
  }
  struct Fall {
    int nummer;
    const char* bereich;
  };
  const Fall faelle[] = {{15, "0 bis 100"},
                         {25, "0 bis 100"},
                         {3, "0 bis 100"},
                         {68, "0 bis 100"},
                         {76, "0 bis 100"},
                         {2, "ab 0"},
                         {6, "ab 0"},
                         {14, "ab 0"},
                         {75, "ab 0"},
                         {82, "bis 100"},
                         {71, ""},
                         {81, ""},
                         {0, ""},
                         {500, ""},
                         // The polished-stone value on its friction scale; the Proctor optimum (water content and
                         // density) above 0; the splitting of the sunburn partner tests and the frost losses the
                         // part lists judge. The second CBR class judges a difference: no range.
                         {31, "0 bis 100"},
                         {13, ""},
                         // A CBR value is a per cent of the standard load, as the CBR class's values.
                         {11, "0 bis 100"},
                         {12, "0 bis 100"},
                         {10, "über 0"},
                         {18, "0 bis 100"},
                         {23, "0 bis 100"},
                         {41, "0 bis 100"},
                         {46, "0 bis 100"},
                         {50, "0 bis 100"},
                         // Shaking abrasion judges its abrasion; the bitumen number, the Blaine surface.
                         {83, "0 bis 100"},
                         {99, "0 bis 100"},
                         {100, "0 bis 100"},
                         {87, "ab 0"},
                         {91, "über 0"},
                         {61, "0 bis 1"},
                         {98, "0 bis 1"},
                         // The grading rows: passings and their differences, the class at 0.5 mm, the fines; the
                         // fineness modulus over six sieves.
                         {205, "0 bis 100"},
                         {209, "0 bis 100"},
                         {211, "0 bis 100"},
                         {228, "0 bis 100"},
                         {232, "0 bis 100"},
                         {234, "0 bis 100"},
                         {235, "0 bis 100"},
                         {233, "0 bis 6"},
                         {236, ""},
                         {242, ""}};
  for (const Fall& f : faelle)
    EXPECT_EQ(BeschreibeBereich(SuchePruefverfahren(f.nummer).bereich), f.bereich) << f.nummer;
}

// A dialog with rows of values of different kinds knows the range of each row; every other test
// gives each row the range of its actual value.
TEST(PruefverfahrenKatalog, EveryRowOfValuesKnowsItsRange) {
  struct Fall {
    int nummer;
    int zeile;
    const char* bereich;
  };
  const Fall faelle[] = {
      {7, 0,
       "\xC3\xBC"
       "ber 0"},
      {8, 2,
       "\xC3\xBC"
       "ber 0"},
      {7, 3, "ab 0"},         // the water absorption
      {83, 0, "ab 0"},        // water absorption,
      {99, 1, ""},            // a swelling of either sign,
      {100, 2, "0 bis 100"},  // the abrasion
      {17, 0, "0 bis 100"},   // the mass loss,
      {30, 2, "0 bis 100"},   // the strength values; their change is that of two of them
      {12, 0, "0 bis 100"},   // both rows of CBR values, a per cent of the standard load
      {12, 1, "0 bis 100"},
      {47, 2, "0 bis 100"},  // the frost losses of either dialog
      {42, 1, "0 bis 100"},
      {10, 0, "ab 0"},  // the Proctor's water content and its dry density
      {10, 1,
       "\xC3\xBC"
       "ber 0"},
      {64, 0, "0 bis 100"},  // the alkali-sensitive shares
      {15, 0, "0 bis 100"},
      {15, 4, "0 bis 100"},
      {7, -1, ""},  // outside the rows: the actual value's
      {7, 4, ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(BeschreibeBereich(SuchePruefverfahren(f.nummer).BereichDerZeile(f.zeile)), f.bereich)
        << f.nummer << " " << f.zeile;
  for (int n : {17, 22, 24, 30}) EXPECT_EQ(BeschreibeBereich(SuchePruefverfahren(n).bereich), "-100 bis 100") << n;
  for (int n : {19, 27}) EXPECT_EQ(BeschreibeBereich(SuchePruefverfahren(n).bereich), "ab -100") << n;
}

TEST(PruefverfahrenReihenfolge, IsTheHubOrder) {
  const std::array<int, 87> erwartet = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 17,  16, 18, 19, 20,
                                        22, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,  35, 36, 37, 38,
                                        40, 47, 51, 42, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62,  63, 64, 65, 66,
                                        67, 68, 69, 70, 71, 72, 74, 75, 76, 77, 78, 79, 80, 81,  82, 83, 84, 85,
                                        86, 87, 88, 89, 90, 91, 92, 94, 95, 96, 97, 98, 99, 100, 101};
  EXPECT_EQ(PruefverfahrenReihenfolge, erwartet);

  // Every number 2..101 except the group headings and the keys that only feed other tests.
  const std::set<int> ausgelassen = {39, 53, 73, 93, 13, 41, 43, 44, 45, 46, 48, 49, 50};
  std::set<int> erwarteteMenge;
  for (int n = 2; n <= 101; ++n)
    if (ausgelassen.count(n) == 0) erwarteteMenge.insert(n);
  EXPECT_EQ(std::set<int>(PruefverfahrenReihenfolge.begin(), PruefverfahrenReihenfolge.end()), erwarteteMenge);
  for (int n : PruefverfahrenReihenfolge) EXPECT_EQ(SuchePruefverfahren(n).nummer, n);
}

TEST(SuchePruefverfahren, FindsEveryRowInTheTableItself) {
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) EXPECT_EQ(&SuchePruefverfahren(e.nummer), &e);
}

TEST(SuchePruefverfahren, UnknownNumbersGiveTheEmptyFallback) {
  const PRUEFVERFAHREN& ersatz = SuchePruefverfahren(0);
  for (int n : {0, -1, -101, INT_MIN, 102, 150, 199, 200, 243, 301, INT_MAX}) {
    SCOPED_TRACE(n);
    const PRUEFVERFAHREN& e = SuchePruefverfahren(n);
    EXPECT_EQ(&e, &ersatz);
    EXPECT_EQ(e.nummer, 0);
    EXPECT_TRUE(e.code.empty() && e.schluessel.empty() && e.kurzname.empty() && e.langname.empty() && e.norm.empty() &&
                e.einheit.empty() && e.anwendung.empty() && e.text1.empty() && e.text2.empty() && e.text3.empty());
    EXPECT_EQ(e.markierung, (std::array<char, 4>{}));
    EXPECT_EQ(e.versteckt, 0);
  }
  EXPECT_EQ(FormatierePruefverfahren(ersatz), "||0|PC_||||||");
}

TEST(SuchePruefverfahren, EmptyLongNameShowsTheShortName) {
  EXPECT_EQ(SuchePruefverfahren(1).langname, "physikalische Anforderungen");
  EXPECT_EQ(SuchePruefverfahren(2).langname, "Methylenblau-Wert");
  EXPECT_EQ(SuchePruefverfahren(201).langname, "Anwendungsbereich (Deckblatt)");
  EXPECT_EQ(SuchePruefverfahren(10).langname, "Optimaler Wassergehalt und Trockendichte (Proctor)");
  EXPECT_EQ(SuchePruefverfahren(74).langname, "Methylenblau-Wert");
  EXPECT_EQ(SuchePruefverfahren(74).kurzname, "Füller-Methylenblau");
}

TEST(FormatierePruefverfahren, BuildsTheTestLine) {
  struct Fall {
    int nummer;
    const char* zeile;
  };
  const Fall faelle[] = {
      // plain row; text 2 with one trailing blank; umlaut and superscript
      {9, "|DIN EN 1097-3|9|PC_SCHUETTDICHTE|Schüttdichte|Asphalt, Beton, SoB, ToB|3, 3|1, 2 |nein|Mg/m³"},
      // '+' mark; two trailing blanks in texts 1 and 2
      {2, "+|DIN EN 933-9|2|PC_METHYLEN_BLAU|Methylenblau-Wert|Asphalt/Beton|1, 1  |1, 1  |ja|g/kg"},
      // usage and text 1 both "1, 0"
      {59, "|DIN EN 1744-6|59|PC_WASSERLOESLICHE_BESTANDTEILE|wasserlösliche Bestandteile|1, 0|1, 0|||min"},
      // group heading: no code, no mark
      {1, "||1|PC_|physikalische Anforderungen|||||"},
      // hidden rows are formatted like any other
      {18,
       "|DIN EN 1367-3|18|PC_SONNENBRAND_ABSPLITTERUNG_LA|Sonnenbr./Absplitt. + LA Splitt||||Absplitterung nach "
       "Kochen|"},
      {242, "|DIN EN 933-11|242|PC_STOFFL_ZUSAMMENSETZUNG|Stoffliche Zusammensetzung|||||M.-% u. cm³/kg"},
      {77, "|DIN EN 13179-1|77|PC_RING_KUGEL_FUELLER|Füller-Erweichungspunkt|Asphalt|1, 1 |1, 1  -- 0,5|ja|°C"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(FormatierePruefverfahren(SuchePruefverfahren(f.nummer)), f.zeile);
}

TEST(FormatierePruefverfahren, EveryLineHasTenFieldsWithKeyAndCount) {
  // The dialogs read the key from field 3 and the count of single values from field 6 by
  // position, so no catalogue text may carry a "|".
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) {
    SCOPED_TRACE(e.nummer);
    const std::string z = FormatierePruefverfahren(e);
    ASSERT_EQ(CountFieldsByChar(z, '|'), 10);
    EXPECT_EQ(GetField(z, '|', 0), e.markierung[1] == '+' ? "+" : "");
    EXPECT_EQ(GetField(z, '|', 2), std::to_string(e.nummer));
    EXPECT_EQ(GetField(z, '|', 3), "PC_" + std::string(e.code));
    EXPECT_EQ(GetField(z, '|', 4), e.kurzname);
    EXPECT_EQ(GetField(z, '|', 6), e.text1);
    EXPECT_EQ(GetField(z, '|', 9), e.einheit);
  }
}

}  // namespace

}  // namespace kalmora
