// The result dialogs with sheets of their own, driven directly: a sheet that exists enables its
// button and its results land in the fields; stored results open as they were.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/ComboTextStore.h"
#include "common/Fields.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/ui/PCDlg3RohWasser.h"
#include "werk/pruefung/ui/PCDlgAffinitaet.h"
#include "werk/pruefung/ui/PCDlgLaSz.h"
#include "werk/pruefung/ui/PCDlgStd2Klassen.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrost.h"

namespace kalmora {

namespace {

const VorschriftenListe kVorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};

kalmora::PruefDialogEingabe Eingabe(int nr, const CMaterialDaten& material, std::string ergebnis = {}) {
  kalmora::PruefDialogEingabe e;
  e.zeile = kalmora::FormatierePruefverfahren(kalmora::SuchePruefverfahren(nr));
  e.schluessel = kalmora::GetField(e.zeile, '|', 3);
  e.ergebnis = std::move(ergebnis);
  e.material = &material;
  e.vorschriften = &kVorschriften;
  return e;
}

QLineEdit* Feld(QWidget& d, const QString& name) {
  auto* f = d.findChild<QLineEdit*>(name);
  EXPECT_NE(f, nullptr) << name.toStdString();
  return f;
}

void Ok(QWidget& d) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("OK")) return QTest::mouseClick(b, Qt::LeftButton);
}

TEST(PruefDialoge, ASheetThatExistsFillsTheRowsAndKeepsItsRawData) {
  CMaterialDaten material;
  CComboTextStore texte;
  kalmora::PruefDialogEingabe e = Eingabe(47, material);
  e.texte["PC_WIDERSTAND_FROST_RC_BERECHNUNG1"] = "alt-3";
  e.texte["PC_WIDERSTAND_FROST_RC_BERECHNUNG2"] = "alt-12";
  e.datumsText = "?datum?|1.0";
  C_PCDlg_widerstandfrost dlg(47, e, &texte);
  std::string gesehen;
  dlg.SetzeBlattSuche([&](std::string_view name) -> EinzelberechnungsBlatt {
    if (name != "C_B_PCDlg_FrostBerech2") return {};
    return [&](QWidget*, const EinzelberechnungsEingabe& ein, kalmora::EinzelberechnungsAusgabe& aus) {
      gesehen = ein.rohdaten;
      aus.rohdaten = "neu-12";
      aus.berechnet = true;
      aus.werte = {"1,0", "2.0", "3.0", "0.5", "", "0.5"};
      return true;
    };
  });
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QPushButton* zeilen12 = dlg.findChild<QPushButton*>(QStringLiteral("berechnung1"));
  QPushButton* zeile3 = dlg.findChild<QPushButton*>(QStringLiteral("berechnung2"));
  ASSERT_TRUE(zeilen12 && zeile3);
  EXPECT_TRUE(zeilen12->isEnabled());
  EXPECT_FALSE(zeile3->isEnabled());  // the weigh-in sheet is not there
  QTest::mouseClick(zeilen12, Qt::LeftButton);
  EXPECT_EQ(gesehen, "alt-12");
  EXPECT_EQ(Feld(dlg, "wert1_1")->text(), QStringLiteral("1.0"));
  EXPECT_EQ(Feld(dlg, "mittel1")->text(), QStringLiteral("2.0"));
  EXPECT_EQ(Feld(dlg, "mittel2")->text(), QStringLiteral("0.5"));
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ausgabe().texte.at("PC_WIDERSTAND_FROST_RC_BERECHNUNG2"), "neu-12");
  EXPECT_EQ(dlg.Ausgabe().texte.at("PC_WIDERSTAND_FROST_RC_BERECHNUNG1"), "alt-3");
  EXPECT_EQ(dlg.Ausgabe().ergebnis.substr(0, 3), "[0]");  // no row 3, no sum
}

TEST(PruefDialoge, CancelledSheetChangesNothing) {
  CMaterialDaten material;
  kalmora::PruefDialogEingabe e = Eingabe(7, material);
  e.texte["PC_3ROHDICHTEWASSER_BERECHNUNG"] = "roh";
  C_PCDlg_3rohwasser dlg(7, e);
  dlg.SetzeBlattSuche([](std::string_view name) -> EinzelberechnungsBlatt {
    if (name != "CPcDlg_B_3RohWasser") return {};
    return [](QWidget*, const EinzelberechnungsEingabe&, kalmora::EinzelberechnungsAusgabe& aus) {
      aus.rohdaten = "verworfen";
      aus.werte = {"9"};
      return false;
    };
  });
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QPushButton* knopf = dlg.findChild<QPushButton*>(QStringLiteral("berechnen"));
  ASSERT_TRUE(knopf && knopf->isEnabled());
  QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_EQ(Feld(dlg, "wert13")->text(), QStringLiteral(""));
  Ok(dlg);
  EXPECT_EQ(dlg.Ausgabe().texte.at("PC_3ROHDICHTEWASSER_BERECHNUNG"), "roh");
}

TEST(PruefDialoge, SingleValueModeOpensWithItsDashesAndKeepsThem) {
  CMaterialDaten material;
  const std::string gespeichert =
      "[1][/{{ERGAENZENDE_BEZ}}|05.2024|8/11|0.8 - - 25 - - 20 - - 0.8 25 20][5][Bem][{{SOLL}}|{{IST}}|{{ERFUELLT}}]";
  C_PCDlg_la_sz dlg(17, 16, Eingabe(17, material, gespeichert));
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  EXPECT_FALSE(Feld(dlg, "wert2_2")->isEnabled());
  EXPECT_EQ(Feld(dlg, "wert2_1")->text(), QStringLiteral("25"));
  EXPECT_EQ(Feld(dlg, "ergebnis")->text(), QStringLiteral("5"));
  Ok(dlg);
  EXPECT_EQ(dlg.Ausgabe().ergebnis, gespeichert);
}

// The Los Angeles sheet of a row in single-value mode: 5000 g and 3477 g give LA 30.46, so the
// row shows 30 (rounded once), not 31 from the sheet's single value 30.5.
TEST(PruefDialoge, LosAngelesValueOfAPairedRowIsRoundedOnce) {
  CMaterialDaten material;
  C_PCDlg_la_sz dlg(17, 16, Eingabe(17, material));
  dlg.SetzeBlattSuche([](std::string_view name) -> EinzelberechnungsBlatt {
    if (name != "C_B_PCDlg_LASplittSchotter") return {};
    return [](QWidget*, const EinzelberechnungsEingabe& ein, kalmora::EinzelberechnungsAusgabe& aus) {
      const kalmora::BlattBeschreibung blatt = kalmora::LASplittSchotterBlatt(ein.pruefNr, 0);
      aus = kalmora::BlattAusgabe(blatt, {{"E", "5000"}, {"R", "3477"}});
      return true;
    };
  });
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QPushButton* knopf = dlg.findChild<QPushButton*>(QStringLiteral("berechnen2"));
  ASSERT_TRUE(knopf != nullptr && knopf->isEnabled());
  QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_EQ(Feld(dlg, "wert2_1")->text(), QStringLiteral("30"));
  EXPECT_EQ(Feld(dlg, "mittel2")->text(), QStringLiteral("30"));

  // A typo in row 3 is kept and marked; the row has no mean, the dialog no result.
  QLineEdit* zeile3 = Feld(dlg, "wert3_1");
  zeile3->setFocus();
  QTest::keyClicks(zeile3, QStringLiteral("2O"));
  QTest::keyClick(zeile3, Qt::Key_Tab);
  EXPECT_EQ(zeile3->text(), QStringLiteral("2O"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(zeile3));
  EXPECT_EQ(Feld(dlg, "mittel3")->text(), QString());
  EXPECT_EQ(Feld(dlg, "ergebnis")->text(), QString());
}

// A coated share typed with a letter stays as typed and marked; the test is not judged and the
// typo is stored as no value, never as 0.
TEST(PruefDialoge, AffinityValueThatIsNotANumberIsNeitherJudgedNorStored) {
  CMaterialDaten material;
  C_PCDlg_affinitaet dlg(52, Eingabe(52, material));
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  auto* bitumen = dlg.findChild<QComboBox*>(QStringLiteral("bitumen"));
  ASSERT_NE(bitumen, nullptr);
  bitumen->setEditText(QStringLiteral("50/70"));
  QLineEdit* wert6 = Feld(dlg, "wert6");
  QLineEdit* wert24 = Feld(dlg, "wert24");
  wert6->setFocus();
  QTest::keyClicks(wert6, QStringLiteral("85,4"));
  QTest::keyClick(wert6, Qt::Key_Tab);
  EXPECT_EQ(wert6->text(), QStringLiteral("85"));
  QTest::keyClicks(wert24, QStringLiteral("8O"));
  QTest::keyClick(wert24, Qt::Key_Tab);
  EXPECT_EQ(wert24->text(), QStringLiteral("8O"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(wert24));
  EXPECT_FALSE(IstAlsKeineZahlMarkiert(wert6));
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const std::string& ergebnis = dlg.Ausgabe().ergebnis;
  EXPECT_EQ(ergebnis.substr(0, 3), "[0]") << ergebnis;
  EXPECT_EQ(dlg.Ausgabe().status, "9");
  EXPECT_NE(ergebnis.find("|6/85 12/ 24/ 36/ 72/ |50/70|"), std::string::npos) << ergebnis;
  EXPECT_EQ(ergebnis.find("24/0"), std::string::npos) << ergebnis;
}

// A CBR value below 0 in the first row of the two-class dialog is marked with what is impossible;
// the row has no mean, and once it is typed anew the mark goes and the mean comes.
TEST(PruefDialoge, TwoClassDialogNamesAnImpossibleValueOfItsFirstRow) {
  CMaterialDaten material;
  CComboTextStore texte;
  C_PCDlg_Std2Klassen dlg(12, 13, Eingabe(12, material, "[1][x|03.2024|0/32|12 -14 13][13][][][][10 11 12  |11|-2][]"),
                          &texte);
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  QLineEdit* wert = Feld(dlg, QStringLiteral("reihe1wert2"));
  EXPECT_TRUE(IstAlsUnmoeglichMarkiert(wert));
  EXPECT_TRUE(wert->toolTip().contains(QStringLiteral("Einzelwert „-14“ (möglich: ab 0 %)")))
      << wert->toolTip().toStdString();
  EXPECT_EQ(Feld(dlg, QStringLiteral("mittel1"))->text(), QString());
  EXPECT_EQ(Feld(dlg, QStringLiteral("differenz"))->text(), QString());

  wert->setFocus();
  wert->selectAll();
  QTest::keyClicks(wert, QStringLiteral("14"));
  QTest::keyClick(wert, Qt::Key_Tab);
  EXPECT_FALSE(IstAlsUnmoeglichMarkiert(wert));
  EXPECT_EQ(Feld(dlg, QStringLiteral("mittel1"))->text(), QStringLiteral("13"));
}

}  // namespace

}  // namespace kalmora
