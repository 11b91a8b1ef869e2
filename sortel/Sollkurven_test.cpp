/*
 * Tests the curve reader, the filter and the loader on a sample file, then the row-exclusion and
 * value-building rules on four short blocks. The sample kDatei ends inside an open block: as text
 * it gives five blocks, but as a file it counts as cut off, so the load test cuts it before
 * "ausserhalb" to get a usable file. Exclusion cases pass the row vector before and after and the
 * changed index.
 */
#include "sortel/Sollkurven.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Separators.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {
namespace {

// The first curve spans two lines with a "#" line between them and trailing blanks, and the joined
// block shows both dropped; the last block never closes.
const char* const kDatei =
    "# Sollkurven\n"
    "START\n[0/32][Sieblinie A 0/32][0.063 0|2 20|31.5 90]  \n# inside: skipped\n[0.063 5|2 40|31.5 100][]\nSTOPP\n"
    "START\n[0/32][Sieblinie B 0/32][0.063 0][0.063 5][]\nSTOPP\n"
    "START\n[0/32][SDV 0/32][0.5 10][0.5 30][SDV]\nSTOPP\n"
    "START\n[0/45][Sieblinie 0/45][1 1][2 2][]\nSTOPP\n"
    "START\n[16/32][Edelsplitt 16/32][16 5][16 15][MDV]\nSTOPP\n"
    "ausserhalb\nSTART\n[0/32][unfertig]\n";

TEST(Sollkurven, BloeckeUndFilter) {
  const std::vector<std::string> bloecke = LeseSollkurvenBloecke(kDatei);
  ASSERT_EQ(bloecke.size(), 5u);
  EXPECT_EQ(bloecke[0], "[0/32][Sieblinie A 0/32][0.063 0|2 20|31.5 90][0.063 5|2 40|31.5 100][]");
  // Three blocks are 0/32: A, B and the SDV curve.
  EXPECT_EQ(FiltereSollkurven(bloecke, "0", "32").size(), 3u);
  EXPECT_EQ(FiltereSollkurven(bloecke, "0", "45").size(), 1u);
  // The whole designation is compared: 16/32 matches, 0/3 does not.
  ASSERT_EQ(FiltereSollkurven(bloecke, "16", "32").size(), 1u);
  EXPECT_TRUE(FiltereSollkurven(bloecke, "0", "3").empty());
  // Empty d and D form "/", which no block carries.
  EXPECT_TRUE(FiltereSollkurven(bloecke, "", "").empty());
  // Block 2 is of kind SDV, block 4 of kind MDV, and block 0 has an empty kind group.
  EXPECT_TRUE(IstMdvKurve(bloecke[2]));
  EXPECT_TRUE(IstMdvKurve(bloecke[4]));
  EXPECT_FALSE(IstMdvKurve(bloecke[0]));
  EXPECT_EQ(SollkurveBezeichnung("x[0/32]"), "");
}

TEST(Sollkurven, DateiFehlt) {
  TestTempDir dir;
  std::vector<std::string> bloecke{"alt"};
  // The fresh folder has no curve file, so the old list stays.
  EXPECT_FALSE(LadeSollkurven(dir.path(), "0", "32", bloecke));
  EXPECT_EQ(bloecke.size(), 1u);
  // A file that ends inside a curve was cut off: none of it is offered.
  ASSERT_TRUE(WriteTextFile(dir / "#sollkurven", kDatei));
  std::string problem;
  EXPECT_FALSE(LadeSollkurven(dir.path(), "0", "32", bloecke, &problem));
  EXPECT_EQ(bloecke.size(), 1u);
  // Only the part naming the file and "ist unvollständig" is checked, not the whole message.
  EXPECT_NE(problem.find((dir / "#sollkurven").string() + "\" ist unvollständig"), std::string::npos) << problem;
  const std::string ganz(kDatei);
  // Cutting before "ausserhalb" removes the open block, and three 0/32 curves remain.
  ASSERT_TRUE(WriteTextFile(dir / "#sollkurven", ganz.substr(0, ganz.find("ausserhalb"))));
  ASSERT_TRUE(LadeSollkurven(dir.path(), "0", "32", bloecke, &problem));
  EXPECT_EQ(problem, "");
  EXPECT_EQ(bloecke.size(), 3u);
}

TEST(Sollkurven, HoechstensEineJederArt) {
  // Rows: A and B general 0/32, M MDV 0/32, C general 0/45.
  const std::vector<std::string> b = {"[0/32][A][][][]", "[0/32][B][][][]", "[0/32][M][][][MDV]", "[0/45][C][][][]"};
  struct Fall {
    const char* name;
    std::vector<bool> vorher;
    std::size_t geaendert;
    std::vector<bool> nachher;
  } faelle[] = {
      {"a second general curve unchecks the first", {true, true, false, false}, 1, {false, true, false, false}},
      {"an MDV curve keeps the general curve", {true, false, true, false}, 2, {true, false, true, false}},
      {"another designation of the other kind goes", {false, false, true, true}, 2, {false, false, true, false}},
      {"an unchecked row changes nothing", {true, true, false, false}, 2, {true, true, false, false}},
  };
  for (const Fall& f : faelle) {
    std::vector<bool> g = f.vorher;
    SollkurvenAusschliessen(b, g, f.geaendert);
    EXPECT_EQ(g, f.nachher) << f.name;
  }
}

TEST(Sollkurven, WertUndWiederErkennen) {
  // Here C is SDV 0/45: it differs from A in kind, but its designation differs too, so it is left
  // out.
  const std::vector<std::string> b = {"[0/32][A][][][]", "[0/32][B][][][]", "[0/32][M][][][MDV]", "[0/45][C][][][SDV]"};
  const std::string sep(kSepBF);
  EXPECT_EQ(BaueSollkurvenWert(b, {true, false, true, false}), b[0] + sep + b[2]);
  // B is of the same kind as A, so only A is written.
  EXPECT_EQ(BaueSollkurvenWert(b, {true, true, false, false}), b[0]);  // same kind: only the first
  EXPECT_EQ(BaueSollkurvenWert(b, {true, false, false, true}), b[0]);  // other designation
  EXPECT_EQ(BaueSollkurvenWert(b, {false, false, false, false}), "");
  const std::string wert = b[0] + sep + b[2];
  EXPECT_TRUE(SollkurveGewaehlt(wert, b[0]));
  EXPECT_TRUE(SollkurveGewaehlt(wert, b[2]));
  EXPECT_FALSE(SollkurveGewaehlt(wert, b[1]));
  // An empty block never counts as chosen, though every text contains it.
  EXPECT_FALSE(SollkurveGewaehlt(wert, ""));
}

}  // namespace
}  // namespace kalmora
