#include "werk/pruefung/SchuettelabriebErgebnis.h"

#include <gtest/gtest.h>

#include "werk/anforderung/SollListe.h"

namespace kalmora {

namespace {

SchuettelWerte SerieE(std::array<std::string, 9> werte) {
  SchuettelWerte w{};
  for (int zeile = 0; zeile < 3; ++zeile)
    for (int probe = 0; probe < 3; ++probe)
      w[static_cast<std::size_t>(SchuettelFeld(0, zeile, probe))] = werte[static_cast<std::size_t>(3 * zeile + probe)];
  return w;
}

TEST(Schuettelabrieb, MeansOfTheValuesAsTypedAndCompleteness) {
  const SchuettelIstwerte ist =
      BerechneSchuettelabrieb(83, SerieE({"0.12", "0.15", "", "1,234", "", "", "3", "3", "3"}), true);
  EXPECT_EQ(ist.mittel[0], "0.1");  // 0.135
  EXPECT_EQ(ist.werte[3], "1.234");
  EXPECT_EQ(ist.mittel[1], "1.2");
  EXPECT_EQ(ist.mittel[3], "3.0");
  EXPECT_TRUE(ist.komplett);
  // 2.05, held as 2.0499…: no bias needed to round it up; 2.0499 stays below.
  EXPECT_EQ(BerechneSchuettelabrieb(83, SerieE({"2.10", "2.00"}), true).mittel[0], "2.1");
  EXPECT_EQ(BerechneSchuettelabrieb(83, SerieE({"2.0499"}), true).mittel[0], "2.0");
  // Two series: series F is empty.
  EXPECT_FALSE(BerechneSchuettelabrieb(83, SerieE({"1", "", "", "1", "", "", "1", "", ""}), false).komplett);
  EXPECT_FALSE(BerechneSchuettelabrieb(83, SerieE({"1", "", "", "", "", "", "1", "", ""}), true).komplett);
  // A value that is not a number is no 0: it stays, its row has no mean, the test is not complete.
  const SchuettelIstwerte tippfehler =
      BerechneSchuettelabrieb(83, SerieE({"0.12", "x", "", "1,234", "", "", "3", "3", "3"}), true);
  EXPECT_EQ(tippfehler.werte[1], "x");
  EXPECT_EQ(tippfehler.mittel[0], "");
  EXPECT_EQ(tippfehler.mittel[1], "1.2");
  EXPECT_FALSE(tippfehler.komplett);
}

TEST(Schuettelabrieb, MeansTextFourOrEightFieldsAndTheListJudgedWhenComplete) {
  CSollListe_eineAnford liste;  // no regulation requires it
  const PruefWerte eins = BaueSchuettelWerte(83, SerieE({"1", "", "", "2", "", "", "3", "", ""}), true, liste);
  EXPECT_EQ(eins.zweiterTeil, "1.0;2.0;;3.0;");
  EXPECT_EQ(eins.wertteil, "1.00;;;2.00;;;;3.00;;;;;;;;;;;;;");
  EXPECT_TRUE(eins.komplett);
  EXPECT_EQ(eins.bewertungen.front().ist, "0");
  SchuettelWerte beide = SerieE({"1", "", "", "2", "", "", "3", "", ""});
  std::vector<std::string> blatt = {"4", "4", "4", "5", "5", "5", "6", "6", "6"};
  ASSERT_TRUE(UebernehmeSchuettelBlatt(blatt, 1, beide));
  const PruefWerte zwei = BaueSchuettelWerte(99, beide, false, liste);
  EXPECT_EQ(zwei.zweiterTeil, "1.0;2.0;;3.0;4.0;5.0;;6.0;");
  EXPECT_EQ(LeseSchuettelErgebnis("[0][x|d|k|" + zwei.wertteil + "][m][]")[17], "6.00");
  const PruefWerte leer = BaueSchuettelWerte(83, {}, true, liste);
  EXPECT_FALSE(leer.komplett);
  EXPECT_EQ(leer.bewertungen.front().ist, "");
}

}  // namespace

}  // namespace kalmora
