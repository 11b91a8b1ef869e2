#include "werk/basis/WerteHilfen.h"

#include <gtest/gtest.h>

namespace kalmora {

namespace {
struct Fall {
  const char* a;
  const char* b;
  const char* erwartet;
};
}  // namespace

TEST(WerteHilfen, FormatiereWieVorlage) {
  const Fall faelle[] = {
      {"0.10", "2", "2.00"},
      {"5", "2.6", "3"},
      {"0.1  ", "2,25", "2.3"},       // trailing blanks of the template do not count; a tie rounds up
      {"0.000", "-0,0001", "0.000"},  // no negative zero
      {"1.5", "", ""},
      {"1.5", "   ", ""},
      {"12", "-2.5", "-3"},
      {"0,10", "2.26", "2"},  // only "." marks decimals in a template
      // The value's decimal form, half away from zero: a tie that binary holds just below rounds
      // up, a value just below a tie does not (no bias moves it).
      {"2.0", "2.0499999999999998", "2.1"},
      {"2.0", "2.0499999999999998e+00", "2.1"},
      {"2.0", "2.04999999995", "2.0"},
      {"0.71", "0.7449999999", "0.74"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(FormatiereWieVorlage(f.a, f.b), f.erwartet) << f.a << " / " << f.b;
}

TEST(WerteHilfen, NormiereZahlText) {
  const Fall faelle[] = {
      {"1,50", nullptr, "1.50"},   {"   ", nullptr, ""},      {"", nullptr, ""},           {" 7 ", nullptr, "7"},
      {"2.345", nullptr, "2.345"}, {"-3,0", nullptr, "-3.0"}, {"0,125", nullptr, "0.125"}, {"abc", nullptr, "abc"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(NormiereZahlText(f.a), f.erwartet) << f.a;
}

TEST(WerteHilfen, FormatiereWert) {
  const Fall faelle[] = {
      // exponent codes: exponent without leading zeros
      {"e2", "1500", "1.5E+3"},
      {" e2 ", " 1500 ", "1.5E+3"},
      {"e3", "1,5e-9", "1.50E-9"},
      {"e2", "1.5e-9", "1.5E-9"},  // the bias is relative: a tiny value is not moved
      {"e2", "0", "0.0E+0"},
      {"e", "0.00015", "1.50000E-4"},
      {"e2", "-2500", "-2.5E+3"},
      {"e0", "7", "7E+0"},
      // "%g"
      {"g", "0.5", "0.5"},
      {"g", "0", "0"},
      {"g", "-2,5", "-2.5"},
      {"g", "100000", "100000"},
      {"g", "1234567", "1.23457e+06"},
      {"g", "0.00001", "1e-05"},
      {"g", "0.0001", "0.0001"},
      {"g", "2.0", "2"},
      // decimal counts
      {"2", "-0,001", "0.00"},
      {"1", "2.25", "2.3"},
      {"0", "2.5", "3"},
      {"", "2.6", "3"},
      {"x", "7,4", "7"},
      {"3", "1", "1.000"},
      {"2", "", ""},
      {"2", "   ", ""},
      // an exact half: ties go away from zero, the exponent without leading zeros
      {"e1", "1.25", "1.3E+0"},
      {"g", "1234565", "1.23457e+06"},
      // a text that is not a number stays as typed
      {"1", "abc", "abc"},
      {"1", "12a", "12a"},
      {"e2", "1,2,3", "1,2,3"},
  };
  for (const Fall& f : faelle) {
    std::string wert = f.b;
    FormatiereWert(f.a, wert);
    EXPECT_EQ(wert, f.erwartet) << "code " << f.a << ", Wert " << f.b;
  }
}

TEST(WerteHilfen, TitleAndKeyOfATestLine) {
  std::string titel, key;
  BildeTitelAusPruefverfahren("Rohdichte|DIN EN 1097-6|17|PC_RD|Rohdichte ρa|x|3|0|*.|  Mg/m³ |y", titel, key);
  EXPECT_EQ(titel, "Rohdichte ρa DIN EN 1097-6  [Mg/m³]");
  EXPECT_EQ(key, "PC_RD");
  BildeTitelAusPruefverfahren("a|b|1|PC_X|Kurz|||||   ", titel, key);
  EXPECT_EQ(titel, "Kurz b  [-]");
  EXPECT_EQ(key, "PC_X");
  BildeTitelAusPruefverfahren("", titel, key);
  EXPECT_EQ(titel, "   [-]");
  EXPECT_EQ(key, "");
}

TEST(WerteHilfen, EntferneErsteDreiZeichen) {
  const Fall faelle[] = {
      {"PC_12", nullptr, "12"}, {"ab", nullptr, ""}, {"abc", nullptr, ""}, {"", nullptr, ""}, {"ÄÖÜx", nullptr, "x"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(EntferneErsteDreiZeichen(f.a), f.erwartet) << f.a;
}

}  // namespace kalmora
