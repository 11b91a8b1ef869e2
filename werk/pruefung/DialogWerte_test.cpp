#include "werk/pruefung/DialogWerte.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

TEST(DialogWerte, SmallPiecesOfTheDialogsWithAGrammarOfTheirOwn) {
  EXPECT_DOUBLE_EQ(PunktZahl("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(PunktZahl("2,5"), 2.0);  // "," ends the number
  EXPECT_DOUBLE_EQ(PunktZahl("x"), 0.0);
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

// A mean counts each value by the unrounded value of its own field, rounded once, a decimal tie
// up: an empty first field must not shift the unrounded values onto the fields after it (that
// slip gives 20.1 below).
TEST(DialogWerte, AMeanCountsEachValueAsTypedOrByItsOwnSheetValueRoundedOnce) {
  struct Fall {
    std::vector<std::string> werte;
    GenauWerte genau;
    const char* mittel;
  };
  const Fall faelle[] = {
      {{"", "20.1", "20.3"}, {std::nullopt, 20.149, 20.251}, "20.2"},
      {{"2.1", "2.0"}, {}, "2.1"},  // 2.05 held as 2.0499999999999998
      {{"4.3", "3.8", ""}, {}, "4.1"},
      {{"1.02", "1.06"}, {}, "1.0"},                  // as typed: 1.04
      {{"0.55", "0.55", "0.55", "0.54"}, {}, "0.5"},  // 0.5475
      {{"2.6", "2.6"}, {2.649998, 2.649998}, "2.6"},  // below a tie, not at one
      {{"", ""}, {2.0, 2.0}, ""},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(MittelDerVorhandenen(f.werte, 1, f.genau), f.mittel) << f.werte.size() << " " << f.werte.back();
  }
}

// A list judges the value shown unless a condition has more decimals than it shows: then the
// value before that rounding, which the judge rounds once to the condition's decimals.
TEST(DialogWerte, AConditionWithMoreDecimalsThanShownJudgesTheUnroundedValue) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "VORSCHRIFT_START", "ID=01", "WASSERAUFNAHME=gg|0|A|LE_1.0||",        "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START", "ID=02", "WASSERAUFNAHME=gg|0|B|LE_0.71||",       "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START", "ID=03", "WASSERAUFNAHME=gg|0|C|0,5-1,25||",      "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START", "ID=04", "WASSERAUFNAHME=gg|0|D|LT_1e-5||",       "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START", "ID=05", "WASSERAUFNAHME=gg|0|E|GE_1.234e-5||",   "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START", "ID=06", "WASSERAUFNAHME=gg|0|F|GE_0.00001234||", "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START", "ID=07", "WASSERAUFNAHME=gg|0|G|GE_1.23E-5||",    "VORSCHRIFT_STOPP"});
  const auto liste = [&material](std::vector<std::string> ids) {
    CSollListe_eineAnford l;
    VorschriftenListe vorschriften;
    for (const std::string& id : ids) vorschriften.push_back({id, id, "", "", ""});
    l.FuelleVorschriften(vorschriften);
    l.SetzeMaterial(&material);
    l.SetzeAnforderung("WASSERAUFNAHME", 6);
    return l;
  };
  struct Fall {
    std::vector<std::string> vorschriften;
    const char* anzeige;
    std::optional<double> ungerundet;
    const char* wert;
  };
  const Fall faelle[] = {
      {{"01"}, "0.7", 0.74, "0.7"},           // 1 decimal shown, 1 in the condition
      {{"01", "02"}, "0.7", 0.74, "0.74"},    // LE_0.71 has 2
      {{"01", "02"}, "0.7", 0.745, "0.745"},  // the judge rounds it once, to 0.75
      {{"03"}, "1.0", (1.02 + 1.06) / 2, "1.04"},
      {{"02"}, "0.74", 0.7449, "0.74"},      // as many decimals shown as the condition has
      {{"02"}, "0.7", std::nullopt, "0.7"},  // a typed single value shown as typed
      {{"04"}, "0.7", 0.74, "0.74"},         // 1e-5 names a finer digit, written either way
      {{"02"}, "", std::nullopt, ""},
      // Shown in exponent form, rounded to significant digits: judged unrounded, whatever the bound.
      {{"02"}, "1.2E-5", 0.0000123, "0.0000123"},
      {{"04"}, "1.0E-5", 9.996e-6, "0.000009996"},
      {{"04"}, "1.0E-5", std::nullopt, "1.0E-5"},
      {{"05"}, "1.23E-05", 0.00001234, "0.00001234"},
      {{"06"}, "1.23E-05", 0.00001234, "0.00001234"},
      {{"07"}, "1.23E-05", 0.00001234, "0.00001234"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Auswertungswert(liste(f.vorschriften), f.anzeige, f.ungerundet), f.wert)
        << f.vorschriften.back() << " " << f.anzeige;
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
      {12, 1, "-10", {}, "Einzelwert „-10“ (möglich: 0 bis 100 %)"},
      {12, 1, "1e9", {}, "Einzelwert „1e9“ (möglich: 0 bis 100 %)"},
      {12, 0, "4000", {}, "Einzelwert „4000“ (möglich: 0 bis 100 %)"},
      {12, 0, "100", {}, ""},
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
