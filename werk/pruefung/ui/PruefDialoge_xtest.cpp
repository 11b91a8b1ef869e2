// The result dialogs with fields of their own on a real X server, with a material of two
// regulations that ask for their tests: each is captured from the screen and must be drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "common/ComboTextStore.h"
#include "common/Fields.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/ui/Bildschirm.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/ui/PCDlg3RohWasser.h"
#include "werk/pruefung/ui/PCDlgABeachafFueller.h"
#include "werk/pruefung/ui/PCDlgAffinitaet.h"
#include "werk/pruefung/ui/PCDlgAlkali.h"
#include "werk/pruefung/ui/PCDlgCbr.h"
#include "werk/pruefung/ui/PCDlgJaNein.h"
#include "werk/pruefung/ui/PCDlgLaSz.h"
#include "werk/pruefung/ui/PCDlgProctor.h"
#include "werk/pruefung/ui/PCDlgSchuettelabrieb.h"
#include "werk/pruefung/ui/PCDlgStabiIndexfueller.h"
#include "werk/pruefung/ui/PCDlgStandard.h"
#include "werk/pruefung/ui/PCDlgStd2Klassen.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrost.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrostSts.h"

namespace kalmora {

namespace {

const VorschriftenListe kVorschriften = {
    {"01", "TL Gestein-StB 04/23", "DIN EN 13242", "Straßenbau, ungebundene Schichten", ""},
    {"02", "TL Asphalt-StB 07", "DIN EN 13043", "Asphalt", ""}};

CMaterialDaten Material() {
  std::vector<std::string> zeilen = {"GESTEINSKOERNUNG_AUSDRUCK=RC 0/32"};
  for (const char* id : {"01", "02"}) {
    zeilen.push_back("VORSCHRIFT_START");
    zeilen.push_back(std::string("ID=") + id);
    for (const char* code : {"CBRKLASSE0",
                             "CBRKLASSED28",
                             "HITZEBEANSPRUCHUNG_SZ",
                             "HITZEBEANSPRUCHUNG_SZU",
                             "3ROHDICHTEWASSER",
                             "WIDERST_FROST_RC_4",
                             "WIDERST_FROST_RC_71",
                             "WIDERST_FROST_RC_63",
                             "WIDERST_FROST_RC_63_63",
                             "WIDERST_FROST_RC_STS_4",
                             "WIDERST_FROST_RC_STS_71",
                             "AFFINITAET",
                             "PETROGRAPHIE",
                             "SCHUETTELABRIEB_SAND",
                             "ABESCHAFF_FUELLER",
                             "STABIINDEX_FUELLER",
                             "DICALCIUMSILIKATZERFALL",
                             "BITUMENZAHL_FUELLER",
                             "LA_SPLITT",
                             "CBR",
                             "WASSERDU"})
      zeilen.push_back(std::string(code) +
                       (id[1] == '1' ? "=gg|0|Kat<t>2<n>|LE_2||" : "=||NURERMITTELN|NURERMITTELN|"));
    zeilen.push_back("VORSCHRIFT_STOPP");
  }
  CMaterialDaten m;
  m.LeseZeilen(zeilen);
  return m;
}

kalmora::PruefDialogEingabe Eingabe(int nr, const CMaterialDaten& material, std::string ergebnis) {
  kalmora::PruefDialogEingabe e;
  e.zeile = kalmora::FormatierePruefverfahren(kalmora::SuchePruefverfahren(nr));
  e.schluessel = kalmora::GetField(e.zeile, '|', 3);
  e.ergebnis = std::move(ergebnis);
  e.material = &material;
  e.vorschriften = &kVorschriften;
  e.datumsText = "?datum?|2.5";
  return e;
}

struct Fall {
  const char* name;
  std::function<std::unique_ptr<CPruefDialog>(const CMaterialDaten&, CComboTextStore*)> baue;
};

TEST(PruefDialogeAufDemBildschirm, EveryDialogIsDrawnWithItsValuesAndLists) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  const Fall faelle[] = {
      {"pruefdialog_zweiklassen.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_Std2Klassen>(
             12, 13, Eingabe(12, m, "[1][RC 0/32|03.2024|0/32|12 14 13][13][][][][10 11 12  |11|-2][]"), t);
       }},
      // A CBR value below 0 marked, its row without a mean.
      {"pruefdialog_zweiklassen_unmoeglich.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_Std2Klassen>(
             12, 13, Eingabe(12, m, "[1][RC 0/32|03.2024|0/32|12 -14 13][13][][][][10 11 12  |11|-2][]"), t);
       }},
      // Means 21.8 and 20.1 shown; the change 1.8 rounded once from 21.8467 - 20.05.
      {"pruefdialog_hitze_sz.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_la_sz>(
             22, 21,
             Eingabe(22, m,
                     "[1][x|05.2024|8/11|0.5 0.6 0.4 21.80 21.85 21.89 20.00 20.05 20.10][1.8][Probe trocken][]"),
             t);
       }},
      // An impact value typed below 0 before the treatment: marked and named, no mean, no result.
      {"pruefdialog_hitze_sz_unmoeglich.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_la_sz>(
             22, 21,
             Eingabe(22, m, "[1][x|05.2024|8/11|0.5 0.6 0.4 21.50 22.10 21.90 19.80 -20.20 20.00][][Probe trocken][]"),
             t);
       }},
      {"pruefdialog_3rohwasser.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_3rohwasser>(
             7, Eingabe(7, m, "[1][x|01.2024|0/2|2.65;2.66;;;2.70;;;;2.68;;;;0.4;0.5;;][][][]"), t);
       }},
      // A density of 0 and a water absorption below 0.
      {"pruefdialog_3rohwasser_unmoeglich.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_3rohwasser>(
             7, Eingabe(7, m, "[1][x|01.2024|0/2|2.65;0;;;2.70;;;;2.68;;;;0.4;-0,01;;][][][]"), t);
       }},
      {"pruefdialog_frost_rc.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_widerstandfrost>(
             47, Eingabe(47, m, "[1][x|04.2024|0/32|05.2024|0/4|3.0 2.5 - 1.0 - - 0.4 - -][][][][Wasser]"), t);
       }},
      {"pruefdialog_frost_rc_unmoeglich.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_widerstandfrost>(
             47, Eingabe(47, m, "[1][x|04.2024|0/32|05.2024|0/4|3.0 1e5 - 1.0 - - 0.4 - -][][][][Wasser]"), t);
       }},
      // Values kept as typed (0.74, 42.5, 27.56 …); means rounded once, a decimal tie up: 2.05 of
      // 2.1 and 2.0 gives 2.1, the change 1.85 of the paired test 1.9, CBR 41.25 and 50.75 give
      // 41 and 51.
      {"pruefdialog_frost_rc_wie_getippt.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_widerstandfrost>(
             47, Eingabe(47, m, "[1][x|04.2024|0/32|05.2024|0/4|2.1 2.0 - 0.74 0.74 - 0.44 0.46 -][][][][Wasser]"), t);
       }},
      {"pruefdialog_hitze_sz_wie_getippt.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_la_sz>(
             22, 21,
             Eingabe(22, m, "[1][x|05.2024|8/11|0.5 0.6 0.4 27.56 24.36 20.87 26.92 23.31 17.01][][Probe trocken][]"),
             t);
       }},
      {"pruefdialog_zweiklassen_wie_getippt.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_Std2Klassen>(
             12, 13, Eingabe(12, m, "[1][RC 0/32|03.2024|0/32|40 42.5][41][][][][50 51.5   |51|10][]"), t);
       }},
      {"pruefdialog_frost_sts.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_widerstandfrostSts>(42, Eingabe(42, m, "[1][x|04.2024|0/32|||2 - - 1 - -]"),
                                                             t);
       }},
      {"pruefdialog_affinitaet.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_affinitaet>(
             0, Eingabe(52, m, "[1][x|02.2024|8/11|6/95 12/90 24/80 36/ 72/ |50/70|]"), t);
       }},
      {"pruefdialog_petrographie.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_alkali>(
             65, true, Eingabe(65, m, "[1][x|||Kalkstein, dicht{{CR}}mit wenig Quarz|][][][][0][][]"), t);
       }},
      {"pruefdialog_schuettelabrieb.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_schuettelabrieb>(99, false, Eingabe(99, m, ""), t);
       }},
      // Both series complete against "Kat2 <=2" of regulation 01: the test only determines, so the
      // dialog names why there is no verdict beside its means.
      {"pruefdialog_schuettelabrieb_ohne_urteil.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_schuettelabrieb>(
             99, false,
             Eingabe(99, m,
                     "[1][x|03.2024|0/2|1.0;1.0;1.0;2.0;2.0;2.0;;2.7;2.8;2.9;1.0;1.0;1.0;2.0;2.0;2.0;;3.3;3.4;3.5;]"
                     "[1.0;2.0;;2.8;1.0;2.0;;3.4;][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]"),
             t);
       }},
      // An abrasion above 100 % in series F; the swelling below 0 of series E is possible.
      {"pruefdialog_schuettelabrieb_unmoeglich.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_schuettelabrieb>(
             99, false, Eingabe(99, m, "[1][x|03.2024|0/2|1.2;;;-0.5;;;;3;;;1.1;;;0.2;;;;120;;;]"), t);
       }},
      {"pruefdialog_abeschaff.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_ABeachafFueller>(
             92, Eingabe(92, m, "[1][x|||10;20;30;40;gleichförmig;vereinzelt;keine;glatt;]"), t);
       }},
      {"pruefdialog_stabiindex.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_StabiIndexfueller>(78, Eingabe(78, m, "[1][x|||47.5;62.0;70.0;75.0;]"), t);
       }},
      // Damaged stored values: shown as stored and marked, with the hint.
      {"pruefdialog_stabiindex_keine_zahl.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_StabiIndexfueller>(78, Eingabe(78, m, "[1][x|||47.5;62.0;7O;75.0;]"), t);
       }},
      {"pruefdialog_abeschaff_keine_zahl.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_ABeachafFueller>(
             92, Eingabe(92, m, "[1][x|||10;2x0;30;40;gleichförmig;vereinzelt;keine;glatt;]"), t);
       }},
      // Coated shares no sample can have, as an older record may hold them: shown as stored,
      // marked and named in the hint, the test not judged.
      {"pruefdialog_affinitaet_unmoeglich.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_affinitaet>(
             0, Eingabe(52, m, "[1][x|02.2024|8/11|6/95 12/101 24/-1 36/ 72/ |50/70|]"), t);
       }},
      // A negative bitumen number in the standard dialog: named, no actual value, no verdict.
      {"pruefdialog_bitumenzahl_unmoeglich.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_standard>(87, Eingabe(87, m, "[1][x|03.2024|0/2|-20][][]"), t);
       }},
      // A Los Angeles record with a second value past the catalogue's one: shown, named, not counted.
      {"pruefdialog_standard_weitere_einzelwerte.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_standard>(
             15, Eingabe(15, m, "[1][x|04.2024|10/14|23.1 22.7][22.9][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]"), t);
       }},
      // Values past the five fields (a sixth and seventh): named with the one in the disabled field.
      {"pruefdialog_standard_nach_dem_fuenften.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_standard>(
             15, Eingabe(15, m, "[1][x|04.2024|10/14|23.1 22.7   22.8 23.4][22.9][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]"),
             t);
       }},
      // A sixth value in each row of the two classes: named under the rows, not counted.
      {"pruefdialog_zweiklassen_weitere.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_Std2Klassen>(
             12, 13, Eingabe(12, m, "[1][RC 0/32|03.2024|0/32|12 14 13 12 13 40][13][][][][10 11 12 11 10 50|11|-2][]"),
             t);
       }},
      // Los Angeles values in the fields the one-value-per-row test does not use: greyed, named.
      {"pruefdialog_hitze_la_weitere.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_la_sz>(
             17, 16, Eingabe(17, m, "[1][x|05.2024|8/11|6.0 6.5 7.0 25 26 27 20 21 22 6.0 25 20][5][][]"), t);
       }},
      // Losses in the row the incineration-ash test has no fraction for: greyed, named.
      {"pruefdialog_frost_hmva_weitere.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_widerstandfrost>(
             51, Eingabe(51, m, "[1][x|04.2024|0/32|||1.0 2.0 3.0 4.0 5.0 6.0 0.4 - -][][][][Wasser]"), t);
       }},
      // Typed texts holding separators, stored escaped: shown as typed; the CBR value as typed
      // (39.5), its actual value rounded once.
      {"pruefdialog_cbr_getippte_texte.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_cbr>(
             11,
             Eingabe(
                 11, m,
                 "[1][x|05.2024|0{{STR}}32 {{KLA}}nass{{KLZ}}|96{{STR}}h 2.5 39.5 0{{SEM}}3][40][Probe {{KLA}}1{{KLZ}} "
                 "{{GKA}}{{GKA}}CR{{GKZ}}{{GKZ}}|a{{STR}}b@c][{{SOLL}}|{{IST}}|{{ERFUELLT}}]"),
             t);
       }},
      // The permeability as typed in exponent form, its actual value 1.0E-5.
      {"pruefdialog_wasserdurchlaessigkeit.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_standard>(
             14, Eingabe(14, m, "[1][x|05.2024|0/32|9.996e-6][1.0E-5][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]"), t);
       }},
      // A tenth loss past the nine fields, and a seventh past the six of the two-row dialog: named.
      {"pruefdialog_frost_nach_den_feldern.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_widerstandfrost>(
             47, Eingabe(47, m, "[1][x|04.2024|0/32|||4.5 4.5 4.50 2.4 2.4 2.5 1.0 1.0 1.0 5.5][][][][Wasser]"), t);
       }},
      {"pruefdialog_frost_sts_nach_den_feldern.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_widerstandfrostSts>(
             42, Eingabe(42, m, "[1][x|04.2024|0/32|||4.4 4.4 4.5 2.5 2.5 2.5 7.7][][][][Wasser]"), t);
       }},
      // The same permeability against "kf >= 1e-5": not met, and the actual value shows the digits
      // that verdict rests on.
      {"pruefdialog_wasserdurchlaessigkeit_stellen.png",
       [](const CMaterialDaten&, CComboTextStore* t) {
         static const CMaterialDaten kf = [] {
           CMaterialDaten m;
           m.LeseZeilen(std::vector<std::string>{"GESTEINSKOERNUNG_AUSDRUCK=RC 0/32", "VORSCHRIFT_START", "ID=01",
                                                 "WASSERDU=gg|0|k 1e-5|GE_1e-5||", "VORSCHRIFT_STOPP"});
           return m;
         }();
         return std::make_unique<C_PCDlg_standard>(
             14, Eingabe(14, kf, "[1][x|05.2024|0/32|9.996e-6][1.0E-5][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]"), t);
       }},
      // "Zerfall festgestellt?" answered "Ja": judged against both regulations.
      {"pruefdialog_ja_nein.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_ja_nein>(69, Eingabe(69, m, "[1][x|05.2024|0/32][0][][]"), t);
       }},
  };
  for (const Fall& f : faelle) {
    std::unique_ptr<CPruefDialog> dlg = f.baue(material, &texte);
    dlg->move(0, 0);
    dlg->show();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get())) << f.name;
    // Everything of the dialog lies on the screen.
    EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(dlg->frameGeometry())) << f.name;
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto(f.name, {{dlg.get(), f.name}})) << f.name;
    dlg->close();
  }
}

// OK over a value the dialog has named: the message box over the dialog, both drawn, the value
// named in the hint under the fields and in the box; the dialog stays open. The Proctor dialog's
// total dry density below 0, series F's water absorption and the softening point of bitumen typed
// with a letter.
TEST(PruefDialogeAufDemBildschirm, OkOverANamedValueShowsItsMessageOverTheDialog) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  struct Fall {
    const char* name;
    std::function<std::unique_ptr<CPruefDialog>(const CMaterialDaten&, CComboTextStore*)> baue;
    const char* feld;
    const char* wert;
  };
  const Fall faelle[] = {
      {"ok_meldung_proctor.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_proctor>(
             0, Eingabe(10, m, "[1][x|03.2024|0/32|6.5 6.5 2.10 2.10][6.5|2.10][][][0]"), t, "");
       },
       "rhoGes", "-2"},
      {"ok_meldung_schuettelabrieb.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_schuettelabrieb>(
             99, false, Eingabe(99, m, "[1][x|03.2024|0/2|1.2;1.3;1.1;0.5;0.4;0.6;;3;3.2;3.1;1.1;1.0;;;;;;;;;]"), t);
       },
       "wert12", "12a"},
      {"ok_meldung_stabiindex.png",
       [](const CMaterialDaten& m, CComboTextStore* t) {
         return std::make_unique<C_PCDlg_StabiIndexfueller>(78, Eingabe(78, m, "[1][x|||;68.0;70.0;75.0;]"), t);
       },
       "erweichung0", "12a"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::unique_ptr<CPruefDialog> dlg = f.baue(material, &texte);
    dlg->move(0, 0);
    dlg->show();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    auto* feld = dlg->findChild<QLineEdit*>(QString::fromLatin1(f.feld));
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, QString::fromUtf8(f.wert));
    QTest::keyClick(feld, Qt::Key_Tab);
    auto* hinweis = dlg->findChild<CZahlHinweis*>();
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    bool gezeigt = false;
    uitest::BeiModalemDialog<QMessageBox>([&](QMessageBox* box) {
      gezeigt = true;
      EXPECT_TRUE(box->text().contains(QStringLiteral("„%1“").arg(QString::fromUtf8(f.wert))))
          << box->text().toStdString();
      bildschirm::WarteAufBild(box);
      EXPECT_TRUE(bildschirm::GezeichnetAufFoto(f.name, {{dlg.get(), "dialog"}, {box, "message"}}));
      box->button(QMessageBox::Ok)->click();
    });
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK")) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    dlg->reject();
  }
}

}  // namespace

}  // namespace kalmora
