// The master-data page and its change dialog on a real X server, captured from the screen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "testing/ui/Bildschirm.h"
#include "werk/stammdaten/ui/AenderDlg.h"
#include "werk/stammdaten/ui/PSVNeuDlg.h"
#include "werk/stammdaten/ui/PP_0.h"
#include "werk/stammdaten/ui/StammdatenTestUmgebung.h"
#include "werk/stammdaten/ui/TexteDlg.h"
#include "werk/stammdaten/ui/VerteilerDlg.h"

namespace kalmora {

namespace {

using namespace stammtest;

class StammdatenBildschirmTest : public StammdatenTestUmgebung {};

TEST_F(StammdatenBildschirmTest, PageAndEditorsAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CPP_0 seite(*sitzung);
  seite.Aktualisiere();
  seite.resize(900, 620);
  seite.move(0, 0);
  seite.show();
  bildschirm::WarteAufBild(&seite);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("stammdaten_bildschirm_seite.png", {{&seite, "master-data page"}}));

  bool gesehen = false;
  BeiDialog<CAenderDlg>(&seite, [&](CAenderDlg* dlg) {
    dlg->RcWerkCombo()->setCurrentIndex(1);
    bildschirm::WarteAufBild(dlg);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("stammdaten_bildschirm_aendern.png", {{dlg, "change dialog"}}));
    gesehen = true;
    dlg->reject();
  });
  seite.OnAendern();
  EXPECT_TRUE(gesehen);

  gesehen = false;
  BeiDialog<CTexteDlg>(&seite, [&](CTexteDlg* dlg) {
    bildschirm::WarteAufBild(dlg);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("stammdaten_bildschirm_texte.png", {{dlg, "texts dialog"}}));
    gesehen = true;
    dlg->reject();
  });
  seite.OnTexte();
  EXPECT_TRUE(gesehen);

  gesehen = false;
  BeiDialog<CVerteilerDlg>(&seite, [&](CVerteilerDlg* dlg) {
    bildschirm::WarteAufBild(dlg);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("stammdaten_bildschirm_verteiler.png", {{dlg, "distribution list"}}));
    gesehen = true;
    dlg->reject();
  });
  seite.OnVerteiler();
  EXPECT_TRUE(gesehen);

  // A new plant: no client and no plant address yet, and no separators standing for them.
  sitzung->WerkDaten().Werte().erase("AUFTRAGGEBERADRESSE");
  sitzung->WerkDaten().Werte().erase("WERKSADRESSE");
  seite.Aktualisiere();
  bildschirm::WarteAufBild(&seite);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("stammdaten_bildschirm_neues_werk.png", {{&seite, "master-data page"}}));
  EXPECT_EQ(CPP_0::AnzeigeText(seite.Anzeigen()[14]), QString());
  EXPECT_EQ(CPP_0::AnzeigeText(seite.Anzeigen()[15]), QString());
}

// A new polished-stone entry with a value that is no number: shown as typed and marked, no mean.
TEST_F(StammdatenBildschirmTest, NewPsvEntryShowsAValueThatIsNoNumberMarked) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CPSVNeuDlg dlg;
  dlg.move(0, 0);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  dlg.MonatCombo()->setCurrentIndex(2);
  dlg.JahrCombo()->setCurrentText(QStringLiteral("2024"));
  const char* werte[] = {"52", "5O", "50", "51"};
  for (int i = 0; i < 4; ++i) dlg.WertEdit(i)->setText(QString::fromUtf8(werte[i]));
  dlg.OnValuesChanged();
  bildschirm::WarteAufBild(&dlg);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("stammdaten_bildschirm_psv_keine_zahl.png", {{&dlg, "new PSV entry"}}));
  EXPECT_EQ(dlg.WertEdit(1)->text(), QStringLiteral("5O"));
  EXPECT_TRUE(dlg.MittelEdit()->text().isEmpty());
  dlg.reject();
}

}  // namespace

}  // namespace kalmora
