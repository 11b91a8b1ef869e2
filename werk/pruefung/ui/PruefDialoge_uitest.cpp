// The result dialogs with sheets of their own, driven directly: a sheet that exists enables its
// button and its results land in the fields; stored results open as they were.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/ComboTextStore.h"
#include "common/Fields.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/ui/Bildschirm.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/anforderung/SollListe.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/Schlagversuch.h"
#include "werk/pruefung/ui/PCDlg3RohWasser.h"
#include "werk/pruefung/ui/PCDlgABeachafFueller.h"
#include "werk/pruefung/ui/PCDlgAffinitaet.h"
#include "werk/pruefung/ui/PCDlgCbr.h"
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

// Types `text` over the field's text (an empty one deletes it) and leaves the field.
void Tippe(QLineEdit* feld, const QString& text) {
  feld->setFocus();
  feld->selectAll();
  if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Delete);
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

// OK over a marked value: one message naming `wert`, and the dialog stays open.
void OkWirdAbgewiesen(QDialog& d, const QString& wert) {
  uitest::MeldungsProtokoll protokoll;
  Ok(d);
  ASSERT_EQ(protokoll.meldungen.size(), 1u) << "OK closed without a word";
  EXPECT_TRUE(protokoll.meldungen[0].text.contains(wert)) << protokoll.meldungen[0].text.toStdString();
  EXPECT_TRUE(d.isVisible());
  EXPECT_NE(d.result(), QDialog::Accepted);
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

// The change of strength is rounded once from the rows' unrounded means, also when the dialog is
// opened again on what it stored. Impact sheet: retained masses 255, 81, 36, 45, 20 and 28 g give
// 21.849472 in each trial (shown 21.85, mean 21.8); row 3 typed 20.05 (mean 20.1): 1.8, not
// 21.8 - 20.1. Los Angeles sheet, 5000 g with 3880 and 4020 g retained: 22.4 and 19.6 (shown 22
// and 20): 14 %, not 10. With 3477 g retained, 30.46 (the sheet shows 30.5, the row 30): 55 %;
// the row typed over as 31, which the sheet's 30.5 also rounds to, is the user's own: 58 %, also
// when opened again.
TEST(PruefDialoge, PairedChangeOfStrengthIsRoundedOnceAlsoWhenOpenedAgain) {
  struct Fall {
    int nr;
    std::vector<kalmora::BlattWerte> blaetter;  // what the sheets of rows 2 and 3 are given, in turn
    std::vector<std::pair<const char*, const char*>> getippt;
    std::array<const char*, 2> mittel;  // rows 2 and 3
    const char* ergebnis;
  };
  kalmora::BlattWerte schlag;
  const char* const massen[] = {"255", "81", "36", "45", "20", "28"};
  for (int t = 1; t <= 3; ++t)
    for (int r = 0; r < 6; ++r) schlag["masse" + std::to_string(t) + "_" + std::to_string(r)] = massen[r];
  const Fall faelle[] = {
      {22, {schlag}, {{"wert3_1", "20.05"}, {"wert3_2", "20.05"}, {"wert3_3", "20.05"}}, {"21.8", "20.1"}, "1.8"},
      {19, {{{"E", "5000"}, {"R", "3880"}}, {{"E", "5000"}, {"R", "4020"}}}, {}, {"22", "20"}, "14"},
      {19, {{{"E", "5000"}, {"R", "3477"}}, {{"E", "5000"}, {"R", "4020"}}}, {}, {"30", "20"}, "55"},
      {19, {{{"E", "5000"}, {"R", "3477"}}, {{"E", "5000"}, {"R", "4020"}}}, {{"wert2_1", "31"}}, {"31", "20"}, "58"},
  };
  CMaterialDaten material;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    std::size_t lauf = 0;
    const auto blaetter = [&](std::string_view name) -> EinzelberechnungsBlatt {
      if (name != "CSchlagversuchDlg" && name != "C_B_PCDlg_LASplittSchotter") return {};
      return [&, name](QWidget*, const EinzelberechnungsEingabe& ein, kalmora::EinzelberechnungsAusgabe& aus) {
        kalmora::BlattBeschreibung blatt = name == "CSchlagversuchDlg" ? kalmora::SchlagversuchBlatt()
                                                                       : kalmora::LASplittSchotterBlatt(ein.pruefNr, 0);
        blatt.pruefNr = ein.pruefNr;
        aus = kalmora::BlattAusgabe(blatt, f.blaetter.at(lauf++));
        return true;
      };
    };
    C_PCDlg_la_sz dlg(f.nr, f.nr - 1, Eingabe(f.nr, material));
    dlg.SetzeBlattSuche(blaetter);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (std::size_t i = 0; i < f.blaetter.size(); ++i)
      QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("berechnen%1").arg(i + 2)), Qt::LeftButton);
    for (const auto& [feld, text] : f.getippt) Tippe(Feld(dlg, feld), QString::fromUtf8(text));
    EXPECT_EQ(Feld(dlg, "mittel2")->text(), QString::fromUtf8(f.mittel[0]));
    EXPECT_EQ(Feld(dlg, "mittel3")->text(), QString::fromUtf8(f.mittel[1]));
    EXPECT_EQ(Feld(dlg, "ergebnis")->text(), QString::fromUtf8(f.ergebnis));
    Ok(dlg);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const std::string& ergebnis = dlg.Ausgabe().ergebnis;
    EXPECT_NE(ergebnis.find(std::string("][") + f.ergebnis + "]"), std::string::npos) << ergebnis;

    kalmora::PruefDialogEingabe wieder = Eingabe(f.nr, material, ergebnis);
    wieder.texte = dlg.Ausgabe().texte;
    C_PCDlg_la_sz zweiter(f.nr, f.nr - 1, wieder);
    zweiter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zweiter));
    EXPECT_EQ(Feld(zweiter, "mittel2")->text(), QString::fromUtf8(f.mittel[0]));
    EXPECT_EQ(Feld(zweiter, "ergebnis")->text(), QString::fromUtf8(f.ergebnis));
    Ok(zweiter);
    EXPECT_EQ(zweiter.Ausgabe().ergebnis, ergebnis);
  }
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
  EXPECT_EQ(wert6->text(), QStringLiteral("85.4"));  // as typed, never rounded
  QTest::keyClicks(wert24, QStringLiteral("8O"));
  QTest::keyClick(wert24, Qt::Key_Tab);
  EXPECT_EQ(wert24->text(), QStringLiteral("8O"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(wert24));
  EXPECT_FALSE(IstAlsKeineZahlMarkiert(wert6));
  // OK names it instead of storing nothing in its place.
  OkWirdAbgewiesen(dlg, QStringLiteral("„8O“"));
  Tippe(wert24, QString());
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const std::string& ergebnis = dlg.Ausgabe().ergebnis;
  EXPECT_NE(ergebnis.find("|6/85.4 12/ 24/ 36/ 72/ |50/70|"), std::string::npos) << ergebnis;
  EXPECT_EQ(ergebnis.find("24/0"), std::string::npos) << ergebnis;
}

// A coated share no sample can have (101 %, -1 %) stays as typed, is marked and named in the hint
// as the other dialogs name an impossible value, and leaves the test unjudged; typed again as a
// possible value, mark and hint go and the list is judged.
TEST(PruefDialoge, AffinityShareOutsideNoughtToHundredIsNamedAndNotJudged) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"VORSCHRIFT_START", "ID=01", "AFFINITAET=||NURERMITTELN|NURERMITTELN|",
                                               "VORSCHRIFT_STOPP"});
  // As the hub opens it: with test number 0.
  C_PCDlg_affinitaet dlg(0, Eingabe(52, material));
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  auto* bitumen = dlg.findChild<QComboBox*>(QStringLiteral("bitumen"));
  ASSERT_NE(bitumen, nullptr);
  bitumen->setEditText(QStringLiteral("50/70"));
  auto* liste = dlg.findChild<CSollListCtrl_eineAnford*>();
  ASSERT_NE(liste, nullptr);
  auto* hinweis = dlg.findChild<CZahlHinweis*>();
  ASSERT_NE(hinweis, nullptr);
  const auto urteil = [liste] { return liste->Liste().Text(0, CSollListe_eineAnford::kSpalteErfuellt); };

  Tippe(Feld(dlg, "wert6"), QStringLiteral("85"));
  EXPECT_EQ(urteil(), "ermittelt");
  Tippe(Feld(dlg, "wert12"), QStringLiteral("101"));
  Tippe(Feld(dlg, "wert24"), QStringLiteral("-1"));
  for (const auto& [name, wert] : {std::pair{"wert12", "101"}, std::pair{"wert24", "-1"}}) {
    SCOPED_TRACE(name);
    QLineEdit* feld = Feld(dlg, QString::fromLatin1(name));
    const QString grund = QStringLiteral("Einzelwert „%1“ (möglich: 0 bis 100 %)").arg(QString::fromLatin1(wert));
    EXPECT_EQ(feld->text(), QString::fromLatin1(wert));
    EXPECT_TRUE(IstAlsUnmoeglichMarkiert(feld));
    EXPECT_TRUE(feld->toolTip().contains(grund)) << feld->toolTip().toStdString();
    EXPECT_TRUE(hinweis->text().startsWith(QStringLiteral("Nicht möglich: ")));
    EXPECT_TRUE(hinweis->text().contains(grund)) << hinweis->text().toStdString();
  }
  EXPECT_FALSE(IstAlsUnmoeglichMarkiert(Feld(dlg, "wert6")));
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_EQ(urteil(), "");

  Tippe(Feld(dlg, "wert12"), QStringLiteral("100"));
  Tippe(Feld(dlg, "wert24"), QStringLiteral("0"));
  EXPECT_FALSE(IstAlsUnmoeglichMarkiert(Feld(dlg, "wert12")));
  EXPECT_FALSE(IstAlsUnmoeglichMarkiert(Feld(dlg, "wert24")));
  EXPECT_FALSE(hinweis->isVisible());
  EXPECT_EQ(urteil(), "ermittelt");
}

// A filler record whose stored share is damaged opens with it as stored and marked, never as 0,
// and OK stores no value for it.
TEST(PruefDialoge, FillerShareStoredDamagedOpensMarkedAndIsNotStoredAsZero) {
  CMaterialDaten material;
  CComboTextStore texte;
  C_PCDlg_ABeachafFueller dlg(92, Eingabe(92, material, "[1][x|||10;2x0;30;40;gleichförmig;vereinzelt;keine;glatt;]"),
                              &texte);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QLineEdit* anteil2 = Feld(dlg, "anteil2");
  EXPECT_EQ(anteil2->text(), QStringLiteral("2x0"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(anteil2));
  // OK names it; emptied, nothing is stored in its place.
  OkWirdAbgewiesen(dlg, QStringLiteral("„2x0“"));
  Tippe(anteil2, QString());
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const std::string& ergebnis = dlg.Ausgabe().ergebnis;
  EXPECT_NE(ergebnis.find("10;;30;40;"), std::string::npos) << ergebnis;
  EXPECT_EQ(ergebnis.substr(0, 3), "[0]") << ergebnis;
}

// A softening point typed with a letter stays as typed and marked; no rise or index is made of
// it, and it is stored as no value, never as 0 or its leading digits.
TEST(PruefDialoge, SofteningPointThatIsNotANumberGivesNoIndexAndIsNotStored) {
  CMaterialDaten material;
  CComboTextStore texte;
  C_PCDlg_StabiIndexfueller dlg(78, Eingabe(78, material, "[1][x|||47.5;62.0;70.0;75.0;]"), &texte);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QLineEdit* ep2 = Feld(dlg, "erweichung2");
  ep2->setFocus();
  ep2->selectAll();
  QTest::keyClicks(ep2, QStringLiteral("7O"));
  QTest::keyClick(ep2, Qt::Key_Tab);
  EXPECT_EQ(ep2->text(), QStringLiteral("7O"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(ep2));
  EXPECT_EQ(Feld(dlg, "index")->text(), QString());
  EXPECT_EQ(Feld(dlg, "anstieg2")->text(), QString());
  OkWirdAbgewiesen(dlg, QStringLiteral("„7O“"));
  Tippe(ep2, QString());
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const std::string& ergebnis = dlg.Ausgabe().ergebnis;
  EXPECT_NE(ergebnis.find("47.5;62.0;;75.0;"), std::string::npos) << ergebnis;
}

// OK over a value the dialog has just named (one its test cannot give, or a typo) tells the user
// which and keeps the dialog open, so nothing is dropped unseen; mended, OK stores it. As a user
// met it: the Proctor dialog's total dry density "-2", series F's water absorption "12a" of the
// shaking abrasion of sand, and the filler stability index's softening point of bitumen "12a",
// which is also named under the values.
TEST(PruefDialoge, OkOverANamedValueTellsTheUserAndKeepsTheDialogOpen) {
  using Baue = std::function<std::unique_ptr<CPruefDialog>(kalmora::PruefDialogEingabe)>;
  struct Fall {
    const char* name;
    int nr;
    Baue baue;
    std::vector<std::pair<const char*, const char*>> vorher;
    const char* feld;
    const char* falsch;
    const char* meldung;  // what the message says of it
    const char* richtig;
    const char* gespeichert;  // part of the stored result once mended
  };
  const Fall faelle[] = {
      {"Proctor",
       10,
       [](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_proctor>(0, std::move(e), nullptr, ""); },
       {{"wOhne", "6.5"}, {"wGes", "6.5"}, {"rhoOhne", "2.1"}},
       "rhoGes",
       "-2",
       "Trockendichte, Überkorn ges „-2“ (möglich: über 0 Mg/m³)",
       "2.15",
       "6.5 6.5 2.10 2.15"},
      {"shaking abrasion",
       99,
       [](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_schuettelabrieb>(99, false, std::move(e)); },
       {{"wert0", "1.2"}, {"wert1", "1.3"}},
       "wert10",
       "12a",
       "„12a“",
       "1.1",
       "1.20;1.30;;;;;;;;;1.10;"},
      {"filler stability index",
       78,
       [](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_StabiIndexfueller>(78, std::move(e)); },
       {{"erweichung1", "68"}, {"erweichung2", "70"}, {"erweichung3", "75"}},
       "erweichung0",
       "12a",
       "„12a“",
       "47.5",
       "47.5;68.0;70.0;75.0;"},
  };
  CMaterialDaten material;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    uitest::MeldungsProtokoll protokoll;
    const std::unique_ptr<CPruefDialog> dlg = f.baue(Eingabe(f.nr, material));
    dlg->show();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    for (const auto& [name, text] : f.vorher) Tippe(Feld(*dlg, QString::fromLatin1(name)), QString::fromUtf8(text));
    QLineEdit* feld = Feld(*dlg, QString::fromLatin1(f.feld));
    Tippe(feld, QString::fromUtf8(f.falsch));
    auto* hinweis = dlg->findChild<CZahlHinweis*>();
    ASSERT_NE(hinweis, nullptr) << "named under the values";
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8(f.falsch))) << hinweis->text().toStdString();

    Ok(*dlg);
    ASSERT_EQ(protokoll.meldungen.size(), 1u) << "OK closed without a word";
    EXPECT_TRUE(protokoll.meldungen[0].text.contains(QString::fromUtf8(f.meldung)))
        << protokoll.meldungen[0].text.toStdString();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(feld->text(), QString::fromUtf8(f.falsch)) << "kept as typed";
    EXPECT_TRUE(feld->hasFocus());

    Tippe(feld, QString::fromUtf8(f.richtig));
    Ok(*dlg);
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(protokoll.meldungen.size(), 1u);
    EXPECT_NE(dlg->Ausgabe().ergebnis.find(f.gespeichert), std::string::npos) << dlg->Ausgabe().ergebnis;
  }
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
  EXPECT_TRUE(wert->toolTip().contains(QStringLiteral("Einzelwert „-14“ (möglich: 0 bis 100 %)")))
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

// Values a record holds past what its dialog counts: a sixth value in each row of the two classes
// (five fields each), values in the fields a paired test with one value per row does not use,
// values in the row of the frost test without a second fraction. The dialog names them, counts
// none of them and OK writes them back where they stood.
TEST(PruefDialoge, StoredValuesPastTheCountAreNamedAndKept) {
  using Baue = std::function<std::unique_ptr<CPruefDialog>(kalmora::PruefDialogEingabe)>;
  CMaterialDaten material;
  struct Fall {
    int nr;
    Baue baue;
    std::string ergebnis;
    std::vector<std::pair<int, int>> stellen;  // group and field that keep the values
    const char* mittel;                        // a field of the mean counted
    const char* mittelWert;
    const char* hinweis;
  };
  const Fall faelle[] = {
      {12,
       [](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_Std2Klassen>(12, 13, std::move(e)); },
       "[1][x|03.2024|0/32|10 11 12 13 14 40][19][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][][20 22 24 26 28 50|28|9]"
       "[{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}]",
       {{1, 3}, {6, 0}},
       "mittel1",
       "12",
       "Gespeichert sind weitere Einzelwerte „40“, „50“: Der Prüfkatalog sieht 5 Einzelwerte je Reihe vor. Sie "
       "zählen nicht zum Istwert und bleiben beim OK gespeichert."},
      {17,
       [](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_la_sz>(17, 16, std::move(e)); },
       "[1][x|03.2024|8/11|6.0 6.5 7.0 25 26 27 20 21 22 6.0 25 20][5][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]",
       {{1, 3}},
       "mittel2",
       "25",
       "Gespeichert sind weitere Einzelwerte „6.5“, „7.0“, „26“, „27“, „21“, „22“: Die Prüfung hat einen Einzelwert "
       "je Zeile. Sie zählen nicht zum Istwert und bleiben beim OK gespeichert."},
      {51,
       [](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_widerstandfrost>(51, std::move(e)); },
       "[1][x|03.2024|8/11|||1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0 9.0][2.0|5.0|8.0|9.0][][{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|"
       "{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}|{{SOLL3}}|{{IST3}}|{{ERFUELLT3}}][Wasser]",
       {{1, 5}},
       "mittel1",
       "2.0",
       "Gespeichert sind weitere Einzelwerte „4.0“, „5.0“, „6.0“: Die Prüfung hat keine zweite Fraktion. Sie zählen "
       "nicht zum Istwert und bleiben beim OK gespeichert."},
      // The frost dialogs past their nine or six fields; test 51 in its unused row and after it.
      {47,
       [](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_widerstandfrost>(47, std::move(e)); },
       "[1][x|03.2024|8/11|||4.5 4.5 4.50 2.4 2.4 2.5 1.0 1.0 1.0 5.5][4.5|2.4|1.0|2.0][][{{SOLL0}}|{{IST0}}|"
       "{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}|{{SOLL3}}|{{IST3}}|"
       "{{ERFUELLT3}}][Wasser]",
       {{1, 5}},
       "mittel1",
       "4.5",
       "Gespeichert ist ein weiterer Einzelwert „5.5“: Die Prüfung hat drei Einzelwerte je Fraktion. Er zählt nicht "
       "zum Istwert und bleibt beim OK gespeichert."},
      {51,
       [](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_widerstandfrost>(51, std::move(e)); },
       "[1][x|03.2024|8/11|||1.0 2.0 3.0 9.9 8.8 7.7 7.0 8.0 9.0 6.6][2.0||8.0|9.0][][{{SOLL0}}|{{IST0}}|"
       "{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}|{{SOLL3}}|{{IST3}}|"
       "{{ERFUELLT3}}][Wasser]",
       {{1, 5}},
       "mittel3",
       "8.0",
       "Gespeichert sind weitere Einzelwerte „9.9“, „8.8“, „7.7“, „6.6“: Die Prüfung hat keine zweite Fraktion. Die "
       "Prüfung hat drei Einzelwerte je Fraktion. Sie zählen nicht zum Istwert und bleiben beim OK gespeichert."},
      {42,
       [](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_widerstandfrostSts>(42, std::move(e)); },
       "[1][x|03.2024|8/11|||4.4 4.4 4.5 2.5 2.5 2.5 7.7][4.4|2.5][][{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|{{SOLL1}}|"
       "{{IST1}}|{{ERFUELLT1}}][Wasser]",
       {{1, 5}},
       "mittel2",
       "2.5",
       "Gespeichert ist ein weiterer Einzelwert „7.7“: Die Prüfung hat drei Einzelwerte je Fraktion. Er zählt nicht "
       "zum Istwert und bleibt beim OK gespeichert."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    kalmora::PruefDialogEingabe e = Eingabe(f.nr, material, f.ergebnis);
    e.datumsText = "?datum?|1.0";
    std::unique_ptr<CPruefDialog> dlg = f.baue(e);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    const auto* hinweis = dlg->findChild<QLabel*>(QStringLiteral("ueberzaehlig"));
    EXPECT_TRUE(hinweis != nullptr && hinweis->isVisible());
    EXPECT_EQ(hinweis != nullptr ? hinweis->text().toStdString() : "(no note)", f.hinweis);
    EXPECT_EQ(Feld(*dlg, QString::fromLatin1(f.mittel))->text().toStdString(), f.mittelWert);
    Ok(*dlg);
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    for (const auto& [gruppe, feld] : f.stellen)
      EXPECT_EQ(ErgebnisFeld(dlg->Ausgabe().ergebnis, gruppe, feld), ErgebnisFeld(f.ergebnis, gruppe, feld))
          << dlg->Ausgabe().ergebnis;
  }
}

// The frost sum adds the grading's fines: where the grading gives none (no masses, or a grading
// its dialog refuses), the dialog says why the sum stays empty and unjudged.
TEST(PruefDialoge, FrostWithoutFinesOfTheGradingSaysWhyItsSumIsEmpty) {
  CMaterialDaten material;
  CComboTextStore texte;
  for (const auto& [fein, genannt] : {std::pair{"?datum?|", true}, std::pair{"?datum?|x", true},
                                      std::pair{"?datum?|1.0", false}, std::pair{"?datum?|0.0", false}}) {
    SCOPED_TRACE(fein);
    kalmora::PruefDialogEingabe e = Eingabe(47, material);
    e.datumsText = fein;
    C_PCDlg_widerstandfrost dlg(47, e, &texte);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const auto* hinweis = dlg.findChild<QLabel*>(QStringLiteral("ohneFeinanteil"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->isVisible(), genannt);
    if (genannt) {
      EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8("Die Summe bleibt leer")))
          << hinweis->text().toStdString();
      EXPECT_TRUE(bildschirm::PasstAufDenBildschirm(&dlg));
      EXPECT_TRUE(bildschirm::GezeichnetAufFoto("frost_ohne_feinanteil.png", {{&dlg, "Frost"}}));
    }
    dlg.reject();
  }
}

// A material whose regulation 01 requires each of `codes` at most 50, so that a value judged gives
// the status "1" and none judged "9".
CMaterialDaten VerlangtBisFuenfzig(const std::vector<const char*>& codes) {
  std::vector<std::string> zeilen = {"BEZEICHNUNG=RC 0/32", "VORSCHRIFT_START", "ID=01"};
  for (const char* code : codes) zeilen.push_back(std::string(code) + "=|1|Kat|LE_50||");
  zeilen.push_back("VORSCHRIFT_STOPP");
  CMaterialDaten material;
  material.LeseZeilen(zeilen);
  return material;
}

// Every value a dialog with fields of its own averages or judges keeps to the range its test's
// catalogue entry gives its row: typed outside, it stays as typed, is marked and named in the
// hint, its row has no mean, nothing is judged by it and it is not stored. The same field with a
// possible value is averaged and judged. One case per dialog and kind of value.
TEST(PruefDialoge, EveryValueADialogAveragesOrJudgesKeepsToTheRangeOfItsTest) {
  using Baue = std::function<std::unique_ptr<CPruefDialog>(kalmora::PruefDialogEingabe)>;
  const auto laSz = [](int nr) -> Baue {
    return [nr](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_la_sz>(nr, nr - 1, std::move(e)); };
  };
  const Baue frost = [](kalmora::PruefDialogEingabe e) {
    return std::make_unique<C_PCDlg_widerstandfrost>(47, std::move(e));
  };
  const Baue frostSts = [](kalmora::PruefDialogEingabe e) {
    return std::make_unique<C_PCDlg_widerstandfrostSts>(42, std::move(e));
  };
  const auto rohWasser = [](int nr) -> Baue {
    return [nr](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_3rohwasser>(nr, std::move(e)); };
  };
  const auto schuettel = [](int nr, bool einzelSerie) -> Baue {
    return [nr, einzelSerie](kalmora::PruefDialogEingabe e) {
      return std::make_unique<C_PCDlg_schuettelabrieb>(nr, einzelSerie, std::move(e));
    };
  };
  const Baue zweiKlassen = [](kalmora::PruefDialogEingabe e) {
    return std::make_unique<C_PCDlg_Std2Klassen>(12, 13, std::move(e));
  };
  CComboTextStore comboTexte;
  const Baue cbr = [&comboTexte](kalmora::PruefDialogEingabe e) {
    return std::make_unique<C_PCDlg_cbr>(11, std::move(e), &comboTexte);
  };
  using Felder = std::vector<std::pair<const char*, const char*>>;
  const Felder rohWasserZeilen = {{"wert1", "2.65"}, {"wert5", "2.70"}, {"wert9", "2.68"}, {"wert13", "0.5"}};
  // Series E: water absorption, a swelling below 0 (a specimen that shrinks) and abrasion.
  const Felder serieE = {{"wert0", "1.2"}, {"wert3", "-0.5"}, {"wert7", "3"}};
  Felder serien = serieE;
  serien.insert(serien.end(), {{"wert10", "1.1"}, {"wert13", "0.2"}, {"wert17", "3.1"}});
  struct Fall {
    const char* name;
    int nr;
    Baue baue;
    std::vector<const char*> verlangt;
    Felder vorher;  // possible values typed first
    const char* feld;
    const char* unmoeglich;
    const char* moeglich;
    const char* bereich;  // as the hint names it
    const char* mittel;   // the field of the row's mean; nullptr: a dialog of one value
    const char* bezeichnung = "Einzelwert";
  };
  const Fall faelle[] = {
      {"paired LA, mass loss",
       17,
       laSz(17),
       {"HITZEBEANSPRUCHUNG_LAU"},
       {},
       "wert1_1",
       "-10",
       "0,8",
       "(möglich: 0 bis 100 M.-%)",
       "mittel1"},
      {"paired LA, LA after heating",
       17,
       laSz(17),
       {"HITZEBEANSPRUCHUNG_LA"},
       {{"wert3_1", "20"}},
       "wert2_1",
       "1e5",
       "25",
       "(möglich: 0 bis 100 M.-%)",
       "mittel2"},
      {"paired impact, impact value before",
       22,
       laSz(22),
       {"HITZEBEANSPRUCHUNG_SZ"},
       {{"wert2_1", "21.50"}, {"wert2_2", "22.10"}, {"wert2_3", "21.90"}, {"wert3_1", "19.80"}, {"wert3_3", "20"}},
       "wert3_2",
       "-10",
       "20,2",
       "(möglich: 0 bis 100 M.-%)",
       "mittel3"},
      {"frost, loss 0.71-4",
       47,
       frost,
       {"WIDERST_FROST_RC_4"},
       {},
       "wert1_1",
       "1e5",
       "1,5",
       "(möglich: 0 bis 100 M.-%)",
       "mittel1"},
      {"frost of two rows, loss <= 0.71",
       42,
       frostSts,
       {"WIDERST_FROST_RC_STS_71"},
       {},
       "wert2_2",
       "-10",
       "1",
       "(möglich: 0 bis 100)",
       "mittel2"},
      {"densities, particle density",
       7,
       rohWasser(7),
       {"3ROHDICHTEWASSER"},
       rohWasserZeilen,
       "wert2",
       "-2.65",
       "2,66",
       "(möglich: über 0)",
       "mittel1"},
      {"densities, water absorption",
       8,
       rohWasser(8),
       {"3ROHWASSERKORB"},
       rohWasserZeilen,
       "wert14",
       "-0,01",
       "0,4",
       "(möglich: ab 0)",
       "mittel4"},
      {"shaking abrasion, water absorption",
       83,
       schuettel(83, true),
       {"SCHUETTELABRIEB_FUELLER"},
       serieE,
       "wert1",
       "-10",
       "1.4",
       "(möglich: ab 0)",
       "mittel0"},
      {"shaking abrasion, abrasion of series F",
       99,
       schuettel(99, false),
       {"SCHUETTELABRIEB_SAND"},
       serien,
       "wert18",
       "1e5",
       "3,2",
       "(möglich: 0 bis 100)",
       "mittel7"},
      {"two classes, CBR after 28 days",
       12,
       zweiKlassen,
       {"CBRKLASSED28"},
       {{"reihe1wert1", "12"}, {"reihe1wert2", "14"}, {"reihe1wert3", "13"}},
       "reihe2wert1",
       "-10",
       "10",
       "(möglich: 0 bis 100 %)",
       "mittel2"},
      // A CBR value is a per cent of the standard load; 1e9 once gave a mean of 200000032 and a
      // difference judged "ja", and 4000 typed for 40,00 was judged.
      {"two classes, CBR after 28 days, far too large",
       12,
       zweiKlassen,
       {"CBRKLASSED28"},
       {{"reihe1wert1", "40"}, {"reihe2wert2", "40"}, {"reihe2wert3", "40"}, {"reihe2wert4", "40"}},
       "reihe2wert1",
       "1e9",
       "40",
       "(möglich: 0 bis 100 %)",
       "mittel2"},
      {"two classes, CBR at the start, a slip of the decimal point",
       12,
       zweiKlassen,
       {"CBRKLASSE0"},
       {{"reihe2wert1", "40"}},
       "reihe1wert1",
       "4000",
       "40,00",
       "(möglich: 0 bis 100 %)",
       "mittel1"},
      // The CBR value itself, the same per cent.
      {"CBR, far too large", 11, cbr, {"CBR"}, {}, "cbr", "1e9", "40", "(möglich: 0 bis 100 %)", nullptr, "CBR-Wert"},
      {"CBR, a slip of the decimal point",
       11,
       cbr,
       {"CBR"},
       {},
       "cbr",
       "4000",
       "40,00",
       "(möglich: 0 bis 100 %)",
       nullptr,
       "CBR-Wert"},
      {"CBR below 0", 11, cbr, {"CBR"}, {}, "cbr", "-1", "0", "(möglich: 0 bis 100 %)", nullptr, "CBR-Wert"},
  };
  for (const Fall& f : faelle) {
    for (const bool moeglich : {false, true}) {
      const QString wert = QString::fromUtf8(moeglich ? f.moeglich : f.unmoeglich);
      SCOPED_TRACE(std::string(f.name) + ": " + wert.toStdString());
      const CMaterialDaten material = VerlangtBisFuenfzig(f.verlangt);
      const std::unique_ptr<CPruefDialog> dlg = f.baue(Eingabe(f.nr, material));
      dlg->show();
      dlg->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
      for (const auto& [name, text] : f.vorher) Tippe(Feld(*dlg, QString::fromLatin1(name)), QString::fromUtf8(text));
      QLineEdit* feld = Feld(*dlg, QString::fromLatin1(f.feld));
      Tippe(feld, wert);
      auto* hinweis = dlg->findChild<CZahlHinweis*>();
      ASSERT_NE(hinweis, nullptr);
      const QString grund =
          QStringLiteral("%1 „%2“ %3").arg(QString::fromUtf8(f.bezeichnung), wert, QString::fromUtf8(f.bereich));
      if (moeglich) {
        EXPECT_FALSE(IstAlsUnmoeglichMarkiert(feld));
        EXPECT_FALSE(hinweis->isVisible()) << hinweis->text().toStdString();
        if (f.mittel != nullptr) {
          EXPECT_NE(Feld(*dlg, QString::fromLatin1(f.mittel))->text(), QString());
        }
      } else {
        EXPECT_EQ(feld->text(), wert);
        EXPECT_TRUE(IstAlsUnmoeglichMarkiert(feld));
        EXPECT_TRUE(feld->toolTip().contains(grund)) << feld->toolTip().toStdString();
        EXPECT_TRUE(hinweis->isVisible());
        EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Nicht möglich: ") + grund))
            << hinweis->text().toStdString();
        if (f.mittel != nullptr) {
          EXPECT_EQ(Feld(*dlg, QString::fromLatin1(f.mittel))->text(), QString());
        }
      }
      if (!moeglich) {
        // OK names it and stays open: it is never stored, nor dropped unseen.
        OkWirdAbgewiesen(*dlg, grund);
        continue;
      }
      Ok(*dlg);
      ASSERT_EQ(dlg->result(), QDialog::Accepted);
      // A test that only determines meets no limit: the one asked here leaves it unjudged.
      bool nurErmittelt = !f.verlangt.empty();
      for (const char* code : f.verlangt) nurErmittelt = nurErmittelt && IstNurErmittelndePruefung(code);
      EXPECT_EQ(dlg->Ausgabe().status, nurErmittelt ? "9" : "1") << dlg->Ausgabe().ergebnis;
    }
  }
}

// Each mean of a dialog is the mean of its values as typed, rounded once, a decimal tie up, and
// is judged as shown unless its requirement has more decimals than shown; the values are stored as
// typed, so the dialog opened again on what it stored judges the same.
TEST(PruefDialoge, EveryMeanIsOfTheValuesAsTypedRoundedOnceATieUp) {
  using Baue = std::function<std::unique_ptr<CPruefDialog>(kalmora::PruefDialogEingabe)>;
  const auto frost = [](int nr) -> Baue {
    return [nr](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_widerstandfrost>(nr, std::move(e)); };
  };
  const auto laSzNr = [](int nr) -> Baue {
    return [nr](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_la_sz>(nr, nr - 1, std::move(e)); };
  };
  const Baue laSz = laSzNr(22);
  const auto standard = [](int nr) -> Baue {
    return [nr](kalmora::PruefDialogEingabe e) { return std::make_unique<C_PCDlg_standard>(nr, std::move(e)); };
  };
  const Baue zweiKlassen = [](kalmora::PruefDialogEingabe e) {
    return std::make_unique<C_PCDlg_Std2Klassen>(12, 13, std::move(e));
  };
  using Felder = std::vector<std::pair<const char*, const char*>>;
  struct Fall {
    const char* name;
    int nr;
    Baue baue;
    const char* anforderung;  // code=condition of regulation 01
    Felder getippt;
    Felder gezeigt;  // fields and what they show afterwards
    const char* status;
  };
  const Fall faelle[] = {
      // 2.05, held as 2.0499…, against F 2 (≤ 2.0).
      {"frost RC, below 0.063 mm",
       47,
       frost(47),
       "WIDERST_FROST_RC_63=|1|F~<t>~0,063~<n>~2|LE_2.0||",
       {{"wert3_1", "2,1"}, {"wert3_2", "2,0"}},
       {{"mittel3", "2.1"}},
       "2"},
      {"frost of incineration ash, up to d/2",
       51,
       frost(51),
       "WIDERST_FROST_HMVA_D2=|1|F~<t>~4|LE_4.0||",
       {{"wert1_1", "4,3"}, {"wert1_2", "3,8"}},
       {{"mittel1", "4.1"}},
       "2"},
      // Typed 0.74 twice: shown as typed, 0.74 judged against ≤ 0.71, and the mean shown with
      // the digits that verdict rests on (0.7 would seem to meet it).
      {"frost RC, 0.063 to 0.71 mm",
       47,
       frost(47),
       "WIDERST_FROST_RC_71=|1|F|LE_0.71||",
       {{"wert2_1", "0,74"}, {"wert2_2", "0,74"}},
       {{"wert2_1", "0.74"}, {"wert2_2", "0.74"}, {"mittel2", "0.74"}},
       "2"},
      // Means 24.2633… and 22.4133…: the change 1.85, held as 1.8499…, is 1.9.
      {"paired impact test",
       22,
       laSz,
       "HITZEBEANSPRUCHUNG_SZ=|1|V~<t>~SZ~<n>~1,8|LE_1.8||",
       {{"wert2_1", "27,56"},
        {"wert2_2", "24,36"},
        {"wert2_3", "20,87"},
        {"wert3_1", "26,92"},
        {"wert3_2", "23,31"},
        {"wert3_3", "17,01"}},
       {{"mittel2", "24.3"}, {"mittel3", "22.4"}, {"ergebnis", "1.9"}},
       "2"},
      // Means 25.5133… and 23.6633… of typed strengths: a change of exactly 1.85 that binary
      // arithmetic leaves as 1.8499999999999943, 1.9 as by hand.
      {"paired impact test, a change from near-equal means",
       22,
       laSz,
       "HITZEBEANSPRUCHUNG_SZ=|1|V~<t>~SZ~<n>~1,8|LE_1.8||",
       {{"wert2_1", "26,03"},
        {"wert2_2", "29,86"},
        {"wert2_3", "20,65"},
        {"wert3_1", "24,01"},
        {"wert3_2", "26,62"},
        {"wert3_3", "20,36"}},
       {{"mittel2", "25.5"}, {"mittel3", "23.7"}, {"ergebnis", "1.9"}},
       "2"},
      // Means 23.44 and 23.29: 0.15 (held as 0.14999999999999858) is 0.2.
      {"paired impact test, a change of 0.15",
       22,
       laSz,
       "HITZEBEANSPRUCHUNG_SZ=|1|V~<t>~SZ~<n>~0,1|LE_0.1||",
       {{"wert2_1", "27,75"},
        {"wert2_2", "20,23"},
        {"wert2_3", "22,34"},
        {"wert3_1", "29,14"},
        {"wert3_2", "28,35"},
        {"wert3_3", "12,38"}},
       {{"mittel2", "23.4"}, {"mittel3", "23.3"}, {"ergebnis", "0.2"}},
       "2"},
      {"sunburn impact test after boiling, a change of 0.15",
       30,
       laSzNr(30),
       "SONNENBRAND_ZUNAHME_SDS=|1|S~<t>~SD~<n>|LE_0.1||",
       {{"wert2_1", "27,75"},
        {"wert2_2", "20,23"},
        {"wert2_3", "22,34"},
        {"wert3_1", "29,14"},
        {"wert3_2", "28,35"},
        {"wert3_3", "12,38"}},
       {{"ergebnis", "0.2"}},
       "2"},
      // Means 20.0733… and 20.4233…: -0.35 (held as -0.34999999999999787) is -0.4.
      {"sunburn impact test of chippings after boiling, a fall of 0.35",
       24,
       laSzNr(24),
       "SONNENBRAND_KOCHEN_SZ=|1|SB~<t>~SZ~<n>|GE_-0.3||",
       {{"wert2_1", "15,59"},
        {"wert2_2", "24,53"},
        {"wert2_3", "20,1"},
        {"wert3_1", "28,29"},
        {"wert3_2", "16,06"},
        {"wert3_3", "16,92"}},
       {{"mittel2", "20.1"}, {"mittel3", "20.4"}, {"ergebnis", "-0.4"}},
       "2"},
      // Means 10.24 and 10.08: a change of -0.16 that rounds to 0 is written 0, not "-0".
      {"two classes, a change that rounds to zero",
       12,
       zweiKlassen,
       "CBRKLASSED28=|1|D|GE_0||",
       {{"reihe1wert1", "10,48"}, {"reihe1wert2", "10"}, {"reihe2wert1", "10"}, {"reihe2wert2", "10,16"}},
       {{"mittel1", "10"}, {"mittel2", "10"}, {"differenz", "0"}},
       "1"},
      // A typed -0.001 of a test without decimals is a mean of 0, not "-0".
      {"setting time, a value that rounds to zero",
       60,
       standard(60),
       "ERSTARRUNGSZEITBEGINN=|1|X|GE_0||",
       {{"einzelwert1", "-0,001"}},
       {{"einzelwert1", "-0.001"}, {"istwert", "0"}},
       "1"},
      // A negative bitumen number or Blaine surface, however near zero, is no value these tests
      // can give: it is named, not shown as 0 (C_PCDlg_standard.ABitumenNumberOrBlaineSurface...).
      // CBR 40 and 42.5 (41.25), 50 and 51.5 (50.75): means 41 and 51, not 42 and 51.
      {"two classes",
       12,
       zweiKlassen,
       "CBRKLASSED28=|1|D|GE_10||",
       {{"reihe1wert1", "40"}, {"reihe1wert2", "42,5"}, {"reihe2wert1", "50"}, {"reihe2wert2", "51,5"}},
       {{"reihe1wert2", "42.5"}, {"mittel1", "41"}, {"mittel2", "51"}, {"differenz", "10"}},
       "1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CMaterialDaten material;
    material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=RC 0/32", "VORSCHRIFT_START", "ID=01", f.anforderung,
                                                 "VORSCHRIFT_STOPP"});
    const std::unique_ptr<CPruefDialog> dlg = f.baue(Eingabe(f.nr, material));
    dlg->show();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    for (const auto& [name, text] : f.getippt) Tippe(Feld(*dlg, QString::fromLatin1(name)), QString::fromUtf8(text));
    for (const auto& [name, text] : f.gezeigt)
      EXPECT_EQ(Feld(*dlg, QString::fromLatin1(name))->text().toStdString(), text) << name;
    Ok(*dlg);
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->Ausgabe().status, f.status) << dlg->Ausgabe().ergebnis;
    const std::string ergebnis = dlg->Ausgabe().ergebnis;

    const std::unique_ptr<CPruefDialog> wieder = f.baue(Eingabe(f.nr, material, ergebnis));
    wieder->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wieder.get()));
    for (const auto& [name, text] : f.gezeigt)
      EXPECT_EQ(Feld(*wieder, QString::fromLatin1(name))->text().toStdString(), text) << name;
    Ok(*wieder);
    EXPECT_EQ(wieder->Ausgabe().status, f.status);
    EXPECT_EQ(wieder->Ausgabe().ergebnis, ergebnis);
  }
}

}  // namespace

}  // namespace kalmora
