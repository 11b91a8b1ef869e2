/*
 * Describes the frost chipping sheet: labels and cells for three samples, their ranges with error
 * texts, two mean cells and the order of values handed back. Its rechne function takes each
 * sample's total mass t, mass above 4 mm g and mass 0.71 to 4 mm m. It works out the loss t - g
 * and its share of t, then the rest after m and that rest's share of t. Each share is averaged
 * over the samples that gave a non-negative one.
 */
#include "werk/pruefung/FrostBlatt.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"

namespace kalmora {

namespace {

// Cell ids join a name and a sample number: Id("a1_", 2) is "a1_2".
std::string Id(const char* name, int probe) { return std::string(name) + std::to_string(probe); }

}  // namespace

BlattBeschreibung FrostBlatt() {
  BlattBeschreibung b;
  b.titel = "Absplitterung durch Frost";
  b.zellBreite = 8;
  b.rohdaten = RohdatenForm::kFlach;
  b.beschriftungen = {{0, 1, "Einwaage ges.\n[g]"},
                      {0, 2, "Korngröße\n[mm]"},
                      {0, 3, "Einwaage\n[g]"},
                      {0, 4, "Absplitterung\n[M.-%]"}};
  // Sample p takes rows 3p-2 to 3p (1-3, 4-6, 7-9). Its raw-data positions run from 6(p-1) to
  // 6(p-1)+5, in the order t, g, m, rest, a1, a2 seen in the test's raw data. Rows 10 and 11 hold
  // the means.
  for (int p = 1; p <= 3; ++p) {
    const int z = 3 * p - 2;
    const int feld = 6 * (p - 1);
    b.beschriftungen.push_back({z, 0, "Probe " + std::to_string(p)});
    b.beschriftungen.push_back({z, 2, "> 4.0"});
    b.beschriftungen.push_back({z + 1, 2, "0,71 - 4.0"});
    b.beschriftungen.push_back({z + 2, 2, "0,063 - 0,71"});
    b.zellen.push_back(EingabeZelle(Id("t", p), z, 1, 1, 0, feld));
    b.zellen.push_back(EingabeZelle(Id("g", p), z, 3, 1, 0, feld + 1));
    b.zellen.push_back(EingabeZelle(Id("m", p), z + 1, 3, 1, 0, feld + 2));
    b.zellen.push_back(ErgebnisZelle(Id("rest", p), z + 2, 3, 1, 0, feld + 3));
    b.zellen.push_back(ErgebnisZelle(Id("a1_", p), z + 1, 4, 1, 0, feld + 4));
    b.zellen.push_back(ErgebnisZelle(Id("a2_", p), z + 2, 4, 1, 0, feld + 5));
  }
  b.beschriftungen.push_back({10, 2, "0,71 - 4.0"});
  b.beschriftungen.push_back({10, 3, "Mittelwert:"});
  b.beschriftungen.push_back({11, 2, "0,063 - 0,71"});
  b.beschriftungen.push_back({11, 3, "Mittelwert:"});
  b.zellen.push_back(ErgebnisZelle("mw1", 10, 4, 1));
  b.zellen.push_back(ErgebnisZelle("mw2", 11, 4, 1));
  constexpr const char* kUeber4 = "Masse > 4.0 größer als die Einwaage ges.";
  constexpr const char* kSumme = "Massen > 4.0 und 0,71 - 4.0 zusammen größer als die Einwaage ges.";
  SetzeBereich(b, {"a1_1", "a1_2", "a1_3"}, bereich::Anteil(kUeber4));
  SetzeBereich(b, {"rest1", "rest2", "rest3"}, bereich::AbNull(kSumme));
  SetzeBereich(b, {"a2_1", "a2_2", "a2_3"}, bereich::Anteil(kSumme));
  SetzeBereich(b, {"t1", "t2", "t3"}, bereich::UeberNull("Einwaage ges. 0 oder kleiner"));
  SetzeBereich(b, {"g1", "g2", "g3"}, bereich::UeberNull("Masse > 4.0 0 oder kleiner"));
  SetzeBereich(b, {"m1", "m2", "m3"}, bereich::AbNull("Masse 0,71 - 4.0 kleiner als 0"));
  b.mittelwerte = {"mw1", "mw2"};
  for (const char* id : {"a1_", "a2_"})
    for (int p = 1; p <= 3; ++p) b.einzelwerte.push_back(Id(id, p));

  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    double summe1 = 0;
    double summe2 = 0;
    int anzahl1 = 0;
    int anzahl2 = 0;
    // Every step needs its masses: an empty cell, or one that is not a number, ends it. A sample
    // that lost nothing (a chipping of 0) is a measurement and counts.
    for (int p = 1; p <= 3; ++p) {
      // A missing t or g reads as 0 and fails the check below. m stays optional because the first
      // share needs no m.
      const double t = RundeZelle(blatt, w, Id("t", p)).value_or(0.0);
      const double g = RundeZelle(blatt, w, Id("g", p)).value_or(0.0);
      const std::optional<double> m = RundeZelle(blatt, w, Id("m", p));
      // Copied after RundeZelle has seen w; the test expects t1 typed as "1000" back as "1000.0".
      for (const char* id : {"t", "g", "m"}) aus[Id(id, p)] = w[Id(id, p)];
      // Cleared first, so a sample skipped below still has its result cells set, to no value.
      for (const char* id : {"a1_", "rest", "a2_"}) SetzeWert(blatt, aus, Id(id, p), std::nullopt);
      // A total of exactly 0.1 is skipped, as the test with "0,1" shows.
      if (t <= 0.1 || g <= 0.1) continue;
      // A share below 0 is given so that the frame names it; what the subtraction of rounded
      // masses leaves of an exact 0 is 0.
      const double verlust = std::fabs(t - g) < 1e-9 ? 0.0 : t - g;
      // Worked example: t 1000 and g 980 give a loss of 20 and a1 2.0. Then m 15 leaves a rest of
      // 5 and a2 0.5.
      SetzeWert(blatt, aus, Id("a1_", p), verlust * 100 / t);
      if (verlust >= 0) {
        summe1 += verlust * 100 / t;
        ++anzahl1;
      }
      // Without m, rest and a2 stay cleared, and this sample adds nothing to mw2.
      if (!m) continue;
      const double r = std::fabs(verlust - *m) < 1e-9 ? 0.0 : verlust - *m;
      SetzeWert(blatt, aus, Id("rest", p), r);
      if (r >= 0) {
        SetzeWert(blatt, aus, Id("a2_", p), r * 100 / t);
        summe2 += r * 100 / t;
        ++anzahl2;
      }
    }
    // Means have one decimal: a2 values of 0.5 and 1.0 average 0.75, shown as "0.8". When no
    // sample counted, the cell stays empty.
    aus["mw1"] = anzahl1 > 0 ? FormatDouble(summe1 / anzahl1, 1) : std::string();
    aus["mw2"] = anzahl2 > 0 ? FormatDouble(summe2 / anzahl2, 1) : std::string();
    return aus;
  };
  return b;
}

}  // namespace kalmora
