#include "werk/pruefung/ZweiKlassenErgebnis.h"

#include <gtest/gtest.h>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/GespeicherteBewertung.h"

namespace kalmora {

namespace {

// Regulation 01 asks for CBR class 0 >= 10 and a difference <= 0; 02 only for the difference
// (>= 0); 03 for nothing of both.
CMaterialDaten Material() {
  CMaterialDaten m;
  m.LeseZeilen(std::vector<std::string>{
      "KL_D=0", "GR_D=32", "VORSCHRIFT_START", "ID=01", "CBRKLASSE0=gg|0|CBR 10|GE_10||",
      "CBRKLASSED28=gg|0|D 0|LE_0||", "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=02", "CBRKLASSED28=gg|0|D 0|GE_0||",
      "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=03", "LA=gg|0|LA 20|LE_20||", "VORSCHRIFT_STOPP"});
  return m;
}

const VorschriftenListe kVorschriften = {{"01", "A", "", "", ""}, {"02", "B", "", "", ""}, {"03", "C", "", "", ""}};

struct ZweiKlassenTest : ::testing::Test {
  CMaterialDaten material = Material();
  CSollListe_eineAnford liste1;
  CSollListe_eineAnford liste2;
  std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(12));
  PruefKopf kopf{"0/32", "03.2024", "", ""};

  void SetUp() override {
    for (CSollListe_eineAnford* l : {&liste1, &liste2}) {
      l->FuelleVorschriften(kVorschriften);
      l->SetzeMaterial(&material);
    }
    liste1.SetzeAnforderung("CBRKLASSE0", 12);
    liste2.SetzePruefverfahren(13);
  }

  ZweiKlassenWerte Werte(StandardEinzelwerte r1, StandardEinzelwerte r2) { return {r1, r2}; }
};

TEST_F(ZweiKlassenTest, MeansAndDifferenceRoundedToWholeNumbers) {
  struct Fall {
    StandardEinzelwerte r1, r2;
    std::string m1, m2, diff;
  };
  const Fall faelle[] = {
      {{"12", "14", "13", "", ""}, {"10", "11", "12", "", ""}, "13", "11", "-2"},
      {{"12,6", "", "", "", ""}, {"13", "", "", "", ""}, "13", "13", "0"},
      // The difference is judged only against two means: never the negative first mean.
      {{"12", "", "", "", ""}, {"", "", "", "", ""}, "12", "", ""},
      {{"", "", "", "", ""}, {"9", "", "", "", ""}, "", "9", ""},
      {{"", "", "", "", ""}, {"", "", "", "", ""}, "", "", ""},
      // A value that is not a number is no 0: its row has no mean and there is no difference.
      {{"12", "14", "13", "", ""}, {"10", "1l", "12", "", ""}, "13", "", ""},
      {{"12", "abc", "13", "", ""}, {"10", "11", "12", "", ""}, "", "11", ""},
      // A CBR value below 0 is impossible: its row has no mean, and it is named.
      {{"12", "-14", "13", "", ""}, {"10", "11", "12", "", ""}, "", "11", ""},
  };
  for (const Fall& f : faelle) {
    const ZweiKlassenIstwerte ist = BerechneZweiKlassen(zeile, 13, Werte(f.r1, f.r2));
    EXPECT_EQ(ist.mittel1, f.m1) << f.r1[0];
    EXPECT_EQ(ist.mittel2, f.m2) << f.r1[0];
    EXPECT_EQ(ist.differenz, f.diff) << f.r1[0];
    EXPECT_EQ(ist.unmoeglich1[1].empty(), f.r1[1] != "-14") << f.r1[1];
  }
  // A value typed with decimals is kept as typed; the mean is rounded once.
  EXPECT_EQ(BerechneZweiKlassen(zeile, 13, Werte({"12,6"}, {})).reihe1[0], "12.6");
  EXPECT_EQ(BerechneZweiKlassen(zeile, 13, Werte({"12,6"}, {})).mittel1, "13");
  const ZweiKlassenIstwerte cbr = BerechneZweiKlassen(zeile, 13, Werte({"40", "42,5"}, {"50", "51,5"}));
  EXPECT_EQ(cbr.mittel1 + " " + cbr.mittel2 + " " + cbr.differenz, "41 51 10");
}

TEST_F(ZweiKlassenTest, SmallValuesKeepTheirDigitsInTheSecondMeanAndTheDifference) {
  // A catalogue line with exponent codes: a six-decimal text in between would give 0.
  const std::string klein = "||||||3,e2|1,e2|";
  const ZweiKlassenIstwerte ist = BerechneZweiKlassen(klein, 13, Werte({"1.5e-7"}, {"2.5e-7", "3.5e-7"}));
  EXPECT_EQ(ist.mittel1, "1.5E-7");
  EXPECT_EQ(ist.mittel2, "3.0E-7");
  EXPECT_EQ(ist.differenz, "1.5E-7");
}

TEST_F(ZweiKlassenTest, EachRegulationGetsItsOwnVerdictsOfBothLists) {
  const PruefErgebnis r = BauePruefErgebnis(
      kopf, BaueZweiKlassenWerte(12, zeile, 13, Werte({"12", "14", "13"}, {"10", "11", "12"}), liste1, liste2));
  const std::string mitte = "|03.2024||12 14 13][13][][";
  EXPECT_EQ(r.ergebnis, "[1][0/32{{ERGAENZENDE_BEZ}}" + mitte +
                            "{{SOLL}}|{{IST}}|{{ERFUELLT}}][][10 11 12  |11|-2][{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}]");
  // 01 in both lists: class met, difference -2 <= 0 met; 02 only the difference, -2 < 0.
  ASSERT_EQ(r.proVorschrift.size(), 2u);
  const std::string& a = r.proVorschrift.at("01");
  EXPECT_NE(a.find("[CBR 10||ja]"), std::string::npos) << a;
  EXPECT_NE(a.find("[D 0||ja]"), std::string::npos) << a;
  const std::string& b = r.proVorschrift.at("02");
  EXPECT_NE(b.find("[D 0||nein]"), std::string::npos) << b;
  EXPECT_EQ(b.find("ja"), std::string::npos) << b;
  EXPECT_EQ(r.status, "2");
}

// A difference of 0.5 (means 12 and 12.5) would be shown as 1; a condition with a decimal, "at most
// 0.5", judges the unrounded difference and is met, and the difference is shown as "0.5", the
// digits that verdict rests on.
TEST_F(ZweiKlassenTest, AConditionFinerThanTheShownDifferenceJudgesItUnrounded) {
  CMaterialDaten fein;
  fein.LeseZeilen(std::vector<std::string>{"KL_D=0", "GR_D=32", "VORSCHRIFT_START", "ID=01",
                                           "CBRKLASSED28=gg|0|D 0,5|LE_0.5||", "VORSCHRIFT_STOPP"});
  CSollListe_eineAnford zweite;
  zweite.FuelleVorschriften(kVorschriften);
  zweite.SetzeMaterial(&fein);
  zweite.SetzePruefverfahren(13);
  const PruefErgebnis r =
      BauePruefErgebnis(kopf, BaueZweiKlassenWerte(12, zeile, 13, Werte({"12"}, {"12", "13"}), liste1, zweite));
  EXPECT_NE(r.ergebnis.find("|13|0.5]"), std::string::npos) << r.ergebnis;
  ASSERT_EQ(r.proVorschrift.count("01"), 1u);
  EXPECT_NE(r.proVorschrift.at("01").find("[D 0,5||ja]"), std::string::npos) << r.proVorschrift.at("01");

  // Judged again from what was stored, the same.
  const std::optional<PruefErgebnis> wieder = BeurteileGespeichertesErgebnis(12, r.ergebnis, &fein, kVorschriften);
  ASSERT_TRUE(wieder.has_value());
  ASSERT_EQ(wieder->proVorschrift.count("01"), 1u);
  EXPECT_NE(wieder->proVorschrift.at("01").find("[D 0,5||ja]"), std::string::npos) << wieder->proVorschrift.at("01");
}

TEST_F(ZweiKlassenTest, OnlyTheFirstRowIsNotCompleteAndJudgesNoDifference) {
  const PruefErgebnis r =
      BauePruefErgebnis(kopf, BaueZweiKlassenWerte(12, zeile, 13, Werte({"12"}, {}), liste1, liste2));
  EXPECT_EQ(r.ergebnis.substr(0, 3), "[0]");
  EXPECT_NE(r.ergebnis.find("][    ||][{{SOLL2}}"), std::string::npos) << r.ergebnis;
  EXPECT_NE(r.proVorschrift.at("02").find("[D 0||]"), std::string::npos) << r.proVorschrift.at("02");
  // The class is met, but the difference both regulations ask for is not judged: not met as a whole.
  EXPECT_EQ(r.status, "9");
}

TEST_F(ZweiKlassenTest, StoredResultReadsBackAndOlderResultsOpenEmpty) {
  const std::string gespeichert = "[1][0/32{{ERGAENZENDE_BEZ}}|03.2024||12 14 13][13][][x][][10 11 12  |11|-2][y]";
  const ZweiKlassenWerte w = LeseZweiKlassenErgebnis(zeile, 13, gespeichert);
  EXPECT_EQ(w.reihe1, (StandardEinzelwerte{"12", "14", "13", "", ""}));
  EXPECT_EQ(w.reihe2, (StandardEinzelwerte{"10", "11", "12", "", ""}));
  EXPECT_EQ(LeseZweiKlassenErgebnis(zeile, 13, "[1][x|a|b|5][5][][y]").reihe2, StandardEinzelwerte{});
}

}  // namespace

}  // namespace kalmora
