#include "werk/zeugnis/ZeugnisDruckauswahl.h"

#include <gtest/gtest.h>

#include "common/Separators.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/basis/GepackteListen.h"
#include "werk/kornung/KornsummenlinieModell.h"
#include "werk/labnr/LaborNr.h"
#include "werk/pruefung/ProctorTestHilfen.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

const VorschriftenListe kVorschriften{{"001", "TL SoB", "EN 13242", "Schichten ohne Bindemittel", "0"},
                                      {"002", "TL Asphalt", "EN 13043", "Asphalt", "0"}};
const NennkornsiebMap kNennkornsiebe{{"0", "0"}, {"32", "31.5"}};

struct Fall {
  std::string diagrammDrucken;       // the material's row under 001
  std::string auswahl;               // KORNSUMMENLINIE_KENNWERTAUSWAHL
  std::string proctorFlag;           // group 5 of the Proctor result
  std::string kornsummenlinie = {};  // the grading record; empty: a sieve analysis of 1000 g
  std::string hatDaten = {};         // KORNSUMMENLINIE_HATDATEN; empty: none stored
};

// A 0/32 mix with a sieve analysis of 1000 g and a Proctor test; regulation 001 limits the
// oversize at D and asks for the Proctor test, 002 asks for neither.
std::unique_ptr<CLaborNr> LaborNr(const TestTempDir& dir, const Fall& f) {
  const std::string s(kSepBF);
  const std::string kornsummenlinie =
      f.kornsummenlinie.empty() ? "AUSWAAGEN" + s + "30;120;150;200;180;120;100;80;20;0|GUI_VORSCHRIFT" + s + "1"
                                : f.kornsummenlinie;
  const std::string text =
      "WERK_ID=w1\nLABORNUMMER=HO-1\nMATERIALBEZEICHNUNG=0/32 STS\nPROBENAHME_DATUM=20240403\n"
      "KORNSUMMENLINIE=" +
      kornsummenlinie + (f.hatDaten.empty() ? "" : "\nKORNSUMMENLINIE_HATDATEN=" + f.hatDaten) +
      "\nKORNSUMMENLINIE_KENNWERTAUSWAHL=" + f.auswahl +
      "\nPC_PROCTOR=[1][x|02.04.2024||5.2 5.2 2.10 2.10][5.2|2.10][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][" + f.proctorFlag +
      "]\nPC_PROCTOR_DIA=4.0 6.0 8.0 10.0|2.00 2.05 2.10 2.15|5.0 6.0 7.0 8.0|2.05 2.10 2.12 2.08|5.0 6.0 7.0 "
      "8.0|2.05 2.10 2.12 2.08|0.0 10.0 15.0 20.0|2.65 2.08 1.90 1.73|\n"
      "\n\n\nVORSCHRIFTEN_START\n" +
      SchreibeVorschriftenText(kVorschriften) +
      "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Gemisch 0/32\n"
      "SIEBTURM=0.063 0.5 2 5.6 11.2 16 22.4 31.5 45\nKL_D=0\nGR_D=32\nGR_D_MAL_14=45\nGR_D_MAL_2=63\nWERK_ID=w1\n\n"
      "VORSCHRIFT_START\nID=001\nRELEVANT=1\nDIAGRAMM_DRUCKEN=" +
      f.diagrammDrucken +
      "\nUEBERK_GR_D=85-99\nUEBERK_GR_D_MAL_2=100\nPROCTOR=||NURERMITTELN|NURERMITTELN|\nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=002\nRELEVANT=1\nLA_SPLITT=gg|0||0.5-2.0|\nVORSCHRIFT_STOPP\n"
      "\nMATERIALDEF_STOPP\n\n";
  const fs::path pfad = dir / "#1.labnr";
  EXPECT_TRUE(WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", kVorschriften));
  return nr;
}

std::vector<std::string> Titel(const PdfDruckauswahl& d) {
  std::vector<std::string> t;
  for (const auto& [titel, wert] : d.kennwerte) t.push_back(titel);
  return t;
}

}  // namespace

TEST(ZeugnisDruckauswahl, SieblinieWieImDialogUndNurWoDasMaterialSieDruckt) {
  TestTempDir dir;
  auto nr = LaborNr(dir, {"1", "#kw_U#kw_d60#", "1"});

  const PdfDruckauswahl mit = BaueDruckauswahl(*nr, "001", kNennkornsiebe, dir.path());
  ASSERT_TRUE(mit.sieblinieDrucken);
  // The chart the grading dialog shows for 001: curve, points and the two limit triangles at D.
  KornsummenlinieModellEingabe e{
      nr->HoleMaterial(), nr->HoleVorschriften(), &kNennkornsiebe, nr->Wert("KORNSUMMENLINIE"), "", dir.path()};
  CKornsummenlinieModell dialog;
  dialog.Starte(e);
  dialog.WaehleVorschrift(0);
  EXPECT_EQ(mit.sieblinie.kurvenLinien.size(), dialog.Diagramm().kurvenLinien.size());
  EXPECT_EQ(mit.sieblinie.kurvenPunkte.size(), 9u);  // one per sieve
  ASSERT_EQ(mit.sieblinie.dreiecke.size(), dialog.Diagramm().dreiecke.size());
  EXPECT_EQ(BildeDreieckText(mit.sieblinie), "[h|31.500|85.000][r|31.500|99.000][h|63.000|100.000]");
  EXPECT_EQ(mit.sieblinie.xTexte.size(), 11u);

  // Regulation 002 and a row that says "nein" print no chart; the values stay.
  const PdfDruckauswahl ohne = BaueDruckauswahl(*nr, "002", kNennkornsiebe, dir.path());
  EXPECT_FALSE(ohne.sieblinieDrucken);
  EXPECT_TRUE(ohne.sieblinie.kurvenLinien.empty());
  EXPECT_EQ(Titel(ohne), (std::vector<std::string>{"U [-]", "d60 [mm]"}));
  auto nein = LaborNr(dir, {"", "#kw_U#", "1"});
  EXPECT_FALSE(BaueDruckauswahl(*nein, "001", kNennkornsiebe, dir.path()).sieblinieDrucken);
}

TEST(ZeugnisDruckauswahl, KennwerteNachAuswahlSonstNachVorgabe) {
  TestTempDir dir;
  fs::create_directories(KennwertVorgabeDatei(dir.path()).parent_path());
  ASSERT_TRUE(WriteTextFile(KennwertVorgabeDatei(dir.path()), "#kw_d10#kw_Bodengruppe#"));
  struct {
    const char* auswahl;
    std::vector<std::string> titel;
  } const faelle[] = {
      {"#kw_U#kw_d60#", {"U [-]", "d60 [mm]"}},
      {"#kw_d60#kw_U#", {"U [-]", "d60 [mm]"}},  // table order, not click order
      {"", {"d10 [mm]", "Bodengruppe"}},         // nothing chosen: the defaults file
      {"#", {}},                                 // every box cleared
  };
  for (const auto& f : faelle) {
    auto nr = LaborNr(dir, {"1", f.auswahl, "0"});
    const PdfDruckauswahl d = BaueDruckauswahl(*nr, "001", kNennkornsiebe, dir.path());
    EXPECT_EQ(Titel(d), f.titel) << f.auswahl;
  }
  // The values are the curve's: d60 between 50 % at 5.6 mm and 68 % at 11.2 mm, log-interpolated.
  auto nr = LaborNr(dir, {"1", "#kw_d60#", "0"});
  const PdfDruckauswahl d = BaueDruckauswahl(*nr, "001", kNennkornsiebe, dir.path());
  ASSERT_EQ(d.kennwerte.size(), 1u);
  EXPECT_EQ(d.kennwerte[0].second, "8.231");
}

TEST(ZeugnisDruckauswahl, ProctorDiagrammNurMitHaken) {
  TestTempDir dir;
  auto mit = LaborNr(dir, {"", "#", "1"});
  const PdfDruckauswahl a = BaueDruckauswahl(*mit, "001", kNennkornsiebe, dir.path());
  EXPECT_EQ(a.proctorDiagramm,
            "4.0@6.0@8.0@10.0|2.00@2.05@2.10@2.15|5.0@6.0@7.0@8.0|2.05@2.10@2.12@2.08|5.0@6.0@7.0@8.0|2.05@2.10@2.12@"
            "2.08|0.0@10.0@15.0@20.0|2.65@2.08@1.90@1.73|");
  // Not asked for by the regulation, or the box not set: no chart.
  EXPECT_TRUE(BaueDruckauswahl(*mit, "002", kNennkornsiebe, dir.path()).proctorDiagramm.empty());
  auto ohne = LaborNr(dir, {"", "#", "0"});
  EXPECT_TRUE(BaueDruckauswahl(*ohne, "001", kNennkornsiebe, dir.path()).proctorDiagramm.empty());
}

// A record with the worksheet's inputs prints the chart the worksheet draws from them, never a
// chart summary stored beside them by an earlier run.
TEST(ZeugnisDruckauswahl, ProctorDiagrammAusDenEingabenDesArbeitsblatts) {
  TestTempDir dir;
  auto nr = LaborNr(dir, {"", "#", "1"});
  const std::string datensatz = proctortest::FuenfPunkteDatensatz();
  nr->SetzeWert("PC_PROCTOR_DATA", datensatz);
  CProctorDatensatz arbeitsblatt(datensatz);
  ProctorEingabe eingabe = LadeProctorEingabe(arbeitsblatt);
  ProctorDiagrammDaten diagramm;
  BerechneProctor(eingabe, arbeitsblatt, diagramm);
  ASSERT_TRUE(diagramm.zeichenbar);
  const std::string erwartet = BildeProctorDiagrammText(diagramm, arbeitsblatt);
  const std::string gedruckt = BaueDruckauswahl(*nr, "001", kNennkornsiebe, dir.path()).proctorDiagramm;
  EXPECT_EQ(gedruckt, erwartet);
  EXPECT_EQ(gedruckt.find("2.00@2.05@2.10@2.15"), std::string::npos) << "the stored summary of an earlier run";
  // Inputs that give no curve: the stored summary, as before.
  nr->SetzeWert("PC_PROCTOR_DATA", "{}{}{||||}");
  EXPECT_NE(BaueDruckauswahl(*nr, "001", kNennkornsiebe, dir.path()).proctorDiagramm.find("2.00@2.05@2.10@2.15"),
            std::string::npos);
}

// A worksheet whose optimum lies at the edge of its measured points (they only rise): the value
// stands, and the report says where it lies, with the chart or without; not beside a result typed
// over the worksheet's, nor beside a curve that falls on both sides.
TEST(ZeugnisDruckauswahl, ProctorOptimumAmRandDesGemessenenBereichs) {
  TestTempDir dir;
  const std::string steigend = proctortest::PunkteDatensatz({{4.0, 1.95}, {6.0, 2.00}, {8.0, 2.05}}, "2.65");
  for (const char* flag : {"1", "0"}) {
    SCOPED_TRACE(flag);
    auto nr = LaborNr(dir, {"", "#", flag});
    nr->SetzeWert("PC_PROCTOR_DATA", steigend);
    nr->SetzeWert("PC_PROCTOR", std::string("[1][x|02.04.2024||8.0 8.0 2.05 2.05][8.0|2.05][][{{SOLL}}|{{IST}}|{{"
                                            "ERFUELLT}}][") +
                                    flag + "]");
    const PdfDruckauswahl a = BaueDruckauswahl(*nr, "001", kNennkornsiebe, dir.path());
    EXPECT_NE(a.proctorHinweis.find("am Rand des gemessenen Bereichs"), std::string::npos) << a.proctorHinweis;
    EXPECT_NE(a.proctorHinweis.find("nassesten"), std::string::npos) << a.proctorHinweis;
    EXPECT_EQ(a.proctorDiagramm.empty(), std::string(flag) == "0");
    // Not asked for by the regulation: nothing.
    EXPECT_EQ(BaueDruckauswahl(*nr, "002", kNennkornsiebe, dir.path()).proctorHinweis, "");
    // Typed over: the worksheet's edge is not that result's.
    nr->SetzeWert("PC_PROCTOR", std::string("[1][x|02.04.2024||9.0 9.0 2.10 2.10][9.0|2.10][][{{SOLL}}|{{IST}}|{{"
                                            "ERFUELLT}}][") +
                                    flag + "]");
    EXPECT_EQ(BaueDruckauswahl(*nr, "001", kNennkornsiebe, dir.path()).proctorHinweis.find("am Rand"),
              std::string::npos);
  }
  auto nr = LaborNr(dir, {"", "#", "0"});
  nr->SetzeWert("PC_PROCTOR_DATA", proctortest::FuenfPunkteDatensatz());
  nr->SetzeWert("PC_PROCTOR", "[1][x|02.04.2024||10.2 10.2 2.06 2.06][10.2|2.06][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][0]");
  EXPECT_EQ(BaueDruckauswahl(*nr, "001", kNennkornsiebe, dir.path()).proctorHinweis, "");
}

TEST(ZeugnisDruckauswahl, ZeugnisModellNimmtDieAuswahlJeLabornummer) {
  TestTempDir dir;
  auto nr = LaborNr(dir, {"1", "#kw_U#", "1"});
  PdfZeugnis modell;
  modell.labornummern.resize(2);
  modell.labornummern[0].labornummer = "HO-1";
  modell.labornummern[0].gefunden = true;
  modell.labornummern[1].labornummer = "weg";
  ErgaenzeDruckauswahl(modell, "001", {nr.get()}, kNennkornsiebe, dir.path());
  EXPECT_TRUE(modell.labornummern[0].druck.sieblinieDrucken);
  EXPECT_FALSE(modell.labornummern[0].druck.proctorDiagramm.empty());
  EXPECT_FALSE(modell.labornummern[1].druck.sieblinieDrucken);
  EXPECT_TRUE(modell.labornummern[1].druck.kennwerte.empty());
}

// A grading its dialog refuses prints no chart and no characteristic value. The residues of the
// 1000 g sample add up to 1200 g: the record an earlier dialog stored (the rest of 100 g it had shown
// before in place of the dry mass, "[0]" beside it) printed U 50.8 and the soil group "GU, GT"
// computed from 1300 g nobody weighed; the record the dialog stores now keeps the dry mass as a
// negative rest. Neither prints anything, whether the lab number says "[0]", nothing or (by hand)
// "[1]"; the analysis the dialog accepts prints its values.
TEST(ZeugnisDruckauswahl, EineVomDialogAbgelehnteSiebanalyseDrucktNichts) {
  TestTempDir dir;
  const std::string s(kSepBF);
  const std::string rest = "|GUI_VORSCHRIFT" + s + "0|NOUEBERKORN" + s + "|PROZ" + s + "|SUMPROZ" + s;
  const std::string frueher = "AUSWAAGEN" + s + "100.0;100.0;100.0;100.0;300.0;300.0;300.0;0.0;0.0;0.0" + rest;
  const std::string jetzt = "AUSWAAGEN" + s + "-200.0;100.0;100.0;100.0;300.0;300.0;300.0;0.0;0.0;0.0" + rest;
  const std::string zuViel = "AUSWAAGEN" + s + "-800.0;0.0;0.0;0.0;20.0;60.0;100.0;2500.0;120.0;0.0" + rest;
  struct {
    std::string satz;
    std::string hatDaten;
    bool gedruckt;
  } const faelle[] = {
      {frueher, "[0]", false}, {frueher, "", false},   {jetzt, "[0]", false}, {jetzt, "[1]", false},
      {zuViel, "[0]", false},  {zuViel, "[1]", false}, {"", "[1]", true},  // the accepted analysis of 1000 g
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.satz + " " + f.hatDaten);
    auto nr = LaborNr(dir, {"1", "#kw_U#kw_d10#kw_d85#kw_Bodengruppe#", "0", f.satz, f.hatDaten});
    const PdfDruckauswahl d = BaueDruckauswahl(*nr, "001", kNennkornsiebe, dir.path());
    EXPECT_EQ(d.sieblinieDrucken, f.gedruckt);
    if (f.gedruckt) {
      EXPECT_EQ(Titel(d), (std::vector<std::string>{"U [-]", "d10 [mm]", "d85 [mm]", "Bodengruppe"}));
      continue;
    }
    EXPECT_TRUE(d.sieblinie.kurvenPunkte.empty());
    EXPECT_TRUE(d.kennwerte.empty()) << (d.kennwerte.empty() ? "" : d.kennwerte[0].first + " " + d.kennwerte[0].second);
  }
}

}  // namespace kalmora
