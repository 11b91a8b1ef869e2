/*
 * Checks how the affinity dialog builds its result, using a fixture of two regulations, 01 and 02,
 * that both carry an AFFINITAET entry. It covers when a test counts as complete and which status
 * it gets, and how a share outside 0 to 100 % is named, shown and kept out of storage. It also
 * checks that the values text appears twice, that the list is judged with "1", and that the
 * additive is stored as typed and reads back unchanged.
 */
#include "werk/pruefung/AffinitaetErgebnis.h"

#include <gtest/gtest.h>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

struct AffinitaetTest : ::testing::Test {
  CMaterialDaten material;
  CSollListe_eineAnford liste;
  PruefKopf kopf{"8/11", "02.2024", "8/11", ""};
  void SetUp() override {
    // Each regulation block runs from VORSCHRIFT_START to VORSCHRIFT_STOPP, so both IDs get the
    // same AFFINITAET entry.
    material.LeseZeilen(std::vector<std::string>{"VORSCHRIFT_START", "ID=01", "AFFINITAET=||NURERMITTELN|NURERMITTELN|",
                                                 "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=02",
                                                 "AFFINITAET=||NURERMITTELN|NURERMITTELN|", "VORSCHRIFT_STOPP"});
    liste.FuelleVorschriften({{"01", "A", "", "", ""}, {"02", "B", "", "", ""}});
    liste.SetzeMaterial(&material);
    // The material is attached before the requirement is set, so the list can look the entry up in
    // both regulations.
    liste.SetzeAnforderung("AFFINITAET", 0);
  }
  // Runs the same path as the dialog: the values are built against the fixture's list, then the
  // result is built from the fixed header.
  PruefErgebnis Ergebnis(const AffinitaetEingabe& e) {
    return BaueAffinitaetErgebnis(kopf, BaueAffinitaetWerte(e, liste));
  }
};

TEST_F(AffinitaetTest, CompleteNeedsAValueAndABitumenGradeAndFixesTheStatus) {
  struct Fall {
    AffinitaetWerte werte;
    std::string bitumen;
    bool komplett;
  };
  // Only the first case is complete: one value and a grade. "85,4" without a grade, a blank grade
  // of three spaces, no value at all, and the typo "8O" beside "85" all stay incomplete.
  const Fall faelle[] = {
      {{"", "", "80", "", ""}, "50/70", true},    {{"85,4", "90", "", "", ""}, "", false},
      {{"85", "", "", "", ""}, "   ", false},     {{}, "50/70", false},
      {{"85", "", "8O", "", ""}, "50/70", false},  // a typo is no value and judges nothing
  };
  for (const Fall& f : faelle) {
    const PruefErgebnis r = Ergebnis({f.werte, f.bitumen, ""});
    EXPECT_EQ(r.ergebnis.substr(0, 3), f.komplett ? "[1]" : "[0]") << f.bitumen;
    EXPECT_EQ(r.status, f.komplett ? "0" : "9") << f.bitumen;
  }
  // As typed, never rounded to whole percent.
  EXPECT_EQ(FormatiereAffinitaet({"85,4", "90"})[0], "85.4");
  // A text that is no number is passed through unchanged rather than cleared.
  EXPECT_EQ(FormatiereAffinitaet({"abc"})[0], "abc");
  // The typo "8O" in the 24-hour slot is stored empty, while the 85 beside it is kept.
  const PruefErgebnis tippfehler = Ergebnis({{"85", "", "8O", "", ""}, "50/70", ""});
  EXPECT_NE(tippfehler.ergebnis.find("|6/85 12/ 24/ 36/ 72/ |"), std::string::npos) << tippfehler.ergebnis;
}

// A coated share outside 0 to 100 % is named as the other dialogs name an impossible value, stays
// as typed, keeps the test incomplete and is not stored; the edges are possible.
TEST_F(AffinitaetTest, ACoveredShareNoSampleCanHaveIsNamedNeitherJudgedNorStored) {
  struct Fall {
    std::string wert;
    std::string genannt;  // "" for a possible value
    std::string gezeigt;
  };
  // 0 and 100 are the edges and are possible. "100,4" is impossible rather than rounded to 100. "
  // 100,6 " is trimmed in both the name and the shown text, "1e5" reads as a number, and "99,6" is
  // shown with a point.
  const Fall faelle[] = {
      {"101", "Einzelwert „101“ (möglich: 0 bis 100 %)", "101"},
      {"-1", "Einzelwert „-1“ (möglich: 0 bis 100 %)", "-1"},
      {" 100,6 ", "Einzelwert „100,6“ (möglich: 0 bis 100 %)", "100,6"},
      {"-0,4", "Einzelwert „-0,4“ (möglich: 0 bis 100 %)", "-0,4"},
      {"1e5", "Einzelwert „1e5“ (möglich: 0 bis 100 %)", "1e5"},
      {"100", "", "100"},
      {"99,6", "", "99.6"},
      {"100,4", "Einzelwert „100,4“ (möglich: 0 bis 100 %)", "100,4"},
      {"0", "", "0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wert);
    const AffinitaetWerte werte{"85", f.wert, "", "", ""};
    EXPECT_EQ(UnmoeglicheAffinitaet(werte)[1], f.genannt);
    // Slot 0 holds "85" throughout, so a reason in slot 1 must not spill into its neighbour.
    EXPECT_EQ(UnmoeglicheAffinitaet(werte)[0], "");
    EXPECT_EQ(FormatiereAffinitaet(werte)[1], f.gezeigt);
    const PruefErgebnis r = Ergebnis({werte, "50/70", ""});
    const bool moeglich = f.genannt.empty();
    EXPECT_EQ(r.ergebnis.substr(0, 3), moeglich ? "[1]" : "[0]") << r.ergebnis;
    EXPECT_EQ(r.status, moeglich ? "0" : "9");
    // An impossible value leaves its 12-hour slot empty in the stored text, while a possible one
    // is stored as it is shown.
    EXPECT_NE(r.ergebnis.find("|6/85 12/" + (moeglich ? f.gezeigt : std::string()) + " 24/ 36/ 72/ |"),
              std::string::npos)
        << r.ergebnis;
    // Regulation 01 reports "ermittelt" only when the test is complete.
    EXPECT_EQ(r.proVorschrift.at("01").find("ermittelt") != std::string::npos, moeglich) << r.proVorschrift.at("01");
  }
}

TEST_F(AffinitaetTest, ValuesTextStandsTwiceAndTheListIsJudgedWithOne) {
  // The grade " 50/70 " is stored trimmed. The "|" in the additive is escaped as {{STR}}, and the
  // values text stands both in the first group and as the second group.
  const PruefErgebnis r = Ergebnis({{"", "", "80", "", ""}, " 50/70 ", "Haftmittel|X"});
  EXPECT_EQ(r.ergebnis,
            "[1][8/11{{ERGAENZENDE_BEZ}}|02.2024|8/11|6/ 12/ 24/80 36/ 72/ |50/70|Haftmittel{{STR}}X][6/ 12/ 24/80 36/ "
            "72/ ][]["
            "{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
  EXPECT_NE(r.proVorschrift.at("01").find("ermittelt"), std::string::npos);
  EXPECT_EQ(r.status, "0");
  // The percentages are not compared: a limit asked of them (from files made elsewhere) is judged
  // neither against them nor against the "1" the list is judged with, and the test is not judged.
  material.Vorschriften()["02"]["AFFINITAET"] = "gg|1|>= 80 %|GE_80||";
  // The requirement is set again after regulation 02's entry was replaced by a limit of at least
  // 80 %.
  liste.SetzeAnforderung("AFFINITAET", 0);
  // All five values are possible, but with a limit in force the list's status is "9", so
  // AffinitaetStatus turns the complete test's status into "9".
  const PruefErgebnis grenze = Ergebnis({{"85", "100", "90", "95", "80"}, "70/100", ""});
  EXPECT_TRUE(grenze.proVorschrift.at("02").ends_with("[>= 80 %||]")) << grenze.proVorschrift.at("02");
  EXPECT_NE(grenze.proVorschrift.at("01").find("ermittelt"), std::string::npos);
  EXPECT_EQ(grenze.status, "9");
  // Reading the stored result back gives the values, the trimmed grade and the additive with its
  // "|" restored.
  const AffinitaetEingabe zurueck = LeseAffinitaetErgebnis(r.ergebnis);
  EXPECT_EQ(zurueck.werte, (AffinitaetWerte{"", "", "80", "", ""}));
  EXPECT_EQ(zurueck.bitumen, "50/70");
  EXPECT_EQ(zurueck.additiv, "Haftmittel|X");
  // Group 1 field 3 here is "6 12/5": its first token "6" has no "/", so slot 0 stays empty.
  EXPECT_EQ(LeseAffinitaetErgebnis("[1][x|d|k|6 12/5][]").werte[0], "");  // a token without "/"
}

TEST_F(AffinitaetTest, AdditiveIsStoredAsTyped) {
  struct Fall {
    std::string additiv;
    std::string gespeichert;
  };
  // Blanks on both sides survive, "|", "[" and "]" become {{STR}}, {{KLA}} and {{KLZ}}, and a
  // blank or empty additive is stored as it is.
  const Fall faelle[] = {
      {"  Haftmittel  ", "  Haftmittel  "},
      {" a|b [c] ", " a{{STR}}b {{KLA}}c{{KLZ}} "},
      {"   ", "   "},
      {"", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.additiv);
    const PruefErgebnis r = Ergebnis({{"", "", "80", "", ""}, "50/70", f.additiv});
    // The additive sits between the grade field and the start of the second group "[6/".
    EXPECT_NE(r.ergebnis.find("|50/70|" + f.gespeichert + "][6/"), std::string::npos) << r.ergebnis;
    EXPECT_EQ(LeseAffinitaetErgebnis(r.ergebnis).additiv, f.additiv);
  }
}

}  // namespace

}  // namespace kalmora
