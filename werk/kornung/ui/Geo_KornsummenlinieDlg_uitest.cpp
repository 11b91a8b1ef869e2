#include "werk/kornung/ui/Geo_KornsummenlinieDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/TestTempDir.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/anforderung/ui/SollListCtrlEineVorsch.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/ui/KornDiagramm.h"
#include "werk/kornung/ui/VseDlg.h"

namespace kalmora {
namespace {

using uitest::BeiModalemDialog;
using uitest::Klicke;

class KornsummenlinieDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(material.LeseDatei(KALMORA_TESTDATA "/tragschicht_0_32.material"));
    vorschriften = {
        {"002", "TL Gestein-StB 04", "EN 13242", "Schichten ohne Bindemittel", "0"},
        {"004", "TL SoB-StB 20", "EN 13285", "Frostschutz- und Schottertragschichten", "1"},
    };
    siebe = {{"0", "0"}, {"32", "31.5"}, {"2", "2"}};
    eingabe.material = &material;
    eingabe.vorschriften = &vorschriften;
    eingabe.nennkornsiebe = &siebe;
    eingabe.datenOrdner = dir.path();
  }
  template <typename T>
  static T* Kind(QWidget* w, const char* name) {
    T* kind = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(kind, nullptr) << name;
    return kind;
  }
  // Types into a field as a user does and leaves it with Tab.
  static void Tippe(QWidget* dlg, const QString& name, const QString& text) {
    auto* feld = dlg->findChild<QLineEdit*>(name);
    ASSERT_NE(feld, nullptr) << name.toStdString();
    // Leaving the field recalculates: the window must hold the focus first (a loaded machine
    // activates it late).
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    feld->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([feld] { return feld->hasFocus(); }));
    feld->selectAll();
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Tab);
  }
  // A base-course grading, 10 kg: retained masses of rows 1 to 12 (0.063 ... 63 mm).
  static void TippeSiebanalyse(QWidget* dlg) {
    Tippe(dlg, QStringLiteral("trockenmasse"), QStringLiteral("10000"));
    const char* massen[] = {"1090", "600", "700", "800", "900", "700", "1000", "1000", "1100", "1300", "400", "0"};
    for (int i = 0; i < 12; ++i) Tippe(dlg, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(massen[i]));
  }
  // Clicks the box itself, as a user does: the widget's middle may lie beyond its short label.
  static void Hake(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
  }
  // The base-course material with its fines limit UF5 written "LE_5.0", so at most 5.0 %.
  void LeseMaterialMitFeinanteilenLE5_0() {
    std::string text;
    ASSERT_TRUE(ReadTextFile(KALMORA_TESTDATA "/tragschicht_0_32.material", text));
    ReplaceAll(text, "|LE_5|", "|LE_5.0|");
    std::vector<std::string> zeilen;
    for (int i = 0; i < CountFieldsByChar(text, '\n'); ++i) zeilen.push_back(GetField(text, '\n', i));
    material = CMaterialDaten();
    material.LeseZeilen(zeilen);
  }
  std::string Feldtext(QWidget* dlg, const QString& name) {
    auto* feld = dlg->findChild<QLineEdit*>(name);
    return feld ? feld->text().toStdString() : "?";
  }

  kalmora::TestTempDir dir;
  CMaterialDaten material;
  VorschriftenListe vorschriften;
  NennkornsiebMap siebe;
  KornsummenlinieModellEingabe eingabe;
};

TEST_F(KornsummenlinieDlgTest, TypedAnalysisSwitchedRegulationAndOk) {
  eingabe.kornsummenlinie = "X" + std::string(kSepBF) + "bleibt";
  CGeo_KornsummenlinieDlg dlg(eingabe, "[HO-24-002] 0/32 Schottertragschicht");
  bool gelaufen = false;
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    gelaufen = true;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Korngrößenverteilung: [HO-24-002] 0/32 Schottertragschicht"));
    EXPECT_EQ(Kind<QLabel>(d, "zeile0")->text(), QStringLiteral("< 0.063"));
    EXPECT_EQ(Kind<QLabel>(d, "zeile13")->text(), QStringLiteral("63 - 90*"));
    EXPECT_EQ(Kind<QLabel>(d, "zeile14")->text(), QStringLiteral("Summe:"));
    EXPECT_FALSE(Kind<QLineEdit>(d, "masse15")->isVisible());
    EXPECT_FALSE(Kind<QLineEdit>(d, "durchgang14")->isVisible());

    TippeSiebanalyse(d);
    EXPECT_EQ(Feldtext(d, "masse0"), "410.0");  // the rest below 0.063 mm
    EXPECT_EQ(Feldtext(d, "durchgang0"), "4.1");
    EXPECT_EQ(Feldtext(d, "durchgang1"), "15");
    EXPECT_EQ(Feldtext(d, "durchgang3"), "28");
    EXPECT_EQ(Feldtext(d, "durchgang10"), "96");
    EXPECT_EQ(Feldtext(d, "durchgang11"), "100");
    EXPECT_EQ(Feldtext(d, "masse14"), "10000.0");
    EXPECT_EQ(Feldtext(d, "anteil14"), "100.0");
    EXPECT_EQ(Feldtext(d, "gewaschen"), "9590.0");
    EXPECT_EQ(Feldtext(d, "kw_Bodengruppe_wert"), "GW");
    EXPECT_FALSE(Feldtext(d, "kw_d10_wert").empty());

    auto* combo = Kind<QComboBox>(d, "vorschrift");
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 1);
    const CSollListCtrl_eineVorsch* liste = Kind<CSollListCtrl_eineVorsch>(d, "anforderungen");
    EXPECT_EQ(liste->Liste().VorschriftId(), "004");
    EXPECT_GT(liste->Liste().AnzahlZeilen(), 0);
    EXPECT_FALSE(d->Modell().Diagramm().sollLinien.empty());
    EXPECT_FALSE(d->Modell().Diagramm().sollMarken.empty());

    Hake(Kind<QCheckBox>(d, "kw_U"));
    EXPECT_EQ(d->Modell().Auswahl(), "#kw_U#");
    Hake(Kind<QCheckBox>(d, "kw_d60"));

    auto* flaeche = Kind<CKornDiagrammFlaeche>(d, "diagramm");
    std::filesystem::create_directories(KALMORA_SCREENSHOTS);
    flaeche->Bild(QSize(900, 500)).save(QStringLiteral(KALMORA_SCREENSHOTS "/kornsummenlinie_diagramm.png"));
    uitest::Screenshot(d, "kornsummenlinie_dialog.png");
    Klicke(Kind<QPushButton>(d, "ok"));
  });
  ASSERT_EQ(dlg.exec(), QDialog::Accepted);
  ASSERT_TRUE(gelaufen);
  const KornsummenlinieModellAusgabe& a = dlg.Ausgabe();
  EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "X"), "bleibt");
  EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "GUI_VORSCHRIFT"), "1");
  EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "SUMPROZ"), "4.1;15;21;28;36;45;52;62;72;83;96;100;100");
  EXPECT_EQ(a.kennwertAuswahl, "#kw_U#kw_d60#");
  EXPECT_EQ(a.kennwerte.substr(0, 7), "U [-]" + std::string(kSepBF));
  EXPECT_NE(a.kennwerte.find("|d60 [mm]" + std::string(kSepBF)), std::string::npos);
  EXPECT_EQ(a.kleiner0063, "4.1");
  EXPECT_TRUE(a.hatDaten);
  EXPECT_EQ(a.dreiecke.at("004"),
            "[h|31.500|90.000][r|31.500|99.000][h|45.000|100.000][h|63.000|100.000][r|0.063|"
            "5.000][h|2.000|16.000][r|2.000|33.000][h|16.000|48.000][r|16.000|71.000]");
  EXPECT_NE(a.stsTabelle.find("T1_IST_WERT;15;21;28;36;52;72"), std::string::npos) << a.stsTabelle;
  EXPECT_NE(a.ergebnisText.find("[002#UEBERK_GR_D="), std::string::npos);
  EXPECT_NE(a.ergebnisText.find("[004#UEBERK_GR_D="), std::string::npos);
  // 16 mm passes 72 %, above the 71 % that 004 allows there.
  EXPECT_EQ(a.status, "2");
}

// The computed fields look read-only; a click on one takes the focus, so what is typed next lands
// nowhere instead of in the field the cursor was in before.
TEST_F(KornsummenlinieDlgTest, TypingAfterAClickOnAComputedFieldChangesNothing) {
  CGeo_KornsummenlinieDlg dlg(eingabe, "[T] x");
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    TippeSiebanalyse(d);
    auto* trocken = Kind<QLineEdit>(d, "trockenmasse");
    const QColor weiss = trocken->palette().color(QPalette::Base);
    struct Werte {
      std::string trocken, gewaschen, anteil1, durchgang1, masse1;
    };
    auto stand = [&] {
      return Werte{Feldtext(d, "trockenmasse"), Feldtext(d, "gewaschen"), Feldtext(d, "anteil1"),
                   Feldtext(d, "durchgang1"), Feldtext(d, "masse1")};
    };
    for (const char* name : {"gewaschen", "masse0", "anteil3", "durchgang3", "masse14", "kw_U_wert"}) {
      SCOPED_TRACE(name);
      auto* feld = Kind<QLineEdit>(d, name);
      EXPECT_TRUE(feld->isReadOnly());
      EXPECT_NE(feld->palette().color(QPalette::Base), weiss) << "looks like an input";
      EXPECT_FALSE(feld->focusPolicy() & Qt::TabFocus) << "Tab skips it";
      // The cursor in the dry mass, as after typing it; then a click on the computed field.
      Tippe(d, QStringLiteral("trockenmasse"), QStringLiteral("10000"));
      trocken->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([trocken] { return trocken->hasFocus(); }));
      trocken->selectAll();
      const Werte vorher = stand();
      QTest::mouseClick(feld, Qt::LeftButton);
      QWidget* ziel = QApplication::focusWidget();
      ASSERT_NE(ziel, nullptr);
      EXPECT_EQ(ziel, feld);
      QTest::keyClicks(ziel, QStringLiteral("4750,0"));
      QTest::keyClick(ziel, Qt::Key_Tab);
      const Werte nachher = stand();
      EXPECT_EQ(nachher.trocken, "10000") << "as typed";
      EXPECT_EQ(nachher.trocken, vorher.trocken);
      EXPECT_EQ(nachher.gewaschen, vorher.gewaschen);
      EXPECT_EQ(nachher.anteil1, vorher.anteil1);
      EXPECT_EQ(nachher.durchgang1, vorher.durchgang1);
      EXPECT_EQ(nachher.masse1, vorher.masse1);
    }
    Klicke(Kind<QPushButton>(d, "abbrechen"));
  });
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

TEST_F(KornsummenlinieDlgTest, ShiftAltClickOpensTheEditorAndItsCurveComesBackAsMasses) {
  CGeo_KornsummenlinieDlg dlg(eingabe, "[T] x");
  std::string editorText;
  int editorLaeufe = 0;
  dlg.SetzeEditorLauf([&](std::string& text, const std::vector<VSE_DREIECK>&) {
    ++editorLaeufe;
    editorText = text;
    text = "[0.063;5;1][0.5;20;1][1;30;1]";
    return true;
  });
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    auto* flaeche = Kind<CKornDiagrammFlaeche>(d, "diagramm");
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(editorLaeufe, 0) << "no dry mass yet";
    Tippe(d, QStringLiteral("trockenmasse"), QStringLiteral("2000"));
    QTest::mouseClick(flaeche, Qt::LeftButton);
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(editorLaeufe, 0);
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(editorLaeufe, 1);
    EXPECT_EQ(editorText.substr(0, 30), "[0.063;100.0;1][0.5;100;1][1;1");
    EXPECT_EQ(Feldtext(d, "masse1"), "300.0");
    EXPECT_EQ(Feldtext(d, "masse2"), "200.0");
    Klicke(Kind<QPushButton>(d, "abbrechen"));
  });
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

// The editor confirmed without a change in the curve: the weighed masses stay as they were.
TEST_F(KornsummenlinieDlgTest, AnUnchangedCurveFromTheEditorKeepsTheMasses) {
  CGeo_KornsummenlinieDlg dlg(eingabe, "[T] x");
  int editorLaeufe = 0;
  dlg.SetzeEditorLauf([&](std::string&, const std::vector<VSE_DREIECK>&) {
    ++editorLaeufe;
    return true;
  });
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    TippeSiebanalyse(d);
    Tippe(d, QStringLiteral("masse1"), QStringLiteral("1093"));  // passes 15.03 %, shown as 15
    std::vector<std::string> vorher;
    for (int i = 0; i < 15; ++i) vorher.push_back(Feldtext(d, QStringLiteral("masse%1").arg(i)));
    QTest::mouseClick(Kind<CKornDiagrammFlaeche>(d, "diagramm"), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(editorLaeufe, 1);
    for (int i = 0; i < 15; ++i)
      EXPECT_EQ(Feldtext(d, QStringLiteral("masse%1").arg(i)), vorher[static_cast<std::size_t>(i)]) << i;
    Klicke(Kind<QPushButton>(d, "abbrechen"));
  });
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

// A mass typed as no number counts as nothing: it stays as typed and marked, every share, passing,
// print value and requirement verdict stays empty, and OK refuses it naming the field until it
// is mended; nothing is ever stored as 0 for it.
TEST_F(KornsummenlinieDlgTest, AMassThatIsNoNumberLeavesTheAnalysisEmptyAndIsRefusedAtOk) {
  struct Fall {
    const char* feld;
    const char* feldName;  // as the hint at OK names it
  };
  const Fall faelle[] = {{"masse5", "Rückst. [g] 4 - 5.6"}, {"trockenmasse", "getr. Probe [g]"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.feld);
    CGeo_KornsummenlinieDlg dlg(eingabe, "[T] x");
    std::vector<Meldung> meldungen;
    CMeldungsAntwort antwort([&](const Meldung& m) {
      meldungen.push_back(m);
      return QMessageBox::Ok;
    });
    std::string richtig;
    BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
      TippeSiebanalyse(d);
      auto* combo = Kind<QComboBox>(d, "vorschrift");
      combo->setCurrentIndex(1);
      const CSollListCtrl_eineVorsch* liste = Kind<CSollListCtrl_eineVorsch>(d, "anforderungen");
      auto geurteilt = [&] {
        int n = 0;
        for (const auto& zeile : liste->Liste().Zeilen())
          if (!zeile[CSollListe_eineVorsch::kSpalteErfuellt].empty()) ++n;
        return n;
      };
      ASSERT_GT(geurteilt(), 0) << "the typed analysis is judged";
      richtig = Feldtext(d, fall.feld);

      Tippe(d, QString::fromLatin1(fall.feld), QStringLiteral("12a"));
      auto* feld = Kind<QLineEdit>(d, fall.feld);
      EXPECT_EQ(feld->text(), QStringLiteral("12a"));
      EXPECT_TRUE(IstAlsKeineZahlMarkiert(feld));
      auto* hinweis = Kind<QLabel>(d, "zahlHinweis");
      EXPECT_TRUE(hinweis->isVisible());
      EXPECT_TRUE(hinweis->text().contains(QStringLiteral("12a")));
      for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(Feldtext(d, QStringLiteral("anteil%1").arg(i)), "") << i;
        EXPECT_EQ(Feldtext(d, QStringLiteral("durchgang%1").arg(i)), "") << i;
      }
      EXPECT_EQ(Feldtext(d, "masse0"), "");
      EXPECT_EQ(Feldtext(d, "masse14"), "");
      EXPECT_EQ(Feldtext(d, "anteil14"), "");
      EXPECT_EQ(Feldtext(d, "gewaschen"), "");
      EXPECT_EQ(Feldtext(d, "masse1"), "1090") << "the other masses stay as typed";
      for (const char* kennwert : {"kw_d10_wert", "kw_d60_wert", "kw_U_wert"})
        EXPECT_EQ(Feldtext(d, kennwert), "") << kennwert;
      EXPECT_EQ(Feldtext(d, "kw_Bodengruppe_wert"), "-");  // as without any masses
      EXPECT_EQ(geurteilt(), 0);
      for (const auto& zeile : liste->Liste().Zeilen())
        EXPECT_EQ(zeile[CSollListe_eineVorsch::kSpalteIstwert], "") << zeile[CSollListe_eineVorsch::kSpalteArt];
      EXPECT_TRUE(d->Modell().Diagramm().kurvenPunkte.empty());
      EXPECT_FALSE(d->Modell().HatErgebnis());

      // OK refuses it and the dialog stays open with the typo in place.
      Klicke(Kind<QPushButton>(d, "ok"));
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(feld->text(), QStringLiteral("12a"));
      ASSERT_EQ(meldungen.size(), 1u);
      EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8(fall.feldName))) << meldungen[0].text.toStdString();

      // Mended, everything is back and OK goes through.
      Tippe(d, QString::fromLatin1(fall.feld), QString::fromStdString(richtig));
      EXPECT_FALSE(IstAlsKeineZahlMarkiert(feld));
      EXPECT_FALSE(hinweis->isVisible());
      EXPECT_EQ(Feldtext(d, "durchgang1"), "15");
      EXPECT_GT(geurteilt(), 0);
      Klicke(Kind<QPushButton>(d, "ok"));
    });
    ASSERT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(meldungen.size(), 1u);
    const KornsummenlinieModellAusgabe& a = dlg.Ausgabe();
    EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "AUSWAAGEN"),
              "410.0;1090;600;700;800;900;700;1000;1000;1100;1300;400;0;;10000.0");
    EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "SUMPROZ"), "4.1;15;21;28;36;45;52;62;72;83;96;100;100");
    EXPECT_EQ(a.status, "2");
  }
}

// An 8/11 chipping of 5000 g with a retained mass below 0: no sieve holds back less than nothing,
// so the mass stays as typed, marked and named under the masses, and nothing is computed from it:
// no share, passing, characteristic value or verdict on screen, and none handed back at OK (where
// the -10 g gave a share of -0.2 %, a passing of 100.2 % shown as 100 and six rows "ja", and the
// -100 g a falling curve with d15, d30 and d50). The masses themselves are kept, to be mended.
TEST_F(KornsummenlinieDlgTest, ARetainedMassBelowZeroIsNamedAndNothingIsComputedOrJudged) {
  CMaterialDaten edelsplitt;
  ASSERT_TRUE(edelsplitt.LeseDatei(KALMORA_TESTDATA "/edelsplitt_8_11.material"));
  vorschriften = {{"001", "TL Gestein-StB 04", "EN 13043", "Asphalt", "0"}};
  siebe = {{"8", "8"}, {"11", "11.2"}};
  eingabe.material = &edelsplitt;
  struct Fall {
    int zeile;  // 1 "0.063 - 0.5" ... 9 "22.4 - 31.5*"
    const char* masse;
    const char* grund;
  };
  const Fall faelle[] = {{8, "-10", "Rückstand 16 - 22.4 „-10“ (möglich: ab 0 g)"},
                         {4, "-100", "Rückstand 4 - 5.6 „-100“ (möglich: ab 0 g)"},
                         {8, "-0,04", "Rückstand 16 - 22.4 „-0,04“ (möglich: ab 0 g)"}};
  for (const Fall& f : faelle) {
    for (const bool moeglich : {true, false}) {
      SCOPED_TRACE(std::string(f.masse) + (moeglich ? ", all masses possible" : ""));
      CGeo_KornsummenlinieDlg dlg(eingabe, "[HO-24-004] 8/11 Edelsplitt");
      const CSollListCtrl_eineVorsch* liste = nullptr;
      BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
        Kind<QComboBox>(d, "vorschrift")->setCurrentIndex(0);
        Tippe(d, QStringLiteral("trockenmasse"), QStringLiteral("5000"));
        const char* massen[] = {"0", "0", "0", "100", "250", "4320", "300", "0", "0"};
        for (int i = 0; i < 9; ++i) {
          const bool hier = !moeglich && i + 1 == f.zeile;
          Tippe(d, QStringLiteral("masse%1").arg(i + 1), QString::fromUtf8(hier ? f.masse : massen[i]));
        }
        liste = Kind<CSollListCtrl_eineVorsch>(d, "anforderungen");
        int geurteilt = 0;
        for (const auto& zeile : liste->Liste().Zeilen())
          if (!zeile[CSollListe_eineVorsch::kSpalteErfuellt].empty()) ++geurteilt;
        auto* feld = Kind<QLineEdit>(d, QStringLiteral("masse%1").arg(f.zeile).toLatin1().constData());
        auto* hinweis = Kind<QLabel>(d, "zahlHinweis");
        if (moeglich) {
          EXPECT_EQ(geurteilt, 6) << "the six grading rows are judged";
          EXPECT_FALSE(hinweis->isVisible());
          EXPECT_FALSE(Feldtext(d, "durchgang1").empty());
          Klicke(Kind<QPushButton>(d, "abbrechen"));
          return;
        }
        EXPECT_EQ(feld->text(), QString::fromUtf8(f.masse)) << "kept as typed";
        EXPECT_TRUE(IstAlsUnmoeglichMarkiert(feld));
        EXPECT_TRUE(hinweis->isVisible());
        EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Nicht möglich: ") + QString::fromUtf8(f.grund)))
            << hinweis->text().toStdString();
        EXPECT_EQ(geurteilt, 0);
        for (int i = 0; i < 11; ++i) {
          EXPECT_EQ(Feldtext(d, QStringLiteral("anteil%1").arg(i)), "") << i;
          EXPECT_EQ(Feldtext(d, QStringLiteral("durchgang%1").arg(i)), "") << i;
        }
        for (const char* kennwert : {"kw_d15_wert", "kw_d30_wert", "kw_d50_wert", "kw_U_wert"})
          EXPECT_EQ(Feldtext(d, kennwert), "") << kennwert;
        EXPECT_TRUE(d->Modell().Diagramm().kurvenPunkte.empty());
        Klicke(Kind<QPushButton>(d, "ok"));
      });
      const int ende = dlg.exec();
      if (moeglich) {
        EXPECT_EQ(ende, QDialog::Rejected);
        continue;
      }
      ASSERT_EQ(ende, QDialog::Accepted);
      const KornsummenlinieModellAusgabe& a = dlg.Ausgabe();
      EXPECT_FALSE(a.hatDaten);
      EXPECT_EQ(a.status, "9");
      EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "SUMPROZ"), "");
      EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "PROZ"), "");
      EXPECT_NE(SucheListenWert(a.kornsummenlinie, "AUSWAAGEN").find(f.masse), std::string::npos);
      EXPECT_EQ(a.ergebnisText.find("@1]"), std::string::npos) << a.ergebnisText;
      EXPECT_EQ(a.kennwerte.find("d50"), std::string::npos) << a.kennwerte;
    }
  }
}

// Residues that add up to more than the dry mass leave a negative rest: the 8/11 chipping of
// 2000 g with 2800 g of residues, and of 1000 g with 1200 g, typed in that order, so that a rest of
// 100 g stood there before the last residue. The dialog names the sum beside the dry mass, computes
// and judges nothing, stores what was typed (the dry mass as the rest that the rows add up to, never
// the 100 g shown before) and opens it again as typed, still named and still not judged.
TEST_F(KornsummenlinieDlgTest, ResiduesAboveTheDryMassAreNamedStoredAsTypedAndReopenedAsTyped) {
  CMaterialDaten edelsplitt;
  ASSERT_TRUE(edelsplitt.LeseDatei(KALMORA_TESTDATA "/edelsplitt_8_11.material"));
  vorschriften = {{"001", "TL Gestein-StB 04", "EN 13043", "Asphalt", "0"}};
  siebe = {{"8", "8"}, {"11", "11.2"}};
  eingabe.material = &edelsplitt;
  struct Fall {
    const char* trockenmasse;
    std::array<const char*, 9> rueckstaende;
    const char* grund;
    const char* auswaagen;  // as stored: the rest first, then the residues
  };
  const Fall faelle[] = {
      {"2000",
       {"0", "0", "0", "20", "60", "100", "2500", "120", "0"},
       "Summe der Rückstände „2800.0 g“ größer als die getrocknete Probe „2000 g“",
       "-800.0;0;0;0;20;60;100;2500;120;0"},
      {"1000",
       {"100", "100", "100", "300", "300", "300", "0", "0", "0"},
       "Summe der Rückstände „1200.0 g“ größer als die getrocknete Probe „1000 g“",
       "-200.0;100;100;100;300;300;300;0;0;0"},
  };
  // Nothing computed and nothing judged, the hint naming the sum and the dry mass marked.
  const auto nichtsBerechnet = [this](CGeo_KornsummenlinieDlg* d, const Fall& f) {
    auto* hinweis = Kind<QLabel>(d, "zahlHinweis");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Nicht möglich: ") + QString::fromUtf8(f.grund)))
        << hinweis->text().toStdString();
    EXPECT_TRUE(IstAlsUnmoeglichMarkiert(Kind<QLineEdit>(d, "trockenmasse")));
    EXPECT_EQ(Feldtext(d, "masse0"), "") << "no rest computed";
    EXPECT_EQ(Feldtext(d, "gewaschen"), "");
    for (int i = 0; i < 11; ++i) {
      EXPECT_EQ(Feldtext(d, QStringLiteral("anteil%1").arg(i)), "") << i;
      EXPECT_EQ(Feldtext(d, QStringLiteral("durchgang%1").arg(i)), "") << i;
    }
    for (const char* kennwert : {"kw_d10_wert", "kw_d85_wert", "kw_U_wert", "kw_C_wert", "kw_Marquen_wert"})
      EXPECT_EQ(Feldtext(d, kennwert), "") << kennwert;
    EXPECT_EQ(Feldtext(d, "kw_Bodengruppe_wert"), "-");
    EXPECT_TRUE(d->Modell().Diagramm().kurvenPunkte.empty());
    for (const auto& zeile : Kind<CSollListCtrl_eineVorsch>(d, "anforderungen")->Liste().Zeilen())
      EXPECT_EQ(zeile[CSollListe_eineVorsch::kSpalteErfuellt], "") << zeile[CSollListe_eineVorsch::kSpalteArt];
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.trockenmasse);
    CGeo_KornsummenlinieDlg dlg(eingabe, "[HO-24-004] 8/11 Edelsplitt");
    bool rest100 = false;
    BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
      Kind<QComboBox>(d, "vorschrift")->setCurrentIndex(0);
      Tippe(d, QStringLiteral("trockenmasse"), QString::fromLatin1(f.trockenmasse));
      for (int i = 0; i < 9; ++i) {
        Tippe(d, QStringLiteral("masse%1").arg(i + 1),
              QString::fromLatin1(f.rueckstaende[static_cast<std::size_t>(i)]));
        rest100 = rest100 || Feldtext(d, "masse0") == "100.0";
      }
      nichtsBerechnet(d, f);
      Klicke(Kind<QPushButton>(d, "ok"));
    });
    ASSERT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(rest100, std::string(f.trockenmasse) == "1000") << "the rest shown before the last residue";
    const KornsummenlinieModellAusgabe a = dlg.Ausgabe();
    EXPECT_FALSE(a.hatDaten);
    EXPECT_EQ(a.status, "9");
    EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "AUSWAAGEN"), f.auswaagen);
    EXPECT_EQ(SucheListenWert(a.kornsummenlinie, "SUMPROZ"), "");
    EXPECT_EQ(a.kennwerte.find("d10"), std::string::npos) << a.kennwerte;
    EXPECT_EQ(a.kennwerte.find("U [-]"), std::string::npos) << a.kennwerte;
    EXPECT_EQ(a.ergebnisText.find("@1]"), std::string::npos) << a.ergebnisText;

    // Reopened: the dry mass and the residues as typed, still named, still nothing computed.
    eingabe.kornsummenlinie = a.kornsummenlinie;
    CGeo_KornsummenlinieDlg wieder(eingabe, "[HO-24-004] 8/11 Edelsplitt");
    BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
      EXPECT_EQ(Feldtext(d, "trockenmasse"), f.trockenmasse);
      for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Feldtext(d, QStringLiteral("masse%1").arg(i + 1)), f.rueckstaende[static_cast<std::size_t>(i)]) << i;
      nichtsBerechnet(d, f);
      Klicke(Kind<QPushButton>(d, "ok"));
    });
    ASSERT_EQ(wieder.exec(), QDialog::Accepted);
    EXPECT_FALSE(wieder.Ausgabe().hatDaten);
    EXPECT_EQ(wieder.Ausgabe().kornsummenlinie, a.kornsummenlinie) << "an unchanged OK keeps the record";
    eingabe.kornsummenlinie.clear();
  }
}

// A grading an earlier build stored without a result kept the rest it had shown before in place of
// the dry mass typed (1000 g, residues of 1200 g, a rest of 100 g): its rows add up to 1300 g, which
// nobody weighed. It opens with the dry mass empty and nothing computed, never as a full curve
// that one OK would judge.
TEST_F(KornsummenlinieDlgTest, AGradingStoredWithoutAResultNeverOpensWithOne) {
  CMaterialDaten edelsplitt;
  ASSERT_TRUE(edelsplitt.LeseDatei(KALMORA_TESTDATA "/edelsplitt_8_11.material"));
  vorschriften = {{"001", "TL Gestein-StB 04", "EN 13043", "Asphalt", "0"}};
  siebe = {{"8", "8"}, {"11", "11.2"}};
  eingabe.material = &edelsplitt;
  const std::string s(kSepBF);
  eingabe.kornsummenlinie = "AUSWAAGEN" + s + "100.0;100.0;100.0;100.0;300.0;300.0;300.0;0.0;0.0;0.0|GUI_VORSCHRIFT" +
                            s + "0|NOUEBERKORN" + s + "|PROZ" + s + "|SUMPROZ" + s;
  CGeo_KornsummenlinieDlg dlg(eingabe, "[HO-24-004] 8/11 Edelsplitt");
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    EXPECT_EQ(Feldtext(d, "trockenmasse"), "") << "not the 1300.0 g the rows add up to";
    EXPECT_NE(Feldtext(d, "masse0"), "100.0") << "not the rest shown before";
    EXPECT_EQ(Feldtext(d, "masse4"), "300.0");
    EXPECT_EQ(Feldtext(d, "durchgang1"), "");
    EXPECT_EQ(Feldtext(d, "kw_U_wert"), "");
    EXPECT_TRUE(d->Modell().Diagramm().kurvenPunkte.empty());
    Klicke(Kind<QPushButton>(d, "ok"));
  });
  ASSERT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_FALSE(dlg.Ausgabe().hatDaten);
  EXPECT_EQ(dlg.Ausgabe().status, "9");
  EXPECT_EQ(GetField(SucheListenWert(dlg.Ausgabe().kornsummenlinie, "AUSWAAGEN"), ';', 0), "");
}

// 505.0 g of 10000.0 g below 0.063 mm: a share of 5.05, which binary holds just below, is 5.1 %,
// and so are the passing and the fines, which fail UF5 (at most 5.0 %) in both regulations.
TEST_F(KornsummenlinieDlgTest, FinesOfADecimalTieAreRoundedUpAndJudgedSo) {
  ASSERT_NO_FATAL_FAILURE(LeseMaterialMitFeinanteilenLE5_0());
  CGeo_KornsummenlinieDlg dlg(eingabe, "[T] x");
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    Tippe(d, QStringLiteral("trockenmasse"), QStringLiteral("10000"));
    const char* massen[] = {"995", "600", "700", "800", "900", "700", "1000", "1000", "1100", "1300", "400", "0"};
    for (int i = 0; i < 12; ++i) Tippe(d, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(massen[i]));
    EXPECT_EQ(Feldtext(d, "masse0"), "505.0");
    EXPECT_EQ(Feldtext(d, "anteil0"), "5.1");
    EXPECT_EQ(Feldtext(d, "durchgang0"), "5.1");
    Klicke(Kind<QPushButton>(d, "ok"));
  });
  ASSERT_EQ(dlg.exec(), QDialog::Accepted);
  const KornsummenlinieModellAusgabe& a = dlg.Ausgabe();
  EXPECT_EQ(a.kleiner0063, "5.1");
  for (const char* id : {"002", "004"})
    EXPECT_NE(a.ergebnisText.find(std::string("[") + id + "#MAX_FEINANTEILE=0.063@UF<t>5<n>|LE_5.0@5.1@0@"),
              std::string::npos)
        << a.ergebnisText;
  EXPECT_EQ(a.status, "2");
}

// The masses count as typed: 994,95 g and 600,05 g of 10000 g leave a rest of 505.0 g below
// 0.063 mm, 5.05 %, so 5.1 % of fines, which fail UF5 (at most 5.0 %). Each mass cut to one
// decimal first (995.0 and 600.1) left 504.9 g, 5.0 %, and met it. The masses stay as typed.
TEST_F(KornsummenlinieDlgTest, MassesCountAsTyped) {
  ASSERT_NO_FATAL_FAILURE(LeseMaterialMitFeinanteilenLE5_0());
  const char* massen[] = {"994,95", "600,05", "700", "800", "900", "700", "1000", "1000", "1100", "1300", "400", "0"};
  CGeo_KornsummenlinieDlg dlg(eingabe, "[T] x");
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    Tippe(d, QStringLiteral("trockenmasse"), QStringLiteral("10000"));
    for (int i = 0; i < 12; ++i) Tippe(d, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(massen[i]));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Feldtext(d, QStringLiteral("masse%1").arg(i + 1)), massen[i]) << i;
    EXPECT_EQ(Feldtext(d, "trockenmasse"), "10000");
    EXPECT_EQ(Feldtext(d, "masse0"), "505.0");
    EXPECT_EQ(Feldtext(d, "anteil0"), "5.1");
    EXPECT_EQ(Feldtext(d, "gewaschen"), "9495.0");
    Klicke(Kind<QPushButton>(d, "ok"));
  });
  ASSERT_EQ(dlg.exec(), QDialog::Accepted);
  const KornsummenlinieModellAusgabe& a = dlg.Ausgabe();
  EXPECT_EQ(a.kleiner0063, "5.1");
  EXPECT_NE(a.ergebnisText.find("[002#MAX_FEINANTEILE=0.063@UF<t>5<n>|LE_5.0@5.1@0@"), std::string::npos)
      << a.ergebnisText;
  EXPECT_EQ(a.status, "2");
  EXPECT_EQ(GetField(SucheListenWert(a.kornsummenlinie, "AUSWAAGEN"), ';', 1), "994,95");

  // Reopened, the dry mass and every mass as typed; an unchanged OK keeps the record.
  eingabe.kornsummenlinie = a.kornsummenlinie;
  CGeo_KornsummenlinieDlg wieder(eingabe, "[T] x");
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    EXPECT_EQ(Feldtext(d, "trockenmasse"), "10000");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Feldtext(d, QStringLiteral("masse%1").arg(i + 1)), massen[i]) << i;
    Klicke(Kind<QPushButton>(d, "ok"));
  });
  ASSERT_EQ(wieder.exec(), QDialog::Accepted);
  EXPECT_EQ(wieder.Ausgabe().kornsummenlinie, a.kornsummenlinie);
  EXPECT_EQ(wieder.Ausgabe().status, "2");
  eingabe.kornsummenlinie.clear();
}

// Beside a limit, the verdict is the one by hand of the masses typed: every share and passing is
// computed from the masses and rounded once, where it was added up from shares already rounded to
// one decimal and rounded again. 54 g of 10000 g above 31.5 mm pass 99.46 %, 99 by hand, which
// 85-99 (002) and 90-99 (004) meet: the rounded share 0.5 gave 99.5, shown and judged as 100.
// Fines of 5.46 % are 5 % by hand, which UF5 (at most 5) meets: shown as 5.5, they were judged
// as that 5.5 rounded again, to 6. Reopened, the dialog judges the same.
TEST_F(KornsummenlinieDlgTest, VerdictsBesideALimitAreThoseByHandOfTheMasses) {
  struct Fall {
    const char* name;
    std::array<const char*, 12> massen;
    std::vector<std::pair<std::string, std::string>> zeilen;  // field -> shown
    std::vector<std::string> gruppen;                         // in the result text
  };
  const Fall faelle[] = {
      {"passing at D",
       {"1090", "600", "700", "800", "900", "700", "1000", "1000", "1100", "1646", "54", "0"},
       {{"durchgang10", "99"}, {"anteil11", "0.5"}, {"durchgang11", "100"}},
       {"[002#UEBERK_GR_D=32@85-99@99@1]", "[004#UEBERK_GR_D=32@90-99@99@1]"}},
      {"fines",
       {"954", "600", "700", "800", "900", "700", "1000", "1000", "1100", "1300", "400", "0"},
       {{"masse0", "546.0"}, {"anteil0", "5.5"}, {"durchgang0", "5.5"}},
       {"[002#MAX_FEINANTEILE=0.063@UF<t>5<n>|LE_5@5.5@1@", "[004#MAX_FEINANTEILE=0.063@UF<t>5<n>|LE_5@5.5@1@"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto pruefe = [&f](const KornsummenlinieModellAusgabe& a) {
      for (const std::string& gruppe : f.gruppen) EXPECT_NE(a.ergebnisText.find(gruppe), std::string::npos) << gruppe;
    };
    CGeo_KornsummenlinieDlg dlg(eingabe, "[T] x");
    BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
      Kind<QComboBox>(d, "vorschrift")->setCurrentIndex(0);
      Tippe(d, QStringLiteral("trockenmasse"), QStringLiteral("10000"));
      for (int i = 0; i < 12; ++i)
        Tippe(d, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(f.massen[static_cast<std::size_t>(i)]));
      for (const auto& [feld, text] : f.zeilen) EXPECT_EQ(Feldtext(d, QString::fromStdString(feld)), text) << feld;
      // The row the user sees says what is stored.
      const CSollListCtrl_eineVorsch* liste = Kind<CSollListCtrl_eineVorsch>(d, "anforderungen");
      for (const auto& zeile : liste->Liste().Zeilen()) {
        const std::string& key = zeile[CSollListe_eineVorsch::kSpalteArt];
        if (key == "UEBERK_GR_D" || key == "MAX_FEINANTEILE") {
          EXPECT_EQ(zeile[CSollListe_eineVorsch::kSpalteErfuellt], "ja") << key;
        }
      }
      Klicke(Kind<QPushButton>(d, "ok"));
    });
    ASSERT_EQ(dlg.exec(), QDialog::Accepted);
    pruefe(dlg.Ausgabe());

    eingabe.kornsummenlinie = dlg.Ausgabe().kornsummenlinie;
    CGeo_KornsummenlinieDlg wieder(eingabe, "[T] x");
    BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
      for (const auto& [feld, text] : f.zeilen) EXPECT_EQ(Feldtext(d, QString::fromStdString(feld)), text) << feld;
      Klicke(Kind<QPushButton>(d, "ok"));
    });
    ASSERT_EQ(wieder.exec(), QDialog::Accepted);
    pruefe(wieder.Ausgabe());
    EXPECT_EQ(wieder.Ausgabe().kornsummenlinie, dlg.Ausgabe().kornsummenlinie);
    eingabe.kornsummenlinie.clear();
  }
}

TEST_F(KornsummenlinieDlgTest, DefaultsFileCreatedAndAFailedWriteReported) {
  CGeo_KornsummenlinieDlg dlg(eingabe, "[T] x");
  std::vector<Meldung> meldungen;
  CMeldungsAntwort antwort([&](const Meldung& m) {
    meldungen.push_back(m);
    return QMessageBox::Ok;
  });
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    Hake(Kind<QCheckBox>(d, "kw_d10"));
    Klicke(Kind<QPushButton>(d, "alsStandard"));
    std::string text;
    EXPECT_TRUE(ReadTextFile(KennwertVorgabeDatei(dir.path()), text));
    EXPECT_EQ(text, "#kw_d10#");
    // A file where the folder should be: the write fails and says so.
    std::filesystem::remove_all(dir.path() / "#daten");
    WriteTextFile(dir.path() / "#daten", "kein Ordner");
    Klicke(Kind<QPushButton>(d, "alsStandard"));
    Klicke(Kind<QPushButton>(d, "abbrechen"));
  });
  dlg.exec();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_FALSE(meldungen[0].text.isEmpty());
}

TEST_F(KornsummenlinieDlgTest, TheSameDrawingGoesIntoAPdfPage) {
  CKornsummenlinieModell modell;
  eingabe.kornsummenlinie =
      "AUSWAAGEN" + std::string(kSepBF) + "410;1090;600;700;800;900;700;1000;1000;1100;1300;400;0";
  modell.Starte(eingabe);
  modell.WaehleVorschrift(1);
  const std::filesystem::path pdf = dir.path() / "diagramm.pdf";
  {
    QPdfWriter schreiber(QString::fromStdString(pdf.string()));
    schreiber.setResolution(300);
    QPainter painter(&schreiber);
    // 160 mm by 90 mm at 300 dpi.
    ZeichneKornDiagramm(painter, modell.Diagramm(), QSizeF(160 * 300 / 25.4, 90 * 300 / 25.4), 300 / 25.4);
  }
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(pdf, bytes));
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_GT(bytes.size(), 2000u);
}

TEST_F(KornsummenlinieDlgTest, TowerTooLongIsRefusedWithTheMaterialsName) {
  CMaterialDaten lang;
  std::string turm = "SIEBTURM=";
  for (int i = 1; i <= 24; ++i) turm += std::to_string(i) + " ";
  lang.LeseZeilen(std::vector<std::string>{turm, "BEZEICHNUNG=Sondersieblinie"});
  std::vector<Meldung> meldungen;
  CMeldungsAntwort antwort([&](const Meldung& m) {
    meldungen.push_back(m);
    return QMessageBox::Ok;
  });
  EXPECT_FALSE(CGeo_KornsummenlinieDlg::PruefeSiebturm(&lang, nullptr));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Sondersieblinie")));
  EXPECT_TRUE(CGeo_KornsummenlinieDlg::PruefeSiebturm(&material, nullptr));
  EXPECT_TRUE(CGeo_KornsummenlinieDlg::PruefeSiebturm(nullptr, nullptr));
}

}  // namespace
}  // namespace kalmora
