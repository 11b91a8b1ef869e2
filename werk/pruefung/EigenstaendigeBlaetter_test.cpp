/*
 * Tests the five standalone sheets in three ways. A table of typed inputs is run through
 * AlleZellen, and the computed cells it names are checked. A raw-data string is read with
 * LeseRohdaten and written back by BlattAusgabe to see how it is stored. Last, BlattAusgabe's
 * output is checked for what each sheet hands back to the dialog: values, particle shape, or no
 * result.
 */
#include "werk/pruefung/EigenstaendigeBlaetter.h"

#include <gtest/gtest.h>

#include "werk/pruefung/Einzelberechnung.h"

namespace kalmora {

namespace {

struct Fall {
  const char* name;
  BlattBeschreibung (*blatt)();
  BlattWerte eingaben;
  BlattWerte erwartet;  // the cells named here
};

// Commas are read as decimal points and masses are shown to their sheet's decimals ("148,0"
// becomes "148.0"). Worked numbers: the filler gives 150 - 50 = 100 and 148 - 50 = 98, so 2 g of
// water; ignition loses 21000 - 20950 = 50 of 1000 g, which is 5.0. Ring and ball means 48.2 and
// 60.1 lie 11.9 apart, and a rise is rounded to the nearest half degree, so 11.9 shows as 12.0.
// Shape counts of 1 and 2 sum to 3, giving 33 and 67 without decimals; a sum of 0 leaves the
// shares empty.
TEST(EigenstaendigeBlaetter, ComputedCellsForTheCasesOfEachSheet) {
  const Fall faelle[] = {
      {"filler",
       &FuellerWassergehaltBlatt,
       {{"feuchtMitSchale", "150"}, {"trockenMitSchale", "148,0"}, {"schale", "50"}},
       {{"feuchtMitSchale", "150"},
        {"trockenMitSchale", "148.0"},
        {"feucht", "100.0"},
        {"trocken", "98.0"},
        {"wassergehalt", "2.0"}}},
      // Weighed to 0.01 g: 2.05 g of water on 200 g is 1.025 %, 1.0; not 1.1 from 202.1 g as shown.
      {"filler, masses with more decimals than shown",
       &FuellerWassergehaltBlatt,
       {{"feuchtMitSchale", "252.05"}, {"trockenMitSchale", "250"}, {"schale", "50"}},
       {{"feuchtMitSchale", "252.05"}, {"feucht", "202.1"}, {"trocken", "200.0"}, {"wassergehalt", "1.0"}}},
      {"filler without dish",
       &FuellerWassergehaltBlatt,
       {{"feuchtMitSchale", "150"}, {"trockenMitSchale", "148"}},
       {{"feucht", ""}, {"trocken", ""}, {"wassergehalt", ""}}},
      // A dry mass of 0 is impossible: not shown.
      {"filler dry mass 0",
       &FuellerWassergehaltBlatt,
       {{"feuchtMitSchale", "60"}, {"trockenMitSchale", "50"}, {"schale", "50"}},
       {{"trocken", ""}, {"wassergehalt", ""}}},
      {"loss on ignition",
       &GlueverlustBlatt,
       {{"behaelter", "20000"}, {"vorGluehen", "21000,00"}, {"nachGluehen", "20950"}},
       {{"vorGluehen", "21000.00"}, {"gluehverlust", "5.0"}}},
      // Nothing lost on ignition is a loss of 0.
      {"no loss",
       &GlueverlustBlatt,
       {{"behaelter", "20000"}, {"vorGluehen", "21000"}, {"nachGluehen", "21000"}},
       {{"gluehverlust", "0.0"}}},
      {"container only", &GlueverlustBlatt, {{"behaelter", "20000"}}, {{"gluehverlust", ""}}},
      {"voids",
       &HohlraumgehaltBlatt,
       {{"hoehe1", "20"},
        {"hoehe2", "20"},
        {"hoehe3", "20"},
        {"masse1", "12"},
        {"masse2", "12"},
        {"masse3", "12"},
        {"dichte1", "2,7"}},
       {{"dichte1", "2.70"},
        {"dichte2", "2.70"},
        {"dichte3", "2.70"},
        {"hohlraum1", "56.1"},
        {"hohlraum3", "56.1"},
        {"mittel", "56.1"}}},
      {"voids, two trials",
       &HohlraumgehaltBlatt,
       {{"hoehe1", "20"}, {"hoehe2", "20"}, {"masse1", "12"}, {"masse2", "12"}, {"dichte1", "2.7"}},
       {{"hohlraum1", "56.1"}, {"hohlraum2", "56.1"}, {"hohlraum3", ""}, {"mittel", ""}}},
      {"voids, height 0",
       &HohlraumgehaltBlatt,
       {{"hoehe1", "0"}, {"masse1", "12"}, {"dichte1", "2.7"}},
       {{"hohlraum1", ""}, {"mittel", ""}}},
      {"ring and ball",
       &RingKugelBlatt,
       {{"a1", "48"}, {"a2", "48,4"}, {"b1", "60.0"}, {"b2", "60.2"}},
       {{"a1", "48.0"}, {"aMittel", "48.2"}, {"bMittel", "60.1"}, {"erhoehung", "12.0"}}},
      {"12.2 apart",
       &RingKugelBlatt,
       {{"a1", "48"}, {"a2", "48"}, {"b1", "60.2"}, {"b2", "60.2"}},
       {{"erhoehung", "12.0"}}},
      {"12.3 apart",
       &RingKugelBlatt,
       {{"a1", "48"}, {"a2", "48"}, {"b1", "60.3"}, {"b2", "60.3"}},
       {{"erhoehung", "12.5"}}},
      {"12.8 apart",
       &RingKugelBlatt,
       {{"a1", "48"}, {"a2", "48"}, {"b1", "60.8"}, {"b2", "60.8"}},
       {{"erhoehung", "13.0"}}},
      // A fall is rounded to the nearest half degree as well.
      {"1.2 lower",
       &RingKugelBlatt,
       {{"a1", "48"}, {"a2", "48"}, {"b1", "46.8"}, {"b2", "46.8"}},
       {{"erhoehung", "-1.0"}}},
      {"one row only",
       &RingKugelBlatt,
       {{"a1", "48"}, {"a2", "48"}, {"b1", "60"}},
       {{"aMittel", "48.0"}, {"bMittel", ""}, {"erhoehung", ""}}},
      {"shape",
       &KornformBlatt,
       {{"schlecht", "12"}, {"gut", "88"}},
       {{"summe", "100.0"}, {"schlechtProzent", "12"}, {"gutProzent", "88"}}},
      {"shape thirds",
       &KornformBlatt,
       {{"schlecht", "1"}, {"gut", "2"}},
       {{"summe", "3.0"}, {"schlechtProzent", "33"}, {"gutProzent", "67"}}},
      {"shape nothing",
       &KornformBlatt,
       {{"schlecht", "0"}, {"gut", "0,0"}},
       {{"summe", ""}, {"schlechtProzent", ""}, {"gutProzent", ""}, {"soll", "<none>"}}},
  };
  // AlleZellen computes every cell of the sheet from the typed inputs; only the cells the case
  // names are compared, so other cells may hold anything.
  for (const Fall& f : faelle) {
    const BlattWerte alle = AlleZellen(f.blatt(), f.eingaben);
    for (const auto& [id, text] : f.erwartet) {
      const auto it = alle.find(id);
      EXPECT_EQ(it != alle.end() ? it->second : "<none>", text) << f.name << ": " << id;
    }
  }
}

// Checks three raw-data strings for each sheet: what empty raw data is stored as, what typed raw
// data is stored as, and that reading the stored form again stores it unchanged.
TEST(EigenstaendigeBlaetter, EmptyRawDataStoresTheSeparatorsAndRawDataReadsBack) {
  // The typed forms show the rules. A comma is read as a decimal point, and a text that is not a
  // number ("x") is kept as typed. The ignition sheet's fourth field is replaced by the computed
  // loss (typed 99, stored 5.0), not kept.
  const struct {
    BlattBeschreibung (*blatt)();
    const char* leer;
    const char* roh;      // as typed
    const char* zurueck;  // as stored after OK
  } faelle[] = {
      // Masses keep the digits typed.
      {&FuellerWassergehaltBlatt, "[;;]", "[150;148;50]", "[150;148;50]"},
      {&GlueverlustBlatt, "[;;;]", "[20000;21000;20950;99]", "[20000;21000;20950;5.0]"},
      {&HohlraumgehaltBlatt, "[;;][;;][]", "[20;20;x][12;;12][2,7]", "[20.00;20.00;x][12.00;;12.00][2.70]"},
      {&RingKugelBlatt, "[;][;]", "[48;48,4][60;]", "[48.0;48.4][60.0;]"},
      {&KornformBlatt, "[;]", "[12;88]", "[12.0;88.0]"},
  };
  for (const auto& f : faelle) {
    const BlattBeschreibung blatt = f.blatt();
    // Reading an empty string leaves every input empty, and the stored raw data is then just the
    // bracket groups with their separators.
    EXPECT_EQ(BlattAusgabe(blatt, LeseRohdaten(blatt, "")).rohdaten, f.leer);
    EXPECT_EQ(BlattAusgabe(blatt, LeseRohdaten(blatt, f.roh)).rohdaten, f.zurueck);
    // Feeding the stored form back must reproduce it exactly, so storing after OK is stable over
    // repeated opens.
    EXPECT_EQ(BlattAusgabe(blatt, LeseRohdaten(blatt, f.zurueck)).rohdaten, f.zurueck);
  }
}

// Checks the values list BlattAusgabe hands to the dialog, sheet by sheet: 98 g dry with 2 g water
// gives the filler's "2.0"; the loss on ignition always yields one entry, an empty text when
// nothing is typed.
TEST(EigenstaendigeBlaetter, WhatEachSheetHandsBack) {
  EXPECT_EQ(BlattAusgabe(FuellerWassergehaltBlatt(), LeseRohdaten(FuellerWassergehaltBlatt(), "[150;148;50]")).werte,
            (std::vector<std::string>{"2.0"}));
  // The loss on ignition hands back its result even when empty.
  EXPECT_EQ(BlattAusgabe(GlueverlustBlatt(), {}).werte, (std::vector<std::string>{""}));
  // The voids: the mean of all three trials is the result; a trial not complete leaves none, and
  // the two complete ones are not handed back for a mean the sheet does not give.
  const BlattBeschreibung hohlraum = HohlraumgehaltBlatt();
  // All three voids trials are complete here, so three values of 56.1 come back.
  EXPECT_EQ(BlattAusgabe(hohlraum, LeseRohdaten(hohlraum, "[20;20;20][12;12;12][2.7]")).werte,
            (std::vector<std::string>{"56.1", "56.1", "56.1"}));
  // The third height is empty, so one trial is incomplete: no values, keinErgebnis set, but the
  // raw data is still stored, to two decimals, with the empty field kept in place.
  const EinzelberechnungsAusgabe zwei = BlattAusgabe(hohlraum, LeseRohdaten(hohlraum, "[20;20;][12;12;12][2.7]"));
  EXPECT_EQ(zwei.werte, std::vector<std::string>{});
  EXPECT_TRUE(zwei.keinErgebnis);
  EXPECT_EQ(zwei.rohdaten, "[20.00;20.00;][12.00;12.00;12.00][2.70]");
  EXPECT_EQ(BlattAusgabe(RingKugelBlatt(), LeseRohdaten(RingKugelBlatt(), "[48;48.4][60;60.2]")).werte,
            (std::vector<std::string>{"12.0"}));
  // The shape sheet hands its result back as the particle shape: 1 of 3 poorly shaped grains is 33
  // %, and no single values are handed back.
  const EinzelberechnungsAusgabe form = BlattAusgabe(KornformBlatt(), LeseRohdaten(KornformBlatt(), "[1;2]"));
  EXPECT_EQ(form.kornform, "33");
  EXPECT_TRUE(form.werte.empty());
}

}  // namespace

}  // namespace kalmora
