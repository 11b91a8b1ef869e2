#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/Fliesskoeffizient.h"
#include "werk/kornung/GeoBeurteilung.h"
#include "werk/kornung/GeoSatz.h"
#include "werk/kornung/KornformBerechnung.h"
#include "werk/kornung/PlattigkeitBerechnung.h"
#include "werk/kornung/StofflZusammensetzung.h"

namespace kalmora {

namespace {

TEST(GeoSatz, SingleValueRecordsAndRounding) {
  EXPECT_EQ(GanzzahligGerundet("12,6"), "13");
  EXPECT_EQ(GanzzahligGerundet(""), "");
  const std::string satz = BaueEinzelwertSatz("27", "03.2024");
  EXPECT_EQ(satz, "27@{{SOLL}}@{{IST}}@{{ERFUELLT}}@03.2024");
  EXPECT_EQ(EinzelwertAusSatz(satz), "27");
  EXPECT_EQ(DatumAusSatz(satz), "03.2024");
  EXPECT_EQ(BaueMuschelschalenSatz("4"), "4@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  // A typed text with separators keeps its field and reads back as typed.
  const std::string getippt = "1@2|[3];{{CR}}\xC2\xBF";
  const std::string mitTrennern = BaueEinzelwertSatz(getippt, "05@2024");
  EXPECT_EQ(GetField(mitTrennern, '@', 1), "{{SOLL}}");
  EXPECT_EQ(EinzelwertAusSatz(mitTrennern), getippt);
  EXPECT_EQ(DatumAusSatz(mitTrennern), "05@2024");
  EXPECT_EQ(EinzelwertAusSatz(BaueMuschelschalenSatz(getippt)), getippt);
  // The measured value of a record is printed as it is judged: rounded once, none of a typo.
  EXPECT_EQ(GeoMesswertText(239, BaueEinzelwertSatz("12,6", "")), "13 M.-%");
  EXPECT_EQ(GeoMesswertText(239, BaueEinzelwertSatz("12a", "")), "");
  EXPECT_EQ(GeoMesswertText(240, "99.5@0.5@0@0@100@{{SOLL}}@{{IST}}@{{ERFUELLT}}@"),
            "vollst. gebrochen 100 M.-%, gebrochen 100 M.-%, gerundet 0 M.-%");
}

TEST(Bruchflaechigkeit, SharesSumAndRoundedShare) {
  struct Fall {
    const char *v, *t, *s;
    const char *gerundet, *summe;
  };
  const Fall faelle[] = {
      {"62", "21", "9", "8", "83"},
      {"", "", "9", "", ""},       // only "other": nothing derived
      {"60", "30", "15", "", ""},  // more than 100 in all: impossible
      {"6x", "21", "9", "", ""},   // a typo is no 0: nothing derived
      // Typed shares count as typed: 82.2 and a rest of 17.8, each rounded once (62 + 21 and
      // 100 - 62 - 21 gave 83 and 17).
      {"61,6", "20.6", "", "18", "82"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.v);
    BruchAnteile a{f.v, f.t, f.s, "", ""};
    BerechneBruchAnteile(a);
    EXPECT_EQ(a.gerundet, f.gerundet);
    EXPECT_EQ(a.summe, f.summe);
  }
  BruchAnteile a{"62", "21", "9", "", ""};
  BerechneBruchAnteile(a);
  EXPECT_EQ(BruchIstwert(a), "62|21|9|8|83");
  EXPECT_EQ(BaueBruchSatz(a), "62@21@9@8@83@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  EXPECT_EQ(LeseBruchSatz(BaueBruchSatz(a)).teilweise, "21");
  // A typo, even one with the record's separators, is not judged; the record keeps it as typed,
  // escaped in its own field (the dialog's OK names it first).
  BruchAnteile tippfehler{"6@2", "21", "9|1", "", ""};
  BerechneBruchAnteile(tippfehler);
  EXPECT_EQ(tippfehler.vollstaendig, "6@2");
  EXPECT_EQ(BruchIstwert(tippfehler), "") << "the other shares are not judged as if the typo were empty";
  EXPECT_EQ(BaueBruchSatz(tippfehler), "6{{AT}}2@21@9{{STR}}1@@@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  EXPECT_EQ(LeseBruchSatz(BaueBruchSatz(tippfehler)).sonstige, "9|1");
  EXPECT_EQ(BruchStatus(tippfehler, "1"), "9");
  EXPECT_EQ(BruchStatus(a, "1"), "1");
  EXPECT_EQ(BruchStatus(BruchAnteile{"", "", "9", "", ""}, "2"), "9");
  // A share the test cannot give, or three that leave the rounded share below 0, judge nothing;
  // each share stays as typed, to be mended.
  BruchAnteile unter{"62", "-0,4", "9", "", ""};
  BerechneBruchAnteile(unter);
  EXPECT_EQ(unter.teilweise, "-0,4") << "read as typed, not rounded to 0";
  EXPECT_EQ(unter.unmoeglich[1], "teilweise gebrochen „-0,4“ (möglich: 0 bis 100 M.-%)");
  EXPECT_EQ(BruchIstwert(unter), "");
  EXPECT_EQ(BaueBruchSatz(unter), "62@-0,4@9@@@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  EXPECT_EQ(BruchStatus(unter, "1"), "9");
  BruchAnteile zusammen{"60", "30", "15", "", ""};
  BerechneBruchAnteile(zusammen);
  EXPECT_EQ(zusammen.zusammen,
            "vollständig gebrochen + teilweise gebrochen + sonstige „105“ (möglich: 0 bis 100 M.-%)");
  EXPECT_EQ(BruchIstwert(zusammen), "");
  EXPECT_EQ(BaueBruchSatz(zusammen), "60@30@15@@@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  BruchAnteile hundert{"60", "30", "10", "", ""};
  BerechneBruchAnteile(hundert);
  EXPECT_EQ(BruchIstwert(hundert), "60|30|10|0|90");
}

TEST(Bruchflaechigkeit, CalculationOfOneOrSeveralGrainClasses) {
  // One class.
  BruchBerechnung b;
  b.massen[kM1][0] = "1000";
  b.massen[kMtc][0] = "620";
  b.massen[kMpc][0] = "210";
  b.massen[kMop][0] = "90";
  b.massen[kMtr][0] = "80";
  BerechneBruch(b);
  EXPECT_EQ(b.zeilenSummen[0], "1000.0");
  EXPECT_EQ(b.abweichungen[0], "0.0");
  EXPECT_FALSE(b.Warnung());
  EXPECT_EQ(BruchErgebnis(b), "62|21|9|8");

  // Missing classes stay empty, not 0.
  b.massen[kMtc][0] = "700";
  b.massen[kMpc][0] = "300";
  b.massen[kMop][0] = "";
  b.massen[kMtr][0] = "";
  BerechneBruch(b);
  EXPECT_EQ(BruchErgebnis(b), "70|30||");

  // M1 without class masses: no deviation text, but marked.
  BruchBerechnung leer;
  leer.massen[kM1][0] = "1000";
  BerechneBruch(leer);
  EXPECT_EQ(leer.abweichungen[0], "");
  EXPECT_TRUE(leer.Warnung());

  // Several classes, weighted by M1; a row without a test portion is not judged.
  BruchBerechnung m;
  m.modus = 2;
  m.kornklassen = {"8/11", "11/16"};
  m.massen[kM1] = {"600", "400"};
  m.massen[kMtc] = {"300", "100"};
  m.massen[kMpc] = {"100", "100"};
  m.massen[kMop] = {"", ""};
  m.massen[kMtr] = {"", ""};
  m.einwaagen = {"400", ""};
  BerechneBruch(m);
  // (600*300/400 + 400*100/200) / 1000 = 65 %; (600*100/400 + 400*100/200) / 1000 = 35 %.
  EXPECT_EQ(BruchErgebnis(m), "65|35||");
  EXPECT_EQ(m.abweichungen[0], "0.00");
  EXPECT_EQ(m.abweichungen[1], "");
  EXPECT_FALSE(m.Warnung());
  const std::string roh = PackeBruch(m);
  const BruchBerechnung zurueck = LeseBruch(roh, 2);
  EXPECT_EQ(PackeBruch(zurueck), roh);
  EXPECT_EQ(zurueck.einwaagen[0], "400");
  // Mode 1 keeps only the first row.
  EXPECT_EQ(PackeBruch(LeseBruch(roh, 1)).substr(0, 7), "8/11|||");

  BruchBerechnung ohneM1;
  ohneM1.massen[kMtc][0] = "5";
  BerechneBruch(ohneM1);
  EXPECT_EQ(BruchErgebnis(ohneM1), "|||");
}

TEST(KornformBerechnung, ShapeIndexOverAllFractions) {
  KornformBlatt b;
  b.zeilen[2].schlecht = "12";
  b.zeilen[2].gut = "188";
  BerechneKornform(b);
  EXPECT_EQ(b.zeilen[2].summe, "200.0");
  EXPECT_EQ(b.zeilen[2].anteilSchlecht, "6");
  EXPECT_EQ(b.zeilen[2].anteilGut, "94");
  EXPECT_EQ(KornformErgebnis(b), "6");

  // Only one mass in a row: no shares there, but it counts in the total.
  b.zeilen[3].schlecht = "20";
  BerechneKornform(b);
  EXPECT_EQ(b.zeilen[3].summe, "");
  EXPECT_EQ(b.gesamt.schlecht, "32.0");
  EXPECT_EQ(KornformErgebnis(b), "15");  // 32 / 220

  // All well shaped, the poorly shaped mass typed as 0: a real sample with the index 0; the
  // poorly shaped column never filled: not measured, no index; nothing weighed: no result.
  KornformBlatt gut;
  gut.zeilen[0].schlecht = "0";
  gut.zeilen[0].gut = "300";
  BerechneKornform(gut);
  EXPECT_EQ(KornformErgebnis(gut), "0");
  KornformBlatt halb;
  halb.zeilen[0].gut = "300";
  halb.zeilen[1].gut = "200";
  BerechneKornform(halb);
  EXPECT_EQ(halb.gesamt.schlecht, "");
  EXPECT_EQ(KornformErgebnis(halb), "");
  KornformBlatt ohneGut;
  ohneGut.zeilen[0].schlecht = "30";
  BerechneKornform(ohneGut);
  EXPECT_EQ(KornformErgebnis(ohneGut), "");
  // A mass that is not a number stays as typed and leaves the totals empty.
  KornformBlatt tippfehler = b;
  tippfehler.zeilen[5].gut = "12a";
  BerechneKornform(tippfehler);
  EXPECT_EQ(tippfehler.zeilen[5].gut, "12a");
  EXPECT_EQ(tippfehler.zeilen[2].anteilSchlecht, "6");
  EXPECT_EQ(tippfehler.gesamt.schlecht, "");
  EXPECT_EQ(KornformErgebnis(tippfehler), "");
  KornformBlatt leer;
  leer.zeilen[0].schlecht = "0.5";
  BerechneKornform(leer);
  EXPECT_EQ(KornformErgebnis(leer), "");

  // A mass below 0 is named and leaves its row and the totals empty.
  KornformBlatt negativ = b;
  negativ.zeilen[2].gut = "-188";
  BerechneKornform(negativ);
  EXPECT_EQ(negativ.zeilen[2].gutUnmoeglich, "Masse gut 8,0-11,2 „-188“ (möglich: ab 0 g)");
  EXPECT_EQ(negativ.zeilen[2].anteilSchlecht, "");
  EXPECT_EQ(KornformErgebnis(negativ), "");

  // The raw data keeps each text as typed, a typo with the layout's separator too.
  const std::string roh = PackeKornform(b);
  EXPECT_EQ(roh.substr(0, 12), "||||12|188|2");
  EXPECT_EQ(PackeKornform(LeseKornform(roh)), roh);
  tippfehler.zeilen[5].gut = "12|5";
  EXPECT_EQ(LeseKornform(PackeKornform(tippfehler)).zeilen[5].gut, "12|5");
  EXPECT_EQ(LeseKornform(PackeKornform(tippfehler)).zeilen[6].schlecht, "");
}

TEST(PlattigkeitBerechnung, FlakinessIndexAndRawLayout) {
  PlattigkeitBlatt b;
  b.r[1] = "500";
  b.m[1] = "60";
  BerechnePlattigkeit(b);
  EXPECT_EQ(b.fl[1], "12.0");
  EXPECT_EQ(b.m1, "500.0");
  EXPECT_EQ(b.m2, "60.0");
  EXPECT_EQ(b.fi, "12");

  PlattigkeitBlatt ohne;
  ohne.r[0] = "400";
  ohne.m[5] = "30";  // m without R: counts in M2 only
  BerechnePlattigkeit(ohne);
  EXPECT_EQ(ohne.fl[5], "");
  EXPECT_EQ(ohne.m2, "30.0");
  // Nothing through any bar sieve, typed as 0: the index 0; the bar-sieve column never filled:
  // not measured, no index; no masses at all: no index.
  PlattigkeitBlatt keinDurchgang;
  keinDurchgang.r[0] = "400";
  keinDurchgang.m[0] = "0,0";
  BerechnePlattigkeit(keinDurchgang);
  EXPECT_EQ(keinDurchgang.m2, "0.0");
  EXPECT_EQ(keinDurchgang.fi, "0");
  PlattigkeitBlatt halb;
  halb.r[0] = "400";
  halb.r[3] = "250";
  BerechnePlattigkeit(halb);
  EXPECT_EQ(halb.m1, "650.0");
  EXPECT_EQ(halb.m2, "");
  EXPECT_EQ(halb.fi, "");
  PlattigkeitBlatt nichts;
  BerechnePlattigkeit(nichts);
  EXPECT_EQ(nichts.fi, "");
  // A mass that is not a number stays as typed; its row and the totals stay empty.
  PlattigkeitBlatt tippfehler = b;
  tippfehler.m[4] = "abc";
  tippfehler.r[4] = "100";
  BerechnePlattigkeit(tippfehler);
  EXPECT_EQ(tippfehler.m[4], "abc");
  EXPECT_EQ(tippfehler.fl[4], "");
  EXPECT_EQ(tippfehler.fl[1], "12.0");
  EXPECT_EQ(tippfehler.m1, "");
  EXPECT_EQ(tippfehler.fi, "");

  // An impossible mass names its row, and no FI is handed back; all of a class through its bar
  // sieve is possible.
  {
    struct Fall {
      const char* was;
      std::vector<std::tuple<int, const char*, const char*>> zeilen;  // row, R, m
      const char* rGrund;                                             // row 1
      const char* mGrund;                                             // row 1
      const char* fiGrund;
    };
    const Fall faelle[] = {
        {"more through the bar sieve than the class holds",
         {{1, "1240", "1300"}, {2, "960", "0"}},
         "",
         "Durchgang m 50/63 „1300“ größer als die Masse R „1240“",
         ""},
        {"a mass below 0", {{1, "-500", "60"}}, "Masse R 50/63 „-500“ (möglich: ab 0 g)", "", ""},
        {"a passing that rounds to 0", {{1, "500", "-0,04"}}, "", "Durchgang m 50/63 „-0,04“ (möglich: ab 0 g)", ""},
        {"passing masses without their class push FI above 100",
         {{0, "100", "50"}, {1, "", "80"}},
         "",
         "",
         "FI „130“ (möglich: 0 bis 100 M.-%)"},
    };
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.was);
      PlattigkeitBlatt u;
      for (const auto& [zeile, r, m] : f.zeilen) {
        u.r[static_cast<std::size_t>(zeile)] = r;
        u.m[static_cast<std::size_t>(zeile)] = m;
      }
      BerechnePlattigkeit(u);
      EXPECT_EQ(u.rUnmoeglich[1], f.rGrund);
      EXPECT_EQ(u.mUnmoeglich[1], f.mGrund);
      EXPECT_EQ(u.fiUnmoeglich, f.fiGrund);
      EXPECT_EQ(u.fl[1], "");
      EXPECT_EQ(u.fi, "") << "nothing handed back";
    }
    // All that passes the bar sieve: FL 100, FI 100.
    PlattigkeitBlatt alles;
    alles.r[1] = "500";
    alles.m[1] = "500";
    BerechnePlattigkeit(alles);
    EXPECT_EQ(alles.fl[1], "100.0");
    EXPECT_EQ(alles.fi, "100");
  }
  // The last five rows follow the first thirteen in the raw data, each mass as typed.
  b.r[13] = "7";
  b.m[17] = "3";
  const std::string roh = PackePlattigkeit(b);
  EXPECT_EQ(roh, "|500|" + std::string(11, '|') + "|60|" + std::string(11, '|') + "7|||||||||3|");
  const PlattigkeitBlatt zurueck = LesePlattigkeit(roh);
  EXPECT_EQ(zurueck.r[13], "7");
  EXPECT_EQ(zurueck.m[17], "3");
  // A typo holding the layout's separator keeps its place.
  b.m[2] = "6|8";
  EXPECT_EQ(LesePlattigkeit(PackePlattigkeit(b)).m[2], "6|8");
  EXPECT_EQ(LesePlattigkeit(PackePlattigkeit(b)).m[3], "");
  EXPECT_EQ(PlattigkeitKlasse(17), "1,25/1,6");
}

TEST(Fliesskoeffizient, CorrectedTimesAndMean) {
  FliesskoeffizientWerte w;
  w.ecse = "30";
  w.gemessen = {"31", "32", "33", "32", "32"};
  BerechneFliesskoeffizient(w);
  EXPECT_EQ(w.korrigiert[0], "33.0");
  EXPECT_EQ(w.korrigiert[2], "35.0");
  EXPECT_EQ(w.ecs, "34");

  w.ecse = "34.6";  // counts as typed: correction -2.6
  w.gemessen = {"40", "41", "42", "", ""};
  BerechneFliesskoeffizient(w);
  EXPECT_EQ(w.ecse, "34.6");
  EXPECT_EQ(w.korrigiert[0], "37.4");
  EXPECT_EQ(w.korrigiert[3], "");
  EXPECT_EQ(w.ecs, "38");  // 38.4

  w.ecse = "";
  BerechneFliesskoeffizient(w);
  EXPECT_EQ(w.korrigiert[0], "");
  EXPECT_EQ(w.ecs, "");

  // A typed time that is not a number is no 0 and is not left out: no coefficient; the record
  // keeps it as typed in its own field (the dialog's OK names it first).
  w.ecse = "30";
  w.gemessen = {"31", "3@2", "33", "", ""};
  BerechneFliesskoeffizient(w);
  EXPECT_EQ(w.gemessen[1], "3@2");
  EXPECT_EQ(w.ecs, "");
  EXPECT_EQ(LeseFliesskoeffizientSatz(BaueFliesskoeffizientSatz(w)).gemessen[1], "3@2");
  EXPECT_EQ(LeseFliesskoeffizientSatz(BaueFliesskoeffizientSatz(w)).gemessen[2], "33");

  // A time below 0 is impossible, and so is a time that a reference flow time more than 32 s
  // longer corrects below 0: no coefficient.
  w.ecse = "-30";
  w.gemessen = {"31", "32", "33", "", ""};
  BerechneFliesskoeffizient(w);
  EXPECT_EQ(w.ecse, "-30");
  EXPECT_EQ(w.ecseUnmoeglich, "Fließzeit der Referenzmessprobe Ecse „-30“ (möglich: ab 0 s)");
  EXPECT_EQ(w.korrigiert[0], "");
  EXPECT_EQ(w.ecs, "");
  EXPECT_EQ(GetField(BaueFliesskoeffizientSatz(w), '@', 5), "");
  w.ecse = "70";
  BerechneFliesskoeffizient(w);
  EXPECT_EQ(w.korrigiertUnmoeglich[0], "Einzelwert 1 „-7.0“ (möglich: ab 0 s)");
  EXPECT_EQ(w.korrigiert[0], "");
  EXPECT_EQ(w.ecs, "");

  FliesskoeffizientWerte v;
  v.ecse = "30";
  v.rohdichte = "2,654";
  v.gemessen = {"31", "32", "33", "32", "32"};
  BerechneFliesskoeffizient(v);
  const std::string satz = BaueFliesskoeffizientSatz(v);
  EXPECT_EQ(satz, "33.0@34.0@35.0@34.0@34.0@34@2,654@30@{{SOLL}}@{{IST}}@{{ERFUELLT}}@31@32@33@32@32");
  EXPECT_EQ(LeseFliesskoeffizientSatz(satz).gemessen[2], "33");
  // A particle density of 0 or below, or one that is no number, is named as every other input
  // that cannot be: nothing is computed beside it, and it is stored as typed.
  for (const char* dichte : {"-2,65", "0", "2,6a5"}) {
    SCOPED_TRACE(dichte);
    FliesskoeffizientWerte u = v;
    u.rohdichte = dichte;
    BerechneFliesskoeffizient(u);
    EXPECT_EQ(u.rohdichteUnmoeglich, IsNotANumber(dichte)
                                         ? std::string()
                                         : std::string("Rohdichte ρp „") + dichte + "“ (möglich: über 0 Mg/m³)");
    EXPECT_EQ(u.korrigiert[0], "33.0");
    EXPECT_EQ(u.ecs, "");
    EXPECT_EQ(GetField(BaueFliesskoeffizientSatz(u), '@', 6), dichte);
  }
  // An old record without measured times shows its corrected times as measured.
  EXPECT_EQ(LeseFliesskoeffizientSatz("33@34@35@34@34@34@2.65@30@x@y@z").gemessen[4], "34");
}

CMaterialDaten MaterialMit(const std::string& anforderung) {
  CMaterialDaten m;
  m.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=RC 0/32", "VORSCHRIFT_START", "ID=01", "VORSCHRIFT_STOPP",
                                        "VORSCHRIFT_START", "ID=02", "STOFFL_ZUSAMMENSETZUNG=" + anforderung,
                                        "VORSCHRIFT_STOPP"});
  return m;
}

const VorschriftenListe kVorschriften = {{"01", "TL Beton", "EN 12620", "Beton", ""},
                                         {"02", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};

TEST(StofflZusammensetzung, RowsOfANewRecordAndOfAStoredOne) {
  const CMaterialDaten material = MaterialMit("RC_BAUSTOFFE");
  StofflDaten d = RichteStofflEin("", &material, &kVorschriften);
  EXPECT_EQ(d.vorschriftId, "02");
  EXPECT_EQ(d.typ, kStofflRcBaustoffe);
  EXPECT_EQ(d.FesteZeilen(), 12);
  EXPECT_EQ(d.zeilen[7].name, "Kies");
  EXPECT_EQ(d.zeilen[8].name, "");
  EXPECT_EQ(d.zeilen[4].bedingung, "<= 0.2");
  EXPECT_EQ(d.zeilen[5].bedingung, "");

  // Reopened: rows 0-5 from the type, the others keep their stored names and limits.
  d.zeilen[0].masse = "400";
  d.zeilen[6].name = "Gleisschotter";
  d.zeilen[6].soll = "<= 10";
  d.zeilen[6].masse = "100";
  BerechneStoffl(d);
  const std::string satz = BaueStofflSatz(d);
  StofflDaten wieder = RichteStofflEin(satz, &material, &kVorschriften);
  EXPECT_FALSE(wieder.neu);
  EXPECT_EQ(wieder.FesteZeilen(), 6);
  EXPECT_EQ(wieder.zeilen[6].name, "Gleisschotter");
  EXPECT_EQ(wieder.zeilen[6].bedingung, "<= 10");
  EXPECT_EQ(wieder.zeilen[0].masse, "400");

  // No regulation with the requirement: type 0, no groups.
  const CMaterialDaten ohne = MaterialMit("");
  const StofflDaten o = RichteStofflEin("", &ohne, &kVorschriften);
  EXPECT_EQ(o.vorschriftText, "");
  EXPECT_EQ(StofflErgebnisListe(o, &ohne, &kVorschriften), "");
}

TEST(StofflZusammensetzung, SharesAdjustmentVerdictsAndStatus) {
  const CMaterialDaten material = MaterialMit("RC_BAUSTOFFE");
  StofflDaten d = RichteStofflEin("", &material, &kVorschriften);
  d.zeilen[0].masse = "1";
  d.zeilen[1].masse = "1";
  d.zeilen[2].masse = "1";
  BerechneStoffl(d);
  // Each share is its mass over the total, rounded once; none takes the rounding difference of the
  // others. The sum is that of the shares before their rounding.
  EXPECT_EQ(d.zeilen[0].anteil, "33.3");
  EXPECT_EQ(d.zeilen[1].anteil, "33.3");
  EXPECT_EQ(d.summeAnteil, "100.0");
  EXPECT_EQ(d.summeMasse, "3.0");
  // Above 30 and 5: rows 0 to 2 fail; rows 3 and 4 have limits but no mass: they fail too.
  EXPECT_EQ(d.zeilen[0].urteil, 2);
  EXPECT_EQ(d.zeilen[3].urteil, 2);
  EXPECT_EQ(d.zeilen[5].urteil, 0);
  EXPECT_EQ(StofflStatus(d), "2");
  EXPECT_EQ(BaueStofflSatz(d).substr(0, 33), "[1]Ausbauasphalt;33.3;<= 30;1;;2@");

  // 300.4 g of 1000 g is 30.04 %, 30.0, which meets "<= 30" wherever the record is read: the
  // rounding difference of the others (99.9 shown) once made it 30.1 and failed it.
  for (std::size_t r = 0; r < 7; ++r)
    d.zeilen[r].masse = std::array{"300.4", "299.4", "0", "0", "0", "200.1", "200.1"}[r];
  BerechneStoffl(d);
  EXPECT_EQ(d.zeilen[0].anteil, "30.0");
  EXPECT_EQ(d.zeilen[0].urteil, 1);
  EXPECT_EQ(StofflStatus(d), "1");
  const std::optional<StofflBeurteilung> gelesen = BeurteileStofflSatz(BaueStofflSatz(d), &material, &kVorschriften);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->daten.zeilen[0].anteil, "30.0");
  EXPECT_EQ(gelesen->status, "1");
  EXPECT_EQ(gelesen->satz, BaueStofflSatz(d));
  for (std::size_t r = 2; r < 7; ++r) d.zeilen[r].masse.clear();

  d.zeilen[0].masse = "400";
  d.zeilen[1].masse = "300";
  d.zeilen[2].masse = "";
  d.zeilen[5].masse = "300";
  BerechneStoffl(d);
  EXPECT_EQ(d.zeilen[0].anteil, "40.0");
  EXPECT_EQ(d.zeilen[1].anteil, "30.0");
  EXPECT_EQ(d.zeilen[1].urteil, 1);
  EXPECT_EQ(d.zeilen[1].kategorie, "<= 30");  // met without a table: the required text

  // A mass that is not a number stays as typed, is never 0 and leaves every share unjudged.
  StofflDaten tippfehler = d;
  tippfehler.zeilen[1].masse = "3;0@0";
  BerechneStoffl(tippfehler);
  EXPECT_EQ(tippfehler.zeilen[1].masse, "3;0@0");
  EXPECT_EQ(tippfehler.zeilen[0].anteil, "");
  EXPECT_EQ(tippfehler.zeilen[0].urteil, 0);
  EXPECT_EQ(tippfehler.summeMasse, "");
  EXPECT_EQ(StofflStatus(tippfehler), "9");
  // The record keeps it as typed in its own field (the dialog's OK names it first), and a typed
  // name with the record's separators too.
  tippfehler.zeilen[8].name = "Glas; Keramik@Rest";
  const StofflDaten zurueck = RichteStofflEin(BaueStofflSatz(tippfehler), &material, &kVorschriften);
  EXPECT_EQ(zurueck.zeilen[1].masse, "3;0@0");
  EXPECT_EQ(zurueck.zeilen[8].name, "Glas; Keramik@Rest");
  EXPECT_EQ(zurueck.zeilen[2].masse, "");

  StofflDaten leer = RichteStofflEin("", &material, &kVorschriften);
  BerechneStoffl(leer);
  EXPECT_EQ(StofflStatus(leer), "9");
  EXPECT_EQ(BaueStofflSatz(leer).substr(0, 3), "[0]");

  for (const auto& [anteil, bedingung, erfuellt] :
       std::vector<std::tuple<const char*, const char*, std::optional<bool>>>{{"5.0", "<= 5", true},
                                                                              {"5.1", "<= 5", false},
                                                                              {"5.0", "< 5", false},
                                                                              {"", "<= 5", false},
                                                                              {"3", "", false},
                                                                              {"7", ">= 7", true},
                                                                              {"7", "> 7", false},
                                                                              // a limit that bounds nothing, or a
                                                                              // damaged one, judges nothing
                                                                              {"7", "ca. 7", std::nullopt},
                                                                              {"20.0", "ca. 7", std::nullopt},
                                                                              {"20.0", "5", std::nullopt},
                                                                              {"5.0", "= 5", std::nullopt},
                                                                              {"1.5", "<= 2O", std::nullopt},
                                                                              {"1.5", "<= 1,2,3", std::nullopt},
                                                                              {"9", ">= 12a", std::nullopt}}) {
    EXPECT_EQ(ErfuelltBedingung(anteil, bedingung), erfuellt) << anteil << " " << bedingung;
  }
}

// A stored crushed-particle record judged again (a changed material): the sum of the crushed
// shares is judged as the dialog judged it, and a record a typo or an impossible share left
// without its derived shares stays unjudged instead of judging what is left.
TEST(Bruchflaechigkeit, AStoredRecordIsJudgedAgainAsTheDialogJudgedIt) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "VORSCHRIFT_START", "ID=01", "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>50/10<n>|GE_50 GE_90 LE_10|", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL", "EN", "Beton", ""}};
  const int nr = GeoPruefNummer(HubKnopf::Bruchflaechigkeit);
  const struct {
    const char* satz;
    const char* status;
    const char* urteil;
  } faelle[] = {
      {"62@30@5@3@92@{{SOLL}}@{{IST}}@{{ERFUELLT}}@", "1", "ja"},
      {"62@21@9@8@83@{{SOLL}}@{{IST}}@{{ERFUELLT}}@", "2", "nein"},  // 83 below the 90 asked of the sum
      {"62@@9@@@{{SOLL}}@{{IST}}@{{ERFUELLT}}@", "9", ""},           // the partly crushed share was a typo
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.satz);
    const std::optional<GeoBeurteilung> b = BeurteileGeoSatz(nr, f.satz, &material, vorschriften);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->status, f.status);
    for (const char* urteil : {"ja", "nein"})
      EXPECT_EQ(b->ergebnisListe.find(std::string("@") + urteil + "@") != std::string::npos,
                std::string_view(urteil) == f.urteil)
          << b->ergebnisListe;
  }

  // Shares from the sheet, one class of 1000 g with 445, 445, 105 and 5 g, as an earlier build
  // stored them: the sum of the shares shown, 90, and a rest of -1, met C90/1. Judged again with the
  // sheet's raw data beside the record, the sum and the rest come from its unrounded shares, 89 and
  // 1: not met, as the dialog shows it when opened. Without the sheet they stay as typed.
  CMaterialDaten c901;
  c901.LeseZeilen(std::vector<std::string>{"VORSCHRIFT_START", "ID=01",
                                           "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>90/1<n>|- GE_90 LE_1|", "VORSCHRIFT_STOPP"});
  BruchBerechnung blatt;
  blatt.massen[kM1][0] = "1000";
  blatt.massen[kMtc][0] = "445";
  blatt.massen[kMpc][0] = "445";
  blatt.massen[kMop][0] = "105";
  blatt.massen[kMtr][0] = "5";
  const KeyValueMap nebenwerte = {{"BRUCHFLAECHIGKEIT_B1", PackeBruch(blatt)}, {"BRUCHFLAECHIGKEIT_B1_BOOL", "1"}};
  const std::string alt = "45@45@11@-1@90@{{SOLL}}@{{IST}}@{{ERFUELLT}}@";
  const std::optional<GeoBeurteilung> mitBlatt = BeurteileGeoSatz(nr, alt, &c901, vorschriften, nebenwerte);
  ASSERT_TRUE(mitBlatt);
  EXPECT_EQ(mitBlatt->satz, "45@45@11@1@89@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  EXPECT_EQ(mitBlatt->status, "2");
  const std::optional<GeoBeurteilung> ohneBlatt = BeurteileGeoSatz(nr, alt, &c901, vorschriften);
  ASSERT_TRUE(ohneBlatt);
  EXPECT_EQ(ohneBlatt->satz, alt);
  EXPECT_EQ(ohneBlatt->status, "1");
}

// A stored geometric record judged again gives what its dialog gives when opened and confirmed
// unchanged: the flow coefficient computed again from its times (its Ecs is not read back as
// none), a share kept as typed and judged rounded once, a typo or an impossible value judged as
// none; a record its dialog wrote keeps every byte.
TEST(GeoBeurteilung, AStoredRecordIsJudgedAsItsDialogJudgesItOnOpening) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"VORSCHRIFT_START", "ID=01",
                                               "FLIESSKOEFFIZIENT_KAT=gg|0|E<t>cs<n>30|GE_30|[E<t>cs<n>30@GE_30]|",
                                               "KORNFORM_KAT=gg|0|SI<t>20<n>|LE_20|[SI<t>20<n>@LE_20]|",
                                               "MUSCHELSCHALENGEHALT_KAT=gg|0|SC<t>10<n>|LE_10|", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL", "EN", "Beton", ""}};
  FliesskoeffizientWerte fliess;
  fliess.ecse = "31";
  fliess.rohdichte = "2.65";
  fliess.gemessen = {"29.0", "29.5", "30.0", "30.5", "28.5"};
  BerechneFliesskoeffizient(fliess);
  const std::string fliessSatz = BaueFliesskoeffizientSatz(fliess);
  ASSERT_EQ(GetField(fliessSatz, '@', 5), "31");

  const int fliessNr = GeoPruefNummer(HubKnopf::Fliesskoeffizient);
  const int kornformNr = GeoPruefNummer(HubKnopf::Kornform);
  const int muschelNr = GeoPruefNummer(HubKnopf::Muschelschalengehalt);
  const struct {
    int nr;
    std::string satz;
    const char* status;
    const char* urteil;
    std::string neuerSatz;  // as the dialog stores it
  } faelle[] = {
      {fliessNr, fliessSatz, "1", "ja", fliessSatz},
      {kornformNr, BaueEinzelwertSatz("21", "04.2024"), "2", "nein", BaueEinzelwertSatz("21", "04.2024")},
      {kornformNr, BaueEinzelwertSatz("12", "04.2024"), "1", "ja", BaueEinzelwertSatz("12", "04.2024")},
      // written by another program: a typo and an impossible share are no values, kept as stored
      {kornformNr, BaueEinzelwertSatz("12a", "04.2024"), "9", "", BaueEinzelwertSatz("12a", "04.2024")},
      {kornformNr, BaueEinzelwertSatz("-3", "04.2024"), "9", "", BaueEinzelwertSatz("-3", "04.2024")},
      // a share kept as typed, judged rounded once
      {kornformNr, BaueEinzelwertSatz("12.4", "04.2024"), "1", "ja", BaueEinzelwertSatz("12.4", "04.2024")},
      {kornformNr, BaueEinzelwertSatz("20,5", "04.2024"), "2", "nein", BaueEinzelwertSatz("20,5", "04.2024")},
      {muschelNr, BaueMuschelschalenSatz("4"), "1", "ja", BaueMuschelschalenSatz("4")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.satz);
    const std::optional<GeoBeurteilung> b = BeurteileGeoSatz(f.nr, f.satz, &material, vorschriften);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->status, f.status);
    EXPECT_EQ(b->satz, f.neuerSatz);
    for (const char* urteil : {"ja", "nein"})
      EXPECT_EQ(b->ergebnisListe.find(std::string("@") + urteil + "@") != std::string::npos ||
                    b->ergebnisListe.ends_with(std::string("@") + urteil + ">" + std::string(kSepBF) + ">"),
                std::string_view(urteil) == f.urteil)
          << b->ergebnisListe;
  }
}

// A class with a limit but no verdict (no mass, a limit that is no number) is never met: the test
// is not fully judged, unless a class fails.
TEST(StofflZusammensetzung, AClassWithALimitButNoVerdictIsNeverMet) {
  const CMaterialDaten material = MaterialMit("RC_BAUSTOFFE");
  // Rows 0-4 carry the limits 30, 30, 5, 1, 0.2; row 5 none; row 6 a stored class of its own.
  const std::string gespeichert = "[1]a;;;;;0@b;;;;;0@c;;;;;0@d;;;;;0@e;;;;;0@f;;;;;0@Gleisschotter;;<= 1O;;;0@";
  const struct {
    const char* fall;
    bool mitGleisschotter;
    std::array<const char*, 7> massen;
    const char* status;
    int zeile;  // the row looked at
    int urteil;
    bool ohneUrteil;
  } faelle[] = {
      {"alle Grenzen eingehalten", false, {"100", "100", "20", "5", "1", "774", ""}, "1", 4, 1, false},
      {"Klasse mit Grenze ohne Masse", false, {"100", "100", "20", "5", "", "775", ""}, "9", 4, 2, true},
      {"ohne Masse, eine andere überschritten", false, {"400", "100", "20", "5", "", "475", ""}, "2", 4, 2, true},
      {"Grenze keine Zahl", true, {"100", "100", "20", "5", "1", "774", "0"}, "9", 6, 0, true},
      {"Grenze keine Zahl, eine andere überschritten",
       true,
       {"100", "100", "20", "5", "3", "772", "0"},
       "2",
       6,
       0,
       true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    StofflDaten d = RichteStofflEin(f.mitGleisschotter ? gespeichert : "", &material, &kVorschriften);
    for (std::size_t r = 0; r < f.massen.size(); ++r) d.zeilen[r].masse = f.massen[r];
    BerechneStoffl(d);
    const StofflZeile& z = d.zeilen[static_cast<std::size_t>(f.zeile)];
    EXPECT_EQ(z.urteil, f.urteil);
    EXPECT_EQ(z.ohneUrteil, f.ohneUrteil);
    EXPECT_EQ(StofflStatus(d), f.status);
  }
}

// A stored record is judged again from its masses and limits as the dialog judges it when reopened,
// never from its verdict digits: a record the dialog wrote keeps every byte; "erfüllt" stored by an
// older build beside a limit that bounds nothing ("ca. 7") becomes no verdict; a mass of another
// writer that is no number leaves every class unjudged and the record as stored.
TEST(StofflZusammensetzung, AStoredRecordIsJudgedAgainFromItsMasses) {
  const CMaterialDaten material = MaterialMit("RC_BAUSTOFFE");
  StofflDaten d = RichteStofflEin("", &material, &kVorschriften);
  const std::array<const char*, 6> massen = {"100", "100", "20", "5", "1", "574"};
  for (std::size_t r = 0; r < massen.size(); ++r) d.zeilen[r].masse = massen[r];
  BerechneStoffl(d);
  StofflDaten gespeichert = StofflBeimOeffnen(BaueStofflSatz(d), &material, &kVorschriften);
  gespeichert.zeilen[6].name = "Gleisschotter";
  gespeichert.zeilen[6].soll = "ca. 7";
  gespeichert.zeilen[6].masse = "200";
  BerechneStoffl(gespeichert);
  const std::string satz = BaueStofflSatz(gespeichert);
  ASSERT_NE(satz.find("Gleisschotter;20.0;ca. 7;200;;0@"), std::string::npos) << satz;

  const std::optional<StofflBeurteilung> gleich = BeurteileStofflSatz(satz, &material, &kVorschriften);
  ASSERT_TRUE(gleich);
  EXPECT_EQ(gleich->satz, satz);
  EXPECT_EQ(gleich->status, "9");
  EXPECT_EQ(gleich->ergebnisListe, StofflErgebnisListe(gespeichert, &material, &kVorschriften));
  EXPECT_EQ(gleich->daten.zeilen[6].anteil, "20.0");
  EXPECT_TRUE(gleich->daten.zeilen[6].ohneUrteil);
  EXPECT_EQ(gleich->daten.zeilen[0].urteil, 1);

  // As an older build stored it: "1" beside 20.0 against "ca. 7", status digits all met.
  std::string alt = satz;
  alt.replace(alt.find("ca. 7;200;;0@"), 13, "ca. 7;200;;1@");
  const std::optional<StofflBeurteilung> veraltet = BeurteileStofflSatz(alt, &material, &kVorschriften);
  ASSERT_TRUE(veraltet);
  EXPECT_EQ(veraltet->satz, satz);
  EXPECT_EQ(veraltet->status, "9");
  EXPECT_EQ(veraltet->ergebnisListe.find("ca. 7;200;;1@"), std::string::npos) << veraltet->ergebnisListe;

  // A share stored beside no mass is not the dialog's share: without masses nothing is judged.
  const std::optional<StofflBeurteilung> ohneMasse =
      BeurteileStofflSatz("[1]Ausbauasphalt;10.0;<= 30;;<= 30;1@", &material, &kVorschriften);
  ASSERT_TRUE(ohneMasse);
  EXPECT_EQ(ohneMasse->status, "9");
  EXPECT_EQ(ohneMasse->satz.substr(0, 3), "[0]");

  // Another writer's mass that is no number: nothing judged, nothing of the record lost.
  std::string tippfehler = alt;
  tippfehler.replace(tippfehler.find(";100;"), 5, ";1oo;");
  const std::optional<StofflBeurteilung> unlesbar = BeurteileStofflSatz(tippfehler, &material, &kVorschriften);
  ASSERT_TRUE(unlesbar);
  EXPECT_EQ(unlesbar->satz, tippfehler);
  EXPECT_EQ(unlesbar->status, "9");
  EXPECT_EQ(unlesbar->ergebnisListe.find(";1@"), std::string::npos) << unlesbar->ergebnisListe;

  EXPECT_FALSE(BeurteileStofflSatz("", &material, &kVorschriften));
}

TEST(StofflZusammensetzung, BottomAshAndTheCircularOf2016) {
  const CMaterialDaten hmva = MaterialMit("HMVA");
  StofflDaten h = RichteStofflEin("", &hmva, &kVorschriften);
  EXPECT_EQ(h.typ, kStofflHmva);
  h.zeilen[0].masse = "10";
  BerechneStoffl(h);
  const std::string satz = BaueStofflSatz(h);
  EXPECT_EQ(std::count(satz.begin(), satz.end(), '@'), 3);

  const CMaterialDaten ars = MaterialMit(
      "ARS_2016_06{kopf}{x|y|90 angegeben|GE_90|[=IST]}{x|y|<= 10|LE_10|}{a}{b}{c}{d}{e}{f}{g}{h}{i}{x|y|<= 5|LE_5|}");
  StofflDaten a = RichteStofflEin("", &ars, &kVorschriften);
  EXPECT_EQ(a.typ, kStofflArs2016);
  EXPECT_EQ(a.zeilen[0].bedingung, ">=90");
  EXPECT_EQ(a.zeilen[0].soll, "90 ange.");
  a.zeilen[0].masse = "1900";
  a.zeilen[1].masse = "100";
  a.zeilen[11].masse = "5";  // cm³ of floating particles in 2000 g
  BerechneStoffl(a);
  EXPECT_EQ(a.zeilen[11].anteil, "2.5");
  EXPECT_EQ(a.zeilen[0].anteil, "95.0");
  EXPECT_EQ(a.zeilen[11].urteil, 1);
  EXPECT_EQ(StofflErgebnisListe(a, &ars, &kVorschriften).find("02"), 4u);  // after "<¿<"
}

// The requirement texts of the four types of constituents, and none.
const std::vector<std::pair<const char*, std::string>>& StofflAnforderungen() {
  static const std::vector<std::pair<const char*, std::string>> anforderungen = {
      {"RC", "RC_BAUSTOFFE"},
      {"LSA", "RdErl_MWV_MU_2005_LSA"},
      {"HMVA", "HMVA"},
      {"ARS",
       "ARS_2016_06{kopf}{x|y|90 angegeben|GE_90|[=IST]}{x|y|<= 10|LE_10|}{a}{b}{c}{d}{e}{f}{g}{h}{i}{x|y|<= 5|LE_5|}"},
      {"keine", ""}};
  return anforderungen;
}

// A record typed into a new dialog of the requirement `anforderung`: a mass of its own in each row
// of `zeilen` that takes one.
std::string StofflGetippt(const CMaterialDaten& material, const std::vector<int>& zeilen) {
  StofflDaten d = RichteStofflEin("", &material, &kVorschriften);
  for (const int r : zeilen)
    if (d.MasseEingebbar(r)) d.zeilen[static_cast<std::size_t>(r)].masse = std::to_string(100 + 7 * r);
  BerechneStoffl(d);
  return BaueStofflSatz(d);
}

// The material with constituents requirement `erste` in regulation 01 and `zweite` in 02.
CMaterialDaten MaterialMitZwei(const std::string& erste, const std::string& zweite) {
  CMaterialDaten m;
  std::vector<std::string> zeilen{"BEZEICHNUNG=RC 0/32"};
  for (const auto& [id, anforderung] : {std::pair{"01", erste}, std::pair{"02", zweite}}) {
    zeilen.push_back("VORSCHRIFT_START");
    zeilen.push_back(std::string("ID=") + id);
    if (!anforderung.empty()) zeilen.push_back("STOFFL_ZUSAMMENSETZUNG=" + anforderung);
    zeilen.push_back("VORSCHRIFT_STOPP");
  }
  m.LeseZeilen(zeilen);
  return m;
}

// Two regulations asking for constituents: under each the record is judged as if that regulation
// stood alone, so one type's classes and verdicts never stand under a regulation asking for
// another, and the record as a whole is met only when it is met under both.
TEST(StofflZusammensetzung, EachRegulationJudgesTheRecordUnderItsOwnType) {
  const auto& anforderungen = StofflAnforderungen();
  for (const auto& [nameA, a] : anforderungen) {
    for (const auto& [nameB, b] : anforderungen) {
      if (a.empty() || b.empty()) continue;
      const CMaterialDaten beide = MaterialMitZwei(a, b);
      const CMaterialDaten nurA = MaterialMitZwei(a, "");
      const CMaterialDaten nurB = MaterialMitZwei("", b);
      const std::string satz = StofflGetippt(nurA, {0, 1, 2, 3, 4, 5, 11});
      const std::string fall = std::string(nameA) + " then " + nameB + ": " + satz;
      const std::optional<StofflBeurteilung> zwei = BeurteileStofflSatz(satz, &beide, &kVorschriften);
      const std::optional<StofflBeurteilung> alleinA = BeurteileStofflSatz(satz, &nurA, &kVorschriften);
      const std::optional<StofflBeurteilung> alleinB = BeurteileStofflSatz(satz, &nurB, &kVorschriften);
      ASSERT_TRUE(zwei && alleinA && alleinB) << fall;
      // The dialog shows and stores the record under the first regulation.
      EXPECT_EQ(zwei->satz, alleinA->satz) << fall;
      EXPECT_EQ(zwei->ergebnisListe, alleinA->ergebnisListe + alleinB->ergebnisListe) << fall;
      EXPECT_EQ(zwei->status, FasseStatusZusammen(alleinA->status + alleinB->status)) << fall;
      // The same from the open dialog, which names a regulation of another type.
      const StofflDaten offen = StofflBeimOeffnen(satz, &beide, &kVorschriften);
      EXPECT_EQ(StofflErgebnisListe(offen, &beide, &kVorschriften), zwei->ergebnisListe) << fall;
      EXPECT_EQ(StofflStatus(offen, &beide, &kVorschriften), zwei->status) << fall;
      const std::string andere = StofflAndereVorschriften(offen, &beide, &kVorschriften);
      EXPECT_EQ(andere.find("Die Vorschrift (02)") == 0, StofflTypAus(a) != StofflTypAus(b)) << fall << "\n" << andere;
    }
  }
}

// Every mass typed under every type, in each row its dialog takes one and in all of them at once:
// reopened, each is in its row under its class and counted in the sum; judged again under every
// other type and without a requirement, no mass is lost and no class renamed; one of another
// type's classes is not judged and is named; judged again under its own type the record is the
// one written, byte for byte.
TEST(StofflZusammensetzung, EveryTypedMassIsKeptUnderItsClassWhateverTheType) {
  for (const auto& [typName, anforderung] : StofflAnforderungen()) {
    const CMaterialDaten material = MaterialMit(anforderung);
    const StofflDaten neu = RichteStofflEin("", &material, &kVorschriften);
    std::vector<std::vector<int>> faelle;
    std::vector<int> alle;
    for (int r = 0; r < kStofflZeilen; ++r) {
      if (!neu.MasseEingebbar(r)) continue;
      faelle.push_back({r});
      alle.push_back(r);
    }
    faelle.push_back(alle);
    EXPECT_EQ(alle.size(), std::string(typName) == "HMVA" ? 3u : std::string(typName) == "ARS" ? 12u : 11u) << typName;
    for (const std::vector<int>& zeilen : faelle) {
      const std::string satz = StofflGetippt(material, zeilen);
      SCOPED_TRACE(std::string(typName) + " " + satz);
      StofflDaten getippt = RichteStofflEin("", &material, &kVorschriften);
      for (const int r : zeilen) getippt.zeilen[static_cast<std::size_t>(r)].masse = std::to_string(100 + 7 * r);
      BerechneStoffl(getippt);
      const StofflDaten wieder = StofflBeimOeffnen(satz, &material, &kVorschriften);
      EXPECT_EQ(wieder.summeMasse, getippt.summeMasse);
      for (const int r : zeilen) {
        const StofflZeile& z = wieder.zeilen[static_cast<std::size_t>(r)];
        EXPECT_EQ(z.masse, std::to_string(100 + 7 * r)) << r;
        EXPECT_EQ(z.name, getippt.zeilen[static_cast<std::size_t>(r)].name) << r;
        EXPECT_EQ(z.anteil, getippt.zeilen[static_cast<std::size_t>(r)].anteil) << r;
      }
      const std::optional<StofflBeurteilung> gleich = BeurteileStofflSatz(satz, &material, &kVorschriften);
      ASSERT_TRUE(gleich);
      EXPECT_EQ(gleich->satz, satz);

      for (const auto& [andererName, andere] : StofflAnforderungen()) {
        SCOPED_TRACE(std::string("judged under ") + andererName);
        const CMaterialDaten anderes = MaterialMit(andere);
        const std::optional<StofflBeurteilung> b = BeurteileStofflSatz(satz, &anderes, &kVorschriften);
        ASSERT_TRUE(b);
        // Every mass and its class where they stood: in a row of the record or in what it keeps.
        const StofflDaten gelesen = StofflBeimOeffnen(b->satz, &anderes, &kVorschriften);
        for (const int r : zeilen) {
          const StofflZeile& vorher = getippt.zeilen[static_cast<std::size_t>(r)];
          const std::string gruppe = GetField(b->satz.substr(3), '@', r);
          EXPECT_EQ(GetField(gruppe, ';', 3), vorher.masse) << r;
          EXPECT_EQ(GetField(gruppe, ';', 0), vorher.name) << r;
          if (r < gelesen.GezaehlteZeilen()) {
            EXPECT_EQ(gelesen.zeilen[static_cast<std::size_t>(r)].name, vorher.name) << r;
          } else {
            EXPECT_NE(StofflHinweis(gelesen).find(vorher.masse), std::string::npos) << StofflHinweis(gelesen);
          }
        }
        // A class of another type is never judged, and the dialog says why.
        if (b->daten.fremdeKlassen || andere.empty()) {
          EXPECT_EQ(b->status, "9");
          for (const StofflZeile& z : b->daten.zeilen) EXPECT_EQ(z.urteil, 0);
          EXPECT_FALSE(StofflHinweis(b->daten).empty());
        }
        if (andere == anforderung) {
          EXPECT_FALSE(b->daten.fremdeKlassen);
        }
        // Back under its own type: the record as its dialog wrote it.
        const std::optional<StofflBeurteilung> zurueck = BeurteileStofflSatz(b->satz, &material, &kVorschriften);
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(zurueck->satz, satz);
      }
    }
  }
}

// What the dialog did not write stays: a thirteenth group, and groups past the three classes of
// bottom ash with masses, which are shown, named and never counted.
TEST(StofflZusammensetzung, GroupsPastTheRowsAreKeptAndNamed) {
  for (const auto& [typName, anforderung] : StofflAnforderungen()) {
    SCOPED_TRACE(typName);
    const CMaterialDaten material = MaterialMit(anforderung);
    std::string satz = StofflGetippt(material, {0, 1, 2});
    const int gruppen = std::string(typName) == "HMVA" ? 3 : 12;
    ASSERT_EQ(CountFields(satz, '@'), gruppen + 1) << satz;
    satz += "Kachelofen;;;25;;0@";
    const std::optional<StofflBeurteilung> b = BeurteileStofflSatz(satz, &material, &kVorschriften);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->satz, satz);
    EXPECT_EQ(b->ergebnisListe.find("Kachelofen"), std::string::npos) << "judged or printed: " << b->ergebnisListe;
    EXPECT_NE(StofflHinweis(b->daten).find("„Kachelofen“ 25"), std::string::npos) << StofflHinweis(b->daten);
    // Not counted: the sum is that of the three typed.
    EXPECT_EQ(b->daten.summeMasse, FormatFixed(100 + 107 + 114, 1));
  }
  // Bottom ash with a mass in row 4 from another writer: shown there, not typed into, kept.
  const CMaterialDaten hmva = MaterialMit("HMVA");
  const std::string satz = "[1]Metalle;;;40;;0@Unverbranntes;;;4;;0@Der Rest;;;456;;0@;;;;;0@Schlacke;;;500;;0@";
  const StofflDaten d = StofflBeimOeffnen(satz, &hmva, &kVorschriften);
  EXPECT_EQ(d.zeilen[4].masse, "500");
  EXPECT_FALSE(d.MasseEingebbar(4));
  EXPECT_EQ(d.summeMasse, "500.0");
  EXPECT_EQ(d.zeilen[0].anteil, "8.0");
  EXPECT_EQ(BaueStofflSatz(d),
            "[1]Metalle;8.0;<= 5.0;40;;2@Unverbranntes;0.8;<= 0.5;4;;2@Der Rest;91.2;;456;;0@;;;;;0@"
            "Schlacke;;;500;;0@");
}

// The sheets' arithmetic on masses and times as the lab types them (decimal commas, more decimals
// than shown): each result is what a lab computes by hand from the typed numbers, rounded once.
TEST(GeoBerechnungen, SheetsComputeWithTheValuesAsTyped) {
  const struct {
    const char* name;
    std::vector<std::pair<int, const char*>> r, m;
    const char* m1;
    const char* m2;
    const char* fi;
  } flakiness[] = {
      // 205.02 of 1000 is 20.502: 21 (the masses cut to 68.3 gave 20).
      {"three classes",
       {{0, "400,00"}, {1, "300,00"}, {2, "300,00"}},
       {{0, "68,34"}, {1, "68,34"}, {2, "68,34"}},
       "1000.0",
       "205.0",
       "21"},
      // 81.98 of 400 is 20.495: 20 (82.0 gave 21).
      {"8/10", {{9, "400"}}, {{9, "81,98"}}, "400.0", "82.0", "20"},
      // Nothing passed a bar sieve, typed as 0: a sample without flaky grains.
      {"no flaky grains", {{3, "500"}, {4, "250"}}, {{3, "0"}, {4, "0"}}, "750.0", "0.0", "0"},
      // Every mass typed 0: nothing was weighed, no index.
      {"every mass 0", {{3, "0"}, {4, "0,0"}}, {{3, "0"}, {4, "0"}}, "", "0.0", ""},
  };
  for (const auto& f : flakiness) {
    SCOPED_TRACE(f.name);
    PlattigkeitBlatt b;
    for (const auto& [i, wert] : f.r) b.r[static_cast<std::size_t>(i)] = wert;
    for (const auto& [i, wert] : f.m) b.m[static_cast<std::size_t>(i)] = wert;
    BerechnePlattigkeit(b);
    EXPECT_EQ(b.m1, f.m1);
    EXPECT_EQ(b.m2, f.m2);
    EXPECT_EQ(b.fi, f.fi);
    for (const auto& [i, wert] : f.r) EXPECT_EQ(b.r[static_cast<std::size_t>(i)], wert) << "kept as typed";
  }
  EXPECT_EQ(
      [] {
        PlattigkeitBlatt b;
        b.r[0] = "400,00";
        b.m[0] = "68,34";
        BerechnePlattigkeit(b);
        return b.fl[0];
      }(),
      "17.1");  // 17.085

  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> zeilen;  // poorly, well shaped
    const char* schlecht;
    const char* gut;
    const char* si;
  } form[] = {
      // 20.49 of 100 is 20.49 %: 20 (the masses cut to 20.5 and 79.5 gave 21).
      {"typed decimals", {{"20,49", "79,51"}}, "20.5", "79.5", "20"},
      // A poorly shaped mass of 1 g or less beside a real sample: a measured index of 0.
      {"one gram poorly shaped", {{"1", "300"}}, "1.0", "300.0", "0"},
      {"half a gram in two fractions", {{"0,25", "150"}, {"0,25", "150"}}, "0.5", "300.0", "0"},
      // Every mass typed 0: nothing was weighed, no index.
      {"every mass 0", {{"0", "0"}, {"0,0", "0"}}, "", "", ""},
  };
  for (const auto& f : form) {
    SCOPED_TRACE(f.name);
    KornformBlatt b;
    for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
      b.zeilen[i].schlecht = f.zeilen[i].first;
      b.zeilen[i].gut = f.zeilen[i].second;
    }
    BerechneKornform(b);
    EXPECT_EQ(b.gesamt.schlecht, f.schlecht);
    EXPECT_EQ(b.gesamt.gut, f.gut);
    EXPECT_EQ(KornformErgebnis(b), f.si);
  }

  // Ecse 30 and five times of 32,45 s: each corrected 34.45 s, shown 34.5; their mean 34.45 gives
  // Ecs 34 (the times rewritten as 32.5 gave 35). The density stays as typed.
  FliesskoeffizientWerte w;
  w.ecse = "30";
  w.rohdichte = "2,655";
  w.gemessen = {"32,45", "32,45", "32,45", "32,45", "32,45"};
  BerechneFliesskoeffizient(w);
  for (const std::string& k : w.korrigiert) EXPECT_EQ(k, "34.5");
  EXPECT_EQ(w.ecs, "34");
  EXPECT_EQ(BaueFliesskoeffizientSatz(w),
            "34.5@34.5@34.5@34.5@34.5@34@2,655@30@{{SOLL}}@{{IST}}@{{ERFUELLT}}@32,45@32,45@32,45@32,45@32,45");
  // A reference time typed with decimals corrects every time by what was typed.
  w.ecse = "30,55";
  w.gemessen = {"33", "33", "33,1", "", ""};
  BerechneFliesskoeffizient(w);
  EXPECT_EQ(w.korrigiert[0], "34.5");  // 34.45
  EXPECT_EQ(w.korrigiert[2], "34.6");  // 34.55
  EXPECT_EQ(w.ecs, "34");              // 34.483
}

}  // namespace

}  // namespace kalmora
