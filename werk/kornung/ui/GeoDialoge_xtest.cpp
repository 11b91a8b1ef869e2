// The geometric dialogs on a real X server, captured from the screen.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "testing/ui/Bildschirm.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoStofflZusammensetzungDlg.h"

namespace kalmora {

TEST(GeoDialogeBildschirm, ConstituentsAndCrushedSurfacesSheetAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=RC 0/32", "VORSCHRIFT_START", "ID=01",
                                               "STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  GeoDialogDaten daten;
  daten.hubTitel = "[HO-24-001] RC 0/32";
  daten.texte["STOFFL_ZUSAMMENSETZUNG"] = "[1]x;;;400;;0@x;;;300;;0@x;;;20;;0@";
  daten.material = &material;
  daten.vorschriften = &vorschriften;
  CGeo_StofflZusammensetzungDlg stoffl(false, daten);
  stoffl.show();
  bildschirm::WarteAufBild(&stoffl);
  // The largest share takes the rounding.
  EXPECT_EQ(stoffl.Anteil(0)->text(), QStringLiteral("55.5"));
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_stoffl_bildschirm.png", {{&stoffl, "constituents"}}));
  stoffl.close();

  BruchBerechnung roh;
  roh.modus = 2;
  roh.kornklassen = {"8/11", "11/16"};
  roh.massen[kM1] = {"600", "400"};
  roh.massen[kMtc] = {"300", "100"};
  roh.massen[kMpc] = {"100", "100"};
  roh.einwaagen = {"405"};  // 1.2 % more than counted: marked
  CGeo_b_BruchflaechigkeitDlg blatt(2, PackeBruch(roh), nullptr);
  blatt.show();
  bildschirm::WarteAufBild(&blatt);
  EXPECT_TRUE(blatt.IstMarkiert(blatt.Abweichung(0)));
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_bruch_blatt_bildschirm.png", {{&blatt, "crushed surfaces sheet"}}));

  // A mass that is not a number: kept and marked, its row and the results empty.
  CGeo_b_BruchflaechigkeitDlg tippfehler(2, "", nullptr);
  tippfehler.show();
  bildschirm::WarteAufBild(&tippfehler);
  const char* const werte[2][3] = {{"600", "300", "100"}, {"400", "1O0", "100"}};
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 3; ++k) tippfehler.Masse(k, r)->setText(QString::fromUtf8(werte[r][k]));
  tippfehler.Einwaage(0)->setText(QStringLiteral("405"));
  emit tippfehler.Masse(1, 1)->editingFinished();
  bildschirm::WarteAufBild(&tippfehler);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_bruch_blatt_keine_zahl.png",
                                            {{&tippfehler, "crushed surfaces sheet with a typo"}}));
}

}  // namespace kalmora
