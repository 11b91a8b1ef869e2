/*
 * Drives the Proctor, CBR and yes/no result dialogs through real widgets and checks what they
 * store. The helpers build a material and an input for a test number, find children by object
 * name, and show a window, waiting until it is active so keystrokes reach it. They also type into
 * a field the way a user does and find the OK button by its text. Each test reads the stored
 * result with ErgebnisGruppe and ErgebnisFeld, checks the status and the per-regulation text, and
 * counts the messages a MeldungsProtokoll collects while it lives.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "common/ComboTextStore.h"
#include "common/Fields.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/ui/PCDlgCbr.h"
#include "werk/pruefung/ui/PCDlgJaNein.h"
#include "werk/pruefung/ui/PCDlgProctor.h"

namespace kalmora {

namespace {

// There is a single regulation with ID "01", matching the ID in the material, so proVorschrift
// gets an entry under "01".
const VorschriftenListe kVorschriften = {{"01", "TL SoB-StB", "EN 13242", "Straßenbau", ""}};

// Regulation 01 only asks to determine each of the three tests, so a valid value is judged
// "ermittelt" instead of passed or failed.
CMaterialDaten Material() {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "BEZEICHNUNG=0/32", "VORSCHRIFT_START", "ID=01", "PROCTOR=||NURERMITTELN|NURERMITTELN|",
      "CBR=||NURERMITTELN|NURERMITTELN|", "DICALCIUMSILIKATZERFALL=||NURERMITTELN|NURERMITTELN|", "VORSCHRIFT_STOPP"});
  return material;
}

// The input keeps pointers to the material and kVorschriften, so the material must outlive the
// dialog; each test holds it in a local for its whole body. schluessel is field 3 of zeile split
// at '|'.
PruefDialogEingabe Eingabe(int nr, const CMaterialDaten& material, std::string ergebnis = {}) {
  PruefDialogEingabe e;
  e.zeile = FormatierePruefverfahren(SuchePruefverfahren(nr));
  e.schluessel = GetField(e.zeile, '|', 3);
  e.ergebnis = std::move(ergebnis);
  e.material = &material;
  e.vorschriften = &kVorschriften;
  return e;
}

// This uses EXPECT rather than ASSERT because gtest's ASSERT only works in functions returning
// void. A missing child is reported by its name and comes back as null.
template <class T>
T* Kind(QWidget& w, const char* name) {
  T* k = w.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(k, nullptr) << name;
  return k;
}

// Waiting until the window is active makes the simulated keys go to it. A failing ASSERT here
// returns from Zeige only, not from the calling test.
void Zeige(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Selecting the whole text makes the typed text replace it. An empty text is typed as Delete on
// that selection, because keyClicks with nothing types nothing. Tab leaves the field, which fires
// editingFinished. A QComboBox passed directly gets no selection, which is why the CBR test's
// lambda passes the combo's line edit.
void Tippe(QWidget* feld, const QString& text) {
  ASSERT_NE(feld, nullptr);
  feld->setFocus();
  if (auto* e = qobject_cast<QLineEdit*>(feld)) e->selectAll();
  if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Delete);
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

// Finds the button by its visible text and returns null when no button reads "OK".
QPushButton* Ok(QWidget& dlg) {
  for (QPushButton* b : dlg.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("OK")) return b;
  return nullptr;
}

}  // namespace

TEST(PCDlgProctor, TypedValuesAreFormattedAndStored) {
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  PruefDialogEingabe e = Eingabe(10, material);
  e.texte["PC_PROCTOR_DATA"] = "{}{}{}{|||||2.100}";
  e.texte["PC_PROCTOR_DIA"] = "alt|";
  C_PCDlg_proctor dlg(0, e, &texte, {});
  Zeige(dlg);
  // As typed, padded to the decimals shown, never cut.
  Tippe(Kind<QLineEdit>(dlg, "wOhne"), QStringLiteral("7,25"));
  Tippe(Kind<QLineEdit>(dlg, "rhoOhne"), QStringLiteral("2,1"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, "wOhne")->text(), QStringLiteral("7.25"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, "rhoOhne")->text(), QStringLiteral("2.10"));
  Tippe(Kind<QLineEdit>(dlg, "wGes"), QStringLiteral("7.3"));
  Tippe(Kind<QLineEdit>(dlg, "rhoGes"), QStringLiteral("2.1"));
  Kind<QCheckBox>(dlg, "diagrammDrucken")->setChecked(true);
  QTest::mouseClick(Ok(dlg), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const PruefDialogAusgabe& a = dlg.Ausgabe();
  // Field 3 of group 1 holds the four values joined by blanks, in the order wOhne, wGes, rhoOhne,
  // rhoGes. Group 2 holds the two total values joined by '|'. Group 5 is "1" because the print box
  // was checked.
  EXPECT_EQ(ErgebnisGruppe(a.ergebnis, 0), "1");
  EXPECT_EQ(ErgebnisFeld(a.ergebnis, 1, 3), "7.25 7.3 2.10 2.10");
  EXPECT_EQ(ErgebnisGruppe(a.ergebnis, 2), "7.3|2.10");
  EXPECT_EQ(ErgebnisGruppe(a.ergebnis, 5), "1");
  EXPECT_EQ(a.status, "0");
  EXPECT_NE(a.proVorschrift.at("01").find("ermittelt"), std::string::npos) << a.proVorschrift.at("01");
  // Without a worksheet run the texts go back as they came.
  EXPECT_EQ(a.texte.at("PC_PROCTOR_DATA"), "{}{}{}{|||||2.100}");
  EXPECT_EQ(a.texte.at("PC_PROCTOR_DIA"), "alt|");
}

// A typo in any of the four result fields stays in its field, marked and named under the fields;
// OK names the field in a message and keeps the dialog open; once mended, OK stores the values.
TEST(PCDlgProctor, OkNamesAFieldThatIsNoNumberAndStaysOpen) {
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  const struct {
    const char* feld;
    const char* name;
  } faelle[] = {{"wOhne", "optimaler Wassergehalt, Überkorn ohne"},
                {"wGes", "optimaler Wassergehalt, Überkorn ges"},
                {"rhoOhne", "Trockendichte, Überkorn ohne"},
                {"rhoGes", "Trockendichte, Überkorn ges"}};
  // Each field gets a fresh dialog and message log. The loaded result has valid values in the
  // other three fields, so the typed one is the only fault.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.feld);
    uitest::MeldungsProtokoll protokoll;
    C_PCDlg_proctor dlg(
        0, Eingabe(10, material, "[1][x|||7.3 7.5 2.10 2.15][7.5|2.15][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][0]"), &texte,
        {});
    Zeige(dlg);
    QLineEdit* feld = Kind<QLineEdit>(dlg, f.feld);
    Tippe(feld, QStringLiteral("abc"));
    EXPECT_EQ(feld->text(), QStringLiteral("abc"));
    EXPECT_TRUE(IstAlsKeineZahlMarkiert(feld));
    auto* hinweis = Kind<QLabel>(dlg, "zahlHinweis");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("„abc“"))) << hinweis->text().toStdString();

    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    ASSERT_EQ(protokoll.meldungen.size(), 1u);
    EXPECT_TRUE(protokoll.meldungen[0].text.contains(QString::fromUtf8(f.name)))
        << protokoll.meldungen[0].text.toStdString();
    EXPECT_TRUE(dlg.isVisible());
    // The refused OK leaves the result not Accepted, so the values were not taken.
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(feld->text(), QStringLiteral("abc"));

    // Once the field is mended, the hint hides and OK raises no further message, so the count
    // stays at one.
    Tippe(feld, QStringLiteral("8"));
    EXPECT_FALSE(hinweis->isVisible());
    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(protokoll.meldungen.size(), 1u);
    EXPECT_EQ(ErgebnisGruppe(dlg.Ausgabe().ergebnis, 0), "1");
    EXPECT_NE(ErgebnisFeld(dlg.Ausgabe().ergebnis, 1, 3).find('8'), std::string::npos);
  }
}

// A dry density of 0 or less, or a water content below 0, is no result of a Proctor test: the value
// stays as typed, marked and named under the values with what the test can give; OK names it and
// keeps the dialog open, so it is neither stored nor judged ("ermittelt") nor dropped unseen.
// Emptied, the rest is stored and does not reopen as a result. The range is the catalogue's.
TEST(PCDlgProctor, ADensityOrWaterContentTheTestCannotGiveIsNamedAndNotStored) {
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  {
    uitest::MeldungsProtokoll protokoll;
    // The input is empty, so only the four typed values can reach the result.
    C_PCDlg_proctor dlg(0, Eingabe(10, material), &texte, {});
    Zeige(dlg);
    Tippe(Kind<QLineEdit>(dlg, "wOhne"), QStringLiteral("6.8"));
    Tippe(Kind<QLineEdit>(dlg, "wGes"), QStringLiteral("7.0"));
    Tippe(Kind<QLineEdit>(dlg, "rhoOhne"), QStringLiteral("-2.15"));
    Tippe(Kind<QLineEdit>(dlg, "rhoGes"), QStringLiteral("0.00"));
    for (const char* feld : {"rhoOhne", "rhoGes"}) EXPECT_TRUE(IstAlsUnmoeglichMarkiert(Kind<QLineEdit>(dlg, feld)));
    EXPECT_EQ(Kind<QLineEdit>(dlg, "rhoOhne")->text(), QStringLiteral("-2.15"));
    auto* hinweis = Kind<QLabel>(dlg, "zahlHinweis");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(
        QStringLiteral("Nicht möglich: Trockendichte, Überkorn ohne „-2.15“ (möglich: über 0 Mg/m³); Trockendichte, "
                       "Überkorn ges „0.00“ (möglich: über 0 Mg/m³)")))
        << hinweis->text().toStdString();
    // The first OK's message names rhoOhne's "-2.15". Once that field is emptied, the next OK's
    // message names rhoGes's "0.00", so each OK is checked against what is still in the fields.
    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    ASSERT_EQ(protokoll.meldungen.size(), 1u);
    EXPECT_TRUE(protokoll.meldungen[0].text.contains(
        QStringLiteral("Nicht möglich: Trockendichte, Überkorn ohne „-2.15“ (möglich: über 0 Mg/m³)")))
        << protokoll.meldungen[0].text.toStdString();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    Tippe(Kind<QLineEdit>(dlg, "rhoOhne"), QString());
    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    ASSERT_EQ(protokoll.meldungen.size(), 2u);
    EXPECT_TRUE(protokoll.meldungen[1].text.contains(QStringLiteral("„0.00“")))
        << protokoll.meldungen[1].text.toStdString();
    Tippe(Kind<QLineEdit>(dlg, "rhoGes"), QString());
    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const PruefDialogAusgabe& a = dlg.Ausgabe();
    // With both densities emptied, group 0 becomes "0" and field 3 keeps only the water contents
    // "6.8 7.0". Group 2 is "7.0|" with the density left empty, and the status is "9".
    EXPECT_EQ(ErgebnisGruppe(a.ergebnis, 0), "0");
    EXPECT_EQ(ErgebnisFeld(a.ergebnis, 1, 3), "6.8 7.0");
    EXPECT_EQ(ErgebnisGruppe(a.ergebnis, 2), "7.0|");
    EXPECT_EQ(a.status, "9");
    EXPECT_EQ(a.proVorschrift.at("01").find("ermittelt"), std::string::npos) << a.proVorschrift.at("01");

    // Reopened, nothing of it is a result.
    C_PCDlg_proctor wieder(0, Eingabe(10, material, a.ergebnis), &texte, {});
    Zeige(wieder);
    EXPECT_EQ(Kind<QLineEdit>(wieder, "wGes")->text(), QStringLiteral("7.0"));
    EXPECT_EQ(Kind<QLineEdit>(wieder, "rhoOhne")->text(), QString());
    EXPECT_EQ(Kind<QLineEdit>(wieder, "rhoGes")->text(), QString());
  }
  // Each field alone, at the edges of what the test can give.
  const struct {
    const char* feld;
    const char* wert;
    bool moeglich;
  } faelle[] = {{"wOhne", "-0,1", false},    {"wGes", "0", true},      {"wGes", "-3", false},
                {"rhoOhne", "0,004", false}, {"rhoGes", "0.01", true}, {"rhoGes", "-0", false}};
  // A water content of 0 passes while negative ones are refused. For the densities, "0.01" passes
  // while "0,004" and "-0" are refused.
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.feld) + " " + f.wert);
    C_PCDlg_proctor dlg(
        0, Eingabe(10, material, "[1][x|||7.3 7.5 2.10 2.15][7.5|2.15][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][0]"), &texte,
        {});
    Zeige(dlg);
    QLineEdit* feld = Kind<QLineEdit>(dlg, f.feld);
    Tippe(feld, QString::fromUtf8(f.wert));
    EXPECT_EQ(IstAlsUnmoeglichMarkiert(feld), !f.moeglich) << feld->toolTip().toStdString();
    // The log starts after typing, so it counts only what OK reports.
    uitest::MeldungsProtokoll protokoll;
    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    if (!f.moeglich) {
      ASSERT_EQ(protokoll.meldungen.size(), 1u);
      EXPECT_TRUE(protokoll.meldungen[0].text.startsWith(QStringLiteral("Nicht möglich: ")))
          << protokoll.meldungen[0].text.toStdString();
      EXPECT_NE(dlg.result(), QDialog::Accepted);
      continue;
    }
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(protokoll.meldungen.empty());
    const PruefDialogAusgabe& a = dlg.Ausgabe();
    EXPECT_EQ(ErgebnisGruppe(a.ergebnis, 0), "1");
    EXPECT_EQ(a.status, "0") << a.ergebnis;
  }
}

// The four values are stored joined by blanks, like those of the CBR test: a value with a blank
// inside is no number, so OK names it and nothing can move the values after it.
TEST(PCDlgProctor, AValueWithABlankInsideIsRefused) {
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  const std::pair<const char*, const char*> felder[] = {{"wOhne", "optimaler Wassergehalt, Überkorn ohne"},
                                                        {"wGes", "optimaler Wassergehalt, Überkorn ges"},
                                                        {"rhoOhne", "Trockendichte, Überkorn ohne"},
                                                        {"rhoGes", "Trockendichte, Überkorn ges"}};
  // Each field gets "7 5" alone in a fresh dialog, and the message must name the label the panel
  // gives that field.
  for (const auto& [feld, name] : felder) {
    SCOPED_TRACE(feld);
    uitest::MeldungsProtokoll protokoll;
    C_PCDlg_proctor dlg(0, Eingabe(10, material, "[1][x|||7.3 7.5 2.10 2.15][7.5|2.15][][][0]"), &texte, {});
    Zeige(dlg);
    Tippe(Kind<QLineEdit>(dlg, feld), QStringLiteral("7 5"));
    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    ASSERT_EQ(protokoll.meldungen.size(), 1u);
    EXPECT_TRUE(protokoll.meldungen[0].text.contains(QString::fromUtf8(name)))
        << protokoll.meldungen[0].text.toStdString();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
  }
}

TEST(PCDlgCbr, OkNamesACbrValueThatIsNoNumberAndStaysOpen) {
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  uitest::MeldungsProtokoll protokoll;
  // The stored values are storage, penetration, CBR value and swelling in that order, so mending
  // the CBR value to 21 changes only the third one.
  C_PCDlg_cbr dlg(11, Eingabe(11, material, "[1][x|||96 2.5 24 0.3][24][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]"), &texte);
  Zeige(dlg);
  QLineEdit* cbr = Kind<QLineEdit>(dlg, "cbr");
  Tippe(cbr, QStringLiteral("2x"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(cbr));
  ASSERT_NE(Kind<QLabel>(dlg, "zahlHinweis"), nullptr);
  EXPECT_TRUE(Kind<QLabel>(dlg, "zahlHinweis")->isVisible());
  QTest::mouseClick(Ok(dlg), Qt::LeftButton);
  ASSERT_EQ(protokoll.meldungen.size(), 1u);
  EXPECT_TRUE(protokoll.meldungen[0].text.contains(QStringLiteral("CBR-Wert [%]")));
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(cbr->text(), QStringLiteral("2x"));
  Tippe(cbr, QStringLiteral("21"));
  QTest::mouseClick(Ok(dlg), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(ErgebnisFeld(dlg.Ausgabe().ergebnis, 1, 3), "96 2.5 21 0.3");
}

// Storage, penetration and swelling are stored joined by blanks: "96 h" would move every later
// value on reopening, the penetration then shown and judged as the CBR value. A text with a blank
// inside (or a "|", stored as one) is named under the fields and by OK, which stays open and
// remembers nothing; typed as "96", the result reopens with every value in its place.
TEST(PCDlgCbr, ATextWithABlankInsideIsRefusedAndWhatIsStoredReadsBack) {
  const CMaterialDaten material = Material();
  const struct {
    const char* feld;
    const char* name;
    const char* text;
    const char* schluessel;
  } faelle[] = {{"lagerung", "Lagerung unter Wasser [h]", "96 h", "LAGERUNG_UNTER_WASSER_PC_CBR"},
                {"eindringung", "Eindringtiefe [mm]", "2.5 mm", "EINDRINGTIEFE_PC_CBR"},
                {"quellung", "Quellung [mm]", "0.3 mm", "QUELLUNG_PC_CBR"}};
  const auto tippe = [](QComboBox* combo, const QString& text) {
    ASSERT_NE(combo, nullptr);
    combo->lineEdit()->selectAll();
    Tippe(combo->lineEdit(), text);
  };
  // This keeps the last case's accepted result for the reopening below.
  std::string gespeichert;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    // A fresh text store per case means the check that nothing was remembered starts from an empty
    // store.
    CComboTextStore texte;
    uitest::MeldungsProtokoll protokoll;
    C_PCDlg_cbr dlg(11, Eingabe(11, material), &texte);
    Zeige(dlg);
    // The stored "96 2.5 24 0.3" later shows that " 96 " is trimmed when stored.
    tippe(Kind<QComboBox>(dlg, "lagerung"), QStringLiteral(" 96 "));
    tippe(Kind<QComboBox>(dlg, "eindringung"), QStringLiteral("2.5"));
    tippe(Kind<QComboBox>(dlg, "quellung"), QStringLiteral("0.3"));
    Tippe(Kind<QLineEdit>(dlg, "cbr"), QStringLiteral("24"));
    auto* hinweis = Kind<QLabel>(dlg, "leerzeichenHinweis");
    const auto sichtbar = [&] { return hinweis != nullptr && hinweis->isVisible(); };
    EXPECT_FALSE(sichtbar()) << "blanks at the ends are no fault";

    QComboBox* combo = Kind<QComboBox>(dlg, f.feld);
    tippe(combo, QString::fromUtf8(f.text));
    EXPECT_EQ(combo->currentText(), QString::fromUtf8(f.text));
    EXPECT_TRUE(sichtbar());
    const QString hinweisText = hinweis != nullptr ? hinweis->text() : QString();
    EXPECT_TRUE(hinweisText.contains(QString::fromUtf8(f.name))) << hinweisText.toStdString();
    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    ASSERT_EQ(protokoll.meldungen.size(), 1u) << "stored: " << ErgebnisFeld(dlg.Ausgabe().ergebnis, 1, 3);
    EXPECT_TRUE(protokoll.meldungen[0].text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(f.name))))
        << protokoll.meldungen[0].text.toStdString();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(texte.Get(f.schluessel), "") << "nothing remembered";

    // Cutting from the first blank leaves "96", "2.5" or "0.3", the plain value of each case.
    tippe(combo, QString::fromUtf8(f.text).remove(QRegularExpression(QStringLiteral(" .*"))));
    EXPECT_FALSE(sichtbar());
    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(protokoll.meldungen.size(), 1u);
    gespeichert = dlg.Ausgabe().ergebnis;
    EXPECT_EQ(ErgebnisFeld(gespeichert, 1, 3), "96 2.5 24 0.3");
  }

  // Reopened: every value in its place, the CBR value judged as typed.
  CComboTextStore texte;
  C_PCDlg_cbr wieder(11, Eingabe(11, material, gespeichert), &texte);
  Zeige(wieder);
  EXPECT_EQ(Kind<QComboBox>(wieder, "lagerung")->currentText(), QStringLiteral("96"));
  EXPECT_EQ(Kind<QComboBox>(wieder, "eindringung")->currentText(), QStringLiteral("2.5"));
  EXPECT_EQ(Kind<QComboBox>(wieder, "quellung")->currentText(), QStringLiteral("0.3"));
  EXPECT_EQ(Kind<QLineEdit>(wieder, "cbr")->text(), QStringLiteral("24"));
  QTest::mouseClick(Ok(wieder), Qt::LeftButton);
  ASSERT_EQ(wieder.result(), QDialog::Accepted);
  EXPECT_EQ(ErgebnisGruppe(wieder.Ausgabe().ergebnis, 0), "1");
  // Group 2 is "24", and regulation 01's text contains it.
  EXPECT_EQ(ErgebnisGruppe(wieder.Ausgabe().ergebnis, 2), "24");
  EXPECT_NE(wieder.Ausgabe().proVorschrift.at("01").find("24"), std::string::npos)
      << wieder.Ausgabe().proVorschrift.at("01");
  EXPECT_EQ(wieder.Ausgabe().ergebnis, gespeichert) << "an unchanged OK changes no byte";

  // Any other character a text holds is stored escaped and reads back as typed.
  C_PCDlg_cbr bar(11, Eingabe(11, material), &texte);
  Zeige(bar);
  tippe(Kind<QComboBox>(bar, "lagerung"), QStringLiteral("96|h"));
  tippe(Kind<QComboBox>(bar, "eindringung"), QStringLiteral("[2.5]"));
  Tippe(Kind<QLineEdit>(bar, "cbr"), QStringLiteral("24"));
  QTest::mouseClick(Ok(bar), Qt::LeftButton);
  ASSERT_EQ(bar.result(), QDialog::Accepted);
  C_PCDlg_cbr barWieder(11, Eingabe(11, material, bar.Ausgabe().ergebnis), &texte);
  Zeige(barWieder);
  EXPECT_EQ(Kind<QComboBox>(barWieder, "lagerung")->currentText(), QStringLiteral("96|h"));
  EXPECT_EQ(Kind<QComboBox>(barWieder, "eindringung")->currentText(), QStringLiteral("[2.5]"));
  EXPECT_EQ(Kind<QLineEdit>(barWieder, "cbr")->text(), QStringLiteral("24"));
  // After wieder's "96" and bar's "96|h" were accepted, the shared store's entry reads "96 h|96"
  // and not the escaped form that the result uses.
  EXPECT_EQ(texte.Get("LAGERUNG_UNTER_WASSER_PC_CBR"), "96 h|96") << "the remembered texts keep their own rule";
}

TEST(PCDlgCbr, ValueKeptAsTypedActualValueRoundedOnceIncompleteWithoutStorage) {
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  C_PCDlg_cbr dlg(11, Eingabe(11, material), &texte);
  Zeige(dlg);
  Tippe(Kind<QLineEdit>(dlg, "cbr"), QStringLiteral("23.6"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, "cbr")->text(), QStringLiteral("23.6"));
  Tippe(Kind<QComboBox>(dlg, "eindringung"), QStringLiteral("2.5"));
  Tippe(Kind<QComboBox>(dlg, "quellung"), QStringLiteral("0.3]"));
  QTest::mouseClick(Ok(dlg), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const PruefDialogAusgabe& a = dlg.Ausgabe();
  // Storage is left empty, so group 0 is "0" and field 3 starts with a blank for it. "0.3]" is
  // stored as "0.3{{KLZ}}" and reads back as typed. Group 2 holds 23.6 rounded to "24", while the
  // field keeps 23.6.
  EXPECT_EQ(ErgebnisGruppe(a.ergebnis, 0), "0");
  EXPECT_EQ(ErgebnisFeld(a.ergebnis, 1, 3), " 2.5 23.6 0.3{{KLZ}}");
  EXPECT_EQ(ErgebnisGruppe(a.ergebnis, 2), "24");
  EXPECT_EQ(a.status, "0");  // the list's verdict: the regulation only determines the value

  // Reopened: the values come back.
  C_PCDlg_cbr wieder(11, Eingabe(11, material, a.ergebnis), &texte);
  Zeige(wieder);
  EXPECT_EQ(Kind<QLineEdit>(wieder, "cbr")->text(), QStringLiteral("23.6"));
  EXPECT_EQ(Kind<QComboBox>(wieder, "eindringung")->currentText(), QStringLiteral("2.5"));
  EXPECT_EQ(Kind<QComboBox>(wieder, "quellung")->currentText(), QStringLiteral("0.3]"));
}

// A CBR value stored as typed (39.5) opens as stored, not as 40; an unchanged OK changes no byte
// of the result; the actual value is it rounded once.
TEST(PCDlgCbr, AStoredValueOpensAsStoredAndAnUnchangedOkChangesNoByte) {
  const CMaterialDaten material = Material();
  // The actual-value group holds 40, which is 39.5 rounded once, while field 3 keeps the 39.5 as
  // typed.
  const std::string gespeichert =
      "[1][" + material.HoleGesteinskoernungAusdruck() +
      "{{ERGAENZENDE_BEZ}}|05.2024|0/32|96 2.5 39.5 0.3][40][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]";
  CComboTextStore texte;
  C_PCDlg_cbr dlg(11, Eingabe(11, material, gespeichert), &texte);
  Zeige(dlg);
  EXPECT_EQ(Kind<QLineEdit>(dlg, "cbr")->text(), QStringLiteral("39.5"));
  QTest::mouseClick(Ok(dlg), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  // Reloading and accepting without edits must rebuild the exact string, including the material's
  // aggregate expression.
  EXPECT_EQ(dlg.Ausgabe().ergebnis, gespeichert);
}

TEST(PCDlgJaNein, FirstAnswerOfTest69AndUndecided) {
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  std::string gespeichert;
  {
    C_PCDlg_ja_nein dlg(69, Eingabe(69, material), &texte);
    Zeige(dlg);
    // Test 69 shows its own question and answer labels, and neither answer is preselected.
    EXPECT_EQ(Kind<QLineEdit>(dlg, "frage")->text(), QStringLiteral("Zerfall festgestellt?"));
    QRadioButton* gut = Kind<QRadioButton>(dlg, "gut");
    EXPECT_EQ(gut->text(), QStringLiteral("Nein  (somit bestanden)"));
    EXPECT_EQ(Kind<QRadioButton>(dlg, "schlecht")->text(), QStringLiteral("Ja"));
    EXPECT_FALSE(gut->isChecked());
    // The click goes near the left edge at half height, where the radio indicator sits, so it
    // lands on the part of the button that takes clicks.
    QTest::mouseClick(gut, Qt::LeftButton, {}, QPoint(5, gut->height() / 2));
    QTest::mouseClick(Ok(dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    gespeichert = dlg.Ausgabe().ergebnis;
    // For the passing answer, groups 0 and 2 are "1" and the status is "0" under the
    // determine-only regulation.
    EXPECT_EQ(ErgebnisGruppe(gespeichert, 0), "1");
    EXPECT_EQ(ErgebnisGruppe(gespeichert, 2), "1");
    EXPECT_EQ(dlg.Ausgabe().status, "0");
    EXPECT_EQ(ErgebnisGruppe(gespeichert, 1).back(), '|') << "no value part after the grading";
  }
  C_PCDlg_ja_nein wieder(69, Eingabe(69, material, gespeichert), &texte);
  Zeige(wieder);
  EXPECT_TRUE(Kind<QRadioButton>(wieder, "gut")->isChecked());
  QRadioButton* offen = Kind<QRadioButton>(wieder, "unbestimmt");
  // Switching to undecided clears the answer: group 0 becomes "0", group 2 is empty and the status
  // is "9".
  QTest::mouseClick(offen, Qt::LeftButton, {}, QPoint(5, offen->height() / 2));
  QTest::mouseClick(Ok(wieder), Qt::LeftButton);
  EXPECT_EQ(ErgebnisGruppe(wieder.Ausgabe().ergebnis, 0), "0");
  EXPECT_EQ(ErgebnisGruppe(wieder.Ausgabe().ergebnis, 2), "");
  EXPECT_EQ(wieder.Ausgabe().status, "9");
}

}  // namespace kalmora

namespace kalmora {

// Every yes/no test answered as a user clicks it, under a regulation that asks for the passing
// answer and under one that asks only to determine it: the passing answer meets the requirement,
// the other fails it, and neither is left unjudged; unanswered stays without a verdict.
TEST(PCDlgJaNein, TheAnswerIsJudgedAgainstTheRequirement) {
  const VorschriftenListe zwei = {{"01", "TL SoB-StB", "EN 13242", "Straßenbau", ""},
                                  {"02", "TL Gestein", "EN 13043", "Asphalt", ""}};
  // Each case is one radio button, with the verdict expected under each regulation and the status.
  struct Fall {
    const char* knopf;
    const char* verdict01;  // requirement "kein Zerfall"
    const char* verdict02;  // determine only
    const char* status;
  };
  const Fall faelle[] = {
      {"gut", "ja", "ermittelt", "1"}, {"schlecht", "nein", "ermittelt", "2"}, {"unbestimmt", "", "", "9"}};
  // Each yes/no test number gets its own material, keyed by its code, in which regulation 01
  // requires "kein Zerfall" and regulation 02 only asks to determine the answer.
  for (const int nr : {61, 62, 69, 70, 98}) {
    const std::string code(SuchePruefverfahren(nr).code);
    CMaterialDaten material;
    material.LeseZeilen(std::vector<std::string>{
        "BEZEICHNUNG=0/32", "VORSCHRIFT_START", "ID=01", code + "=||kein Zerfall|kein Zerfall|", "VORSCHRIFT_STOPP",
        "VORSCHRIFT_START", "ID=02", code + "=||NURERMITTELN|NURERMITTELN|", "VORSCHRIFT_STOPP"});
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::to_string(nr) + " " + f.knopf);
      CComboTextStore texte;
      PruefDialogEingabe e = Eingabe(nr, material);
      e.vorschriften = &zwei;
      C_PCDlg_ja_nein dlg(nr, e, &texte);
      Zeige(dlg);
      QRadioButton* knopf = Kind<QRadioButton>(dlg, f.knopf);
      ASSERT_NE(knopf, nullptr);
      QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(5, knopf->height() / 2));
      QTest::mouseClick(Ok(dlg), Qt::LeftButton);
      ASSERT_EQ(dlg.result(), QDialog::Accepted);
      const PruefDialogAusgabe& a = dlg.Ausgabe();
      // With a requirement to meet, the status is "1" for the passing answer and "2" for the
      // failing one, unlike the "0" that the determine-only material gave test 69 above.
      EXPECT_EQ(a.status, f.status);
      ASSERT_EQ(a.proVorschrift.count("01"), 1u);
      // Group 4, field 2 of each regulation's text holds its verdict: "ja", "nein", "ermittelt" or
      // empty.
      EXPECT_EQ(ErgebnisFeld(a.proVorschrift.at("01"), 4, 2), f.verdict01) << a.proVorschrift.at("01");
      EXPECT_EQ(ErgebnisFeld(a.proVorschrift.at("02"), 4, 2), f.verdict02) << a.proVorschrift.at("02");
    }
  }
}

}  // namespace kalmora
