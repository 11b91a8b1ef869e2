/*
 * Drives SiebanalyseTabelle through a table of sieve-analysis inputs and checks every formatted
 * result string. It then checks that the row count is clamped and that zero rows or unreadable
 * input give no result. Each case builds a fresh table, so no state carries over from one case to
 * the next.
 */
#include "werk/kornung/SiebanalyseTabelle.h"

#include <gtest/gtest.h>

namespace kalmora {
namespace {

// One case holds the row count, the masses and the total as ';'-separated text, and the expected
// strings. An empty expected sum means no result at all.
struct Fall {
  const char* name;
  int zeilen;
  const char* massen;
  const char* gesamt;
  bool gesamtAusSumme;  // first calculation after the reset
  const char* erwMassen;
  const char* erwAnteile;
  const char* erwDurchgaenge;
  const char* erwGesamt;
  const char* erwSumme;
  const char* erwRest;
};

TEST(SiebanalyseTabelle, TableOfCases) {
  // Tracing the first case: the empty first mass becomes the rest, 1000 − (200 + 300 + 450) = 50.
  // Each share is its mass over 1000, to one decimal. The passings add the shares up in turn,
  // giving 5, 25, 55, 100.
  const Fall faelle[] = {
      {"rest from the total", 4, ";200;300;450;", "1000", false, "50.0;200.0;300.0;450.0", "5.0;20.0;30.0;45.0",
       "5;25;55;100", "1000.0", "100.0", "5.0"},
      // Each share rounded once; none takes the rounding difference of the others, and the sum is
      // that of the shares before their rounding.
      {"shares rounded once", 4, "0;100;100;100;", "300", false, "0.0;100.0;100.0;100.0", "0.0;33.3;33.3;33.3",
       "0;33;67;100", "300.0", "100.0", "0.0"},
      // A passing is its masses over the total, rounded once: 99.46 is 99, where the shares shown
      // (5.0 + 20.0 + 74.5) add up to 99.5.
      {"passings of the masses", 4, ";200;744.6;5.4;", "1000", false, "50.0;200.0;744.6;5.4", "5.0;20.0;74.5;0.5",
       "5;25;99;100", "1000.0", "100.0", "5.0"},
      {"negative rest: no shares", 3, ";600;410;", "1000", false, "-10.0;600.0;410.0", ";;", ";;", "1000.0", "", ""},
      {"total below 1 g", 3, ";0.5;0.2;", "0.9", false, "0.2;0.5;0.2", ";;", ";;", "0.9", "", ""},
      {"empty total", 3, ";5;5;", "", false, "-10.0;5.0;5.0", ";;", ";;", "0.0", "", ""},
      {"comma read as decimal point", 3, ";100,5;99,5;", "250,0", false, "50.0;100.5;99.5", "20.0;40.2;39.8",
       "20;60;100", "250.0", "100.0", "20.0"},
      {"first run: total from the sum of the stored masses", 3, "10;40;50;", "999", true, "10.0;40.0;50.0",
       "10.0;40.0;50.0", "10;50;100", "100.0", "100.0", "10.0"},
      {"rest negative only by rounding error", 3, ";0.1;0.2;", "0.30000001", false, "0.0;0.1;0.2", ";;", ";;", "0.3",
       "", ""},
      {"all zero", 3, "0;0;0;", "0", true, "0.0;0.0;0.0", ";;", ";;", "0.0", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SiebanalyseTabelle t;
    t.Initialisiere(f.zeilen);
    if (!f.gesamtAusSumme) t.SetzeEingaben("", "");  // consume the first-run rule
    t.SetzeEingaben(f.massen, f.gesamt);
    const auto e = t.HoleErgebnisse();
    EXPECT_EQ(e.massen, f.erwMassen);
    EXPECT_EQ(e.anteile, f.erwAnteile);
    EXPECT_EQ(e.durchgaenge, f.erwDurchgaenge);
    EXPECT_EQ(e.gesamt, f.erwGesamt);
    EXPECT_EQ(e.anteilSumme, f.erwSumme);
    EXPECT_EQ(e.restAnteil, f.erwRest);
    // A result counts as present exactly when a share sum is shown.
    EXPECT_EQ(t.HatErgebnis(), std::string(f.erwSumme) != "");
  }
}

TEST(SiebanalyseTabelle, RowCountIsClampedAndZeroRowsGiveNothing) {
  SiebanalyseTabelle t;
  t.Initialisiere(0);
  t.SetzeEingaben("1;2;3", "10");
  EXPECT_FALSE(t.HatErgebnis());
  EXPECT_EQ(t.HoleErgebnisse().massen, "");
  // Asking for 1000 rows gives kMaxZeilen rows.
  t.Initialisiere(1000);
  EXPECT_EQ(t.ZeilenAnzahl(), SiebanalyseTabelle::kMaxZeilen);
  // Letters in every mass and in the total give no result.
  t.SetzeEingaben("x;y;;;", "abc");
  EXPECT_FALSE(t.HatErgebnis());
}

}  // namespace
}  // namespace kalmora
