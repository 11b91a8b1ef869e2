#include "werk/labnr/Neubeurteilung.h"

#include <gtest/gtest.h>

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/labnr/LaborNr.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/ProctorTestHilfen.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

const std::string kBF(kSepBF);

// A lab number whose results were judged under regulation 001 against LA20, SI25 and an oversize
// of 90-99 %, now carrying a material that asks LA15, SI20 and 98-100 % (and 002 only determines
// the Los Angeles coefficient).
const std::string kDatei =
    "LABORNUMMER=HO-1\nWERK_ID=w1\n"
    "PC_LA_SPLITT=[1][Splitt 8/11{{ERGAENZENDE_BEZ}}|04.2024|8/11|18.7][18.7][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]\n"
    "001#PC_LA_SPLITT=[1][Splitt 8/11 |04.2024|8/11|18.7][18.7][][LA<t>20<n>|LA<t>20<n>|ja][]\n"
    "PC_LA_SPLITT_ROT_GRUEN_STATUS=1\n"
    "KORNFORM=21@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024\n"
    "001#KORNFORM=21@SI<t>25<n>@SI<t>25<n>@ja@04.2024\n"
    "KORNFORM_ROT_GRUEN_STATUS=1\n"
    "KORNSUMMENLINIE=AUSWAAGEN" +
    kBF + "10;90;200;300;350;50;0|SUMPROZ" + kBF + "1;10;30;60;95;100|GUI_VORSCHRIFT" + kBF +
    "0\n"
    "001#UEBERK_GR_D=11.2@90-99@95@1\n"
    "KORNSUMMENLINIE_ROT_GRUEN_STATUS=1\n"
    "STATUS_GEO_V2=911\nSTATUS_PCFS_V2=1\n\n"
    "VORSCHRIFTEN_START\n"
    "VORSCHRIFT_START\nID=001\nNAT_BEZ=TL A\nEURO_BEZ=\nANWENDUNGSBEREICH=\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\n"
    "VORSCHRIFT_STOPP\n"
    "VORSCHRIFT_START\nID=002\nNAT_BEZ=TL B\nEURO_BEZ=\nANWENDUNGSBEREICH=\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\n"
    "VORSCHRIFT_STOPP\n"
    "VORSCHRIFTEN_STOPP\n\n"
    "MATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Splitt 8/11\nKL_D=4\nGR_D=11.2\n"
    "SIEBTURM=0.063 2 4 8 11.2 16\nWERK_ID=w1\n\n"
    "VORSCHRIFT_START\nID=001\nRELEVANT=1\nGEOSEITE_IDS=KORNFORM_KORNFORM\n"
    "LA_SPLITT=gg|0|LA<t>15<n>|LE_15|[LA<t>15<n>@LE_15][LA<t>20<n>@LE_20][LA<t>25<n>@LE_25]|\n"
    "KORNFORM_KAT=gg|0|SI<t>20<n>|LE_20|[SI<t>20<n>@LE_20][SI<t>25<n>@LE_25]|\n"
    "UEBERK_GR_D=98-100\n"
    "VORSCHRIFT_STOPP\n"
    "VORSCHRIFT_START\nID=002\nRELEVANT=1\nLA_SPLITT=||NURERMITTELN|NURERMITTELN|\nVORSCHRIFT_STOPP\n"
    "MATERIALDEF_STOPP\n";

// The file written to a folder and read back, as the program opens a lab number of plant w1.
void Lies(const std::string& text, CLaborNr& nr) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  ASSERT_TRUE(WriteTextFile(pfad, text));
  ASSERT_TRUE(nr.LeseDatei(pfad, "w1", {}));
}

}  // namespace

TEST(Neubeurteilung, StoredResultsAreJudgedAgainstTheRequirementsOfTheMaterial) {
  CLaborNr nr;
  ASSERT_NO_FATAL_FAILURE(Lies(kDatei, nr));
  // D of the material is the nominal sieve 11.2 mm.
  const NennkornsiebMap nennkornsiebe = {{"11.2", "11.2"}};
  BeurteileErgebnisseNeu(nr, &nennkornsiebe);

  // The test: 18.7 gives the actual value 19 (the stored 18.7 is no source), which fails LA15; the
  // regulation that asks nothing but its value gets its text.
  EXPECT_EQ(nr.Wert("001#PC_LA_SPLITT"), "[1][Splitt 8/11 |04.2024|8/11|18.7][19][][LA<t>15<n>|LA<t>20<n>|nein][]");
  EXPECT_EQ(nr.Wert("002#PC_LA_SPLITT"), "[1][Splitt 8/11 |04.2024|8/11|18.7][19][][NURERMITTELN||ermittelt][]");
  EXPECT_EQ(nr.HoleRotGruenStatus("PC_LA_SPLITT"), 2);
  // The measured value and its template stay as stored; the actual value is the dialog's.
  EXPECT_EQ(ErgebnisGruppe(nr.Wert("PC_LA_SPLITT"), 2), "19");
  EXPECT_NE(nr.Wert("PC_LA_SPLITT").find("{{ERFUELLT}}"), std::string::npos);

  // The shape index: 21 fails SI20.
  EXPECT_EQ(nr.Wert("001#KORNFORM"), "21@SI<t>20<n>@SI<t>25<n>@nein@04.2024");
  EXPECT_EQ(nr.HoleRotGruenStatus("KORNFORM"), 2);

  // The grading: a passing of 95 % at D fails 98-100 %.
  EXPECT_EQ(nr.HoleRotGruenStatus("KORNSUMMENLINIE"), 2);
  EXPECT_EQ(nr.Wert("001#UEBERK_GR_D"), "11.2@98-100@95@0");

  // The status texts the list draws follow (general data, grading, shape index; the one test).
  EXPECT_EQ(nr.Wert("STATUS_GEO_V2"), "922");
  EXPECT_EQ(nr.Wert("STATUS_PCFS_V2"), "2");
}

TEST(Neubeurteilung, WhatIsNotStoredStaysAbsent) {
  // Nothing measured, no status texts: nothing to judge and no status text appears.
  std::string ohne = kDatei;
  ohne.erase(ohne.find("PC_LA_SPLITT="), ohne.find("VORSCHRIFTEN_START") - ohne.find("PC_LA_SPLITT="));
  CLaborNr nr;
  ASSERT_NO_FATAL_FAILURE(Lies(ohne, nr));
  const KeyValueMap vorher = nr.Werte();
  BeurteileErgebnisseNeu(nr, nullptr);
  EXPECT_EQ(nr.Werte(), vorher);
}

// The flow coefficient Ecs 31 from Ecse 31 and five times, judged "ja" against E_cs30 when it was
// stored. The material now asks another Los Angeles coefficient only: the coefficient keeps its
// value, its verdict and its status, and its record keeps every byte.
TEST(Neubeurteilung, AFlowCoefficientKeepsItsVerdictWhenAnotherRequirementChanges) {
  const std::string satz = "30.0@30.5@31.0@31.5@29.5@31@2.65@31@{{SOLL}}@{{IST}}@{{ERFUELLT}}@29.0@29.5@30.0@30.5@28.5";
  const std::string fuer001 = "30.0@30.5@31.0@31.5@29.5@31@2.65@31@E<t>cs<n>30@E<t>cs<n>30@ja@29.0@29.5@30.0@30.5@28.5";
  std::string text = kDatei;
  text.replace(
      text.find("KORNFORM="), 0,
      "FLIESSKOEFFIZIENT=" + satz + "\n001#FLIESSKOEFFIZIENT=" + fuer001 + "\nFLIESSKOEFFIZIENT_ROT_GRUEN_STATUS=1\n");
  text.replace(text.find("UEBERK_GR_D=98-100"), 0,
               "FLIESSKOEFFIZIENT_KAT=gg|0|E<t>cs<n>30|GE_30|[E<t>cs<n>30@GE_30]|\n");
  CLaborNr nr;
  ASSERT_NO_FATAL_FAILURE(Lies(text, nr));
  BeurteileErgebnisseNeu(nr, nullptr);
  EXPECT_EQ(nr.Wert("FLIESSKOEFFIZIENT"), satz);
  EXPECT_EQ(nr.Wert("001#FLIESSKOEFFIZIENT"), fuer001);
  EXPECT_EQ(nr.HoleRotGruenStatus("FLIESSKOEFFIZIENT"), 1);
}

// The Proctor density as the result dialog stores it from its worksheet: 2.06 shown, 2.0616 by the
// worksheet record beside it. Judged again against "at least 2.062", as the dialog judges it:
// the record's unrounded value, met, and stored with the digits that verdict rests on (2.062). A
// density typed by hand (no record that gives it, or one the record does not show) is judged as
// typed.
TEST(Neubeurteilung, AStoredProctorDensityIsJudgedByItsWorksheetsUnroundedValue) {
  const struct {
    const char* name;
    bool mitDatensatz;
    const char* dichte;
    int status;
    const char* gezeigt;  // the actual density as re-judging stores it
  } faelle[] = {{"from the worksheet", true, "2.06", 1, "2.062"},
                {"typed, no worksheet", false, "2.06", 2, "2.06"},
                {"typed over the worksheet's value", true, "2.061", 2, "2.06"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string d = f.dichte;
    const std::string ergebnis = "[1][0/32{{ERGAENZENDE_BEZ}}|04.2024||10.2 10.2 2.06 " + d + "][10.2|2.06][][" +
                                 "{{SOLL}}|{{IST}}|{{ERFUELLT}}][0]";
    std::string text = kDatei;
    text.replace(text.find("KORNFORM="), 0,
                 "PC_PROCTOR=" + ergebnis + "\n" +
                     (f.mitDatensatz ? "PC_PROCTOR_DATA=" + proctortest::FuenfPunkteDatensatz() + "\n" : ""));
    text.replace(text.find("UEBERK_GR_D=98-100"), 0, "PROCTOR=gg|0|X|GE_2.062|\n");
    CLaborNr nr;
    ASSERT_NO_FATAL_FAILURE(Lies(text, nr));
    BeurteileErgebnisseNeu(nr, nullptr);
    EXPECT_EQ(nr.HoleRotGruenStatus("PC_PROCTOR"), f.status) << nr.Wert("001#PC_PROCTOR");
    std::string erwartet = ergebnis;
    SetBracketGroup(erwartet, '[', ']', 2, std::string("10.2|") + f.gezeigt);
    EXPECT_EQ(nr.Wert("PC_PROCTOR"), erwartet);
  }
}

// A record its dialogs wrote, judged against the material it was judged against, keeps every byte.
TEST(Neubeurteilung, WithTheMaterialUnchangedNothingChanges) {
  CLaborNr nr;
  ASSERT_NO_FATAL_FAILURE(Lies(kDatei, nr));
  const NennkornsiebMap nennkornsiebe = {{"11.2", "11.2"}};
  BeurteileErgebnisseNeu(nr, &nennkornsiebe);
  const std::string einmal = nr.ErzeugeText();
  BeurteileErgebnisseNeu(nr, &nennkornsiebe);
  EXPECT_EQ(nr.ErzeugeText(), einmal);
}

// What the report prints comes from a judged copy: the record itself is not touched, and a
// verdict whose record nothing can read (a result without placeholders, a status without a result)
// is dropped there, never printed.
TEST(Neubeurteilung, AJudgedCopyLeavesTheRecordAndDropsVerdictsNothingCanRead) {
  std::string text = kDatei;
  text.replace(text.find("KORNFORM="), 0,
               "PC_POLIEREN=[1][Splitt|04.2024|8/11|55][55][][PSV<t>50<n>|PSV<t>50<n>|ja][]\n"
               "001#PC_POLIEREN=[1][Splitt|04.2024|8/11|55][55][][PSV<t>50<n>|PSV<t>50<n>|ja][]\n"
               "PC_POLIEREN_ROT_GRUEN_STATUS=1\nPC_FROST_ROT_GRUEN_STATUS=1\n");
  CLaborNr nr;
  ASSERT_NO_FATAL_FAILURE(Lies(text, nr));
  const std::string vorher = nr.ErzeugeText();
  const std::unique_ptr<CLaborNr> kopie = BeurteilteKopie(nr, nullptr);
  EXPECT_EQ(nr.ErzeugeText(), vorher);
  EXPECT_EQ(kopie->Wert("001#PC_LA_SPLITT"), "[1][Splitt 8/11 |04.2024|8/11|18.7][19][][LA<t>15<n>|LA<t>20<n>|nein][]");
  EXPECT_EQ(kopie->Wert("001#PC_POLIEREN"), "");
  EXPECT_EQ(kopie->HoleRotGruenStatus("PC_POLIEREN"), 9);
  EXPECT_EQ(kopie->HoleRotGruenStatus("PC_FROST"), 9);
  // "Material aktualisieren" keeps what it cannot judge.
  BeurteileErgebnisseNeu(nr, nullptr);
  EXPECT_EQ(nr.HoleRotGruenStatus("PC_POLIEREN"), 1);
  EXPECT_NE(nr.Wert("001#PC_POLIEREN"), "");
}

// The frost test of recycled material adds the share below 0.063 mm of the lab number's grading
// to mean 3: the share its dialog computes from the stored masses, never the stored
// KORNSUMMENLINIE_KLEINER0063, which an earlier OK left and may be stale. A record summed with a
// share the masses do not give (4.5, 6.5 > 5: "nein"), a grading the dialog refuses or none at
// all are judged as the dialog then judges them: without masses there is no sum and no verdict.
TEST(Neubeurteilung, TheFrostSumFollowsTheFinesOfTheGradingMasses) {
  const std::string werte = "04.2024|0/32|||1.0 2.0 3.0 1.0 1.0 1.0 2.0 2.0 2.0][2.0|1.0|2.0|6.5][][";
  const std::string vorlage =
      "{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|{{SOLL2}}|{{IST2}}|"
      "{{ERFUELLT2}}|{{SOLL3}}|{{IST3}}|{{ERFUELLT3}}][Wasser]";
  const std::string kornung = "KORNSUMMENLINIE=AUSWAAGEN" + kBF;
  const struct {
    const char* name;
    std::string grading;  // the grading's lines, replacing the file's
    const char* summe;
    const char* urteil;
    int status;
  } faelle[] = {
      // Masses of 1000 g with a rest of 45 g: 4.5 %.
      {"masses 4.5, stored 1.0", kornung + "45;55;200;300;350;50;0\nKORNSUMMENLINIE_KLEINER0063=1.0\n", "6.5", "nein",
       2},
      // The file's masses, a rest of 10 g: 1.0 %.
      {"masses 1.0, stored 4.5", kornung + "10;90;200;300;350;50;0\nKORNSUMMENLINIE_KLEINER0063=4.5\n", "3.0", "ja", 1},
      // The residues exceed the dry mass: the dialog computes no passing.
      {"refused, stored 4.5",
       kornung + "-10;100;200;300;350;60;0\nKORNSUMMENLINIE_HATDATEN=[0]\nKORNSUMMENLINIE_KLEINER0063=4.5\n", "", "",
       9},
      {"no masses, stored 4.5", "KORNSUMMENLINIE_KLEINER0063=4.5\n", "", "", 9},
      {"no grading", "", "", "", 9},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string text = kDatei;
    const std::size_t von = text.find("KORNSUMMENLINIE=");
    text.replace(von, text.find('\n', von) + 1 - von, f.grading);
    text.replace(text.find("KORNFORM="), 0,
                 "PC_WIDERSTAND_FROST_RC=[1][Splitt{{ERGAENZENDE_BEZ}}|" + werte + vorlage +
                     "\n001#PC_WIDERSTAND_FROST_RC=[1][Splitt |" + werte + "||||||||||max. 5||nein][Wasser]\n" +
                     "PC_WIDERSTAND_FROST_RC_ROT_GRUEN_STATUS=2\n");
    text.replace(text.find("UEBERK_GR_D=98-100"), 0, "WIDERST_FROST_RC_63_63=gg|0|max. 5|LE_5|[max. 5@LE_5]|\n");
    CLaborNr nr;
    ASSERT_NO_FATAL_FAILURE(Lies(text, nr));
    BeurteileErgebnisseNeu(nr, nullptr);
    EXPECT_EQ(ErgebnisFeld(nr.Wert("PC_WIDERSTAND_FROST_RC"), 2, 3), f.summe) << nr.Wert("PC_WIDERSTAND_FROST_RC");
    EXPECT_EQ(ErgebnisFeld(nr.Wert("001#PC_WIDERSTAND_FROST_RC"), 4, 11), f.urteil)
        << nr.Wert("001#PC_WIDERSTAND_FROST_RC");
    EXPECT_EQ(nr.HoleRotGruenStatus("PC_WIDERSTAND_FROST_RC"), f.status);
  }
}

}  // namespace kalmora

namespace kalmora {

// Which stored geometric values an older build took from a sheet that gives none: only a value
// equal to the share the shell-content sheet stored beside masses that give none, and a flakiness
// index stored with its sheet on beside masses that give none.
TEST(VeralteterGeoWert, OnlyTheSheetsOwnValueBesideInputsThatGiveNone) {
  const int muschel = GeoPruefNummer(HubKnopf::Muschelschalengehalt);
  const int platt = GeoPruefNummer(HubKnopf::Plattigkeit);
  std::string ohneDurchgang, mitDurchgang;
  for (int i = 0; i < 36; ++i) {
    ohneDurchgang += std::string(i == 8 ? "600" : i == 9 ? "400" : "") + "|";
    mitDurchgang += std::string(i == 8 ? "600" : i == 9 ? "400" : i == 21 ? "100" : "") + "|";
  }
  const struct {
    int nr;
    std::string satz;
    KeyValueMap neben;
    std::string veraltet;
  } faelle[] = {
      {muschel, "9@{{SOLL}}@{{IST}}@{{ERFUELLT}}", {{"MUSCHELSCHALENGEHALT_BERECHNUNG", "1000;;9;"}}, "9"},
      {muschel, "10@{{SOLL}}@{{IST}}@{{ERFUELLT}}", {{"MUSCHELSCHALENGEHALT_BERECHNUNG", "800;;10;"}}, "10"},
      {muschel, "9.0@{{SOLL}}@{{IST}}@{{ERFUELLT}}", {{"MUSCHELSCHALENGEHALT_BERECHNUNG", "1000;;9;"}}, "9.0"},
      {muschel, "7@{{SOLL}}@{{IST}}@{{ERFUELLT}}", {{"MUSCHELSCHALENGEHALT_BERECHNUNG", "1000;;9;"}}, ""},
      {muschel, "9@{{SOLL}}@{{IST}}@{{ERFUELLT}}", {{"MUSCHELSCHALENGEHALT_BERECHNUNG", "1000;90;9;"}}, ""},
      {muschel, "9@{{SOLL}}@{{IST}}@{{ERFUELLT}}", {}, ""},
      {muschel, "@{{SOLL}}@{{IST}}@{{ERFUELLT}}", {{"MUSCHELSCHALENGEHALT_BERECHNUNG", "1000;;9;"}}, ""},
      {platt,
       "19@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024",
       {{"PLATTIGKEITSKENNZAHL_B", ohneDurchgang}, {"PLATTIGKEITSKENNZAHL_B_BOOL", "1"}},
       "19"},
      {platt,
       "19@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024",
       {{"PLATTIGKEITSKENNZAHL_B", ohneDurchgang}, {"PLATTIGKEITSKENNZAHL_B_BOOL", "0"}},
       ""},
      {platt,
       "19@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024",
       {{"PLATTIGKEITSKENNZAHL_B", mitDurchgang}, {"PLATTIGKEITSKENNZAHL_B_BOOL", "1"}},
       ""},
      {platt, "19@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024", {{"PLATTIGKEITSKENNZAHL_B_BOOL", "1"}}, ""},
      {GeoPruefNummer(HubKnopf::Kornform),
       "19@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024",
       {{"KORNFORM_B", ""}, {"KORNFORM_B_BOOL", "1"}},
       ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.satz + " " + ValueOr(f.neben, "MUSCHELSCHALENGEHALT_BERECHNUNG") +
                 ValueOr(f.neben, "PLATTIGKEITSKENNZAHL_B_BOOL"));
    EXPECT_EQ(VeralteterGeoWert(f.nr, f.satz, f.neben), f.veraltet);
  }
}

}  // namespace kalmora
