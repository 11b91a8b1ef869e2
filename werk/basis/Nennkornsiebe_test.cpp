#include "werk/basis/Nennkornsiebe.h"

#include <gtest/gtest.h>

#include <set>

#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {
const fs::path kTestdata = KALMORA_TESTDATA;
}

TEST(Nennkornsiebe, ReadsOnlyTheBlocks) {
  // Comments, lines outside the blocks and lines without "=" are skipped; trailing blanks are
  // cut; a later block's pair wins; an empty value counts.
  const std::vector<std::pair<std::string, std::string>> paare = {
      {"0", "0"}, {"11", "11.2"}, {"32", "31.5"}, {"32", "31,5"}, {"5", ""}};
  std::string text;
  ASSERT_TRUE(kalmora::ReadTextFile(kTestdata / "#nennkornsiebe", text));
  EXPECT_EQ(LeseNennkornsiebPaare(text), paare);

  NennkornsiebMap siebe{{"alt", "bleibt"}};
  ASSERT_TRUE(LadeNennkornsiebe(kTestdata, siebe));
  const NennkornsiebMap erwartet = {{"alt", "bleibt"}, {"0", "0"}, {"11", "11.2"}, {"32", "31,5"}, {"5", ""}};
  EXPECT_EQ(siebe, erwartet);
}

TEST(Nennkornsiebe, PairsKeepFileOrder) {
  const auto paare = LeseNennkornsiebPaare("NENNKORN_SIEB_START\n2=2\n1=1\n2=2.0\nNENNKORN_SIEB_STOPP\n3=3\n");
  const std::vector<std::pair<std::string, std::string>> erwartet = {{"2", "2"}, {"1", "1"}, {"2", "2.0"}};
  EXPECT_EQ(paare, erwartet);
  EXPECT_TRUE(LeseNennkornsiebPaare("1=1\nNENNKORN_SIEB_STOPP\n").empty());
}

TEST(Nennkornsiebe, MissingFileLeavesTheMap) {
  kalmora::TestTempDir dir;
  NennkornsiebMap siebe{{"8", "8"}};
  EXPECT_FALSE(LadeNennkornsiebe(dir.path(), siebe));
  EXPECT_EQ(siebe, (NennkornsiebMap{{"8", "8"}}));
}

TEST(Nennkornsiebe, ShippedListNamesTheSieveSizes) {
  NennkornsiebMap siebe;
  ASSERT_TRUE(LadeNennkornsiebe(kTestdata / ".." / ".." / ".." / "sysdata", siebe));
  const NennkornsiebMap auszug = {{"0.063", "0.063"}, {"2", "2"},     {"5", "5.6"}, {"11", "11.2"},
                                  {"22", "22.4"},     {"32", "31.5"}, {"63", "63"}};
  for (const auto& [key, wert] : auszug) EXPECT_EQ(siebe[key], wert) << key;
  // Every sieve size belongs to one nominal size only (the material program maps them back).
  std::set<std::string> werte;
  for (const auto& [key, wert] : siebe) EXPECT_TRUE(werte.insert(wert).second) << wert;
}

}  // namespace kalmora

namespace kalmora {

// A nominal size on two lines: the later line is used, as before, and the hint names the file,
// the size and both lines; the shipped list gives none.
TEST(Nennkornsiebe, ASizeOnTwoLinesIsUsedAndNamed) {
  TestTempDir dir;
  const std::filesystem::path datei = dir / std::string(kNennkornsiebeDatei);
  ASSERT_TRUE(WriteTextFile(datei, "; Liste\nNENNKORN_SIEB_START\n2=2\n32=31.5\n4=4\n32=32\nNENNKORN_SIEB_STOPP\n"));
  NennkornsiebMap siebe;
  std::string problem, hinweis;
  ASSERT_TRUE(LadeNennkornsiebe(dir.path(), siebe, &problem, &hinweis)) << problem;
  EXPECT_EQ(siebe.at("32"), "32");
  EXPECT_EQ(hinweis, "Die Datei \"" + datei.string() +
                         "\" nennt das Nennkorn \"32\" zweimal (Zeilen 4 und 6); es gilt die spätere Zeile.");
  NennkornsiebMap geliefert;
  ASSERT_TRUE(LadeNennkornsiebe(std::filesystem::path(KALMORA_SOURCE_DIR) / "sysdata", geliefert, &problem, &hinweis));
  EXPECT_EQ(hinweis, "");
}

}  // namespace kalmora
