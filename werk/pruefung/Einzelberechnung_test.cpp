#include "werk/pruefung/Einzelberechnung.h"

#include <gtest/gtest.h>

namespace kalmora {
namespace {

TEST(Einzelberechnung, TableAndButton) {
  ASSERT_NE(SucheEinzelberechnung(101), nullptr);
  EXPECT_EQ(SucheEinzelberechnung(101)->blatt, "C_PC_B_RohdichteFueller");
  EXPECT_EQ(SucheEinzelberechnung(40)->portionen, 2);
  EXPECT_TRUE(SucheEinzelberechnung(37)->mitUeberschrift);
  EXPECT_EQ(SucheEinzelberechnung(3), nullptr);
  // 34 has a sheet but its dialog shows no button for it.
  EXPECT_NE(SucheEinzelberechnung(34), nullptr);
  EXPECT_FALSE(HatEinzelberechnungsKnopf(34));
  EXPECT_TRUE(HatEinzelberechnungsKnopf(101));
  // Every test with the button has a sheet.
  for (int nr = 1; nr <= 101; ++nr)
    if (HatEinzelberechnungsKnopf(nr)) {
      EXPECT_NE(SucheEinzelberechnung(nr), nullptr) << nr;
    }
}

TEST(Einzelberechnung, ResultsAreTakenOnlyWhenTheConditionHolds) {
  struct Fall {
    int nr;
    EinzelberechnungsAusgabe ausgabe;
    bool uebernommen;
    StandardEinzelwerte werte;
    std::string kornform;
  };
  const StandardEinzelwerte alt = {"a", "b", "c", "d", "e"};
  const Fall faelle[] = {
      {2, {"roh", {"", "x"}, false, ""}, false, alt, "k"},
      {2, {"roh", {"17.2"}, false, ""}, true, {"17.2", "b", "c", "d", "e"}, "k"},
      {68, {"roh", {""}, false, ""}, true, {"", "b", "c", "d", "e"}, "k"},  // taken even when empty
      {4, {"roh", {"2.61"}, false, ""}, true, {"2.61", "", "c", "d", "e"}, "k"},
      {37, {"roh", {"1", "2", "3"}, false, ""}, false, alt, "k"},
      {37, {"roh", {"1", "2", "3"}, true, ""}, true, {"1", "2", "3", "d", "e"}, "k"},
      {28, {"roh", {"20", "21", "22"}, false, ""}, false, alt, "k"},
      {28, {"roh", {"20", "21", "22"}, false, "11.5"}, true, {"20", "21", "22", "d", "e"}, "11.5"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    std::string rohdaten = "alt";
    StandardEinzelwerte werte = alt;
    std::string kornform = "k";
    EXPECT_EQ(UebernehmeEinzelberechnung(*SucheEinzelberechnung(f.nr), f.ausgabe, rohdaten, werte, kornform),
              f.uebernommen);
    EXPECT_EQ(rohdaten, "roh");  // always taken back
    EXPECT_EQ(werte, f.werte);
    EXPECT_EQ(kornform, f.kornform);
  }
}

}  // namespace
}  // namespace kalmora
