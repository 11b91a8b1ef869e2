// Calculation sheets as a tester meets them: a lab number's hub, the standard result dialog of a
// test, "Berechnen", the sheet typed in and confirmed; the single values come back into the
// dialog and the raw data lands in the lab-number file.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"
#include "werk/pruefung/ui/PCDlgStandard.h"

namespace kalmora {

namespace fs = std::filesystem;
using labnrtest::BeiModalemDialog;

namespace {

// Relative to the data folder; every test reads its stored raw data back from this file.
const char* const kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001

using Eingaben = std::vector<std::pair<const char*, const char*>>;

// HO-24-001 whose material also asks to determine the tests of these sheets.
class EinzelblaetterHubTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  void SetUp() override {
    labnrtest::LaborNrTestUmgebung::SetUp();
    std::string text;
    ASSERT_TRUE(kalmora::ReadTextFile(laborNrPfad(), text));
    // The new test lines go right after this line, so they sit among the lab number's other tests
    // of the same form.
    const std::string anker = "AFFINITAET=||NURERMITTELN|NURERMITTELN|\n";
    const std::size_t pos = text.find(anker);
    ASSERT_NE(pos, std::string::npos);
    std::string zusatz;
    for (const char* code :
         {"WASSERAUFNAHME", "SPLITTSCHLAG", "SCHOTTERSCHLAG", "GLUEHVERLUST", "HOHLRAUMGEHALT_FUELLER"})
      zusatz += std::string(code) + "=||NURERMITTELN|NURERMITTELN|\n";
    text.insert(pos + anker.size(), zusatz);
    ASSERT_TRUE(kalmora::WriteTextFile(laborNrPfad(), text).ok);
    // The session from the base SetUp was opened before this edit; opening a new one makes the lab
    // numbers load again from the edited file.
    sitzung = std::make_unique<CWerkSitzung>(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung->OeffneWerk(daten() / labnrtest::kWerkDatei, meldung));
    sitzung->LadeLaborNummern();
  }

  fs::path laborNrPfad() const { return daten() / kLaborNrDatei; }

  kalmora::KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(laborNrPfad()); }

  // Opens test `nummer` from the hub of HO-24-001 and runs `imDialog` on its result dialog.
  void OeffnePruefung(int nummer, const std::function<void(C_PCDlg_standard*)>& imDialog) {
    // Keeps the last match; no match leaves it null and the assertion below ends the helper.
    CLaborNr* nr = nullptr;
    for (const auto& l : sitzung->LaborNummern().LaborNummern())
      if (l->HoleWert("LABORNUMMER") == "HO-24-001") nr = l.get();
    ASSERT_NE(nr, nullptr);
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(nr);
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    // The hub has five lists of test lines; the loop opens the first line found in any of them.
    for (int l = 0; l < 5; ++l) {
      CButtonListbox* liste = hub.Liste(l);
      for (int i = 0; i < liste->count(); ++i) {
        // Field 2 of the '|'-separated item text holds the test number.
        if (kalmora::GetField(liste->item(i)->text().toStdString(), '|', 2) != std::to_string(nummer)) continue;
        bool gelaufen = false;
        // Registered before the click that opens the modal dialog, so `imDialog` runs while the
        // dialog is up.
        BeiModalemDialog<C_PCDlg_standard>([&](C_PCDlg_standard* dlg) {
          gelaufen = true;
          imDialog(dlg);
        });
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(i)).center());
        EXPECT_TRUE(gelaufen) << nummer;
        // Only the first matching line is opened.
        return;
      }
    }
    // Reached only when no list holds a line with that number.
    ADD_FAILURE() << "test " << nummer << " not in the hub";
  }
};

// Fails non-fatally and returns null, so each caller decides whether to stop.
QLineEdit* Feld(QWidget* dlg, const char* name) {
  auto* e = dlg->findChild<QLineEdit*>(QString::fromLatin1(name));
  EXPECT_NE(e, nullptr) << name;
  return e;
}

QString Text(QWidget* dlg, const char* name) {
  QLineEdit* e = Feld(dlg, name);
  return e != nullptr ? e->text() : QStringLiteral("<none>");
}

// A disabled button fails the test instead of ignoring the click silently.
void Klicke(QWidget* dlg, const char* name) {
  auto* knopf = dlg->findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(knopf, nullptr) << name;
  ASSERT_TRUE(knopf->isEnabled()) << name;
  QTest::mouseClick(knopf, Qt::LeftButton);
}

void Tippe(QWidget* dlg, const Eingaben& eingaben) {
  // Leaving a field rounds it, and only the active window's fields lose their focus.
  ASSERT_TRUE(uitest::WarteBisAktiv(dlg));
  for (const auto& [id, text] : eingaben) {
    QLineEdit* e = Feld(dlg, id);
    ASSERT_NE(e, nullptr);
    e->setFocus();
    // Selecting first makes the typed text replace what the field held.
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
    QTest::keyClick(e, Qt::Key_Tab);
  }
}

// Runs the sheet behind button `knopf`: `imBlatt` types and checks, then the sheet is confirmed
// (or cancelled).
void Blatt(C_PCDlg_standard* dlg, const char* knopf, const std::function<void(CBerechnungsblattDlg*)>& imBlatt,
           bool bestaetigen = true) {
  // `bestaetigen` false clicks "abbrechen", so a test can check that a cancelled sheet changes
  // nothing.
  bool gelaufen = false;
  BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
    gelaufen = true;
    imBlatt(blatt);
    Klicke(blatt, bestaetigen ? "ok" : "abbrechen");
  });
  // The handler is set before this click, which opens the sheet.
  Klicke(dlg, knopf);
  EXPECT_TRUE(gelaufen) << knopf;
}

// Finds the button by its visible text, not by object name.
void Ok(C_PCDlg_standard* dlg) {
  for (QPushButton* b : dlg->findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("OK")) return QTest::mouseClick(b, Qt::LeftButton);
  ADD_FAILURE() << "no OK";
}

}  // namespace

TEST_F(EinzelblaetterHubTest, PycnometerSheetGivesTheWaterAbsorptions) {
  OeffnePruefung(6, [](C_PCDlg_standard* dlg) {
    // Cancelled first: nothing changes.
    Blatt(
        dlg, "berechnen",
        [](CBerechnungsblattDlg* b) {
          // The cancelled run types only d1_1; the checks below show it reached neither dialog nor
          // raw data.
          Tippe(b, {{"d1_1", "1"}});
        },
        false);
    EXPECT_EQ(Text(dlg, "einzelwert1"), QString());
    EXPECT_EQ(dlg->Berechnung(), "");

    Blatt(dlg, "berechnen", [dlg](CBerechnungsblattDlg* b) {
      // The sheet carries the result dialog's title.
      EXPECT_EQ(b->windowTitle(), dlg->windowTitle());
      Tippe(b, {{"d0_1", "P 7"},
                {"d1_1", "500"},
                {"d2_1", "1500"},
                {"d4_1", "1600"},
                {"d5_1", "2220"},
                {"d6_1", "1010"},
                {"d4_2", "1000,5"}});
      // d3_1 is not typed; the sheet fills it from the typed masses.
      EXPECT_EQ(Text(b, "d3_1"), QStringLiteral("1000.00"));
      EXPECT_EQ(Text(b, "d7_1"), QStringLiteral("2.56"));
      EXPECT_EQ(Text(b, "d8_1"), QStringLiteral("2.63"));
      EXPECT_EQ(Text(b, "d9_1"), QStringLiteral("2.59"));
      EXPECT_EQ(Text(b, "wa1"), QStringLiteral("1.0"));
      // The masses keep the digits typed, also the last field's (in the raw data below).
      uitest::Screenshot(b, "blatt_pyknometer.png");
    });
    EXPECT_EQ(Text(dlg, "einzelwert1"), QStringLiteral("1.0"));
    // Column 2 has only d4_2 typed, so it gives no second value.
    EXPECT_EQ(Text(dlg, "einzelwert2"), QString());
    Ok(dlg);
  });
  const kalmora::KeyValueMap platte = AufDerPlatte();
  // Groups are split by '|', fields by '@'; d1_1 holds 500 from the confirmed run, not the 1 of
  // the cancelled one.
  EXPECT_EQ(platte.at("PC_WASSERAUFNAHME_BERECHNUNG"),
            "1000.00@1010.00@1.0@|@@@|@@@|@@@|P 7@500@1500@1000.00@1600@2220@1010@2.56@2.63@2.59@|"
            "@@@@1000.5@@@@@@|@@@@@@@@@@|@@@@@@@@@@|");
  EXPECT_NE(platte.at("PC_WASSERAUFNAHME").find("1.0"), std::string::npos) << platte.at("PC_WASSERAUFNAHME");

  // Opened again, the sheet shows what was stored.
  OeffnePruefung(6, [](C_PCDlg_standard* dlg) {
    // Cancelled, so reopening only shows the stored values and writes nothing.
    Blatt(
        dlg, "berechnen",
        [](CBerechnungsblattDlg* b) {
          EXPECT_EQ(Text(b, "d0_1"), QStringLiteral("P 7"));
          EXPECT_EQ(Text(b, "wa1"), QStringLiteral("1.0"));
        },
        false);
    // Closes the result dialog without saving.
    dlg->reject();
  });
}

TEST_F(EinzelblaetterHubTest, ImpactSheetsOfChippingsWithParticleShapeAndOfBallast) {
  OeffnePruefung(20, [](C_PCDlg_standard* dlg) {
    Blatt(dlg, "berechnen", [](CBerechnungsblattDlg* b) {
      Tippe(b, {{"einwaage1", "500"}, {"siebung1", "498,5"}});
      // The expected 0.30 equals the 1.5 lost of 500, in percent.
      EXPECT_EQ(Text(b, "verlustProzent1"), QStringLiteral("0.30"));
      for (const char* t : {"1", "2", "3"}) {
        const std::string p = std::string("masse") + t + "_";
        const char* massen[] = {"30", "40", "50", "40", "20", "20"};
        // Six masses per trial in fields masse<trial>_<row>, each typed in its own call.
        for (int r = 0; r < 6; ++r) Tippe(b, {{(p + std::to_string(r)).c_str(), massen[r]}});
      }
      // The six masses sum to 200; the first, 30, is 15 of 100, leaving 85.00 passing.
      EXPECT_EQ(Text(b, "durchgang1_0"), QStringLiteral("85.00"));
      EXPECT_EQ(Text(b, "sz2"), QStringLiteral("44.00"));
      EXPECT_EQ(Text(b, "mittel"), QStringLiteral("44.0"));
      uitest::Screenshot(b, "blatt_schlagversuch.png");
    });
    // The dialog receives the single value with two decimals, while the sheet's mean shows one.
    EXPECT_EQ(Text(dlg, "einzelwert1"), QStringLiteral("44.00"));
    EXPECT_EQ(Text(dlg, "einzelwert3"), QStringLiteral("44.00"));

    Blatt(dlg, "kornformBerechnen", [](CBerechnungsblattDlg* b) {
      EXPECT_EQ(b->windowTitle(), QStringLiteral("Kornform"));
      Tippe(b, {{"schlecht", "1"}, {"gut", "2"}});
      // 2 good of 3 grains give 67.
      EXPECT_EQ(Text(b, "gutProzent"), QStringLiteral("67"));
    });
    // The dialog takes the other share, 1 of 3, as 33.
    EXPECT_EQ(Text(dlg, "kornform"), QStringLiteral("33"));
    Ok(dlg);
  });
  kalmora::KeyValueMap platte = AufDerPlatte();
  // The first group holds the two typed weighings and four empty fields; the second, all 18 masses
  // with one decimal.
  EXPECT_EQ(platte.at("PC_SPLITTSCHLAG_BERECHNUNG"),
            "[500.0;498.5;;;;;][30.0;40.0;50.0;40.0;20.0;20.0;30.0;40.0;50.0;40.0;20.0;20.0;30.0;40.0;50.0;40.0;20.0;"
            "20.0;]");
  EXPECT_EQ(platte.at("PC_SPLITTSCHLAG_BERECHNUNG_KORNFORM"), "[1.0;2.0]");

  // Test 28 opens a different sheet with three trials of weigh-in, particle shape and mass over
  // the sieve.
  OeffnePruefung(28, [](C_PCDlg_standard* dlg) {
    Blatt(dlg, "berechnen", [](CBerechnungsblattDlg* b) {
      Tippe(b, {{"einwaage1", "1000"},
                {"kornform1", "100"},
                {"ueber81", "750"},
                {"einwaage2", "1000"},
                {"kornform2", "120"},
                {"ueber82", "750"},
                {"einwaage3", "1000"},
                {"kornform3", "80"},
                {"ueber83", "750"}});
      EXPECT_EQ(Text(b, "mittel"), QStringLiteral("25"));
      uitest::Screenshot(b, "blatt_schotterschlag.png");
    });
    EXPECT_EQ(Text(dlg, "einzelwert2"), QStringLiteral("25.0"));
    // The particle-shape masses 100, 120 and 80 of 1000 average 10 of 100.
    EXPECT_EQ(Text(dlg, "kornform"), QStringLiteral("10"));
    Ok(dlg);
  });
  platte = AufDerPlatte();
  EXPECT_EQ(platte.at("PC_SCHOTTERSCHLAG_BERECHNUNG"), "[1000.0;100.0;750.0][1000.0;120.0;750.0][1000.0;80.0;750.0]");
}

TEST_F(EinzelblaetterHubTest, LossOnIgnitionKeepsItsResultInTheRawData) {
  OeffnePruefung(68, [](C_PCDlg_standard* dlg) {
    Blatt(dlg, "berechnen", [](CBerechnungsblattDlg* b) {
      EXPECT_EQ(b->windowTitle(), QStringLiteral("Berechnung Glühverlust"));
      Tippe(b, {{"behaelter", "20000"}, {"vorGluehen", "21000"}, {"nachGluehen", "20950,004"}});
      // Three typed decimals stay, with the comma turned into a point.
      EXPECT_EQ(Text(b, "nachGluehen"), QStringLiteral("20950.004"));  // as typed
      // 49.996 lost of the 1000 above the container, in percent, rounds to 5.0.
      EXPECT_EQ(Text(b, "gluehverlust"), QStringLiteral("5.0"));
      uitest::Screenshot(b, "blatt_gluehverlust.png");
    });
    EXPECT_EQ(Text(dlg, "einzelwert1"), QStringLiteral("5.0"));
    Ok(dlg);
  });
  // Container, before and after ignition, then the loss itself.
  EXPECT_EQ(AufDerPlatte().at("PC_GLUEHVERLUST_BERECHNUNG"), "[20000;21000;20950.004;5.0]");
}

TEST_F(EinzelblaetterHubTest, VoidsGoBackOnlyWithTheirMeanAndEnterConfirmsWithTheLastValue) {
  OeffnePruefung(76, [](C_PCDlg_standard* dlg) {
    Blatt(dlg, "berechnen", [](CBerechnungsblattDlg* b) {
      EXPECT_EQ(b->windowTitle(), QStringLiteral("Hohlraumgehalt"));
      Tippe(b, {{"dichte1", "2,7"}, {"hoehe1", "20"}, {"hoehe2", "20"}, {"masse1", "12"}, {"masse2", "12"}});
      // The density typed in column 1 is shown with two decimals and copied into column 3.
      EXPECT_EQ(Text(b, "dichte1"), QStringLiteral("2.70"));
      EXPECT_EQ(Text(b, "dichte3"), QStringLiteral("2.70"));
      EXPECT_EQ(Text(b, "hohlraum2"), QStringLiteral("56.1"));
      // Two trials give no mean.
      EXPECT_EQ(Text(b, "mittel"), QString());
    });
    // Two trials only: no mean, so no values at all; the raw data is kept.
    EXPECT_EQ(Text(dlg, "einzelwert1"), QString());
    EXPECT_EQ(Text(dlg, "einzelwert2"), QString());
    EXPECT_EQ(Text(dlg, "einzelwert3"), QString());
    // The third entry of each group stays empty.
    EXPECT_EQ(dlg->Berechnung(), "[20.00;20.00;][12.00;12.00;][2.70]");

    bool gelaufen = false;
    // The third trial is completed without Tab: Return in masse3 must take the typed 12 into the
    // result and confirm the sheet.
    BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* b) {
      gelaufen = true;
      Tippe(b, {{"hoehe3", "20"}});
      QLineEdit* masse = Feld(b, "masse3");
      masse->setFocus();
      QTest::keyClicks(masse, QStringLiteral("12"));
      QTest::keyClick(masse, Qt::Key_Return);
    });
    // Opens the sheet again with the handler above already waiting.
    Klicke(dlg, "berechnen");
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(Text(dlg, "einzelwert1"), QStringLiteral("56.1"));
    EXPECT_EQ(Text(dlg, "einzelwert3"), QStringLiteral("56.1"));
    // With three trials the mean exists, so the values come back and all three groups are full.
    EXPECT_EQ(dlg->Berechnung(), "[20.00;20.00;20.00][12.00;12.00;12.00][2.70]");
    Ok(dlg);
  });
  // The raw data stored is the same string the dialog held before OK.
  EXPECT_EQ(AufDerPlatte().at("PC_HOHLRAUMGEHALT_FUELLER_BERECHNUNG"), "[20.00;20.00;20.00][12.00;12.00;12.00][2.70]");
}

}  // namespace kalmora
