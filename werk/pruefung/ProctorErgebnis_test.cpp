#include "werk/pruefung/ProctorErgebnis.h"

#include <gtest/gtest.h>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/pruefung/CbrJaNeinErgebnis.h"

namespace kalmora {

namespace {

PruefKopf Kopf() { return {"0/2", "12.2026", "0/8", "Bem"}; }

}  // namespace

TEST(ProctorErgebnis, WorksheetWithoutOversizeRepeatsTheValues) {
  CProctorDatensatz d;
  d.SetzeFeld(3, 4, "10.2");
  d.SetzeFeld(3, 5, "2.062");
  ProctorErgebnisWerte w;
  UebernehmeProctorArbeitsblatt(d, w);
  EXPECT_EQ(w.wOhne, "10.2");
  EXPECT_EQ(w.rhoOhne, "2.06");
  EXPECT_EQ(w.wGes, "10.2");
  EXPECT_EQ(w.rhoGes, "2.06");
  d.SetzeFeld(3, 6, "9.1");
  d.SetzeFeld(3, 7, "2.1");
  UebernehmeProctorArbeitsblatt(d, w);
  EXPECT_EQ(w.wGes, "9.1");
  EXPECT_EQ(w.rhoGes, "2.10");
}

TEST(ProctorErgebnis, ResultStringAndReadBack) {
  CSollListe_eineAnford liste;
  struct Fall {
    ProctorErgebnisWerte w;
    const char* ergebnis;
  } faelle[] = {
      // As typed in the values, padded to the decimals shown; the actual values rounded once.
      {{"7,25", "7.25", "2,1", "2.105", true},
       "[1][0/2{{ERGAENZENDE_BEZ}}|12.2026|0/8|7.25 7.25 2.10 2.105][7.3|2.11][Bem][{{SOLL}}|{{IST}}|{{ERFUELLT}}][1]"},
      {{"7.0", "", "", "", false},
       "[0][0/2{{ERGAENZENDE_BEZ}}|12.2026|0/8|7.0][|][Bem][{{SOLL}}|{{IST}}|{{ERFUELLT}}][0]"},
  };
  for (Fall& f : faelle) {
    FormatiereProctorWerte(f.w);
    const PruefErgebnis r = BauePruefErgebnis(Kopf(), BaueProctorWerte(f.w, liste));
    EXPECT_EQ(r.ergebnis, f.ergebnis);
    ProctorErgebnisWerte wieder = LeseProctorErgebnis(r.ergebnis);
    EXPECT_EQ(wieder.wOhne, f.w.wOhne);
    EXPECT_EQ(wieder.rhoGes, f.w.rhoGes);
    EXPECT_EQ(wieder.diagrammDrucken, f.w.diagrammDrucken);
  }
  EXPECT_EQ(ProctorDiagrammAblage("4.0@6.0|1.9@2.0|a@b|||||s"), "4.0 6.0|1.9 2.0|a b|||||s|");

  // A typed value that is not a number stays as typed; it is neither stored nor judged.
  ProctorErgebnisWerte tippfehler{"7,25", "7.3", "2,1", "2.1 0]", false};
  FormatiereProctorWerte(tippfehler);
  EXPECT_EQ(tippfehler.rhoGes, "2.1 0]");
  const PruefWerte w = BaueProctorWerte(tippfehler, liste);
  EXPECT_FALSE(w.komplett);
  EXPECT_EQ(w.wertteil, "7.25 7.3 2.10 ");
  EXPECT_EQ(w.zweiterTeil, "7.3|");
  EXPECT_EQ(w.bewertungen.front().ist, "");

  // Beside a worksheet whose curve gives no result, the values stay as typed, but no actual density
  // is stored and none judged, as re-judging has it.
  ProctorErgebnisWerte abgelehnt{"7.4", "7.4", "178.93", "178.93", true};
  FormatiereProctorWerte(abgelehnt);
  abgelehnt.kurveAbgelehnt = "Die Proctorkurve ergibt eine Trockendichte von 245.388 Mg/m³, über der Korndichte";
  const PruefWerte a = BaueProctorWerte(abgelehnt, liste);
  EXPECT_EQ(a.wertteil, "7.4 7.4 178.93 178.93");
  EXPECT_EQ(a.zweiterTeil, "7.4|");
  ASSERT_EQ(a.bewertungen.size(), 1u);
  EXPECT_EQ(a.bewertungen.front().ist, "");
}

TEST(CbrErgebnis, ResultStrings) {
  CSollListe_eineAnford liste;
  // As typed; the actual value is it rounded once.
  EXPECT_EQ(FormatiereCbrWert("23.6"), "23.6");
  EXPECT_EQ(FormatiereCbrWert("23,4"), "23.4");
  EXPECT_EQ(FormatiereCbrWert(""), "");
  EXPECT_EQ(CbrIstwert("23.6"), "24");
  EXPECT_EQ(CbrIstwert("23,4"), "23");
  EXPECT_EQ(CbrIstwert("39.5"), "40");
  EXPECT_EQ(CbrIstwert("2a"), "");
  // A CBR value that is not a number stays as typed and is neither stored nor judged.
  EXPECT_EQ(FormatiereCbrWert("2a"), "2a");
  const PruefWerte tippfehler = BaueCbrWerte({"96", "2.5", "2a", "0.3"}, liste);
  EXPECT_FALSE(tippfehler.komplett);
  EXPECT_EQ(tippfehler.zweiterTeil, "");
  EXPECT_EQ(tippfehler.wertteil, "96 2.5  0.3");
  EXPECT_EQ(tippfehler.bewertungen.front().ist, "");
  struct Fall {
    CbrWerte w;
    const char* ergebnis;
  } faelle[] = {
      {{"96", "2.5", "24", "0.3"},
       "[1][0/2{{ERGAENZENDE_BEZ}}|12.2026|0/8|96 2.5 24 0.3][24][Bem][{{SOLL}}|{{IST}}|{{ERFUELLT}}]"},
      {{"", "2.5", "24", ""},
       "[0][0/2{{ERGAENZENDE_BEZ}}|12.2026|0/8| 2.5 24][24][Bem][{{SOLL}}|{{IST}}|{{ERFUELLT}}]"},
      {{"96", "2.5", "39.5", "0.3"},
       "[1][0/2{{ERGAENZENDE_BEZ}}|12.2026|0/8|96 2.5 39.5 0.3][40][Bem][{{SOLL}}|{{IST}}|{{ERFUELLT}}]"},
      {{"96|h", "[2.5]", "24", "0;3@"},
       "[1][0/2{{ERGAENZENDE_BEZ}}|12.2026|0/8|96{{STR}}h {{KLA}}2.5{{KLZ}} 24 0{{SEM}}3{{AT}}][24][Bem][{{SOLL}}|"
       "{{IST}}|{{ERFUELLT}}]"},
  };
  for (const Fall& f : faelle) {
    const PruefErgebnis r = BauePruefErgebnis(Kopf(), BaueCbrWerte(f.w, liste));
    EXPECT_EQ(r.ergebnis, f.ergebnis);
    EXPECT_EQ(r.status, "9");  // the list's: no regulation asks for the CBR value here
    const CbrWerte wieder = LeseCbrErgebnis(r.ergebnis);
    EXPECT_EQ(wieder.lagerung, f.w.lagerung);
    EXPECT_EQ(wieder.eindringung, f.w.eindringung);
    EXPECT_EQ(wieder.cbr, f.w.cbr);
    EXPECT_EQ(wieder.quellung, f.w.quellung);
  }
}

// The hub and the lab-number list show the CBR verdict the list gives, a failed value as failed.
TEST(CbrErgebnis, StatusIsTheVerdictOfTheList) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"KL_D=0", "GR_D=32", "VORSCHRIFT_START", "ID=01",
                                               "CBR=gg|0|CBR 30|GE_30||", "VORSCHRIFT_STOPP"});
  CSollListe_eineAnford liste;
  liste.FuelleVorschriften({{"01", "TL SoB", "", "", ""}});
  liste.SetzeMaterial(&material);
  liste.SetzeAnforderung("CBR", 11);
  const struct {
    const char* cbr;
    const char* status;
  } faelle[] = {{"24", "2"}, {"35", "1"}, {"", "9"}};
  for (const auto& f : faelle)
    EXPECT_EQ(BauePruefErgebnis(Kopf(), BaueCbrWerte({"96", "2.5", f.cbr, "0.3"}, liste)).status, f.status) << f.cbr;
}

TEST(JaNeinErgebnis, AnswersStatusAndReopen) {
  CSollListe_eineAnford liste;
  struct Fall {
    int antwort;
    const char* ergebnis;
    const char* status;
  } faelle[] = {
      {0, "[1][0/2{{ERGAENZENDE_BEZ}}|12.2026|0/8][1][Bem][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", "0"},
      {1, "[1][0/2{{ERGAENZENDE_BEZ}}|12.2026|0/8][0][Bem][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", "0"},
      {-1, "[0][0/2{{ERGAENZENDE_BEZ}}|12.2026|0/8][][Bem][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", "9"},
  };
  for (const Fall& f : faelle) {
    const PruefErgebnis r = BauePruefErgebnis(Kopf(), BaueJaNeinWerte(f.antwort, liste));
    EXPECT_EQ(r.ergebnis, f.ergebnis);
    EXPECT_EQ(r.status, f.status);
    EXPECT_EQ(LeseJaNeinAntwort(r.ergebnis), f.antwort);
  }
  EXPECT_EQ(LeseJaNeinAntwort("[1][x][ja]"), -1);
  EXPECT_EQ(LeseJaNeinAntwort(""), -1);
}

}  // namespace kalmora
