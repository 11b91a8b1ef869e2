/*
 * Tests the grading evaluation: the class texts at their edges, the triangle makers read back
 * through the triangle text and the outline count, the passing difference of KornTab, and
 * WerteVorschriftAus on a fixture material with one regulation "A". The fixture reads the material
 * lines, fills nine sieve rows and selects "A" in a requirement list before each test. Ist then
 * reads the actual value of a list row by its key.
 */
#include "werk/kornung/Kornauswertung.h"

#include <gtest/gtest.h>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/LogDiaGeneric.h"
#include "werk/kornung/Siebkurve.h"

namespace kalmora {
namespace {

// Each case starts from a fresh chart with the same standard axes, so marks from one case never
// carry into the next.
CLogDia_generic Diagramm() {
  CLogDia_generic d;
  d.SetzeStandardAchsen(0.02, 100);
  return d;
}

// The cases pin the class edges: 33 and 70 fall in the overlap classes, and a fineness modulus of
// 0.6 is still FF while 0.59 is already outside.
TEST(Kornauswertung, CoarsenessAndFinenessClasses) {
  EXPECT_EQ(GrobFeinKlasse(5), "");
  EXPECT_EQ(GrobFeinKlasse(30), "CP");
  EXPECT_EQ(GrobFeinKlasse(33), "CP/MP");
  EXPECT_EQ(GrobFeinKlasse(55), "MP");
  EXPECT_EQ(GrobFeinKlasse(70), "MP/FP");
  EXPECT_EQ(GrobFeinKlasse(71), "FP");
  EXPECT_EQ(FeinheitsmodulKlasse(4.0), "");
  EXPECT_EQ(FeinheitsmodulKlasse(2.8), "CF");
  EXPECT_EQ(FeinheitsmodulKlasse(2.4), "CF/MF");
  EXPECT_EQ(FeinheitsmodulKlasse(2.1), "MF");
  EXPECT_EQ(FeinheitsmodulKlasse(2.05), "MF/FF");
  EXPECT_EQ(FeinheitsmodulKlasse(0.6), "FF");
  EXPECT_EQ(FeinheitsmodulKlasse(0.59), "");
}

TEST(Kornauswertung, TriangleMakers) {
  struct {
    const char* name;
    const char* anforderung;
    int art;  // 0 range, 1 fines, 2 intermediate sieve
    const char* text;
    std::size_t umrisse;
  } const faelle[] = {
      {"0-15 at d: one upper mark", "0-15", 0, "[r|4.000|15.000]", 0},
      {"90-99 at D: two", "90-99", 0, "[h|4.000|90.000][r|4.000|99.000]", 0},
      {"100 at 2D: one lower mark", "100", 0, "[h|4.000|100.000]", 0},
      {"blanks and dashes trimmed", " -85-99- ", 0, "[h|4.000|85.000][r|4.000|99.000]", 0},
      {"nothing for a bare number", "50", 0, "", 0},
      {"empty", "", 0, "", 0},
      {"fines LE_3", "gg|0|f<t>3<n>|LE_3|", 1, "[r|4.000|3.000]", 0},
      {"fines GE_2", "gg|0|LF|GE_2|", 1, "[h|4.000|2.000]", 0},
      {"fines without operator", "gg|0|x|NURERMITTELN|", 1, "", 0},
      {"intermediate sieve span, outlined", "1|8||30|SP|60|1|1", 2, "", 2},
      {"intermediate sieve filled", "1|8||30|SP|60|1|0", 2, "[h|8.000|30.000][r|8.000|60.000]", 0},
      {"two sieves: no mark", "1|2|8|30|SP|60|1|1", 2, "", 0},
      {"inactive", "0|8||30|SP|60|1|1", 2, "", 0},
      {"GE", "1|8||0|GE|40|0|0", 2, "[h|8.000|40.000]", 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CLogDia_generic d = Diagramm();
    std::vector<VSE_DREIECK> vse;
    if (f.art == 0) TrageKornbereichDreieckeEin(d, "4", f.anforderung, vse);
    if (f.art == 1) TrageFeinanteilDreieckEin(d, "4", f.anforderung, vse);
    // The intermediate sieve maker takes its sieve from the requirement text, so the size is
    // passed empty and its marks sit at 8.000.
    if (f.art == 2) TrageZwischensiebDreieckEin(d, "", f.anforderung);
    EXPECT_EQ(BildeDreieckText(d), f.text);
    std::size_t umrisse = 0;
    // Outlined triangles never appear in the triangle text: the "span, outlined" case expects an
    // empty text yet two outlines.
    for (const LDG_DREIECK& t : d.dreiecke) umrisse += t.umriss != 0;
    EXPECT_EQ(umrisse, f.umrisse);
    // Only the range and fines makers fill the mark vector, one mark per chart triangle.
    if (f.art != 2) {
      EXPECT_EQ(vse.size(), d.dreiecke.size());
    }
  }
}

// Trace: a=2 finds the row at 2 (30) and b=8 the row at 8 (70), giving 40. No row reaches 32, so
// that call fails, and so does one on an empty table.
TEST(Kornauswertung, PassingDifferenceFromTheRows) {
  KornTab tab;
  const double siebe[] = {0.063, 2, 4, 8, 16};
  const double durch[] = {3, 30, 45, 70, 100};
  for (int i = 0; i < 5; ++i) tab.items.push_back({0, siebe[i], 0, 0, durch[i]});
  double d = -1;
  ASSERT_TRUE(tab.DurchgangsDifferenz(2, 8, d));
  EXPECT_EQ(d, 40);
  EXPECT_FALSE(tab.DurchgangsDifferenz(2, 32, d));
  EXPECT_FALSE(KornTab{}.DurchgangsDifferenz(2, 8, d));
}

class KornauswertungMaterial : public ::testing::Test {
 protected:
  void SetUp() override {
    material.LeseZeilen(std::vector<std::string>{
        "SIEBTURM=0.063 0.125 0.25 0.5 1 2 4 8", "KL_D=0", "GR_D=4", "KL_D_DURCH_2=0", "GR_D_MAL_14=5.6",
        "GR_D_MAL_2=8", "VORSCHRIFT_START", "ID=A", "UEBERK_GR_D=85-99", "UEBERK_GR_D_MAL_2=100",
        "MAX_FEINANTEILE=gg|0|f<t>3<n>|LE_3|[f<t>3<n>@LE_3][f<t>10<n>@LE_10]|[@@@f<t>3<n>@LE_3]", "GROBFEIN=1",
        "FEINHEITSIEBLINIE=1", "ZWSIEB_A0=1|1||40|SP|70|1|1", "ZWSIEB_A1=1|0.5|2|20|SP|50|1|1",
        "ZWSIEB_C0=1|0.5|2|10|SP|60|1|1", "ZWSIEB_B0=0|2||||0|0",
        "SOLLKURVEN=[0/4][Sand][0,063 0|4 90][0,063 5|4 100][allg]", "VORSCHRIFT_STOPP"});
    siebe["4"] = "4";
    siebe["0"] = "0";
    // rows: < 0.063, 0.063-0.125, ... 4-8, > 8
    zeilen.anzahl = 9;
    // Row i holds the passing at tower sieve i: 2 at 0.063, 40 at 0.5, 95 at 4 and 100 at 8; index
    // 8 is the row past the tower.
    zeilen.durchgaenge = {"2", "10", "20", "40", "60", "80", "95", "100", "100"};
    zeilen.massen = {"2", "8", "10", "20", "20", "20", "15", "5", ""};
    zeilen.anteile = {"2", "8", "10", "20", "20", "20", "15", "5", ""};
    liste.SetzeMaterial(&material);
    liste.SetzeOhneUeberkorn(false);
    liste.SetzeVorschrift("A", true);
  }
  // A missing key gives "?", so an absent row fails every expectation instead of matching "".
  std::string Ist(const char* key) const {
    for (const auto& z : liste.Zeilen())
      if (z[CSollListe_eineVorsch::kSpalteArt] == key) return z[CSollListe_eineVorsch::kSpalteIstwert];
    return "?";
  }

  CMaterialDaten material;
  NennkornsiebMap siebe;
  Siebzeilen zeilen;
  CSollListe_eineVorsch liste;
};

TEST_F(KornauswertungMaterial, RowsWithoutPassingsGiveNoDifference) {
  // Masses above the dry mass leave every passing empty: nothing to subtract, nothing to judge.
  for (std::string& d : zeilen.durchgaenge) d.clear();
  CLogDia_generic d;
  CSiebkurve kurve;
  std::vector<VSE_DREIECK> vse;
  // Every passing is empty, so both intermediate sieve differences stay empty and no row gets a
  // verdict.
  WerteVorschriftAus({"A", &material, &siebe, &zeilen}, liste, d, kurve, vse);
  EXPECT_EQ(Ist("ZWSIEB_C0"), "");
  EXPECT_EQ(Ist("ZWSIEB_A1"), "");
  for (const auto& z : liste.Zeilen()) EXPECT_EQ(z[CSollListe_eineVorsch::kSpalteErfuellt], "") << z[0];
}

TEST_F(KornauswertungMaterial, ActualValuesChartAndMarks) {
  CLogDia_generic d;
  CSiebkurve kurve;
  std::vector<VSE_DREIECK> vse;
  WerteVorschriftAus({"A", &material, &siebe, &zeilen}, liste, d, kurve, vse);

  // Eight sieves give eight curve points; the last row adds none.
  EXPECT_EQ(d.kurvenPunkte.size(), 8u);  // rows 0 to n-2
  EXPECT_EQ(kurve.Punkte().size(), 8u);
  EXPECT_EQ(d.sollLinien.size(), 2u);
  EXPECT_EQ(Ist("UNTERK_KL_D"), "");  // d = 0 has no place on the log axis
  EXPECT_EQ(Ist("UEBERK_GR_D"), "95");
  // D×1.4 = 5.6 mm is not in the tower; 97 lies between 95 at 4 mm and 100 at 8 mm.
  EXPECT_EQ(Ist("UEBERK_GR_D_MAL_14"), "97");
  EXPECT_EQ(Ist("UEBERK_GR_D_MAL_2"), "100");
  EXPECT_EQ(Ist("GROBFEIN"), "40|CP/MP");
  // FM = (5 + 20 + 40 + 60 + 80 + 90) / 100 = 2.95
  EXPECT_EQ(Ist("FEINHEITSIEBLINIE"), "3.0|CF");
  EXPECT_EQ(Ist("MAX_FEINANTEILE"), "2.0");
  EXPECT_EQ(Ist("MIN_FEINANTEILE"), "2.0");
  // A0 has one sieve at 1 mm (passing 60). A1 and C0 span 0.5 to 2 mm, giving 80 - 40 = 40. B0 is
  // switched off by its leading 0.
  EXPECT_EQ(Ist("ZWSIEB_A0"), "60");
  EXPECT_EQ(Ist("ZWSIEB_A1"), "40");  // 80 - 40
  EXPECT_EQ(Ist("ZWSIEB_C0"), "40");
  EXPECT_EQ(Ist("ZWSIEB_B0"), "");
  // D: 85 and 99, 2D: 100, fines: 3; the outlined A0 marks are not in the triangle text.
  EXPECT_EQ(BildeDreieckText(d), "[h|4.000|85.000][r|4.000|99.000][h|8.000|100.000][r|0.063|3.000]");
  EXPECT_EQ(vse.size(), 4u);
  // Six chart triangles are the four filled marks plus the two outlined A0 marks, which the mark
  // vector leaves out.
  EXPECT_EQ(d.dreiecke.size(), 6u);
}

TEST_F(KornauswertungMaterial, NoDataAndNoRegulationNeverFail) {
  Siebzeilen leer;
  leer.anzahl = 9;
  leer.massen.assign(9, "");
  leer.anteile.assign(9, "");
  leer.durchgaenge.assign(9, "");
  CLogDia_generic d;
  CSiebkurve kurve;
  std::vector<VSE_DREIECK> vse;
  // Empty masses give no curve and no actual values.
  WerteVorschriftAus({"A", &material, &siebe, &leer}, liste, d, kurve, vse);
  EXPECT_TRUE(d.kurvenPunkte.empty());
  EXPECT_EQ(Ist("GROBFEIN"), "");
  EXPECT_EQ(Ist("MAX_FEINANTEILE"), "");
  CLogDia_generic e;
  // Without a regulation, material or rows, the call still lays out the chart grid and returns no
  // marks.
  WerteVorschriftAus({"", nullptr, nullptr, nullptr}, liste, e, kurve, vse);
  EXPECT_TRUE(vse.empty());
  EXPECT_EQ(e.gitterLinien.size(), 47u);
}

}  // namespace
}  // namespace kalmora
