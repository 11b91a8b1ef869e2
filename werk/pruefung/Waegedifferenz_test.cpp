// A mass gained (a water absorption, a water content) or lost (on ignition, by wear) that its weighings
// make slightly negative: every sheet with such a weighing difference follows one rule, from the
// digits as typed. Lighter by no more than half a unit of the last typed digit of each weighing it
// comes from, it is no difference (0.0); lighter by more, it is named and left empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/DreiRohWasser.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/Prozentblaetter.h"

namespace kalmora {

namespace {

std::int64_t Zehnhoch(int n) {
  std::int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// `einheiten` units of the `stellen`-th decimal, written with exactly those decimals.
std::string Text(std::int64_t einheiten, int stellen) {
  const std::int64_t p = Zehnhoch(stellen);
  std::string text = std::to_string(einheiten / p);
  if (stellen > 0) {
    std::string rest = std::to_string(einheiten % p);
    text += "." + std::string(static_cast<std::size_t>(stellen) - rest.size(), '0') + rest;
  }
  return text;
}

// One sheet with a weighing difference: the masses to type for a `schwer` that should be the
// heavier and a `leicht` that should be the lighter (a wet and a dry mass), the cell of its result.
struct Blatt {
  const char* name;
  BlattBeschreibung (*beschreibung)();
  std::function<BlattWerte(const std::string& schwer, const std::string& leicht)> eingaben;
  const char* ergebnis;
  // The weighings the difference comes from beside the two (the pycnometer the dry mass is
  // weighed in), written with the decimals of `leicht`.
  int weitere = 0;
};

std::vector<Blatt> Blaetter() {
  return {
      {"water absorption for weathering", &WasseraufnVerwitterungBlatt,
       [](const std::string& s, const std::string& l) {
         return BlattWerte{{"M_I", l}, {"M1_I", s}};
       },
       "p_I"},
      {"wire basket", &DreiRohWassKorbBlatt,
       [](const std::string& s, const std::string& l) {
         return BlattWerte{{"d4_1", l}, {"d5_1", "100"}, {"d6_1", s}};
       },
       "wa1"},
      // The dry mass is that of the pycnometer with the sample less the pycnometer, 1000.
      {"pycnometer", &DreiRohWasserBlatt,
       [](const std::string& s, const std::string& l) {
         const int stellen = l.find('.') == std::string::npos ? 0 : static_cast<int>(l.size() - l.find('.') - 1);
         const std::int64_t p = Zehnhoch(stellen);
         const std::int64_t einheiten =
             static_cast<std::int64_t>(std::llround(ParseNumber(l) * static_cast<double>(p)));
         return BlattWerte{{"d1_1", Text(1000 * p, stellen)},
                           {"d2_1", Text(einheiten + 1000 * p, stellen)},
                           {"d4_1", "1600"},
                           {"d5_1", "1700"},
                           {"d6_1", s}};
       },
       "wa1", 1},
      // The dish weighs the same in both weighings.
      {"filler water content", &FuellerWassergehaltBlatt,
       [](const std::string& s, const std::string& l) {
         return BlattWerte{{"feuchtMitSchale", s}, {"trockenMitSchale", l}, {"schale", "0"}};
       },
       "wassergehalt"},
      // Micro-Deval: the mass before the test the heavier.
      {"Micro-Deval", +[] { return VerschleissBlatt(33, 0); },
       [](const std::string& s, const std::string& l) {
         return BlattWerte{{"M_I", s}, {"M1_I", l}};
       },
       "v_I"},
      // Before ignition the heavier.
      {"loss on ignition", &GlueverlustBlatt,
       [](const std::string& s, const std::string& l) {
         return BlattWerte{{"behaelter", "0"}, {"vorGluehen", s}, {"nachGluehen", l}};
       },
       "gluehverlust"},
  };
}

struct Paar {
  std::string schwer;
  std::string leicht;
  bool null;  // else named
};

// Typed with 0 to 4 decimals, alike and mixed, heavier one lighter than the other by as much as
// the digits of the weighings allow (half a unit of the last typed digit of each: one unit of
// the digit where both have the same) and by one unit of the finest digit more.
std::vector<Paar> Paare(int weitere) {
  std::vector<Paar> paare;
  for (const std::int64_t masse : {500, 2347, 5000}) {
    for (int ds = 0; ds <= 4; ++ds) {
      for (int dl = 0; dl <= 4; ++dl) {
        const int fein = std::max(ds, dl);
        // Twice the tolerance in units of the finest digit.
        const std::int64_t doppelt = Zehnhoch(fein - ds) + (1 + weitere) * Zehnhoch(fein - dl);
        for (const bool null : {true, false}) {
          const std::int64_t weniger = doppelt / 2 + (null ? 0 : 1);
          // The finer weighing carries the difference; the coarser one is the whole mass.
          const std::int64_t ganz = masse * Zehnhoch(fein);
          if (ds >= dl)
            paare.push_back({Text(ganz - weniger, ds), Text(masse * Zehnhoch(dl), dl), null});
          else
            paare.push_back({Text(masse * Zehnhoch(ds), ds), Text(ganz + weniger, dl), null});
        }
      }
    }
  }
  if (weitere == 0) {
    // Heavy and finely weighed samples at the edge; the balance of 1 g against one of 1 mg.
    paare.push_back({"4999.999", "5000.000", true});
    paare.push_back({"4999.998", "5000.000", false});
    paare.push_back({"1287.8469", "1287.8470", true});
    paare.push_back({"1287.8458", "1287.8470", false});
    paare.push_back({"2346.750", "2347", true});
    paare.push_back({"2346", "2347", true});
    paare.push_back({"2346.4994", "2347", false});
  }
  return paare;
}

}  // namespace

TEST(Waegedifferenz, LighterWithinTheTypedDigitsIsZeroBeyondThemNamedInEverySheet) {
  int zeilen = 0;
  for (const Blatt& blatt : Blaetter()) {
    const BlattBeschreibung b = blatt.beschreibung();
    for (const Paar& p : Paare(blatt.weitere)) {
      SCOPED_TRACE(std::string(blatt.name) + ": " + p.schwer + " against " + p.leicht);
      ++zeilen;
      const BlattWerte ein = blatt.eingaben(p.schwer, p.leicht);
      const BlattErgebnis e = RechneBlatt(b, ein);
      const std::string wert = ZellText(e.werte, blatt.ergebnis);
      if (p.null) {
        EXPECT_TRUE(e.unmoeglich.empty()) << e.unmoeglich.front().grund;
        EXPECT_EQ(ReadTypedNumber(wert), std::optional<double>(0.0)) << "'" << wert << "'";
        EXPECT_EQ(wert.substr(0, 1), "0") << wert;
      } else {
        EXPECT_EQ(wert, "") << "a lighter wet mass beyond its digits, not named";
        EXPECT_FALSE(e.unmoeglich.empty()) << wert;
      }
      // The masses stay as typed: their digits are what the rule reads, also once stored.
      for (const auto& [id, text] : ein) {
        const BlattZelle* z = b.Zelle(id);
        if (z != nullptr && z->art == ZellArt::kEingabe) {
          EXPECT_EQ(ZellText(AlleZellen(b, ein), id), text) << id;
        }
      }
    }
  }
  EXPECT_GT(zeilen, 6 * 150);
}

}  // namespace kalmora
