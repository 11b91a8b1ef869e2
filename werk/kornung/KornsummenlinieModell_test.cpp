#include "werk/kornung/KornsummenlinieModell.h"

#include <gtest/gtest.h>

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {
namespace {

const std::string kBF(kSepBF);

class ModellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorschriften = {{"A", "Vorschrift A", "EN A", "Bereich A", ""}, {"B", "Vorschrift B", "EN B", "Bereich B", ""}};
    siebe = {{"0", "0"}, {"4", "4"}, {"8", "8"}};
  }
  void Material(std::vector<std::string> zeilen) { material.LeseZeilen(zeilen); }
  void Starte(const std::string& satz, const std::string& auswahl = "") {
    KornsummenlinieModellEingabe e;
    e.material = &material;
    e.vorschriften = &vorschriften;
    e.nennkornsiebe = &siebe;
    e.kornsummenlinie = satz;
    e.kennwertAuswahl = auswahl;
    e.datenOrdner = dir.path();
    m.Starte(e);
  }

  kalmora::TestTempDir dir;
  CMaterialDaten material;
  VorschriftenListe vorschriften;
  NennkornsiebMap siebe;
  CKornsummenlinieModell m;
};

TEST_F(ModellTest, RowLabelsFromTheTower) {
  Material({"SIEBTURM=0.063 2 4", "BASISTURM=0.063 2 4 8 16"});
  Starte("");
  EXPECT_EQ(m.beschriftung[0], "< 0.063");
  EXPECT_EQ(m.beschriftung[1], "0.063 - 2");
  EXPECT_EQ(m.beschriftung[2], "2 - 4");
  EXPECT_EQ(m.beschriftung[3], "4 - 8*");
  EXPECT_EQ(m.beschriftung[4], "Summe:");
  EXPECT_EQ(m.beschriftung[5], "");
  EXPECT_EQ(m.ZeilenAnzahl(), 4);

  CMaterialDaten ohneBasis;
  ohneBasis.LeseZeilen(std::vector<std::string>{"SIEBTURM=0.063 2 4"});
  material = ohneBasis;
  Starte("");
  EXPECT_EQ(m.beschriftung[3], "> 4");

  material = CMaterialDaten();
  Starte("");
  EXPECT_EQ(m.beschriftung[0], "< ");
  EXPECT_EQ(m.beschriftung[1], "> ");
  EXPECT_EQ(m.beschriftung[2], "Summe:");
}

TEST_F(ModellTest, TypingMassesAndTheRecordWrittenAtOk) {
  Material({"SIEBTURM=0.063 2 4", "VORSCHRIFT_START", "ID=A", "UEBERK_GR_D=85-99", "VORSCHRIFT_STOPP"});
  Starte("AUSWAAGEN" + kBF + "10;20;30;40;100|X" + kBF + "fremd|GUI_VORSCHRIFT" + kBF + "0");
  // The first total is the sum of the stored masses, the stored rest included.
  EXPECT_EQ(m.trockenmasse, "100.0");
  EXPECT_EQ(m.masse[4], "100.0");
  EXPECT_EQ(m.VorschriftId(), "A");

  m.trockenmasse = "1000";
  m.masse[1] = "200";
  m.masse[2] = "300";
  m.masse[3] = "450";
  m.Neuberechnung();
  EXPECT_EQ(m.masse[0], "50.0");
  EXPECT_EQ(m.anteil[0], "5.0");
  EXPECT_EQ(m.durchgang[0], "5.0");
  EXPECT_EQ(m.durchgang[1], "25");
  EXPECT_EQ(m.durchgang[2], "55");
  EXPECT_EQ(m.durchgang[3], "100");
  EXPECT_EQ(m.anteil[4], "100.0");
  EXPECT_EQ(m.gewaschen, "950.0");
  // The dry mass emptied: no rest and no washed sample stay from it.
  m.trockenmasse.clear();
  m.Neuberechnung();
  EXPECT_EQ(m.masse[0], "");
  EXPECT_EQ(m.gewaschen, "");
  EXPECT_EQ(m.anteil[1], "");
  m.trockenmasse = "1000";
  m.Neuberechnung();

  const KornsummenlinieModellAusgabe a = m.OK();
  kalmora::KeyValueMap satz;
  LeseListeInMap(a.kornsummenlinie, satz);
  EXPECT_EQ(satz["X"], "fremd");
  // The empty rows at the end leave no ";" behind; the sum row has no passing. The masses are
  // kept as typed; the dry mass typed, which the rows give only as 1000.0, is kept beside them.
  EXPECT_EQ(satz["AUSWAAGEN"], "50.0;200;300;450;1000.0");
  EXPECT_EQ(satz["TROCKENMASSE"], "1000");
  EXPECT_EQ(satz["PROZ"], "5.0;20.0;30.0;45.0;100.0");
  EXPECT_EQ(satz["SUMPROZ"], "5.0;25;55;100");
  EXPECT_EQ(satz["GUI_VORSCHRIFT"], "0");
  // NOUEBERKORN is written with an empty value.
  EXPECT_NE(a.kornsummenlinie.find("NOUEBERKORN" + kBF + "|"), std::string::npos);
  EXPECT_TRUE(a.hatDaten);
  EXPECT_EQ(a.kleiner0063, "5.0");
  EXPECT_EQ(a.dreiecke.at("A"), "");  // D = 4 mm is not in the nominal sieves given
  EXPECT_EQ(a.status, "9");
}

// Earlier builds stored the empty fields of all 25 rows (or one ";" more): an OK without a change
// hands the record back as it came; a changed mass writes the lists without the empty tail.
TEST_F(ModellTest, UnchangedListsWithTheEmptyTailOfEarlierBuildsKeepTheirText) {
  Material({"SIEBTURM=0.063 2 4"});
  const auto satz = [](int felder) {
    const auto liste = [felder](std::string gefuellt) {
      return gefuellt + std::string(static_cast<std::size_t>(felder - CountFields(gefuellt, ';')), ';');
    };
    return "AUSWAAGEN" + kBF + liste("50.0;200.0;300.0;450.0;1000.0") + "|GUI_VORSCHRIFT" + kBF + "0|NOUEBERKORN" +
           kBF + "|PROZ" + kBF + liste("5.0;20.0;30.0;45.0;100.0") + "|SUMPROZ" + kBF + liste("5.0;25;55;100");
  };
  for (const int felder : {25, 26}) {
    SCOPED_TRACE(felder);
    Starte(satz(felder));
    EXPECT_EQ(m.OK().kornsummenlinie, satz(felder));
    m.masse[1] = "210";
    m.Neuberechnung();
    kalmora::KeyValueMap neu;
    LeseListeInMap(m.OK().kornsummenlinie, neu);
    EXPECT_EQ(neu["AUSWAAGEN"], "40.0;210;300.0;450.0;1000.0");
    EXPECT_EQ(neu.count("TROCKENMASSE"), 0u) << "the rows give it as shown";
    EXPECT_EQ(neu["SUMPROZ"], "4.0;25;55;100");
  }
}

TEST_F(ModellTest, EmptyRowsBelow4mmAndBetweenFilledRowsBecomeZero) {
  Material({"SIEBTURM=0.063 2 4 8 16"});
  Starte("");
  m.trockenmasse = "1000";
  m.masse[4] = "";
  m.Neuberechnung();
  // Labels read as numbers: "< 0.063" and "> 16" count as 0, "0.063 - 2" as 0.063, "2 - 4" as 2.
  EXPECT_EQ(m.masse[1], "0.0");
  EXPECT_EQ(m.masse[2], "0.0");
  EXPECT_EQ(m.masse[5], "0.0");
  EXPECT_EQ(m.masse[3], "0.0");  // "4 - 8" lies below the filled "> 16"
  EXPECT_EQ(m.masse[4], "0.0");
  EXPECT_EQ(m.masse[0], "1000.0");

  CMaterialDaten grob;
  grob.LeseZeilen(std::vector<std::string>{"SIEBTURM=4 8 16", "BASISTURM=4 8 16 32"});
  material = grob;
  Starte("");
  m.trockenmasse = "1000";
  m.Neuberechnung();
  EXPECT_EQ(m.masse[1], "");  // "4 - 8": not below 4 mm, and nothing filled above it
  EXPECT_EQ(m.masse[3], "");  // "16 - 32*"
  m.masse[3] = "100";
  m.Neuberechnung();
  EXPECT_EQ(m.masse[1], "0.0");
  EXPECT_EQ(m.masse[2], "0.0");
}

TEST_F(ModellTest, TwentyFiveFieldsWhenTheRowsAreFull) {
  std::string turm = "SIEBTURM=";
  for (int i = 1; i <= 23; ++i) turm += std::to_string(i) + " ";
  Material({turm});
  Starte("");
  m.trockenmasse = "230";
  for (int i = 1; i <= 23; ++i) m.masse[static_cast<std::size_t>(i)] = "10";
  const KornsummenlinieModellAusgabe a = m.OK();
  const std::string auswaagen = SucheListenWert(a.kornsummenlinie, "AUSWAAGEN");
  EXPECT_EQ(CountFields(auswaagen, ';'), 25);
  EXPECT_EQ(GetField(auswaagen, ';', 24), "230.0");  // the sum row
  EXPECT_EQ(CKornsummenlinieModell::AnzahlSiebe(&material), 23);
}

TEST_F(ModellTest, SummaryStatusWithAndWithoutOversizeCheck) {
  Material({"SIEBTURM=0.063 2 4 8", "GR_D=4", "GR_D_MAL_2=8", "VORSCHRIFT_START", "ID=A", "UEBERK_GR_D_MAL_2=100",
            "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=B", "UEBERK_GR_D=85-90", "VORSCHRIFT_STOPP"});
  Starte("");
  m.trockenmasse = "100";
  m.masse[1] = "20";
  m.masse[2] = "20";
  m.masse[3] = "55";
  m.masse[4] = "0";
  m.Neuberechnung();
  KornsummenlinieModellAusgabe a = m.OK();
  EXPECT_EQ(a.status, "2");  // B: 95 % at D is above 90
  EXPECT_NE(a.ergebnisText.find("[A#UEBERK_GR_D_MAL_2="), std::string::npos);
  EXPECT_NE(a.ergebnisText.find("[B#UEBERK_GR_D="), std::string::npos);
  m.SetzeOhneUeberkorn(true);
  a = m.OK();
  EXPECT_EQ(a.status, "4");
  EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "NOUEBERKORN"), "1");
}

TEST_F(ModellTest, NegativeRestAndZeroSumGiveEmptySharesNeverNan) {
  Material({"SIEBTURM=0.063 2 4"});
  Starte("");
  m.trockenmasse = "100";
  m.masse[1] = "80";
  m.masse[2] = "30";
  m.Neuberechnung();
  EXPECT_EQ(m.anteil[1], "");
  EXPECT_EQ(m.durchgang[1], "");
  EXPECT_FALSE(m.HatErgebnis());
  m.trockenmasse = "0";
  m.masse[1] = "0";
  m.masse[2] = "0";
  m.Neuberechnung();
  const KornsummenlinieModellAusgabe a = m.OK();
  EXPECT_FALSE(a.hatDaten);
  EXPECT_EQ(a.kornsummenlinie.find("nan"), std::string::npos);
  EXPECT_EQ(a.kleiner0063, "-1.0");
  EXPECT_EQ(a.kennwerte, "k (Hazen) [m/s]" + kBF + "-|Bodengruppe" + kBF + "-");
}

// The curve runs through the passings of the masses, not through the whole percents shown: 8.54 %
// at 0.5 mm and 12.46 % at 1 mm (shown 9 and 12) put d10 at 0.5 * 2^(1.46 / 3.92) = 0.647 mm,
// where the shown passings put it at 0.630; U = 2 / 0.6473 is 3.1, not 3.2. A coarseness class
// is that of the passing as shown.
TEST_F(ModellTest, CharacteristicValuesComeFromThePassingsOfTheMasses) {
  Material({"SIEBTURM=0.063 0.5 1 2 4", "VORSCHRIFT_START", "ID=A", "GROBFEIN=1", "VORSCHRIFT_STOPP"});
  Starte("");
  m.trockenmasse = "1000";
  const char* massen[] = {"65.4", "39.2", "475.4", "400"};
  for (std::size_t i = 0; i < 4; ++i) m.masse[i + 1] = massen[i];
  m.Neuberechnung();
  m.WaehleVorschrift(0);
  EXPECT_EQ(m.durchgang[1], "9");
  EXPECT_EQ(m.durchgang[2], "12");
  EXPECT_EQ(m.Kennwerte().FormatiereKennwert(4), "0.647");  // d10
  EXPECT_EQ(m.Kennwerte().FormatiereKennwert(8), "2.000");  // d60
  EXPECT_EQ(m.Kennwerte().FormatiereKennwert(0), "3.1");    // U
  std::string grobfein;
  for (const auto& zeile : m.Liste().Zeilen())
    if (zeile[CSollListe_eineVorsch::kSpalteArt] == "GROBFEIN") grobfein = zeile[CSollListe_eineVorsch::kSpalteIstwert];
  EXPECT_EQ(grobfein, "9|CP");
}

// A stored grading gives values and verdicts exactly where its dialog gives them when opened:
// the verdicts its OK gives, and none for a grading the dialog refuses (residues above the dry
// mass, stored with the dry mass kept as a negative rest) or the lab number keeps without data.
TEST_F(ModellTest, AStoredGradingIsJudgedAsItsDialogJudgesItOrNotAtAll) {
  Material({"SIEBTURM=0.063 2 4 8", "GR_D=4", "GR_D_MAL_2=8", "VORSCHRIFT_START", "ID=A", "UEBERK_GR_D_MAL_2=100",
            "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=B", "UEBERK_GR_D=85-90", "VORSCHRIFT_STOPP"});
  struct Fall {
    const char* trockenmasse;
    const char* hatDaten;
    bool beurteilt;
  };
  const Fall faelle[] = {{"100", "[1]", true}, {"100", "", true},    {"100", "[0]", false},
                         {"90", "[1]", false}, {"90", "[0]", false}, {"", "[1]", false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.trockenmasse) + " " + f.hatDaten);
    Starte("");
    m.trockenmasse = f.trockenmasse;
    m.masse[1] = "20";
    m.masse[2] = "20";
    m.masse[3] = "55";
    m.masse[4] = "0";
    m.Neuberechnung();
    const KornsummenlinieModellAusgabe a = m.OK();
    const std::optional<GespeicherteKornung> g =
        BeurteileGespeicherteKornung(a.kornsummenlinie, f.hatDaten, material, &vorschriften, &siebe);
    ASSERT_EQ(g.has_value(), f.beurteilt);
    if (!g) continue;
    EXPECT_EQ(g->beurteilung.status, a.status);
    EXPECT_EQ(g->beurteilung.status, "2");
    EXPECT_EQ(g->beurteilung.ergebnisText, a.ergebnisText);
  }
}

TEST_F(ModellTest, MalformedRecordsNeverCrash) {
  Material({"SIEBTURM=0,063 x  2 ;4"});
  for (const std::string& satz : {std::string("|||"), "AUSWAAGEN" + kBF + ";;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;",
                                  "AUSWAAGEN" + kBF + "-5;abc;1e999;nan;inf|GUI_VORSCHRIFT" + kBF + "99",
                                  std::string("GUI_VORSCHRIFT") + kBF + "-7", std::string(kBF) + kBF}) {
    SCOPED_TRACE(satz);
    Starte(satz);
    EXPECT_EQ(m.VorschriftIndex(), -1);
    const KornsummenlinieModellAusgabe a = m.OK();
    EXPECT_EQ(a.kornsummenlinie.find("nan"), std::string::npos);
    EXPECT_EQ(a.kornsummenlinie.find("inf"), std::string::npos);
  }
}

TEST_F(ModellTest, EditorTextAndItsTakeOver) {
  Material({"SIEBTURM=0.063 2 4"});
  Starte("");
  m.trockenmasse = "2000";
  m.Neuberechnung();
  EXPECT_EQ(m.EditorText(), "[0.063;100.0;1][2;100;1][4;100;0]");  // everything is rest
  const std::string rest = m.masse[0];
  m.UebernimmEditorText("[0.063;10;1][2;35;1][4;100;0]");
  EXPECT_EQ(m.masse[1], "500.0");
  EXPECT_EQ(m.masse[2], "1300.0");
  EXPECT_EQ(m.durchgang[1], "35");
  EXPECT_EQ(m.EditorText(), "[0.063;10.0;1][2;35;1][4;100;0]");
}

TEST(EditorDurchgaenge, ReplacesThePassingsAndKeepsSizesAndMarks) {
  const std::string text = "[0,063;0.0;0][2;40;1][4;100.0;0]";
  EXPECT_EQ(SetzeEditorDurchgaenge(text, {0.04, 37.26, 100.0}), "[0,063;0.0;0][2;37.3;1][4;100.0;0]");
  // Fewer passings than points: the curve ends after them.
  EXPECT_EQ(SetzeEditorDurchgaenge(text, {5.0}), "[0,063;5.0;0]");
  EXPECT_EQ(SetzeEditorDurchgaenge(text, {}), "");
}

TEST_F(ModellTest, PrintValueSelectionAndItsDefaultsFile) {
  Material({"SIEBTURM=0.063 2 4"});
  Starte("", "#kw_U#");
  m.KennwertAuswahl(4, true);
  EXPECT_EQ(m.Auswahl(), "#kw_U#kw_d10#");
  m.KennwertAuswahl(0, false);
  EXPECT_EQ(m.Auswahl(), "#kw_d10#");
  EXPECT_TRUE(m.KennwertGewaehlt(4));
  EXPECT_FALSE(m.KennwertGewaehlt(0));

  // "#daten/#meta" does not exist: it is created.
  ASSERT_TRUE(m.SpeichereAlsStandard());
  std::string text;
  ASSERT_TRUE(ReadTextFile(KennwertVorgabeDatei(dir.path()), text));
  EXPECT_EQ(text, "#kw_d10#");

  CKornsummenlinieModell leer;
  KornsummenlinieModellEingabe e;
  e.material = &material;
  e.datenOrdner = dir.path();
  leer.Starte(e);
  EXPECT_EQ(leer.Auswahl(), "#kw_d10#");  // the default for a record without a selection
  e.kennwertAuswahl = "#kw_C#";
  leer.Starte(e);
  EXPECT_EQ(leer.Auswahl(), "#kw_C#");
  leer.KennwertAuswahl(1, true);
  EXPECT_EQ(leer.Auswahl(), "#kw_C#");

  FailingWriter kaputt(3);
  const kalmora::FileResult r = m.SpeichereAlsStandard(&kaputt);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  ASSERT_TRUE(ReadTextFile(KennwertVorgabeDatei(dir.path()), text));
  EXPECT_EQ(text, "#kw_d10#");  // the old default survives the failed write
}

TEST_F(ModellTest, TriangleTextsPerRegulationShownAndStsFromTheRegulationWithTargetCurves) {
  Material({"SIEBTURM=0.063 0.5 1 2 4 8 16 32 45", "GR_D=32", "WERKTYP_KORNZUSAMMENSETZUNG=0.5 16|1 24",
            "VORSCHRIFT_START", "ID=A", "UEBERK_GR_D=85-99",
            "SOLLKURVEN=[0/32]   x[Schotter TL SoB][0,063 2|31,5 90][0,063 8|31,5 100][allg]", "VORSCHRIFT_STOPP",
            "VORSCHRIFT_START", "ID=B", "UEBERK_GR_D=90-99", "VORSCHRIFT_STOPP"});
  siebe["32"] = "31.5";
  Starte("");
  m.trockenmasse = "1000";
  const char* massen[] = {"", "90", "80", "110", "140", "170", "190", "180", "40"};
  for (int i = 1; i <= 8; ++i) m.masse[static_cast<std::size_t>(i)] = massen[i];
  m.Neuberechnung();
  EXPECT_EQ(m.DreieckTexte().at(""), "");
  m.WaehleVorschrift(0);
  EXPECT_EQ(m.Diagramm().sollLinien.size(), 2u);
  EXPECT_EQ(m.DreieckTexte().at("A"), "[h|31.500|85.000][r|31.500|99.000]");
  m.WaehleVorschrift(1);
  EXPECT_EQ(m.DreieckTexte().at("B"), "[h|31.500|90.000][r|31.500|99.000]");
  EXPECT_TRUE(m.Diagramm().sollLinien.empty());
  const KornsummenlinieModellAusgabe a = m.OK();
  // B is shown and last, but only A has target curves.
  EXPECT_EQ(GetFieldBySeparator(a.stsTabelle, kBF, 0), "TYP;0_32");
  EXPECT_EQ(GetFieldBySeparator(a.stsTabelle, kBF, 1), "MATERIAL;Schotter");
  EXPECT_EQ(GetFieldBySeparator(a.stsTabelle, kBF, 9), "T1_IST_WERT;9;17;28;42;59;78");
  EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "GUI_VORSCHRIFT"), "1");
  EXPECT_FALSE(m.Kennwerte().FormatiereKennwert(4).empty());  // d10
}

}  // namespace
}  // namespace kalmora
