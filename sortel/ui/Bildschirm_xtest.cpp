// The material list and the material dialog on a real X server, started on the demo data folder
// and captured from the screen.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "testing/ui/Bildschirm.h"
#include "testing/ui/UiTestHilfen.h"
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

}  // namespace kalmora
