#include "werk/pruefung/FuellerErgebnis.h"

#include <gtest/gtest.h>

#include "werk/anforderung/SollListe.h"

namespace kalmora {

namespace {

TEST(ABeschaff, SharesAsTypedAndCompleteOnlyWithAllEight) {
  // Shares open and are stored as typed, never rounded to whole percent.
  const ABeschaffWerte gelesen = LeseABeschaffErgebnis("[1][x|d|k|12.5;12,4;;;glatt;;;;][][]");
  EXPECT_EQ(FormatiereAnteile(gelesen.anteile), (std::array<std::string, 4>{"12.5", "12.4", "", ""}));
  EXPECT_EQ(gelesen.urteile[0], "glatt");
  // A damaged stored share opens as stored (the dialog marks it), never as 0.
  EXPECT_EQ(LeseABeschaffErgebnis("[1][x|d|k|12.5;1x2;;;glatt;;;;][][]").anteile[1], "1x2");

  CSollListe_eineAnford liste;
  ABeschaffWerte w{{"10", "20", "30", "35"}, {"gleichförmig", "vereinzelt", "keine", "porös; rau [x]|y"}};
  const PruefWerte voll = BaueABeschaffWerte(w, liste);
  EXPECT_TRUE(voll.komplett);  // shares need not add up to 100
  EXPECT_EQ(voll.wertteil, "10;20;30;35;gleichförmig;vereinzelt;keine;porös{{SEM}} rau {{KLA}}x{{KLZ}}{{STR}}y;");
  EXPECT_EQ(LeseABeschaffErgebnis("[1][x|d|k|" + voll.wertteil + "][][]").urteile[3], "porös; rau [x]|y");
  // An older record's judgement, its separators replaced, reads as it stands.
  EXPECT_EQ(LeseABeschaffErgebnis("[1][x|d|k|1;2;3;4;a;b;c;porös, rau (x),y;][][]").urteile[3], "porös, rau (x),y");
  // A share that is not a number stays as typed and is neither stored nor complete.
  ABeschaffWerte tippfehler = w;
  tippfehler.anteile[2] = "3O";
  EXPECT_EQ(FormatiereAnteile(tippfehler.anteile)[2], "3O");
  EXPECT_FALSE(BaueABeschaffWerte(tippfehler, liste).komplett);
  EXPECT_EQ(BaueABeschaffWerte(tippfehler, liste).wertteil.substr(0, 7), "10;20;;");
  w.urteile[1] = "";
  EXPECT_FALSE(BaueABeschaffWerte(w, liste).komplett);
  EXPECT_EQ(BaueABeschaffWerte(w, liste).bewertungen.front().ist, "");
}

TEST(StabiIndex, IndexFromTheRisesOfTheMixtures) {
  struct Fall {
    std::array<std::string, 4> ep;
    std::string index;
    std::string anstieg3;
  };
  const Fall faelle[] = {
      {{"47.5", "62.0", "70.0", "75.0"}, "1.39", "27.5"},
      {{"47,46", "62.0", "70.0", "75.0"}, "1.39", "27.5"},
      {{"40", "62", "70", "75"}, "", "35.0"},        // rise 1 above 20
      {{"47.5", "60", "65", "75"}, "1.49", "27.5"},  // rise 2 not above 20: B alone
      {{"47.5", "47.5", "70", "75"}, "", "27.5"},    // rise 1 of 0
      {{"", "", "", ""}, "", ""},                    // nothing typed: no rise of 0.0
      // Bitumen alone missing: no rise and no index, never from a softening point of 0.
      {{"", "62.0", "70.0", "75.0"}, "", ""},
      {{"", "15.0", "25.0", "30.0"}, "", ""},
      // A softening point that is not a number: no rise made of it and no index.
      {{"47.5", "62.0", "70.0", "7S"}, "", ""},
      {{"abc", "62.0", "70.0", "75.0"}, "", ""},
      {{"47.5", "6.2.0", "70.0", "75.0"}, "", "27.5"},
  };
  for (const Fall& f : faelle) {
    const StabiIstwerte ist = BerechneStabiIndex(f.ep);
    EXPECT_EQ(ist.index, f.index) << f.ep[0] << " " << f.ep[2];
    EXPECT_EQ(ist.anstieg[2], f.anstieg3) << f.ep[0];
  }
  // As typed, and computed with so: 47,46 is no 47.5.
  EXPECT_EQ(BerechneStabiIndex({"47,46"}).erweichung[0], "47.46");
  EXPECT_EQ(BerechneStabiIndex({"47", "62.04"}).erweichung[0], "47.0");
  EXPECT_EQ(BerechneStabiIndex({"47.46", "62.04"}).anstieg[0], "14.6");  // 14.58, rounded once

  CSollListe_eineAnford liste;
  const PruefWerte w = BaueStabiWerte({"47.5", "62.0", "70.0", "75.0"}, liste);
  EXPECT_TRUE(w.komplett);
  EXPECT_EQ(w.wertteil, "47.5;62.0;70.0;75.0;");
  EXPECT_EQ(w.zweiterTeil, "1.39;27.5");
  // Not stored, never as 0.
  const PruefWerte tippfehler = BaueStabiWerte({"47.5", "62.0", "7O", "75.0"}, liste);
  EXPECT_FALSE(tippfehler.komplett);
  EXPECT_EQ(tippfehler.wertteil, "47.5;62.0;;75.0;");
  EXPECT_EQ(BerechneStabiIndex({"47.5", "62.0", "7O", "75.0"}).erweichung[2], "7O");
  EXPECT_EQ(LeseStabiErgebnis("[1][x|d|k|47.5;62.0;70.0;75.0;][1.39;27.5][]")[3], "75.0");
}

}  // namespace

}  // namespace kalmora
