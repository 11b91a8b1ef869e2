// The main road of the workbook, as a lab worker walks it: a new lab number for a material, its
// hub, one test typed in, the hub closed, and everything on disk.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "common/Fields.h"
#include "common/ui/ButtonListbox.h"
#include "common/ui/RestrictEdit.h"
#include "werk/app/MainFrame.h"
#include "werk/app/WerkTestUmgebung.h"
#include "werk/app/WerkView.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/LaborNrNeuDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/labnr/ui/MaterialienWDlg.h"
#include "werk/labnr/ui/PP_1.h"
#include "werk/pruefung/ui/PCDlgStandard.h"

namespace kalmora {

using namespace werktest;

namespace {

int ZeileDerPruefung(CButtonListbox* liste, int nummer) {
  for (int i = 0; i < liste->count(); ++i)
    if (kalmora::GetField(liste->item(i)->text().toStdString(), '|', 2) == std::to_string(nummer)) return i;
  return -1;
}

QPushButton* KnopfMitText(QWidget* fenster, const QString& text) {
  for (QPushButton* b : fenster->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

class ArbeitsablaufTest : public WerkTestUmgebung {};

}  // namespace

TEST_F(ArbeitsablaufTest, NewLabNumberTestedInItsHubIsOnDisk) {
  ASSERT_TRUE(StarteDemoWerk());
  CMainFrame* frame = app()->MainFrame();
  frame->View()->Tabs()->setCurrentIndex(1);
  auto* seite = qobject_cast<CPP_1*>(frame->View()->Seite(1));
  ASSERT_NE(seite, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));

  // New lab number for the first material of the plant's order (8/11 Edelsplitt).
  BeiDialog<CLaborNrNeuDlg>(seite, [](CLaborNrNeuDlg* dlg) {
    QTest::keyClicks(dlg->LaborNrEdit(), QStringLiteral("HO-24-099"));
    BeiDialog<CMaterialienWDlg>(dlg, [](CMaterialienWDlg* picker) {
      picker->Liste()->setCurrentItem(picker->Liste()->topLevelItem(0));
      Klicke(picker->AuswaehlenButton());
    });
    Klicke(dlg->MaterialButton());
    Klicke(dlg->OkButton());
  });
  Klicke(seite->NeuButton());
  const int zeile = seite->Liste()->AusgewaehlteZeile();
  ASSERT_GE(zeile, 0);
  CLaborNr* nr = seite->Liste()->LaborNr(zeile);
  ASSERT_EQ(nr->HoleWert("LABORNUMMER"), "HO-24-099");
  const fs::path datei = nr->HoleDateipfad();
  Screenshot(frame, "ablauf_labornummern.png");

  // Its hub: the Los Angeles test, one value typed, confirmed; then the hub is closed.
  bool geprueft = false;
  BeiDialog<CLabornrDlg>(seite, [&](CLabornrDlg* hub) {
    CButtonListbox* physikalisch = hub->Liste(0);
    const int la = ZeileDerPruefung(physikalisch, 15);
    ASSERT_GE(la, 0);
    Screenshot(hub, "ablauf_hub.png");
    BeiDialog<C_PCDlg_standard>(hub, [&](C_PCDlg_standard* dlg) {
      auto* wert = dlg->findChild<QLineEdit*>(QStringLiteral("einzelwert1"));
      ASSERT_NE(wert, nullptr);
      wert->setFocus();
      QTest::keyClicks(wert, QStringLiteral("23,0"));
      QTest::keyClick(wert, Qt::Key_Tab);
      Screenshot(dlg, "ablauf_pruefung.png");
      Klicke(KnopfMitText(dlg, QStringLiteral("OK")));
      geprueft = true;
    });
    QTest::mouseClick(physikalisch->viewport(), Qt::LeftButton, {},
                      physikalisch->visualItemRect(physikalisch->item(la)).center());
    Klicke(hub->SchliessenKnopf());
  });
  Klicke(seite->BearbeitenButton());
  ASSERT_TRUE(geprueft);
  EXPECT_TRUE(meldungen.empty());

  CLaborNr gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(datei, kWerkId, app()->Sitzung().Vorschriften()));
  const kalmora::KeyValueMap& platte = gelesen.Werte();
  ASSERT_EQ(platte.count("PC_LA_SPLITT"), 1u);
  EXPECT_NE(platte.at("PC_LA_SPLITT").find("23"), std::string::npos) << platte.at("PC_LA_SPLITT");
  EXPECT_NE(platte.at("001#PC_LA_SPLITT").find("nein"), std::string::npos) << platte.at("001#PC_LA_SPLITT");
  EXPECT_EQ(platte.at("PC_LA_SPLITT_ROT_GRUEN_STATUS"), "2");
  // The status of the physical tests was written when the hub closed.
  ASSERT_EQ(platte.count("STATUS_PCFS_V2"), 1u);
  EXPECT_EQ(platte.at("STATUS_PCFS_V2").substr(1, 1), "2");
}

}  // namespace kalmora
