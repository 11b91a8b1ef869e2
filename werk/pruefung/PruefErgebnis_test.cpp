#include "werk/pruefung/PruefErgebnis.h"

#include <gtest/gtest.h>

#include "common/Separators.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/StandardErgebnis.h"

namespace kalmora {

namespace {

// Two regulations ask for the impact value (01 with categories, 02 only "determine"), 03 does not.
CMaterialDaten Material() {
  CMaterialDaten material;
  material.LeseZeilen(
      std::vector<std::string>{"BEZEICHNUNG=Splitt 8/11", "KL_D=0", "GR_D=32", "VORSCHRIFT_START", "ID=01",
                               "SPLITTSCHLAG=|1|SZ~<t>~22|LE_22|[SZ~<t>~18@LE_18][SZ~<t>~22@LE_22][SZ~<t>~26@LE_26]|",
                               "ERGAENZENDE_BEZ=(Splitt)", "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=02",
                               "SPLITTSCHLAG=||NURERMITTELN|NURERMITTELN|", "VORSCHRIFT_STOPP", "VORSCHRIFT_START",
                               "ID=03", "LA=|1|LA~<t>~20|LE_20||", "VORSCHRIFT_STOPP"});
  return material;
}

const VorschriftenListe kVorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""},
                                         {"02", "TL Beton", "EN 12620", "Beton", ""},
                                         {"03", "TL Asphalt", "EN 13043", "Asphalt", ""}};

struct PruefErgebnisTest : ::testing::Test {
  CMaterialDaten material = Material();
  CSollListe_eineAnford liste;
  PruefKopf kopf{"0/32", "03.2024", "8/11", "erste Zeile|zweite (Zeile)"};

  void SetUp() override {
    liste.FuelleVorschriften(kVorschriften);
    liste.SetzeMaterial(&material);
    liste.SetzeAnforderung("SPLITTSCHLAG", 20);
  }
};

std::string Zeile(int nr) { return FormatierePruefverfahren(SuchePruefverfahren(nr)); }

TEST_F(PruefErgebnisTest, StandardValuesGiveResultTextsPerRegulationAndStatusWithoutAWindow) {
  StandardWerte werte;
  werte.einzelwerte = {"21,34", "22.05", "", "", ""};
  werte.rohdichte = "2,65";
  werte.kornform = "12,0";
  const PruefErgebnis r = BerechneStandardErgebnis(20, Zeile(20), kopf, werte, liste);

  const std::string mitte = "|03.2024|8/11|21.34 22.05][21.7][erste Zeile|zweite (Zeile)]";
  EXPECT_EQ(r.ergebnis, "[1][0/32{{ERGAENZENDE_BEZ}}" + mitte + "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][2.65|12.0]");
  EXPECT_EQ(r.proVorschrift, (ProVorschrift{{"01", "[1][0/32 (Splitt)" + mitte + "[SZ~<t>~22|SZ~<t>~22|ja][2.65|12.0]"},
                                            {"02", "[1][0/32 " + mitte + "[NURERMITTELN||ermittelt][2.65|12.0]"}}));
  EXPECT_EQ(r.status, "1");
  // The list handed in is the caller's; it is judged on a copy.
  EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt), "");
}

TEST_F(PruefErgebnisTest, SeparatorTypedIntoTheRemarkStaysInsideTheRegulationsText) {
  // "¿" separates ID and text of the grouped per-regulation form; in the map it is only text.
  kopf.bemerkung = "Probe " + std::string(kSepBF) + " trocken";
  PruefWerte werte;
  werte.komplett = true;
  werte.wertteil = "25";
  werte.bewertungen = {{&liste, "25", ""}};
  const PruefErgebnis r = BauePruefErgebnis(kopf, werte);

  ASSERT_EQ(r.proVorschrift.count("01"), 1u);
  EXPECT_EQ(r.proVorschrift.at("01"), "[1][0/32 (Splitt)|03.2024|8/11|25][][Probe " + std::string(kSepBF) +
                                          " trocken][SZ~<t>~22|SZ~<t>~26|nein]");
  EXPECT_EQ(r.status, "2");
}

TEST_F(PruefErgebnisTest, SeveralListsFillOneTextPerRegulationAndTheWorstStatusWins) {
  CSollListe_eineAnford zweite = liste;
  PruefWerte werte;
  werte.komplett = true;
  werte.wertteil = "{{IST0}} {{ERFUELLT0}} {{IST1}} {{ERFUELLT1}}";
  werte.bewertungen = {{&liste, "20", "0"}, {&zweite, "25", "1"}};
  const PruefErgebnis r = BauePruefErgebnis(kopf, werte);

  EXPECT_EQ(r.proVorschrift.size(), 2u);
  EXPECT_NE(r.proVorschrift.at("01").find("|SZ~<t>~22 ja SZ~<t>~26 nein]"), std::string::npos)
      << r.proVorschrift.at("01");
  EXPECT_NE(r.proVorschrift.at("02").find("| ermittelt  ermittelt]"), std::string::npos) << r.proVorschrift.at("02");
  EXPECT_EQ(r.status, "2");

  // No list at all: nothing per regulation, status "9".
  werte.bewertungen.clear();
  const PruefErgebnis leer = BauePruefErgebnis(kopf, werte);
  EXPECT_TRUE(leer.proVorschrift.empty());
  EXPECT_EQ(leer.status, "9");
  EXPECT_EQ(leer.ergebnis, r.ergebnis);
}

// A list that asks something and could not judge its value keeps the test from counting as met,
// whatever the other lists say; a list that asks nothing has no say.
TEST_F(PruefErgebnisTest, AListWithoutAVerdictKeepsTheTestFromCountingAsMet) {
  CSollListe_eineAnford zweite = liste;
  CSollListe_eineAnford ohne;
  ohne.FuelleVorschriften(kVorschriften);
  ohne.SetzeMaterial(&material);
  ohne.SetzeAnforderung("POLIEREN", 31);
  ASSERT_EQ(ohne.AnzahlZeilen(), 0);
  PruefWerte werte;
  werte.komplett = true;
  werte.wertteil = "x";
  const struct {
    const char* erste;
    const char* zweite;
    const char* status;
  } faelle[] = {{"20", "21", "1"}, {"20", "", "9"}, {"20", "abc", "9"}, {"20", "101", "9"}, {"25", "", "2"}};
  for (const auto& f : faelle) {
    werte.bewertungen = {{&liste, f.erste, "0"}, {&zweite, f.zweite, "1"}, {&ohne, "", "2"}};
    EXPECT_EQ(BauePruefErgebnis(kopf, werte).status, f.status) << f.erste << " / " << f.zweite;
  }
}

}  // namespace

}  // namespace kalmora
