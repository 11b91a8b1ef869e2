#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "common/Fields.h"
#include "common/ui/Meldung.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/Alkali.h"
#include "werk/pruefung/ui/PCDlgAlkali.h"
#include "werk/pruefung/ui/PcDlgBAlkaliEin.h"
#include "werk/pruefung/ui/PcDlgBAlkaliRech.h"

namespace kalmora {

namespace {

template <class T>
T* Kind(QWidget& dlg, const QString& name) {
  T* w = dlg.findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

void Zeige(QWidget& dlg) {
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
}

void Tippe(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Tab);  // leaving the cell computes
}

void Leere(QLineEdit* e) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClick(e, Qt::Key_Tab);
}

QColor Farbe(QLineEdit* e) { return e->palette().color(QPalette::Base); }

TEST(CPcDlg_B_AlkaliRech, TypedWeighingsComputeMarkMissingInputsAndGoBackIntoBothTexts) {
  CPcDlg_B_AlkaliRech dlg(64, "M013:100|M014:99,5|", "@@|@|0@0@0@0@0@0@0@0@0@0|1@1@0@0@1");
  Zeige(dlg);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Alkaliempfindliche Bestandteile         Prüf-Nr.: "));
  const auto zelle = [&dlg](const char* name) { return Kind<QLineEdit>(dlg, QString::fromLatin1(name)); };
  // Opened from the text: 1/2 computed and classed at once.
  EXPECT_EQ(zelle("M013")->text(), QStringLiteral("100.0"));
  EXPECT_EQ(zelle("M016")->text(), QStringLiteral("0.5"));
  EXPECT_EQ(Kind<QLabel>(dlg, QStringLiteral("marke0_0"))->text(), QStringLiteral("X"));
  EXPECT_EQ(Kind<QLabel>(dlg, QStringLiteral("marke0_3"))->text(), QStringLiteral("X"));
  EXPECT_TRUE(zelle("M200")->isReadOnly());

  const QColor orange(255, 128, 64);
  const QColor normal = Farbe(zelle("M013"));  // a filled input
  EXPECT_NE(Farbe(zelle("M000")), normal);     // read-only cells look it
  EXPECT_EQ(Farbe(zelle("M201")), orange);     // 4/8 has no petrographic masses yet
  Tippe(zelle("M201"), QStringLiteral("600"));
  Tippe(zelle("M203"), QStringLiteral("300"));
  EXPECT_EQ(Farbe(zelle("M201")), normal);  // typed
  EXPECT_EQ(Farbe(zelle("M205")), orange);  // still missing for the total
  Tippe(zelle("M205"), QStringLiteral("100"));
  EXPECT_EQ(zelle("M200")->text(), QStringLiteral("1000.0"));
  EXPECT_EQ(zelle("M202")->text(), QStringLiteral("60.0"));
  EXPECT_EQ(zelle("M204")->text(), QStringLiteral("30.0"));
  EXPECT_EQ(zelle("M206")->text(), QStringLiteral("10.0"));
  EXPECT_NE(Farbe(zelle("M201")), orange);
  EXPECT_EQ(Farbe(zelle("M201")), normal);
  EXPECT_EQ(zelle("M213")->text(), QStringLiteral("100.0"));  // from the opal mass
  Tippe(zelle("M214"), QStringLiteral("98"));
  EXPECT_EQ(zelle("M216")->text(), QStringLiteral("0.2"));
  uitest::Screenshot(&dlg, "alkali_arbeitsblatt.png");

  // Copy and paste of the 43 input cells.
  zelle("M214")->setFocus();
  QTest::keyClick(zelle("M214"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QStringList kopiert = QGuiApplication::clipboard()->text().split(QLatin1Char('\t'));
  ASSERT_EQ(kopiert.size(), 44);                     // each cell followed by a tab
  EXPECT_EQ(kopiert[0], QString());                  // 1/2 row 0
  EXPECT_EQ(kopiert[3], QStringLiteral("100.0"));    // 1/2 row 13
  EXPECT_EQ(kopiert[10], QStringLiteral("1000.0"));  // 4/8 row 0
  EXPECT_EQ(kopiert[11], QStringLiteral("600.0"));   // 4/8 row 1
  QGuiApplication::clipboard()->setText(QStringLiteral("\t\t\t50\t49"));
  QTest::keyClick(zelle("M214"), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(zelle("M013")->text(), QStringLiteral("50"));
  EXPECT_EQ(zelle("M014")->text(), QStringLiteral("49"));
  EXPECT_EQ(zelle("M201")->text(), QString());  // fewer fields empty the rest

  Tippe(zelle("M201"), QStringLiteral("600"));
  Tippe(zelle("M203"), QStringLiteral("300"));
  Tippe(zelle("M205"), QStringLiteral("100"));
  Tippe(zelle("M214"), QStringLiteral("98"));
  Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  const std::string& blatt = dlg.Arbeitsblatt();
  EXPECT_NE(blatt.find("M013:50.00|M014:49.00|M015:1.00|M016:2.0|"), std::string::npos) << blatt;
  EXPECT_NE(blatt.find("M201:600.0|"), std::string::npos) << blatt;
  const std::string& summe = dlg.Zusammenfassung();
  EXPECT_EQ(kalmora::LeseListenFeld(summe, 12, 0)[0], "1000.0");
  EXPECT_EQ(kalmora::LeseListenFeld(summe, 30, 1)[10], "2.0");
  EXPECT_EQ(kalmora::LeseZahlenFeld(summe, 10, 2), (std::vector<int>{2, 0, 1, 0, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(kalmora::GetField(summe, '|', 3), "1@1@0@0@1");  // the check states stay
}

TEST(CPcDlg_B_AlkaliEin, EnteredValuesAreKeptAsTypedAndTheSummaryIsRebuilt) {
  CPcDlg_B_AlkaliEin dlg(64, "1000@@@60,04|@@@@@@@@@@@@@@@@@@@@@2527,6|0@2@0@0@0@0@3|0@1");
  Zeige(dlg);
  const auto edit = [&dlg](const QString& name) { return Kind<QLineEdit>(dlg, name); };
  EXPECT_EQ(edit(QStringLiteral("petro0"))->text(), QStringLiteral("1000.0"));
  EXPECT_EQ(edit(QStringLiteral("petro3"))->text(), QStringLiteral("60.04"));
  EXPECT_EQ(edit(QStringLiteral("naoh21"))->text(), QStringLiteral("2527.6"));
  EXPECT_TRUE(Kind<QRadioButton>(dlg, QStringLiteral("klasse1_2"))->isChecked());
  EXPECT_TRUE(Kind<QRadioButton>(dlg, QStringLiteral("klasse6_3"))->isChecked());
  EXPECT_TRUE(Kind<QCheckBox>(dlg, QStringLiteral("einstufung1"))->isChecked());

  Tippe(edit(QStringLiteral("naoh0")), QStringLiteral("12,345"));
  EXPECT_EQ(edit(QStringLiteral("naoh0"))->text(), QStringLiteral("12.345"));
  Tippe(edit(QStringLiteral("naoh18")), QStringLiteral("-"));
  EXPECT_EQ(edit(QStringLiteral("naoh18"))->text(), QStringLiteral("-"));
  Kind<QRadioButton>(dlg, QStringLiteral("klasse2_1"))->click();
  Kind<QCheckBox>(dlg, QStringLiteral("einstufung4"))->click();
  uitest::Screenshot(&dlg, "alkali_eintragen.png");
  Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Zusammenfassung(),
            "1000.0@@@60.04@@@@@@@@|12.345@@@@@@@@@@@@@@@@@@-@@@2527.6@@@@@@@@|0@2@1@0@0@0@3@0@0@0|0@1@0@0@1");
}

// "Flint trocken" and "Einwaage GNE oder GPO" show the flint and opal sandstone masses as they
// stand, never a copy of an earlier value or of a typo, until the tester types a value of their
// own there; emptied, they follow again. Only a value the tester typed there is stored.
TEST(CPcDlg_B_AlkaliRech, CopiedCellsFollowTheirSourceUntilTypedInto) {
  CPcDlg_B_AlkaliRech dlg(64, "", "@@|@|0@0@0@0@0@0@0@0@0@0|0@0@0@0@0");
  Zeige(dlg);
  const auto zelle = [&dlg](const char* name) { return Kind<QLineEdit>(dlg, QString::fromLatin1(name)); };
  const auto marke = [&dlg](int k) { return Kind<QLabel>(dlg, QStringLiteral("marke2_%1").arg(k))->text(); };
  Tippe(zelle("M201"), QStringLiteral("900"));
  Tippe(zelle("M203"), QStringLiteral("60"));
  Tippe(zelle("M205"), QStringLiteral("12a"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(zelle("M205")));
  EXPECT_EQ(zelle("M213")->text(), QString());  // a typo is no mass to weigh in
  EXPECT_EQ(zelle("M207")->text(), QStringLiteral("60.00"));
  Tippe(zelle("M205"), QStringLiteral("40,05"));
  EXPECT_EQ(zelle("M213")->text(), QStringLiteral("40.05"));
  Tippe(zelle("M205"), QStringLiteral("50"));
  Tippe(zelle("M203"), QStringLiteral("70"));
  Tippe(zelle("M214"), QStringLiteral("39,55"));
  EXPECT_EQ(zelle("M207")->text(), QStringLiteral("70.00"));
  EXPECT_EQ(zelle("M213")->text(), QStringLiteral("50.00"));
  EXPECT_EQ(zelle("M215")->text(), QStringLiteral("10.45"));
  EXPECT_EQ(zelle("M216")->text(), QStringLiteral("1.0"));
  EXPECT_EQ(marke(1), QStringLiteral("X"));  // E II-O
  EXPECT_EQ(marke(0), QString());
  uitest::Screenshot(&dlg, "alkali_arbeitsblatt_folgt.png");

  // Typed into, the weigh-in is the tester's: it stays when the opal sandstone mass changes.
  Tippe(zelle("M213"), QStringLiteral("45"));
  Tippe(zelle("M205"), QStringLiteral("55"));
  EXPECT_EQ(zelle("M213")->text(), QStringLiteral("45.00"));
  EXPECT_EQ(zelle("M215")->text(), QStringLiteral("5.45"));
  // Emptied, it follows again.
  Leere(zelle("M213"));
  EXPECT_EQ(zelle("M213")->text(), QStringLiteral("55.00"));
  EXPECT_EQ(zelle("M215")->text(), QStringLiteral("15.45"));
  Tippe(zelle("M207"), QStringLiteral("69,5"));
  Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const std::string& blatt = dlg.Arbeitsblatt();
  EXPECT_EQ(blatt.find("M213:"), std::string::npos) << blatt;
  EXPECT_NE(blatt.find("M207:69.50|"), std::string::npos) << blatt;
  const std::vector<std::string> naoh = kalmora::LeseListenFeld(dlg.Zusammenfassung(), 30, 1);
  EXPECT_EQ(naoh[2], "55.00");   // NaOH weigh-in of 4/8
  EXPECT_EQ(naoh[12], "15.45");  // WO>4 of 4/8
}

// A cell typed with letters or with the separators of the stored texts stays on the sheet as
// typed and marked, and nothing is computed from it; the worksheet keeps it as typed, the summary
// takes nothing of it, and both keep their items and fields.
TEST(CPcDlg_B_AlkaliRech, TypedTextThatIsNotANumberIsMarkedComputesNothingAndIsKept) {
  CPcDlg_B_AlkaliRech dlg(64, "M013:100|M014:99,5|", "@@|@|0@0@0@0@0@0@0@0@0@0|1@1@0@0@1");
  Zeige(dlg);
  const auto zelle = [&dlg](const char* name) { return Kind<QLineEdit>(dlg, QString::fromLatin1(name)); };
  const QString tippfehler[] = {QStringLiteral("9]8"), QStringLiteral("1|2"), QStringLiteral("5@6"),
                                QStringLiteral("M3:4"), QStringLiteral("abc")};
  for (const QString& t : tippfehler) {
    SCOPED_TRACE(t.toStdString());
    Tippe(zelle("M014"), t);
    EXPECT_EQ(zelle("M014")->text(), t);
    EXPECT_TRUE(IstAlsKeineZahlMarkiert(zelle("M014")));
    EXPECT_EQ(zelle("M015")->text(), QString());  // no difference from a typo, never 100
    EXPECT_EQ(zelle("M016")->text(), QString());
    EXPECT_EQ(Kind<QLabel>(dlg, QStringLiteral("marke0_0"))->text(), QString());
  }
  Tippe(zelle("M201"), QStringLiteral("6O0"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(zelle("M201")));
  EXPECT_EQ(zelle("M200")->text(), QString());
  Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  const std::string& blatt = dlg.Arbeitsblatt();
  EXPECT_EQ(blatt, "M013:100.0|M014:abc|M201:6O0|") << blatt;
  const std::string& summe = dlg.Zusammenfassung();
  EXPECT_EQ(summe.find_first_of("[]:"), std::string::npos) << summe;
  EXPECT_EQ(kalmora::LeseListenFeld(summe, 30, 1)[0], "100.0");
  EXPECT_EQ(kalmora::LeseListenFeld(summe, 30, 1)[5], "");
  EXPECT_EQ(kalmora::GetField(summe, '|', 3), "1@1@0@0@1");
}

// Typed with the separators of the summary text, a value is kept as typed and its fields stay.
TEST(CPcDlg_B_AlkaliEin, TypedTextThatIsNotANumberIsMarkedAndKeptAsTyped) {
  CPcDlg_B_AlkaliEin dlg(64, "1000@@@60,04|@@@@@@@@@@@@@@@@@@@@@2527,6|0@2@0@0@0@0@3|0@1");
  Zeige(dlg);
  const auto edit = [&dlg](const QString& name) { return Kind<QLineEdit>(dlg, name); };
  Tippe(edit(QStringLiteral("petro0")), QStringLiteral("1O00"));
  Tippe(edit(QStringLiteral("naoh0")), QStringLiteral("1]2|3@4:5"));
  Tippe(edit(QStringLiteral("naoh18")), QStringLiteral("-"));
  EXPECT_EQ(edit(QStringLiteral("petro0"))->text(), QStringLiteral("1O00"));
  EXPECT_EQ(edit(QStringLiteral("naoh0"))->text(), QStringLiteral("1]2|3@4:5"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(edit(QStringLiteral("petro0"))));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(edit(QStringLiteral("naoh0"))));
  EXPECT_FALSE(IstAlsKeineZahlMarkiert(edit(QStringLiteral("naoh18"))));  // "-": not determined
  EXPECT_FALSE(IstAlsKeineZahlMarkiert(edit(QStringLiteral("petro3"))));
  Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  const std::string summe = dlg.Zusammenfassung();
  EXPECT_EQ(summe.find_first_of("[]"), std::string::npos) << summe;
  EXPECT_EQ(kalmora::LeseListenFeld(summe, 12, 0),
            (std::vector<std::string>{"1O00", "", "", "60.04", "", "", "", "", "", "", "", ""}));
  const std::vector<std::string> naoh = kalmora::LeseListenFeld(summe, 30, 1);
  EXPECT_EQ(naoh[0], "1]2|3@4:5");
  EXPECT_EQ(naoh[18], "-");
  EXPECT_EQ(naoh[21], "2527.6");
  EXPECT_EQ(kalmora::GetField(summe, '|', 2), "0@2@0@0@0@0@3@0@0@0");
  EXPECT_EQ(kalmora::GetField(summe, '|', 3), "0@1@0@0@0");
}

// A value the alkali test cannot give, typed into its input form: an Einwaage of -5 g (once taken
// as "-5.00" unmarked), a share of 150 %, a flint density of 0. It stays as typed, marked and named
// under the form; OK names it and keeps the form open, so it is never stored. Typed right, OK takes
// it.
TEST(CPcDlg_B_AlkaliEin, AValueTheTestCannotGiveIsNamedAndNotTaken) {
  struct Fall {
    const char* feld;
    const char* unmoeglich;
    const char* grund;
    const char* moeglich;
    const char* gespeichert;
  };
  const Fall faelle[] = {
      {"naoh0", "-5", "Einwaage, 1/2 mm „-5“ (möglich: ab 0 g)", "500", "500.0"},
      {"petro0", "-0,01", "Einwaage, 4/8 mm „-0,01“ (möglich: ab 0 g)", "0", "0.00"},
      {"petro3", "150", "Alkaliunempfindliche Bestandteile, 4/8 mm „150“ (möglich: 0 bis 100 M.-%)", "15", "15.0"},
      {"naoh21", "0", "Flintrohdichte, 4/8 mm „0“ (möglich: über 0 kg/m³)", "2527,6", "2527.6"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld);
    std::vector<Meldung> meldungen;
    CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
      meldungen.push_back(m);
      return QMessageBox::Ok;
    });
    CPcDlg_B_AlkaliEin dlg(64, "|||");
    Zeige(dlg);
    QLineEdit* feld = Kind<QLineEdit>(dlg, QString::fromLatin1(f.feld));
    const QString grund = QString::fromUtf8(f.grund);
    Tippe(feld, QString::fromUtf8(f.unmoeglich));
    EXPECT_EQ(feld->text(), QString::fromUtf8(f.unmoeglich)) << "kept as typed";
    EXPECT_TRUE(IstAlsUnmoeglichMarkiert(feld));
    EXPECT_TRUE(feld->toolTip().contains(grund)) << feld->toolTip().toStdString();
    auto* hinweis = Kind<QLabel>(dlg, QStringLiteral("zahlHinweis"));
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Nicht möglich: ") + grund)) << hinweis->text().toStdString();
    Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(grund)) << meldungen[0].text.toStdString();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Zusammenfassung(), "|||") << "nothing taken";

    Tippe(feld, QString::fromUtf8(f.moeglich));
    EXPECT_FALSE(IstAlsUnmoeglichMarkiert(feld));
    EXPECT_FALSE(hinweis->isVisible());
    Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(meldungen.size(), 1u);
    const std::string summe = dlg.Zusammenfassung();
    const std::string name = f.feld;
    const bool petro = name.rfind("petro", 0) == 0;
    const int i = std::stoi(name.substr(petro ? 5 : 4));
    EXPECT_EQ(kalmora::LeseListenFeld(summe, petro ? 12 : 30, petro ? 0 : 1)[static_cast<std::size_t>(i)],
              f.gespeichert);
  }
}

// The shares the classes are judged by (opal sandstone WO>4, reactive flint WrF) keep to the range
// of the alkali test: one that the weighings make impossible is not shown, its grain class gets no
// class by it, and the typed cells it comes from are marked and named in the hint. The same cells
// with possible weighings give the share and the class.
TEST(CPcDlg_B_AlkaliRech, AShareItsTestCannotGiveGivesNoClass) {
  struct Fall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> getippt;  // possible weighings
    std::pair<const char*, const char*> unmoeglich;            // one cell typed so makes the share impossible
    const char* anteil;                                        // the share's cell
    const char* text;                                          // shown for the possible weighings
    const char* grund;                                         // named in the hint
    std::vector<const char*> markiert;                         // the typed cells it comes from
    const char* klasse;                                        // the class mark the share gives
    int spalte;                                                // its grain class
    int ersteKlasse;  // the first of the class marks it decides (0 opal sandstone, 3 with flint)
  };
  const std::vector<std::pair<const char*, const char*>> petro48 = {
      {"M201", "600"}, {"M203", "300"}, {"M205", "100"}, {"M213", "100"}, {"M214", "98"}};
  std::vector<std::pair<const char*, const char*>> flint48 = petro48;
  flint48.insert(flint48.end(), {{"M207", "10"}, {"M208", "4"}, {"M209", "0"}});
  const Fall faelle[] = {
      {"opal sandstone 1/2, heavier after the NaOH test",
       {{"M013", "100"}, {"M014", "99.5"}},
       {"M014", "120"},
       "M016",
       "0.5",
       "Opalsandstein WO>4 „-20.0“ (möglich: 0 bis 100)",
       {"M013", "M014"},
       "marke0_0",
       0,
       0},
      {"opal sandstone 4/8, more than the sample",
       petro48,
       {"M213", "2000"},
       "M216",
       "0.2",
       "Opalsandstein WO>4 „190.2“ (möglich: 0 bis 100)",
       {"M201", "M203", "M205", "M213", "M214"},
       "marke2_0",
       2,
       0},
      // A flint density of 1000 kg/m³: 30 % flint give 30 · (8.67 - 3.33) % reactive flint.
      {"reactive flint 4/8, too light a flint",
       flint48,
       {"M208", "10"},
       "M219",
       "4.1",
       "Reaktionsfähiger Flint WrF „160.2“ (möglich: 0 bis 100)",
       {"M201", "M203", "M205", "M207", "M208", "M209"},
       "marke2_4",
       2,
       3},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CPcDlg_B_AlkaliRech dlg(64, "", "@@|@|0@0@0@0@0@0@0@0@0@0|0@0@0@0@0");
    Zeige(dlg);
    const auto zelle = [&dlg](const char* name) { return Kind<QLineEdit>(dlg, QString::fromLatin1(name)); };
    auto* hinweis = dlg.findChild<CZahlHinweis*>();
    ASSERT_NE(hinweis, nullptr);
    for (const auto& [name, text] : f.getippt) Tippe(zelle(name), QString::fromLatin1(text));
    EXPECT_EQ(zelle(f.anteil)->text(), QString::fromLatin1(f.text));
    EXPECT_EQ(Kind<QLabel>(dlg, QString::fromLatin1(f.klasse))->text(), QStringLiteral("X"));
    EXPECT_FALSE(hinweis->isVisible());

    Tippe(zelle(f.unmoeglich.first), QString::fromLatin1(f.unmoeglich.second));
    const QString grund = QString::fromUtf8(f.grund);
    EXPECT_EQ(zelle(f.anteil)->text(), QString());
    for (int k = f.ersteKlasse; k < 6; ++k)
      EXPECT_EQ(Kind<QLabel>(dlg, QStringLiteral("marke%1_%2").arg(f.spalte).arg(k))->text(), QString()) << k;
    for (const char* name : f.markiert) {
      EXPECT_TRUE(IstAlsUnmoeglichMarkiert(zelle(name))) << name;
      EXPECT_TRUE(zelle(name)->toolTip().contains(grund)) << name << " " << zelle(name)->toolTip().toStdString();
    }
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Nicht möglich: ") + grund)) << hinweis->text().toStdString();
    if (f.anteil == std::string("M216")) uitest::Screenshot(&dlg, "alkali_arbeitsblatt_unmoeglich.png");
    Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const std::string anteil = std::string(f.anteil) + ":";
    EXPECT_EQ(dlg.Arbeitsblatt().find(anteil), std::string::npos) << dlg.Arbeitsblatt();
  }
}

// Typos typed into the worksheet and into the form are kept at OK as they were typed, shown
// marked when the sheet is opened again, and nothing is computed from them; a second OK stores
// the same text.
TEST(CPcDlg_B_AlkaliRech, TyposAreKeptAsTypedAndMarkedWhenOpenedAgain) {
  const std::string zusammenfassung = "@@|@|0@0@0@0@0@0@0@0@0@0|0@0@0@0@0";
  const std::vector<std::pair<const char*, QString>> tippfehler = {
      {"M201", QStringLiteral("12a")}, {"M203", QStringLiteral("1,2,3")}, {"M214", QStringLiteral("--5")}};
  std::string blatt;
  {
    CPcDlg_B_AlkaliRech dlg(64, "", zusammenfassung);
    Zeige(dlg);
    Tippe(Kind<QLineEdit>(dlg, QStringLiteral("M205")), QStringLiteral("100"));
    for (const auto& [name, text] : tippfehler) Tippe(Kind<QLineEdit>(dlg, QString::fromLatin1(name)), text);
    // A mass below 0 is no mass: named, and its share is not computed.
    for (const char* name : {"M301", "M303", "M305"})
      Tippe(Kind<QLineEdit>(dlg, QString::fromLatin1(name)), QStringLiteral("100"));
    Tippe(Kind<QLineEdit>(dlg, QStringLiteral("M317")), QStringLiteral("3"));
    EXPECT_EQ(Kind<QLineEdit>(dlg, QStringLiteral("M318"))->text(), QStringLiteral("1.0"));
    Tippe(Kind<QLineEdit>(dlg, QStringLiteral("M317")), QStringLiteral("-3"));
    EXPECT_TRUE(IstAlsUnmoeglichMarkiert(Kind<QLineEdit>(dlg, QStringLiteral("M317"))));
    EXPECT_EQ(Kind<QLineEdit>(dlg, QStringLiteral("M318"))->text(), QString());
    Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    blatt = dlg.Arbeitsblatt();
  }
  EXPECT_NE(blatt.find("M201:12a|"), std::string::npos) << blatt;
  EXPECT_NE(blatt.find("M203:1,2,3|"), std::string::npos) << blatt;
  EXPECT_NE(blatt.find("M214:--5|"), std::string::npos) << blatt;

  CPcDlg_B_AlkaliRech wieder(64, blatt, zusammenfassung);
  Zeige(wieder);
  for (const auto& [name, text] : tippfehler) {
    QLineEdit* e = Kind<QLineEdit>(wieder, QString::fromLatin1(name));
    EXPECT_EQ(e->text(), text) << name;
    EXPECT_TRUE(IstAlsKeineZahlMarkiert(e)) << name;
  }
  for (const char* berechnet : {"M200", "M202", "M206", "M215", "M216"})
    EXPECT_EQ(Kind<QLineEdit>(wieder, QString::fromLatin1(berechnet))->text(), QString()) << berechnet;
  uitest::Screenshot(&wieder, "alkali_arbeitsblatt_tippfehler.png");
  Kind<QPushButton>(wieder, QStringLiteral("ok"))->click();
  ASSERT_EQ(wieder.result(), QDialog::Accepted);
  EXPECT_EQ(wieder.Arbeitsblatt(), blatt);
}

TEST(CPcDlg_B_AlkaliEin, TyposAreKeptAsTypedAndMarkedWhenOpenedAgain) {
  std::string text;
  {
    CPcDlg_B_AlkaliEin dlg(64, "|||");
    Zeige(dlg);
    Tippe(Kind<QLineEdit>(dlg, QStringLiteral("petro0")), QStringLiteral("12a"));
    Tippe(Kind<QLineEdit>(dlg, QStringLiteral("naoh0")), QStringLiteral("1,2,3"));
    Tippe(Kind<QLineEdit>(dlg, QStringLiteral("naoh5")), QStringLiteral("--5"));
    Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    text = dlg.Zusammenfassung();
  }
  EXPECT_EQ(kalmora::LeseListenFeld(text, 12, 0)[0], "12a") << text;
  EXPECT_EQ(kalmora::LeseListenFeld(text, 30, 1)[0], "1,2,3") << text;
  EXPECT_EQ(kalmora::LeseListenFeld(text, 30, 1)[5], "--5") << text;
  CPcDlg_B_AlkaliEin wieder(64, text);
  Zeige(wieder);
  for (const char* name : {"petro0", "naoh0", "naoh5"})
    EXPECT_TRUE(IstAlsKeineZahlMarkiert(Kind<QLineEdit>(wieder, QString::fromLatin1(name)))) << name;
  EXPECT_EQ(Kind<QLineEdit>(wieder, QStringLiteral("naoh0"))->text(), QStringLiteral("1,2,3"));
  Kind<QPushButton>(wieder, QStringLiteral("ok"))->click();
  ASSERT_EQ(wieder.result(), QDialog::Accepted);
  EXPECT_EQ(wieder.Zusammenfassung(), text);
}

// A block copied from a spreadsheet (tabs between cells, CR LF between rows) goes into the form's
// cells from the one it is pasted or dropped into, as a spreadsheet takes it: each cell as if typed
// there, no tab or line break in any value or in the stored summary. Values beyond the form's cells
// are named to the user, not put anywhere.
TEST(CPcDlg_B_AlkaliEin, APastedBlockOfCellsSpreadsOverTheForm) {
  uitest::MeldungsProtokoll protokoll;
  const QString block = QStringLiteral("1000\t999,5\t998\t997\t996\r\n900\t899\t898,25\t897\t896\r\n");
  std::string getippt;
  {
    CPcDlg_B_AlkaliEin dlg("|||");
    Zeige(dlg);
    const char* const werte[] = {"1000", "999,5", "998", "997", "996", "900", "899", "898,25", "897", "896"};
    for (int i = 0; i < 10; ++i)
      Tippe(Kind<QLineEdit>(dlg, QStringLiteral("naoh%1").arg(i)), QString::fromLatin1(werte[i]));
    Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
    getippt = dlg.Zusammenfassung();
  }
  const auto einfuegen = [&](QLineEdit* zelle, int art) {
    zelle->setFocus();
    if (art == 0) {
      QGuiApplication::clipboard()->setText(block);
      QTest::keyClick(zelle, Qt::Key_V, Qt::ControlModifier);
    } else if (art == 1) {
      QGuiApplication::clipboard()->setText(block);
      QTest::keyClick(zelle, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
      QMimeData daten;
      daten.setText(block);
      const QPoint mitte = zelle->rect().center();
      QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(zelle, &hinein);
      QDropEvent fallen(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(zelle, &fallen);
    }
  };
  for (int art = 0; art < 3; ++art) {
    SCOPED_TRACE(art);
    CPcDlg_B_AlkaliEin dlg("|||");
    Zeige(dlg);
    einfuegen(Kind<QLineEdit>(dlg, QStringLiteral("naoh0")), art);
    EXPECT_TRUE(protokoll.meldungen.empty());
    Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Zusammenfassung(), getippt);
    EXPECT_EQ(dlg.Zusammenfassung().find_first_of("\t\r\n"), std::string::npos);
  }
  // Pasted three cells to the right of its start, two values of each row meet no cell.
  CPcDlg_B_AlkaliEin dlg("|||");
  Zeige(dlg);
  einfuegen(Kind<QLineEdit>(dlg, QStringLiteral("naoh3")), 0);
  ASSERT_EQ(protokoll.meldungen.size(), 1u);
  EXPECT_TRUE(protokoll.meldungen[0].text.startsWith(QStringLiteral("6 eingefügte Werte")))
      << protokoll.meldungen[0].text.toStdString();
  EXPECT_EQ(Kind<QLineEdit>(dlg, QStringLiteral("naoh4"))->text(), QStringLiteral("999.5"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, QStringLiteral("naoh8"))->text(), QStringLiteral("900.0"));
  // A single value copied with its line break is one value.
  QGuiApplication::clipboard()->setText(QStringLiteral("12,5\r\n"));
  Kind<QLineEdit>(dlg, QStringLiteral("petro0"))->setFocus();
  QTest::keyClick(Kind<QLineEdit>(dlg, QStringLiteral("petro0")), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Kind<QLineEdit>(dlg, QStringLiteral("petro0"))->text(), QStringLiteral("12.50"));
  EXPECT_EQ(Kind<QLineEdit>(dlg, QStringLiteral("petro3"))->text(), QString());
}

// The NaOH weigh-in of 8/16 typed with exactly the opal sandstone mass it shows is the tester's
// value from then on: correcting the opal sandstone mass later leaves it, and with it the classes
// E II-O and E II-OF (by hand: 10 g of 995 g is 1.0 %, WrF 0.6 %, 5 x 1.0 + 0.6 = 5.6), where a
// weigh-in following the correction would give 5 g, 0.5 % and E I-O / E I-OF.
TEST(CPcDlg_B_AlkaliRech, TypingIntoAFollowingCellEndsItsFollowingWhateverTheText) {
  const std::string zusammenfassung = "@@|@|0@0@0@0@0@0@0@0@0@0|0@0@0@0@0";
  const auto klassen = [](QWidget& dlg) {
    std::vector<QString> x;
    for (int k = 0; k < 6; ++k) x.push_back(Kind<QLabel>(dlg, QStringLiteral("marke3_%1").arg(k))->text());
    return x;
  };
  const std::vector<QString> zweiZwei = {"", "X", "", "", "X", ""};
  std::string blatt;
  {
    CPcDlg_B_AlkaliRech dlg(64, "", zusammenfassung);
    Zeige(dlg);
    const auto zelle = [&dlg](const char* name) { return Kind<QLineEdit>(dlg, QString::fromLatin1(name)); };
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
             {"M301", "900"}, {"M303", "45"}, {"M305", "55"}, {"M308", "48"}, {"M309", "30"}, {"M314", "45"}})
      Tippe(zelle(name), QString::fromLatin1(text));
    EXPECT_EQ(zelle("M313")->text(), QStringLiteral("55.00"));
    Tippe(zelle("M313"), QStringLiteral("55.00"));
    EXPECT_EQ(zelle("M316")->text(), QStringLiteral("1.0"));
    EXPECT_EQ(zelle("M319")->text(), QStringLiteral("0.6"));
    EXPECT_EQ(klassen(dlg), zweiZwei);
    Kind<QPushButton>(dlg, QStringLiteral("ok"))->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    blatt = dlg.Arbeitsblatt();
  }
  EXPECT_NE(blatt.find("M313:55.00|"), std::string::npos) << blatt;

  CPcDlg_B_AlkaliRech wieder(64, blatt, zusammenfassung);
  Zeige(wieder);
  Tippe(Kind<QLineEdit>(wieder, QStringLiteral("M305")), QStringLiteral("50"));
  EXPECT_EQ(Kind<QLineEdit>(wieder, QStringLiteral("M313"))->text(), QStringLiteral("55.00"));
  EXPECT_EQ(Kind<QLineEdit>(wieder, QStringLiteral("M316"))->text(), QStringLiteral("1.0"));
  EXPECT_EQ(klassen(wieder), zweiZwei);
  Kind<QPushButton>(wieder, QStringLiteral("ok"))->click();
  ASSERT_EQ(wieder.result(), QDialog::Accepted);
  EXPECT_EQ(kalmora::LeseZahlenFeld(wieder.Zusammenfassung(), 10, 2), (std::vector<int>{0, 0, 0, 2, 0, 0, 0, 0, 2, 0}));
}

// Through the alkali test dialog as the hub opens it: texts typed into the worksheet with the
// separators of the stored result and of the worksheet text are stored in the result, and the
// worksheet opened again on it shows them as typed, marked; a second round stores the same.
TEST(C_PCDlg_alkali, TypedTextsOfTheWorksheetSurviveTheStoredResult) {
  static const CMaterialDaten material;
  static const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 12620", "Beton", ""}};
  const std::vector<std::pair<const char*, QString>> getippt = {{"M201", QStringLiteral("6]0|0")},
                                                                {"M203", QStringLiteral("3@0;0")},
                                                                {"M214", QStringLiteral("{{CR}}[9¿8}")},
                                                                {"M205", QStringLiteral("100,125")}};
  const auto runde = [&](const std::string& ergebnis, bool tippen) {
    PruefDialogEingabe e;
    e.zeile = FormatierePruefverfahren(SuchePruefverfahren(64));
    e.schluessel = "PC_ALKALIKIESELSAEURE_REAKTIVITAET";
    e.ergebnis = ergebnis;
    e.material = &material;
    e.vorschriften = &vorschriften;
    C_PCDlg_alkali dlg(64, false, e, nullptr);
    Zeige(dlg);
    if (ergebnis.empty()) Kind<QPushButton>(dlg, QStringLiteral("standard"))->click();
    uitest::BeiModalemDialog<CPcDlg_B_AlkaliRech>([&](CPcDlg_B_AlkaliRech* blatt) {
      for (const auto& [name, text] : getippt) {
        QLineEdit* zelle = Kind<QLineEdit>(*blatt, QString::fromLatin1(name));
        if (tippen) Tippe(zelle, text);
        EXPECT_EQ(zelle->text(), name == std::string("M205") ? QStringLiteral("100.125") : text) << name;
        if (name != std::string("M205")) {
          EXPECT_TRUE(IstAlsKeineZahlMarkiert(zelle)) << name;
        }
      }
      Kind<QPushButton>(*blatt, QStringLiteral("ok"))->click();
    });
    Kind<QPushButton>(dlg, QStringLiteral("berechnen"))->click();
    for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
      if (b->text() == QStringLiteral("OK")) b->click();
    }
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    return dlg.Ausgabe().ergebnis;
  };
  const std::string erstes = runde("", true);
  EXPECT_EQ(erstes.find("6]0"), std::string::npos) << erstes;
  const std::string zweites = runde(erstes, false);
  EXPECT_EQ(zweites, erstes);
}

}  // namespace

}  // namespace kalmora
