#include "werk/pruefung/DialogWerte.h"

#include <gtest/gtest.h>

#include <optional>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

TEST(DialogWerte, SmallPiecesOfTheDialogsWithAGrammarOfTheirOwn) {
  EXPECT_DOUBLE_EQ(PunktZahl("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(PunktZahl("2,5"), 2.0);  // "," ends the number
  EXPECT_DOUBLE_EQ(PunktZahl("x"), 0.0);
  EXPECT_EQ(EntschaerfeBeschreibung("a [b] | c"), "a (b) ; c");
  EXPECT_EQ(MittelDerVorhandenen({"1.0", "2.0", ""}, 1), "1.5");
  EXPECT_EQ(MittelDerVorhandenen({"", ""}, 1), "");
}

// The status of a dialog judging several properties (the frost tests' part lists): a property a
// regulation asks for and that could not be judged keeps the test from counting as met; a property
// no regulation asks for has no say.
TEST(DialogWerte, StatusOverTheListsOfADialog) {
  CMaterialDaten material;
  material.Vorschriften()["01"]["WIDERST_FROST_RC_4"] = "|1|a|LE_4|";
  material.Vorschriften()["01"]["WIDERST_FROST_RC_71"] = "|1|b|LE_1|";
  const VorschriftenListe vorschriften{{"01", "TL", "EN", "RC", ""}};
  const auto liste = [&](const char* code, int nr) {
    CSollListe_eineAnford l;
    l.FuelleVorschriften(vorschriften);
    l.SetzeMaterial(&material);
    l.SetzeAnforderung(code, nr);
    return l;
  };
  const CSollListe_eineAnford vier = liste("WIDERST_FROST_RC_4", 43);
  const CSollListe_eineAnford einsiebzig = liste("WIDERST_FROST_RC_71", 44);
  const CSollListe_eineAnford ohne = liste("WIDERST_FROST_RC_63", 45);
  ASSERT_EQ(ohne.AnzahlZeilen(), 0);
  const struct {
    const char* erster;
    const char* zweiter;
    const char* status;
  } faelle[] = {{"3.0", "0.5", "1"}, {"3.0", "", "9"}, {"3.0", "101", "9"}, {"5.0", "", "2"}, {"", "", "9"}};
  for (const auto& f : faelle) {
    const PruefErgebnis r =
        FuelleBewertungen("[{{ERFUELLT0}}|{{ERFUELLT1}}|{{ERFUELLT2}}]",
                          {SollBewertung{&vier, f.erster, "0"}, SollBewertung{&einsiebzig, f.zweiter, "1"},
                           SollBewertung{&ohne, "", "2"}});
    EXPECT_EQ(r.status, f.status) << f.erster << " / " << f.zweiter;
  }
}

// The one check every dialog asks of a single value: the range its test's catalogue entry gives
// the value's row, read as typed or by a sheet's unrounded value with the sheet's bias.
TEST(DialogWerte, ASingleValueIsCheckedAgainstTheRangeOfItsRow) {
  struct Fall {
    int nummer;
    int zeile;
    const char* text;
    std::optional<double> genau;
    const char* grund;
  };
  const Fall faelle[] = {
      {15, 0, "1e5", {}, "Einzelwert „1e5“ (möglich: 0 bis 100 M.-%)"},
      {15, 0, " -0,01 ", {}, "Einzelwert „-0,01“ (möglich: 0 bis 100 M.-%)"},
      {15, 0, "100", {}, ""},
      {15, 0, "0", {}, ""},
      {15, 0, "", {}, ""},
      {15, 0, "abc", {}, ""},  // named as no number
      // A sheet's loss of exactly 100 with its bias; a sheet's -0.03 that its text shows as -0.0.
      {15, 0, "100.0", 100.00001, ""},
      {15, 0, "-0.0", -0.03, "Einzelwert „-0.0“ (möglich: 0 bis 100 M.-%)"},
      {7, 0, "0", {}, "Einzelwert „0“ (möglich: über 0)"},
      {7, 3, "-0,01", {}, "Einzelwert „-0,01“ (möglich: ab 0)"},
      {7, 3, "1e5", {}, ""},
      {83, 1, "-35", {}, ""},  // a swelling may be below 0
      {83, 2, "120", {}, "Einzelwert „120“ (möglich: 0 bis 100)"},
      {17, 2, "-10", {}, "Einzelwert „-10“ (möglich: 0 bis 100 M.-%)"},
      {12, 1, "-10", {}, "Einzelwert „-10“ (möglich: ab 0 %)"},
      {42, 1, "1e5", {}, "Einzelwert „1e5“ (möglich: 0 bis 100)"},
      {13, 0, "-10", {}, ""},  // a difference has no range
      {0, 0, "-10", {}, ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(UnmoeglicherEinzelwert(f.nummer, f.zeile, f.text, f.genau), f.grund)
        << f.nummer << " " << f.zeile << " " << f.text;
  EXPECT_EQ(Unmoeglichkeit(64, 0, "Opalsandstein WO>4", "190.2", 190.2),
            "Opalsandstein WO>4 „190.2“ (möglich: 0 bis 100)");
}

}  // namespace

}  // namespace kalmora
