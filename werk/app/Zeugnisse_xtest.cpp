// The reports page and a report's dialog of the demo plant on a real X server, captured from the
// screen.
#include <gtest/gtest.h>

#include <filesystem>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "testing/ui/Bildschirm.h"
#include "werk/app/MainFrame.h"
#include "werk/app/WerkTestUmgebung.h"
#include "werk/app/WerkView.h"
#include "werk/zeugnis/ui/PP_2.h"
#include "werk/zeugnis/ui/ZeugnListCtrl.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisDruckFrageDlg.h"

namespace kalmora {

using namespace werktest;

namespace {
class ZeugnisBildschirmTest : public WerkTestUmgebung {};
}  // namespace

TEST_F(ZeugnisBildschirmTest, BerichtsseiteUndBerichtsdialog) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(StarteDemoWerk());
  CMainFrame* frame = app()->MainFrame();
  frame->move(0, 0);
  frame->View()->Tabs()->setCurrentIndex(2);
  auto* seite = qobject_cast<CPP_2*>(frame->View()->Seite(2));
  ASSERT_NE(seite, nullptr);
  ASSERT_EQ(seite->Liste()->Zeilen(), 2);
  bildschirm::WarteAufBild(frame);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_zeugnisse_seite.png", {{frame, "reports page"}}));

  // The finding ("B", pink) at the top; its dialog over the main window.
  seite->Liste()->WaehleZeile(0);
  bool gesehen = false;
  BeiDialog<CZeugnisDlg>(seite, [&](CZeugnisDlg* dlg) {
    dlg->move(40, 60);
    dlg->Liste()->setCurrentItem(dlg->Liste()->topLevelItem(1));
    bildschirm::WarteAufBild(dlg);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_zeugnis_dialog.png", {{dlg, "report dialog"}}));
    EXPECT_FALSE(dlg->Liste()->KnopfRechteck(1, CZeugnisBefundListCtrl::kErstellen).isEmpty());
    // The cell buttons of the selected row keep a dark label on their grey face, as enabled
    // buttons do; inside the face's border only the label can be dark.
    const QImage foto = bildschirm::Foto("werk_zeugnis_dialog_auswahl.png");
    for (int spalte = CZeugnisBefundListCtrl::kEinstellungen; spalte <= CZeugnisBefundListCtrl::kOeffnen; ++spalte) {
      const QRect knopf = dlg->Liste()->KnopfRechteck(1, spalte).adjusted(2, 2, -2, -2);
      const QRect aufDemSchirm(dlg->Liste()->viewport()->mapToGlobal(knopf.topLeft()), knopf.size());
      int dunkel = 0;
      for (int y = aufDemSchirm.top(); y <= aufDemSchirm.bottom(); ++y)
        for (int x = aufDemSchirm.left(); x <= aufDemSchirm.right(); ++x)
          if (qGray(foto.pixel(x, y)) < 80) ++dunkel;
      EXPECT_GT(dunkel, 20) << "button label of column " << spalte << " is not dark";
    }
    // "Erstellen" of the finding: its lab numbers leave required tests open, so the workbook asks
    // first; "Nein" makes no PDF.
    bool gefragt = false;
    BeiDialog<CZeugnisDruckFrageDlg>(dlg, [&](CZeugnisDruckFrageDlg* frage) {
      frage->move(80, 120);
      bildschirm::WarteAufBild(frage);
      EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_zeugnis_druckfrage.png", {{frage, "question before the PDF"}}));
      const QString text = frage->Text()->toPlainText();
      EXPECT_TRUE(text.contains(QStringLiteral("Labornummer HO-24-00"))) << text.toStdString();
      EXPECT_TRUE(text.contains(QString::fromUtf8("nicht geprüft: "))) << text.toStdString();
      EXPECT_TRUE(frage->NeinKnopf()->isDefault());
      gefragt = true;
      QTest::mouseClick(frage->NeinKnopf(), Qt::LeftButton);
    });
    const CMeldungsAntwort echteMeldungen{MeldungsAntwort{}};  // the box itself, as the user meets it
    const QRect erstellen = dlg->Liste()->KnopfRechteck(1, CZeugnisBefundListCtrl::kErstellen);
    QTest::mouseClick(dlg->Liste()->viewport(), Qt::LeftButton, {}, erstellen.center());
    EXPECT_TRUE(gefragt);
    gesehen = true;
    dlg->accept();
  });
  seite->OnBearbeiten();
  EXPECT_TRUE(gesehen);
  EXPECT_FALSE(std::filesystem::exists(app()->Sitzung().DataFolder() / "5_18-TLG-SoB_24_Steinbruch_Hohenfels.pdf"));
}

}  // namespace kalmora
