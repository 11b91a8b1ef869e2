#include "werk/pruefung/FrostErgebnis.h"

#include <gtest/gtest.h>

#include <string>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

// 01 asks for all four part tests of the recycled-material frost test; 02 only for the finest
// fraction with the sieving (<= 3).
CMaterialDaten Material() {
  CMaterialDaten m;
  m.LeseZeilen(std::vector<std::string>{
      "GESTEINSKOERNUNG_AUSDRUCK=RC 0/32", "VORSCHRIFT_START", "ID=01", "WIDERST_FROST_RC_4=gg|0|F4 4|LE_4||",
      "WIDERST_FROST_RC_71=gg|0|F71 2|LE_2||", "WIDERST_FROST_RC_63=gg|0|F63 1|LE_1||",
      "WIDERST_FROST_RC_63_63=gg|0|S 5|LE_5||", "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=02",
      "WIDERST_FROST_RC_63_63=gg|0|S 3|LE_3||", "WIDERST_FROST_RC_STS_4=gg|0|T 4|LE_4||",
      "WIDERST_FROST_RC_STS_71=gg|0|T 1|LE_1||", "VORSCHRIFT_STOPP"});
  return m;
}

struct FrostTest : ::testing::Test {
  CMaterialDaten material = Material();
  std::array<CSollListe_eineAnford, 4> listen;
  PruefKopf kopf{"RC 0/32", "04.2024", "0/32", "Zeile"};

  void SetUp() override {
    const char* codes[] = {"WIDERST_FROST_RC_4", "WIDERST_FROST_RC_71", "WIDERST_FROST_RC_63",
                           "WIDERST_FROST_RC_63_63"};
    for (int i = 0; i < 4; ++i) {
      listen[static_cast<std::size_t>(i)].FuelleVorschriften({{"01", "A", "", "", ""}, {"02", "B", "", "", ""}});
      listen[static_cast<std::size_t>(i)].SetzeMaterial(&material);
      listen[static_cast<std::size_t>(i)].SetzeAnforderung(codes[i], 43 + i);
    }
  }
  FrostListen Alle() const { return {&listen[0], &listen[1], &listen[2], &listen[3]}; }
};

TEST(Frost, MeansOverThePresentValuesAndTheSumWithTheFines) {
  struct Fall {
    FrostWerte werte;
    std::string fein;
    std::array<std::string, 3> mittel;
    std::string summe;
  };
  const Fall faelle[] = {
      {{"1.0", "2.0", "", "", "", "", "0.4", "", ""}, "?datum?|2.5", {"1.5", "", "0.4"}, "2.9"},
      // Zero losses are results; "-" as stored is no value.
      {{"0", "0", "0", "-", "-", "-", "0.3", "0.5", "-"}, "?datum?|1", {"0.0", "", "0.4"}, "1.4"},
      // No passing at 0.063 mm in the grading ("-1.0"), or no grading: no sum.
      {{"", "", "", "", "", "", "0.4", "", ""}, "?datum?|-1.0", {"", "", "0.4"}, ""},
      {{"", "", "", "", "", "", "0.4", "", ""}, "?datum?|", {"", "", "0.4"}, ""},
      // The fines are read with "." only.
      {{"", "", "", "", "", "", "0.4", "", ""}, "?datum?|2,5", {"", "", "0.4"}, "2.4"},
      {{}, "?datum?|2.5", {"", "", ""}, ""},
      // A stored passing that is not a number gives no sum.
      {{"", "", "", "", "", "", "0.4", "", ""}, "?datum?|abc", {"", "", "0.4"}, ""},
      {{"", "", "", "", "", "", "0.4", "", ""}, "?datum?|2a", {"", "", "0.4"}, ""},
      // A value that is not a number is no 0: its row has no mean, the sum none either.
      {{"1.0", "abc", "", "", "", "", "0.4", "O,5", ""}, "?datum?|2.5", {"", "", ""}, ""},
  };
  for (const Fall& f : faelle) {
    const FrostIstwerte ist = BerechneFrost(47, f.werte, 3, false, f.fein);
    EXPECT_EQ(ist.mittel, f.mittel) << f.werte[0] << " " << f.fein;
    EXPECT_EQ(ist.summe, f.summe) << f.werte[0] << " " << f.fein;
  }
  EXPECT_EQ(BerechneFrost(47, {"1,25"}, 3, false, "").werte[0], "1.25");  // as typed
  EXPECT_EQ(BerechneFrost(47, {"1,25"}, 3, false, "").mittel[0], "1.3");
  EXPECT_EQ(BerechneFrost(47, {"1,2,5"}, 3, false, "").werte[0], "1,2,5");
}

TEST_F(FrostTest, ResultGrammarAndEveryRegulationFilledByItsRowsOfAllLists) {
  FrostErgebnisEingabe e;
  e.feinText = "?datum?|2.5";
  e.datum2 = "05.2024";
  e.koernung2 = "0/4";
  e.werte = {"3", "", "", "1", "", "", "0.4", "", ""};
  e.pruefFluessigkeit = "Wasser [rein]";
  const PruefErgebnis r = BaueFrostErgebnis(kopf, e, Alle());
  EXPECT_EQ(
      r.ergebnis,
      "[1][RC 0/32{{ERGAENZENDE_BEZ}}|04.2024|0/32|05.2024|0/4|3.0 - - 1.0 - - 0.4 - -][3.0|1.0|0.4|2.9][Zeile]["
      "{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}|{{SOLL3}}|"
      "{{IST3}}|{{ERFUELLT3}}][Wasser {{KLA}}rein{{KLZ}}]");
  // 01: every list; 02: only the sum, 2.9 <= 3. No placeholder of another regulation or nesting.
  EXPECT_NE(r.proVorschrift.at("01").find("[F4 4||ja|F71 2||ja|F63 1||ja|S 5||ja]"), std::string::npos)
      << r.proVorschrift.at("01");
  const std::string& b = r.proVorschrift.at("02");
  EXPECT_NE(b.find("{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|"), std::string::npos) << b;
  EXPECT_NE(b.find("|S 3||ja]"), std::string::npos) << b;
  EXPECT_EQ(b.find("<"), std::string::npos) << b;
  EXPECT_EQ(r.status, "1");

  e.feinText = "?datum?|-1.0";
  const PruefErgebnis ohne = BaueFrostErgebnis(kopf, e, Alle());
  EXPECT_EQ(ohne.ergebnis.substr(0, 3), "[0]");
  EXPECT_NE(ohne.ergebnis.find("][3.0|1.0|0.4|]["), std::string::npos);
}

TEST_F(FrostTest, TwoRowDialogAndTheIncinerationAshTestWithoutItsSecondRow) {
  CSollListe_eineAnford sts4;
  CSollListe_eineAnford sts71;
  for (CSollListe_eineAnford* l : {&sts4, &sts71}) {
    l->FuelleVorschriften({{"01", "A", "", "", ""}, {"02", "B", "", "", ""}});
    l->SetzeMaterial(&material);
  }
  sts4.SetzeAnforderung("WIDERST_FROST_RC_STS_4", 41);
  sts71.SetzeAnforderung("WIDERST_FROST_RC_STS_71", 42);
  FrostErgebnisEingabe e;
  e.zeilen = 2;
  e.werte = {"3", "4", "5", "2", "", "", "", "", ""};
  const PruefErgebnis r = BaueFrostErgebnis(kopf, e, {&sts4, &sts71, nullptr, nullptr});
  EXPECT_EQ(r.ergebnis,
            "[1][RC 0/32{{ERGAENZENDE_BEZ}}|04.2024|0/32|||3.0 4.0 5.0 2.0 - -][4.0|2.0][Zeile][{{SOLL0}}|{{IST0}}|"
            "{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}][]");
  EXPECT_EQ(r.status, "2");  // 2.0 > 1
  EXPECT_EQ(LeseFrostErgebnis(r.ergebnis).werte[3], "2.0");

  FrostErgebnisEingabe hmva;
  hmva.ohneZeile2 = true;
  hmva.werte = {"1", "1", "1", "7", "7", "7", "0.2", "", ""};
  hmva.feinText = "?datum?|1.0";
  const PruefErgebnis h = BaueFrostErgebnis(kopf, hmva, {&listen[0], nullptr, &listen[2], &listen[3]});
  // What a record holds in the unused row stays as it stands, never counted.
  EXPECT_NE(h.ergebnis.find("|1.0 1.0 1.0 7 7 7 0.2 - -][1.0||0.2|1.2]"), std::string::npos) << h.ergebnis;
  hmva.werte[3] = hmva.werte[4] = hmva.werte[5] = "";
  EXPECT_NE(BaueFrostErgebnis(kopf, hmva, {&listen[0], nullptr, &listen[2], &listen[3]})
                .ergebnis.find("|1.0 1.0 1.0 - - - 0.2 - -][1.0||0.2|1.2]"),
            std::string::npos);
  EXPECT_NE(h.proVorschrift.at("01").find("{{SOLL1}}"), std::string::npos);
}

// Values stored past the dialog's fields (nine, or six in the two-row dialog) are kept at OK:
// read as the dialog reads a stored result, built again, they stand after the fields as they
// stood, whatever their number, in each frost dialog; the fields' own values are unchanged and
// the dialog names the extra ones.
TEST_F(FrostTest, ValuesPastTheFieldsAreWrittenBackAfterThem) {
  struct Art {
    int pruefNr;
    int zeilen;
    bool ohneZeile2;
  };
  for (const Art art : {Art{47, 3, false}, Art{51, 3, true}, Art{42, 2, false}}) {
    const int felder = art.zeilen * 3;
    std::string feldWerte;
    for (int i = 0; i < felder; ++i) feldWerte += (i > 0 ? " " : "") + std::to_string(1 + i % 3) + ".0";
    for (int anzahl = 0; anzahl <= 4; ++anzahl) {
      std::string weitere;
      for (int i = 0; i < anzahl; ++i) weitere += (i > 0 ? " " : "") + std::to_string(5 + i) + ".5";
      SCOPED_TRACE(std::to_string(art.pruefNr) + " with " + std::to_string(anzahl) + " values past the fields");
      const std::string gespeichert =
          "[1][x|03.2024|8/11|||" + feldWerte + (anzahl > 0 ? " " + weitere : "") + "][][][][Wasser]";
      const FrostEingabe gelesen = LeseFrostErgebnis(gespeichert);
      FrostErgebnisEingabe e;
      e.pruefNr = art.pruefNr;
      e.zeilen = art.zeilen;
      e.ohneZeile2 = art.ohneZeile2;
      e.feinText = "?datum?|1.0";
      e.datum2 = gelesen.datum2;
      e.koernung2 = gelesen.koernung2;
      // The dialog shows as many values as it has fields.
      for (int i = 0; i < felder; ++i)
        e.werte[static_cast<std::size_t>(i)] = gelesen.werte[static_cast<std::size_t>(i)];
      e.weitere = FrostWerteNachDenFeldern(gespeichert, art.zeilen);
      e.pruefFluessigkeit = gelesen.pruefFluessigkeit;
      EXPECT_EQ(e.weitere, weitere);
      const PruefErgebnis r = BaueFrostErgebnis(kopf, e, Alle());
      EXPECT_EQ(FrostWerteNachDenFeldern(r.ergebnis, art.zeilen), weitere) << r.ergebnis;
      const FrostEingabe wieder = LeseFrostErgebnis(r.ergebnis);
      for (int i = 0; i < felder; ++i)
        EXPECT_EQ(wieder.werte[static_cast<std::size_t>(i)], gelesen.werte[static_cast<std::size_t>(i)]) << i;
      EXPECT_EQ(UeberzaehligeFrostWerte(art.ohneZeile2, e.werte, e.weitere).empty(), anzahl == 0 && !art.ohneZeile2)
          << r.ergebnis;
    }
  }
}

TEST(Frost, StoredResultReadsBack) {
  const FrostEingabe e = LeseFrostErgebnis("[1][x|d1|k1|d2|k2|1.0 - 2.0][m][r][p][Ethanol]");
  EXPECT_EQ(e.datum2, "d2");
  EXPECT_EQ(e.koernung2, "k2");
  EXPECT_EQ(e.werte[1], "-");
  EXPECT_EQ(e.werte[2], "2.0");
  EXPECT_EQ(e.pruefFluessigkeit, "Ethanol");
}

}  // namespace

}  // namespace kalmora
