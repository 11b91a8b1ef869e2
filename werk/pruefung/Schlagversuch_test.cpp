#include "werk/pruefung/Schlagversuch.h"

#include <gtest/gtest.h>

#include "werk/pruefung/Einzelberechnung.h"

namespace kalmora {

namespace {

// Retained masses of one trial, 8 mm to the rest.
BlattWerte Massen(int t, std::vector<const char*> massen) {
  BlattWerte w;
  for (std::size_t r = 0; r < massen.size(); ++r) w["masse" + std::to_string(t) + "_" + std::to_string(r)] = massen[r];
  return w;
}

BlattWerte Vereint(std::initializer_list<BlattWerte> teile) {
  BlattWerte alle;
  for (const BlattWerte& t : teile) alle.insert(t.begin(), t.end());
  return alle;
}

TEST(Schlagversuch, ChippingsTrialPassingsAndImpactValue) {
  const BlattBeschreibung blatt = SchlagversuchBlatt();
  const BlattWerte z = AlleZellen(blatt, Massen(1, {"30", "40", "50", "40", "20", "20"}));
  EXPECT_EQ(z.at("masse1_6"), "200.0");
  const std::vector<std::string> rueckstand = {"15.00", "20.00", "25.00", "20.00", "10.00", "10.00", "100.00"};
  const std::vector<std::string> durchgang = {"85.00", "65.00", "40.00", "20.00", "10.00", "", "220.00"};
  for (int r = 0; r <= 6; ++r) {
    EXPECT_EQ(z.at("rueckstand1_" + std::to_string(r)), rueckstand[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(z.at("durchgang1_" + std::to_string(r)), durchgang[static_cast<std::size_t>(r)]) << r;
  }
  EXPECT_EQ(z.at("masse1_0"), "30.0");
  EXPECT_EQ(z.at("sz1"), "44.00");
  EXPECT_EQ(z.at("sz2"), "");
  EXPECT_EQ(z.at("mittel"), "");  // two trials without masses

  const BlattWerte drei = AlleZellen(
      blatt, Vereint({Massen(1, {"30", "40", "50", "40", "20", "20"}), Massen(2, {"30", "40", "50", "40", "20", "20"}),
                      Massen(3, {"0", "0", "0", "0", "0", "200"})}));
  EXPECT_EQ(drei.at("sz3"), "100.00");   // everything passed the 0.2 mm sieve
  EXPECT_EQ(drei.at("mittel"), "62.7");  // (44 + 44 + 100) / 3
}

// A trial with a sieve row left empty among filled rows is incomplete: it gives no impact value,
// and no mean is taken from it; 0 g counts only where 0 is typed. Every row of every trial,
// emptied in turn, of three trials 120/30/10/10/5/25 g (the last with a rest of 25.1 g).
TEST(Schlagversuch, ATrialWithAnEmptiedSieveRowIsIncomplete) {
  const BlattBeschreibung blatt = SchlagversuchBlatt();
  const std::vector<const char*> massen = {"120", "30", "10", "10", "5", "25"};
  std::vector<const char*> dritte = massen;
  dritte[5] = "25.1";
  const BlattWerte voll = Vereint({Massen(1, massen), Massen(2, massen), Massen(3, dritte)});
  const BlattWerte z = AlleZellen(blatt, voll);
  ASSERT_EQ(z.at("sz1"), "22.50");
  ASSERT_EQ(z.at("sz3"), "22.54");
  ASSERT_EQ(z.at("mittel"), "22.5");
  for (int t = 1; t <= 3; ++t) {
    for (int r = 0; r < 6; ++r) {
      const std::string id = "masse" + std::to_string(t) + "_" + std::to_string(r);
      SCOPED_TRACE(id);
      BlattWerte leer = voll;
      leer[id] = "";
      const BlattWerte e = AlleZellen(blatt, leer);
      EXPECT_EQ(e.at("sz" + std::to_string(t)), "") << "an emptied row read as 0 g";
      EXPECT_EQ(e.at("mittel"), "");
      for (int andere = 1; andere <= 3; ++andere)
        if (andere != t) {
          EXPECT_EQ(e.at("sz" + std::to_string(andere)), z.at("sz" + std::to_string(andere)));
        }
      const EinzelberechnungsAusgabe aus = BlattAusgabe(blatt, leer);
      EXPECT_TRUE(aus.keinErgebnis);
      // 0 typed is a mass of 0 g: the trial is complete.
      BlattWerte null = voll;
      null[id] = "0";
      const BlattWerte n = AlleZellen(blatt, null);
      EXPECT_NE(n.at("sz" + std::to_string(t)), "");
      EXPECT_NE(n.at("mittel"), "");
    }
  }
  // A trial with no mass at all is no trial begun: no value, no word.
  BlattWerte zwei = voll;
  for (int r = 0; r < 6; ++r) zwei["masse3_" + std::to_string(r)] = "";
  EXPECT_EQ(AlleZellen(blatt, zwei).at("sz3"), "");
  EXPECT_EQ(AlleZellen(blatt, zwei).at("sz1"), "22.50");
}

TEST(Schlagversuch, PortionsAndLoss) {
  const BlattWerte z = AlleZellen(SchlagversuchBlatt(), {{"einwaage2", "500"}, {"siebung2", "498,5"}});
  EXPECT_EQ(z.at("einwaage2"), "500.0");
  EXPECT_EQ(z.at("siebung2"), "498.5");
  EXPECT_EQ(z.at("verlust2"), "1.5");
  EXPECT_EQ(z.at("einwaageProzent2"), "100.00");
  EXPECT_EQ(z.at("siebungProzent2"), "99.70");
  EXPECT_EQ(z.at("verlustProzent2"), "0.30");
  // Nothing lost is a loss of 0; a weigh-in of 0 is named, and nothing is computed from it.
  const BlattWerte null = AlleZellen(SchlagversuchBlatt(), {{"einwaage1", "500"}, {"siebung1", "500"}});
  EXPECT_EQ(null.at("verlust1"), "0.0");
  EXPECT_EQ(null.at("verlustProzent1"), "0.00");
  const BlattErgebnis keine = RechneBlatt(SchlagversuchBlatt(), {{"einwaage1", "0"}, {"siebung1", "0"}});
  EXPECT_EQ(ZellText(keine.werte, "verlust1"), "");
  EXPECT_EQ(ZellText(keine.werte, "einwaageProzent1"), "");
  EXPECT_EQ(keine.unmoeglich, (std::vector<UnmoeglicherWert>{
                                  {"einwaage1", "Einwaage für den Schlagversuch 0 oder kleiner", {"einwaage1"}},
                                  {"siebung1", "Einwaage für die Siebung 0 oder kleiner", {"siebung1"}}}));
}

TEST(Schlagversuch, ChippingsRawDataAndHandBack) {
  const BlattBeschreibung blatt = SchlagversuchBlatt();
  EXPECT_EQ(BlattAusgabe(blatt, LeseRohdaten(blatt, "")).rohdaten, "[;;;;;;][;;;;;;;;;;;;;;;;;;]");
  const std::string roh = "[500;498,5;;;;;][30;40;50;40;20;20;;;;;;;;;;;;;]";
  const EinzelberechnungsAusgabe aus = BlattAusgabe(blatt, LeseRohdaten(blatt, roh));
  EXPECT_EQ(aus.rohdaten, "[500.0;498.5;;;;;][30.0;40.0;50.0;40.0;20.0;20.0;;;;;;;;;;;;;]");
  // One trial of three gives no mean: its value is not handed back for one.
  EXPECT_EQ(AlleZellen(blatt, LeseRohdaten(blatt, roh)).at("sz1"), "44.00");
  EXPECT_EQ(aus.werte, std::vector<std::string>{});
  EXPECT_TRUE(aus.keinErgebnis);
  EXPECT_EQ(BlattAusgabe(blatt, LeseRohdaten(blatt, aus.rohdaten)).rohdaten, aus.rohdaten);
}

TEST(Schlagversuch, BallastImpactValueAndParticleShape) {
  const BlattBeschreibung blatt = SchotterschlagBlatt();
  const BlattWerte ein = {{"einwaage1", "1000"}, {"kornform1", "100"}, {"ueber81", "750"},
                          {"einwaage2", "1000"}, {"kornform2", "120"}, {"ueber82", "750"},
                          {"einwaage3", "1000"}, {"kornform3", "80"},  {"ueber83", "750"}};
  const BlattWerte z = AlleZellen(blatt, ein);
  EXPECT_EQ(z.at("sd1"), "25.0");
  EXPECT_EQ(z.at("summeEinwaage"), "3000.0");
  EXPECT_EQ(z.at("summeKornform"), "300.0");
  EXPECT_EQ(z.at("mittel"), "25");
  EXPECT_EQ(z.at("kornformAnteil"), "10");

  const EinzelberechnungsAusgabe aus = BlattAusgabe(blatt, ein);
  EXPECT_EQ(aus.rohdaten, "[1000.0;100.0;750.0][1000.0;120.0;750.0][1000.0;80.0;750.0]");
  EXPECT_EQ(aus.werte, (std::vector<std::string>{"25.0", "25.0", "25.0"}));
  EXPECT_EQ(aus.kornform, "10");

  // Two shape masses: no sum, no particle shape; a portion of 0 gives no SD.
  BlattWerte zwei = ein;
  zwei["kornform3"] = "";
  zwei["einwaage2"] = "0";
  const BlattWerte y = AlleZellen(blatt, zwei);
  EXPECT_EQ(y.at("summeKornform"), "");
  EXPECT_EQ(y.at("kornformAnteil"), "");
  EXPECT_EQ(y.at("sd2"), "");
  EXPECT_EQ(y.at("mittel"), "");
  // A trial without its mass > 8 mm: no mean, so no trial's value goes back; the particle shape
  // of the three shape masses still does.
  BlattWerte ohne = ein;
  ohne["ueber82"] = "";
  const EinzelberechnungsAusgabe ohneAus = BlattAusgabe(blatt, ohne);
  EXPECT_EQ(ohneAus.werte, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(ohneAus.kornform, "10");
  EXPECT_EQ(BlattAusgabe(blatt, {}).rohdaten, "[;;][;;][;;]");

  // Portions weighed to 0.01 g: 145 g of 1000.02 g is 14.4997 %, 14; not 15 from the sums as shown
  // (145.0 of 1000.0).
  BlattWerte fein = ein;
  for (const char* p : {"einwaage1", "einwaage2", "einwaage3"}) fein[p] = "333.34";
  fein["kornform3"] = "45";
  fein["kornform1"] = fein["kornform2"] = "50";
  const BlattWerte f = AlleZellen(blatt, fein);
  EXPECT_EQ(f.at("summeEinwaage"), "1000.0");
  EXPECT_EQ(f.at("summeKornform"), "145.0");
  EXPECT_EQ(f.at("kornformAnteil"), "14");
  EXPECT_EQ(BlattAusgabe(blatt, LeseRohdaten(blatt, aus.rohdaten)).rohdaten, aus.rohdaten);
}

}  // namespace

}  // namespace kalmora
