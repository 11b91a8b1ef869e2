#include "werk/pruefung/RohWasserErgebnis.h"

#include <gtest/gtest.h>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

// Values as typed, padded to their row's decimals; the means of the values as typed, rounded once.
TEST(RohWasser, ValuesFormattedPerRowAndMeansOverThePresentOnes) {
  RohWasserWerte w{};
  w[0] = "2,6549";  // ρrd: 2 decimals
  w[1] = "2.70";
  w[4] = "2.8";
  w[8] = "2.75";
  w[12] = "0,45";  // water absorption: 1 decimal
  w[13] = "0,04";  // a water absorption below 0 is impossible (ValuesItsRowCannotHold)
  w[14] = "1";
  const RohWasserIstwerte ist = BerechneRohWasser(7, w);
  EXPECT_EQ(ist.werte[0], "2.6549");
  EXPECT_EQ(ist.werte[12], "0.45");
  EXPECT_EQ(ist.werte[13], "0.04");
  EXPECT_EQ(ist.werte[14], "1.0");
  // (2.6549 + 2.70) / 2 = 2.67745; (0.45 + 0.04 + 1) / 3 = 0.4966…
  EXPECT_EQ(ist.mittel, (std::array<std::string, 4>{"2.68", "2.80", "2.75", "0.5"}));
  EXPECT_TRUE(ist.komplett);
  w[4] = "";
  EXPECT_FALSE(BerechneRohWasser(7, w).komplett);
  EXPECT_EQ(BerechneRohWasser(7, w).mittel[1], "");
  // A value that is not a number stays as typed, its row has no mean, nothing of it is stored.
  w[4] = "2.8";
  w[1] = "2,7O";
  EXPECT_EQ(BerechneRohWasser(7, w).werte[1], "2,7O");
  EXPECT_EQ(BerechneRohWasser(7, w).mittel[0], "");
  EXPECT_FALSE(BerechneRohWasser(7, w).komplett);
  CSollListe_eineAnford liste;
  EXPECT_EQ(BaueRohWasserWerte(7, w, liste).wertteil.substr(0, 9), "2.6549;;;");
}

TEST(RohWasser, ResultJudgedOnlyWhenEveryRowHasAMean) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "VORSCHRIFT_START", "ID=01", "3ROHDICHTEWASSER=||NURERMITTELN|NURERMITTELN|", "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START", "ID=02", "LA=gg|0|LA 20|LE_20||", "VORSCHRIFT_STOPP"});
  CSollListe_eineAnford liste;
  liste.FuelleVorschriften({{"01", "A", "", "", ""}, {"02", "B", "", "", ""}});
  liste.SetzeMaterial(&material);
  liste.SetzeAnforderung("3ROHDICHTEWASSER", 7);
  const PruefKopf kopf{"0/2", "01.2024", "0/2", ""};

  RohWasserWerte w{};
  w[0] = "2.65";
  w[4] = "2.70";
  w[8] = "2.68";
  w[12] = "0.4";
  const PruefErgebnis voll = BauePruefErgebnis(kopf, BaueRohWasserWerte(7, w, liste));
  EXPECT_EQ(voll.ergebnis,
            "[1][0/2{{ERGAENZENDE_BEZ}}|01.2024|0/2|2.65;;;;2.70;;;;2.68;;;;0.4;;;;][2.65;2.70;2.68;0.4;][][{{SOLL}}|"
            "{{IST}}|{{ERFUELLT}}]");
  EXPECT_EQ(voll.status, "0");
  EXPECT_EQ(voll.proVorschrift.size(), 1u);

  w[12] = "";
  const PruefErgebnis halb = BauePruefErgebnis(kopf, BaueRohWasserWerte(7, w, liste));
  EXPECT_EQ(halb.ergebnis.substr(0, 3), "[0]");
  EXPECT_EQ(halb.status, "9");
}

TEST(RohWasser, StoredValuesAndSheetResultsLandInTheirFields) {
  const RohWasserWerte w = LeseRohWasserErgebnis("[1][x|a|b|1;2;;;5;;;;;;;;;;;;16;17][m][]");
  EXPECT_EQ(w[0], "1");
  EXPECT_EQ(w[4], "5");
  EXPECT_EQ(w[15], "");  // the fields beyond the sixteenth are ignored
  RohWasserWerte z{};
  std::vector<std::string> blatt;
  for (int i = 0; i < 16; ++i) blatt.push_back(std::to_string(i));
  ASSERT_TRUE(UebernehmeRohWasserBlatt(blatt, z));
  EXPECT_EQ(z[12], "0");   // water absorption of sample 1
  EXPECT_EQ(z[0], "4");    // ρrd of sample 1
  EXPECT_EQ(z[11], "15");  // ρssd of sample 4
  EXPECT_FALSE(UebernehmeRohWasserBlatt({}, z));
}

}  // namespace

}  // namespace kalmora
