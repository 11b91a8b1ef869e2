// Calculation sheets on a real X server over the result dialog that opened them, filled in as a
// tester fills them; each capture must show both windows drawn.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "common/Fields.h"
#include "testing/ui/Bildschirm.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/PolierenBlatt.h"
#include "werk/pruefung/SchuettelabriebBlatt.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"
#include "werk/pruefung/ui/PCDlgStandard.h"

namespace kalmora {

namespace {

QPushButton* Knopf(QWidget& w, const QString& text) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text() == text || b->objectName() == text) return b;
  ADD_FAILURE() << text.toStdString();
  return nullptr;
}

void Tippe(QWidget& w, const QString& name, const QString& text) {
  auto* edit = w.findChild<QLineEdit*>(name);
  ASSERT_NE(edit, nullptr) << name.toStdString();
  // The click on "Berechnen" may activate the result dialog once more after the sheet opened.
  if (!edit->window()->isActiveWindow()) {
    edit->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(edit->window()));
  }
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
}

// The result dialog of `pruefNr` at the screen's corner; "Berechnen" runs `imBlatt` on its sheet.
void ZeigeBlatt(int pruefNr, const std::string& rohdaten, std::function<void(CBerechnungsblattDlg&)> imBlatt) {
  PruefDialogEingabe eingabe;
  eingabe.zeile = FormatierePruefverfahren(SuchePruefverfahren(pruefNr));
  eingabe.texte[GetField(eingabe.zeile, '|', 3) + "_BERECHNUNG"] = rohdaten;
  C_PCDlg_standard dlg(pruefNr, eingabe);
  dlg.move(0, 0);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  bool gelaufen = false;
  uitest::BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
    gelaufen = true;
    blatt->move(160, 120);
    bildschirm::WarteAufBild(blatt);
    EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
    imBlatt(*blatt);
    QTest::mouseClick(Knopf(*blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  QTest::mouseClick(Knopf(dlg, QStringLiteral("berechnen")), Qt::LeftButton);
  EXPECT_TRUE(gelaufen);
  dlg.reject();
}

TEST(RechenblaetterBildschirm, DensityAndPercentageSheetsOverTheirResultDialog) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ZeigeBlatt(89, "", [](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, QStringLiteral("nr_I"), QStringLiteral("P 12"));
    Tippe(blatt, QStringLiteral("m1_I"), QStringLiteral("20"));
    Tippe(blatt, QStringLiteral("m2_I"), QStringLiteral("30"));
    Tippe(blatt, QStringLiteral("m3_I"), QStringLiteral("70"));
    Tippe(blatt, QStringLiteral("V_I"), QStringLiteral("50"));
    bildschirm::WarteAufBild(&blatt);  // the typed texts drawn
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_RohdichteFueller_X.png",
                                              {{blatt.parentWidget(), "result dialog"}, {&blatt, "sheet"}}));
  });
  ZeigeBlatt(36, "500.00@505.00@@@|@@@@|@@@@|@@@@|@@@@|", [](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, QStringLiteral("M_II"), QStringLiteral("480"));
    Tippe(blatt, QStringLiteral("M1_II"), QStringLiteral("486,5"));
    // 0.04 % shows as 0.0 and counts in the mean: (1.0 + 1.354 + 0.04) / 3.
    Tippe(blatt, QStringLiteral("M_III"), QStringLiteral("500"));
    Tippe(blatt, QStringLiteral("M1_III"), QStringLiteral("500,2"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("p_III"))->text(), QStringLiteral("0.0"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("p_MW"))->text(), QStringLiteral("0.8"));
    bildschirm::WarteAufBild(&blatt);  // the typed texts drawn
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Wasseraufnahme_X.png", {{&blatt, "sheet"}}));
  });
}

// The bulk-density sheet with a typo in its third row: the text marked, the hint below, the mean
// empty.
TEST(RechenblaetterBildschirm, ATypoRowLeavesTheMeanEmpty) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ZeigeBlatt(9, "", [](CBerechnungsblattDlg& blatt) {
    const char* const zeilen[][3] = {{"2150", "5000", "9850"}, {"2150", "5000", "9905"}, {"2150", "5000", "97,9O"}};
    for (int z = 0; z < 3; ++z) {
      Tippe(blatt, QStringLiteral("m1_%1").arg(z + 1), QString::fromLatin1(zeilen[z][0]));
      Tippe(blatt, QStringLiteral("V_%1").arg(z + 1), QString::fromLatin1(zeilen[z][1]));
      Tippe(blatt, QStringLiteral("m2_%1").arg(z + 1), QString::fromLatin1(zeilen[z][2]));
    }
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("mittel_3"))->text(), QString());
    bildschirm::WarteAufBild(&blatt);  // the typed texts drawn
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Schuettdichte_KeinMittel_X.png", {{&blatt, "sheet"}}));
  });
}

// The bulk-density sheet with a vessel volume of 0 in its first row: the volume marked, the hint
// naming it, no density in that row and no mean; the freeze-thaw weigh-in sheet with an Einwaage
// of 0 in row 1 over its result dialog.
TEST(RechenblaetterBildschirm, AZeroVolumeOrWeighInIsNamed) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ZeigeBlatt(9, "", [](CBerechnungsblattDlg& blatt) {
    const char* const zeilen[][3] = {{"1000", "0", "8500"}, {"1000", "5000", "8700"}, {"1000", "5000", "8800"}};
    for (int z = 0; z < 3; ++z) {
      Tippe(blatt, QStringLiteral("m1_%1").arg(z + 1), QString::fromLatin1(zeilen[z][0]));
      Tippe(blatt, QStringLiteral("V_%1").arg(z + 1), QString::fromLatin1(zeilen[z][1]));
      Tippe(blatt, QStringLiteral("m2_%1").arg(z + 1), QString::fromLatin1(zeilen[z][2]));
    }
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("rho_2"))->text(), QStringLiteral("1.540"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("mittel_3"))->text(), QString());
    EXPECT_TRUE(blatt.findChild<QLabel*>(QStringLiteral("zahlHinweis"))->isVisible());
    bildschirm::WarteAufBild(&blatt);  // the typed texts drawn
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Schuettdichte_VolumenNull_X.png", {{&blatt, "sheet"}}));
  });
  ZeigeBlatt(37, "[2000;1950;2000;1940;2000;1960;]", [](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, QStringLiteral("E1"), QStringLiteral("0"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("mw3"))->text(), QString());
    EXPECT_TRUE(blatt.findChild<QLabel*>(QStringLiteral("zahlHinweis"))->isVisible());
    bildschirm::WarteAufBild(&blatt);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Frost_EinwaageNull_X.png",
                                              {{blatt.parentWidget(), "result dialog"}, {&blatt, "sheet"}}));
  });
}

TEST(RechenblaetterBildschirm, PolishedStoneAndShakingAbrasionSheets) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ZeigeBlatt(31, "", [](CBerechnungsblattDlg& blatt) {
    const char* const lesungen[] = {"55", "56", "57", "56", "56", "56", "57", "57", "57", "57", "57", "57"};
    for (int z = 0; z < 8; ++z)
      for (int s = 4; s < 7; ++s)
        Tippe(blatt, QString::fromStdString(PolierenZelle(z, s)),
              QString::fromLatin1(z < 4 ? lesungen[z * 3 + s - 4] : "60"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("psv"))->text(), QStringLiteral("59.5"));
    bildschirm::WarteAufBild(&blatt);  // the typed texts drawn
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Polieren_X.png", {{&blatt, "sheet"}}));
  });

  QWidget aufrufer;
  aufrufer.setWindowTitle(QStringLiteral("Schüttelabrieb"));
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = 83;
  eingabe.rohdaten = "50;51;49,5;20;21;19;51;52;50;";
  EinzelberechnungsAusgabe ausgabe;
  uitest::BeiModalemDialog<CBerechnungsblattDlg>([](CBerechnungsblattDlg* blatt) {
    blatt->move(0, 0);
    bildschirm::WarteAufBild(blatt);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Schuettelabrieb_X.png", {{blatt, "sheet"}}));
    QTest::mouseClick(Knopf(*blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  ASSERT_TRUE(SucheEinzelberechnungsBlatt("C_PCDlg_B_Schuettelabrieb")(&aufrufer, eingabe, ausgabe));
  EXPECT_EQ(GetField(ausgabe.rohdaten, ';', 9), "31.00");  // specimen 1's volume
}

// Typed masses shown as typed, with the results of them: the methylene-blue sheet over its result
// dialog (30,9: 1.5), the shell-content sheet (104,5 g of 1000 g: 10 %) and a freeze-thaw row of
// two-decimal weighings.
TEST(RechenblaetterBildschirm, TypedMassesShowAsTyped) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ZeigeBlatt(2, "", [](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, QStringLiteral("E"), QStringLiteral("30,9"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("E"))->text(), QStringLiteral("30.9"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("ew"))->text(), QStringLiteral("1.5"));
    bildschirm::WarteAufBild(&blatt);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Methylenblau_Getippt_X.png",
                                              {{blatt.parentWidget(), "result dialog"}, {&blatt, "sheet"}}));
  });
  ZeigeBlatt(37, "", [](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, QStringLiteral("E1"), QStringLiteral("1002,63"));
    Tippe(blatt, QStringLiteral("R1"), QStringLiteral("998,25"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("E1"))->text(), QStringLiteral("1002.63"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("ew1"))->text(), QStringLiteral("0.4"));
    bildschirm::WarteAufBild(&blatt);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Frost_Getippt_X.png", {{&blatt, "sheet"}}));
  });

  QWidget aufrufer;
  aufrufer.setWindowTitle(QStringLiteral("Muschelschalengehalt"));
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = 241;
  EinzelberechnungsAusgabe ausgabe;
  uitest::BeiModalemDialog<CBerechnungsblattDlg>([](CBerechnungsblattDlg* blatt) {
    blatt->move(0, 0);
    bildschirm::WarteAufBild(blatt);
    EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
    Tippe(*blatt, QStringLiteral("M1"), QStringLiteral("1000"));
    Tippe(*blatt, QStringLiteral("M2"), QStringLiteral("104,5"));
    EXPECT_EQ(blatt->findChild<QLineEdit*>(QStringLiteral("ew"))->text(), QStringLiteral("10"));
    bildschirm::WarteAufBild(blatt);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Muschelgehalt_Getippt_X.png", {{blatt, "sheet"}}));
    QTest::mouseClick(Knopf(*blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  ASSERT_TRUE(SucheEinzelberechnungsBlatt("C_B_PCDlg_Muschelgehalt")(&aufrufer, eingabe, ausgabe));
  EXPECT_EQ(ausgabe.rohdaten, "1000;104.5;10;");
}

// A Los Angeles residue above its weigh-in: the sheet leaves its values empty and names both
// masses; a loss of 1e5 typed into the result dialog is named there.
TEST(RechenblaetterBildschirm, ImpossibleValuesAreNamedNotJudged) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ZeigeBlatt(15, "", [](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, QStringLiteral("E"), QStringLiteral("5000"));
    Tippe(blatt, QStringLiteral("R"), QStringLiteral("5500"));
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("ew"))->text(), QString());
    EXPECT_TRUE(blatt.findChild<QLabel*>(QStringLiteral("zahlHinweis"))->isVisible());
    bildschirm::WarteAufBild(&blatt);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_LA_Unmoeglich_X.png",
                                              {{blatt.parentWidget(), "result dialog"}, {&blatt, "sheet"}}));
  });

  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=Splitt 8/11", "VORSCHRIFT_START", "ID=01",
                                               "LA_SPLITT=|1|LA~<t>~20|LE_20||", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB 04/23", "DIN EN 13242", "Straßenbau", ""}};
  PruefDialogEingabe eingabe;
  eingabe.zeile = FormatierePruefverfahren(SuchePruefverfahren(15));
  eingabe.material = &material;
  eingabe.vorschriften = &vorschriften;
  C_PCDlg_standard dlg(15, eingabe);
  dlg.move(0, 0);
  dlg.show();
  dlg.activateWindow();
  bildschirm::WarteAufBild(&dlg);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
  Tippe(dlg, QStringLiteral("einzelwert1"), QStringLiteral("1e5"));
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("istwert"))->text(), QString());
  EXPECT_TRUE(dlg.findChild<QLabel*>(QStringLiteral("zahlHinweis"))->isVisible());
  bildschirm::WarteAufBild(&dlg);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("PCDlgStandard_Unmoeglich_X.png", {{&dlg, "result dialog"}}));
  dlg.reject();
}

// Raw data an older build stored with a typed ";" unescaped is named under the dialog and in the
// sheet, which opens empty; a ";" typed now is a text that is no number, kept as typed.
TEST(RechenblaetterBildschirm, ShiftedRawDataIsNamedAndATypedSeparatorKept) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ZeigeBlatt(63, "2000.0;2;5;;;", [](CBerechnungsblattDlg& blatt) {
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_RohdatenUnlesbar_X.png",
                                              {{blatt.parentWidget(), "result dialog"}, {&blatt, "sheet"}}));
  });
  ZeigeBlatt(63, "", [](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, QStringLiteral("M"), QStringLiteral("2000"));
    Tippe(blatt, QStringLiteral("m"), QStringLiteral("2;5"));
    bildschirm::WarteAufBild(&blatt);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("Rechenblatt_Trennzeichen_X.png",
                                              {{blatt.parentWidget(), "result dialog"}, {&blatt, "sheet"}}));
  });
}

}  // namespace

}  // namespace kalmora
