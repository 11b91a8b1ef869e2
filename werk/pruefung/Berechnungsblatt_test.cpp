#include "werk/pruefung/Berechnungsblatt.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "common/Numbers.h"

namespace kalmora {

namespace {

// A made-up sheet: two trials of mass and volume, their densities and the mean density.
BlattBeschreibung Dichteblatt(RohdatenForm form) {
  BlattBeschreibung b;
  b.titel = "Dichte";
  b.rohdaten = form;
  b.zellen = {{"m1", ZellArt::kEingabe, 1, 1, 2, 0},  {"v1", ZellArt::kEingabe, 1, 2, 2, 0},
              {"m2", ZellArt::kEingabe, 2, 1, 2, 1},  {"v2", ZellArt::kEingabe, 2, 2, 2, 1},
              {"d1", ZellArt::kErgebnis, 1, 3, 3},    {"d2", ZellArt::kErgebnis, 2, 3, 3},
              {"mittel", ZellArt::kErgebnis, 3, 3, 2}};
  b.beschriftungen = {{0, 1, "Masse [g]"}, {0, 2, "Volumen [cm³]"}, {0, 3, "Dichte [g/cm³]"}};
  b.einzelwerte = {"d1", "d2"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    const auto zahl = [&ein](const char* id) { return ParseNumber(ein.at(id)); };
    BlattWerte aus;
    int n = 0;
    double summe = 0;
    for (const auto& [d, m, v] : {std::tuple{"d1", "m1", "v1"}, std::tuple{"d2", "m2", "v2"}}) {
      const double volumen = zahl(v);
      aus[d] = volumen != 0.0 ? BlattZahl(blatt, d, zahl(m) / volumen) : "";
      if (!aus[d].empty()) {
        ++n;
        summe += zahl(m) / volumen;
      }
    }
    aus["mittel"] = n > 0 ? BlattZahl(blatt, "mittel", summe / n) : "";
    return aus;
  };
  return b;
}

TEST(Berechnungsblatt, RawDataInEachLayoutReadsBackAndAnEmptySheetKeepsItsSeparators) {
  const BlattWerte werte = {{"m1", "10,5"}, {"v1", "4"}, {"m2", ""}, {"v2", "3.9"}};
  struct Fall {
    RohdatenForm form;
    std::string roh;
    std::string leer;
  };
  for (const Fall& f :
       {Fall{RohdatenForm::kGruppiert, "10,5@4@|@3.9@|", "@@|@@|"}, Fall{RohdatenForm::kFlach, "10,5;4;;3.9;", ";;;;"},
        Fall{RohdatenForm::kKlammer, "[10,5;4][;3.9]", "[;][;]"}}) {
    const BlattBeschreibung blatt = Dichteblatt(f.form);
    EXPECT_EQ(PackeRohdaten(blatt, werte), f.roh) << f.roh;
    EXPECT_EQ(LeseRohdaten(blatt, f.roh), werte) << f.roh;
    EXPECT_EQ(PackeRohdaten(blatt, LeseRohdaten(blatt, "")), f.leer) << f.roh;
    EXPECT_EQ(PackeRohdaten(blatt, {}), f.leer) << f.roh;
  }
}

// Raw data of each form: a shorter record (an older one) reads, the separators of a typed text come
// back from their escapes, and a record with more groups or fields than the layout, or not of its
// form at all, is not read: every cell empty, never a fragment.
TEST(Berechnungsblatt, RawDataReadsOnlyWhenItFitsTheLayout) {
  struct Fall {
    RohdatenForm form;
    std::string roh;
    bool lesbar;
    std::string m1 = "";
  };
  const std::vector<Fall> faelle = {
      {RohdatenForm::kGruppiert, "", true},
      {RohdatenForm::kGruppiert, "10@4@|", true, "10"},
      {RohdatenForm::kGruppiert, "1{{AT}}0@4@|@3.9@|", true, "1@0"},
      {RohdatenForm::kGruppiert, "1@0@4@|@3.9@|", false},
      {RohdatenForm::kGruppiert, "10@4@|@@|@@|", false},
      {RohdatenForm::kFlach, "10;4;;3.9", true, "10"},
      {RohdatenForm::kFlach, "10{{SEM}}5;4;;3.9;", true, "10;5"},
      {RohdatenForm::kFlach, "10;5;4;;3.9;", false},
      {RohdatenForm::kFlach, "{{CR}}x;", true, "{{CR}}x"},
      {RohdatenForm::kKlammer, "[10;4]", true, "10"},
      {RohdatenForm::kKlammer, "[]", true},
      {RohdatenForm::kKlammer, "[1{{KLZ}}0;4][;3.9]", true, "1]0"},
      {RohdatenForm::kKlammer, "[1]0;4][;3.9]", false},
      {RohdatenForm::kKlammer, "[1[0;4][;3.9]", false},
      {RohdatenForm::kKlammer, "[10;4;5][]", false},
      {RohdatenForm::kKlammer, "[10;4][;3.9][]", false},
      {RohdatenForm::kKlammer, "x[10;4]", false},
      {RohdatenForm::kKlammer, "[10;4", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.roh);
    const BlattBeschreibung blatt = Dichteblatt(f.form);
    EXPECT_EQ(RohdatenLesbar(blatt, f.roh), f.lesbar);
    const BlattWerte gelesen = LeseRohdaten(blatt, f.roh);
    EXPECT_EQ(ZellText(gelesen, "m1"), f.m1);
    if (!f.lesbar) {
      for (const auto& [id, text] : gelesen) EXPECT_EQ(text, "") << id;
      const EinzelberechnungsAusgabe aus = RechneRohdaten(blatt, f.roh);
      EXPECT_TRUE(aus.rohdatenUnlesbar);
      EXPECT_TRUE(aus.keinErgebnis);
      EXPECT_EQ(aus.rohdaten, f.roh);
    } else {
      EXPECT_FALSE(RechneRohdaten(blatt, f.roh).rohdatenUnlesbar);
    }
  }
}

TEST(Berechnungsblatt, ComputedCellsAndTheValuesHandedBack) {
  const BlattBeschreibung blatt = Dichteblatt(RohdatenForm::kGruppiert);
  // The second trial has no volume: its density stays empty and is not averaged in.
  const BlattWerte ein = {{"m1", "10,5"}, {"v1", "4"}, {"m2", "9"}, {"v2", ""}};
  EXPECT_EQ(BerechneBlatt(blatt, ein), (BlattWerte{{"d1", "2.625"}, {"d2", ""}, {"mittel", "2.63"}}));

  const EinzelberechnungsAusgabe aus = BlattAusgabe(blatt, ein);
  EXPECT_EQ(aus.rohdaten, "10,5@4@|9@@|");
  EXPECT_EQ(aus.werte, (std::vector<std::string>{"2.625", ""}));

  BlattBeschreibung ohne = blatt;
  ohne.rechne = nullptr;
  EXPECT_TRUE(BerechneBlatt(ohne, ein).empty());
  EXPECT_EQ(BlattAusgabe(ohne, ein).werte, (std::vector<std::string>{"", ""}));
}

TEST(Berechnungsblatt, RoundedInputsHiddenCellsAndOwnHandBack) {
  BlattBeschreibung b;
  b.zellen = {{"masse", ZellArt::kEingabe, 0, 1, 1, 0},
              {"alt", ZellArt::kVerborgen, 0, 0, 0, 0},
              {"doppelt", ZellArt::kErgebnis, 1, 1, 1, 0}};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    const std::string masse = FormatScaledNumber(ein.at("masse"), 1, 1.0);
    return BlattWerte{{"masse", masse},
                      {"doppelt", masse.empty() ? "" : BlattZahl(blatt, "doppelt", 2 * ParseNumber(masse))}};
  };
  // Rounded inputs are stored as shown; hidden cells come back as they came.
  b.rohdaten = RohdatenForm::kFlach;
  EXPECT_EQ(LeseRohdaten(b, "12,34;x;"), (BlattWerte{{"masse", "12,34"}, {"alt", "x"}}));
  EXPECT_EQ(BlattAusgabe(b, LeseRohdaten(b, "12,34;x;")).rohdaten, "12.3;x;");
  EXPECT_EQ(AlleZellen(b, {{"masse", "1"}}).at("doppelt"), "2.0");

  b.uebergabe = [](const BlattBeschreibung& blatt, const BlattWerte& z, EinzelberechnungsAusgabe& aus) {
    aus.werte = {std::to_string(blatt.pruefNr), z.at("doppelt")};
  };
  b.pruefNr = 7;
  const EinzelberechnungsAusgabe aus = BlattAusgabe(b, LeseRohdaten(b, "4;;"));
  EXPECT_EQ(aus.rohdaten, "4.0;;");
  EXPECT_EQ(aus.werte, (std::vector<std::string>{"7", "8.0"}));
}

// Places in the raw data: computed cells kept too, places without a cell left empty, one bracket of
// flat cells; typed cells come back from the compute as typed, with at least their decimals, and
// count so (1.24 + 2.01 = 3.25 gives 3.3, not 1.2 + 2.0); a result not computed goes back empty.
TEST(Berechnungsblatt, CellsAtFixedPlacesRoundedInputsAndTheComputedFlag) {
  BlattBeschreibung b;
  b.rohdaten = RohdatenForm::kKlammerFlach;
  b.zellen = {{"a", ZellArt::kEingabe, 1, 1, 1, 0, 0},
              {"summe", ZellArt::kErgebnis, 1, 2, 1, 0, 3},
              {"b", ZellArt::kEingabe, 1, 3, 1, 0, 1},
              {"frei", ZellArt::kErgebnis, 1, 4, 1}};
  b.einzelwerte = {"summe"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    const std::optional<double> a = RundeZelle(blatt, w, "a");
    const std::optional<double> bWert = RundeZelle(blatt, w, "b");
    aus["a"] = w["a"];
    aus["b"] = w["b"];
    aus["summe"] = !a || !bWert ? "" : BlattZahl(blatt, "summe", *a + *bWert);
    return aus;
  };
  const BlattWerte ein = {{"a", " 1,24"}, {"b", "2,01"}, {"summe", "alt"}, {"frei", "x"}};
  const BlattWerte nach = AlleZellen(b, ein);
  EXPECT_EQ(nach, (BlattWerte{{"a", "1.24"}, {"b", "2.01"}, {"summe", "3.3"}, {"frei", "x"}}));
  const EinzelberechnungsAusgabe aus = BlattAusgabe(b, ein);
  EXPECT_EQ(aus.rohdaten, "[1.24;2.01;;3.3;]");
  EXPECT_EQ(aus.werte, (std::vector<std::string>{"3.3"}));
  EXPECT_EQ(LeseRohdaten(b, "[1.3;2.0;;3.3;]"), (BlattWerte{{"a", "1.3"}, {"b", "2.0"}, {"summe", "3.3"}}));
  EXPECT_EQ(PackeRohdaten(b, LeseRohdaten(b, "")), "[;;;;]");
  EXPECT_EQ(BlattAusgabe(b, {{"a", "1"}}).werte, (std::vector<std::string>{""}));
  EXPECT_EQ(AlleZellen(b, {{"a", "1"}, {"b", "2"}}), (BlattWerte{{"a", "1.0"}, {"b", "2.0"}, {"summe", "3.0"}}));

  // Grouped with places: each group as long as its last place.
  b.rohdaten = RohdatenForm::kGruppiert;
  b.zellen[2].gruppe = 1;
  EXPECT_EQ(PackeRohdaten(b, nach), "1.24@@@3.3@|@2.01@|");
  EXPECT_EQ(LeseRohdaten(b, "1.3@@@3.3@|@2.0@|"), (BlattWerte{{"a", "1.3"}, {"b", "2.0"}, {"summe", "3.3"}}));
}

// A typed number as a sheet keeps it: as typed, never fewer decimals than the cell's.
TEST(Berechnungsblatt, ATypedNumberKeepsWhatWasTyped) {
  const struct {
    const char* getippt;
    int nachkomma;
    const char* gezeigt;
  } faelle[] = {{"30,9", 0, "30.9"}, {" 104,5 ", 0, "104.5"},     {"25", 0, "25"},  {"7", 1, "7.0"},
                {"0,5", 2, "0.50"},  {"1000.123", 1, "1000.123"}, {"-0", 1, "0.0"}, {"", 1, ""},
                {"12a", 1, "12a"}};
  for (const auto& f : faelle) EXPECT_EQ(GetippteZahl(f.getippt, f.nachkomma), f.gezeigt) << f.getippt;
}

// Each typed cell is read once into a value or none: a text that is not a number is shown as
// typed, never as 0, and every cell computed from it stays empty, even where the compute itself
// would read the text as 0 (or an empty cell counts as 0); a typed 0 stays 0.
TEST(Berechnungsblatt, TextThatIsNoNumberIsKeptAndNothingIsComputedFromIt) {
  BlattBeschreibung b;
  b.zellen = {{"a", ZellArt::kEingabe, 1, 1, 1, 0},
              {"b", ZellArt::kEingabe, 1, 2, 1, 0},
              {"nr", ZellArt::kEingabe, 1, 3, 0, 0},
              {"summe", ZellArt::kErgebnis, 1, 4, 1},
              {"doppelt", ZellArt::kErgebnis, 1, 5, 1}};
  b.zellen[2].text = true;
  // A careless compute: every text read as a number, an empty one as 0.
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    const double a = RundeZelleLeerNull(blatt, w, "a").value_or(ParseNumber(ZellText(ein, "a")));
    const double bWert = ParseNumber(ZellText(ein, "b"));
    aus["a"] = FormatScaledNumber(ZellText(ein, "a"), 1, 1.0);
    aus["b"] = FormatScaledNumber(ZellText(ein, "b"), 1, 1.0);
    aus["summe"] = BlattZahl(blatt, "summe", a + bWert);
    aus["doppelt"] = BlattZahl(blatt, "doppelt", 2 * bWert);
    return aus;
  };
  struct Fall {
    const char* a;
    const char* zeigtA;
    const char* summe;
  };
  const Fall faelle[] = {
      {"abc", "abc", ""},  {"1,2,3", "1,2,3", ""}, {"12a", "12a", ""},
      {"-", "-", ""},      {"", "", "2.0"},  // an empty cell counts as 0 where the sheet says so
      {"0", "0.0", "2.0"}, {"0,0", "0.0", "2.0"},  {" 3,5 ", "3.5", "5.5"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.a);
    const BlattWerte nach = AlleZellen(b, {{"a", f.a}, {"b", "2"}, {"nr", "P-7"}});
    EXPECT_EQ(ZellText(nach, "a"), f.zeigtA);
    EXPECT_EQ(ZellText(nach, "summe"), f.summe);
    EXPECT_EQ(ZellText(nach, "doppelt"), "4.0");  // does not depend on a
    EXPECT_EQ(ZellText(nach, "nr"), "P-7");       // a designation is no number
    EXPECT_EQ(KeineZahlZellen(b, {{"a", f.a}, {"nr", "P-7"}}).size(), IsNotANumber(f.a) ? 1u : 0u);
  }
  // Two cells that are not numbers: their difference cannot cancel out to a value.
  const BlattWerte beide = AlleZellen(b, {{"a", "x"}, {"b", "x"}});
  EXPECT_EQ(ZellText(beide, "summe"), "");
  EXPECT_EQ(ZellText(beide, "doppelt"), "");
  EXPECT_EQ(ZellText(beide, "b"), "x");

  BlattWerte w = {{"a", "abc"}, {"b", ""}};
  EXPECT_EQ(RundeZelle(b, w, "a"), std::nullopt);
  EXPECT_EQ(RundeZelleLeerNull(b, w, "a"), std::nullopt);
  EXPECT_EQ(w["a"], "abc");
  EXPECT_EQ(RundeZelle(b, w, "b"), std::nullopt);
  EXPECT_EQ(RundeZelleLeerNull(b, w, "b"), 0.0);
}

// A made-up weigh-in sheet: Einwaage "E", Rückwaage "R" and a tare "T" that counts as 0 when
// empty; the loss in per cent, its mean with a second row, and a cell of the second row alone.
BlattBeschreibung Verlustblatt(bool genau) {
  BlattBeschreibung b;
  b.zellen = {{"E", ZellArt::kEingabe, 1, 1, 1, 0},      {"R", ZellArt::kEingabe, 1, 2, 1, 0},
              {"T", ZellArt::kEingabe, 1, 3, 1, 0},      {"E2", ZellArt::kEingabe, 2, 1, 1, 0},
              {"R2", ZellArt::kEingabe, 2, 2, 1, 0},     {"verlust", ZellArt::kErgebnis, 1, 4, 1},
              {"verlust2", ZellArt::kErgebnis, 2, 4, 1}, {"mittel", ZellArt::kErgebnis, 3, 4, 1},
              {"rest2", ZellArt::kErgebnis, 2, 5, 1}};
  for (BlattZelle& z : b.zellen)
    if (z.id == "verlust" || z.id == "verlust2")
      z.bereich = bereich::Anteil("Rückwaage größer als die Einwaage", "Rückwaage kleiner als 0");
  b.zellen.back().bereich = bereich::kUeberNull;
  b.mittelwerte = {"mittel"};
  b.einzelwerte = {"verlust", "verlust2"};
  // A careless compute: it shows whatever comes out, an empty tare counting as 0.
  b.rechne = [genau](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte aus;
    const auto zahl = [&ein](const char* id) { return ParseNumber(ZellText(ein, id)); };
    const auto verlust = [&](const char* ziel, double e, double r, double t) {
      if (e == 0.0) return;
      const double v = (e - r - t) * (100 / e) + 0.00001;
      aus[ziel] = BlattZahl(blatt, ziel, v);
      if (genau) aus[GenauId(ziel)] = GenauText(v);
    };
    verlust("verlust", zahl("E"), zahl("R"), zahl("T"));
    verlust("verlust2", zahl("E2"), zahl("R2"), 0.0);
    aus["mittel"] = BlattZahl(blatt, "mittel", (ParseNumber(aus["verlust"]) + ParseNumber(aus["verlust2"])) / 2);
    aus["rest2"] = BlattZahl(blatt, "rest2", zahl("R2"));
    return aus;
  };
  return b;
}

// A result its test cannot give is not shown, nor anything computed from its inputs, and those
// inputs are named with what is impossible; a row still being typed is not impossible.
TEST(Berechnungsblatt, AResultOutsideItsRangeIsNotShownAndItsInputsAreNamed) {
  const std::string groesser = "Rückwaage größer als die Einwaage";
  struct Fall {
    const char* name;
    bool genau;
    BlattWerte getippt;
    const char* verlust;
    const char* mittel;
    std::vector<UnmoeglicherWert> unmoeglich;
    // Only where the compute gives the unrounded value: the shown value of -0.02 is 0.0, and a
    // value that rounds to zero has no sign to tell it from 0.
    bool nurMitGenau = false;
  };
  const BlattWerte zweite = {{"E2", "1000"}, {"R2", "900"}};
  const auto mit = [&zweite](BlattWerte w) {
    w.insert(zweite.begin(), zweite.end());
    return w;
  };
  const Fall faelle[] = {
      {"possible", true, mit({{"E", "5000"}, {"R", "3900"}, {"T", "0"}}), "22.0", "16.0", {}},
      {"residue above the weigh-in",
       true,
       mit({{"E", "5000"}, {"R", "5500"}, {"T", "0"}}),
       "",
       "",
       {{"verlust", groesser, {"E", "R", "T"}}}},
      // -0.02: shown as "0.0" it would pass as 0; every sheet whose value may lie just below 0
      // gives the unrounded value beside it.
      {"just above, unrounded value given",
       true,
       mit({{"E", "5000"}, {"R", "5001"}, {"T", "0"}}),
       "",
       "",
       {{"verlust", groesser, {"E", "R", "T"}}},
       true},
      {"negative residue",
       true,
       mit({{"E", "5000"}, {"R", "-100"}, {"T", "0"}}),
       "",
       "",
       {{"verlust", "Rückwaage kleiner als 0", {"E", "R", "T"}}}},
      // The compute's bias on a loss of exactly 100 is no share above 100.
      {"nothing left", true, mit({{"E", "5000"}, {"R", "0"}, {"T", "0"}}), "100.0", "55.0", {}},
      {"tare typed",
       true,
       mit({{"E", "5000"}, {"R", "3900"}, {"T", "2000"}}),
       "",
       "",
       {{"verlust", groesser, {"E", "R", "T"}}}},
      // The tare is not typed yet: nothing named, nothing from these inputs shown.
      {"still being typed", true, mit({{"E", "100"}, {"R", "150"}}), "", "", {}},
      // A typo is named as such, not as impossible.
      {"typo", true, mit({{"E", "100"}, {"R", "150"}, {"T", "abc"}}), "", "", {}},
  };
  for (const bool mitGenau : {true, false}) {
    for (const Fall& f : faelle) {
      if ((!f.genau && mitGenau) || (f.nurMitGenau && !mitGenau)) continue;
      SCOPED_TRACE(std::string(f.name) + (mitGenau ? "" : ", without unrounded values"));
      const BlattBeschreibung blatt = Verlustblatt(mitGenau);
      const BlattErgebnis ergebnis = RechneBlatt(blatt, f.getippt);
      EXPECT_EQ(ZellText(ergebnis.werte, "verlust"), f.verlust);
      EXPECT_EQ(ZellText(ergebnis.werte, "mittel"), f.mittel);
      EXPECT_EQ(ergebnis.unmoeglich, f.unmoeglich);
      // The second row does not come from the inputs named.
      EXPECT_EQ(ZellText(ergebnis.werte, "verlust2"), "10.0");
      EXPECT_EQ(ZellText(ergebnis.werte, "rest2"), "900.0");
      EXPECT_EQ(BerechneBlatt(blatt, f.getippt), ergebnis.werte);
      // Whatever empties the mean (an impossible row, named or still being typed, or a typo) leaves
      // the sheet without a result to hand back, also for the row that is possible.
      EXPECT_EQ(ergebnis.gesperrt, std::string(f.mittel).empty());
      const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(blatt, f.getippt);
      EXPECT_EQ(ausgabe.keinErgebnis, ergebnis.gesperrt);
      EXPECT_EQ(ausgabe.werte.empty(), ergebnis.gesperrt);
      EXPECT_EQ(ausgabe.rohdaten, PackeRohdaten(blatt, AlleZellen(blatt, f.getippt)));
    }
  }

  // A density of 0 is impossible; a residue of 0 on the second row empties its own cells only.
  const BlattErgebnis null =
      RechneBlatt(Verlustblatt(true), {{"E", "5000"}, {"R", "3900"}, {"T", "0"}, {"E2", "10"}, {"R2", "0"}});
  EXPECT_EQ(ZellText(null.werte, "rest2"), "");
  EXPECT_EQ(ZellText(null.werte, "verlust2"), "");
  EXPECT_EQ(ZellText(null.werte, "verlust"), "22.0");
  EXPECT_EQ(null.unmoeglich, (std::vector<UnmoeglicherWert>{{"rest2", "0 oder kleiner", {"R2"}}}));
}

// "-0.0" that only the rounding of a value inside the range made negative loses its sign; shown
// alone, without the value behind it, it stands for a value below 0.
TEST(Berechnungsblatt, NegativeZeroIsNoiseOnlyWhereTheUnroundedValueSaysSo) {
  BlattBeschreibung b;
  b.zellen = {{"a", ZellArt::kEingabe, 1, 1, 1, 0}, {"anteil", ZellArt::kErgebnis, 1, 2, 1, 0}};
  b.zellen[1].bereich = bereich::kAnteil;
  for (const auto& [genau, text, unmoeglich] :
       {std::tuple{"-0.00000001", "0.0", false}, std::tuple{"", "", true}, std::tuple{"-0.03", "", true}}) {
    b.rechne = [genau = std::string(genau)](const BlattBeschreibung&, const BlattWerte&) {
      BlattWerte aus{{"anteil", "-0.0"}};
      if (!genau.empty()) aus[GenauId("anteil")] = genau;
      return aus;
    };
    SCOPED_TRACE(genau);
    const BlattErgebnis ergebnis = RechneBlatt(b, {{"a", "1"}});
    EXPECT_EQ(ZellText(ergebnis.werte, "anteil"), text);
    EXPECT_EQ(ergebnis.unmoeglich.size(), unmoeglich ? 1u : 0u);
  }
}

TEST(Berechnungsblatt, ACellShownOnlyAboveZeroShowsWhatItsRangeCannotHold) {
  BlattBeschreibung b;
  b.zellen = {{"dichte", ZellArt::kErgebnis, 1, 1, 3, 0},
              {"anteil", ZellArt::kErgebnis, 1, 2, 1, 0},
              {"frei", ZellArt::kErgebnis, 1, 3, 1, 0}};
  b.zellen[0].bereich = bereich::kUeberNull;
  b.zellen[1].bereich = bereich::kAnteil;
  struct Fall {
    const char* id;
    double wert;
    const char* text;
  };
  // A 0 that the range holds is a value (a share of 0); a cell without a range keeps to above 0.
  const Fall faelle[] = {{"dichte", 2.5, "2.500"},    {"dichte", 0.0, "0.000"},   {"dichte", -1.0, "-1.000"},
                         {"dichte", -1e-12, "0.000"}, {"anteil", 0.0, "0.0"},     {"anteil", -1e-12, "0.0"},
                         {"anteil", -2.0, "-2.0"},    {"anteil", 120.0, "120.0"}, {"frei", -2.0, ""},
                         {"frei", 0.0, ""},           {"unbekannt", -2.0, ""}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.id) + " " + std::to_string(f.wert));
    BlattWerte aus{{GenauId(f.id), "7"}};
    SetzePositiv(b, aus, f.id, f.wert);
    EXPECT_EQ(ZellText(aus, f.id), f.text);
    // A shown value has its unrounded one beside it (the one its range is checked on), an empty
    // cell none, not even an earlier one.
    EXPECT_EQ(ZellText(aus, GenauId(f.id)).empty(), std::string(f.text).empty());
  }
}

}  // namespace

}  // namespace kalmora
