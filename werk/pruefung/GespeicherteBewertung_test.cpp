#include "werk/pruefung/GespeicherteBewertung.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/DialogModellTestHilfen.h"
#include "werk/pruefung/AffinitaetErgebnis.h"
#include "werk/pruefung/AlkaliErgebnis.h"
#include "werk/pruefung/CbrJaNeinErgebnis.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/FrostErgebnis.h"
#include "werk/pruefung/FuellerErgebnis.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ProctorErgebnis.h"
#include "werk/pruefung/ProctorTestHilfen.h"
#include "werk/pruefung/RohWasserErgebnis.h"
#include "werk/pruefung/SchuettelabriebErgebnis.h"
#include "werk/pruefung/StandardErgebnis.h"
#include "werk/pruefung/ZweiKlassenErgebnis.h"

namespace kalmora {

using dialogmodell::kVorschriften;
using dialogmodell::Liste;
using dialogmodell::Material;
using dialogmodell::WieDerDialog;
using dialogmodell::WieDerGeoeffneteDialog;

// Generated from the catalogue: every test the hub lists, its result stored under one material's
// requirements and judged against another's, gives what its dialog gives under the other's with
// the same values: the texts per regulation (rows added and dropped) and the status.
TEST(GespeicherteBewertung, EveryListedTestJudgesAgainstTheRequirementsAsItsDialog) {
  const CMaterialDaten locker = Material("LE_50");
  const CMaterialDaten streng = Material("LE_5");
  const CMaterialDaten nurErmitteln = Material("NURERMITTELN");
  std::set<int> alle;
  for (int nr = 1; nr <= 101; ++nr) alle.insert(nr);
  const CMaterialDaten ohne = Material("LE_50", alle);
  const std::pair<const CMaterialDaten*, const CMaterialDaten*> wechsel[] = {
      {&locker, &locker},       {&locker, &streng}, {&streng, &locker},
      {&locker, &nurErmitteln}, {&ohne, &streng},   {&locker, &ohne}};
  std::set<PruefDialogArt> arten;
  int geaendert = 0;
  for (const int nr : PruefverfahrenReihenfolge) {
    const PRUEFVERFAHREN& e = SuchePruefverfahren(nr);
    if (e.code.empty() || e.IstVersteckt()) continue;
    arten.insert(SuchePruefDeskriptor(nr).dialog);
    for (const auto& [vorher, nachher] : wechsel) {
      SCOPED_TRACE(std::to_string(nr) + " " + std::string(e.code));
      const PruefErgebnis gespeichert = WieDerDialog(nr, *vorher);
      const PruefErgebnis erwartet = WieDerDialog(nr, *nachher);
      const std::optional<PruefErgebnis> neu =
          BeurteileGespeichertesErgebnis(nr, gespeichert.ergebnis, nachher, kVorschriften);
      ASSERT_TRUE(neu.has_value());
      EXPECT_EQ(neu->ergebnis, gespeichert.ergebnis);
      EXPECT_EQ(neu->proVorschrift, erwartet.proVorschrift);
      EXPECT_EQ(neu->status, erwartet.status);
      if (neu->status != gespeichert.status) ++geaendert;
    }
  }
  // Every kind of result dialog took part, and the requirements did change verdicts.
  EXPECT_EQ(arten.size(), 14u);
  EXPECT_GT(geaendert, 50);
}

TEST(GespeicherteBewertung, TheValueJudgedIsComputedFromTheStoredValuesNeverTakenFromAStoredMean) {
  const CMaterialDaten la15 = Material("LE_15");
  // Los Angeles: the single value 15.5 beside a stored actual value 15 (within half a unit of what
  // a sheet's unrounded value could have given): the dialog reopened computes 16 from 15.5, and so
  // does every reader.
  const std::string gespeichert =
      "[1][Splitt 8/11{{ERGAENZENDE_BEZ}}|05.2024|8/11|15.5][15][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]";
  const std::optional<PruefErgebnis> neu = BeurteileGespeichertesErgebnis(15, gespeichert, &la15, kVorschriften);
  ASSERT_TRUE(neu.has_value());
  EXPECT_EQ(neu->proVorschrift.at("01"), "[1][Splitt 8/11 (01)|05.2024|8/11|15.5][16][][K|K20|nein][]");
  EXPECT_EQ(neu->proVorschrift.at("02"), "[1][Splitt 8/11 (02)|05.2024|8/11|15.5][16][][NURERMITTELN||ermittelt][]");
  EXPECT_EQ(neu->status, "2");
  // Farther off, the same.
  const std::optional<PruefErgebnis> veraltet = BeurteileGespeichertesErgebnis(
      15, "[1][Splitt 8/11{{ERGAENZENDE_BEZ}}|05.2024|8/11|15.6][15][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]", &la15,
      kVorschriften);
  ASSERT_TRUE(veraltet.has_value());
  EXPECT_EQ(veraltet->proVorschrift.at("01"), "[1][Splitt 8/11 (01)|05.2024|8/11|15.6][16][][K|K20|nein][]");
  EXPECT_EQ(veraltet->status, "2");

  // The "<" mode of the chemical tests judges just below the limit typed, as the dialog does.
  const CMaterialDaten lt = Material("LT_0.5");
  const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(54));
  StandardWerte w;
  w.einzelwerte[0] = "0.5";
  w.kleiner = true;
  const PruefKopf kopf{"Splitt 8/11", "05.2024", "8/11", ""};
  const PruefErgebnis vorher =
      BerechneStandardErgebnis(54, zeile, kopf, w, Liste(la15, SuchePruefverfahren(54).code, 54));
  const PruefErgebnis dialog =
      BerechneStandardErgebnis(54, zeile, kopf, w, Liste(lt, SuchePruefverfahren(54).code, 54));
  const std::optional<PruefErgebnis> klein = BeurteileGespeichertesErgebnis(54, vorher.ergebnis, &lt, kVorschriften);
  ASSERT_TRUE(klein.has_value());
  EXPECT_EQ(klein->proVorschrift, dialog.proVorschrift);
  EXPECT_EQ(klein->status, dialog.status);
}

// A bound with more decimals than the value shown judges the unrounded mean of the stored values,
// as the dialog does when it is reopened and confirmed: stored under a material that asks for
// little, judged again under one whose finer bound the shown value would meet, the verdict is the
// dialog's "nein", and the value is shown with the digits that verdict rests on, as the dialog
// shows it.
TEST(GespeicherteBewertung, AFinerBoundJudgesTheStoredValuesUnroundedAsTheDialogDoes) {
  const CMaterialDaten locker = Material("LE_50");
  const struct {
    int nr;
    const char* bedingung;
    std::vector<std::string> getippt;
    const char* zeigt;  // a row that names the value names it as shown
  } faelle[] = {
      {15, "LE_18.71", {"18.72", "18.72", "18.72", "18.72", "18.72"}, ""},  // shown 18.7
      {12, "LE_40.3", {"40.4", "40.4", "40.4"}, ""},                        // shown 40
      // Frost of recycled material: the mean 0.74 of 0.063 to 0.71 mm, shown 0.7.
      {47, "LE_0.71", {"", "", "", "0.74", "0.74", "", "", "", ""}, ""},
      // Heat: the loss 6.04, shown 6.0; the change 11.83, shown 11.8.
      {22,
       "LE_6.01",
       {"6.04", "6.04", "6.04", "31.50", "32.10", "31.90", "19.80", "20.20", "20.00"},
       "[<=6.01|11.8|nein]"},
      {22, "LE_11.81", {"6", "6", "6", "31.50", "32.10", "31.90", "19.80", "20.20", "20.00"}, "[<=11.81|11.83|nein]"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.nr) + " " + f.bedingung);
    const CMaterialDaten fein = Material(f.bedingung);
    const PruefErgebnis gespeichert = WieDerDialog(f.nr, locker, f.getippt);
    const PruefErgebnis dialog = WieDerDialog(f.nr, fein, f.getippt);
    ASSERT_EQ(dialog.status, "2");
    EXPECT_NE(dialog.proVorschrift.at("01").find(f.zeigt), std::string::npos) << dialog.proVorschrift.at("01");
    const std::optional<PruefErgebnis> neu =
        BeurteileGespeichertesErgebnis(f.nr, gespeichert.ergebnis, &fein, kVorschriften);
    ASSERT_TRUE(neu.has_value());
    EXPECT_EQ(neu->ergebnis, dialog.ergebnis);
    EXPECT_EQ(neu->proVorschrift, dialog.proVorschrift);
    EXPECT_EQ(neu->status, dialog.status);
  }
}

// Proctor and CBR have no sheet behind the actual value they store: an actual value their stored
// values do not give is stale, and the value the dialog has from them is judged and written back.
TEST(GespeicherteBewertung, AStaleActualValueWithoutASheetGivesWayToTheDialogs) {
  int cbr = 0;
  for (const int nr : PruefverfahrenReihenfolge)
    if (cbr == 0 && SuchePruefDeskriptor(nr).dialog == PruefDialogArt::Cbr) cbr = nr;
  ASSERT_NE(cbr, 0);
  const CMaterialDaten locker = Material("LE_50");
  const struct {
    int nr;
    const char* bedingung;
    std::vector<std::string> getippt;
    const char* veraltet;  // group 2 as a stale record holds it
  } faelle[] = {
      // The dry density 2.10 meets the bound; the stale 1.90 would not.
      {ProctorPruefNr(), "GE_2.00", {"7.0", "7.2", "2.10", "2.10"}, "7.2|1.90"},
      // The CBR value typed, 23.6, stored as the actual value instead of the 24 it rounds to.
      {cbr, "GE_24", {"96", "2.5", "23.6", "0.3"}, "23.6"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.nr) + " " + f.veraltet);
    const CMaterialDaten fein = Material(f.bedingung);
    const PruefErgebnis gespeichert = WieDerDialog(f.nr, locker, f.getippt);
    std::string veraltet = gespeichert.ergebnis;
    SetBracketGroup(veraltet, '[', ']', 2, f.veraltet);
    ASSERT_NE(veraltet, gespeichert.ergebnis);
    const PruefErgebnis dialog = WieDerGeoeffneteDialog(f.nr, fein, veraltet);
    const std::optional<PruefErgebnis> neu = BeurteileGespeichertesErgebnis(f.nr, veraltet, &fein, kVorschriften);
    ASSERT_TRUE(neu.has_value());
    EXPECT_EQ(neu->ergebnis, gespeichert.ergebnis);
    EXPECT_EQ(neu->proVorschrift, dialog.proVorschrift);
    EXPECT_EQ(neu->status, dialog.status);
  }
}

// A Proctor result stored beside a worksheet whose curve its inputs refuse (a maximum of 178.93
// Mg/m³ from near-equal water contents, which OK once stored as 178.93): re-judging, the hub and the
// report judge no value, whatever the stored one; the same result beside the published points is
// judged.
TEST(GespeicherteBewertung, AProctorResultBesideARefusedCurveIsNotJudged) {
  const auto datensatz = [](const std::vector<std::pair<const char*, const char*>>& punkte) {
    ProctorEingabe e;
    UebernehmeZylinder(e, ZylinderAusGeraetesatz("999|A|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"));
    e.manuell = true;
    for (std::size_t c = 0; c < punkte.size(); ++c) {
      e.spalten[c].w = punkte[c].first;
      e.spalten[c].delta = "1.0";
      e.spalten[c].mzmf = punkte[c].second;
    }
    e.rhoS = "2.65";
    CProctorDatensatz d;
    ProctorDiagrammDaten g;
    SpeichereProctor(e, BerechneProctor(e, d, g), d);
    return d;
  };
  // ρd 2.012, 2.063, 2.113, 2.006 at 5.45, 5.4495, 5.4505, 10.0 %.
  CProctorDatensatz abgelehnt =
      datensatz({{"5.45", "5833.2"}, {"5.4495", "5879.6"}, {"5.4505", "5925.2"}, {"10.0", "5906.4"}});
  ASSERT_FALSE(ProctorKurveAbgelehnt(abgelehnt.Text()).empty());
  EXPECT_EQ(abgelehnt.HoleFeld(3, 5), "") << "the worksheet stores none";
  abgelehnt.SetzeFeld(3, 5, "178.930");  // as an older worksheet stored it
  const CProctorDatensatz gut = datensatz({{"6.2", "5790.6"}, {"8.1", "5889.9"}, {"9.9", "5956.5"}});
  ASSERT_TRUE(ProctorKurveAbgelehnt(gut.Text()).empty());

  const CMaterialDaten m = Material("GE_2.00");
  const PruefErgebnis gespeichert = WieDerDialog(ProctorPruefNr(), m, {"7.4", "7.4", "178.93", "178.93"});
  ASSERT_NE(gespeichert.proVorschrift.at("01").find("|ja"), std::string::npos) << gespeichert.proVorschrift.at("01");
  for (const bool beiAbgelehnt : {true, false}) {
    SCOPED_TRACE(beiAbgelehnt ? "refused curve" : "sound curve");
    const KeyValueMap neben = {{"PC_PROCTOR_DATA", (beiAbgelehnt ? abgelehnt : gut).Text()}};
    const std::optional<PruefErgebnis> neu =
        BeurteileGespeichertesErgebnis(ProctorPruefNr(), gespeichert.ergebnis, &m, kVorschriften, std::nullopt, neben);
    ASSERT_TRUE(neu.has_value());
    const std::string& zeile = neu->proVorschrift.at("01");
    if (beiAbgelehnt) {
      EXPECT_EQ(zeile.find("|ja"), std::string::npos) << zeile;
      EXPECT_EQ(zeile.find("|nein"), std::string::npos) << zeile;
      EXPECT_EQ(ErgebnisFeld(neu->ergebnis, 2, 1), "");
      EXPECT_NE(neu->status, "1");
    } else {
      EXPECT_NE(zeile.find("|ja"), std::string::npos) << zeile;
    }
  }
}

// An older result of an ordinary curve (a flat top: its maximum 0.004 above the highest point)
// keeps its verdict when its hub, the question or the report judge it again beside its worksheet.
TEST(GespeicherteBewertung, AProctorResultOfAFlatTopKeepsItsVerdict) {
  const std::string datensatz =
      proctortest::PunkteDatensatz({{8.6, 2.195}, {9.7, 2.196}, {11.7, 2.193}, {13.0, 2.152}}, "");
  EXPECT_EQ(ProctorKurveAbgelehnt(datensatz), "");
  const CMaterialDaten m = Material("GE_2.00");
  const PruefErgebnis gespeichert = WieDerDialog(ProctorPruefNr(), m, {"10.5", "10.5", "2.20", "2.20"});
  ASSERT_EQ(ErgebnisGruppe(gespeichert.ergebnis, 2), "10.5|2.20");
  const std::optional<PruefErgebnis> neu = BeurteileGespeichertesErgebnis(
      ProctorPruefNr(), gespeichert.ergebnis, &m, kVorschriften, std::nullopt, {{"PC_PROCTOR_DATA", datensatz}});
  ASSERT_TRUE(neu.has_value());
  EXPECT_EQ(neu->ergebnis, gespeichert.ergebnis);
  EXPECT_NE(neu->proVorschrift.at("01").find("|ja"), std::string::npos) << neu->proVorschrift.at("01");
  EXPECT_EQ(neu->status, gespeichert.status);
}

// A CBR value is a per cent of the standard load: one stored outside 0 to 100 % (1e9, a slip
// such as 4000 for 40,00) by an older build is judged by no reader, whatever the stored verdict.
TEST(GespeicherteBewertung, ACbrValueOutsideItsRangeIsNotJudgedAgain) {
  int cbr = 0;
  for (const int nr : PruefverfahrenReihenfolge)
    if (cbr == 0 && SuchePruefDeskriptor(nr).dialog == PruefDialogArt::Cbr) cbr = nr;
  ASSERT_NE(cbr, 0);
  const CMaterialDaten m = Material("GE_24");
  const PruefErgebnis gut = WieDerDialog(cbr, m, {"96", "2.5", "24", "0.1"});
  ASSERT_NE(gut.proVorschrift.at("01").find("|ja"), std::string::npos) << gut.proVorschrift.at("01");
  for (const char* wert : {"1e9", "4000", "-3", "100.4"}) {
    SCOPED_TRACE(wert);
    // As an older build stored it: the value typed and its actual value.
    std::string gespeichert = gut.ergebnis;
    SetBracketGroup(gespeichert, '[', ']', 1, "x|05.2024|0/32|96 2.5 " + std::string(wert) + " 0.1");
    SetBracketGroup(gespeichert, '[', ']', 2, CbrIstwert(wert).empty() ? wert : CbrIstwert(wert));
    const std::optional<PruefErgebnis> neu = BeurteileGespeichertesErgebnis(cbr, gespeichert, &m, kVorschriften);
    ASSERT_TRUE(neu.has_value());
    const std::string& zeile = neu->proVorschrift.at("01");
    EXPECT_EQ(zeile.find("|ja"), std::string::npos) << zeile;
    EXPECT_EQ(zeile.find("|nein"), std::string::npos) << zeile;
    EXPECT_EQ(ErgebnisGruppe(neu->ergebnis, 2), "") << neu->ergebnis;
    EXPECT_NE(neu->status, "1");
    EXPECT_NE(neu->status, "2");
    // What the stored values hold stays as typed.
    EXPECT_EQ(LeseCbrErgebnis(neu->ergebnis).cbr, wert);
    // The dialog opened on it judges nothing either.
    const PruefErgebnis dialog = WieDerGeoeffneteDialog(cbr, m, gespeichert);
    EXPECT_EQ(dialog.proVorschrift.at("01").find("|ja"), std::string::npos) << dialog.proVorschrift.at("01");
    EXPECT_EQ(ErgebnisGruppe(dialog.ergebnis, 2), "") << dialog.ergebnis;
  }
  for (const char* wert : {"0", "100", "99.6"}) {
    const PruefErgebnis moeglich = WieDerDialog(cbr, Material("LE_101"), {"96", "2.5", wert, "0.1"});
    EXPECT_NE(moeglich.proVorschrift.at("01").find("|ja"), std::string::npos) << wert;
  }
}

TEST(GespeicherteBewertung, AResultWithoutPlaceholdersIsLeftAsItIs) {
  const CMaterialDaten m = Material("LE_5");
  for (const char* ergebnis : {"", "[1][x|05.2024|8/11|12][12][][K|K20|ja][]"})
    EXPECT_FALSE(BeurteileGespeichertesErgebnis(15, ergebnis, &m, kVorschriften).has_value()) << ergebnis;
  // A number outside the catalogue has no dialog.
  EXPECT_FALSE(
      BeurteileGespeichertesErgebnis(0, "[1][x][12][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", &m, kVorschriften).has_value());
}

}  // namespace kalmora

namespace kalmora {

// Values an earlier build took from a sheet that gives no result from the stored raw data (voids:
// trial 3 without its mass) are not judged again, as the dialog takes none of them; the same
// values beside raw data that gives them, or beside a value typed by hand, are.
TEST(GespeicherteBewertung, ValuesOfASheetThatGivesNoResultAreNotJudged) {
  const CMaterialDaten material = Material("LE_50");
  const int nr = 76;
  const std::string key = "PC_" + std::string(SuchePruefverfahren(nr).code) + "_BERECHNUNG";
  const std::string ohneMittel = "[20.00;20.00;20.00][15.01;15.01;][2.70]";
  const std::string komplett = "[20.00;20.00;20.00][15.01;15.01;15.04][2.70]";
  struct Fall {
    std::vector<std::string> werte;
    std::string rohdaten;
    std::string istwert;  // after judging again
  };
  const Fall faelle[] = {
      {{"45.1", "45.1", ""}, ohneMittel, ""},
      {{"45.1", "45.1", ""}, "", "45.1"},              // no raw data: as typed
      {{"45.1", "45.1", "45.0"}, ohneMittel, "45.1"},  // the third typed by hand
      {{"45.1", "45.1", "45.0"}, komplett, "45.1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.rohdaten + " " + f.werte[2]);
    const PruefErgebnis gespeichert = WieDerDialog(nr, material, f.werte);
    ASSERT_EQ(ErgebnisGruppe(gespeichert.ergebnis, 2), "45.1");
    const std::optional<PruefErgebnis> neu = BeurteileGespeichertesErgebnis(
        nr, gespeichert.ergebnis, &material, kVorschriften, std::nullopt, {{key, f.rohdaten}});
    ASSERT_TRUE(neu.has_value());
    EXPECT_EQ(ErgebnisGruppe(neu->ergebnis, 2), f.istwert);
    bool urteil = false;
    for (const auto& [id, text] : neu->proVorschrift) urteil = urteil || text.find("|ja") != std::string::npos;
    EXPECT_EQ(urteil, !f.istwert.empty());
  }
}

}  // namespace kalmora

namespace kalmora {

// Frost rows an earlier build took from a weigh-in sheet that gives no mean from the stored raw
// data (portion 2 without its Einwaage): the row gets no mean and no verdict when judged again;
// the same values beside raw data that gives them, or typed by hand over the sheet, stand.
TEST(GespeicherteBewertung, FrostRowsOfASheetThatGivesNoResultAreNotJudged) {
  const CMaterialDaten material = Material("LE_50");
  const std::string ohneMittel = "[2000.0;1979.0;;1979.0;2000.0;1979.0;]";
  const std::string komplett = "[2000.0;1979.0;2000.0;1979.0;2000.0;1979.0;]";
  struct Fall {
    int nr;
    std::string schluessel;  // the raw data's key after "PC_" + code
    std::size_t zeile;       // the row the sheet fills
    std::vector<std::string> zeilenwerte;
    std::string rohdaten;
    std::string mittel;  // after judging again
  };
  const Fall faelle[] = {
      {47, "_BERECHNUNG1", 2, {"1.1", "", "1.1"}, ohneMittel, ""},
      {47, "_BERECHNUNG1", 2, {"1.1", "", "1.1"}, "", "1.1"},             // no raw data: as typed
      {47, "_BERECHNUNG1", 2, {"1.1", "1.0", "1.1"}, ohneMittel, "1.1"},  // typed by hand
      {47, "_BERECHNUNG1", 2, {"1.1", "1.1", "1.1"}, komplett, "1.1"},
      {51, "_BERECHNUNG2", 0, {"1.1", "", "1.1"}, ohneMittel, ""},
      {51, "_BERECHNUNG2", 0, {"1.1", "1.1", "1.1"}, komplett, "1.1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.nr) + " " + f.rohdaten + " " + f.zeilenwerte[1]);
    std::vector<std::string> werte = {"2.0", "2.0", "2.0", "1.0", "1.0", "1.0", "0.5", "0.5", "0.5"};
    if (f.nr == 51) werte[3] = werte[4] = werte[5] = "";
    for (std::size_t k = 0; k < 3; ++k) werte[f.zeile * 3 + k] = f.zeilenwerte[k];
    const PruefErgebnis gespeichert = WieDerDialog(f.nr, material, werte);
    ASSERT_EQ(ErgebnisFeld(gespeichert.ergebnis, 2, static_cast<int>(f.zeile)), "1.1");
    const std::string key = "PC_" + std::string(SuchePruefverfahren(f.nr).code) + f.schluessel;
    const std::optional<PruefErgebnis> neu = BeurteileGespeichertesErgebnis(
        f.nr, gespeichert.ergebnis, &material, kVorschriften, std::nullopt, {{key, f.rohdaten}});
    ASSERT_TRUE(neu.has_value());
    EXPECT_EQ(ErgebnisFeld(neu->ergebnis, 2, static_cast<int>(f.zeile)), f.mittel);
    // The row's list judges nothing without the mean.
    bool urteil = false;
    for (const auto& [id, text] : neu->proVorschrift) {
      urteil = urteil || text.find("|1.1|ja") != std::string::npos || text.find("|1.1|nein") != std::string::npos;
    }
    if (f.mittel.empty()) {
      EXPECT_FALSE(urteil);
    }
  }
}

}  // namespace kalmora
