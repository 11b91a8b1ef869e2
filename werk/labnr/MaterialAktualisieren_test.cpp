// "Material aktualisieren" renews the geometric status the lab-number list draws, whichever key an
// older build saved it under.
#include <gtest/gtest.h>

#include "common/Separators.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrListe.h"
#include "werk/labnr/NeueLaborNr.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

const std::string kBF(kSepBF);

// Shape index 21 and a passing of 95 % at D, judged "erfüllt" against SI25 and 90-99 %; `status`
// the geometric status as an older or the current build saved it.
std::string LaborNrText(const std::string& status) {
  return "LABORNUMMER=HO-1\nWERK_ID=w1\n"
         "KORNFORM=21@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024\n"
         "001#KORNFORM=21@SI<t>25<n>@SI<t>25<n>@ja@04.2024\n"
         "KORNFORM_ROT_GRUEN_STATUS=1\n"
         "KORNSUMMENLINIE=AUSWAAGEN" +
         kBF + "10;90;200;300;350;50;0|SUMPROZ" + kBF + "1;10;30;60;95;100|GUI_VORSCHRIFT" + kBF +
         "0\n"
         "001#UEBERK_GR_D=11.2@90-99@95@1\n"
         "KORNSUMMENLINIE_ROT_GRUEN_STATUS=1\n" +
         status +
         "\n"
         "VORSCHRIFTEN_START\n"
         "VORSCHRIFT_START\nID=001\nNAT_BEZ=TL A\nEURO_BEZ=\nANWENDUNGSBEREICH=\n"
         "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n"
         "VORSCHRIFTEN_STOPP\n\n"
         "MATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Splitt 8/11\nKL_D=4\nGR_D=11.2\n"
         "SIEBTURM=0.063 2 4 8 11.2 16\nWERK_ID=w1\n\n"
         "VORSCHRIFT_START\nID=001\nRELEVANT=1\nGEOSEITE_IDS=KORNFORM_KORNFORM\n"
         "KORNFORM_KAT=gg|0|SI<t>25<n>|LE_25|[SI<t>20<n>@LE_20][SI<t>25<n>@LE_25]|\n"
         "UEBERK_GR_D=90-99\nVORSCHRIFT_STOPP\nMATERIALDEF_STOPP\n";
}

// The material picked again, now asking SI20 and 98-100 %: shape and grading fail.
std::unique_ptr<CMaterialDaten> StrengeresMaterial() {
  auto m = std::make_unique<CMaterialDaten>();
  m->LeseZeilen(
      SplitLines("GESTEINSKOERNUNG_AUSDRUCK=Splitt 8/11\nKL_D=4\nGR_D=11.2\n"
                 "SIEBTURM=0.063 2 4 8 11.2 16\nWERK_ID=w1\n\n"
                 "VORSCHRIFT_START\nID=001\nRELEVANT=1\nGEOSEITE_IDS=KORNFORM_KORNFORM\n"
                 "KORNFORM_KAT=gg|0|SI<t>20<n>|LE_20|[SI<t>20<n>@LE_20][SI<t>25<n>@LE_25]|\n"
                 "UEBERK_GR_D=98-100\nVORSCHRIFT_STOPP\n"));
  return m;
}

}  // namespace

TEST(MaterialAktualisieren, RenewsTheGeometricStatusSavedUnderEitherKey) {
  const struct {
    const char* gespeichert;
    const char* zeigtVorher;  // the list's geometric bar before
    const char* zeigtNachher;
  } faelle[] = {
      {"STATUS_GEO_V2=911", "911", "922"},
      // An older build: "0" nothing yet, "1" determined; the list shows it in the new digits.
      {"STATUS_GEO=011", "900", "922"},
      {"STATUS_GEO=011\nSTATUS_GEO_V2=911", "911", "922"},
      // No status saved: the list shows none before and after.
      {"", "", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    TestTempDir dir;
    const fs::path pfad = dir / "#240401093000.labnr";
    ASSERT_TRUE(WriteTextFile(pfad, LaborNrText(f.gespeichert)));
    CLaborNr nr;
    ASSERT_TRUE(nr.LeseDatei(pfad, "w1", {}));
    ASSERT_EQ(GeoStatusFuerAnzeige(nr), f.zeigtVorher);

    LaborNrUmgebung umgebung;
    umgebung.laborNrOrdner = dir.path();
    umgebung.systemDatenOrdner = fs::path(KALMORA_TESTDATA) / "systemdaten";
    umgebung.werkId = "w1";
    // D of the material is the nominal sieve 11.2 mm, as the plant's list names it.
    const NennkornsiebMap nennkornsiebe = {{"11.2", "11.2"}};
    umgebung.nennkornsiebe = &nennkornsiebe;
    ASSERT_TRUE(AktualisiereMaterial(nr, {"HO-1", "8/11 Splitt", StrengeresMaterial()}, umgebung));

    // In memory and as the list reads the file again.
    EXPECT_EQ(GeoStatusFuerAnzeige(nr), f.zeigtNachher);
    CLaborNr gelesen;
    ASSERT_TRUE(gelesen.LeseDatei(pfad, "w1", {}));
    EXPECT_EQ(GeoStatusFuerAnzeige(gelesen), f.zeigtNachher);
    const std::vector<std::string> balken = StatusBalkenTexte(gelesen);
    if (std::string(f.zeigtNachher).empty()) {
      EXPECT_TRUE(balken.empty());
    } else {
      ASSERT_FALSE(balken.empty());
      EXPECT_EQ(balken.front(), f.zeigtNachher);
    }
    EXPECT_EQ(gelesen.HoleRotGruenStatus("KORNFORM"), 2);
    EXPECT_EQ(gelesen.HoleRotGruenStatus("KORNSUMMENLINIE"), 2);
  }
}

}  // namespace kalmora

namespace kalmora {

// A lab number judged under 001 and 002 gets its material again, which now has 002 no more: the
// copies judged under 002 go with the regulation (none is left beside a verdict nobody shows); the
// record's own values and the copies under 001 stay.
TEST(MaterialAktualisieren, ARegulationTheMaterialDroppedTakesItsCopiesAlong) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  std::string text = LaborNrText("STATUS_GEO_V2=911");
  const std::string regel002 =
      "VORSCHRIFT_START\nID=002\nNAT_BEZ=TL B\nEURO_BEZ=\nANWENDUNGSBEREICH=\n"
      "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n";
  text.replace(text.find("VORSCHRIFTEN_STOPP"), 0, regel002);
  const std::string material002 =
      "VORSCHRIFT_START\nID=002\nRELEVANT=1\nGEOSEITE_IDS=KORNFORM_KORNFORM\n"
      "KORNFORM_KAT=gg|0|SI<t>25<n>|LE_25|[SI<t>25<n>@LE_25]|\nVORSCHRIFT_STOPP\n";
  text.replace(text.find("MATERIALDEF_STOPP"), 0, material002);
  text.replace(text.find("KORNFORM_ROT_GRUEN_STATUS"), 0, "002#KORNFORM=21@SI<t>25<n>@SI<t>25<n>@ja@04.2024\n");
  ASSERT_TRUE(WriteTextFile(pfad, text));
  CLaborNr nr;
  ASSERT_TRUE(nr.LeseDatei(pfad, "w1", {}));
  ASSERT_EQ(nr.HoleVorschriften()->size(), 2u);

  LaborNrUmgebung umgebung;
  umgebung.laborNrOrdner = dir.path();
  umgebung.systemDatenOrdner = fs::path(KALMORA_TESTDATA) / "systemdaten";
  umgebung.werkId = "w1";
  ASSERT_TRUE(AktualisiereMaterial(nr, {"HO-1", "8/11 Splitt", StrengeresMaterial()}, umgebung));

  CLaborNr gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(pfad, "w1", {}));
  for (const auto& [key, wert] : gelesen.Werte()) EXPECT_FALSE(key.starts_with("002#")) << key << "=" << wert;
  EXPECT_EQ(gelesen.Wert("KORNFORM"), "21@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024");
  EXPECT_EQ(gelesen.Wert("001#KORNFORM"), "21@SI<t>20<n>@SI<t>25<n>@nein@04.2024");
}

}  // namespace kalmora
