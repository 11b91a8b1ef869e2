#include "sortel/SortelDaten.h"

#include "sortel/Sollkurven.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {
namespace {

namespace fs = std::filesystem;

// Each step of the start that must succeed, taken away in turn from the shipped system data.
TEST(SortelDaten, ErsterFehlenderSchrittBeendetDenStart) {
  struct Fall {
    const char* fehlt;
    Ladefehler erwartet;
  } faelle[] = {
      {"", Ladefehler::Keiner},
      {"#vorschriften", Ladefehler::Vorschriften},
      {"#basistuerme", Ladefehler::Basistuerme},
      {"#nennkornsiebe", Ladefehler::Nennkornsiebe},
  };
  for (const Fall& f : faelle) {
    TestTempDir dir;
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "sysdata", dir / "sys");
    fs::create_directories(dir / "daten/#daten");
    if (*f.fehlt) fs::remove(dir / "sys" / f.fehlt);
    SortelDaten d;
    d.systemDaten = dir / "sys";
    d.daten = dir / "daten";
    std::string meldung;
    EXPECT_EQ(LadeReferenzdaten(d, meldung), f.erwartet) << f.fehlt;
    // Every step that ends the start names its file.
    EXPECT_EQ(meldung.empty(), f.erwartet == Ladefehler::Keiner) << f.fehlt;
    if (*f.fehlt) {
      EXPECT_NE(meldung.find((dir / "sys" / f.fehlt).string()), std::string::npos) << meldung;
    }
    if (f.erwartet == Ladefehler::Keiner) {
      EXPECT_EQ(d.vorschriften.size(), 8u);
      EXPECT_FALSE(d.basistuerme.empty());
      EXPECT_EQ(d.nennkornsiebe.nachWert.at("31.5"), "32");
    }
  }
  TestTempDir dir;
  fs::create_directories(dir / "daten/#daten/#sortel_spaltenbreiten");  // exists, unreadable
  SortelDaten d;
  d.daten = dir / "daten";
  std::string meldung;
  EXPECT_EQ(LadeReferenzdaten(d, meldung), Ladefehler::Spaltenbreiten);
  EXPECT_NE(meldung.find("#sortel_spaltenbreiten"), std::string::npos) << meldung;
}

// The shipped base towers offer every demo material's tower, and each offered tower has 0.063.
TEST(SortelDaten, AusgelieferteDatenPassenZurDemo) {
  BasisturmListe tuerme;
  ASSERT_TRUE(LadeBasistuerme(fs::path(KALMORA_SOURCE_DIR) / "sysdata", tuerme));
  bool demoTurm = false;
  for (const BASISTURM& t : tuerme) {
    EXPECT_NE((t.SIEBE + " ").find("0.063 "), std::string::npos) << t.BEZEICHUNG;
    if (t.SIEBE == "0.063 0.125 0.25 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5 45 63 90") demoTurm = true;
  }
  EXPECT_TRUE(demoTurm);
  // Target curves for the mixtures the grading table knows, each with one target range.
  for (const char* grD : {"32", "45", "56"}) {
    std::vector<std::string> kurven;
    ASSERT_TRUE(LadeSollkurven(fs::path(KALMORA_SOURCE_DIR) / "sysdata", "0", grD, kurven));
    int sdv = 0;
    for (const std::string& k : kurven) sdv += IstMdvKurve(k);
    EXPECT_EQ(sdv, 1) << grD;
  }
  std::vector<std::string> kategorien;
  EXPECT_TRUE(LadeKategorieTexte(fs::path(KALMORA_SOURCE_DIR) / "sysdata" / "#katsanfs", kategorien));
  EXPECT_FALSE(kategorien.empty());
  EXPECT_EQ(Gesteinsarten().size(), 8u);
  EXPECT_EQ(Gesteinsarten().at("moe"), "Mörtel");
}

}  // namespace
}  // namespace kalmora
