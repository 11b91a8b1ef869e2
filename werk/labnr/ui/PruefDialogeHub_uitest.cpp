// The test-result dialogs with fields of their own, each opened through the hub of a demo lab
// number whose material asks for the test, typed into like a user and confirmed: the lab-number
// file then holds the result, the texts per regulation and the status.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/ui/ButtonListbox.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/Alkali.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/ui/PCDlg3RohWasser.h"
#include "werk/pruefung/ui/PCDlgABeachafFueller.h"
#include "werk/pruefung/ui/PCDlgAffinitaet.h"
#include "werk/pruefung/ui/PCDlgAlkali.h"
#include "werk/pruefung/ui/PCDlgLaSz.h"
#include "werk/pruefung/ui/PCDlgSchuettelabrieb.h"
#include "werk/pruefung/ui/PCDlgStabiIndexfueller.h"
#include "werk/pruefung/ui/PCDlgStd2Klassen.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrost.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrostSts.h"
#include "werk/pruefung/ui/PcDlgBAlkaliEin.h"
#include "werk/pruefung/ui/PcDlgBAlkaliRech.h"

namespace kalmora {

namespace fs = std::filesystem;
using labnrtest::BeiModalemDialog;

namespace {

const char* const kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001, regulations 001, 005
constexpr const char* kErmitteln = "||NURERMITTELN|NURERMITTELN|";

template <class T>
T* Kind(QWidget* w, const QString& name) {
  T* k = w->findChild<T*>(name);
  EXPECT_NE(k, nullptr) << name.toStdString();
  return k;
}

// Focus moves, and a field reports being left, only in the active window; on a loaded machine
// the activation may come late.
void Fokus(QWidget* w) {
  w->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w->window()));
  w->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
}

void Tippe(QWidget* w, const QString& text) {
  Fokus(w);
  QTest::keyClicks(w, text);
  QTest::keyClick(w, Qt::Key_Tab);  // leaving the field computes
}

void TippeFeld(QWidget* dlg, const QString& name, const QString& text) { Tippe(Kind<QLineEdit>(dlg, name), text); }

void TippeCombo(QWidget* dlg, const QString& name, const QString& text) {
  Tippe(Kind<QComboBox>(dlg, name)->lineEdit(), text);
}

void DrueckeOk(QWidget* dlg) {
  for (QPushButton* b : dlg->findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("OK")) return QTest::mouseClick(b, Qt::LeftButton);
  ADD_FAILURE() << "no OK";
}

class PruefDialogeHubTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  CLaborNr* Nr() {
    for (const auto& nr : sitzung->LaborNummern().LaborNummern())
      if (nr->HoleWert("LABORNUMMER") == "HO-24-001") return nr.get();
    return nullptr;
  }
  // Regulation 001 of the lab number's material asks for these requirements besides its own.
  void Fordere(const std::vector<std::pair<std::string, std::string>>& anforderungen) {
    auto material = std::make_unique<CMaterialDaten>(*Nr()->HoleMaterial());
    for (const auto& [key, wert] : anforderungen) material->Vorschriften()["001"][key] = wert;
    material->Werte()["SIEBTURM"] = "0.063 2";
    ASSERT_TRUE(Nr()->SetzeMaterial(std::move(material), sitzung->SystemDataFolder()));
  }
  kalmora::KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(daten() / kLaborNrDatei); }
  // Opens test `nummer` in the hub, lets `fuelle` type into its dialog, confirms it; the hub's
  // line then shows `status`.
  template <class Dlg>
  void Pruefe(int nummer, const std::function<void(Dlg*)>& fuelle, int status) {
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(Nr());
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    CButtonListbox* liste = nullptr;
    int zeile = -1;
    for (int l = 0; l < 5 && zeile < 0; ++l) {
      liste = hub.Liste(l);
      for (int i = 0; i < liste->count(); ++i)
        if (kalmora::GetField(liste->item(i)->text().toStdString(), '|', 2) == std::to_string(nummer)) zeile = i;
    }
    ASSERT_GE(zeile, 0) << nummer;
    ASSERT_TRUE(liste->item(zeile)->flags().testFlag(Qt::ItemIsEnabled)) << nummer;
    ASSERT_NE(liste->Status(zeile), -1) << nummer << " is not required";
    bool gelaufen = false;
    BeiModalemDialog<Dlg>([&](Dlg* dlg) {
      gelaufen = true;
      dlg->activateWindow();
      // Focus moves, and fields report being left, only in the active window.
      ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
      fuelle(dlg);
      dlg->grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/pruefdialog_%1.png").arg(nummer));
      DrueckeOk(dlg);
    });
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
    ASSERT_TRUE(gelaufen) << nummer;
    EXPECT_EQ(liste->Status(zeile), status) << nummer;
    EXPECT_TRUE(meldungen.empty());
  }
};

}  // namespace

TEST_F(PruefDialogeHubTest, TwoClassDialogStoresBothRowsAndBothVerdicts) {
  Fordere({{"CBRKLASSE0", "gg|0|CBR 10|GE_10||"}, {"CBRKLASSED28", kErmitteln}});
  Pruefe<C_PCDlg_Std2Klassen>(
      12,
      [](C_PCDlg_Std2Klassen* d) {
        TippeFeld(d, "reihe1wert1", "12");
        TippeFeld(d, "reihe1wert2", "14");
        TippeFeld(d, "reihe1wert3", "13");
        TippeFeld(d, "reihe2wert1", "10");
        TippeFeld(d, "reihe2wert2", "11,4");
        // The last value confirmed with Enter: OK takes it too.
        QLineEdit* letzter = Kind<QLineEdit>(d, "reihe2wert3");
        Fokus(letzter);
        QTest::keyClicks(letzter, "15");
        EXPECT_EQ(Kind<QLineEdit>(d, "differenz")->text(), QStringLiteral("-2"));
      },
      1);
  const kalmora::KeyValueMap platte = AufDerPlatte();
  const std::string& r = platte.at("PC_CBRKLASSE0");
  EXPECT_TRUE(StartsWith(r, "[1][")) << r;
  EXPECT_TRUE(EndsWith(r, "][][10 11.4 15  |12|-1][{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}]")) << r;
  const std::string& v = platte.at("001#PC_CBRKLASSE0");
  EXPECT_NE(v.find("[CBR 10|"), std::string::npos) << v;
  EXPECT_NE(v.find("|ja]"), std::string::npos) << v;
  EXPECT_NE(v.find("ermittelt]"), std::string::npos) << v;
  EXPECT_EQ(platte.at("PC_CBRKLASSE0_ROT_GRUEN_STATUS"), "1");
}

TEST_F(PruefDialogeHubTest, PairedStrengthDialogJudgesLossAndPartner) {
  Fordere({{"HITZEBEANSPRUCHUNG_SZ", "gg|0|V 2|LE_2||"}, {"HITZEBEANSPRUCHUNG_SZU", "gg|0|l 1|LE_1||"}});
  Nr()->SetzeWert("PC_HITZEBEANSPRUCHUNG_SZ_BERECHNUNG1", "roh-zeile-2");
  Pruefe<C_PCDlg_la_sz>(
      22,
      [](C_PCDlg_la_sz* d) {
        EXPECT_TRUE(Kind<QPushButton>(d, "berechnen2")->isEnabled());  // the impact sheet
        TippeFeld(d, "wert1_1", "0,5");
        const char* z2[] = {"21.50", "22.10", "21.90"};
        const char* z3[] = {"19.80", "20.20", "20.00"};
        for (int i = 0; i < 3; ++i) {
          TippeFeld(d, QStringLiteral("wert2_%1").arg(i + 1), QString::fromLatin1(z2[i]));
          TippeFeld(d, QStringLiteral("wert3_%1").arg(i + 1), QString::fromLatin1(z3[i]));
        }
        EXPECT_EQ(Kind<QLineEdit>(d, "ergebnis")->text(), QStringLiteral("1.8"));
        EXPECT_EQ(Kind<QLineEdit>(d, "wert1_2")->text(), QStringLiteral(""));  // an empty trial stays empty
      },
      1);
  const kalmora::KeyValueMap platte = AufDerPlatte();
  EXPECT_NE(
      platte.at("PC_HITZEBEANSPRUCHUNG_SZ").find("|0.5   21.50 22.10 21.90 19.80 20.20 20.00 0.5 21.8 20.0][1.8]"),
      std::string::npos)
      << platte.at("PC_HITZEBEANSPRUCHUNG_SZ");
  EXPECT_TRUE(EndsWith(platte.at("001#PC_HITZEBEANSPRUCHUNG_SZ"), "[<=2|V<t>SZ|ja][l 1||ja]"))
      << platte.at("001#PC_HITZEBEANSPRUCHUNG_SZ");
  EXPECT_EQ(platte.at("PC_HITZEBEANSPRUCHUNG_SZ_BERECHNUNG1"), "roh-zeile-2");
}

TEST_F(PruefDialogeHubTest, ParticleDensityDialogStoresValuesAndMeans) {
  Fordere({{"3ROHDICHTEWASSER", kErmitteln}});
  Pruefe<C_PCDlg_3rohwasser>(
      7,
      [](C_PCDlg_3rohwasser* d) {
        TippeFeld(d, "wert1", "2,6549");
        TippeFeld(d, "wert2", "2.70");
        TippeFeld(d, "wert5", "2.8");
        TippeFeld(d, "wert9", "2.75");
        TippeFeld(d, "wert13", "0,45");
        // Of the values as typed: (2.6549 + 2.70) / 2 = 2.67745.
        EXPECT_EQ(Kind<QLineEdit>(d, "mittel1")->text(), QStringLiteral("2.68"));
        EXPECT_TRUE(Kind<QPushButton>(d, "berechnen")->isEnabled());  // the pycnometer sheet
      },
      0);
  const kalmora::KeyValueMap platte = AufDerPlatte();
  EXPECT_NE(platte.at("PC_3ROHDICHTEWASSER").find("|2.6549;2.70;;;2.80;;;;2.75;;;;0.45;;;;][2.68;2.80;2.75;0.5;]"),
            std::string::npos)
      << platte.at("PC_3ROHDICHTEWASSER");
  EXPECT_EQ(platte.at("PC_3ROHDICHTEWASSER_ROT_GRUEN_STATUS"), "0");
}

// A grading of 1000 g on the sieves 0.063 and 2 whose rest gives `fein` % below 0.063 mm (none:
// no masses), beside a stored share no reader may take.
void SetzeKornung(CLaborNr& nr, const std::string& fein) {
  const std::string bf(kalmora::kSepBF);
  const double rest = fein.empty() ? 0.0 : kalmora::ParseNumber(fein) * 10.0;
  nr.SetzeWert("KORNSUMMENLINIE", fein.empty() ? std::string()
                                               : "AUSWAAGEN" + bf + kalmora::FormatFixed(rest, 1) + ";" +
                                                     kalmora::FormatFixed(500.0 - rest, 1) + ";500");
  nr.SetzeWert("KORNSUMMENLINIE_KLEINER0063", "7.7");
}

TEST_F(PruefDialogeHubTest, FrostDialogAddsTheFinesOfTheGrading) {
  Fordere({{"WIDERST_FROST_RC_4", "gg|0|F4 4|LE_4||"},
           {"WIDERST_FROST_RC_71", "gg|0|F71 2|LE_2||"},
           {"WIDERST_FROST_RC_63", "gg|0|F63 1|LE_1||"},
           {"WIDERST_FROST_RC_63_63", "gg|0|S 2|LE_2||"}});
  SetzeKornung(*Nr(), "2.5");
  Pruefe<C_PCDlg_widerstandfrost>(
      47,
      [](C_PCDlg_widerstandfrost* d) {
        TippeFeld(d, "wert1_1", "3");
        TippeFeld(d, "wert2_1", "1");
        TippeFeld(d, "wert3_1", "0,4");
        TippeCombo(d, "pruefDatum2", "05.2024");
        EXPECT_EQ(Kind<QLineEdit>(d, "summe")->text(), QStringLiteral("2.9"));
        EXPECT_TRUE(Kind<QPushButton>(d, "berechnung1")->isEnabled());  // the freeze-thaw sheet
      },
      2);
  const kalmora::KeyValueMap platte = AufDerPlatte();
  const std::string& r = platte.at("PC_WIDERSTAND_FROST_RC");
  EXPECT_NE(r.find("|05.2024||3.0 - - 1.0 - - 0.4 - -][3.0|1.0|0.4|2.9]"), std::string::npos) << r;
  EXPECT_TRUE(EndsWith(r, "[]")) << r;  // no test liquid chosen
  EXPECT_NE(platte.at("001#PC_WIDERSTAND_FROST_RC").find("F4 4||ja|F71 2||ja|F63 1||ja|S 2||nein]"), std::string::npos)
      << platte.at("001#PC_WIDERSTAND_FROST_RC");
  EXPECT_EQ(platte.at("PC_WIDERSTAND_FROST_RC_ROT_GRUEN_STATUS"), "2");
}

// A frost record summed with a share below 0.063 mm of 4.5 (0.4 + 4.5 = 4.9 > 2: "nein"); the
// grading's masses now give 1.0, or there are none. The dialog opened and confirmed unchanged sums
// with the share the masses give, never the stored one, and "Material aktualisieren" gives the same
// sum, verdicts and status.
TEST_F(PruefDialogeHubTest, FrostSumOfTheDialogAndOfTheStoredRecordAgree) {
  const struct {
    const char* fein;
    const char* summe;
    int status;
  } faelle[] = {{"4.5", "4.9", 2}, {"1.0", "1.4", 1}, {"", "", 9}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fein);
    Fordere({{"WIDERST_FROST_RC_4", "gg|0|F4 4|LE_4||"},
             {"WIDERST_FROST_RC_71", "gg|0|F71 2|LE_2||"},
             {"WIDERST_FROST_RC_63", "gg|0|F63 1|LE_1||"},
             {"WIDERST_FROST_RC_63_63", "gg|0|S 2|LE_2||"}});
    const std::string werte = "|04.2024|0/32|05.2024||1.0 1.0 1.0 1.0 1.0 1.0 0.4 0.4 0.4][1.0|1.0|0.4|4.9][][";
    Nr()->SetzeWert("PC_WIDERSTAND_FROST_RC",
                    "[1][Splitt{{ERGAENZENDE_BEZ}}" + werte +
                        "{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|{{SOLL2}}|{{IST2}}|"
                        "{{ERFUELLT2}}|{{SOLL3}}|{{IST3}}|{{ERFUELLT3}}][Wasser]");
    Nr()->SetzeWert("001#PC_WIDERSTAND_FROST_RC",
                    "[1][Splitt " + werte + "F4 4||ja|F71 2||ja|F63 1||ja|S 2||nein][Wasser]");
    Nr()->SetzeRotGruenStatus("PC_WIDERSTAND_FROST_RC", "2");
    SetzeKornung(*Nr(), f.fein);
    const std::unique_ptr<CLaborNr> neu = BeurteilteKopie(*Nr(), nullptr);
    const std::string summe = f.summe;
    Pruefe<C_PCDlg_widerstandfrost>(
        47,
        [&summe](C_PCDlg_widerstandfrost* d) { EXPECT_EQ(Kind<QLineEdit>(d, "summe")->text().toStdString(), summe); },
        f.status);
    const kalmora::KeyValueMap platte = AufDerPlatte();
    EXPECT_EQ(kalmora::ErgebnisGruppe(platte.at("PC_WIDERSTAND_FROST_RC"), 2), "1.0|1.0|0.4|" + summe);
    EXPECT_EQ(kalmora::ErgebnisGruppe(neu->Wert("PC_WIDERSTAND_FROST_RC"), 2), "1.0|1.0|0.4|" + summe);
    EXPECT_EQ(kalmora::ErgebnisGruppe(neu->Wert("001#PC_WIDERSTAND_FROST_RC"), 4),
              kalmora::ErgebnisGruppe(platte.at("001#PC_WIDERSTAND_FROST_RC"), 4));
    EXPECT_EQ(neu->HoleRotGruenStatus("PC_WIDERSTAND_FROST_RC"), f.status);
  }
}

TEST_F(PruefDialogeHubTest, FrostDialogOfTheStsTestHasTwoRows) {
  Fordere({{"WIDERST_FROST_RC_STS_4", kErmitteln}, {"WIDERST_FROST_RC_STS_71", kErmitteln}});
  Pruefe<C_PCDlg_widerstandfrostSts>(
      42,
      [](C_PCDlg_widerstandfrostSts* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("wert3_1")), nullptr);
        TippeFeld(d, "wert1_1", "2");
        TippeFeld(d, "wert2_2", "1");
      },
      0);
  const std::string r = AufDerPlatte().at("PC_WIDERST_FROST_RC_STS_71");
  EXPECT_NE(r.find("|||2.0 - - - 1.0 -][2.0|1.0]"), std::string::npos) << r;
}

TEST_F(PruefDialogeHubTest, AffinityDialogStatusIsItsOwn) {
  Pruefe<C_PCDlg_affinitaet>(
      52,
      [](C_PCDlg_affinitaet* d) {
        TippeFeld(d, "wert24", "80");
        TippeCombo(d, "bitumen", "50/70");
      },
      0);
  const kalmora::KeyValueMap platte = AufDerPlatte();
  EXPECT_NE(platte.at("PC_AFFINITAET").find("|6/ 12/ 24/80 36/ 72/ |50/70|][6/ 12/ 24/80 36/ 72/ ]"), std::string::npos)
      << platte.at("PC_AFFINITAET");
  EXPECT_NE(platte.at("001#PC_AFFINITAET").find("ermittelt"), std::string::npos);
}

TEST_F(PruefDialogeHubTest, PetrographyAndAlkaliTexts) {
  Fordere({{"PETROGRAPHIE", kErmitteln}, {"ALKALIKIESELSAEURE_REAKTIVITAET", kErmitteln}});
  Pruefe<C_PCDlg_alkali>(
      65,
      [](C_PCDlg_alkali* d) {
        EXPECT_FALSE(Kind<QLineEdit>(d, "istwert")->isVisible());
        QPlainTextEdit* text = Kind<QPlainTextEdit>(d, "anmerkungen");
        Fokus(text);
        QTest::keyClicks(text, "Kalkstein [dicht]");
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "mit Quarz");
      },
      0);
  EXPECT_NE(AufDerPlatte().at("PC_PETROGRAPHIE").find("|Kalkstein {{KLA}}dicht{{KLZ}}{{CR}}mit Quarz|][]"),
            std::string::npos)
      << AufDerPlatte().at("PC_PETROGRAPHIE");

  Pruefe<C_PCDlg_alkali>(
      64,
      [](C_PCDlg_alkali* d) {
        QLineEdit* ist = Kind<QLineEdit>(d, "istwert");
        EXPECT_FALSE(ist->isEnabled());  // mode 0 until "Standard"
        QTest::mouseClick(Kind<QPushButton>(d, "standard"), Qt::LeftButton);
        EXPECT_TRUE(ist->isEnabled());
        EXPECT_TRUE(Kind<QPushButton>(d, "eintragen")->isEnabled());
        EXPECT_TRUE(Kind<QPushButton>(d, "berechnen")->isEnabled());
        TippeFeld(d, "istwert", "  E I  ");
      },
      0);
  EXPECT_TRUE(EndsWith(AufDerPlatte().at("PC_ALKALIKIESELSAEURE_REAKTIVITAET"),
                       "|E I][][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][1][][]"))
      << AufDerPlatte().at("PC_ALKALIKIESELSAEURE_REAKTIVITAET");
}

// The alkali worksheet's "Flint trocken" and "Einwaage GNE oder GPO" follow the flint and opal
// sandstone masses as the tester corrects them: the stored results and classes are those of the
// inputs as they stand, the same as when the weigh-in is emptied and taken again.
TEST_F(PruefDialogeHubTest, AlkaliWorksheetResultsFollowCorrectedInputs) {
  Fordere({{"ALKALIKIESELSAEURE_REAKTIVITAET", kErmitteln}});
  const auto ersetze = [](QWidget* blatt, const char* name, const QString& text) {
    auto* e = Kind<QLineEdit>(blatt, QString::fromLatin1(name));
    Fokus(e);
    e->selectAll();
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
  };
  for (const bool geleert : {false, true}) {
    SCOPED_TRACE(geleert ? "weigh-in emptied" : "as corrected");
    Pruefe<C_PCDlg_alkali>(
        64,
        [&](C_PCDlg_alkali* d) {
          labnrtest::Klicke(Kind<QPushButton>(d, "standard"));
          if (!geleert) TippeFeld(d, "istwert", "bedingt brauchbar");
          BeiModalemDialog<CPcDlg_B_AlkaliRech>([&](CPcDlg_B_AlkaliRech* blatt) {
            ersetze(blatt, "M201", "900");
            ersetze(blatt, "M203", "60");
            ersetze(blatt, "M205", "12a");
            ersetze(blatt, "M205", "40,05");
            ersetze(blatt, "M205", "50");
            ersetze(blatt, "M203", "70");
            ersetze(blatt, "M214", "39,55");
            if (geleert) ersetze(blatt, "M213", "");
            EXPECT_EQ(Kind<QLineEdit>(blatt, "M207")->text(), QStringLiteral("70.00"));
            EXPECT_EQ(Kind<QLineEdit>(blatt, "M213")->text(), QStringLiteral("50.00"));
            EXPECT_EQ(Kind<QLineEdit>(blatt, "M215")->text(), QStringLiteral("10.45"));
            EXPECT_EQ(Kind<QLineEdit>(blatt, "M216")->text(), QStringLiteral("1.0"));
            DrueckeOk(blatt);
          });
          labnrtest::Klicke(Kind<QPushButton>(d, "berechnen"));
        },
        0);
    const std::string r = AufDerPlatte().at("PC_ALKALIKIESELSAEURE_REAKTIVITAET");
    const std::string zusammenfassung = ErgebnisGruppe(r, 6);
    const std::vector<std::string> naoh = LeseListenFeld(zusammenfassung, kAlkaliNaoh, 1);
    EXPECT_EQ(naoh[2], "50.00") << zusammenfassung;  // NaOH weigh-in of 4/8
    EXPECT_EQ(naoh[12], "10.45");                    // WO>4 of 4/8
    // Opal sandstone class E II-O of 4/8 ("bedingt brauchbar").
    EXPECT_EQ(LeseZahlenFeld(zusammenfassung, kAlkaliKlassen, 2), (std::vector<int>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    // Opened again, the worksheet gives the same.
    ALKALI_BLATT blatt = LeseAlkaliArbeitsblatt(ErgebnisGruppe(r, 7));
    BerechneAlkaliwerte(blatt, 64);
    EXPECT_EQ(blatt.Wert(2, 7), "70.00");
    EXPECT_EQ(blatt.Wert(2, 13), "50.00");
    EXPECT_EQ(blatt.marken[6 * 2 + 1], "X");
  }
}

TEST_F(PruefDialogeHubTest, AffinityAdditiveIsStoredAsTyped) {
  // Blanks at both ends stay; brackets and "|" are stored escaped and read back as typed.
  Pruefe<C_PCDlg_affinitaet>(
      52,
      [](C_PCDlg_affinitaet* d) {
        TippeFeld(d, "wert24", "80");
        TippeCombo(d, "bitumen", "50/70");
        TippeCombo(d, "additiv", "  Haft|mittel [neu]  ");
      },
      0);
  const std::string r = AufDerPlatte().at("PC_AFFINITAET");
  EXPECT_NE(r.find("|50/70|  Haft{{STR}}mittel {{KLA}}neu{{KLZ}}  ][6/ 12/ 24/80 36/ 72/ ]"), std::string::npos) << r;
  EXPECT_NE(AufDerPlatte().at("001#PC_AFFINITAET").find("|  Haft{{STR}}mittel {{KLA}}neu{{KLZ}}  ]"),
            std::string::npos);
  // Opened again it shows as stored.
  Pruefe<C_PCDlg_affinitaet>(
      52,
      [](C_PCDlg_affinitaet* d) {
        EXPECT_EQ(Kind<QComboBox>(d, "additiv")->currentText(), QStringLiteral("  Haft|mittel [neu]  "));
      },
      0);
  EXPECT_EQ(AufDerPlatte().at("PC_AFFINITAET"), r);
}

// The two alkali sheets open from the buttons of the result dialog. The form writes the summary
// text; the worksheet gets it, writes its percentages and classes into it (the form's marks of
// "Einstufung" kept) and hands both texts back, which the dialog stores with the mode.
TEST_F(PruefDialogeHubTest, AlkaliSheetsOpenFromTheResultDialogAndHandBackTheSummary) {
  Fordere({{"ALKALIKIESELSAEURE_REAKTIVITAET", kErmitteln}});
  Pruefe<C_PCDlg_alkali>(
      64,
      [](C_PCDlg_alkali* d) {
        QPushButton* eintragen = Kind<QPushButton>(d, "eintragen");
        QPushButton* berechnen = Kind<QPushButton>(d, "berechnen");
        EXPECT_FALSE(eintragen->isEnabled());  // mode 0
        labnrtest::Klicke(Kind<QPushButton>(d, "standard"));
        ASSERT_TRUE(eintragen->isEnabled());
        ASSERT_TRUE(berechnen->isEnabled());
        TippeFeld(d, "istwert", "unbedenklich");

        bool formGelaufen = false;
        BeiModalemDialog<CPcDlg_B_AlkaliEin>([&](CPcDlg_B_AlkaliEin* form) {
          formGelaufen = true;
          EXPECT_EQ(form->windowTitle(), d->windowTitle());
          TippeFeld(form, "petro0", "1000");  // Einwaage 4/8
          TippeFeld(form, "naoh21", "2500");  // flint density 4/8
          QCheckBox* einstufung = Kind<QCheckBox>(form, "einstufung0");
          // On its box: the cell is wider than box and caption.
          QTest::mouseClick(einstufung, Qt::LeftButton, {}, QPoint(6, einstufung->height() / 2));
          EXPECT_TRUE(einstufung->isChecked());
          DrueckeOk(form);
        });
        labnrtest::Klicke(eintragen);
        ASSERT_TRUE(formGelaufen);
        EXPECT_TRUE(eintragen->isEnabled());  // mode 2
        EXPECT_FALSE(berechnen->isEnabled());

        // Cancelled, the worksheet changes nothing.
        labnrtest::Klicke(Kind<QPushButton>(d, "standard"));
        BeiModalemDialog<CPcDlg_B_AlkaliRech>([](CPcDlg_B_AlkaliRech* blatt) { blatt->reject(); });
        labnrtest::Klicke(berechnen);
        EXPECT_TRUE(eintragen->isEnabled());  // still mode 1

        bool blattGelaufen = false;
        BeiModalemDialog<CPcDlg_B_AlkaliRech>([&](CPcDlg_B_AlkaliRech* blatt) {
          blattGelaufen = true;
          TippeFeld(blatt, "M201", "600");
          TippeFeld(blatt, "M203", "300");
          TippeFeld(blatt, "M205", "100");
          TippeFeld(blatt, "M214", "98");  // the NaOH test weighs in the opal mass
          EXPECT_EQ(Kind<QLineEdit>(blatt, "M216")->text(), QStringLiteral("0.2"));
          DrueckeOk(blatt);
        });
        labnrtest::Klicke(berechnen);
        ASSERT_TRUE(blattGelaufen);
        EXPECT_FALSE(eintragen->isEnabled());  // mode 3
        EXPECT_TRUE(berechnen->isEnabled());
      },
      0);
  const std::string r = AufDerPlatte().at("PC_ALKALIKIESELSAEURE_REAKTIVITAET");
  EXPECT_EQ(ErgebnisFeld(r, 1, 4), "unbedenklich");
  EXPECT_EQ(ErgebnisGruppe(r, 5), "3");
  const std::string zusammenfassung = ErgebnisGruppe(r, 6);
  const std::vector<std::string> petro = LeseListenFeld(zusammenfassung, kAlkaliPetro, 0);
  // Einwaage and the shares of 4/8 from the worksheet.
  EXPECT_EQ(petro[0], "1000.0") << zusammenfassung;
  EXPECT_EQ(petro[3], "60.0");
  EXPECT_EQ(petro[6], "30.0");
  EXPECT_EQ(petro[9], "10.0");
  const std::vector<std::string> naoh = LeseListenFeld(zusammenfassung, kAlkaliNaoh, 1);
  EXPECT_EQ(naoh[2], "100.0");  // NaOH Einwaage of 4/8: the opal mass
  EXPECT_EQ(naoh[7], "98.00");
  EXPECT_EQ(naoh[12], "2.00");  // WO>4 of 4/8
  EXPECT_EQ(naoh[21], "");      // the form's flint density: the worksheet computed none
  // Opal class I of 4/8; no flint class without a flint density.
  EXPECT_EQ(LeseZahlenFeld(zusammenfassung, kAlkaliKlassen, 2), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  // The form's "Einstufung" marks stay.
  EXPECT_EQ(LeseZahlenFeld(zusammenfassung, kAlkaliEinstufungen, 3), (std::vector<int>{1, 0, 0, 0, 0}))
      << zusammenfassung;
  const ALKALI_BLATT blatt = LeseAlkaliArbeitsblatt(ErgebnisGruppe(r, 7));
  EXPECT_EQ(blatt.Wert(2, 1), "600.0");
  EXPECT_EQ(blatt.Wert(2, 14), "98.00");
  EXPECT_EQ(blatt.marken[6 * 2 + 0], "X");
}

TEST_F(PruefDialogeHubTest, FillerDialogs) {
  Fordere(
      {{"SCHUETTELABRIEB_SAND", kErmitteln}, {"ABESCHAFF_FUELLER", kErmitteln}, {"STABIINDEX_FUELLER", kErmitteln}});
  Pruefe<C_PCDlg_schuettelabrieb>(
      99,
      [](C_PCDlg_schuettelabrieb* d) {
        for (const int feld : {0, 3, 7, 10, 13, 17}) TippeFeld(d, QStringLiteral("wert%1").arg(feld), "1,234");
      },
      0);
  EXPECT_NE(AufDerPlatte().at("PC_SCHUETTELABRIEB_SAND").find("][1.2;1.2;;1.2;1.2;1.2;;1.2;]"), std::string::npos)
      << AufDerPlatte().at("PC_SCHUETTELABRIEB_SAND");

  Pruefe<C_PCDlg_ABeachafFueller>(
      92,
      [](C_PCDlg_ABeachafFueller* d) {
        for (int i = 1; i <= 4; ++i) TippeFeld(d, QStringLiteral("anteil%1").arg(i), "12,5");
        QComboBox* erstes = Kind<QComboBox>(d, "urteil1");
        EXPECT_EQ(erstes->itemText(0), QStringLiteral("gleichförmig"));
        for (int i = 1; i <= 4; ++i) TippeCombo(d, QStringLiteral("urteil%1").arg(i), "ok");
      },
      0);
  // Shares as typed, never rounded to whole percent.
  EXPECT_NE(AufDerPlatte().at("PC_ABESCHAFF_FUELLER").find("|12.5;12.5;12.5;12.5;ok;ok;ok;ok;]"), std::string::npos)
      << AufDerPlatte().at("PC_ABESCHAFF_FUELLER");
  EXPECT_TRUE(StartsWith(sitzung->ComboTexte().Get("PC_ABESCHAFF_FUELLER_COMBO1"), "ok|"));

  Pruefe<C_PCDlg_StabiIndexfueller>(
      78,
      [](C_PCDlg_StabiIndexfueller* d) {
        const char* ep[] = {"47,46", "62.0", "70.0", "75.0"};
        for (int i = 0; i < 4; ++i) TippeFeld(d, QStringLiteral("erweichung%1").arg(i), QString::fromLatin1(ep[i]));
        EXPECT_EQ(Kind<QLineEdit>(d, "index")->text(), QStringLiteral("1.39"));
      },
      0);
  // The softening point as typed, the rises and the index from it: 27.54 shown 27.5.
  EXPECT_NE(AufDerPlatte().at("PC_STABIINDEX_FUELLER").find("|47.46;62.0;70.0;75.0;][1.39;27.5]"), std::string::npos)
      << AufDerPlatte().at("PC_STABIINDEX_FUELLER");
}

}  // namespace kalmora
