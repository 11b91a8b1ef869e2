#include "werk/pruefung/LaSzErgebnis.h"

#include <gtest/gtest.h>

#include "common/Strings.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

// 01 asks for the loss of strength (own, <= 5) and the undersize (partner, <= 1); 02 only for
// the loss of strength (<= 2); 03 only for the undersize.
CMaterialDaten Material() {
  CMaterialDaten m;
  m.LeseZeilen(std::vector<std::string>{
      "KL_D=8", "GR_D=11", "VORSCHRIFT_START", "ID=01", "HITZEBEANSPRUCHUNG_LA=gg|0|V 5|LE_5||",
      "HITZEBEANSPRUCHUNG_LAU=gg|0|l 1|LE_1||", "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=02",
      "HITZEBEANSPRUCHUNG_LA=gg|0|V 2|LE_2||", "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=03",
      "HITZEBEANSPRUCHUNG_LAU=gg|0|l 1|LE_1||", "VORSCHRIFT_STOPP"});
  return m;
}

const VorschriftenListe kVorschriften = {{"01", "A", "", "", ""}, {"02", "B", "", "", ""}, {"03", "C", "", "", ""}};

struct LaSzTest : ::testing::Test {
  CMaterialDaten material = Material();
  CSollListe_eineAnford eigene;
  CSollListe_eineAnford partner;
  PruefKopf kopf{"8/11", "05.2024", "8/11", ""};

  void SetUp() override {
    for (CSollListe_eineAnford* l : {&eigene, &partner}) {
      l->FuelleVorschriften(kVorschriften);
      l->SetzeMaterial(&material);
    }
    eigene.SetzeAnforderung("HITZEBEANSPRUCHUNG_LA", 17);
    partner.SetzeAnforderung("HITZEBEANSPRUCHUNG_LAU", 16);
  }
};

LaSzWerte Einzeln(std::string r1, std::string r2, std::string r3) { return {r1, "", "", r2, "", "", r3, "", ""}; }

TEST(LaSz, MeansAndResultsPerMode) {
  struct Fall {
    int nr;
    LaSzWerte werte;
    std::array<std::string, 3> mittel;
    std::string ergebnis;
  };
  const Fall faelle[] = {
      {17, Einzeln("0,8", "25", "20"), {"0.8", "25", "20"}, "5"},
      {19, Einzeln("1", "22", "20"), {"1.0", "22", "20"}, "10"},
      {27, Einzeln("", "22", "20"), {"", "22", "20"}, "10"},
      {22, {"0.4", "0.6", "0.5", "21.50", "22.10", "21.90", "19.80", "20.20", "20.00"}, {"0.5", "21.8", "20.0"}, "1.8"},
      // A trial left out is not averaged in as 0.
      {22, {"0.4", "", "", "21.5", "22.1", "", "19.8", "20.2", "20.0"}, {"0.4", "21.8", "20.0"}, "1.8"},
      // Row 3 empty or 0: no result.
      {17, Einzeln("1", "25", ""), {"1.0", "25", ""}, ""},
      {19, Einzeln("1", "25", "0"), {"1.0", "25", "0"}, ""},
      // An untouched dialog stays empty, never "0.0".
      {22, {}, {"", "", ""}, ""},
      {17, Einzeln("", "", ""), {"", "", ""}, ""},
      // A value that is not a number is no 0: its row has no mean, so there is no result.
      {17, Einzeln("0,8", "25", "2O"), {"0.8", "25", ""}, ""},
      {22, {"0.4", "x", "", "21.5", "22.1", "", "19.8", "20.2", "20.0"}, {"", "21.8", "20.0"}, "1.8"},
      {22, {"0.4", "", "", "21.5", "22,1,5", "", "19.8", "20.2", "20.0"}, {"0.4", "", "20.0"}, ""},
  };
  for (const Fall& f : faelle) {
    const LaSzIstwerte ist = BerechneLaSz(f.nr, f.werte);
    EXPECT_EQ(ist.mittel, f.mittel) << f.nr << " " << f.werte[0] << " " << f.werte[3];
    EXPECT_EQ(ist.ergebnis, f.ergebnis) << f.nr << " " << f.werte[3];
  }
  EXPECT_EQ(BerechneLaSz(22, {"0,44", "", "", "21,5", "", "", "", "", ""}).werte[3], "21.50");
  EXPECT_EQ(BerechneLaSz(22, {}).werte[0], "");
  EXPECT_EQ(BerechneLaSz(22, {"0.4", "x"}).werte[1], "x");
}

// The change of strength comes from the rows' unrounded means (a sheet's unrounded values, typed
// values as typed), rounded once; the means shown are rounded on their own.
TEST(LaSz, ResultIsRoundedOnceFromTheUnroundedMeans) {
  struct Fall {
    const char* name;
    int nr;
    LaSzWerte werte;
    GenauWerte genau;
    std::array<std::string, 3> mittel;
    std::string ergebnis;
  };
  const std::optional<double> kein;
  // Impact sheet: three trials of 21.849472 each (shown 21.85), or of 20.050135 (shown 20.05);
  // Los Angeles sheet, 5000 g with
  // 3730, 3880 and 4020 g retained: 25.4, 22.4 and 19.6.
  const double sz = 21.849472365591406;
  const double sz3 = 20.05013531328321;
  const Fall faelle[] = {
      {"impact, typed",
       22,
       {"0.4", "", "", "21.80", "21.85", "21.89", "20.00", "20.05", "20.10"},
       {},
       {"0.4", "21.8", "20.1"},
       "1.8"},
      {"impact, row 2 from the sheet",
       24,
       {"", "", "", "21.85", "21.85", "21.85", "20.05", "20.05", "20.05"},
       {kein, kein, kein, sz, sz, sz},
       {"", "21.8", "20.1"},
       "1.8"},
      {"impact, both rows from the sheet",
       30,
       {"", "", "", "21.85", "21.85", "21.85", "20.05", "20.05", "20.05"},
       {kein, kein, kein, sz, sz, sz, sz3, sz3, sz3},
       {"", "21.8", "20.1"},
       "1.8"},
      // A loss just below 0 that rounds to none has no sign.
      {"impact, typed, no change",
       22,
       {"", "", "", "21.85", "21.85", "21.84", "21.85", "21.85", "21.85"},
       {},
       {"", "21.8", "21.9"},
       "0.0"},
      {"LA difference",
       17,
       Einzeln("", "25", "20"),
       {kein, kein, kein, 25.40001, kein, kein, 19.60001},
       {"", "25", "20"},
       "6"},
      {"LA relative",
       19,
       Einzeln("", "22", "20"),
       {kein, kein, kein, 22.40001, kein, kein, 19.60001},
       {"", "22", "20"},
       "14"},
      // Typed values count as typed: (22.4 - 19.6) / 19.6 * 100 = 14.3, not (22 - 20) / 20 * 100.
      {"LA relative, typed", 27, Einzeln("", "22.4", "19.6"), {}, {"", "22", "20"}, "14"},
  };
  for (const Fall& f : faelle) {
    const LaSzIstwerte ist = BerechneLaSz(f.nr, f.werte, f.genau);
    EXPECT_EQ(ist.mittel, f.mittel) << f.name;
    EXPECT_EQ(ist.ergebnis, f.ergebnis) << f.name;
  }
}

TEST_F(LaSzTest, ResultTextPartnerGroupPerRegulationAndStatus) {
  const PruefWerte w = BaueLaSzWerte(17, Einzeln("0,8", "25", "20"), eigene, partner);
  EXPECT_TRUE(w.komplett);
  EXPECT_EQ(w.wertteil, "0.8 - - 25 - - 20 - - 0.8 25 20");
  const PruefErgebnis r = BaueLaSzErgebnis(kopf, w, eigene, partner);
  const std::string mitte = "|05.2024|8/11|0.8 - - 25 - - 20 - - 0.8 25 20][5][][";
  EXPECT_EQ(r.ergebnis, "[1][8/11{{ERGAENZENDE_BEZ}}" + mitte + "{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
  // Each regulation carries its own partner verdict (the own required value is written with its
  // operator, a fulfilled category as the class); 03 asks only for the undersize and gets its
  // verdict with the own fields empty, so that it is stored and printed.
  ASSERT_EQ(r.proVorschrift.size(), 3u);
  const std::string& a = r.proVorschrift.at("01");
  EXPECT_TRUE(EndsWith(a, "][<=5|V<t>LA|ja][l 1||ja]")) << a;
  const std::string& b = r.proVorschrift.at("02");
  EXPECT_TRUE(EndsWith(b, "][<=2|5|nein][||]")) << b;
  EXPECT_EQ(r.proVorschrift.at("03"), "[1][8/11 " + mitte + "||][l 1||ja]");
  EXPECT_EQ(r.status, "2");
}

TEST_F(LaSzTest, StatusFallsBackToThePartnerWhenTheOwnListGivesNone) {
  // No result (row 3 empty) although the regulations ask for one: the partner's "ja" does not
  // make the test met; it is not fully judged.
  const PruefWerte w = BaueLaSzWerte(17, Einzeln("0,8", "25", ""), eigene, partner);
  EXPECT_EQ(BaueLaSzErgebnis(kopf, w, eigene, partner).status, "9");
  // An own list that asks nothing leaves the status to the partner.
  CSollListe_eineAnford ohneEigene;
  const PruefWerte nurPartner = BaueLaSzWerte(17, Einzeln("0,8", "25", ""), ohneEigene, partner);
  EXPECT_EQ(BaueLaSzErgebnis(kopf, nurPartner, ohneEigene, partner).status, "1");
  // A partner list that asks something and could not judge keeps an own "ja" from counting.
  const PruefWerte ohnePartner = BaueLaSzWerte(17, Einzeln("", "21", "20"), eigene, partner);
  EXPECT_EQ(BaueLaSzErgebnis(kopf, ohnePartner, eigene, partner).status, "9");
  // A partner "nein" wins over an own "ja".
  const PruefWerte schlecht = BaueLaSzWerte(17, Einzeln("3", "21", "20"), eigene, partner);
  EXPECT_EQ(BaueLaSzErgebnis(kopf, schlecht, eigene, partner).status, "2");
  // Empty dialog: not complete, nothing judged.
  const PruefWerte leer = BaueLaSzWerte(17, {}, eigene, partner);
  EXPECT_FALSE(leer.komplett);
  const PruefErgebnis r = BaueLaSzErgebnis(kopf, leer, eigene, partner);
  EXPECT_EQ(r.ergebnis.substr(0, 3), "[0]");
  EXPECT_EQ(r.status, "9");
}

TEST_F(LaSzTest, ARegulationAskingOnlyForTheLossDecidesWithItsVerdict) {
  // 01 and 02 judge the change of strength 1 (fulfilled), 03 the loss 3 against <= 1.
  const PruefErgebnis r =
      BaueLaSzErgebnis(kopf, BaueLaSzWerte(17, Einzeln("3", "21", "20"), eigene, partner), eigene, partner);
  EXPECT_TRUE(EndsWith(r.proVorschrift.at("03"), "[||][l 1||nein]")) << r.proVorschrift.at("03");
  EXPECT_EQ(r.status, "2");
  // Its supplementary designation is filled as in the other regulations' texts.
  CMaterialDaten mitBez;
  mitBez.LeseZeilen(std::vector<std::string>{"VORSCHRIFT_START", "ID=03", "HITZEBEANSPRUCHUNG_LAU=gg|0|l 1|LE_1||",
                                             "ERGAENZENDE_BEZ=(Splitt)", "VORSCHRIFT_STOPP"});
  CSollListe_eineAnford nurPartner;
  nurPartner.FuelleVorschriften(kVorschriften);
  nurPartner.SetzeMaterial(&mitBez);
  nurPartner.SetzeAnforderung("HITZEBEANSPRUCHUNG_LAU", 16);
  CSollListe_eineAnford keine;
  const PruefErgebnis nur = FuelleLaSzErgebnis(r.ergebnis, keine, "1", nurPartner, "0.5");
  EXPECT_EQ(nur.proVorschrift.at("03").substr(0, 18), "[1][8/11 (Splitt)|") << nur.proVorschrift.at("03");
  EXPECT_EQ(nur.status, "1");
}

TEST(LaSz, StoredValuesReadBackWithTheirDashes) {
  const LaSzWerte w = LeseLaSzErgebnis("[1][8/11|05.2024|8/11|0.8 - - 25 - - 20 - - 0.8 25 20][5][][x]");
  EXPECT_EQ(w, (LaSzWerte{"0.8", "-", "-", "25", "-", "-", "20", "-", "-"}));
  // The dashes of the unused fields are not values.
  EXPECT_EQ(BerechneLaSz(17, w).ergebnis, "5");
}

}  // namespace

}  // namespace kalmora
