#include "werk/anforderung/SollListe.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Separators.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

using kalmora::kSepBF;

VORSCHRIFT Vorschrift(const std::string& id, const std::string& feinKeinVergleich = "") {
  return VORSCHRIFT{id, "TL " + id, "EN " + id, "Beton", feinKeinVergleich};
}

// "<¿<" id "¿" text ">¿>"
std::string Teil(const std::string& id, const std::string& text) {
  const std::string bf(kSepBF);
  return "<" + bf + "<" + id + bf + text + ">" + bf + ">";
}

// ---------------------------------------------------------------------------------------------
// Single-test list

class EineAnfordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorschriften = {Vorschrift("01"), Vorschrift("02"), Vorschrift("03"), Vorschrift("04")};
    auto& v = material.Vorschriften();
    v["01"]["LA"] = "|1|LA~<t>~30|LE_30|[LA~<t>~20@LE_20][LA~<t>~30@LE_30][LA~<t>~40@LE_40]|";
    v["02"]["LA"] = "||NURERMITTELN|NURERMITTELN|";
    v["03"]["LA"] = "|1|LA~<t>~20|LE_20|[LA~<t>~20@LE_20][LA~<t>~30@LE_30][LA~<t>~40@LE_40]|";
    // 04 asks nothing for LA.
    v["04"]["SZ"] = "|1|SZ~<t>~18|LE_18|";
    // 05 holds a limit no check can read (a damaged "LE_30"): its row never gets a verdict.
    v["05"]["LA"] = "|1|LA~<t>~30|LE_3O|";
    v["01"]["ERGAENZENDE_BEZ"] = "(Splitt)";
    liste.FuelleVorschriften(vorschriften);
    liste.SetzeMaterial(&material);
  }

  VorschriftenListe vorschriften;
  CMaterialDaten material;
  CSollListe_eineAnford liste;
};

TEST_F(EineAnfordTest, ZeilenNurFuerVorschriftenMitAnforderung) {
  liste.SetzeAnforderung("LA", 16);
  ASSERT_EQ(liste.AnzahlZeilen(), 3);
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteVorschrift), "TL 01 / EN 01 / Beton");
  EXPECT_EQ(liste.Text(2, CSollListe_eineAnford::kSpalteVorschriftId), "03");
  EXPECT_EQ(liste.Text(1, CSollListe_eineAnford::kSpalteSoll), "||NURERMITTELN|NURERMITTELN|");
  EXPECT_EQ(liste.Text(5, 0), "");
  EXPECT_EQ(liste.Text(0, 9), "");
}

TEST_F(EineAnfordTest, MaterialOhneAnforderungGibtLeereListe) {
  liste.SetzeAnforderung("GIBT_ES_NICHT", 2);
  EXPECT_EQ(liste.AnzahlZeilen(), 0);
  liste.Auswerten("12");
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "9");
  EXPECT_EQ(liste.ErzeugeErgebnisListeMitSuffix("[{{SOLL}}|{{IST}}|{{ERFUELLT}}]", ""), "");
  EXPECT_EQ(liste.ErzeugeErgebnisListe("x"), "");

  CSollListe_eineAnford ohneMaterial;
  ohneMaterial.FuelleVorschriften(vorschriften);
  ohneMaterial.SetzeAnforderung("LA", 16);
  EXPECT_EQ(ohneMaterial.AnzahlZeilen(), 0);
}

TEST_F(EineAnfordTest, AuswertenSetztUrteilUndKategorie) {
  liste.SetzeAnforderung("LA", 16);
  liste.Auswerten("25,4");  // 25 against LE_30 and LE_20
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt), "ja");
  EXPECT_EQ(liste.Text(1, CSollListe_eineAnford::kSpalteErfuellt), "ermittelt");
  EXPECT_EQ(liste.Text(2, CSollListe_eineAnford::kSpalteErfuellt), "nein");
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteIstKategorie), "LA~<t>~30|LE_30");
  EXPECT_EQ(liste.Text(1, CSollListe_eineAnford::kSpalteIstKategorie), "");  // no table
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "2");

  // An empty value clears every verdict and lookup.
  liste.Auswerten("");
  for (int i = 0; i < liste.AnzahlZeilen(); ++i) {
    EXPECT_EQ(liste.Text(i, CSollListe_eineAnford::kSpalteErfuellt), "");
    EXPECT_EQ(liste.Text(i, CSollListe_eineAnford::kSpalteIstKategorie), "");
  }
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "9");
}

TEST_F(EineAnfordTest, Gesamtstatus) {
  struct Fall {
    const char* ist;
    std::vector<std::string> ids;
    const char* status;
  } faelle[] = {
      {"25", {"01", "02", "03"}, "2"},  // ja, ermittelt, nein
      {"15", {"01", "02", "03"}, "1"},  // ja, ermittelt, ja
      {"35", {"02"}, "0"},              // ermittelt only
      {"35", {"01"}, "2"},
      {"", {"01", "02"}, "9"},
      // A stored value that is no number judges nothing, not even "ermittelt".
      {"25a", {"01", "02", "03"}, "9"},
      {"abc", {"01"}, "9"},
      // A required row without a verdict: not fully judged, never fulfilled; a failure stays one.
      {"15", {"01", "05"}, "9"},
      {"35", {"02", "05"}, "9"},
      {"25", {"05", "03"}, "2"},
  };
  for (const Fall& f : faelle) {
    VorschriftenListe auswahl;
    for (const std::string& id : f.ids) auswahl.push_back(Vorschrift(id));
    CSollListe_eineAnford l;
    l.FuelleVorschriften(auswahl);
    l.SetzeMaterial(&material);
    l.SetzeAnforderung("LA", 16);
    l.Auswerten(f.ist);
    EXPECT_EQ(l.ErmittleGesamtStatus(), f.status) << f.ist << " " << f.ids.size();
  }
}

TEST_F(EineAnfordTest, ErgebnislisteMitPlatzhalternUndHuellen) {
  liste.SetzeAnforderung("LA", 16);
  liste.Auswerten("18");
  const std::string vorlage = "[LA{{ERGAENZENDE_BEZ}}|{{SOLL}}|{{IST}}|{{ERFUELLT}}]";
  EXPECT_EQ(liste.ErzeugeErgebnisListeMitSuffix(vorlage, ""), Teil("01", "[LA (Splitt)|LA~<t>~30|LA~<t>~20|ja]") +
                                                                  Teil("02", "[LA |NURERMITTELN||ermittelt]") +
                                                                  Teil("03", "[LA |LA~<t>~20|LA~<t>~20|ja]"));
  // The geometric form leaves "{{ERGAENZENDE_BEZ}}" alone.
  EXPECT_EQ(liste.ErzeugeErgebnisListe("{{SOLL}}/{{IST}}/{{ERFUELLT}}{{ERGAENZENDE_BEZ}}"),
            Teil("01", "LA~<t>~30/LA~<t>~20/ja{{ERGAENZENDE_BEZ}}") +
                Teil("02", "NURERMITTELN//ermittelt{{ERGAENZENDE_BEZ}}") +
                Teil("03", "LA~<t>~20/LA~<t>~20/ja{{ERGAENZENDE_BEZ}}"));
  // A template without placeholders stays as it is inside each wrapper.
  EXPECT_EQ(liste.ErzeugeErgebnisListeMitSuffix("ohne", "0"),
            Teil("01", "ohne") + Teil("02", "ohne") + Teil("03", "ohne"));
}

TEST_F(EineAnfordTest, SuffixErsetztNurSeinePlatzhalter) {
  liste.SetzeAnforderung("LA", 16);
  liste.Auswerten("35");
  const std::string eins = liste.ErzeugeErgebnisListeMitSuffix("{{SOLL}}|{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}", "0");
  EXPECT_EQ(kalmora::kSepBF.size(), 2u);
  EXPECT_NE(eins.find("{{SOLL}}|LA~<t>~30|LA~<t>~40|nein"), std::string::npos) << eins;
  EXPECT_EQ(eins.find("{{SOLL0}}"), std::string::npos);
}

TEST_F(EineAnfordTest, FestigkeitsklassenDerPaarpruefungen) {
  material.Vorschriften()["01"]["HITZEBEANSPRUCHUNG_LA"] = "|1|LA~<t>~Hitze|LE_5|";
  liste.SetzePruefverfahren(17);
  EXPECT_EQ(liste.Schluessel(), "HITZEBEANSPRUCHUNG_LA");
  ASSERT_EQ(liste.AnzahlZeilen(), 1);
  liste.Auswerten("4.6");
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteIstKategorie), "V<t>LA");
  // Test 17 reports the condition with signs, not the category text.
  EXPECT_EQ(liste.ErzeugeErgebnisListeMitSuffix("{{SOLL}}:{{IST}}", ""), Teil("01", "<=5:V<t>LA"));
  liste.Auswerten("5.6");
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt), "nein");
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteIstKategorie), "5.6");
  // A change may be negative; a typo is neither class nor value.
  liste.Auswerten("-1.2");
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt), "ja");
  liste.Auswerten("5.6x");
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt), "");
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteIstKategorie), "");
}

TEST_F(EineAnfordTest, KategorieNachPruefnummer) {
  struct Fall {
    int pruefNr;
    const char* soll;
    const char* ist;
    const char* kategorie;
    const char* istText;  // {{IST}} of the result list
  } faelle[] = {
      {19, "|1|x|LE_5|", "4", "S<t>LA", "S<t>LA"},
      {22, "|1|x|LE_5|", "4", "V<t>SZ", "V<t>SZ"},
      {24, "|1|x|LE_5|", "4", "SB<t>SZ", "SB<t>SZ"},
      {24, "|1|x|LE_5|", "6", "6", "6"},
      // Tests 26, 27, 29, 30 fall back on the second table when the first is empty.
      {26, "|1|x|LE_5||[@@@K1@LE_3][@@@K2@LE_9]", "4", "K2|LE_9", "K2"},
      {27, "|1|x|LE_5|[A@LE_9]|[@@@K1@LE_3]", "2", "A|LE_9", "A"},
      {30, "|1|x|LE_5||[@@@K1@LE_3]", "2", "K1|LE_3", "K1"},
      {25, "|1|x|LE_5||[@@@K1@LE_3]", "2", "", ""},
      // Coarse organic impurities: a visual requirement names its own category.
      {63, "|1|mOL~<t>~aug|augenscheinlich frei|", "", "mOL~<t>~aug", "mOL~<t>~aug_AUGENSCHEINLICH_"},
      {63, "|1|mOL|LE_0.5|[m1@LE_0.1][m5@LE_0.5]", "0.3", "m5|LE_0.5", "m5"},
      {2, "|1|MB|LE_2|[=IST]", "1,7", "1,7", "1,7"},
  };
  for (const Fall& f : faelle) {
    CMaterialDaten m;
    m.Vorschriften()["01"]["GROBE_ORG_VERUNR"] = f.soll;
    CSollListe_eineAnford l;
    l.FuelleVorschriften({Vorschrift("01")});
    l.SetzeMaterial(&m);
    l.SetzeAnforderung("GROBE_ORG_VERUNR", f.pruefNr);  // one key for all cases
    l.Auswerten(f.ist);
    EXPECT_EQ(l.Text(0, CSollListe_eineAnford::kSpalteIstKategorie), f.kategorie) << f.pruefNr << " " << f.soll;
    EXPECT_EQ(l.ErzeugeErgebnisListeMitSuffix("{{IST}}", ""), Teil("01", f.istText)) << f.pruefNr;
  }
}

TEST_F(EineAnfordTest, Bruchflaechigkeit) {
  material.Vorschriften()["01"]["BRUCHFLAECHIGKEIT_KAT"] =
      "|1|C~<t>~90/1|GE_90 - LE_1|[C~<t>~NR@-@-@-][C~<t>~90/1@GE_90@-@LE_1][C~<t>~50/10@GE_50@-@LE_10]";
  liste.SetzeAnforderung("BRUCHFLAECHIGKEIT_KAT", 240);
  ASSERT_EQ(liste.AnzahlZeilen(), 1);
  liste.Auswerten("70|10|10|5|5");
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt), "nein");
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteIstKategorie), "C~<t>~50/10|GE_50 - LE_10");
  // Nothing measured (an untouched dialog hands "||||"): no verdict, no category, not fulfilled.
  for (const char* ist : {"", "||||"}) {
    liste.Auswerten(ist);
    EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt), "") << ist;
    EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteIstKategorie), "") << ist;
    EXPECT_EQ(liste.ErmittleGesamtStatus(), "9") << ist;
    EXPECT_EQ(liste.ErzeugeErgebnisListe("@{{SOLL}}@{{IST}}@{{ERFUELLT}}@"), Teil("01", "@C~<t>~90/1@@@")) << ist;
  }
}

TEST_F(EineAnfordTest, Pruefnummer89MeldetDieBedingung) {
  material.Vorschriften()["01"]["ROHDICHTE_FUELLER"] = "|1|+-0,05|GE_2.6|";
  liste.SetzePruefverfahren(89);
  liste.Auswerten("2.7");
  EXPECT_EQ(liste.ErzeugeErgebnisListeMitSuffix("{{SOLL}}", ""), Teil("01", "GE_2.6"));
}

// ---------------------------------------------------------------------------------------------
// Grading list of one regulation

class EineVorschTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorschriften = {Vorschrift("01"), Vorschrift("02", "1")};
    material.Werte()["KL_D"] = "2";
    material.Werte()["GR_D"] = "8";
    material.Werte()["GR_D_MAL_14"] = "11.2";
    auto& v = material.Vorschriften()["01"];
    v["UNTERK_KL_D"] = "LE_15";
    v["UEBERK_GR_D"] = "85-99";
    v["UEBERK_GR_D_MAL_14"] = "100";
    v["UEBERK_GR_D_MAL_2"] = "  0|100";  // inactive
    v["ZWSIEB_A0"] = "1|4||20|SP|70|1";
    v["ZWSIEB_B0"] = "1|4|2|10|LE|20|0";  // not in the result text
    v["ZWSIEB_C0"] = "0|4||10|LE|20|1";   // inactive
    v["GROBFEIN"] = "1";
    v["MAX_FEINANTEILE"] = "|1|f~<t>~1,5|LE_1.5|[f~<t>~1,5@LE_1,5][f~<t>~4@LE_4]";
    material.Vorschriften()["02"] = material.Vorschriften()["01"];
    liste.SetzeMaterial(&material);
    liste.SetzeVorschriften(&vorschriften);
  }

  // Every required row of regulation 01 met (the grading class only determined).
  void AlleErfuellt() {
    for (const auto& [key, ist] : std::vector<std::pair<const char*, const char*>>{{"UNTERK_KL_D", "12"},
                                                                                   {"UEBERK_GR_D", "90"},
                                                                                   {"UEBERK_GR_D_MAL_14", "100"},
                                                                                   {"ZWSIEB_A0", "50"},
                                                                                   {"ZWSIEB_B0", "15"},
                                                                                   {"GROBFEIN", "38|CP/MP"},
                                                                                   {"MAX_FEINANTEILE", "1.2"}})
      liste.SetzeIstwert(key, ist);
  }

  std::vector<std::string> Schluessel() const {
    std::vector<std::string> keys;
    for (const auto& z : liste.Zeilen()) keys.push_back(z[CSollListe_eineVorsch::kSpalteArt]);
    return keys;
  }

  VorschriftenListe vorschriften;
  CMaterialDaten material;
  CSollListe_eineVorsch liste;
};

TEST_F(EineVorschTest, ZeilenUndBeschriftungen) {
  liste.SetzeVorschrift("01", true);
  ASSERT_EQ(liste.AnzahlZeilen(), 27);
  EXPECT_EQ(liste.Text(0, 0), "UNTERK_KL_D_DURCH_2");
  EXPECT_EQ(liste.Text(26, 0), "MAX_FEINANTEILE");
  EXPECT_EQ(liste.Text(0, CSollListe_eineVorsch::kSpalteSoll), "");  // kept although empty
  EXPECT_EQ(liste.Beschriftung("UEBERK_GR_D_MAL_14"), "Überkorn bei 1.4D");
  EXPECT_EQ(liste.Beschriftung("ZWSIEB_C5"), "Differenz der Siebdurchgänge");
  EXPECT_EQ(liste.Beschriftung("GROBFEIN"), "Grobheit/Feinheit bei 0.5mm ");
  EXPECT_EQ(liste.Beschriftung("MIN_FEINANTEILE"), "min. Feinanteile <= 0.063");
  EXPECT_EQ(liste.Vorschrift().ID, "01");

  liste.SetzeVorschrift("01", false);
  EXPECT_EQ(Schluessel(), (std::vector<std::string>{"UNTERK_KL_D", "UEBERK_GR_D", "UEBERK_GR_D_MAL_14", "ZWSIEB_A0",
                                                    "ZWSIEB_B0", "GROBFEIN", "MAX_FEINANTEILE"}));
  // An unknown regulation keeps the copy of the last one.
  liste.SetzeVorschrift("99", false);
  EXPECT_EQ(liste.AnzahlZeilen(), 0);
  EXPECT_EQ(liste.Vorschrift().ID, "01");
}

TEST_F(EineVorschTest, IstwertEinerEntferntenZeileAendertNichts) {
  liste.SetzeVorschrift("01", false);
  const auto vorher = liste.Zeilen();
  EXPECT_FALSE(liste.SetzeIstwert("UEBERK_GR_D_MAL_2", "50"));
  EXPECT_FALSE(liste.SetzeIstwert("UNBEKANNT", "50"));
  EXPECT_EQ(liste.Zeilen(), vorher);
  EXPECT_TRUE(liste.SetzeIstwert("UNTERK_KL_D", "12"));
  EXPECT_EQ(liste.Text(0, CSollListe_eineVorsch::kSpalteErfuellt), "ja");
}

TEST_F(EineVorschTest, UeberkornUndOhneUeberkorn) {
  struct Fall {
    const char* key;
    const char* ist;
    bool ohneUeberkorn;
    const char* urteil;
    const char* status;
    bool ausnahme;
  } faelle[] = {
      {"UEBERK_GR_D_MAL_14", "100", true, "ja", "1", false}, {"UEBERK_GR_D_MAL_14", "99.9", true, "nein", "2", false},
      {"UEBERK_GR_D", "100", true, "nein", "1", true},  // counts as fulfilled
      {"UEBERK_GR_D", "100.0", true, "nein", "2", false},    {"UEBERK_GR_D", "100", false, "nein", "2", false},
      {"UEBERK_GR_D", "99.4", true, "ja", "1", false},
  };
  for (const Fall& f : faelle) {
    liste.SetzeVorschrift("01", false);
    liste.SetzeOhneUeberkorn(f.ohneUeberkorn);
    AlleErfuellt();
    ASSERT_TRUE(liste.SetzeIstwert(f.key, f.ist));
    int zeile = 0;
    while (liste.Text(zeile, 0) != f.key) ++zeile;
    EXPECT_EQ(liste.Text(zeile, CSollListe_eineVorsch::kSpalteErfuellt), f.urteil) << f.key << " " << f.ist;
    EXPECT_EQ(liste.ErmittleGesamtStatus(), f.status) << f.key << " " << f.ist;
    EXPECT_EQ(liste.IstUeberkornAusnahme(zeile), f.ausnahme) << f.key << " " << f.ist;
  }
}

TEST_F(EineVorschTest, Gesamtstatus) {
  liste.SetzeVorschrift("01", false);
  EXPECT_TRUE(liste.HatAnforderung());
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "9");
  liste.SetzeIstwert("UNTERK_KL_D", "12");
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "9");  // the other rows are not judged yet
  AlleErfuellt();
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "1");
  liste.SetzeIstwert("ZWSIEB_A0", "75");
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "2");
  // A row the check cannot judge (a typo, a passing above 100, no passing at its sieve) is not met.
  for (const char* ist : {"7x5", "101", ""}) {
    liste.SetzeIstwert("ZWSIEB_A0", ist);
    EXPECT_EQ(liste.ErmittleGesamtStatus(), "9") << ist;
  }
  // So is one whose requirement is an older free text the check does not read.
  material.Vorschriften()["01"]["UEBERK_GR_D"] = "96-99 (alt)";
  liste.SetzeVorschrift("01", false);
  AlleErfuellt();
  liste.SetzeIstwert("UEBERK_GR_D", "95");
  EXPECT_EQ(liste.Text(1, CSollListe_eineVorsch::kSpalteErfuellt), "");
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "9");

  // Only the class asked for: determined.
  CMaterialDaten nurKlasse;
  nurKlasse.Vorschriften()["01"]["GROBFEIN"] = "1";
  liste.SetzeMaterial(&nurKlasse);
  liste.SetzeVorschrift("01", true);  // all rows kept, the others without a requirement
  liste.SetzeIstwert("GROBFEIN", "38|CP/MP");
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "0");

  CSollListe_eineVorsch leer;
  EXPECT_FALSE(leer.HatAnforderung());
  EXPECT_EQ(leer.ErmittleGesamtStatus(), "9");
  EXPECT_EQ(leer.ErzeugeErgebnisText(), "");
}

TEST(SollListeStatus, UeberMehrereListen) {
  for (const auto& [ziffern, status] : std::vector<std::pair<std::string, std::string>>{
           {"", "9"}, {"99", "9"}, {"0", "0"}, {"10", "1"}, {"1029", "2"}, {"19", "9"}, {"90", "9"}, {"0192", "2"}}) {
    EXPECT_EQ(FasseStatusZusammen(ziffern), status) << ziffern;
  }
  EXPECT_EQ(StatusZiffer("ja"), '1');
  EXPECT_EQ(StatusZiffer("nein"), '2');
  EXPECT_EQ(StatusZiffer("ermittelt"), '0');
  EXPECT_EQ(StatusZiffer(""), '9');
}

TEST_F(EineVorschTest, FeinanteilKategorie) {
  liste.SetzeVorschrift("01", false);
  const int fein = liste.AnzahlZeilen() - 1;
  liste.SetzeIstwert("MAX_FEINANTEILE", "3.2");
  EXPECT_EQ(liste.Text(fein, CSollListe_eineVorsch::kSpalteErfuellt), "nein");
  EXPECT_EQ(liste.Text(fein, CSollListe_eineVorsch::kSpalteIstKategorie), "f~<t>~4|LE_4");
  liste.SetzeIstwert("MAX_FEINANTEILE", "1.2");
  EXPECT_EQ(liste.Text(fein, CSollListe_eineVorsch::kSpalteIstKategorie), "f~<t>~1,5|LE_1,5");
  // Without an actual value, with a share that is no number or none a sample has: no verdict and
  // no category, not even the one the value before left.
  for (const char* ist : {"", "1.2x", "100.5", "-0.2"}) {
    liste.SetzeIstwert("MAX_FEINANTEILE", "1.2");
    liste.SetzeIstwert("MAX_FEINANTEILE", ist);
    EXPECT_EQ(liste.Text(fein, CSollListe_eineVorsch::kSpalteErfuellt), "") << ist;
    EXPECT_EQ(liste.Text(fein, CSollListe_eineVorsch::kSpalteIstKategorie), "") << ist;
  }

  // A regulation that does not compare fines with a required value shows the required category.
  liste.SetzeVorschrift("02", false);
  liste.SetzeIstwert("MAX_FEINANTEILE", "1.2");
  EXPECT_EQ(liste.Text(liste.AnzahlZeilen() - 1, CSollListe_eineVorsch::kSpalteIstKategorie), "f~<t>~1,5|LE_1.5");
  liste.SetzeIstwert("MAX_FEINANTEILE", "3.2");
  EXPECT_EQ(liste.Text(liste.AnzahlZeilen() - 1, CSollListe_eineVorsch::kSpalteIstKategorie), "f~<t>~4|LE_4");

  // Determine only: "ermittelt", not "nein".
  material.Vorschriften()["01"]["MAX_FEINANTEILE"] = "||NURERMITTELN|NURERMITTELN|";
  liste.SetzeVorschrift("01", false);
  AlleErfuellt();
  liste.SetzeIstwert("MAX_FEINANTEILE", "3.2");
  EXPECT_EQ(liste.Text(liste.AnzahlZeilen() - 1, CSollListe_eineVorsch::kSpalteErfuellt), "ermittelt");
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "1");
}

TEST_F(EineVorschTest, NurErmittelnLaesstDieIstwertKategorieLeer) {
  // Also where the regulation shows the required category instead of a lookup.
  for (const char* id : {"01", "02"}) {
    material.Vorschriften()[id]["MAX_FEINANTEILE"] = "||NURERMITTELN|NURERMITTELN|";
    liste.SetzeVorschrift(id, false);
    const int fein = liste.AnzahlZeilen() - 1;
    ASSERT_EQ(liste.Text(fein, CSollListe_eineVorsch::kSpalteArt), "MAX_FEINANTEILE") << id;
    for (const char* ist : {"3.2", "0.4"}) {
      liste.SetzeIstwert("MAX_FEINANTEILE", ist);
      EXPECT_EQ(liste.Text(fein, CSollListe_eineVorsch::kSpalteErfuellt), "ermittelt") << id << " " << ist;
      EXPECT_EQ(liste.Text(fein, CSollListe_eineVorsch::kSpalteIstKategorie), "") << id << " " << ist;
    }
    const std::string text = liste.ErzeugeErgebnisText();
    EXPECT_NE(text.find("[" + std::string(id) + "#MAX_FEINANTEILE=0.063@NURERMITTELN|NURERMITTELN@0.4@0@]"),
              std::string::npos)
        << text;
  }
}

TEST_F(EineVorschTest, ErgebnisText) {
  liste.SetzeVorschrift("01", false);
  liste.SetzeIstwert("UNTERK_KL_D", "12");
  liste.SetzeIstwert("UEBERK_GR_D", "90");
  liste.SetzeIstwert("UEBERK_GR_D_MAL_14", "100");
  liste.SetzeIstwert("ZWSIEB_A0", "75");
  liste.SetzeIstwert("ZWSIEB_B0", "15");
  liste.SetzeIstwert("GROBFEIN", "grob|G");
  liste.SetzeIstwert("MAX_FEINANTEILE", "1.2");
  EXPECT_EQ(liste.ErzeugeErgebnisText(),
            "[01#UNTERK_KL_D=2@LE_15@12@1]"
            "[01#UEBERK_GR_D=8@85-99@90@1]"
            "[01#UEBERK_GR_D_MAL_14=11.2@100@100@1]"
            "[01#ZWSIEB_A0=4@20 - 70@75@0]"
            "[01#GROBFEIN=grob|G@]"
            "[01#MAX_FEINANTEILE=0.063@f~<t>~1,5|LE_1.5@1.2@1@f~<t>~1,5|LE_1,5]");
}

TEST_F(EineVorschTest, ErgebnisTextAllerZeilen) {
  auto& v = material.Vorschriften()["01"];
  v["ZWSIEB_A1"] = "1|8|16|5|GE|| 1";  // field 6 not exactly "1"
  v["ZWSIEB_A2"] = "1|8|16| 5|GE||1";
  v["UNTERK_KL_D_DURCH_2"] = "  LE_5";
  v["FEINHEITSIEBLINIE"] = "0";
  liste.SetzeVorschrift("01", true);
  const std::string text = liste.ErzeugeErgebnisText();
  EXPECT_NE(text.find("[01#UNTERK_KL_D_DURCH_2=@LE_5@@0]"), std::string::npos) << text;  // no d/2 sieve in the material
  EXPECT_EQ(text.find("ZWSIEB_A1"), std::string::npos);
  EXPECT_NE(text.find("[01#ZWSIEB_A2=8 - 16@5 >= @@0]"), std::string::npos) << text;
  EXPECT_EQ(text.find("FEINHEITSIEBLINIE"), std::string::npos);
  EXPECT_EQ(text.find("ZWSIEB_C0"), std::string::npos);
  // Fines always give a group, an empty requirement as an empty "|".
  EXPECT_NE(text.find("[01#MIN_FEINANTEILE=0.063@|@@0@]"), std::string::npos) << text;
}

TEST_F(EineVorschTest, InaktiveAnforderungWirdAuchMitAllenZeilenNichtGeprueft) {
  // The grading dialog collects its results with all rows and sets every oversize value it has.
  liste.SetzeVorschrift("01", true);
  ASSERT_TRUE(liste.SetzeIstwert("UEBERK_GR_D_MAL_2", "97"));
  int zeile = 0;
  while (liste.Text(zeile, 0) != "UEBERK_GR_D_MAL_2") ++zeile;
  EXPECT_EQ(liste.Text(zeile, CSollListe_eineVorsch::kSpalteErfuellt), "");
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "9");
  EXPECT_NE(liste.ErzeugeErgebnisText().find("[01#UEBERK_GR_D_MAL_2=@0|100@97@0]"), std::string::npos);
}

}  // namespace

}  // namespace kalmora
