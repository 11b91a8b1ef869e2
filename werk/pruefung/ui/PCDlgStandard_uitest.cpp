#include "werk/pruefung/ui/PCDlgStandard.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "common/ComboTextStore.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/SollListe.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/Schlagversuch.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"

namespace kalmora {

namespace {

// A material of two regulations that ask for the impact value (one with categories, one only
// "determine") and a third that does not.
CMaterialDaten KleinesMaterial() {
  CMaterialDaten material;
  const std::vector<std::string> zeilen = {
      "BEZEICHNUNG=Splitt 8/11",
      "KL_D=0",
      "GR_D=32",
      "VORSCHRIFT_START",
      "ID=01",
      "SPLITTSCHLAG=|1|SZ~<t>~22|LE_22|[SZ~<t>~18@LE_18][SZ~<t>~22@LE_22][SZ~<t>~26@LE_26]|",
      "ERGAENZENDE_BEZ=(Splitt)",
      "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START",
      "ID=02",
      "SPLITTSCHLAG=||NURERMITTELN|NURERMITTELN|",
      "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START",
      "ID=03",
      "LA=|1|LA~<t>~20|LE_20||",
      "VORSCHRIFT_STOPP"};
  material.LeseZeilen(zeilen);
  return material;
}

const VorschriftenListe kVorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""},
                                         {"02", "TL Beton", "EN 12620", "Beton", ""},
                                         {"03", "TL Asphalt", "EN 13043", "Asphalt", ""}};

std::string Zeile(int nr) { return kalmora::FormatierePruefverfahren(kalmora::SuchePruefverfahren(nr)); }

template <class T>
T* Kind(QWidget& dlg, const char* name) {
  T* w = dlg.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

QPushButton* OkKnopf(QWidget& dlg) {
  for (QPushButton* b : dlg.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("OK")) return b;
  return nullptr;
}

QLineEdit* Einzelwert(QWidget& dlg, int i) {
  return Kind<QLineEdit>(dlg, QStringLiteral("einzelwert%1").arg(i).toLatin1().constData());
}

void Zeige(C_PCDlg_standard& dlg) {
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
}

void Tippe(QWidget* w, const QString& text) {
  w->setFocus();
  QTest::keyClicks(w, text);
  QTest::keyClick(w, Qt::Key_Tab);  // leaving the field formats it
}

void Bildschirmfoto(QWidget& w, const QString& name) {
  QDir().mkpath(QStringLiteral(KALMORA_SCREENSHOTS));
  ASSERT_TRUE(w.grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/") + name + QStringLiteral(".png")));
}

TEST(C_PCDlg_standard, TypedValuesComeBackAsResultPerRegulationTextsAndStatus) {
  const CMaterialDaten material = KleinesMaterial();
  CComboTextStore texte;
  kalmora::PruefDialogEingabe eingabe;
  eingabe.zeile = Zeile(20);
  eingabe.nurLesen = false;
  eingabe.ergebnis = "";
  eingabe.material = &material;
  eingabe.vorschriften = &kVorschriften;
  eingabe.texte["PC_SPLITTSCHLAG_BERECHNUNG"] = "roh-alt";
  C_PCDlg_standard dlg(20, eingabe, &texte);
  Zeige(dlg);

  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Splittschlag DIN EN 1097-2 Abs. 6  [M.-%]"));
  EXPECT_EQ(Kind<QLabel>(dlg, "langname")->text(),
            QStringLiteral("Widerstand gegen Zertrümmerung (Schlagzertrümmerungswert)"));
  // "3, 2": three values; both calculation sheets of the impact test are there.
  EXPECT_TRUE(Einzelwert(dlg, 3)->isEnabled());
  EXPECT_FALSE(Einzelwert(dlg, 4)->isEnabled());
  EXPECT_FALSE(Einzelwert(dlg, 5)->isEnabled());
  EXPECT_TRUE(Kind<QPushButton>(dlg, "berechnen")->isVisible());
  EXPECT_TRUE(Kind<QPushButton>(dlg, "berechnen")->isEnabled());
  EXPECT_TRUE(Kind<QPushButton>(dlg, "kornformBerechnen")->isVisible());
  EXPECT_TRUE(Kind<QPushButton>(dlg, "kornformBerechnen")->isEnabled());
  EXPECT_FALSE(Kind<QPushButton>(dlg, "kleiner")->isVisible());
  EXPECT_EQ(dlg.findChild<QTreeView*>(QStringLiteral("sollListe"))->model()->rowCount(), 2);  // 03 asks nothing

  Tippe(Kind<QComboBox>(dlg, "pruefDatum")->lineEdit(), QStringLiteral("03.2024"));
  Tippe(Kind<QComboBox>(dlg, "pruefKoernung")->lineEdit(), QStringLiteral("8/11"));
  Tippe(Einzelwert(dlg, 1), QStringLiteral("21,34"));
  Tippe(Einzelwert(dlg, 2), QStringLiteral("22.05"));
  Tippe(Kind<QLineEdit>(dlg, "rohdichte"), QStringLiteral("2,65"));
  Tippe(Kind<QLineEdit>(dlg, "kornform"), QStringLiteral("12,0"));
  auto* bemerkung = Kind<QPlainTextEdit>(dlg, "bemerkung");
  bemerkung->setFocus();
  QTest::keyClicks(bemerkung, QStringLiteral("erste Zeile"));
  QTest::keyClick(bemerkung, Qt::Key_Return);
  QTest::keyClicks(bemerkung, QStringLiteral("zweite [Zeile]"));

  EXPECT_EQ(Einzelwert(dlg, 1)->text(), QStringLiteral("21.34"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QStringLiteral("21.7"));  // mean of the two given
  Bildschirmfoto(dlg, QStringLiteral("PCDlgStandard_Test20"));

  QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);

  const std::string ergebnis =
      "[1][0/32{{ERGAENZENDE_BEZ}}|03.2024|8/11|21.34 22.05][21.7][erste Zeile|zweite {{KLA}}Zeile{{KLZ}}]"
      "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][2.65|12.0]";
  EXPECT_EQ(dlg.Ausgabe().ergebnis, ergebnis);
  EXPECT_EQ(dlg.Ausgabe().proVorschrift,
            (kalmora::ProVorschrift{
                {"01",
                 "[1][0/32 (Splitt)|03.2024|8/11|21.34 22.05][21.7][erste Zeile|zweite {{KLA}}Zeile{{KLZ}}]"
                 "[SZ~<t>~22|SZ~<t>~22|ja][2.65|12.0]"},
                {"02",
                 "[1][0/32 |03.2024|8/11|21.34 22.05][21.7][erste Zeile|zweite {{KLA}}Zeile{{KLZ}}]"
                 "[NURERMITTELN||ermittelt][2.65|12.0]"}}));
  EXPECT_EQ(dlg.Ausgabe().status, "1");
  EXPECT_EQ(dlg.Berechnung(), "roh-alt");
  EXPECT_EQ(dlg.Ausgabe().texte, (kalmora::KeyValueMap{{"PC_SPLITTSCHLAG_BERECHNUNG", "roh-alt"}}));
  EXPECT_EQ(texte.Get("PRUEFKOERNUNG_PC_SPLITTSCHLAG"), "8/11");
  // The history keeps its own rule (lines joined by ";"); the result keeps what was typed.
  EXPECT_EQ(texte.Get("LASTBEM_PC_SPLITTSCHLAG"), "erste Zeile;zweite [Zeile]");
}

TEST(C_PCDlg_standard, ReadOnlyDialogNeverHandsBackAResult) {
  const CMaterialDaten material = KleinesMaterial();
  CComboTextStore texte;
  const std::string gespeichert =
      "[1][0/32{{ERGAENZENDE_BEZ}}|05.2023|0/2|12.3][12.3][eins|zwei][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]";
  kalmora::PruefDialogEingabe eingabe;
  eingabe.zeile = Zeile(2);
  eingabe.nurLesen = true;
  eingabe.ergebnis = gespeichert;
  eingabe.material = &material;
  eingabe.vorschriften = &kVorschriften;
  C_PCDlg_standard dlg(2, eingabe, &texte);
  Zeige(dlg);

  // The stored result is shown.
  EXPECT_EQ(Kind<QComboBox>(dlg, "pruefDatum")->currentText(), QStringLiteral("05.2023"));
  EXPECT_EQ(Kind<QComboBox>(dlg, "pruefKoernung")->currentText(), QStringLiteral("0/2"));
  EXPECT_EQ(Kind<QPlainTextEdit>(dlg, "bemerkung")->toPlainText(), QStringLiteral("eins\nzwei"));
  EXPECT_EQ(Einzelwert(dlg, 1)->text(), QStringLiteral("12.3"));
  EXPECT_FALSE(Einzelwert(dlg, 2)->isEnabled());
  EXPECT_FALSE(OkKnopf(dlg)->isEnabled());

  Tippe(Einzelwert(dlg, 1), QStringLiteral("99"));
  QTest::keyClick(Einzelwert(dlg, 1), Qt::Key_Return);
  dlg.accept();  // even when OK is reached some other way
  dlg.done(QDialog::Accepted);
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ausgabe().ergebnis, "");
  EXPECT_TRUE(dlg.Ausgabe().proVorschrift.empty());
  EXPECT_EQ(dlg.Ausgabe().status, "");
  EXPECT_TRUE(texte.Entries().empty());
}

TEST(C_PCDlg_standard, BelowLimitToggleAndRemarkOfAtMostEightLines) {
  const CMaterialDaten material = KleinesMaterial();
  kalmora::PruefDialogEingabe eingabe;
  eingabe.zeile = Zeile(54);
  eingabe.ergebnis = "";
  eingabe.material = &material;
  eingabe.vorschriften = &kVorschriften;
  C_PCDlg_standard dlg(54, eingabe);
  Zeige(dlg);

  // No stored result: "<" is on, the value is kept as typed.
  auto* kleiner = Kind<QPushButton>(dlg, "kleiner");
  EXPECT_TRUE(kleiner->isVisible());
  EXPECT_EQ(kleiner->text(), QStringLiteral("<"));
  EXPECT_FALSE(Kind<QLabel>(dlg, "langname")->text().isEmpty());
  Tippe(Einzelwert(dlg, 1), QStringLiteral("0,0150"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QStringLiteral("0.0150"));
  QTest::mouseClick(kleiner, Qt::LeftButton);
  EXPECT_EQ(kleiner->text(), QString());
  EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QStringLiteral("0.015"));

  auto* bemerkung = Kind<QPlainTextEdit>(dlg, "bemerkung");
  bemerkung->setFocus();
  for (int i = 1; i <= 10; ++i) {
    QTest::keyClicks(bemerkung, QString::number(i));
    QTest::keyClick(bemerkung, Qt::Key_Return);
  }
  EXPECT_EQ(bemerkung->blockCount(), 8);

  QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ausgabe().ergebnis,
            "[1][0/32{{ERGAENZENDE_BEZ}}|||0.0150][0.015][1|2|3|4|5|6|7|8910]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][_NULL_]");
  EXPECT_EQ(dlg.Ausgabe().status, "9");  // no regulation asks for it
  EXPECT_TRUE(dlg.Ausgabe().proVorschrift.empty());
}

TEST(C_PCDlg_standard, RemarkWithABarOrNineStoredLinesSurvivesTheNextOk) {
  const CMaterialDaten material = KleinesMaterial();
  // OK of a dialog opened on `gespeichert`, with `getippt` typed at the end of the remark.
  const auto NachOk = [&](const std::string& gespeichert, const QString& getippt) {
    kalmora::PruefDialogEingabe eingabe;
    eingabe.zeile = Zeile(2);
    eingabe.ergebnis = gespeichert;
    eingabe.material = &material;
    eingabe.vorschriften = &kVorschriften;
    C_PCDlg_standard dlg(2, eingabe);
    Zeige(dlg);
    auto* bemerkung = Kind<QPlainTextEdit>(dlg, "bemerkung");
    bemerkung->setFocus();
    bemerkung->moveCursor(QTextCursor::End);
    QTest::keyClicks(bemerkung, getippt);
    QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    return kalmora::ErgebnisGruppe(dlg.Ausgabe().ergebnis, 3);
  };
  const auto Gespeichert = [](const std::string& bemerkung) {
    return "[1][0/32{{ERGAENZENDE_BEZ}}|05.2023|0/2|12.3][12.3][" + bemerkung + "][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]";
  };

  // Seven lines, the last typed with a "|": stored escaped, and unchanged by the next OK.
  const std::string sieben = NachOk(Gespeichert("1|2|3|4|5|6|"), QStringLiteral("Dichte 2,65|2,70"));
  EXPECT_EQ(sieben, "1|2|3|4|5|6|Dichte 2,65{{STR}}2,70");
  EXPECT_EQ(NachOk(Gespeichert(sieben), QString()), sieben);

  // Nine lines written by another installation come back whole.
  const std::string neun = "1|2|3|4|5|6|7|8|9";
  EXPECT_EQ(NachOk(Gespeichert(neun), QString()), neun);
}

TEST(C_PCDlg_standard, RemarkChosenFromTheHistoryOfTest80) {
  CComboTextStore texte;
  kalmora::PruefDialogEingabe eingabe;
  eingabe.zeile = Zeile(80);
  C_PCDlg_standard dlg(80, eingabe, &texte);
  Zeige(dlg);

  auto* verlauf = Kind<QComboBox>(dlg, "bemerkungsVerlauf");
  ASSERT_EQ(verlauf->count(), 4);  // three defaults and the empty end
  verlauf->setFocus();
  QTest::keyClick(verlauf, Qt::Key_Down);
  EXPECT_EQ(Kind<QPlainTextEdit>(dlg, "bemerkung")->toPlainText(),
            QStringLiteral("Keine Trübung des Wassers,keine nicht mit Bitumen umhüllte Füllerpartikel,\n"
                           "kein Verdacht auf quellfähige Bestandteile"));
  Tippe(Einzelwert(dlg, 1), QStringLiteral("2.3"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QStringLiteral("3"));
}

TEST(C_PCDlg_standard, CalculationSheetFillsTheSingleValues) {
  kalmora::PruefDialogEingabe eingabe;
  eingabe.zeile = Zeile(9);
  eingabe.texte["PC_SCHUETTDICHTE_BERECHNUNG"] = "alt";
  C_PCDlg_standard dlg(9, eingabe);
  std::string gesehen;
  dlg.SetzeBlattSuche([&gesehen](std::string_view name) -> EinzelberechnungsBlatt {
    if (name != "C_PC_B_Schuettdichte") return {};
    return [&gesehen](QWidget*, const EinzelberechnungsEingabe& ein, kalmora::EinzelberechnungsAusgabe& aus) {
      gesehen = ein.rohdaten;
      aus.rohdaten = "neu";
      aus.werte = {"1.5", "1.6", "1.7"};
      return true;
    };
  });
  Zeige(dlg);

  auto* knopf = Kind<QPushButton>(dlg, "berechnen");
  ASSERT_TRUE(knopf->isEnabled());
  QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_EQ(gesehen, "alt");
  EXPECT_EQ(Einzelwert(dlg, 3)->text(), QStringLiteral("1.700"));  // "3, 3"
  EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QStringLiteral("1.60"));
  QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
  EXPECT_EQ(dlg.Berechnung(), "neu");
}

// A typed single value is the measurement as typed: the field keeps its digits, the actual value
// is their mean rounded once (a decimal tie up), and the verdict is that value's, or the mean's
// before its rounding where the requirement has more decimals than the actual value shows (then
// shown with those digits). The stored values keep what was typed, so the dialog opened again
// judges the same.
TEST(C_PCDlg_standard, TypedValuesCountAsTypedAndTheMeanIsRoundedOnce) {
  struct Fall {
    int nr;
    const char* anforderung;
    std::vector<const char*> getippt;
    std::vector<const char*> gezeigt;
    const char* istwert;
    const char* status;  // "1" fulfilled, "2" not
  };
  const Fall faelle[] = {
      {6, "WA~<t>~24~<n>~1|LE_1.0", {"1,02", "1,06"}, {"1.02", "1.06"}, "1.0", "1"},
      {36, "WA~<t>~cm~<n>~0,5|LE_0.5", {"0,55", "0,55", "0,55", "0,54"}, {"0.55", "0.55", "0.55", "0.54"}, "0.5", "1"},
      {6, "WA~<t>~24~<n>~2|LE_2.0", {"2,1", "2"}, {"2.1", "2.0"}, "2.1", "2"},  // 2.05 held as 2.0499…
      // 0.7 would seem to meet the bound: shown with the digits the verdict rests on.
      {6, "WA|LE_0.71", {"0,74", "0,74"}, {"0.74", "0.74"}, "0.74", "2"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    SCOPED_TRACE(f.anforderung);
    const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(f.nr);
    CMaterialDaten material;
    material.LeseZeilen(std::vector<std::string>{
        "VORSCHRIFT_START", "ID=01", std::string(eintrag.code) + "=|1|" + f.anforderung + "||", "VORSCHRIFT_STOPP"});
    kalmora::PruefDialogEingabe eingabe;
    eingabe.zeile = Zeile(f.nr);
    eingabe.material = &material;
    eingabe.vorschriften = &kVorschriften;
    C_PCDlg_standard dlg(f.nr, eingabe);
    Zeige(dlg);
    for (std::size_t i = 0; i < f.getippt.size(); ++i)
      Tippe(Einzelwert(dlg, static_cast<int>(i) + 1), QString::fromUtf8(f.getippt[i]));
    for (std::size_t i = 0; i < f.gezeigt.size(); ++i)
      EXPECT_EQ(Einzelwert(dlg, static_cast<int>(i) + 1)->text().toStdString(), f.gezeigt[i]);
    EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text().toStdString(), f.istwert);
    QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Ausgabe().status, f.status);
    const std::string ergebnis = dlg.Ausgabe().ergebnis;
    EXPECT_NE(ergebnis.find(std::string("][") + f.istwert + "]"), std::string::npos) << ergebnis;

    kalmora::PruefDialogEingabe wieder = eingabe;
    wieder.ergebnis = ergebnis;
    C_PCDlg_standard zweiter(f.nr, wieder);
    Zeige(zweiter);
    EXPECT_EQ(Einzelwert(zweiter, 1)->text().toStdString(), f.gezeigt[0]);
    EXPECT_EQ(Kind<QLineEdit>(zweiter, "istwert")->text().toStdString(), f.istwert);
    QTest::mouseClick(OkKnopf(zweiter), Qt::LeftButton);
    EXPECT_EQ(zweiter.Ausgabe().status, f.status);
    EXPECT_EQ(zweiter.Ausgabe().ergebnis, ergebnis);
  }
}

// Los Angeles of chippings, required LA30 in regulation 01.
CMaterialDaten LaMaterial() {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "BEZEICHNUNG=Splitt 8/11", "VORSCHRIFT_START", "ID=01",
      "LA_SPLITT=|1|LA~<t>~30|LE_30|[LA~<t>~20@LE_20][LA~<t>~30@LE_30][LA~<t>~40@LE_40]|", "VORSCHRIFT_STOPP"});
  return material;
}

// The permeability (test 14, values in exponent form): "9,996e-6" stays as typed and is judged by
// its value: below "GE_1e-5", not met. The actual value shown and stored carries the digits that
// verdict rests on (9.996E-6), never 1.0E-5 beside "nicht erfüllt". Reopened, the value shows as
// stored and an unchanged OK changes no byte.
TEST(C_PCDlg_standard, PermeabilityTypedInExponentFormIsKeptAndJudgedAsTyped) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=0/32", "VORSCHRIFT_START", "ID=01",
                                               "WASSERDU=|1|k 1e-5|GE_1e-5||", "VORSCHRIFT_STOPP"});
  kalmora::PruefDialogEingabe eingabe;
  eingabe.zeile = Zeile(14);
  eingabe.material = &material;
  eingabe.vorschriften = &kVorschriften;
  C_PCDlg_standard dlg(14, eingabe);
  Zeige(dlg);
  Tippe(Einzelwert(dlg, 1), QStringLiteral("9,996e-6"));
  EXPECT_EQ(Einzelwert(dlg, 1)->text(), QStringLiteral("9.996e-6"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QStringLiteral("9.996E-6"));
  QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const std::string gespeichert = dlg.Ausgabe().ergebnis;
  EXPECT_EQ(kalmora::ErgebnisFeld(gespeichert, 1, 3), "9.996e-6");
  EXPECT_EQ(kalmora::ErgebnisGruppe(gespeichert, 2), "9.996E-6");
  EXPECT_EQ(dlg.Ausgabe().status, "2");
  EXPECT_NE(dlg.Ausgabe().proVorschrift.at("01").find("|nein]"), std::string::npos)
      << dlg.Ausgabe().proVorschrift.at("01");

  eingabe.ergebnis = gespeichert;
  C_PCDlg_standard wieder(14, eingabe);
  Zeige(wieder);
  EXPECT_EQ(Einzelwert(wieder, 1)->text(), QStringLiteral("9.996e-6"));
  QTest::mouseClick(OkKnopf(wieder), Qt::LeftButton);
  ASSERT_EQ(wieder.result(), QDialog::Accepted);
  EXPECT_EQ(wieder.Ausgabe().ergebnis, gespeichert);
  EXPECT_EQ(wieder.Ausgabe().status, "2");
}

// A value that is not a number is kept and marked, with a hint; the actual value and the verdict
// stay empty and nothing of it is stored. A typed 0 is 0.
TEST(C_PCDlg_standard, ATypoIsNeverReadAsZeroAndNeverPasses) {
  const CMaterialDaten material = LaMaterial();
  struct Fall {
    const char* getippt;
    const char* feld;
    const char* istwert;
    bool markiert;
    std::string gespeichert;  // value part, actual value, verdict of regulation 01
  };
  const Fall faelle[] = {
      {"abc", "abc", "", true, "|][][][LA~<t>~30||"},
      {"1,2,3", "1,2,3", "", true, "|][][][LA~<t>~30||"},
      {"12a", "12a", "", true, "|][][][LA~<t>~30||"},
      {"-", "-", "", true, "|][][][LA~<t>~30||"},
      {"0", "0.0", "0", false, "|0.0][0][][LA~<t>~30|LA~<t>~20|ja"},
      {"0,0", "0.0", "0", false, "|0.0][0][][LA~<t>~30|LA~<t>~20|ja"},
      {" 3,5 ", "3.5", "4", false, "|3.5][4][][LA~<t>~30|LA~<t>~20|ja"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.getippt);
    kalmora::PruefDialogEingabe eingabe;
    eingabe.zeile = Zeile(15);
    eingabe.material = &material;
    eingabe.vorschriften = &kVorschriften;
    C_PCDlg_standard dlg(15, eingabe);
    Zeige(dlg);
    Tippe(Einzelwert(dlg, 1), QString::fromUtf8(f.getippt));
    EXPECT_EQ(Einzelwert(dlg, 1)->text(), QString::fromUtf8(f.feld));
    EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QString::fromUtf8(f.istwert));
    EXPECT_EQ(IstAlsKeineZahlMarkiert(Einzelwert(dlg, 1)), f.markiert);
    auto* hinweis = Kind<QLabel>(dlg, "zahlHinweis");
    EXPECT_EQ(hinweis->isVisible(), f.markiert);
    if (f.markiert) {
      EXPECT_TRUE(hinweis->text().contains(QStringLiteral("keine Zahl"))) << hinweis->text().toStdString();
      Bildschirmfoto(dlg, QStringLiteral("PCDlgStandard_KeineZahl"));
    }
    uitest::MeldungsProtokoll protokoll;
    QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
    if (f.markiert) {
      // OK names it and keeps the dialog open: nothing is dropped unseen.
      ASSERT_EQ(protokoll.meldungen.size(), 1u);
      EXPECT_TRUE(protokoll.meldungen[0].text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(f.feld))))
          << protokoll.meldungen[0].text.toStdString();
      EXPECT_NE(dlg.result(), QDialog::Accepted);
      continue;
    }
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const std::string& ergebnis = dlg.Ausgabe().proVorschrift.at("01");
    EXPECT_NE(ergebnis.find(f.gespeichert), std::string::npos) << ergebnis;
    EXPECT_EQ(dlg.Ausgabe().ergebnis.substr(0, 3), "[1]");
  }
}

// The sheet's Los Angeles value is handed over with the digits its verdict rests on: 30.46 as
// 30.46, not 30.5 (which gives 31), and so the actual value 30 (LA30), also when the dialog opens
// again on what was stored.
TEST(C_PCDlg_standard, LosAngelesValueOfTheSheetIsRoundedOnce) {
  const CMaterialDaten material = LaMaterial();
  struct Fall {
    const char* rueckwaage;
    const char* einzelwert;
    const char* istwert;
    const char* kategorie;
  };
  const Fall faelle[] = {
      {"3477", "30.46", "30", "LA~<t>~30|ja"},    // (5000 - 3477) / 50 = 30.46
      {"3925.5", "21.49", "21", "LA~<t>~30|ja"},  // 21.49
      {"3475", "30.5", "31", "LA~<t>~40|nein"},   // 30.50 itself rounds up
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.rueckwaage);
    kalmora::PruefDialogEingabe eingabe;
    eingabe.zeile = Zeile(15);
    eingabe.material = &material;
    eingabe.vorschriften = &kVorschriften;
    C_PCDlg_standard dlg(15, eingabe);
    const std::string rueckwaage = f.rueckwaage;
    dlg.SetzeBlattSuche([rueckwaage](std::string_view) -> EinzelberechnungsBlatt {
      // What the sheet hands back after OK with these two masses typed.
      return [rueckwaage](QWidget*, const EinzelberechnungsEingabe& ein, kalmora::EinzelberechnungsAusgabe& aus) {
        const kalmora::BlattBeschreibung blatt = kalmora::LASplittSchotterBlatt(ein.pruefNr, 0);
        aus = kalmora::BlattAusgabe(blatt, {{"E", "5000"}, {"R", rueckwaage}});
        return true;
      };
    });
    Zeige(dlg);
    QTest::mouseClick(Kind<QPushButton>(dlg, "berechnen"), Qt::LeftButton);
    EXPECT_EQ(Einzelwert(dlg, 1)->text(), QString::fromUtf8(f.einzelwert));
    EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QString::fromUtf8(f.istwert));
    QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_NE(dlg.Ausgabe().proVorschrift.at("01").find(f.kategorie), std::string::npos)
        << dlg.Ausgabe().proVorschrift.at("01");

    // Opened again on what was stored, with the sheet's raw data: the same actual value.
    kalmora::PruefDialogEingabe wieder = eingabe;
    wieder.ergebnis = dlg.Ausgabe().ergebnis;
    wieder.texte["PC_LA_SPLITT_BERECHNUNG"] = dlg.Berechnung();
    C_PCDlg_standard zweiter(15, wieder);
    Zeige(zweiter);
    EXPECT_EQ(Einzelwert(zweiter, 1)->text(), QString::fromUtf8(f.einzelwert));
    EXPECT_EQ(Kind<QLineEdit>(zweiter, "istwert")->text(), QString::fromUtf8(f.istwert));
    // A value typed over the sheet's is the user's own and is rounded from what stands there.
    QLineEdit* feld = Einzelwert(zweiter, 1);
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("30.5"));
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_EQ(Kind<QLineEdit>(zweiter, "istwert")->text(), QStringLiteral("31"));
  }
}

// Los Angeles of chippings, required LA20 in regulation 01 and LA30 in regulation 02.
CMaterialDaten LaMaterialZweiVorschriften() {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "BEZEICHNUNG=Splitt 8/11", "VORSCHRIFT_START", "ID=01",
      "LA_SPLITT=|1|LA~<t>~20|LE_20|[LA~<t>~20@LE_20][LA~<t>~30@LE_30][LA~<t>~40@LE_40]|", "VORSCHRIFT_STOPP",
      "VORSCHRIFT_START", "ID=02", "LA_SPLITT=|1|LA~<t>~30|LE_30|[LA~<t>~20@LE_20][LA~<t>~30@LE_30][LA~<t>~40@LE_40]|",
      "VORSCHRIFT_STOPP"});
  return material;
}

// The input of test `nr` on a lab number of `material`.
kalmora::PruefDialogEingabe EingabeMit(int nr, const CMaterialDaten& material) {
  kalmora::PruefDialogEingabe eingabe;
  eingabe.zeile = Zeile(nr);
  eingabe.material = &material;
  eingabe.vorschriften = &kVorschriften;
  return eingabe;
}

// A field marked red with a tooltip that names what is wrong with it.
bool RotMarkiert(QLineEdit* feld, const QString& grund) {
  return feld->styleSheet().contains(QStringLiteral("#ffd4d4")) && feld->toolTip().contains(grund);
}

// The Los Angeles sheet with a residue above its weigh-in (5500 g on 1.6 mm of 5000 g, a typo for
// 3500): no single value, no actual value and no verdict; the sheet marks both masses and says
// why. 5001 g gives no "-0.0" either.
TEST(C_PCDlg_standard, LosAngelesResidueAboveTheWeighInIsNeverJudged) {
  const CMaterialDaten material = LaMaterialZweiVorschriften();
  for (const char* rueckwaage : {"5500", "5001"}) {
    SCOPED_TRACE(rueckwaage);
    C_PCDlg_standard dlg(15, EingabeMit(15, material));
    Zeige(dlg);
    bool gelaufen = false;
    uitest::BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
      gelaufen = true;
      QTest::qWait(20);
      EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
      Tippe(Kind<QLineEdit>(*blatt, "E"), QStringLiteral("5000"));
      Tippe(Kind<QLineEdit>(*blatt, "R"), QString::fromLatin1(rueckwaage));
      EXPECT_EQ(Kind<QLineEdit>(*blatt, "ew")->text(), QString());
      EXPECT_EQ(Kind<QLineEdit>(*blatt, "ist")->text(), QString());
      const QString grund = QStringLiteral("Rückstand > 1,6 mm größer als die Einwaage");
      EXPECT_TRUE(RotMarkiert(Kind<QLineEdit>(*blatt, "E"), grund))
          << Kind<QLineEdit>(*blatt, "E")->toolTip().toStdString();
      EXPECT_TRUE(RotMarkiert(Kind<QLineEdit>(*blatt, "R"), grund));
      auto* hinweis = Kind<QLabel>(*blatt, "zahlHinweis");
      EXPECT_TRUE(hinweis->isVisible());
      EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Nicht möglich: ") + grund)) << hinweis->text().toStdString();
      Bildschirmfoto(*blatt, QStringLiteral("Rechenblatt_LA_Unmoeglich"));
      QTest::mouseClick(blatt->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    QTest::mouseClick(Kind<QPushButton>(dlg, "berechnen"), Qt::LeftButton);
    ASSERT_TRUE(gelaufen);
    EXPECT_EQ(Einzelwert(dlg, 1)->text(), QString());
    EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QString());
    QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Ausgabe().ergebnis.substr(0, 3), "[0]");
    for (const char* id : {"01", "02"}) {
      const std::string& text = dlg.Ausgabe().proVorschrift.at(id);
      EXPECT_NE(text.find("|][][]["), std::string::npos) << text;  // no single value, no actual value
      EXPECT_EQ(text.find("|ja]"), std::string::npos) << text;
    }
    EXPECT_NE(dlg.Ausgabe().status, "1");
    // The masses are kept as typed, so the sheet opens on them again.
    EXPECT_EQ(dlg.Berechnung(), "[5000.0;" + std::string(rueckwaage) + ".0]");
  }
}

// The Los Angeles sheet run once with 5000 g and 3900 g, confirmed, and run again on the stored
// raw data with the residue changed to 5500 g: the earlier 22.0 must not stay beside the new
// masses. Single value, actual value and verdicts are empty; the new masses are stored.
TEST(C_PCDlg_standard, AnImpossibleSheetResultEmptiesTheValueOfAnEarlierRun) {
  const CMaterialDaten material = LaMaterialZweiVorschriften();
  const auto FuehreBlattAus = [](C_PCDlg_standard& dlg, const char* rueckwaage) {
    bool gelaufen = false;
    uitest::BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
      gelaufen = true;
      EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
      auto* e = Kind<QLineEdit>(*blatt, "E");
      e->selectAll();
      Tippe(e, QStringLiteral("5000"));
      auto* r = Kind<QLineEdit>(*blatt, "R");
      r->selectAll();
      Tippe(r, QString::fromLatin1(rueckwaage));
      QTest::mouseClick(blatt->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    QTest::mouseClick(Kind<QPushButton>(dlg, "berechnen"), Qt::LeftButton);
    EXPECT_TRUE(gelaufen);
  };

  kalmora::PruefDialogEingabe eingabe = EingabeMit(15, material);
  C_PCDlg_standard erster(15, eingabe);
  Zeige(erster);
  FuehreBlattAus(erster, "3900");
  EXPECT_EQ(Einzelwert(erster, 1)->text(), QStringLiteral("22.0"));
  EXPECT_EQ(Kind<QLineEdit>(erster, "istwert")->text(), QStringLiteral("22"));
  QTest::mouseClick(OkKnopf(erster), Qt::LeftButton);
  ASSERT_EQ(erster.result(), QDialog::Accepted);
  ASSERT_EQ(erster.Berechnung(), "[5000.0;3900.0]");

  // Opened again as the hub opens it: the stored result and the stored raw data.
  eingabe.ergebnis = erster.Ausgabe().ergebnis;
  eingabe.texte["PC_LA_SPLITT_BERECHNUNG"] = erster.Berechnung();
  C_PCDlg_standard zweiter(15, eingabe);
  Zeige(zweiter);
  ASSERT_EQ(Einzelwert(zweiter, 1)->text(), QStringLiteral("22.0"));
  FuehreBlattAus(zweiter, "5500");
  EXPECT_EQ(Einzelwert(zweiter, 1)->text(), QString());
  EXPECT_EQ(Kind<QLineEdit>(zweiter, "istwert")->text(), QString());
  Bildschirmfoto(zweiter, QStringLiteral("PCDlgStandard_UnmoeglichNachGueltigem"));
  QTest::mouseClick(OkKnopf(zweiter), Qt::LeftButton);
  ASSERT_EQ(zweiter.result(), QDialog::Accepted);
  EXPECT_EQ(zweiter.Berechnung(), "[5000.0;5500.0]");
  EXPECT_EQ(zweiter.Ausgabe().ergebnis.substr(0, 3), "[0]");
  for (const char* id : {"01", "02"}) {
    const std::string& text = zweiter.Ausgabe().proVorschrift.at(id);
    EXPECT_NE(text.find("|][][]["), std::string::npos) << text;  // no single value, no actual value
    EXPECT_NE(text.find("||][]"), std::string::npos) << text;    // no category, no verdict
  }
  EXPECT_NE(zweiter.Ausgabe().status, "1");
  EXPECT_NE(zweiter.Ausgabe().status, "2");
}

// A single value its test cannot give (a loss of Los Angeles outside 0 to 100) stays as typed,
// marked, with a hint naming it; the actual value, the verdicts and the stored value stay empty.
TEST(C_PCDlg_standard, ASingleValueItsTestCannotGiveIsNeverJudged) {
  const CMaterialDaten material = LaMaterialZweiVorschriften();
  struct Fall {
    const char* getippt;
    const char* feld;
    const char* istwert;
    bool unmoeglich;
  };
  const Fall faelle[] = {
      {"1e5", "1e5", "", true},       {"-10", "-10", "", true},       {"-0,01", "-0,01", "", true},
      {"100,04", "100,04", "", true}, {"100", "100.0", "100", false}, {"0", "0.0", "0", false},
      {"21,4", "21.4", "21", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.getippt);
    C_PCDlg_standard dlg(15, EingabeMit(15, material));
    Zeige(dlg);
    Tippe(Einzelwert(dlg, 1), QString::fromUtf8(f.getippt));
    EXPECT_EQ(Einzelwert(dlg, 1)->text(), QString::fromUtf8(f.feld));
    EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QString::fromUtf8(f.istwert));
    auto* hinweis = Kind<QLabel>(dlg, "zahlHinweis");
    EXPECT_EQ(hinweis->isVisible(), f.unmoeglich);
    EXPECT_EQ(RotMarkiert(Einzelwert(dlg, 1), QStringLiteral("möglich: 0 bis 100 M.-%")), f.unmoeglich);
    if (f.unmoeglich) {
      EXPECT_TRUE(hinweis->text().contains(
          QStringLiteral("Nicht möglich: Einzelwert „%1“ (möglich: 0 bis 100 M.-%)").arg(QString::fromUtf8(f.getippt))))
          << hinweis->text().toStdString();
      Bildschirmfoto(dlg, QStringLiteral("PCDlgStandard_Unmoeglich"));
    }
    uitest::MeldungsProtokoll protokoll;
    QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
    if (f.unmoeglich) {
      // OK names it and keeps the dialog open: nothing is dropped unseen.
      ASSERT_EQ(protokoll.meldungen.size(), 1u);
      EXPECT_TRUE(protokoll.meldungen[0].text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(f.getippt))))
          << protokoll.meldungen[0].text.toStdString();
      EXPECT_NE(dlg.result(), QDialog::Accepted);
      continue;
    }
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Ausgabe().ergebnis.substr(0, 3), "[1]");
    for (const char* id : {"01", "02"}) {
      const std::string& text = dlg.Ausgabe().proVorschrift.at(id);
      if (f.unmoeglich) {
        EXPECT_NE(text.find("|][][]["), std::string::npos) << text;
        EXPECT_NE(text.find("||][]"), std::string::npos) << text;  // no category, no verdict
      } else {
        EXPECT_NE(text.find(std::string("|") + f.feld + "][" + f.istwert + "]"), std::string::npos) << text;
      }
    }
  }
  // Typed again as a possible value, the mark and the hint go.
  C_PCDlg_standard dlg(15, EingabeMit(15, material));
  Zeige(dlg);
  Tippe(Einzelwert(dlg, 1), QStringLiteral("1e5"));
  QLineEdit* feld = Einzelwert(dlg, 1);
  feld->setFocus();
  feld->selectAll();
  Tippe(feld, QStringLiteral("25"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QStringLiteral("25"));
  EXPECT_FALSE(Kind<QLabel>(dlg, "zahlHinweis")->isVisible());
  EXPECT_FALSE(feld->styleSheet().contains(QStringLiteral("#ffd4d4")));
}

// The bitumen number of a filler and its Blaine surface are entered in the standard dialog: a
// typed -20 is no value either test can give. It stays as typed, marked and named, and gives no
// actual value and no verdict; a possible value gives both.
TEST(C_PCDlg_standard, ABitumenNumberOrBlaineSurfaceBelowZeroIsNamedAndNotJudged) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=Kalksteinfüller", "VORSCHRIFT_START", "ID=01",
                                               "BITUMENZAHL_FUELLER=|1|BN~<t>~28/39|28-39||",
                                               "BLAINPRUEFUNG_FUELLER=|1|Blaine|GE_2500||", "VORSCHRIFT_STOPP"});
  const struct {
    int nr;
    const char* bereich;
    const char* moeglich;
  } faelle[] = {{87, "(möglich: ab 0)", "35"}, {91, "(möglich: über 0)", "3500"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.nr);
    C_PCDlg_standard dlg(f.nr, EingabeMit(f.nr, material));
    Zeige(dlg);
    auto* liste = Kind<CSollListCtrl_eineAnford>(dlg, "sollListe");
    auto* hinweis = Kind<QLabel>(dlg, "zahlHinweis");
    Tippe(Einzelwert(dlg, 1), QStringLiteral("-20"));
    const QString grund = QStringLiteral("Einzelwert „-20“ ") + QString::fromUtf8(f.bereich);
    EXPECT_EQ(Einzelwert(dlg, 1)->text(), QStringLiteral("-20"));
    EXPECT_TRUE(RotMarkiert(Einzelwert(dlg, 1), grund)) << Einzelwert(dlg, 1)->toolTip().toStdString();
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Nicht möglich: ") + grund)) << hinweis->text().toStdString();
    EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QString());
    EXPECT_EQ(liste->Liste().Text(0, CSollListe_eineAnford::kSpalteErfuellt), "");
    EXPECT_EQ(liste->Liste().Text(0, CSollListe_eineAnford::kSpalteIstKategorie), "");
    if (f.nr == 87) Bildschirmfoto(dlg, QStringLiteral("PCDlgStandard_Bitumenzahl_Unmoeglich"));

    QLineEdit* feld = Einzelwert(dlg, 1);
    feld->setFocus();
    feld->selectAll();
    Tippe(feld, QString::fromLatin1(f.moeglich));
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_NE(Kind<QLineEdit>(dlg, "istwert")->text(), QString());
    EXPECT_EQ(liste->Liste().Text(0, CSollListe_eineAnford::kSpalteErfuellt), "ja");
  }
}

// A record that holds more single values than the catalogue gives its test (Los Angeles "1,1":
// one), as records taken over from elsewhere do: "23.1 22.7" with the mean 22.9. The dialog shows
// the second value in its disabled field and names it: it does not count to the actual value,
// which comes from the one value the catalogue gives, and OK keeps it, never drops it unseen.
TEST(C_PCDlg_standard, StoredValuesPastTheCataloguesCountAreShownNamedAndKept) {
  const CMaterialDaten material = LaMaterial();
  kalmora::PruefDialogEingabe eingabe;
  eingabe.zeile = Zeile(15);
  eingabe.material = &material;
  eingabe.vorschriften = &kVorschriften;
  eingabe.ergebnis = "[1][x{{ERGAENZENDE_BEZ}}|22.04.2024|10/14|23.1 22.7][22.9][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]";
  C_PCDlg_standard dlg(15, eingabe);
  Zeige(dlg);
  EXPECT_EQ(Einzelwert(dlg, 1)->text(), QStringLiteral("23.1"));
  EXPECT_EQ(Einzelwert(dlg, 2)->text(), QStringLiteral("22.7"));
  EXPECT_TRUE(Einzelwert(dlg, 2)->isVisible());
  EXPECT_FALSE(Einzelwert(dlg, 2)->isEnabled());
  auto* hinweis = Kind<QLabel>(dlg, "ueberzaehlig");
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_EQ(hinweis->text(), QStringLiteral("Gespeichert ist ein weiterer Einzelwert „22.7“: Der Prüfkatalog sieht "
                                            "einen Einzelwert vor. Er zählt nicht zum Istwert und bleibt beim OK "
                                            "gespeichert."));
  EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text(), QStringLiteral("23"));
  Bildschirmfoto(dlg, QStringLiteral("PCDlgStandard_weitereEinzelwerte"));
  QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ausgabe().ergebnis,
            "[1][/{{ERGAENZENDE_BEZ}}|22.04.2024|10/14|23.1 22.7][23][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  EXPECT_NE(dlg.Ausgabe().proVorschrift.at("01").find("LA~<t>~30|ja"), std::string::npos)
      << dlg.Ausgabe().proVorschrift.at("01");

  // Within the count nothing is named: three values of the impact test ("3, 2").
  kalmora::PruefDialogEingabe drei = eingabe;
  drei.zeile = Zeile(20);
  drei.ergebnis = "[1][x{{ERGAENZENDE_BEZ}}|03.2024|8/11|21.34 22.05 20.1][21.2][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][|]";
  C_PCDlg_standard zweiter(20, drei);
  Zeige(zweiter);
  EXPECT_FALSE(Kind<QLabel>(zweiter, "ueberzaehlig")->isVisible());
}

// More values than the dialog has fields: a sixth and a seventh stored after the five (Los
// Angeles, one counted; water absorption, four). They have no field, so the dialog names them
// with those in its disabled fields; they count to nothing and OK writes them back where they
// stood.
TEST(C_PCDlg_standard, StoredValuesPastTheFiveFieldsAreNamedAndKept) {
  const CMaterialDaten material = LaMaterial();
  const struct {
    int nr;
    const char* werte;
    const char* istwert;
    const char* hinweis;
  } faelle[] = {
      {15, "23.1 22.7  22.9 23.0 22.8 23.4", "23",
       "Gespeichert sind weitere Einzelwerte „22.7“, „22.9“, „23.0“, „22.8“, „23.4“: Der Prüfkatalog sieht einen "
       "Einzelwert vor. Sie zählen nicht zum Istwert und bleiben beim OK gespeichert."},
      {6, "1.2 1.3 1.1 1.2 0.9 1.8 2.4", "1.2",
       "Gespeichert sind weitere Einzelwerte „0.9“, „1.8“, „2.4“: Der Prüfkatalog sieht 4 Einzelwerte vor. Sie "
       "zählen nicht zum Istwert und bleiben beim OK gespeichert."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.nr);
    kalmora::PruefDialogEingabe eingabe;
    eingabe.zeile = Zeile(f.nr);
    eingabe.material = &material;
    eingabe.vorschriften = &kVorschriften;
    eingabe.ergebnis =
        "[1][x{{ERGAENZENDE_BEZ}}|04.2024|10/14|" + std::string(f.werte) + "][99][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]";
    C_PCDlg_standard dlg(f.nr, eingabe);
    Zeige(dlg);
    auto* hinweis = Kind<QLabel>(dlg, "ueberzaehlig");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text().toStdString(), f.hinweis);
    EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text().toStdString(), f.istwert);
    QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ErgebnisFeld(dlg.Ausgabe().ergebnis, 1, 3), f.werte);
    EXPECT_EQ(ErgebnisGruppe(dlg.Ausgabe().ergebnis, 2), f.istwert);
  }
}

// Sheets whose value lies just below the rounding edge of a bound with fewer decimals than the
// actual value shows: the measured value is rounded once, to the bound's decimals, and the actual
// value is shown and stored with the digits that verdict rests on, never as a value that would
// seem to fail it (5.45 shown as 5.5 beside "LOI <= 5 ja"). Opened again on what was stored, the
// same; an unchanged OK stores the same text.
TEST(C_PCDlg_standard, AValueBelowTheRoundingEdgeOfACoarserBoundIsRoundedOnce) {
  const struct {
    int nr;
    const char* anforderung;  // regulation 01's requirement line
    kalmora::BlattBeschreibung (*blatt)();
    kalmora::BlattWerte eingaben;
    const char* istwert;
    const char* erfuellt;
  } faelle[] = {
      // Loss on ignition (1000 - 945.5) / 1000: 5.45 %.
      {68,
       "GLUEHVERLUST=|1|LOI 5|LE_5||",
       kalmora::GlueverlustBlatt,
       {{"behaelter", "0"}, {"vorGluehen", "1000"}, {"nachGluehen", "945.5"}},
       "5.45",
       "[LOI 5||ja]"},
      // Sand voids of height 20.00 mm, mass 14.914 g, density 2.70 Mg/m³: 45.461 V.-%.
      {95,
       "HOHLRAUMGEHALT_SAND=|1|V 45|LE_45||",
       kalmora::HohlraumgehaltBlatt,
       {{"hoehe1", "20.00"},
        {"masse1", "14.914"},
        {"dichte1", "2.70"},
        {"hoehe2", "20.00"},
        {"masse2", "14.914"},
        {"hoehe3", "20.00"},
        {"masse3", "14.914"}},
       "45.46",
       "[V 45||ja]"},
      // Ballast impact of 1000 g each, 775 / 775.1 / 775 g left on 8 mm: 22.4967 (the sheet's mean
      // 22), never 22.5 beside "SZ22 nein".
      {28,
       "SCHOTTERSCHLAG=|1|SZ~<t>~22|LE_22||",
       kalmora::SchotterschlagBlatt,
       {{"einwaage1", "1000"},
        {"ueber81", "775"},
        {"einwaage2", "1000"},
        {"ueber82", "775.1"},
        {"einwaage3", "1000"},
        {"ueber83", "775"}},
       "22.497",
       "|ja]"},
      // Los Angeles (3000 - 2385.1) / 30: 20.4967, the actual value 20 as the bound has it.
      {15,
       "LA_SPLITT=|1|LA~<t>~20|LE_20|[LA~<t>~20@LE_20][LA~<t>~30@LE_30]|",
       [] { return kalmora::LASplittSchotterBlatt(15, 0); },
       {{"E", "3000"}, {"R", "2385.1"}},
       "20",
       "|ja]"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.nr);
    CMaterialDaten material;
    material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=Sand 0/2", "VORSCHRIFT_START", "ID=01", f.anforderung,
                                                 "VORSCHRIFT_STOPP"});
    const kalmora::PruefDialogEingabe eingabe = EingabeMit(f.nr, material);
    C_PCDlg_standard dlg(f.nr, eingabe);
    const kalmora::BlattBeschreibung blatt = f.blatt();
    const kalmora::BlattWerte werte = f.eingaben;
    dlg.SetzeBlattSuche([blatt, werte](std::string_view) -> EinzelberechnungsBlatt {
      return [blatt, werte](QWidget*, const EinzelberechnungsEingabe&, kalmora::EinzelberechnungsAusgabe& aus) {
        aus = kalmora::BlattAusgabe(blatt, werte);
        return true;
      };
    });
    Zeige(dlg);
    QTest::mouseClick(Kind<QPushButton>(dlg, "berechnen"), Qt::LeftButton);
    EXPECT_EQ(Kind<QLineEdit>(dlg, "istwert")->text().toStdString(), f.istwert);
    QTest::mouseClick(OkKnopf(dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ErgebnisGruppe(dlg.Ausgabe().ergebnis, 2), f.istwert);
    EXPECT_NE(dlg.Ausgabe().proVorschrift.at("01").find(f.erfuellt), std::string::npos)
        << dlg.Ausgabe().proVorschrift.at("01");
    EXPECT_EQ(dlg.Ausgabe().status, "1");

    kalmora::PruefDialogEingabe wieder = eingabe;
    wieder.ergebnis = dlg.Ausgabe().ergebnis;
    wieder.texte["PC_" + std::string(kalmora::SuchePruefverfahren(f.nr).code) + "_BERECHNUNG"] = dlg.Berechnung();
    C_PCDlg_standard zweiter(f.nr, wieder);
    Zeige(zweiter);
    EXPECT_EQ(Kind<QLineEdit>(zweiter, "istwert")->text().toStdString(), f.istwert);
    QTest::mouseClick(OkKnopf(zweiter), Qt::LeftButton);
    ASSERT_EQ(zweiter.result(), QDialog::Accepted);
    EXPECT_EQ(zweiter.Ausgabe().ergebnis, dlg.Ausgabe().ergebnis);
    EXPECT_EQ(zweiter.Ausgabe().proVorschrift, dlg.Ausgabe().proVorschrift);
  }
}

}  // namespace

}  // namespace kalmora
