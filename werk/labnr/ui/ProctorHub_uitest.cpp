/*
 * Drives the Proctor test end to end through the hub of lab number HO-24-002 and checks what
 * reaches the lab-number file. The device list is seeded with one entry, the hub is opened, and
 * its Proctor line is checked as enabled and required. Nested BeiModalemDialog handlers then fill
 * the result dialog, its worksheet and the device-data dialog in turn, each registered before the
 * click that opens it. After the chain closes, the stored data set, chart text and result are read
 * back from disk.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ProctorDatensatz.h"
#include "werk/pruefung/ProctorGeraeteliste.h"
#include "werk/pruefung/ui/GeraetedatenDlg.h"
#include "werk/pruefung/ui/PCDlgProctor.h"
#include "werk/pruefung/ui/Proctor2.h"
#include "werk/pruefung/ui/ProctorDiagrammFlaeche.h"

namespace kalmora {

namespace fs = std::filesystem;
using labnrtest::BeiModalemDialog;

namespace {

const char* const kLaborNrDatei = "#daten/#labornummern/#240418133507.labnr";  // HO-24-002, 0/32

class ProctorHubTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  // Reads the file itself, so the checks see what was written rather than the record in memory.
  kalmora::KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(daten() / kLaborNrDatei); }
};

template <class T>
T* Kind(QWidget& w, const QString& name) {
  T* k = w.findChild<T*>(name);
  EXPECT_NE(k, nullptr) << name.toStdString();
  return k;
}

void Tippe(QLineEdit* feld, const QString& text) {
  ASSERT_NE(feld, nullptr);
  // Key clicks move focus only in the active window, so the window is activated first.
  if (!feld->window()->isActiveWindow()) {
    feld->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  }
  feld->setFocus();
  // selectAll makes the typed text replace any existing value, and the Tab that follows leaves the
  // field.
  feld->selectAll();
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

}  // namespace

TEST_F(ProctorHubTest, ProctorThroughHubWorksheetAndChartLandsInTheFile) {
  ASSERT_TRUE(
      SpeichereGeraeteliste(GeraetelistePfad(daten()), {"999|Zylinder A|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"}));
  CLaborNr* nr = LaborNr("HO-24-002");
  ASSERT_NE(nr, nullptr);
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  CButtonListbox* liste = hub.Liste(0);
  // The row of test 10 in the first group; it is negative when the list does not show that test.
  const int proctor = Zeile(liste, 10);
  ASSERT_GE(proctor, 0);
  EXPECT_TRUE(liste->item(proctor)->flags().testFlag(Qt::ItemIsEnabled));
  EXPECT_NE(liste->Status(proctor), -1);
  // These further tests are checked only where the hub lists them.
  for (const auto& [gruppe, nummer] : {std::pair{0, 11}, std::pair{2, 61}, std::pair{2, 69}, std::pair{4, 98}}) {
    const int z = Zeile(hub.Liste(gruppe), nummer);
    if (z >= 0) {
      EXPECT_TRUE(hub.Liste(gruppe)->item(z)->flags().testFlag(Qt::ItemIsEnabled)) << nummer;
    }
  }

  bool ergebnis = false;
  bool blattGelaufen = false;
  // Each handler is registered before the click that opens its modal dialog; the flags show
  // afterwards that the handlers ran.
  BeiModalemDialog<C_PCDlg_proctor>([&](C_PCDlg_proctor* dlg) {
    ergebnis = true;
    BeiModalemDialog<CProctor2>([&](CProctor2* blatt) {
      blattGelaufen = true;
      BeiModalemDialog<CGeraetedatenDlg>([&](CGeraetedatenDlg* geraete) {
        ASSERT_EQ(geraete->Liste()->topLevelItemCount(), 1);
        geraete->Liste()->setCurrentItem(geraete->Liste()->topLevelItem(0));
        QTest::mouseClick(Kind<QPushButton>(*geraete, "uebernehmen"), Qt::LeftButton);
      });
      // Opens the device-data dialog, whose handler above picks the only row and takes it over.
      QTest::mouseClick(Kind<QPushButton>(*blatt, "geraetedaten"), Qt::LeftButton);
      // With 50 and 150 in the other two fields, these values give water contents of 6.2 … 13.6 %,
      // for example (156.2 − 150) / (150 − 50) · 100 = 6.2, the figures checked in the file below.
      const char* mTmf[] = {"156.2", "158.1", "159.9", "161.8", "163.6"};
      const char* mzmf[] = {"5790.6", "5889.9", "5956.5", "5972.9", "5949.7"};
      for (int c = 0; c < 5; ++c) {
        const QString n = QString::number(c + 1);
        Tippe(Kind<QLineEdit>(*blatt, "mT_" + n), QStringLiteral("50"));
        Tippe(Kind<QLineEdit>(*blatt, "mTmd_" + n), QStringLiteral("150"));
        Tippe(Kind<QLineEdit>(*blatt, "mTmf_" + n), QString::fromLatin1(mTmf[c]));
        Tippe(Kind<QLineEdit>(*blatt, "delta_" + n), QStringLiteral("1"));
        Tippe(Kind<QLineEdit>(*blatt, "mzmf_" + n), QString::fromLatin1(mzmf[c]));
      }
      Tippe(Kind<QLineEdit>(*blatt, "rhoS"), QStringLiteral("2.65"));
      blatt->Reiter()->setCurrentIndex(1);
      // The short wait lets the chart tab lay out and paint before it is grabbed.
      QTest::qWait(50);
      blatt->grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/proctor_hub_grafik.png"));
      ProctorDiagrammBild(blatt->DiagrammText(), true, QSize(1000, 400))
          .save(QStringLiteral(KALMORA_SCREENSHOTS "/proctor_hub_diagramm.png"));
      QTest::mouseClick(Kind<QPushButton>(*blatt, "ok"), Qt::LeftButton);
    });
    // Opens the worksheet; its handler has finished by the time the results below are read.
    QTest::mouseClick(Kind<QPushButton>(*dlg, "berechnung"), Qt::LeftButton);
    EXPECT_EQ(Kind<QLineEdit>(*dlg, "wOhne")->text(), QStringLiteral("10.2"));
    EXPECT_EQ(Kind<QLineEdit>(*dlg, "rhoOhne")->text(), QStringLiteral("2.06"));
    EXPECT_EQ(Kind<QLineEdit>(*dlg, "wGes")->text(), QStringLiteral("10.2"));
    EXPECT_EQ(Kind<QLineEdit>(*dlg, "rhoGes")->text(), QStringLiteral("2.06"));
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK")) QTest::mouseClick(b, Qt::LeftButton);
  });
  // Clicking the Proctor line starts the whole chain, and the call returns once the result dialog
  // has closed.
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(proctor)).center());
  ASSERT_TRUE(ergebnis);
  ASSERT_TRUE(blattGelaufen);

  const kalmora::KeyValueMap platte = AufDerPlatte();
  const CProctorDatensatz datensatz(platte.at("PC_PROCTOR_DATA"));
  EXPECT_EQ(datensatz.HoleFeld(2, 11), "A");
  EXPECT_EQ(datensatz.HoleFeld(2, 3), "620.000@810.000@990.000@1180.000@1360.000");
  EXPECT_EQ(datensatz.HoleFeld(3, 4), "10.2");
  // The file keeps three decimals where the dialog showed 2.06.
  EXPECT_EQ(datensatz.HoleFeld(3, 5), "2.062");
  EXPECT_EQ(datensatz.HoleFeld(5, 2), "6.2@8.1@9.9@11.8@13.6");
  const std::string dia = platte.at("PC_PROCTOR_DIA");
  // The chart text's first field holds 6.0 … 14.0, and its third holds the measured water
  // contents, separated by spaces.
  EXPECT_EQ(GetField(dia, '|', 0), "6.0 8.0 10.0 12.0 14.0");
  EXPECT_EQ(GetField(dia, '|', 2), "6.2 8.1 9.9 11.8 13.6");
  EXPECT_EQ(dia.back(), '|');
  const std::string& proctor_ergebnis = platte.at("PC_PROCTOR");
  EXPECT_EQ(proctor_ergebnis.substr(0, 3), "[1]");
  EXPECT_NE(proctor_ergebnis.find("|10.2 10.2 2.06 2.06]"), std::string::npos) << proctor_ergebnis;
  // No message was raised anywhere along the chain.
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace kalmora
