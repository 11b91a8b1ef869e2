// Every place that rounds a value for display, storage or a verdict rounds its decimal value, half
// away from zero: each row below meets a decimal tie that binary holds just below it (2.05 as
// 2.0499999999999998) and must round it up, as a lab does by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/basis/WerteHilfen.h"
#include "werk/kornung/KornKennwerte.h"
#include "werk/kornung/Kornauswertung.h"
#include "werk/kornung/KornsummenlinieModell.h"
#include "werk/kornung/LogDiaGeneric.h"
#include "werk/kornung/SiebanalyseTabelle.h"
#include "werk/kornung/Siebkurve.h"
#include "werk/kornung/StsTabelle.h"
#include "werk/labnr/LaborNr.h"
#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/FrostErgebnis.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/RohWasserErgebnis.h"
#include "werk/pruefung/Schlagversuch.h"
#include "werk/pruefung/SchuettelabriebErgebnis.h"
#include "werk/pruefung/StandardErgebnis.h"
#include "werk/pruefung/ZweiKlassenErgebnis.h"
#include "werk/stammdaten/Verlaufswerte.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace {

// The exact value of `x` lies below the decimal `tie` (both positive, same integer digits).
bool HaeltDarunter(double x, const std::string& tie) {
  const std::string exakt = FormatFixed(x, 30);
  return exakt.substr(0, exakt.find('.')) == tie.substr(0, tie.find('.')) && exakt < tie;
}

std::string Zeile(int nr) { return FormatierePruefverfahren(SuchePruefverfahren(nr)); }

// The grading dialog's model started on `material` under its first regulation.
void StarteKornung(CKornsummenlinieModell& m, const CMaterialDaten& material, const VorschriftenListe& vorschriften,
                   const NennkornsiebMap& siebe, const TestTempDir& dir) {
  KornsummenlinieModellEingabe e;
  e.material = &material;
  e.vorschriften = &vorschriften;
  e.nennkornsiebe = &siebe;
  e.kornsummenlinie = "GUI_VORSCHRIFT" + std::string(kSepBF) + "0";
  e.datenOrdner = dir.path();
  m.Starte(e);
}

// The grading dialog's model on a tower 0.063 / 2 / 4 whose fines must be at most 5.0 %: 10000 g
// with 505 g below 0.063 mm.
KornsummenlinieModellAusgabe FeinanteilDerSiebung() {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"SIEBTURM=0.063 2 4", "VORSCHRIFT_START", "ID=A",
                                               "MAX_FEINANTEILE=gg|0|UF<t>5<n>|LE_5.0|[UF<t>5<n>@LE_5.0]|",
                                               "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"A", "Vorschrift A", "EN A", "Bereich A", ""}};
  const NennkornsiebMap siebe = {{"0", "0"}, {"4", "4"}};
  TestTempDir dir;
  CKornsummenlinieModell m;
  StarteKornung(m, material, vorschriften, siebe, dir);
  m.trockenmasse = "10000";
  m.masse[1] = "1995";
  m.masse[2] = "3000";
  m.masse[3] = "4500";
  m.Neuberechnung();
  return m.OK();
}

// The measured differences of the plant-typical table of a 0/32 whose passings at 1 and 2 mm are
// 24.6 and 55.1 (shown 25 and 55).
std::string SiebdifferenzenDerTabelle() {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "SIEBTURM=0.063 0.5 1 2 4 8 16 32 45", "GR_D=32", "VORSCHRIFT_START", "ID=A",
      "SOLLKURVEN=[0/32]   x[Schotter TL SoB][0,063 2|31,5 90][0,063 8|31,5 100][allg]", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"A", "Vorschrift A", "EN A", "Bereich A", ""}};
  const NennkornsiebMap siebe = {{"32", "31.5"}};
  TestTempDir dir;
  CKornsummenlinieModell m;
  StarteKornung(m, material, vorschriften, siebe, dir);
  m.trockenmasse = "1000";
  const char* massen[] = {"", "100", "146", "305", "200", "149", "100", "0", "0"};
  for (std::size_t i = 1; i < std::size(massen); ++i) m.masse[i] = massen[i];
  m.Neuberechnung();
  return GetFieldBySeparator(m.OK().stsTabelle, kSepBF, 10);
}

// A report of one lab number whose frost test of recycled material (fraction 0.063 to 0.71 mm,
// at most 2.0 %) was entered as 2.1 and 2.0.
PdfPruefZeile FrostImBericht() {
  const VorschriftenListe vorschriften{{"001", "TL", "EN", "Bereich", "0"}};
  TestTempDir dir;
  const std::string text =
      "WERK_ID=w1\nLABORNUMMER=L-1\nMATERIALBEZEICHNUNG=RC\nPROBENAHME_DATUM=20240403\n\n\n\nVORSCHRIFTEN_START\n" +
      SchreibeVorschriftenText(vorschriften) +
      "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=RC 0/32\nWERK_ID=w1\n\n"
      "VORSCHRIFT_START\nID=001\nRELEVANT=1\nWIDERST_FROST_RC_71=gg|0|F2|LE_2.0|\nVORSCHRIFT_STOPP\n\n"
      "MATERIALDEF_STOPP\n\n";
  EXPECT_TRUE(WriteTextFile(dir / "#l1.labnr", text));
  CLaborNr nr;
  EXPECT_TRUE(nr.LeseDatei(dir / "#l1.labnr", "w1", vorschriften));
  std::array<CSollListe_eineAnford, 3> listen;
  for (int i = 0; i < 3; ++i) {
    listen[static_cast<std::size_t>(i)].FuelleVorschriften(*nr.HoleVorschriften());
    listen[static_cast<std::size_t>(i)].SetzeMaterial(nr.HoleMaterial());
    listen[static_cast<std::size_t>(i)].SetzePruefverfahren(43 + i);
  }
  FrostErgebnisEingabe e;
  e.pruefNr = 47;
  e.werte = {"", "", "", "2.1", "2.0", "", "", "", ""};
  const PruefErgebnis r = BaueFrostErgebnis(PruefKopf{"0/32", "03.2024", "", ""}, e,
                                            FrostListen{&listen[0], &listen[1], &listen[2], nullptr});
  nr.UebernehmeErgebnis("PC_WIDERSTAND_FROST_RC", r.ergebnis, r.proVorschrift, r.status);
  ZEUGN_ITEM z = NeuesZeugnis("5/17-#/24", "w1", "[001=TL]", "20240610");
  z.SetzeWert("V_001_ZEUGNISODERBEFUND", "1");
  z.SetzeWert("V_001_LABNUMMERN", "[L-1]");
  const PdfZeugnis m = BaueZeugnisModell(z, "001", {}, vorschriften, {&nr}, {});
  EXPECT_EQ(m.labornummern.size(), 1u);
  EXPECT_EQ(m.labornummern.empty() ? 0u : m.labornummern[0].zeilen.size(), 1u);
  return m.labornummern.empty() || m.labornummern[0].zeilen.empty() ? PdfPruefZeile{} : m.labornummern[0].zeilen[0];
}

// The actual value of an intermediate-sieve row `key` of a grading whose passings at 0.5 and 2 mm
// are 24.6 and 55.1 (shown 25 and 55): each row asks for the difference of the two.
std::string Zwischensieb(const char* key) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"SIEBTURM=0.063 0.125 0.25 0.5 1 2 4 8", "VORSCHRIFT_START", "ID=A",
                                               "ZWSIEB_A1=1|0.5|2|20|SP|50|1|1", "ZWSIEB_C0=1|0.5|2|10|SP|60|1|1",
                                               "VORSCHRIFT_STOPP"});
  Siebzeilen z;
  z.anzahl = 9;
  z.anteile = {"2.0", "8.0", "10.0", "4.6", "10.0", "20.5", "15.0", "29.9", ""};
  z.massen = z.anteile;
  z.durchgaenge = {"2.0", "10", "20", "25", "35", "55", "70", "100", "100"};
  CSollListe_eineVorsch liste;
  liste.SetzeMaterial(&material);
  liste.SetzeOhneUeberkorn(false);
  liste.SetzeVorschrift("A", true);
  CLogDia_generic diagramm;
  CSiebkurve kurve;
  std::vector<VSE_DREIECK> dreiecke;
  WerteVorschriftAus({"A", &material, nullptr, &z}, liste, diagramm, kurve, dreiecke);
  for (const auto& zeile : liste.Zeilen())
    if (zeile[CSollListe_eineVorsch::kSpalteArt] == key) return zeile[CSollListe_eineVorsch::kSpalteIstwert];
  return "?";
}

struct Stelle {
  const char* wo;
  double gehalten;       // the value as binary holds it
  const char* schwelle;  // the decimal tie it stands for
  std::function<std::string()> gerundet;
  const char* erwartet;
};

TEST(EinmalGerundet, EveryPlaceThatRoundsRoundsADecimalTieHeldJustBelowUp) {
  const double mittel = (2.1 + 2.0) / 2;
  const Stelle stellen[] = {
      {"the number helper", mittel, "2.05", [&] { return FormatFixed(mittel, 1); }, "2.1"},
      {"sheet cell: loss of a weigh-in row", (1000.0 - 959.5) * (100 / 1000.0), "4.05",
       [] {
         return BerechneBlatt(EinwaageRueckwaageBlatt(40, 2), {{"E1", "1000"}, {"R1", "959.5"}})["ew1"];
       },
       "4.1"},
      {"sheet cell: Los Angeles loss", (5000.0 - 3017.5) * (100 / 5000.0), "39.65",
       [] {
         return BerechneBlatt(LASplittSchotterBlatt(15, 0), {{"E", "5000"}, {"R", "3017.5"}})["ew"];
       },
       "39.7"},
      {"dialog mean: standard dialog", mittel, "2.05",
       [] {
         return BerechneStandardIstwert(6, Zeile(6), {"2.1", "2.0"}, false).istwert;
       },
       "2.1"},
      {"dialog mean: frost", mittel, "2.05",
       [] {
         return BerechneFrost(47, {"2.1", "2.0"}, 3, false, "").mittel[0];
       },
       "2.1"},
      {"dialog mean: particle density", (2.6 + 2.61) / 2, "2.605",
       [] {
         return BerechneRohWasser(7, {"2.6", "2.61"}).mittel[0];
       },
       "2.61"},
      {"dialog mean: water absorption of the densities", mittel, "2.05",
       [] {
         return BerechneRohWasser(7, {"", "", "", "", "", "", "", "", "", "", "", "", "2.1", "2.0"}).mittel[3];
       },
       "2.1"},
      {"dialog mean: shaking abrasion", mittel, "2.05",
       [] {
         return BerechneSchuettelabrieb(83, {"2.10", "2.00"}, true).mittel[0];
       },
       "2.1"},
      {"dialog mean: paired test, loss", mittel, "2.05",
       [] {
         return BerechneLaSz(22, {"2.1", "2.0"}).mittel[0];
       },
       "2.1"},
      {"paired change", (27.56 + 24.36 + 20.87) / 3 - (26.92 + 23.31 + 17.01) / 3, "1.85",
       [] {
         return BerechneLaSz(22, {"", "", "", "27.56", "24.36", "20.87", "26.92", "23.31", "17.01"}).ergebnis;
       },
       "1.9"},
      {"grading share", 505.0 * (100 / 10000.0), "5.05",
       [] {
         SiebanalyseTabelle t;
         t.Initialisiere(4);
         t.SetzeEingaben("505;1000;3000;5495;", "10000");
         return GetField(t.HoleErgebnisse().anteile, ';', 0);
       },
       "5.1"},
      {"grading passing", 0.1 + 4.1 + 0.3, "4.5",
       [] {
         SiebanalyseTabelle t;
         t.Initialisiere(4);
         t.SetzeEingaben("1;41;3;955;", "1000");
         return GetField(t.HoleErgebnisse().durchgaenge, ';', 2);
       },
       "5"},
      {"fines of the grading", 505.0 * (100 / 10000.0), "5.05", [] { return FeinanteilDerSiebung().kleiner0063; },
       "5.1"},
      {"fines judged", 505.0 * (100 / 10000.0), "5.05",
       [] {
         const std::string text = FeinanteilDerSiebung().ergebnisText;
         return text.find("[A#MAX_FEINANTEILE=0.063@UF<t>5<n>|LE_5.0@5.1@0@") != std::string::npos ? "nein" : text;
       },
       "nein"},
      {"grading curve: coefficient of uniformity", 0.106 / 0.04, "2.65",
       [] {
         KornKennwerte k;
         k.d10 = 0.04;
         k.d30 = 0.07;
         k.d60 = 0.106;
         k.Berechne();
         return FormatFixed(k.U, 1);
       },
       "2.7"},
      {"the engine's rounding to the bound", mittel, "2.05",
       [&] { return FormatiereWieVorlage("2.0", FormatExponent(mittel, 16)); }, "2.1"},
      {"the engine's verdict", mittel, "2.05",
       [&] {
         int urteil = -1;
         PruefeAnforderung("|1|F2|LE_2.0|", FormatExponent(mittel, 16), "X", urteil);
         return urteil == kNichtErfuellt ? std::string("nein") : std::to_string(urteil);
       },
       "nein"},
      {"the report", mittel, "2.05",
       [] {
         const PdfPruefZeile z = FrostImBericht();
         return z.ist + " " + z.urteil;
       },
       "2.1 M.-% nicht erfüllt"},
      {"the mean of a polished-stone entry", (((0 + 65.1) + 0.7) + 0.1 + 0.1) * 0.25, "16.5",
       [] { return PsvMittel("65.1", "0.7", "0.1", "0.1"); }, "17"},
      {"plant-typical tolerance range", 4.6 - 2.1, "2.5", [] { return BildeToleranzbereiche("4.6", "2.1"); }, "3-7"},
  };
  for (const Stelle& s : stellen) {
    SCOPED_TRACE(s.wo);
    EXPECT_TRUE(HaeltDarunter(s.gehalten, s.schwelle)) << FormatFixed(s.gehalten, 30);
    EXPECT_EQ(s.gerundet(), s.erwartet);
  }
}

// Places that rounded with a bias or by steps of their own now round the value once, as by hand:
// a value a little below a tie rounds down, a difference is taken of the unrounded values.
TEST(EinmalGerundet, PlacesThatRoundedOnTheirOwnRoundTheValueOnceAsByHand) {
  const struct {
    const char* wo;
    std::function<std::string()> gerundet;
    const char* erwartet;
  } stellen[] = {
      // 20.0 g of 200.1 g on the 8 mm sieve: 90.004998 % passing on each sieve.
      {"impact value of chippings",
       [] {
         return BerechneBlatt(SchlagversuchBlatt(), {{"masse1_0", "20.0"},
                                                     {"masse1_1", "0"},
                                                     {"masse1_2", "0"},
                                                     {"masse1_3", "0"},
                                                     {"masse1_4", "0"},
                                                     {"masse1_5", "180.1"}})
             .at("sz1");
       },
       "90.00"},
      {"impact value of ballast: 22.549994",
       [] {
         return BerechneBlatt(SchotterschlagBlatt(), {{"einwaage1", "905.1"}, {"ueber81", "701.0"}}).at("sd1");
       },
       "22.5"},
      // Means 48.05 and 60.3 (shown 48.1): an increase of 12.25, half-way between 12.0 and 12.5.
      {"ring and ball increase",
       [] {
         return BerechneBlatt(RingKugelBlatt(), {{"a1", "48.0"}, {"a2", "48.1"}, {"b1", "60.3"}, {"b2", "60.3"}})
             .at("erhoehung");
       },
       "12.5"},
      {"ring and ball: a fall of a quarter degree",
       [] {
         return BerechneBlatt(RingKugelBlatt(), {{"a1", "48.2"}, {"a2", "48.2"}, {"b1", "48.0"}, {"b2", "47.9"}})
             .at("erhoehung");
       },
       "-0.5"},
      {"ring and ball: no change",
       [] {
         return BerechneBlatt(RingKugelBlatt(), {{"a1", "48.2"}, {"a2", "48.2"}, {"b1", "48.2"}, {"b2", "48.1"}})
             .at("erhoehung");
       },
       "0.0"},
      // Means 40.55 and 50.05, shown 41 and 50: the change is 9.5.
      {"two-class change",
       [] {
         return BerechneZweiKlassen(FormatierePruefverfahren(SuchePruefverfahren(12)), 13,
                                    {{"40.5", "40.6", "", "", ""}, {"50.1", "50.0", "", "", ""}})
             .differenz;
       },
       "10"},
      {"difference of passings from the curve", [] { return Zwischensieb("ZWSIEB_A1"); }, "31"},
      {"difference of passings from the rows", [] { return Zwischensieb("ZWSIEB_C0"); }, "31"},
      {"differences of passings in the plant-typical table", [] { return SiebdifferenzenDerTabelle(); },
       "T2_IST_DIFF;31;20;15;10"},
      {"plant-typical tolerance range of 12.499996 +- 5", [] { return BildeToleranzbereiche("12.499996", "5"); },
       "7-17"},
  };
  for (const auto& s : stellen) {
    SCOPED_TRACE(s.wo);
    EXPECT_EQ(s.gerundet(), s.erwartet);
  }
}

}  // namespace

}  // namespace kalmora
