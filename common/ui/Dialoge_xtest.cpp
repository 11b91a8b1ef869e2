// The shared dialogs of every program on a real 1024x768 screen, captured from it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "common/ComboTextStore.h"
#include "common/ui/AboutDlg.h"
#include "common/ui/EditRecentListDlg.h"
#include "common/ui/LangeMeldungDlg.h"
#include "common/ui/MomentBitteDlg.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/VersioninfoDlg.h"
#include "common/ui/XDlg.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"

namespace kalmora {

// Each shared dialog lies whole on a 1024x768 screen with its buttons; the list of dialogs comes
// from the code.
TEST(GemeinsameDialoge, EveryDialogFitsA1024x768Screen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  if (!bildschirm::AufKleinemBildschirm()) {
    EXPECT_TRUE(bildschirm::WiederholeAufKleinemBildschirm(QSize(1024, 768)));
    return;
  }
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
  TestTempDir dir;
  QWidget fenster;
  fenster.resize(800, 600);
  fenster.show();
  bildschirm::WarteAufBild(&fenster);

  bildschirm::DialogRundgang rundgang("gemeinsam_1024");
  rundgang.Modal("info", [&] {
    CAboutDlg dlg(&fenster);
    dlg.exec();
  });
  rundgang.Modal("version", [&] {
    CVersioninfoDlg dlg(dir.path(), dir.path(), &fenster);
    dlg.exec();
  });
  rundgang.Modal("datei", [&] {
    CXDlg dlg((dir / "#240101000000.labnr").string(), &fenster);
    dlg.exec();
  });
  // Ctrl+E in a box of remembered texts opens their editor.
  CComboTextStore texte;
  CRecentComboBox box(&fenster);
  box.setEditable(true);
  box.Setup(&texte, "TEST", "erster Text|zweiter Text");
  box.show();
  rundgang.Modal("liste", [&] {
    box.setFocus();
    QTest::keyClick(box.lineEdit(), Qt::Key_E, Qt::ControlModifier);
  });
  // A message naming more rows than a screen holds.
  rundgang.Modal("lange_meldung", [&] {
    Meldung meldung;
    for (int i = 1; i <= 200; ++i)
      meldung.text += QStringLiteral("   Zeile %1: bisher erfüllt, jetzt ermittelt\n").arg(i);
    meldung.titel = QStringLiteral("Material aktualisieren");
    meldung.icon = QMessageBox::Information;
    meldung.eltern = &fenster;
    ZeigeLangeMeldung(meldung);
  });
  CMomentBitteDlg warte(&fenster);
  warte.show();
  rundgang.Pruefe(&warte, "moment_bitte");
  warte.hide();
  EXPECT_TRUE(rundgang.AlleGesehen(bildschirm::LeseDialogKlassen(bildschirm::kGemeinsameFensterOrdner)));
}

}  // namespace kalmora
