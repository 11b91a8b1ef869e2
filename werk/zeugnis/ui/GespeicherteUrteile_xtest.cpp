// A lab number of the demo plant whose stored verdict was made against an older requirement, on
// a real X server: the hub's mark and the question before "Erstellen" show the verdict against the
// requirement of its material, and the question names the stored verdict it differs from.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "common/ui/Meldung.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/ui/DemoBerichtTestHilfen.h"
#include "werk/zeugnis/ui/ZeugnListCtrl.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisDruckFrageDlg.h"
#include "werk/zeugnis/ui/ZeugnisPdfExport.h"

namespace kalmora {

namespace fs = std::filesystem;
using uitest::BeiDialog;

TEST(GespeicherteUrteileBildschirm, HubAndQuestionShowTheVerdictAgainstThePrintedRequirement) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  TestTempDir dir;
  const fs::path quelle(KALMORA_SOURCE_DIR);
  fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
  fs::copy(quelle / "demo", dir / "daten", fs::copy_options::recursive);
  // HO-24-004: a Los Angeles coefficient of 22 stored "ja" against LA25; its material asks LA20.
  const fs::path labnr = dir / "daten" / "#daten/#labornummern/#240516140022.labnr";
  std::string text;
  ASSERT_TRUE(ReadTextFile(labnr, text));
  const std::string kopf = "LABORNUMMER=HO-24-004\n";
  ASSERT_NE(text.find(kopf), std::string::npos);
  text.replace(text.find(kopf), kopf.size(),
               kopf +
                   "PC_LA_SPLITT=[1][Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}|04.2024|8/11|22][22][]"
                   "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][]\n"
                   "001#PC_LA_SPLITT=[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten|04.2024|8/11|22][22][]"
                   "[LA<t>25<n>|LA<t>25<n>|ja][]\nPC_LA_SPLITT_ROT_GRUEN_STATUS=1\n");
  ASSERT_TRUE(WriteTextFile(labnr, text));

  CWerkSitzung sitzung(AppFolders{dir / "#systemdaten", dir.path(), dir / "daten", false});
  ZEUGN_ITEM* bericht = OeffneDemoBericht(sitzung, "[HO-24-004]");
  ASSERT_NE(bericht, nullptr);
  CLaborNr* nr = nullptr;
  for (const auto& n : sitzung.LaborNummern().LaborNummern())
    if (n->LaborNummer() == "HO-24-004") nr = n.get();
  ASSERT_NE(nr, nullptr);
  const CMeldungsAntwort echteMeldungen{MeldungsAntwort{}};  // the boxes themselves, as the user meets them

  // "Erstellen": the question names the failed test and the stored verdict it differs from, before
  // the hub, whose opening judges the record in memory, has been opened.
  CZeugnisDlg dlg(sitzung, *bericht);
  dlg.m_pdfUmgebung = PdfUmgebungDerSitzung(sitzung);
  dlg.m_pdfUmgebung.programmOrdner = KALMORA_BINARY_DIR;
  dlg.move(40, 60);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  bool gefragt = false;
  BeiDialog<CZeugnisDruckFrageDlg>(&dlg, [&](CZeugnisDruckFrageDlg* frage) {
    frage->move(80, 120);
    bildschirm::WarteAufBild(frage);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_druckfrage_urteil_neu.png", {{frage, "question before the PDF"}}));
    EXPECT_TRUE(frage->Text()->toPlainText().contains(
        QString::fromUtf8("anders als gespeichert beurteilt: Widerstand gegen Zertrümmerung (Los "
                          "Angeles-Koeffizient) (gespeichert erfüllt, jetzt nicht erfüllt)")))
        << frage->Text()->toPlainText().toStdString();
    gefragt = true;
    QTest::mouseClick(frage->NeinKnopf(), Qt::LeftButton);
  });
  const QRect erstellen = dlg.Liste()->KnopfRechteck(0, CZeugnisBefundListCtrl::kErstellen);
  ASSERT_FALSE(erstellen.isEmpty());
  QTest::mouseClick(dlg.Liste()->viewport(), Qt::LeftButton, {}, erstellen.center());
  EXPECT_TRUE(gefragt);
  dlg.reject();

  {
    // The hub: the line of test 15 carries the red mark of "nicht erfüllt".
    CLabornrDlg hub(sitzung);
    hub.SetzeLaborNr(nr);
    hub.move(0, 0);
    hub.show();
    bildschirm::WarteAufBild(&hub);
    int marke = -1;
    for (int l = 0; l < 5; ++l)
      for (int i = 0; i < hub.Liste(l)->count(); ++i)
        if (GetField(hub.Liste(l)->item(i)->text().toStdString(), '|', 2) == "15") marke = hub.Liste(l)->Status(i);
    EXPECT_EQ(marke, 2);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_hub_urteil_neu.png", {{&hub, "lab-number hub"}}));
    hub.reject();
  }
}

}  // namespace kalmora
