// The calculation sheets as a tester meets them: opened from the standard result dialog through
// "Berechnen", typed in, confirmed, and what comes back into the result dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "common/Fields.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/PolierenBlatt.h"
#include "werk/pruefung/SchuettelabriebBlatt.h"
#include "werk/pruefung/SchuettelabriebErgebnis.h"
#include "werk/pruefung/StandardErgebnis.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"
#include "werk/pruefung/ui/PCDlg3RohWasser.h"
#include "werk/pruefung/ui/PCDlgLaSz.h"
#include "werk/pruefung/ui/PCDlgSchuettelabrieb.h"
#include "werk/pruefung/ui/PCDlgStandard.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrost.h"
#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

namespace {

using uitest::BeiModalemDialog;

QLineEdit* Feld(QWidget& w, const QString& name) {
  auto* edit = w.findChild<QLineEdit*>(name);
  EXPECT_NE(edit, nullptr) << name.toStdString();
  return edit;
}

QPushButton* Knopf(QWidget& w, const QString& text) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text() == text || b->objectName() == text) return b;
  ADD_FAILURE() << text.toStdString();
  return nullptr;
}

// Types into a cell and leaves it, as a tester does.
void Tippe(QWidget& w, const QString& name, const QString& text) {
  QLineEdit* edit = Feld(w, name);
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

class Ergebnisdialog {
 public:
  // Opened on the sheet's raw data and the stored result of the test.
  Ergebnisdialog(int pruefNr, const std::string& rohdaten, const std::string& ergebnis = {},
                 const CMaterialDaten* material = nullptr, const VorschriftenListe* vorschriften = nullptr) {
    eingabe.zeile = FormatierePruefverfahren(SuchePruefverfahren(pruefNr));
    eingabe.ergebnis = ergebnis;
    eingabe.material = material;
    eingabe.vorschriften = vorschriften;
    m_key = GetField(eingabe.zeile, '|', 3) + "_BERECHNUNG";
    eingabe.texte[m_key] = rohdaten;
    dlg = std::make_unique<C_PCDlg_standard>(pruefNr, eingabe);
    dlg->show();
    dlg->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
  }
  // Runs the sheet through "Berechnen" with `aktion` on it.
  void Berechne(std::function<void(CBerechnungsblattDlg&)> aktion) {
    bool gelaufen = false;
    BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
      gelaufen = true;
      // A cell is left (and rounded) only in the active window; activations still queued from
      // the click on "Berechnen" go first.
      QTest::qWait(20);
      EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
      aktion(*blatt);
    });
    QPushButton* knopf = Knopf(*dlg, QStringLiteral("berechnen"));
    ASSERT_TRUE(knopf->isEnabled());
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(gelaufen);
  }
  QString Wert(int i) { return Feld(*dlg, QStringLiteral("einzelwert%1").arg(i))->text(); }
  QString Istwert() { return Feld(*dlg, QStringLiteral("istwert"))->text(); }
  // OK of the result dialog; the raw data it hands back to be stored.
  std::string Ok() {
    QTest::mouseClick(Knopf(*dlg, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    return dlg->Ausgabe().texte.at(m_key);
  }

  PruefDialogEingabe eingabe;
  std::unique_ptr<C_PCDlg_standard> dlg;

 private:
  std::string m_key;
};

TEST(Rechenblaetter, DensitySheetFromTheResultDialog) {
  Ergebnisdialog ergebnis(4, "");
  ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
    // The sheet carries the title of the dialog that opened it.
    EXPECT_EQ(blatt.windowTitle(), ergebnis.dlg->windowTitle());
    EXPECT_EQ(Feld(blatt, "M1_I")->text(), QString());
    Tippe(blatt, "M1_I", "30");
    Tippe(blatt, "M2_I", "80");
    Tippe(blatt, "M3_I", "130");
    Tippe(blatt, "V_I", "80");
    Tippe(blatt, "rhoW_I", "0,998");
    EXPECT_EQ(Feld(blatt, "M1_I")->text(), QStringLiteral("30.00"));
    EXPECT_EQ(Feld(blatt, "rhoW_I")->text(), QStringLiteral("0.998"));
    EXPECT_EQ(Feld(blatt, "rho_I")->text(), QStringLiteral("1.672"));
    EXPECT_EQ(Feld(blatt, "mittel")->text(), QStringLiteral("1.67"));
    EXPECT_TRUE(Feld(blatt, "rho_I")->isReadOnly());
    uitest::Screenshot(&blatt, "Rechenblatt_Rohdichte.png");
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("1.672"));
  EXPECT_EQ(ergebnis.Wert(2), QString());
  EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("1.67"));

  // Reopened, the sheet shows what was confirmed; "Abbrechen" after a change keeps everything.
  ergebnis.Berechne([](CBerechnungsblattDlg& blatt) {
    EXPECT_EQ(Feld(blatt, "M3_I")->text(), QStringLiteral("130.00"));
    EXPECT_EQ(Feld(blatt, "rho_I")->text(), QStringLiteral("1.672"));
    Tippe(blatt, "M3_I", "100");
    EXPECT_NE(Feld(blatt, "rho_I")->text(), QStringLiteral("1.672"));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("Abbrechen")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("1.672"));
  EXPECT_EQ(ergebnis.Ok(), "30.00@80.00@130.00@80.00@0.998@1.672@|@@@@@@|");
  EXPECT_NE(ergebnis.dlg->Ausgabe().ergebnis.find("1.672"), std::string::npos) << ergebnis.dlg->Ausgabe().ergebnis;
}

TEST(Rechenblaetter, PercentageSheetHandsBackOnlyAComputedValue) {
  Ergebnisdialog ergebnis(63, "");
  Tippe(*ergebnis.dlg, "einzelwert1", "0,5");
  // No test portion typed: nothing computed, nothing handed back; the value typed by hand stays.
  ergebnis.Berechne([](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, "m", "3");
    EXPECT_EQ(Feld(blatt, "ist")->text(), QString());
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("0.50"));
  // A test portion of 0 is named; the value typed by hand is not the sheet's and stays.
  ergebnis.Berechne([](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, "M", "0");
    EXPECT_TRUE(IstAlsUnmoeglichMarkiert(Feld(blatt, "M")));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("0.50"));
  ergebnis.Berechne([](CBerechnungsblattDlg& blatt) {
    EXPECT_EQ(Feld(blatt, "M")->text(), QStringLiteral("0.0"));
    Tippe(blatt, "M", "2000");
    // Enter in a cell confirms with what was just typed.
    Feld(blatt, "m")->setFocus();
    Feld(blatt, "m")->selectAll();
    QTest::keyClicks(Feld(blatt, "m"), QStringLiteral("3"));
    EXPECT_EQ(Feld(blatt, "p")->text(), QStringLiteral("0.150"));
    uitest::Screenshot(&blatt, "Rechenblatt_GrobeOrgVerunr.png");
    QTest::keyClick(Feld(blatt, "m"), Qt::Key_Return);
  });
  EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("0.15"));
  EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("0.15"));
  EXPECT_EQ(ergebnis.Ok(), "2000.0;3.00;0.150;0.15;");
}

TEST(Rechenblaetter, WeighInSheetOfTheFreezeThawTest) {
  Ergebnisdialog ergebnis(37, "[2000;1950;]");
  Tippe(*ergebnis.dlg, "einzelwert3", "9,9");
  ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
    EXPECT_EQ(blatt.windowTitle(), QStringLiteral("Einzelberechnung: ") + ergebnis.dlg->windowTitle());
    EXPECT_EQ(Feld(blatt, "E1")->text(), QStringLiteral("2000.0"));
    EXPECT_EQ(Feld(blatt, "ew1")->text(), QStringLiteral("2.5"));
    // The mean stands in the last of the three rows only.
    EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("mw1")), nullptr);
    Tippe(blatt, "E2", "2000");
    Tippe(blatt, "R2", "1940");
    Tippe(blatt, "E3", "2000");
    EXPECT_EQ(Feld(blatt, "mw3")->text(), QString());
    // Two rows of three give no mean: nothing comes back, the dialog judges nothing from the two
    // rows, and the 9.9 typed by hand before stays (the sheet did not give it).
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QString());
  EXPECT_EQ(ergebnis.Wert(2), QString());
  EXPECT_EQ(ergebnis.Wert(3), QStringLiteral("9.9"));
  EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("9.9"));
  ergebnis.Berechne([](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, "R3", "1960");
    EXPECT_EQ(Feld(blatt, "mw3")->text(), QStringLiteral("2.5"));
    uitest::Screenshot(&blatt, "Rechenblatt_EinwaageRueckwaage.png");
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("2.5"));
  EXPECT_EQ(ergebnis.Wert(2), QStringLiteral("3.0"));
  EXPECT_EQ(ergebnis.Wert(3), QStringLiteral("2.0"));
  EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("2.5"));
  EXPECT_EQ(ergebnis.Ok(), "[2000.0;1950.0;2000.0;1940.0;2000.0;1960.0;]");
}

// m1 typed as "abc" on the bulk-density sheet: the text stays, marked, with a hint; its density
// stays empty (not 5.000 as if m1 were 0) and so does the mean; the other rows count as typed.
TEST(Rechenblaetter, BulkDensitySheetKeepsATypoAndComputesNothingFromIt) {
  Ergebnisdialog ergebnis(9, "");
  ergebnis.Berechne([](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, "m1_1", "abc");
    Tippe(blatt, "V_1", "1000");
    Tippe(blatt, "m2_1", "5000");
    Tippe(blatt, "m1_2", "1000");
    Tippe(blatt, "V_2", "4000");
    Tippe(blatt, "m2_2", "7000");
    EXPECT_EQ(Feld(blatt, "m1_1")->text(), QStringLiteral("abc"));
    EXPECT_TRUE(IstAlsKeineZahlMarkiert(Feld(blatt, "m1_1")));
    EXPECT_FALSE(IstAlsKeineZahlMarkiert(Feld(blatt, "V_1")));
    auto* hinweis = blatt.findChild<QLabel*>(QStringLiteral("zahlHinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), QStringLiteral("„abc“ ist keine Zahl: Was davon abhängt, bleibt leer."));
    EXPECT_EQ(Feld(blatt, "rho_1")->text(), QString());
    EXPECT_EQ(Feld(blatt, "rho_2")->text(), QStringLiteral("1.500"));  // (7000 - 1000) / 4000
    EXPECT_EQ(Feld(blatt, "mittel_3")->text(), QString());
    uitest::Screenshot(&blatt, "Rechenblatt_Schuettdichte_KeineZahl.png");
    // Corrected, the mark goes and the row counts: (5000 - 1000) / 1000 = 4.000.
    Tippe(blatt, "m1_1", "1000");
    EXPECT_FALSE(IstAlsKeineZahlMarkiert(Feld(blatt, "m1_1")));
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_EQ(Feld(blatt, "rho_1")->text(), QStringLiteral("4.000"));
    Tippe(blatt, "m1_1", "abc");
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  // While a row holds a text that is not a number, nothing comes back, not even the other rows.
  EXPECT_EQ(ergebnis.Wert(1), QString());
  EXPECT_EQ(ergebnis.Wert(2), QString());
  // The typo is kept in the raw data, so the sheet opens with it again.
  EXPECT_EQ(GetField(GetField(ergebnis.Ok(), '|', 0), '@', 0), "abc");
}

TEST(Rechenblaetter, LosAngelesAndMethyleneBlueSheets) {
  // 5000 g, 3477 g on 1.6 mm: LA 30.46, the sheet's single value 30.5, the actual value 30 in the
  // sheet and in the dialog, which takes 30.46 (30.5 would give 31).
  Ergebnisdialog knapp(15, "");
  knapp.Berechne([](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, "E", "5000");
    Tippe(blatt, "R", "3477");
    EXPECT_EQ(Feld(blatt, "ew")->text(), QStringLiteral("30.5"));
    EXPECT_EQ(Feld(blatt, "ist")->text(), QStringLiteral("30"));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(knapp.Wert(1), QStringLiteral("30.46"));
  EXPECT_EQ(knapp.Istwert(), QStringLiteral("30"));

  Ergebnisdialog la(15, "");
  la.Berechne([](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, "E", "5000");
    Tippe(blatt, "R", "3900");
    EXPECT_EQ(Feld(blatt, "ist")->text(), QStringLiteral("22"));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(la.Wert(1), QStringLiteral("22.0"));
  EXPECT_EQ(la.Ok(), "[5000.0;3900.0]");

  Ergebnisdialog mb(2, "");
  mb.Berechne([](CBerechnungsblattDlg& blatt) {
    EXPECT_TRUE(Feld(blatt, "R")->isReadOnly());
    Tippe(blatt, "E", "25");
    EXPECT_EQ(Feld(blatt, "ew")->text(), QStringLiteral("1.3"));
    uitest::Screenshot(&blatt, "Rechenblatt_Methylenblau.png");
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(mb.Wert(1), QStringLiteral("1.3"));
  EXPECT_EQ(mb.Ok(), "[25;]");
}

// A methylene-blue input counts as typed and is kept so: 30,9 gives 30.9 / 20 = 1.545, shown 1.5
// and met against MB <= 1.5, never 31 and 1.6. A record that holds a rounded input opens with it.
TEST(Rechenblaetter, MethyleneBlueInputCountsAsTyped) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=Sand 0/2", "VORSCHRIFT_START", "ID=01",
                                               "METHYLEN_BLAU=|1|MB~<t>~F~<n>~1,5|LE_1,5|[MB~<t>~F~<n>~1,5@LE_1,5]|",
                                               "VORSCHRIFT_STOPP"});
  static const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  Ergebnisdialog mb(2, "", "", &material, &vorschriften);
  mb.Berechne([](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, "E", "30,9");
    EXPECT_EQ(Feld(blatt, "E")->text(), QStringLiteral("30.9"));
    EXPECT_EQ(Feld(blatt, "ew")->text(), QStringLiteral("1.5"));
    uitest::Screenshot(&blatt, "Rechenblatt_Methylenblau_getippt.png");
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(mb.Wert(1), QStringLiteral("1.5"));
  EXPECT_EQ(mb.Istwert(), QStringLiteral("1.5"));
  EXPECT_EQ(mb.Ok(), "[30.9;]");
  const std::string text = mb.dlg->Ausgabe().proVorschrift.at("01");
  EXPECT_NE(text.find("|ja"), std::string::npos) << text;
  EXPECT_EQ(text.find("nein"), std::string::npos) << text;

  Ergebnisdialog alt(2, "[31;]", "", &material, &vorschriften);
  alt.Berechne([](CBerechnungsblattDlg& blatt) {
    EXPECT_EQ(Feld(blatt, "E")->text(), QStringLiteral("31"));
    EXPECT_EQ(Feld(blatt, "ew")->text(), QStringLiteral("1.6"));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(alt.Ok(), "[31;]");
  EXPECT_NE(alt.dlg->Ausgabe().proVorschrift.at("01").find("|nein"), std::string::npos);
}

TEST(Rechenblaetter, PolishedStoneSheetKeepsNoTitleAndHandsBackFourValues) {
  Ergebnisdialog ergebnis(31, "");
  Tippe(*ergebnis.dlg, "einzelwert2", "58");
  const auto zelle = [](int z, int s) { return QString::fromStdString(PolierenZelle(z, s)); };
  ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
    EXPECT_EQ(blatt.windowTitle(), QString());
    // Control readings only: no single value handed back; the 58 typed by hand stays.
    Tippe(blatt, zelle(0, 4), "55");
    Tippe(blatt, zelle(0, 5), "56");
    Tippe(blatt, zelle(0, 6), "55,6");
    EXPECT_EQ(Feld(blatt, zelle(0, 6))->text(), QStringLiteral("55.6"));
    EXPECT_EQ(Feld(blatt, "ew1")->text(), QString());
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(2), QStringLiteral("58"));
  ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
    for (int z = 4; z < 8; ++z)
      for (int s = 4; s < 7; ++s) Tippe(blatt, zelle(z, s), "60");
    EXPECT_EQ(Feld(blatt, "ew1")->text(), QStringLiteral("60"));    // 60 + 56 - 55.533
    EXPECT_EQ(Feld(blatt, "psv")->text(), QStringLiteral("60.5"));  // C from the R1 pair alone
    uitest::Screenshot(&blatt, "Rechenblatt_Polieren.png");
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("60"));
  EXPECT_EQ(ergebnis.Wert(2), QStringLiteral("58"));
  const std::string roh = ergebnis.Ok();
  EXPECT_EQ(roh.substr(0, 22), ";;;;55;56;55.6;;;;;;;;");
  EXPECT_EQ(std::count(roh.begin(), roh.end(), ';'), 80);
}

// Readings typed with a decimal are kept and computed with as typed: every control reading
// 55,6 and the test rows 61 61 62 give single values of 61.733, 62 each and met against PSV62;
// the readings cut to 56 would give 61 and "nein". Reopened, the sheet shows them as typed and
// a second OK changes nothing.
TEST(Rechenblaetter, PolishedStoneReadingsWithADecimalCountAsTyped) {
  CMaterialDaten psv;
  psv.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=Splitt 8/11", "VORSCHRIFT_START", "ID=01",
                                          "POLIEREN=|1|PSV~<t>~62|GE_62|[PSV~<t>~62@GE_62][PSV~<t>~56@GE_56]|",
                                          "VORSCHRIFT_STOPP"});
  static const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  const auto zelle = [](int z, int s) { return QString::fromStdString(PolierenZelle(z, s)); };
  Ergebnisdialog ergebnis(31, "", "", &psv, &vorschriften);
  ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
    for (int z = 0; z < 8; ++z)
      for (int s = 4; s < 7; ++s) Tippe(blatt, zelle(z, s), z < 4 ? "55,6" : (s == 6 ? "62" : "61"));
    EXPECT_EQ(Feld(blatt, zelle(3, 6))->text(), QStringLiteral("55.6"));
    EXPECT_EQ(Feld(blatt, "ew1")->text(), QStringLiteral("62"));
    EXPECT_EQ(Feld(blatt, "ewMittel")->text(), QStringLiteral("62"));
    EXPECT_EQ(Feld(blatt, "psv")->text(), QStringLiteral("61.7"));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ergebnis.Wert(i), QStringLiteral("62"));
  EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("62"));
  const std::string roh = ergebnis.Ok();
  EXPECT_EQ(roh.substr(0, 25), ";;;;55.6;55.6;55.6;;;;;;;");
  const PruefDialogAusgabe gespeichert = ergebnis.dlg->Ausgabe();
  const std::string text = gespeichert.proVorschrift.at("01");
  EXPECT_NE(text.find("PSV~<t>~62|ja"), std::string::npos) << text;

  Ergebnisdialog wieder(31, roh, gespeichert.ergebnis, &psv, &vorschriften);
  EXPECT_EQ(wieder.Istwert(), QStringLiteral("62"));
  wieder.Berechne([&](CBerechnungsblattDlg& blatt) {
    EXPECT_EQ(Feld(blatt, zelle(0, 4))->text(), QStringLiteral("55.6"));
    EXPECT_EQ(Feld(blatt, "ew4")->text(), QStringLiteral("62"));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(wieder.Ok(), roh);
  EXPECT_EQ(wieder.dlg->Ausgabe().ergebnis, gespeichert.ergebnis);
}

// The pycnometer sheet computes with the dry mass as its weighings give it, not as it shows it:
// mP 500.000 and mPS 1501.996 g are 1001.996 g (shown 1002.00), with M1 - D = 400 g an oven-dry
// density of 2.50499, 2.50 and met against "at most 2.50"; read back from the shown 1002.00 it
// would be a tie, 2.51, and "nein".
TEST(Rechenblaetter, PycnometerDensitiesComeFromTheUnroundedDryMass) {
  CMaterialDaten rd;
  rd.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=Splitt 8/11", "VORSCHRIFT_START", "ID=01",
                                         "ROHDICHTE_OFENTROCKEN=|1|X|LE_2.50|", "VORSCHRIFT_STOPP"});
  static const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  Ergebnisdialog ergebnis(5, "", "", &rd, &vorschriften);
  ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
    for (int c = 1; c <= 4; ++c) {
      const QString s = QStringLiteral("_%1").arg(c);
      Tippe(blatt, "d1" + s, "500.000");
      Tippe(blatt, "d2" + s, "1501.996");
      Tippe(blatt, "d4" + s, "1600.000");
      Tippe(blatt, "d5" + s, "2220.000");
      Tippe(blatt, "d6" + s, "1020.000");
    }
    EXPECT_EQ(Feld(blatt, "d3_1")->text(), QStringLiteral("1002.00"));
    EXPECT_EQ(Feld(blatt, "d7_1")->text(), QStringLiteral("2.50"));
    EXPECT_EQ(Feld(blatt, "wa1")->text(), QStringLiteral("1.8"));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ergebnis.Wert(i), QStringLiteral("2.50"));
  EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("2.50"));
  const std::string roh = ergebnis.Ok();
  EXPECT_EQ(ergebnis.dlg->Ausgabe().status, "1") << ergebnis.dlg->Ausgabe().ergebnis;
  // Reopened on what was stored, the same.
  Ergebnisdialog wieder(5, roh, ergebnis.dlg->Ausgabe().ergebnis, &rd, &vorschriften);
  EXPECT_EQ(wieder.Istwert(), QStringLiteral("2.50"));
  wieder.Ok();
  EXPECT_EQ(wieder.dlg->Ausgabe().ergebnis, ergebnis.dlg->Ausgabe().ergebnis);
  EXPECT_EQ(wieder.dlg->Ausgabe().status, "1");
}

// The two sheets that other result dialogs open, run as those dialogs run them.
TEST(Rechenblaetter, ShakingAbrasionAndFreezeThawSheets) {
  QWidget aufrufer;
  aufrufer.setWindowTitle(QStringLiteral("Schüttelabrieb"));
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = 83;
  EinzelberechnungsAusgabe ausgabe;
  BeiModalemDialog<CBerechnungsblattDlg>([](CBerechnungsblattDlg* blatt) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
    EXPECT_EQ(blatt->windowTitle(), QStringLiteral("Schüttelabrieb"));
    const auto z = [](int zeile) { return QString::fromStdString(SchuettelabriebZelle(zeile, 1)); };
    const char* const massen[][2] = {{"0", "50"}, {"1", "20"}, {"2", "51"}, {"4", "20"},
                                     {"5", "52"}, {"8", "19"}, {"9", "53"}, {"12", "51"}};
    for (const auto& [zeile, masse] : massen) Tippe(*blatt, z(std::atoi(zeile)), QString::fromLatin1(masse));
    EXPECT_EQ(Feld(*blatt, z(7))->text(), QStringLiteral("3.23"));
    EXPECT_EQ(Feld(*blatt, QStringLiteral("mw13"))->text(), QStringLiteral("3.8"));
    uitest::Screenshot(blatt, "Rechenblatt_Schuettelabrieb.png");
    QTest::mouseClick(Knopf(*blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  ASSERT_TRUE(SucheEinzelberechnungsBlatt("C_PCDlg_B_Schuettelabrieb")(&aufrufer, eingabe, ausgabe));
  EXPECT_EQ(ausgabe.werte, (std::vector<std::string>{"3.23", "", "", "9.68", "", "", "3.77", "", ""}));
  EXPECT_EQ(ausgabe.rohdaten.substr(0, 12), "50.00;;;20.0");

  // The freeze-thaw sheet keeps its own title; "Abbrechen" reports nothing.
  eingabe = {};
  eingabe.rohdaten = "1000.0;980.0;15.0;5.0;2.0;0.5;;;;;;;;;;;;;";
  BeiModalemDialog<CBerechnungsblattDlg>([](CBerechnungsblattDlg* blatt) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
    EXPECT_EQ(blatt->windowTitle(), QStringLiteral("Absplitterung durch Frost"));
    EXPECT_EQ(Feld(*blatt, QStringLiteral("a2_1"))->text(), QStringLiteral("0.5"));
    Tippe(*blatt, QStringLiteral("t2"), QStringLiteral("500"));
    QTest::mouseClick(Knopf(*blatt, QStringLiteral("Abbrechen")), Qt::LeftButton);
  });
  EinzelberechnungsAusgabe nichts;
  EXPECT_FALSE(SucheEinzelberechnungsBlatt("C_B_PCDlg_FrostBerech2")(&aufrufer, eingabe, nichts));
  BeiModalemDialog<CBerechnungsblattDlg>([](CBerechnungsblattDlg* blatt) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
    Tippe(*blatt, QStringLiteral("t2"), QStringLiteral("500"));
    Tippe(*blatt, QStringLiteral("g2"), QStringLiteral("490"));
    Tippe(*blatt, QStringLiteral("m2"), QStringLiteral("5"));
    EXPECT_EQ(Feld(*blatt, QStringLiteral("mw1"))->text(), QStringLiteral("2.0"));
    EXPECT_EQ(Feld(*blatt, QStringLiteral("mw2"))->text(), QStringLiteral("0.8"));
    uitest::Screenshot(blatt, "Rechenblatt_Frost.png");
    QTest::mouseClick(Knopf(*blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  ASSERT_TRUE(SucheEinzelberechnungsBlatt("C_B_PCDlg_FrostBerech2")(&aufrufer, eingabe, ausgabe));
  EXPECT_EQ(ausgabe.werte, (std::vector<std::string>{"2.0", "2.0", "", "0.5", "1.0", ""}));
  EXPECT_EQ(ausgabe.rohdaten, "1000.0;980.0;15.0;5.0;2.0;0.5;500.0;490.0;5.0;5.0;2.0;1.0;;;;;;;");
}

using Getippt = std::vector<std::pair<QString, QString>>;

// Four columns of the pycnometer sheet, M4 1000.00 g each, M1 1014.52 g three times and
// 1014.10 g: water absorptions 1.452 % three times and 1.41 %; oven-dry densities 2.5560 twice
// and 2.5530 twice.
Getippt Pyknometer() {
  Getippt g;
  const char* const m1[] = {"1014.52", "1014.52", "1014.52", "1014.10"};
  const char* const m2[] = {"2223.28", "2223.28", "2222.82", "2222.40"};
  for (int c = 1; c <= 4; ++c) {
    const QString s = QStringLiteral("_%1").arg(c);
    g.push_back({"d1" + s, "500"});
    g.push_back({"d2" + s, "1500"});
    g.push_back({"d4" + s, "1600"});
    g.push_back({"d5" + s, QString::fromLatin1(m2[c - 1])});
    g.push_back({"d6" + s, QString::fromLatin1(m1[c - 1])});
  }
  return g;
}

// Three trials of the impact sheet, retained masses 30, 40, 50, 40, 15.9 and 20 g: 43.2466 each.
Getippt Schlag() {
  Getippt g;
  const char* const massen[] = {"30", "40", "50", "40", "15.9", "20"};
  for (int t = 1; t <= 3; ++t)
    for (int r = 0; r < 6; ++r)
      g.push_back({QStringLiteral("masse%1_%2").arg(t).arg(r), QString::fromLatin1(massen[r])});
  return g;
}

void TippeAlle(QWidget& w, const Getippt& getippt) {
  for (const auto& [id, text] : getippt) Tippe(w, id, text);
}

// Values a sheet hands back just below a rounding boundary: they come with the digits the actual
// value rests on, which is their unrounded mean rounded once, as the sheet's own mean; opened again
// on what was stored it is the same; the sheet's shown values typed by hand count as typed.
TEST(Rechenblaetter, SeveralValuesOfASheetAreAveragedUnroundedAlsoWhenOpenedAgain) {
  struct Fall {
    int nr;
    Getippt getippt;
    QString mittelZelle;  // the sheet's mean; none for the pycnometer sheet
    QString mittel;
    std::vector<QString> uebergeben;   // the single values as handed over
    std::vector<QString> einzelwerte;  // as the sheet shows them
    QString istwert;
    QString vonHand;  // the actual value of the same single values typed by hand
  };
  const Fall faelle[] = {
      // 815.4 g back of 1000.0 g twice: 18.46 % each (MS18), not 19 from 18.5 and 18.5 (MS25).
      {40,
       {{"E1", "1000"}, {"R1", "815.4"}, {"E2", "1000"}, {"R2", "815.4"}},
       "mw2",
       "18",
       {"18.46", "18.46"},
       {"18.5", "18.5"},
       "18",
       "19"},
      // 2.45, 2.45 and 2.44 %: the mean 2.4467.
      {37,
       {{"E1", "1000"}, {"R1", "975.5"}, {"E2", "1000"}, {"R2", "975.5"}, {"E3", "1000"}, {"R3", "975.6"}},
       "mw3",
       "2.4",
       {"2.45", "2.45", "2.44"},
       {"2.5", "2.5", "2.4"},
       "2.4",
       "2.5"},
      // 1.452 % three times and 1.41 %: the mean 1.4415.
      {6, Pyknometer(), "", "", {"1.45", "1.45", "1.45", "1.41"}, {"1.5", "1.5", "1.5", "1.4"}, "1.4", "1.5"},
      // 0.20 and 1.00 g on 500.00 g: 0.04 % (shown 0.0, a measurement too) and 0.2 %, the mean 0.12.
      {36,
       {{"M_I", "500"}, {"M1_I", "500.20"}, {"M_II", "500"}, {"M1_II", "501"}},
       "p_MW",
       "0.1",
       {"0.0", "0.2"},
       {"0.0", "0.2"},
       "0.1",
       "0.1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    Ergebnisdialog ergebnis(f.nr, "");
    ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
      TippeAlle(blatt, f.getippt);
      if (!f.mittelZelle.isEmpty()) {
        EXPECT_EQ(Feld(blatt, f.mittelZelle)->text(), f.mittel);
      }
      QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    for (std::size_t i = 0; i < f.uebergeben.size(); ++i)
      EXPECT_EQ(ergebnis.Wert(static_cast<int>(i) + 1), f.uebergeben[i]);
    EXPECT_EQ(ergebnis.Istwert(), f.istwert);
    const std::string roh = ergebnis.Ok();
    const std::string gespeichert = ergebnis.dlg->Ausgabe().ergebnis;
    EXPECT_EQ(GetBracketGroup(gespeichert, '[', ']', 2), f.istwert.toStdString());

    Ergebnisdialog wieder(f.nr, roh, gespeichert);
    for (std::size_t i = 0; i < f.uebergeben.size(); ++i)
      EXPECT_EQ(wieder.Wert(static_cast<int>(i) + 1), f.uebergeben[i]);
    EXPECT_EQ(wieder.Istwert(), f.istwert);
    for (std::size_t i = 0; i < f.einzelwerte.size(); ++i)
      Tippe(*wieder.dlg, QStringLiteral("einzelwert%1").arg(i + 1), f.einzelwerte[i]);
    EXPECT_EQ(wieder.Istwert(), f.vonHand);
  }
}

// Filler density: 100 g in a volume of 87.958 - 50 / 0.997 cm³ is 2.644974 Mg/m³ in each column; the
// sheet shows 2.6450, which would give 2.65; the dialog takes 2.64497 and so 2.64, rounded once.
// Typed over as 2.65, the values are the user's own: 2.65, also when the dialog is opened again.
TEST(Rechenblaetter, AValueTypedAsTheSheetsRoundedTextStaysTheUsersOwnWhenOpenedAgain) {
  Getippt getippt;
  for (const char* spalte : {"I", "II", "III"})
    for (const auto& [zelle, text] : {std::pair{"m1_", "100"}, {"m2_", "200"}, {"m3_", "250"}, {"V_", "87.958"}})
      getippt.push_back({QString::fromLatin1(zelle) + QString::fromLatin1(spalte), QString::fromLatin1(text)});
  Ergebnisdialog ergebnis(89, "");
  ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
    TippeAlle(blatt, getippt);
    EXPECT_EQ(Feld(blatt, QStringLiteral("rho_I"))->text(), QStringLiteral("2.6450"));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("2.64497"));
  EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("2.64"));
  for (int i = 1; i <= 3; ++i) Tippe(*ergebnis.dlg, QStringLiteral("einzelwert%1").arg(i), QStringLiteral("2.65"));
  EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("2.65"));
  const std::string roh = ergebnis.Ok();
  const std::string gespeichert = ergebnis.dlg->Ausgabe().ergebnis;
  EXPECT_EQ(GetBracketGroup(gespeichert, '[', ']', 2), "2.65");

  Ergebnisdialog wieder(89, roh, gespeichert);
  EXPECT_EQ(wieder.Wert(1), QStringLiteral("2.65"));
  EXPECT_EQ(wieder.Istwert(), QStringLiteral("2.65"));
  wieder.Ok();
  EXPECT_EQ(wieder.dlg->Ausgabe().ergebnis, gespeichert);
}

// A text that is not a number in one row of a sheet with a mean over its rows: the mean stays
// empty, and OK hands back nothing, not the other rows either, so the dialog has no actual value
// to judge. Every such sheet of the standard dialog, through its window.
TEST(Rechenblaetter, ATypoInOneRowLeavesTheMeanEmptyAndHandsNothingBack) {
  struct Fall {
    int nr;
    Getippt getippt;  // the last one is the typo
    QString mittelZelle;
    QString korrektur = {};  // typed over the typo: then the mean
    QString korrigiert = {};
  };
  Getippt polieren;
  for (int z = 0; z < 8; ++z)
    for (int s = 4; s < 7; ++s) polieren.push_back({QString::fromStdString(PolierenZelle(z, s)), z < 4 ? "56" : "60"});
  polieren.push_back({QString::fromStdString(PolierenZelle(7, 6)), "6l"});
  Getippt pyknometer = Pyknometer();
  pyknometer.push_back({"d6_4", "1014,1O"});
  Getippt schlag = Schlag();
  schlag.push_back({"masse3_4", "15,9x"});
  const std::vector<Fall> faelle = {
      {9,
       {{"m1_1", "2150"},
        {"V_1", "5000"},
        {"m2_1", "9850"},
        {"m1_2", "2150"},
        {"V_2", "5000"},
        {"m2_2", "9905"},
        {"m1_3", "2150"},
        {"V_3", "5000"},
        {"m2_3", "97,9O"}},
       "mittel_3",
       "9790",
       "1.54"},
      {4,
       {{"M1_I", "30"},
        {"M2_I", "80"},
        {"M3_I", "130"},
        {"V_I", "80"},
        {"rhoW_I", "0.998"},
        {"M1_II", "30"},
        {"M3_II", "130"},
        {"V_II", "80"},
        {"rhoW_II", "0.998"},
        {"M2_II", "8O"}},
       "mittel"},
      {5, pyknometer, ""},
      {20, schlag, "mittel"},
      {28,
       {{"einwaage1", "1000"},
        {"kornform1", "100"},
        {"ueber81", "755.4"},
        {"einwaage2", "1000"},
        {"kornform2", "100"},
        {"ueber82", "755.4"},
        {"einwaage3", "1000"},
        {"kornform3", "100"},
        {"ueber83", "756,O"}},
       "mittel"},
      {31, polieren, "ewMittel"},
      {33, {{"M_I", "500"}, {"M1_I", "438"}, {"M_II", "500"}, {"M1_II", "43B"}}, "mittel"},
      {36, {{"M_I", "500"}, {"M1_I", "507.30"}, {"M_II", "500"}, {"M1_II", "507,3O"}}, "p_MW"},
      {37, {{"E1", "1000"}, {"R1", "975.5"}, {"E2", "1000"}, {"R2", "975.5"}, {"E3", "1000"}, {"R3", "975,6O"}}, "mw3"},
      {40, {{"E1", "1000"}, {"R1", "815.4"}, {"E2", "1000"}, {"R2", "815,4O"}}, "mw2"},
      {76,
       {{"hoehe1", "20"},
        {"hoehe2", "20"},
        {"hoehe3", "20"},
        {"dichte1", "2.5"},
        {"masse1", "12.54"},
        {"masse2", "12.54"},
        {"masse3", "12,5G"}},
       "mittel"},
      {79,
       {{"M_I", "50"}, {"M1_I", "10"}, {"M2_I", "50.0553"}, {"M_II", "50"}, {"M1_II", "10"}, {"M2_II", "50,O553"}},
       "mittel"},
      {89,
       {{"m1_I", "20"},
        {"m2_I", "46.5496"},
        {"m3_I", "46.5496"},
        {"V_I", "10"},
        {"m1_II", "20"},
        {"m3_II", "46.5496"},
        {"V_II", "10"},
        {"m2_II", "46,5496x"}},
       "mittel"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    const QString tippfehler = f.getippt.back().first;
    Ergebnisdialog ergebnis(f.nr, "");
    ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
      TippeAlle(blatt, f.getippt);
      EXPECT_TRUE(IstAlsKeineZahlMarkiert(Feld(blatt, tippfehler)));
      if (!f.mittelZelle.isEmpty()) {
        EXPECT_EQ(Feld(blatt, f.mittelZelle)->text(), QString());
      }
      if (f.nr == 9) uitest::Screenshot(&blatt, "Rechenblatt_Schuettdichte_KeinMittel.png");
      QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    const int n = AnzahlEinzelwerte(ergebnis.eingabe.zeile);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(ergebnis.Wert(i), QString()) << i;
    EXPECT_EQ(ergebnis.Istwert(), QString());
    if (!f.korrektur.isEmpty()) {
      ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
        EXPECT_EQ(Feld(blatt, tippfehler)->text(), f.getippt.back().second);
        Tippe(blatt, tippfehler, f.korrektur);
        EXPECT_EQ(Feld(blatt, f.mittelZelle)->text(), f.korrigiert);
        QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
      });
      EXPECT_EQ(ergebnis.Istwert(), f.korrigiert);
      continue;
    }
    const std::string roh = ergebnis.Ok();
    EXPECT_EQ(ergebnis.dlg->Ausgabe().ergebnis.substr(0, 3), "[0]");
    // The typo stays in the raw data, so the sheet opens with it marked.
    EXPECT_NE(roh.find(f.getippt.back().second.toStdString()), std::string::npos) << roh;
  }
}

// A weigh-in, volume or density of 0 (or an input below 0) in one row: the sheet names it and
// marks the input, as it names a residue above its weigh-in; the mean stays empty; OK hands back
// nothing, and values typed by hand before (9, 9, 9 here) are not the sheet's and stay. Through
// the window, one row per sheet.
TEST(Rechenblaetter, AZeroWeighInIsNamedAndNoValueOfAnEarlierRunStays) {
  struct Fall {
    int nr;
    Getippt getippt;  // the last one is the impossible input
    QString grund;
    QString mittelZelle = {};
  };
  Getippt einwaagen = {{"E1", "2000"}, {"R1", "1950"}, {"E2", "2000"}, {"R2", "1940"}, {"R3", "1960"}};
  einwaagen.push_back({"E3", "0"});
  const std::vector<Fall> faelle = {
      // The freeze-thaw sheet with the Einwaage of one row 0.
      {37,
       {{"R1", "1950"}, {"E2", "2000"}, {"R2", "1940"}, {"E3", "2000"}, {"R3", "1960"}, {"E1", "0"}},
       "Einwaage 0 oder kleiner",
       "mw3"},
      {38, einwaagen, "Einwaage 0 oder kleiner", "mw3"},
      {15, {{"R", "3900"}, {"E", "0"}}, "Einwaage 0 oder kleiner"},
      // Voids with the particle density 0.
      {76,
       {{"hoehe1", "20"},
        {"hoehe2", "20"},
        {"hoehe3", "20"},
        {"masse1", "12"},
        {"masse2", "12"},
        {"masse3", "12"},
        {"dichte1", "0"}},
       "Rohdichte 0 oder kleiner",
       "mittel"},
      // Bulk density with a vessel volume of 0 in row 1: the mean of the other two rows (1.55)
      // is not handed back as the test's.
      {9,
       {{"m1_1", "1000"},
        {"m2_1", "8500"},
        {"m1_2", "1000"},
        {"V_2", "5000"},
        {"m2_2", "8700"},
        {"m1_3", "1000"},
        {"V_3", "5000"},
        {"m2_3", "8800"},
        {"V_1", "0"}},
       "Gefässvolumen 0 oder kleiner",
       "mittel_3"},
      // A negative Einwaage of the methylene-blue sheet.
      {2, {{"E", "-25"}}, "Eingabewert kleiner als 0"},
      {68,
       {{"behaelter", "20000"}, {"nachGluehen", "20950"}, {"vorGluehen", "20000"}},
       "Masse vor Glühen nicht größer als der Behälter"},
      {4,
       {{"M1_I", "30"},
        {"M3_I", "130"},
        {"V_I", "80"},
        {"rhoW_I", "0.998"},
        {"M1_II", "30"},
        {"M2_II", "80"},
        {"M3_II", "130"},
        {"V_II", "80"},
        {"rhoW_II", "0.998"},
        {"M2_I", "30"}},
       "Pyknometer und Messprobe nicht schwerer als das Pyknometer",
       "mittel"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    const QString null = f.getippt.back().first;
    Ergebnisdialog ergebnis(f.nr, "");
    const int n = AnzahlEinzelwerte(ergebnis.eingabe.zeile);
    for (int i = 1; i <= n; ++i) Tippe(*ergebnis.dlg, QStringLiteral("einzelwert%1").arg(i), QStringLiteral("9"));
    ASSERT_FALSE(ergebnis.Istwert().isEmpty());
    std::vector<QString> vonHand;
    for (int i = 1; i <= n; ++i) vonHand.push_back(ergebnis.Wert(i));
    const QString istVonHand = ergebnis.Istwert();
    ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
      TippeAlle(blatt, f.getippt);
      EXPECT_TRUE(IstAlsUnmoeglichMarkiert(Feld(blatt, null)));
      EXPECT_TRUE(Feld(blatt, null)->toolTip().contains(f.grund)) << Feld(blatt, null)->toolTip().toStdString();
      auto* hinweis = blatt.findChild<QLabel*>(QStringLiteral("zahlHinweis"));
      ASSERT_NE(hinweis, nullptr);
      EXPECT_TRUE(hinweis->isVisible());
      EXPECT_TRUE(hinweis->text().contains(f.grund)) << hinweis->text().toStdString();
      if (!f.mittelZelle.isEmpty()) {
        EXPECT_EQ(Feld(blatt, f.mittelZelle)->text(), QString());
      }
      if (f.nr == 9) uitest::Screenshot(&blatt, "Rechenblatt_Schuettdichte_VolumenNull.png");
      QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    // The sheet hands back nothing, and the values typed by hand (not the sheet's) stay.
    for (int i = 1; i <= n; ++i) EXPECT_EQ(ergebnis.Wert(i), vonHand[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(ergebnis.Istwert(), istVonHand);
    const std::string roh = ergebnis.Ok();
    EXPECT_FALSE(roh.empty());
  }
}

// Empties a cell and leaves it, as a tester does.
void Leere(QWidget& w, const QString& name) {
  QLineEdit* edit = Feld(w, name);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClick(edit, Qt::Key_Tab);
}

// One requirement of regulation 01 for the test of `code`: category `kategorie`, condition
// `bedingung`.
CMaterialDaten MaterialMit(const std::string& code, const std::string& kategorie, const std::string& bedingung) {
  CMaterialDaten m;
  m.LeseZeilen(std::vector<std::string>{
      "BEZEICHNUNG=Füller", "VORSCHRIFT_START", "ID=01",
      code + "=|1|" + kategorie + "|" + bedingung + "|[" + kategorie + "@" + bedingung + "]|", "VORSCHRIFT_STOPP"});
  return m;
}

// A valid run is stored; the sheet is opened again on it, one input emptied and confirmed: the
// dialog's values are what the sheet now gives, never those of the earlier run, and its actual
// value and verdict follow from them. Voids: trial 3 without its mass leaves no mean, so trials 1
// and 2 come back neither and nothing is judged; ring and ball: a row of one trial gives no rise
// at all, so nothing is judged.
TEST(Rechenblaetter, AnEmptiedInputTakesItsValueOutOfTheDialog) {
  static const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13043", "Asphalt", ""}};
  struct Fall {
    int nr;
    CMaterialDaten material;
    Getippt getippt;
    QString leer;
    std::vector<QString> vorher;  // single values and actual value of the valid run
    const char* urteilVorher;
    std::vector<QString> nachher;
    const char* urteilNachher;  // "" nothing judged
    std::string rohNachher;
  };
  const Fall faelle[] = {
      {76,
       MaterialMit("HOHLRAUMGEHALT_FUELLER", "V~<t>~50/60", "50-60"),
       {{"hoehe1", "16"},
        {"masse1", "6,33"},
        {"hoehe2", "16"},
        {"masse2", "6,33"},
        {"hoehe3", "20"},
        {"masse3", "15,29"},
        {"dichte1", "2,5"}},
       "masse3",
       // Handed over with the digits that give the sheet's mean 59.0 (68.8, 68.8, 39.6 give 59.1).
       {"68.75", "68.75", "39.61", "59.0"},
       "ja",
       {"", "", "", ""},
       "",
       "[16.00;16.00;20.00][6.33;6.33;][2.50]"},
      {77,
       MaterialMit("RING_KUGEL_FUELLER", "DRB~<t>~8/16", "8-12"),
       {{"a1", "48"}, {"a2", "48,1"}, {"b1", "60,2"}, {"b2", "60,4"}},
       "a1",
       {"12.5", "12.5"},
       "nein",
       {"", ""},
       "",
       "[;48.1][60.2;60.4]"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    Ergebnisdialog erster(f.nr, "", "", &f.material, &vorschriften);
    erster.Berechne([&](CBerechnungsblattDlg& blatt) {
      TippeAlle(blatt, f.getippt);
      QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    const int n = static_cast<int>(f.vorher.size()) - 1;
    for (int i = 1; i <= n; ++i) EXPECT_EQ(erster.Wert(i), f.vorher[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(erster.Istwert(), f.vorher.back());
    const std::string roh = erster.Ok();
    EXPECT_NE(erster.dlg->Ausgabe().proVorschrift.at("01").find(std::string("|") + f.urteilVorher), std::string::npos);

    Ergebnisdialog wieder(f.nr, roh, erster.dlg->Ausgabe().ergebnis, &f.material, &vorschriften);
    wieder.Berechne([&](CBerechnungsblattDlg& blatt) {
      Leere(blatt, f.leer);
      QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    for (int i = 1; i <= n; ++i) EXPECT_EQ(wieder.Wert(i), f.nachher[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(wieder.Istwert(), f.nachher.back());
    EXPECT_EQ(wieder.Ok(), f.rohNachher);
    const PruefDialogAusgabe& aus = wieder.dlg->Ausgabe();
    const std::string text = aus.proVorschrift.at("01");
    if (*f.urteilNachher != 0) {
      EXPECT_NE(text.find(std::string("|") + f.urteilNachher), std::string::npos) << text;
    } else {
      EXPECT_EQ(aus.ergebnis.substr(0, 3), "[0]") << aus.ergebnis;
      EXPECT_EQ(text.find("|ja"), std::string::npos) << text;
      EXPECT_EQ(text.find("|nein"), std::string::npos) << text;
      EXPECT_EQ(aus.status, "9");
    }
  }
}

// A dish mass below 0 is named on the filler water-content sheet as every impossible mass is: the
// net masses and the water content stay empty and the dialog gets no value to judge.
TEST(Rechenblaetter, ANegativeDishMassIsNamedAndGivesNoWaterContent) {
  static const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13043", "Asphalt", ""}};
  const CMaterialDaten material = MaterialMit("WASSERGEHALT_FUELLER", "w~<t>~1", "LE_1");
  Ergebnisdialog ergebnis(75, "", "", &material, &vorschriften);
  ergebnis.Berechne([](CBerechnungsblattDlg& blatt) {
    Tippe(blatt, "feuchtMitSchale", "252,05");
    Tippe(blatt, "trockenMitSchale", "250");
    Tippe(blatt, "schale", "-50");
    EXPECT_TRUE(IstAlsUnmoeglichMarkiert(Feld(blatt, "schale")));
    EXPECT_EQ(Feld(blatt, "feucht")->text(), QString());
    EXPECT_EQ(Feld(blatt, "trocken")->text(), QString());
    EXPECT_EQ(Feld(blatt, "wassergehalt")->text(), QString());
    auto* hinweis = blatt.findChild<QLabel*>(QStringLiteral("zahlHinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Masse Schale"))) << hinweis->text().toStdString();
    uitest::Screenshot(&blatt, "Rechenblatt_FuellerWassergehalt_SchaleNegativ.png");
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QString());
  EXPECT_EQ(ergebnis.Istwert(), QString());
  EXPECT_EQ(ergebnis.Ok(), "[252.05;250;-50]");
  const PruefDialogAusgabe& aus = ergebnis.dlg->Ausgabe();
  EXPECT_EQ(aus.ergebnis.substr(0, 3), "[0]") << aus.ergebnis;
  EXPECT_EQ(aus.proVorschrift.at("01").find("|ja"), std::string::npos) << aus.proVorschrift.at("01");
  EXPECT_EQ(aus.status, "9");
}

// The paired strength dialog and the frost dialog take the weigh-in sheet's rows only with its
// mean: one weigh-back emptied after a stored run leaves no mean, and takes every portion's value
// of that row out of the dialog.
TEST(Rechenblaetter, OtherResultDialogsFollowAWeighInSheetWithAnInputEmptied) {
  static const CMaterialDaten material;
  struct Fall {
    int nr;
    std::function<std::unique_ptr<CPruefDialog>(const PruefDialogEingabe&)> oeffne;
    QString knopf;
    int reihe;  // the dialog's row the sheet fills
  };
  const Fall faelle[] = {
      {22, [](const PruefDialogEingabe& e) { return std::make_unique<C_PCDlg_la_sz>(22, 21, e); }, "berechnen1", 1},
      {47, [](const PruefDialogEingabe& e) { return std::make_unique<C_PCDlg_widerstandfrost>(47, e); }, "berechnung2",
       3},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    PruefDialogEingabe eingabe;
    eingabe.zeile = FormatierePruefverfahren(SuchePruefverfahren(f.nr));
    eingabe.schluessel = GetField(eingabe.zeile, '|', 3);
    eingabe.material = &material;
    const auto rechne = [&f](CPruefDialog& dlg, std::function<void(CBerechnungsblattDlg&)> aktion) {
      dlg.show();
      dlg.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
      BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
        QTest::qWait(20);
        EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
        aktion(*blatt);
        QTest::mouseClick(Knopf(*blatt, QStringLiteral("OK")), Qt::LeftButton);
      });
      QTest::mouseClick(Knopf(dlg, f.knopf), Qt::LeftButton);
    };
    const auto wert = [&f](CPruefDialog& dlg, int i) {
      return Feld(dlg, QStringLiteral("wert%1_%2").arg(f.reihe).arg(i))->text();
    };
    std::unique_ptr<CPruefDialog> dlg = f.oeffne(eingabe);
    rechne(*dlg, [](CBerechnungsblattDlg& blatt) {
      TippeAlle(blatt,
                {{"E1", "2000"}, {"R1", "1950"}, {"E2", "2000"}, {"R2", "1940"}, {"E3", "2000"}, {"R3", "1960"}});
    });
    EXPECT_EQ(wert(*dlg, 2), QStringLiteral("3.0"));
    QTest::mouseClick(Knopf(*dlg, QStringLiteral("OK")), Qt::LeftButton);
    ASSERT_EQ(dlg->result(), QDialog::Accepted);

    PruefDialogEingabe wieder = eingabe;
    wieder.ergebnis = dlg->Ausgabe().ergebnis;
    wieder.texte = dlg->Ausgabe().texte;
    std::unique_ptr<CPruefDialog> zweiter = f.oeffne(wieder);
    rechne(*zweiter, [](CBerechnungsblattDlg& blatt) { Leere(blatt, "R2"); });
    EXPECT_EQ(wert(*zweiter, 1), QString());
    EXPECT_EQ(wert(*zweiter, 2), QString());
    EXPECT_EQ(wert(*zweiter, 3), QString());
  }
}

// A water absorption of exactly 0 (M1 = M4) counts in the mean as any other value: through the
// three-sample dialogs and the standard dialog of test 6, with the verdict a lab computing by hand
// signs.
TEST(Rechenblaetter, AWaterAbsorptionOfZeroCountsInTheDialogsMean) {
  static const CMaterialDaten material;
  const auto pyknometer = [](std::initializer_list<const char*> m1) {
    Getippt g;
    int c = 1;
    for (const char* m : m1) {
      const QString s = QStringLiteral("_%1").arg(c++);
      g.push_back({"d1" + s, "500"});
      g.push_back({"d2" + s, "1500"});
      g.push_back({"d4" + s, "1600"});
      g.push_back({"d5" + s, "2220"});
      g.push_back({"d6" + s, QString::fromLatin1(m)});
    }
    return g;
  };
  const auto korb = [](std::initializer_list<const char*> m1) {
    Getippt g;
    int c = 1;
    for (const char* m : m1) {
      const QString s = QStringLiteral("_%1").arg(c++);
      g.push_back({"d4" + s, "1000"});
      g.push_back({"d5" + s, "620"});
      g.push_back({"d6" + s, QString::fromLatin1(m)});
    }
    return g;
  };
  struct Fall {
    int nr;
    Getippt getippt;
    std::vector<QString> werte;  // the four water absorptions in the dialog
    QString mittel;
  };
  const Fall faelle[] = {
      // M4 1000.00 g, M1 1000.00 / 1010.00 / 1010.00 / 1010.00: by hand (0 + 1 + 1 + 1) / 4 = 0.75.
      {7, pyknometer({"1000", "1010", "1010", "1010"}), {"0.0", "1.0", "1.0", "1.0"}, "0.8"},
      {8, korb({"1000", "1010", "1010", "1010"}), {"0.0", "1.0", "1.0", "1.0"}, "0.8"},
      {7, pyknometer({"1000", "1000", "1000", "1000"}), {"0.0", "0.0", "0.0", "0.0"}, "0.0"},
      {8, korb({"1000", "1000", "1000", "1000"}), {"0.0", "0.0", "0.0", "0.0"}, "0.0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    PruefDialogEingabe eingabe;
    eingabe.zeile = FormatierePruefverfahren(SuchePruefverfahren(f.nr));
    eingabe.schluessel = GetField(eingabe.zeile, '|', 3);
    eingabe.material = &material;
    C_PCDlg_3rohwasser dlg(f.nr, eingabe);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
      QTest::qWait(20);
      EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
      TippeAlle(*blatt, f.getippt);
      EXPECT_EQ(Feld(*blatt, "wa1")->text(), QStringLiteral("0.0"));
      QTest::mouseClick(Knopf(*blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    QTest::mouseClick(Knopf(dlg, QStringLiteral("berechnen")), Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Feld(dlg, QStringLiteral("wert%1").arg(13 + i))->text(), f.werte[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(Feld(dlg, QStringLiteral("mittel4"))->text(), f.mittel);
    QTest::mouseClick(Knopf(dlg, QStringLiteral("OK")), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_NE(dlg.Ausgabe().ergebnis.find(f.mittel.toStdString() + ";]"), std::string::npos) << dlg.Ausgabe().ergebnis;
  }

  // Test 6 on the pycnometer sheet, 0.0 / 0.6 / 0.6 / 0.7: 0.475 gives 0.5 and WA24 0,5, not
  // 0.6 and WA24 1 from the three columns with a mass gain alone.
  CMaterialDaten wa;
  wa.LeseZeilen(std::vector<std::string>{
      "BEZEICHNUNG=Splitt 8/11", "VORSCHRIFT_START", "ID=01",
      "WASSERAUFNAHME=|1|WA~<t>~24~<n>~1|LE_1|[WA~<t>~24~<n>~0,5@LE_0,5][WA~<t>~24~<n>~1@LE_1]|", "VORSCHRIFT_STOPP"});
  static const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  Ergebnisdialog ergebnis(6, "", "", &wa, &vorschriften);
  ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
    TippeAlle(blatt, pyknometer({"1000", "1006", "1006", "1007"}));
    EXPECT_EQ(Feld(blatt, "wa1")->text(), QStringLiteral("0.0"));
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("0.0"));
  EXPECT_EQ(ergebnis.Wert(4), QStringLiteral("0.7"));
  EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("0.5"));
  ergebnis.Ok();
  const std::string text = ergebnis.dlg->Ausgabe().proVorschrift.at("01");
  EXPECT_NE(text.find("WA~<t>~24~<n>~0,5|ja"), std::string::npos) << text;
}

// The dialogs with fields of their own average a sheet's values unrounded too, also when opened
// again on what they stored; a sheet run again with a typo empties the values it fills.
TEST(Rechenblaetter, OtherResultDialogsAverageASheetsValuesUnrounded) {
  static const CMaterialDaten material;
  struct Fall {
    int nr;
    std::function<std::unique_ptr<CPruefDialog>(const PruefDialogEingabe&)> oeffne;
    QString knopf;
    Getippt getippt;
    std::vector<std::pair<QString, QString>> mittel;  // field, mean
    std::pair<QString, QString> tippfehler;
    std::vector<QString> felder;  // the fields the sheet fills
  };
  const auto felder = [](const QString& muster, std::initializer_list<int> a, std::initializer_list<int> b) {
    std::vector<QString> f;
    for (const int i : a)
      for (const int j : b) f.push_back(muster.arg(i).arg(j));
    return f;
  };
  std::vector<QString> rohWasser;
  for (int i = 1; i <= 16; ++i) rohWasser.push_back(QStringLiteral("wert%1").arg(i));
  std::vector<QString> schuettel;
  for (int z = 0; z < 3; ++z)
    for (int p = 0; p < 3; ++p) schuettel.push_back(QStringLiteral("wert%1").arg(SchuettelFeld(0, z, p)));
  Getippt abrieb;
  for (int p = 1; p <= 3; ++p) {
    abrieb.push_back({QString::fromStdString(SchuettelabriebZelle(9, p)), "100"});
    abrieb.push_back({QString::fromStdString(SchuettelabriebZelle(12, p)), "96.554"});
  }
  const std::vector<Fall> faelle = {
      {7,
       [](const PruefDialogEingabe& e) { return std::make_unique<C_PCDlg_3rohwasser>(7, e); },
       "berechnen",
       Pyknometer(),
       {{"mittel1", "2.55"}, {"mittel4", "1.4"}},
       {"d6_2", "1014,5z"},
       rohWasser},
      // 975.4, 975.4 and 975.8 g above 4 mm of 1000.0 g: 2.46, 2.46 and 2.42 % chipping.
      {47,
       [](const PruefDialogEingabe& e) { return std::make_unique<C_PCDlg_widerstandfrost>(47, e); },
       "berechnung1",
       {{"t1", "1000"}, {"g1", "975.4"}, {"t2", "1000"}, {"g2", "975.4"}, {"t3", "1000"}, {"g3", "975.8"}},
       {{"mittel1", "2.4"}},
       {"g3", "975,8O"},
       felder(QStringLiteral("wert%1_%2"), {1, 2}, {1, 2, 3})},
      // 3.446 % abrasion in each sample, shown as 3.45.
      {83,
       [](const PruefDialogEingabe& e) { return std::make_unique<C_PCDlg_schuettelabrieb>(83, true, e); },
       "berechnen1",
       abrieb,
       {{QStringLiteral("mittel%1").arg(SchuettelMittelFeld(0, 2)), "3.4"}},
       {QString::fromStdString(SchuettelabriebZelle(12, 3)), "96,55A"},
       schuettel},
      {22,
       [](const PruefDialogEingabe& e) { return std::make_unique<C_PCDlg_la_sz>(22, 21, e); },
       "berechnen2",
       Schlag(),
       {{"mittel2", "43.2"}},
       {"masse3_4", "15,9x"},
       felder(QStringLiteral("wert%1_%2"), {2}, {1, 2, 3})},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    PruefDialogEingabe eingabe;
    eingabe.zeile = FormatierePruefverfahren(SuchePruefverfahren(f.nr));
    eingabe.schluessel = GetField(eingabe.zeile, '|', 3);
    eingabe.material = &material;
    const auto zeige = [](CPruefDialog& dlg) {
      dlg.show();
      dlg.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
    };
    const auto rechne = [](CPruefDialog& dlg, const QString& knopf, std::function<void(CBerechnungsblattDlg&)> aktion) {
      BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
        QTest::qWait(20);
        EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
        aktion(*blatt);
        QTest::mouseClick(Knopf(*blatt, QStringLiteral("OK")), Qt::LeftButton);
      });
      QTest::mouseClick(Knopf(dlg, knopf), Qt::LeftButton);
    };
    std::unique_ptr<CPruefDialog> dlg = f.oeffne(eingabe);
    zeige(*dlg);
    rechne(*dlg, f.knopf, [&](CBerechnungsblattDlg& blatt) { TippeAlle(blatt, f.getippt); });
    for (const auto& [feld, mittel] : f.mittel) EXPECT_EQ(Feld(*dlg, feld)->text(), mittel) << feld.toStdString();
    QTest::mouseClick(Knopf(*dlg, QStringLiteral("OK")), Qt::LeftButton);
    ASSERT_EQ(dlg->result(), QDialog::Accepted);

    PruefDialogEingabe wieder = eingabe;
    wieder.ergebnis = dlg->Ausgabe().ergebnis;
    wieder.texte = dlg->Ausgabe().texte;
    std::unique_ptr<CPruefDialog> zweiter = f.oeffne(wieder);
    zeige(*zweiter);
    for (const auto& [feld, mittel] : f.mittel) EXPECT_EQ(Feld(*zweiter, feld)->text(), mittel) << feld.toStdString();
    rechne(*zweiter, f.knopf,
           [&](CBerechnungsblattDlg& blatt) { Tippe(blatt, f.tippfehler.first, f.tippfehler.second); });
    for (const QString& feld : f.felder) EXPECT_EQ(Feld(*zweiter, feld)->text(), QString()) << feld.toStdString();
    for (const auto& [feld, mittel] : f.mittel)
      EXPECT_EQ(Feld(*zweiter, feld)->text(), QString()) << feld.toStdString();
  }
}

// Every sheet of these families is found under the class name the dispatch table uses.
TEST(Rechenblaetter, EverySheetIsFoundByItsName) {
  for (const char* name :
       {"C_PC_B_Rohdichte_Standard", "C_PC_B_RohdichteFueller", "C_PC_B_Schuettdichte", "C_B_PCDlg_GrobeOrgVerunr",
        "C_B_PCDlg_Muschelgehalt", "C_PC_B_Verschleiss", "C_PC_B_Wasseraufn_Verwitterung", "C_PC_B_Fueller_Wasserloes",
        "C_PC_B_Wasserempf_Fueller", "C_B_PCDlg_EinwaageRueckwaage", "C_B_PCDlg_LASplittSchotter", "C_B_PCDlg_Polieren",
        "C_PCDlg_B_Schuettelabrieb", "C_B_PCDlg_FrostBerech2"})
    EXPECT_TRUE(static_cast<bool>(SucheEinzelberechnungsBlatt(name))) << name;
  for (const int nr : {2, 4, 9, 15, 25, 31, 33, 36, 37, 38, 40, 63, 74, 79, 80, 89, 90, 94, 97, 101}) {
    Ergebnisdialog ergebnis(nr, "");
    EXPECT_TRUE(Knopf(*ergebnis.dlg, QStringLiteral("berechnen"))->isEnabled()) << nr;
  }
}

}  // namespace

}  // namespace kalmora

namespace kalmora {

namespace {

// Values computed from typed masses and temperatures that are exact ties by hand, typed into the
// sheets as a tester does: each is shown, handed back and judged as the lab computes it by hand,
// rounded up, though binary arithmetic holds it just below the tie.
TEST(Rechenblaetter, TiesComputedFromTypedMassesRoundUpAsByHand) {
  // Water absorption, pycnometer sheet of test 6: M4 1000.00 g, M1 1002.63 / 1007.92 / 1004.54 /
  // 1006.91 g: 0.263, 0.792, 0.454 and 0.691 %, a mean of exactly 0.55: 0.6, WA24 1, not met
  // against WA24 0,5.
  CMaterialDaten wa;
  wa.LeseZeilen(std::vector<std::string>{
      "BEZEICHNUNG=Splitt 8/11", "VORSCHRIFT_START", "ID=01",
      "WASSERAUFNAHME=|1|WA~<t>~24~<n>~0,5|LE_0,5|[WA~<t>~24~<n>~0,5@LE_0,5][WA~<t>~24~<n>~1@LE_1]|",
      "VORSCHRIFT_STOPP"});
  static const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  {
    Ergebnisdialog ergebnis(6, "", "", &wa, &vorschriften);
    ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
      const char* const m1[] = {"1002.63", "1007.92", "1004.54", "1006.91"};
      for (int c = 1; c <= 4; ++c) {
        const QString s = QStringLiteral("_%1").arg(c);
        Tippe(blatt, "d1" + s, "500.00");
        Tippe(blatt, "d2" + s, "1500.00");
        Tippe(blatt, "d4" + s, "1600.00");
        Tippe(blatt, "d5" + s, "2220.00");
        Tippe(blatt, "d6" + s, QString::fromLatin1(m1[c - 1]));
      }
      EXPECT_EQ(Feld(blatt, "wa2")->text(), QStringLiteral("0.8"));
      QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("0.6"));
    ergebnis.Ok();
    const std::string text = ergebnis.dlg->Ausgabe().proVorschrift.at("01");
    EXPECT_NE(text.find("WA~<t>~24~<n>~1|nein"), std::string::npos) << text;
    EXPECT_NE(ergebnis.dlg->Ausgabe().ergebnis.find("0.6"), std::string::npos) << ergebnis.dlg->Ausgabe().ergebnis;
  }
  // Weigh-in sheet of test 37: 1000.0 g three times, residues 995.7 / 995.2 / 989.6 g: losses
  // 0.43, 0.48 and 1.04 %, a mean of exactly 0.65: 0.7.
  {
    Ergebnisdialog ergebnis(37, "");
    ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
      const char* const r[] = {"995.7", "995.2", "989.6"};
      for (int z = 1; z <= 3; ++z) {
        Tippe(blatt, QStringLiteral("E%1").arg(z), "1000.0");
        Tippe(blatt, QStringLiteral("R%1").arg(z), QString::fromLatin1(r[z - 1]));
      }
      EXPECT_EQ(Feld(blatt, "mw3")->text(), QStringLiteral("0.7"));
      QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis.Istwert(), QStringLiteral("0.7"));
  }
  // Ring and ball (test 77): trials 47.6 / 52.6 and 57.3 / 52.4 °C, a rise of 4.75: to the
  // nearest half degree 2 x 4.75 = 9.5 gives 10 halves, 5.0.
  {
    Ergebnisdialog ergebnis(77, "");
    ergebnis.Berechne([&](CBerechnungsblattDlg& blatt) {
      Tippe(blatt, "a1", "47.6");
      Tippe(blatt, "a2", "52.6");
      Tippe(blatt, "b1", "57.3");
      Tippe(blatt, "b2", "52.4");
      EXPECT_EQ(Feld(blatt, "erhoehung")->text(), QStringLiteral("5.0"));
      QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis.Wert(1), QStringLiteral("5.0"));
  }
}

}  // namespace

}  // namespace kalmora
