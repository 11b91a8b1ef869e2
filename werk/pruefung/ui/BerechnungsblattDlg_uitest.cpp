/*
 * Drives the calculation-sheet dialog through its modal run: a helper waits for the dialog, a
 * callback checks and types into its cells by object name and presses OK or cancel, and the sheet
 * function built from a description then reports what came back. The first test uses a small
 * density sheet made here. The second uses the impact sheet and runs twice: once with a sieve row
 * of trial 1 emptied, once with 0 typed into it.
 */
#include "werk/pruefung/ui/BerechnungsblattDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/Numbers.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/pruefung/Schlagversuch.h"
#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

namespace {

using uitest::BeiModalemDialog;

// A made-up sheet of one trial: mass and volume typed, density computed.
kalmora::BlattBeschreibung Blatt() {
  kalmora::BlattBeschreibung b;
  b.titel = "Dichte";
  b.zellen = {{"masse", kalmora::ZellArt::kEingabe, 1, 0, 2, 0},
              {"volumen", kalmora::ZellArt::kEingabe, 1, 1, 2, 0},
              {"dichte", kalmora::ZellArt::kErgebnis, 1, 2, 3, 0}};
  b.beschriftungen = {{0, 0, "Masse [g]"}, {0, 1, "Volumen [cm³]"}, {0, 2, "Dichte [g/cm³]"}};
  b.einzelwerte = {"dichte"};
  // The density is the mass divided by the volume, formatted by BlattZahl for the dichte cell. A
  // volume that parses to 0 gives an empty density, and the test expects that for an empty volume
  // cell. Example: 10 / 4 shows as 2.500.
  b.rechne = [](const kalmora::BlattBeschreibung& blatt, const kalmora::BlattWerte& ein) {
    const double v = kalmora::ParseNumber(ein.at("volumen"));
    return kalmora::BlattWerte{
        {"dichte", v != 0.0 ? kalmora::BlattZahl(blatt, "dichte", kalmora::ParseNumber(ein.at("masse")) / v) : ""}};
  };
  return b;
}

QLineEdit* Zelle(QWidget* dlg, const char* id) {
  auto* edit = dlg->findChild<QLineEdit*>(QString::fromLatin1(id));
  EXPECT_NE(edit, nullptr) << id;
  return edit;
}

TEST(CBerechnungsblattDlg, OpensFromItsRawDataComputesOnEveryEditAndHandsBackOnOk) {
  EinzelberechnungsEingabe eingabe;
  // Mass 10, with volume and density empty. After OK it comes back as 10@3@|: the typed volume is
  // in the second slot, and the density is not in the raw data but in werte.
  eingabe.rohdaten = "10@@|";
  kalmora::EinzelberechnungsAusgabe ausgabe;
  bool gelaufen = false;
  BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* dlg) {
    gelaufen = true;
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dichte"));
    EXPECT_EQ(Zelle(dlg, "masse")->text(), QStringLiteral("10"));
    EXPECT_EQ(Zelle(dlg, "dichte")->text(), QString());  // no volume, no density
    EXPECT_TRUE(Zelle(dlg, "dichte")->isReadOnly());
    QLineEdit* volumen = Zelle(dlg, "volumen");
    volumen->setFocus();
    // Each key recomputes at once: 10 / 4 gives 2.500 before the cell is left.
    QTest::keyClicks(volumen, QStringLiteral("4"));
    EXPECT_EQ(Zelle(dlg, "dichte")->text(), QStringLiteral("2.500"));
    // Typing ",0" and then three backspaces empties the volume cell again, so the density must
    // clear rather than keep 2.500.
    QTest::keyClicks(volumen, QStringLiteral(",0"));
    QTest::keyClick(volumen, Qt::Key_Backspace);
    QTest::keyClick(volumen, Qt::Key_Backspace);
    QTest::keyClick(volumen, Qt::Key_Backspace);
    EXPECT_EQ(Zelle(dlg, "dichte")->text(), QString());
    // With volume 3, 10 / 3 rounds to 3.333.
    QTest::keyClicks(volumen, QStringLiteral("3"));
    EXPECT_EQ(Zelle(dlg, "dichte")->text(), QStringLiteral("3.333"));
    uitest::Screenshot(dlg, "Berechnungsblatt_Rahmen.png");
    dlg->findChild<QPushButton*>(QStringLiteral("ok"))->click();
  });
  // The callable gets a null parent and opens the modal dialog that the callback above drives; it
  // returns true only after OK.
  ASSERT_TRUE(BlattAusBeschreibung(Blatt())(nullptr, eingabe, ausgabe));
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(ausgabe.rohdaten, "10@3@|");
  EXPECT_EQ(ausgabe.werte, (std::vector<std::string>{"3.333"}));

  // Cancel hands back nothing.
  BeiModalemDialog<CBerechnungsblattDlg>(
      [](CBerechnungsblattDlg* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("abbrechen"))->click(); });
  kalmora::EinzelberechnungsAusgabe nichts;
  // Cancel makes the run return false and leaves the output's raw data empty.
  EXPECT_FALSE(BlattAusBeschreibung(Blatt())(nullptr, eingabe, nichts));
  EXPECT_TRUE(nichts.rohdaten.empty());
}

// The impact sheet, three trials 120/30/10/10/5/25 g (the last with 25.1 g): a sieve row of
// trial 1 emptied leaves that trial incomplete. The sheet names it, shows no value for it and no
// mean, and OK hands back nothing; 0 typed into the row is a mass of 0 g and completes it.
TEST(CBerechnungsblattDlg, TheImpactSheetNamesATrialWithAnEmptiedRowAndGivesNothingFromIt) {
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = 20;
  // The second bracket holds three trials of six masses each; only the last mass of trial 3
  // differs (25.1).
  eingabe.rohdaten = "[;;;;;;][120;30;10;10;5;25;120;30;10;10;5;25;120;30;10;10;5;25.1;]";
  // "" empties the fifth mass of trial 1; "0" types a mass of zero into it.
  for (const char* getippt : {"", "0"}) {
    SCOPED_TRACE(std::string("0.2 mm of trial 1: '") + getippt + "'");
    kalmora::EinzelberechnungsAusgabe ausgabe;
    BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* dlg) {
      EXPECT_EQ(Zelle(dlg, "sz1")->text(), QStringLiteral("22.50"));
      EXPECT_EQ(Zelle(dlg, "mittel")->text(), QStringLiteral("22.5"));
      auto* hinweis = dlg->findChild<CZahlHinweis*>();
      ASSERT_NE(hinweis, nullptr);
      EXPECT_FALSE(hinweis->isVisible());
      QLineEdit* masse = Zelle(dlg, "masse1_4");
      masse->setFocus();
      masse->selectAll();
      QTest::keyClick(masse, Qt::Key_Delete);
      QTest::keyClicks(masse, QString::fromLatin1(getippt));
      // Tab moves focus out of the cell; the checks below expect the recomputed sheet after that.
      QTest::keyClick(masse, Qt::Key_Tab);
      if (*getippt == 0) {
        EXPECT_EQ(Zelle(dlg, "sz1")->text(), QString()) << "the emptied row read as 0 g";
        EXPECT_EQ(Zelle(dlg, "mittel")->text(), QString());
        EXPECT_EQ(Zelle(dlg, "sz2")->text(), QStringLiteral("22.50"));
        EXPECT_TRUE(hinweis->isVisible());
        EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Versuch 1 unvollständig")))
            << hinweis->text().toStdString();
        EXPECT_TRUE(hinweis->text().contains(QStringLiteral("0,2 mm"))) << hinweis->text().toStdString();
        uitest::Screenshot(dlg, "Berechnungsblatt_Schlag_unvollstaendig.png");
      } else {
        EXPECT_NE(Zelle(dlg, "sz1")->text(), QString());
        EXPECT_NE(Zelle(dlg, "mittel")->text(), QString());
        EXPECT_FALSE(hinweis->isVisible()) << hinweis->text().toStdString();
      }
      dlg->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    ASSERT_TRUE(BlattAusBeschreibung(kalmora::SchlagversuchBlatt())(nullptr, eingabe, ausgabe));
    const bool leer = *getippt == 0;
    // Only the emptied row sets keinErgebnis, and then every handed-back value is empty too.
    EXPECT_EQ(ausgabe.keinErgebnis, leer);
    for (const std::string& wert : ausgabe.werte) {
      EXPECT_EQ(wert.empty(), leer) << wert;
    }
    // The raw data keeps the row as typed: empty stays empty, 0 stays 0.
    EXPECT_NE(ausgabe.rohdaten.find(leer ? "][120.0;30.0;10.0;10.0;;25.0;" : "][120.0;30.0;10.0;10.0;0.0;25.0;"),
              std::string::npos)
        << ausgabe.rohdaten;
  }
}

}  // namespace

}  // namespace kalmora
