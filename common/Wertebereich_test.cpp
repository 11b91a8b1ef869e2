#include "common/Wertebereich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kalmora {

namespace {

TEST(Wertebereich, BoundsAreInsideUnlessOpen) {
  struct Fall {
    const char* name;
    Wertebereich bereich;
    double wert;
    double toleranz;
    BereichsLage lage;
  };
  const Fall faelle[] = {
      {"share 0", bereich::kAnteil, 0.0, 0.0, BereichsLage::kInnen},
      {"share 100", bereich::kAnteil, 100.0, 0.0, BereichsLage::kInnen},
      {"share -0.02", bereich::kAnteil, -0.02, 0.0, BereichsLage::kDarunter},
      {"share 100.01", bereich::kAnteil, 100.01, 0.0, BereichsLage::kDarueber},
      {"share 1e5", bereich::kAnteil, 1e5, 0.0, BereichsLage::kDarueber},
      // A sheet's bias of 0.00001 on a loss of exactly 100 is no share above 100.
      {"share with bias", bereich::kAnteil, 100.00001, 1e-4, BereichsLage::kInnen},
      {"share -0.002 with tolerance", bereich::kAnteil, -0.002, 1e-4, BereichsLage::kDarunter},
      {"density 0", bereich::kUeberNull, 0.0, 0.0, BereichsLage::kDarunter},
      {"density 0 with tolerance", bereich::kUeberNull, 0.0, 1e-4, BereichsLage::kDarunter},
      {"density -0", bereich::kUeberNull, -0.0, 0.0, BereichsLage::kDarunter},
      {"density 0.001", bereich::kUeberNull, 0.001, 0.0, BereichsLage::kInnen},
      {"content 0", bereich::kAbNull, 0.0, 0.0, BereichsLage::kInnen},
      {"content -1", bereich::kAbNull, -1.0, 0.0, BereichsLage::kDarunter},
      {"loss -50", bereich::kBisHundert, -50.0, 0.0, BereichsLage::kInnen},
      {"loss 101", bereich::kBisHundert, 101.0, 0.0, BereichsLage::kDarueber},
      {"any", bereich::kBeliebig, -1e300, 0.0, BereichsLage::kInnen},
      {"nan", bereich::kBeliebig, std::nan(""), 0.0, BereichsLage::kDarunter},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Lage(f.bereich, f.wert, f.toleranz), f.lage);
  }
  EXPECT_FALSE(bereich::kBeliebig.Beschraenkt());
  EXPECT_TRUE(bereich::kBisHundert.Beschraenkt());
}

TEST(Wertebereich, NamesItsBoundsAndWhatLiesOutside) {
  EXPECT_EQ(BeschreibeBereich(bereich::kAnteil), "0 bis 100");
  EXPECT_EQ(BeschreibeBereich(bereich::kUeberNull), "über 0");
  EXPECT_EQ(BeschreibeBereich(bereich::kAbNull), "ab 0");
  EXPECT_EQ(BeschreibeBereich(bereich::kBisHundert), "bis 100");
  EXPECT_EQ(BeschreibeBereich(bereich::kBeliebig), "");
  EXPECT_EQ(BeschreibeBereich(Wertebereich{0.5, false, 2.25}), "0,5 bis 2,25");

  EXPECT_EQ(Unmoeglich(bereich::kAnteil, BereichsLage::kDarunter), "kleiner als 0");
  EXPECT_EQ(Unmoeglich(bereich::kAnteil, BereichsLage::kDarueber), "größer als 100");
  EXPECT_EQ(Unmoeglich(bereich::kUeberNull, BereichsLage::kDarunter), "0 oder kleiner");
  EXPECT_EQ(Unmoeglich(bereich::kAnteil, BereichsLage::kInnen), "");
  const Wertebereich la = bereich::Anteil("Rückstand größer als die Einwaage", "Rückstand kleiner als 0");
  EXPECT_EQ(Unmoeglich(la, BereichsLage::kDarunter), "Rückstand größer als die Einwaage");
  EXPECT_EQ(Unmoeglich(la, BereichsLage::kDarueber), "Rückstand kleiner als 0");

  EXPECT_EQ(NenneUnmoeglich(bereich::kAnteil, "M.-%", "Istwert", " -3 ", -3.0),
            "Istwert „-3“ (möglich: 0 bis 100 M.-%)");
  EXPECT_EQ(NenneUnmoeglich(bereich::kUeberNull, "", "Dichte", "0", 0.0), "Dichte „0“ (möglich: über 0)");
  EXPECT_EQ(NenneUnmoeglich(bereich::kAnteil, "M.-%", "Istwert", "100", 100.0), "");
  EXPECT_EQ(NenneUnmoeglich(bereich::kAnteil, "M.-%", "Istwert", "100", 100.00001, 1e-4), "");
}

}  // namespace

}  // namespace kalmora
