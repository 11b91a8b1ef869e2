/*
 * Checks the reference-data readers on small texts and on files written into a temporary folder:
 * the block rules of the base-tower reader case by case, the loaders on an empty folder and on a
 * written file, both directions of the nominal-sieve maps, the one-entry-per-line rule of category
 * texts, and the duplicate-name hint of the base-tower loader. Each load test starts from a fresh
 * TestTempDir, so a missing file is the folder's starting state, and WriteTextFile then makes the
 * next load succeed. The last test also loads the sysdata folder under KALMORA_SOURCE_DIR and
 * expects no hint from it.
 */
#include "sortel/Referenzdaten.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {
namespace {

// Each case pairs a text with the exact list LeseBasistuermeText must return; the defaulted == of
// BASISTURM compares all three fields, so a wrongly filled BEMERKUNG fails too.
TEST(Basistuerme, BlockRegeln) {
  struct Fall {
    const char* name;
    const char* text;
    BasisturmListe erwartet;
  };
  const Fall faelle[] = {
      {"two blocks in file order, a third unfinished one dropped",
       "; Kommentar\nTURM_START\nBEZEICHUNG=A\nSIEBE=0.063 1 2\nBEMERKUNG=erster\nTURM_STOPP\n"
       "TURM_START\nBEZEICHUNG=B\nSIEBE=0.063 4\nTURM_STOPP\nTURM_START\nBEZEICHUNG=C\n",
       {{"A", "0.063 1 2", "erster"}, {"B", "0.063 4", ""}}},
      {"BEZEICHNUNG with the second N is no name",
       "TURM_START\nBEZEICHNUNG=X\nBEZEICHUNG=Y\nTURM_STOPP\n",
       {{"Y", "", ""}}},
      {"empty sieves, trailing blanks cut", "TURM_START\nBEZEICHUNG=A  \nSIEBE=\nTURM_STOPP\n", {{"A", "", ""}}},
      {"leading blanks hide the key", "TURM_START\n SIEBE=1 2\nSIEBE=4\nTURM_STOPP\n", {{"", "4", ""}}},
      {"last key wins, lines without = ignored", "TURM_START\nSIEBE=1\nunsinn\nSIEBE=2\nTURM_STOPP\n", {{"", "2", ""}}},
      {"a new start drops the open tower",
       "TURM_START\nBEZEICHUNG=weg\nTURM_START\nBEZEICHUNG=da\nTURM_STOPP\n",
       {{"da", "", ""}}},
      {"a stop without a block touches nothing",
       "TURM_START\nBEZEICHUNG=A\nTURM_STOPP\nTURM_STOPP\nSIEBE=9\n",
       {{"A", "", ""}}},
      {"lines outside blocks ignored, keys case-sensitive",
       "SIEBE=1\nTURM_START\nsiebe=2\nTURM_STOPP\n",
       {{"", "", ""}}},
      {"empty file", "", {}},
  };
  // The case name goes into the failure message so that a failing case can be told apart from the
  // others.
  for (const Fall& f : faelle) EXPECT_EQ(LeseBasistuermeText(f.text), f.erwartet) << f.name;
}

TEST(Basistuerme, DateiFehltOderLesbar) {
  TestTempDir dir;
  // The list starts with one tower so that the failed load can be seen to leave it unchanged.
  BasisturmListe tuerme{{"alt", "", ""}};
  EXPECT_FALSE(LadeBasistuerme(dir.path(), tuerme));
  EXPECT_EQ(tuerme.size(), 1u);
  // A name with non-ASCII letters checks that the value comes back byte for byte as written.
  ASSERT_TRUE(WriteTextFile(dir / "#basistuerme", "TURM_START\nBEZEICHUNG=Größe\nTURM_STOPP\n"));
  ASSERT_TRUE(LadeBasistuerme(dir.path(), tuerme));
  ASSERT_EQ(tuerme.size(), 1u);
  EXPECT_EQ(tuerme[0].BEZEICHUNG, "Größe");
}

TEST(Nennkornsiebe, BeideRichtungen) {
  Nennkornsiebe siebe;
  // Only pairs between NENNKORN_SIEB_START and NENNKORN_SIEB_STOPP count. 32 and 31 both map to
  // 31.5, so nachSchluessel has three entries, while nachWert keeps 31.5 -> 31 from the later
  // line.
  LeseNennkornsiebeBeide("vorher=1\nNENNKORN_SIEB_START\n32=31.5\n22=22.4\n31=31.5\nNENNKORN_SIEB_STOPP\nnachher=2\n",
                         siebe);
  EXPECT_EQ(siebe.nachSchluessel.size(), 3u);
  EXPECT_EQ(siebe.nachSchluessel.at("32"), "31.5");
  // Two names of one sieve: the later one stays in the map by value.
  EXPECT_EQ(siebe.nachWert.at("31.5"), "31");
  // The pair vorher=1 lies before the block, so its value must not appear.
  EXPECT_EQ(siebe.nachWert.count("1"), 0u);
  TestTempDir dir;
  // The fresh folder has no nominal-sieve file, so the load must fail.
  EXPECT_FALSE(LadeNennkornsiebeBeide(dir.path(), siebe));
}

TEST(KategorieTexte, JedeZeileEinEintrag) {
  // Trailing blanks and the tab are cut, but the empty line and the line starting with ";" stay as
  // entries.
  EXPECT_EQ(LeseKategorieTexteText("a  \n\n; kein Kommentar\nLE_ 0,5\t\n"),
            (std::vector<std::string>{"a", "", "; kein Kommentar", "LE_ 0,5"}));
  TestTempDir dir;
  std::vector<std::string> texte;
  // LadeKategorieTexte takes the file path itself, not the system-data folder.
  EXPECT_FALSE(LadeKategorieTexte(dir / "#katsanfs", texte));
  EXPECT_TRUE(texte.empty());
}

}  // namespace
}  // namespace kalmora

namespace kalmora {

// Two towers of one name both stay, as before; the hint names the file, the name and the lines of
// both names. The shipped file gives none.
TEST(Basistuerme, EinNameZweimalWirdGenannt) {
  TestTempDir dir;
  ASSERT_TRUE(WriteTextFile(dir / "#basistuerme",
                            "; Türme\nTURM_START\nBEZEICHUNG=A\nSIEBE=1 2\nTURM_STOPP\n"
                            "TURM_START\nBEZEICHUNG=B\nTURM_STOPP\n"
                            "TURM_START\nSIEBE=4 8\nBEZEICHUNG=A\nTURM_STOPP\n"));
  BasisturmListe tuerme;
  std::string problem, hinweis;
  // On failure the problem text is streamed so the reason shows in the test output.
  ASSERT_TRUE(LadeBasistuerme(dir.path(), tuerme, &problem, &hinweis)) << problem;
  // Both towers named A stay, together with B.
  EXPECT_EQ(tuerme.size(), 3u);
  EXPECT_EQ(hinweis, "Die Datei \"" + (dir / "#basistuerme").string() +
                         "\" nennt den Basis-Siebturm \"A\" zweimal (Zeilen 3 und 11). Beide bleiben in der Liste "
                         "der Basis-Siebtürme; bitte die Datei in Ordnung bringen.");
  // The same hinweis string is reused, so expecting it empty also requires the loader to overwrite
  // the earlier hint.
  ASSERT_TRUE(LadeBasistuerme(std::filesystem::path(KALMORA_SOURCE_DIR) / "sysdata", tuerme, &problem, &hinweis));
  EXPECT_EQ(hinweis, "");
}

}  // namespace kalmora
