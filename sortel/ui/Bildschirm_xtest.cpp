// The material list and the material dialog on a real X server, started on the demo data folder
// and captured from the screen.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "testing/ui/Bildschirm.h"
#include "testing/ui/UiTestHilfen.h"
#include <QTabWidget>

#include "sortel/ui/EditListCtrl.h"
#include "sortel/ui/KategorieDlg.h"
#include "sortel/ui/MaterialDlg.h"
#include "sortel/ui/MaterialienDlg.h"
#include "sortel/ui/SortelTestUmgebung.h"

namespace kalmora {

class SortelBildschirmTest : public SortelTestUmgebung {};

TEST_F(SortelBildschirmTest, MaterialListeUndMaterialdialogSindGezeichnet) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(Starte());
  CMaterialienDlg dlg(app()->Daten());
  dlg.move(20, 20);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 3);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_materialien.png", {{&dlg, "material list"}}));

  bool gesehen = false;
  dlg.Liste()->topLevelItem(0)->setSelected(true);
  dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(0));
  uitest::BeiDialog<CMaterialDlg>(&dlg, [&gesehen](CMaterialDlg* m) {
    bildschirm::WarteAufBild(m);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_materialdefinition.png", {{m, "material dialog"}}));
    gesehen = true;
    uitest::Klicke(m->findChild<QPushButton*>(QStringLiteral("abbrechen")));
  });
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("aendern")));
  EXPECT_TRUE(gesehen);
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("beenden")));
}

// Both requirement grids of a demo material with its requirements, and the category picker.
TEST_F(SortelBildschirmTest, AnforderungsgridsUndKategorieauswahl) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(Starte());
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
  CMaterialDlg dlg(app()->Daten(), material);
  dlg.move(10, 10);
  dlg.resize(1500, 940);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  dlg.GeometrieGrid()->scrollTo(dlg.GeometrieGrid()->model()->index(30, 0));
  bildschirm::WarteAufBild(&dlg);
  EXPECT_TRUE(
      bildschirm::GezeichnetAufFoto("sortel_bildschirm_geometrie.png", {{dlg.GeometrieGrid(), "geometry grid"}}));
  dlg.Tabs()->setCurrentIndex(1);
  bildschirm::WarteAufBild(&dlg);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_physik.png", {{dlg.PhysikGrid(), "physical grid"}}));

  CKategorieDlg picker(app()->Daten().kategorieTexte, app()->Daten().gesteinsarten, &dlg);
  picker.SetzeEingabe("losangelessplitt", "001", material.HoleVorschriftWert("001", "LA_SPLITT"), "Los Angeles Splitt");
  picker.move(100, 100);
  picker.show();
  bildschirm::WarteAufBild(&picker);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_kategorie.png", {{&picker, "category picker"}}));
  picker.reject();
  dlg.reject();
}

}  // namespace kalmora
