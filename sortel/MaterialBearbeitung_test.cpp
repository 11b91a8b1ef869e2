#include "sortel/MaterialBearbeitung.h"

#include <gtest/gtest.h>

namespace kalmora {
namespace {

CMaterialDaten Material(std::initializer_list<std::pair<const std::string, std::string>> werte) {
  CMaterialDaten m;
  m.Werte() = KeyValueMap(werte);
  return m;
}

TEST(MaterialBearbeitung, KgvDin) {
  EXPECT_EQ(KgvDinVorgabe(Material({{"BEZEICHNUNG", "Füllerkalk"}})), "DIN EN 933-10");
  EXPECT_EQ(KgvDinVorgabe(Material({{"BEZEICHNUNG", "füller"}})), "DIN EN 933-1");
  EXPECT_EQ(KgvDinVorgabe(Material({{"BEZEICHNUNG", "Füller"}, {"KGV_DIN", "x"}})), "x");
  EXPECT_EQ(WaehleKgvDin("din en 933-1"), "DIN EN 933-1");
  EXPECT_EQ(WaehleKgvDin("DIN EN 933-10"), "DIN EN 933-10");
  EXPECT_EQ(WaehleKgvDin("DIN"), "DIN EN 933-1");
  EXPECT_EQ(WaehleKgvDin("EN 933"), "");
  EXPECT_EQ(WaehleKgvDin(""), "");
}

TEST(MaterialBearbeitung, AllgemeinUndDruckname) {
  CMaterialDaten m = Material({{"KL_D", "0"}, {"GR_D", "32"}});
  UebernimmAllgemein(m, {"intern", "Kalkstein", "", "DIN EN 933-1"});
  EXPECT_EQ(m.HoleWert("GESTEINSKOERNUNG_AUSDRUCK"), "0/32");
  EXPECT_EQ(m.HoleWert("BEZEICHNUNG"), "intern");
  EXPECT_EQ(m.HoleWert("WERKUNABH_GESTEINSART"), "Kalkstein");
  CMaterialDaten leer;
  UebernimmAllgemein(leer, {"", "", "", ""});
  EXPECT_EQ(leer.HoleWert("GESTEINSKOERNUNG_AUSDRUCK"), "/");
  UebernimmAllgemein(m, {"intern", "", "Schotter 0/32", ""});
  EXPECT_EQ(m.HoleWert("GESTEINSKOERNUNG_AUSDRUCK"), "Schotter 0/32");
}

TEST(MaterialBearbeitung, SiebeUndDimensionen) {
  CMaterialDaten m;
  UebernimmSiebe(m, "0.063 1 2 4 8 16", "0.063 1 2 4 8 16",
                 {{"d", "2"},
                  {"D", "8"},
                  {"d/2", "1"},
                  {"D*1.4", "8"},
                  {"D*2", "16"},
                  {"D/1.4", "4"},
                  {"D/2", "4"},
                  {"D/d", "4"}});
  EXPECT_EQ(m.HoleWert("GR_D_DURCH_KL_D"), "4");
  EXPECT_EQ(m.HoleWert("KL_D_DURCH_2"), "1");
  EXPECT_EQ(SiebGroessenAusMaterial(m).at("D*2"), "16");
  EXPECT_EQ(DimensionsTexte(m), (std::vector<std::string>{"1", "2", "8", "8", "16"}));
  EXPECT_EQ(AbgeleiteteGroessenAusMaterial(m),
            "d/2   = 1\nd     = 2\nD     = 8\n1.4D  = 8\n2D    = 16\nD/d   = 4\nD/1.4 = 4\nD/2   = 4");
  m.Werte()["KL_D"] = "0";
  EXPECT_EQ(DimensionsTexte(m)[0], "");
  EXPECT_EQ(DimensionsTexte(m)[1], "");
}

TEST(MaterialBearbeitung, RelevanzLaesstAnderesStehen) {
  const VorschriftenListe v = {{"001", "", "", "", ""}, {"002", "", "", "", ""}};
  CMaterialDaten m;
  m.Vorschriften()["001"]["FROST"] = "gg|0|F1";
  m.Vorschriften()["009"]["RELEVANT"] = "1";
  EXPECT_EQ(LeseRelevanz(m, v), (std::vector<bool>{false, false}));
  UebernimmRelevanz(m, v, {true, false});
  EXPECT_EQ(m.HoleVorschriftWert("001", "RELEVANT"), "1");
  EXPECT_EQ(m.HoleVorschriftWert("001", "FROST"), "gg|0|F1");
  EXPECT_EQ(m.HoleVorschriftWert("002", "ID"), "002");
  EXPECT_EQ(m.HoleVorschriftWert("002", "RELEVANT"), "0");
  EXPECT_EQ(m.HoleVorschriftWert("009", "RELEVANT"), "1");
  EXPECT_EQ(LeseRelevanz(m, v), (std::vector<bool>{true, false}));
}

TEST(MaterialBearbeitung, FensterRechteck) {
  EXPECT_FALSE(LeseFensterRechteck("0 0 500 600"));
  EXPECT_TRUE(LeseFensterRechteck("0 0 501 501"));
  EXPECT_FALSE(LeseFensterRechteck(""));
  EXPECT_FALSE(LeseFensterRechteck("-2147483648 0 2147483647"));  // bottom missing: 0 high
  const auto r = LeseFensterRechteck("10 20 700 800");
  ASSERT_TRUE(r);
  EXPECT_EQ(FormatiereFensterRechteck(*r), "10 20 700 800");
}

TEST(MaterialBearbeitung, RegistryPfad) {
  const RegistryPfad p = TeileRegistryPfad("Software\\Tilvo Marquen GmbH\\KALMORA\\sortel\\dlgpos1");
  EXPECT_EQ(p.schluessel, "Software\\Tilvo Marquen GmbH\\KALMORA\\sortel");
  EXPECT_EQ(p.wertName, "dlgpos1");
  EXPECT_EQ(ProfilGruppe(p.schluessel), "sortel");
  const RegistryPfad ohne = TeileRegistryPfad("\\\\wert");
  EXPECT_EQ(ohne.schluessel, "");
  EXPECT_EQ(ohne.wertName, "wert");
  EXPECT_EQ(TeileRegistryPfad("a\\\\b").schluessel, "a");
}

}  // namespace
}  // namespace kalmora
