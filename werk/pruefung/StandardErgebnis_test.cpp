#include "werk/pruefung/StandardErgebnis.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/Fields.h"
#include "common/KeyValueFile.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/anforderung/SollListe.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

namespace {

std::string Zeile(int nr) { return FormatierePruefverfahren(SuchePruefverfahren(nr)); }

// What the dialog's OK stores for the values as typed.
std::string Ergebnis(int nr, const StandardEinzelwerte& getippt, bool kleiner, std::string_view rohdichte = {},
                     std::string_view kornform = {}, std::string_view zusatz = {}) {
  const StandardIstwert ist = BerechneStandardIstwert(nr, Zeile(nr), getippt, kleiner);
  ErgebnisTeile t;
  t.komplett = !ist.istwert.empty();
  t.ausdruck = "0/32";
  t.datum = "03.2024";
  t.koernung = "8/11";
  t.wertteil = BaueStandardWertteil(ist.einzelwerte);
  t.zweiterTeil = ist.istwert;
  t.suffix = BaueStandardSuffix(nr, kleiner, rohdichte, kornform, zusatz);
  return BaueErgebnisText(t);
}

constexpr std::string_view kKopf = "0/32{{ERGAENZENDE_BEZ}}|03.2024|8/11|";
constexpr std::string_view kPlatzhalter = "[{{SOLL}}|{{IST}}|{{ERFUELLT}}]";

std::string Erwartet(std::string_view komplett, std::string_view werte, std::string_view ist, std::string_view suffix) {
  return "[" + std::string(komplett) + "][" + std::string(kKopf) + std::string(werte) + "][" + std::string(ist) +
         "][]" + std::string(kPlatzhalter) + std::string(suffix);
}

TEST(StandardErgebnis, ResultTextOfATinyTableOfTests) {
  struct Fall {
    int nr;
    StandardEinzelwerte getippt;
    bool kleiner;
    std::string rohdichte, kornform, zusatz;
    std::string erwartet;
  };
  const Fall faelle[] = {
      // "1, 1": one value, one decimal, decimal comma accepted; the value is kept as typed.
      {2, {"12,34"}, false, "", "", "", Erwartet("1", "12.34", "12.3", "[]")},
      // "3, 2" / "1, 1": the mean over the two given values; extras with "," as "." in group 5.
      {20, {"21.34", "22.05", ""}, false, "2,65", "12,0", "", Erwartet("1", "21.34 22.05", "21.7", "[2.65|12.0]")},
      // "4, 0" / "1, runden_auf_0": no decimals; the remembered text in group 5.
      {31, {"58", "57,4", "59", ""}, false, "", "", "Gestein A", Erwartet("1", "58 57.4 59", "58", "[Gestein A]")},
      // Test 80 rounds its first value up.
      {80, {"2.3"}, false, "", "", "", Erwartet("1", "2.3", "3", "[]")},
      {80, {"2.0"}, false, "", "", "", Erwartet("1", "2.0", "2", "[]")},
      {80, {"2.501"}, false, "", "", "", Erwartet("1", "2.501", "3", "[]")},
      // "<": the limit as typed (decimals kept) is the actual value.
      {54, {"0,0150"}, true, "", "", "", Erwartet("1", "0.0150", "0.0150", "[_KLEINER_]")},
      {54, {"0,0150"}, false, "", "", "", Erwartet("1", "0.0150", "0.015", "[_NULL_]")},
      // Nothing typed: not complete, no actual value.
      {4, {}, false, "", "", "", Erwartet("0", "", "", "[]")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    EXPECT_EQ(Ergebnis(f.nr, f.getippt, f.kleiner, f.rohdichte, f.kornform, f.zusatz), f.erwartet);
  }
}

TEST(StandardErgebnis, EvaluationValueOfTheBelowLimitMode) {
  const StandardIstwert ist = BerechneStandardIstwert(55, Zeile(55), {"0.80"}, true);
  EXPECT_EQ(ist.istwert, "0.80");
  // The limit typed, which the judge takes as a value just below it.
  EXPECT_EQ(ist.auswertung, "<0.80");
  EXPECT_EQ(BerechneStandardIstwert(55, Zeile(55), {"0.80"}, false).auswertung, "0.800");
  EXPECT_EQ(BerechneStandardIstwert(55, Zeile(55), {""}, true).auswertung, "");
}

TEST(StandardErgebnis, SmallMeasuredValuesKeepTheirDigits) {
  struct Fall {
    int nr;
    std::string zeile;  // empty: the catalogue's own line
    StandardEinzelwerte getippt;
    std::string istwert;
  };
  const std::string zweiMitExponent = "||||||2,e2|1,e2|";
  const Fall faelle[] = {
      // Water permeability in m/s, code "e2".
      {14, "", {"1.5e-7"}, "1.5E-7"},
      {14, "", {"1,5e-6"}, "1.5E-6"},
      {14, "", {"2e-9"}, "2.0E-9"},
      {14, "", {"4.44e-8"}, "4.44E-8"},  // two decimals of the mantissa
      {14, "", {"0.00003"}, "3.0E-5"},
      // A mean of two tiny values.
      {14, zweiMitExponent, {"1.5e-7", "2.5e-7"}, "2.0E-7"},
      {14, zweiMitExponent, {"3e-9", "4e-9"}, "3.5E-9"},
      // Fixed decimals: unchanged.
      {4, "", {"2.645", "2.652"}, "2.65"},
      {20, "", {"21.34", "22.05", ""}, "21.7"},
      {31, "", {"58", "57,4", "59", ""}, "58"},
      {6, "", {"0.45", "0.55", "0.5", "0.52"}, "0.5"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.getippt[0]);
    const std::string zeile = f.zeile.empty() ? Zeile(f.nr) : f.zeile;
    const StandardIstwert ist = BerechneStandardIstwert(f.nr, zeile, f.getippt, false);
    EXPECT_EQ(ist.istwert, f.istwert);
    EXPECT_EQ(ist.auswertung, f.istwert);
  }
}

TEST(StandardErgebnis, BelowLimitStaysBelowALimitWithManyDecimals) {
  for (const char* grenze : {"0.0000015", "0.00000012", "1.2345678", "0.80"}) {
    SCOPED_TRACE(grenze);
    const StandardIstwert ist = BerechneStandardIstwert(55, Zeile(55), {grenze}, true);
    EXPECT_LT(ParseNumber(ist.auswertung), ParseNumber(grenze));
  }
}

TEST(StandardErgebnis, ValuesBeyondTheCountAreIgnored) {
  EXPECT_EQ(AnzahlEinzelwerte(Zeile(2)), 1);
  EXPECT_EQ(AnzahlEinzelwerte(Zeile(20)), 3);
  EXPECT_EQ(AnzahlEinzelwerte(Zeile(12)), 5);
  EXPECT_EQ(AnzahlEinzelwerte("||||||0, 1|"), 1);
  EXPECT_EQ(AnzahlEinzelwerte("||||||9, 1|"), 5);
  // A value that is not a number stays as typed and leaves the actual value empty; a typed 0 is 0.
  struct {
    const char* getippt;
    const char* einzelwert;
    const char* istwert;
  } const tippfehler[] = {
      {"abc", "abc", ""}, {"1,2,3", "1,2,3", ""}, {"12a", "12a", ""},      {"-", "-", ""},
      {"", "", "20.0"},   {"0", "0.00", "10.0"},  {"0,0", "0.00", "10.0"}, {" 3,5 ", "3.50", "11.8"},
  };
  for (const auto& t : tippfehler) {
    const StandardIstwert ist = BerechneStandardIstwert(20, Zeile(20), {"20", t.getippt, "", "99"}, false);
    EXPECT_EQ(ist.einzelwerte[1], t.einzelwert) << t.getippt;
    EXPECT_EQ(ist.istwert, t.istwert) << t.getippt;
    EXPECT_EQ(ist.auswertung, t.istwert) << t.getippt;
  }

  const std::string gespeichert = "[1][0/32{{ERGAENZENDE_BEZ}}|05.2023|0/2|1.1 2.2 3.3 4.4][2.2][][x][7,1|9]";
  const StandardEingabe e = LeseStandardErgebnis(20, Zeile(20), gespeichert);
  // The fourth value past the count of three is kept for the dialog to show and store again.
  EXPECT_EQ(e.einzelwerte, (StandardEinzelwerte{"1.1", "2.2", "3.3", "4.4", ""}));
  EXPECT_EQ(BerechneStandardIstwert(20, Zeile(20), e.einzelwerte, false).istwert, "2.2");
  EXPECT_EQ(UeberzaehligeEinzelwerte(Zeile(20), e.einzelwerte),
            "Gespeichert ist ein weiterer Einzelwert „4.4“: Der Prüfkatalog sieht 3 Einzelwerte vor. Er zählt "
            "nicht zum Istwert und bleibt beim OK gespeichert.");
  EXPECT_EQ(UeberzaehligeEinzelwerte(Zeile(2), {"1", "2", "", "3", ""}),
            "Gespeichert sind weitere Einzelwerte „2“, „3“: Der Prüfkatalog sieht einen Einzelwert vor. Sie zählen "
            "nicht zum Istwert und bleiben beim OK gespeichert.");
  EXPECT_EQ(UeberzaehligeEinzelwerte(Zeile(20), {"1", "2", "3", " ", ""}), "");
  EXPECT_EQ(e.rohdichte, "7,1");
  EXPECT_EQ(e.kornform, "9");
}

TEST(StandardErgebnis, ReadsTheExtraGroupOfTheStoredResult) {
  // No stored result: "<" is on, since the empty group is not "_NULL_".
  EXPECT_TRUE(LeseStandardErgebnis(56, Zeile(56), "").kleiner);
  EXPECT_TRUE(LeseStandardErgebnis(56, Zeile(56), "[1][|||0.1][0.1][][x][_KLEINER_]").kleiner);
  EXPECT_FALSE(LeseStandardErgebnis(56, Zeile(56), "[1][|||0.1][0.1][][x][_NULL_]").kleiner);
  EXPECT_FALSE(LeseStandardErgebnis(2, Zeile(2), "").kleiner);
  EXPECT_EQ(LeseStandardErgebnis(37, Zeile(37), "[1][|||1][1][][x][Wasser]").zusatzText, "Wasser");
}

TEST(StandardErgebnis, TypedExtrasCannotShiftGroupsAndReadBackAsTyped) {
  EXPECT_EQ(BaueStandardSuffix(28, false, "2|7", "[9]", ""), "[2{{STR}}7|{{KLA}}9{{KLZ}}]");
  EXPECT_EQ(BaueStandardSuffix(95, false, "", "", "Sand [fein]|grob"), "[Sand {{KLA}}fein{{KLZ}}{{STR}}grob]");
  const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(95));
  EXPECT_EQ(LeseStandardErgebnis(95, zeile, "[1][x|d|k|1][1][][s]" + BaueStandardSuffix(95, false, "", "", "a;b@{c}"))
                .zusatzText,
            "a;b@{c}");
  const StandardEingabe e28 =
      LeseStandardErgebnis(28, "", "[1][x|d|k|1][1][][s]" + BaueStandardSuffix(28, false, "2|7", "[9]", ""));
  EXPECT_EQ(e28.rohdichte, "2|7");
  EXPECT_EQ(e28.kornform, "[9]");
  EXPECT_EQ(BaueStandardSuffix(57, true, "x", "y", "z"), "[_KLEINER_]");
  EXPECT_EQ(ZusatzComboPraefix(76), "WERKSTYPISCH_");
  EXPECT_EQ(ZusatzComboBeschriftung(31), "Kontrollgestein:");
  EXPECT_EQ(ZusatzComboBeschriftung(38), "Prüfflüssigkeit:");
  EXPECT_EQ(ZusatzComboPraefix(20), "");
}

// The extra fields of the standard dialog as they were decided by test number before the
// descriptor rows.
std::string AlterComboPraefix(int pruefNr) {
  switch (pruefNr) {
    case 31:
      return "KONTROLLGESTEIN_";
    case 37:
    case 38:
      return "PRUEFFLUESSIGKEIT_";
    case 76:
    case 95:
      return "WERKSTYPISCH_";
    default:
      return {};
  }
}

std::string AlteComboBeschriftung(int pruefNr) {
  switch (pruefNr) {
    case 31:
      return "Kontrollgestein:";
    case 76:
    case 95:
      return "werkstypisch:";
    default:
      return "Prüfflüssigkeit:";
  }
}

TEST(StandardErgebnis, ExtraFieldsAgreeWithTheFormerRulesForEveryNumber) {
  for (int nr = -1; nr <= 300; ++nr) {
    SCOPED_TRACE(nr);
    EXPECT_EQ(HatKleinerModus(nr), nr >= 54 && nr <= 58);
    EXPECT_EQ(HatKornformFelder(nr), nr == 20 || nr == 28);
    EXPECT_EQ(ZusatzComboPraefix(nr), AlterComboPraefix(nr));
    EXPECT_EQ(ZusatzComboBeschriftung(nr), AlteComboBeschriftung(nr));
  }
}

// A value the test cannot give (outside the catalogue's range of its actual value) stays as
// typed, is named, and leaves the actual value empty; values the test can give are judged as
// before, a change of either sign included.
TEST(StandardErgebnis, AValueOutsideTheRangeOfItsTestIsNamedAndNeverAveraged) {
  struct Fall {
    int nr;
    StandardEinzelwerte getippt;
    bool kleiner;
    StandardGenau genau;
    std::string istwert;
    std::string unmoeglich;  // of the first value
  };
  const Fall faelle[] = {
      {15, {"1e5"}, false, {}, "", "Einzelwert „1e5“ (möglich: 0 bis 100 M.-%)"},
      {15, {"-10"}, false, {}, "", "Einzelwert „-10“ (möglich: 0 bis 100 M.-%)"},
      // Judged as typed: the catalogue's rounding would make it 0.0.
      {15, {"-0,01"}, false, {}, "", "Einzelwert „-0,01“ (möglich: 0 bis 100 M.-%)"},
      {15, {"100"}, false, {}, "100", ""},
      {15, {"0"}, false, {}, "0", ""},
      // A sheet's value: its unrounded value counts, with the sheet's bias allowed for.
      {15, {"-0.0"}, false, {-0.01999}, "", "Einzelwert „-0.0“ (möglich: 0 bis 100 M.-%)"},
      {15, {"100.0"}, false, {100.00001}, "100", ""},
      {20, {"21", "1e5", "22"}, false, {}, "", ""},
      {9, {"0"}, false, {}, "", "Einzelwert „0“ (möglich: über 0 Mg/m³)"},
      {9, {"1.5"}, false, {}, "1.50", ""},
      {2, {"0"}, false, {}, "0.0", ""},
      {2, {"-1"}, false, {}, "", "Einzelwert „-1“ (möglich: ab 0 g/kg)"},
      {82, {"-5"}, false, {}, "-5", ""},
      {82, {"101"}, false, {}, "", "Einzelwert „101“ (möglich: bis 100 %)"},
      {77, {"-3"}, false, {}, "-3.0", ""},
      {54, {"-0,01"}, true, {}, "", "Einzelwert „-0,01“ (möglich: 0 bis 100 M.-%)"},
      {54, {"0,01"}, true, {}, "0.01", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.nr) + " " + f.getippt[0] + " " + f.getippt[1]);
    const StandardIstwert ist = BerechneStandardIstwert(f.nr, Zeile(f.nr), f.getippt, f.kleiner, f.genau);
    EXPECT_EQ(ist.istwert, f.istwert);
    EXPECT_EQ(ist.unmoeglich[0], f.unmoeglich);
    if (!f.unmoeglich.empty()) {
      EXPECT_EQ(ist.einzelwerte[0], f.getippt[0]);  // kept as typed
      EXPECT_EQ(ist.auswertung, "");
    }
  }
  const StandardIstwert zweiter = BerechneStandardIstwert(20, Zeile(20), {"21", "1e5", "22"}, false);
  EXPECT_EQ(zweiter.unmoeglich[1], "Einzelwert „1e5“ (möglich: 0 bis 100 M.-%)");
  EXPECT_EQ(zweiter.istwert, "");

  // Stored: the impossible value is no value to keep, and the result is not complete.
  StandardWerte werte;
  werte.einzelwerte = {"21", "1e5", "22"};
  const CSollListe_eineAnford liste;
  const PruefWerte w = BaueStandardWerte(20, Zeile(20), werte, liste);
  EXPECT_EQ(w.wertteil, "21.00  22.00  ");
  EXPECT_EQ(w.zweiterTeil, "");
  EXPECT_FALSE(w.komplett);
}

// The demo's lab numbers hold their standard results as the dialog writes them: no more single
// values than the catalogue gives the test, and the actual value and complete flag the dialog
// computes from them. Every standard test of the catalogue, in every demo lab number.
TEST(StandardErgebnis, DemoRecordsAreAsTheDialogWritesThem) {
  const std::filesystem::path ordner = std::filesystem::path(KALMORA_SOURCE_DIR) / "demo" / "#daten" / "#labornummern";
  int geprueft = 0;
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
    if (eintrag.path().extension() != ".labnr") continue;
    std::string text;
    ASSERT_TRUE(ReadTextFile(eintrag.path(), text)) << eintrag.path();
    // The lab number's own keys stand before its regulations and material.
    text = text.substr(0, text.find("VORSCHRIFTEN_START"));
    KeyValueMap satz;
    ParseKeyValueText(text, satz);
    for (const PRUEFVERFAHREN& v : PruefverfahrenKatalog) {
      if (v.code.empty() || SuchePruefDeskriptor(v.nummer).dialog != PruefDialogArt::Standard) continue;
      const auto gespeichert = satz.find("PC_" + std::string(v.code));
      if (gespeichert == satz.end()) continue;
      SCOPED_TRACE(eintrag.path().filename().string() + " " + gespeichert->first + "=" + gespeichert->second);
      ++geprueft;
      const std::string zeile = FormatierePruefverfahren(v);
      const StandardEingabe e = LeseStandardErgebnis(v.nummer, zeile, gespeichert->second);
      EXPECT_EQ(UeberzaehligeEinzelwerte(zeile, e.einzelwerte), "");
      StandardWerte werte;
      werte.einzelwerte = e.einzelwerte;
      werte.kleiner = e.kleiner;
      werte.rohdichte = e.rohdichte;
      werte.kornform = e.kornform;
      werte.zusatzText = e.zusatzText;
      const CSollListe_eineAnford liste;
      const PruefWerte neu = BaueStandardWerte(v.nummer, zeile, werte, liste);
      PruefKopf kopf;
      kopf.ausdruck = ErgebnisFeld(gespeichert->second, 1, 0);
      ReplaceAll(kopf.ausdruck, "{{ERGAENZENDE_BEZ}}", "");
      kopf.datum = ErgebnisFeld(gespeichert->second, 1, 1);
      kopf.koernung = ErgebnisFeld(gespeichert->second, 1, 2);
      kopf.bemerkung = ErgebnisGruppe(gespeichert->second, 3);
      EXPECT_EQ(gespeichert->second, BauePruefErgebnis(kopf, neu).ergebnis);
    }
  }
  EXPECT_GT(geprueft, 10);
}

}  // namespace

}  // namespace kalmora
