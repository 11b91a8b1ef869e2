// The geometric tests as a tester meets them: the hub of the demo lab number, a geometric
// button, the dialog typed in (with its calculation sheet) and confirmed; the record, the
// per-regulation values and the status land in the lab-number file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoBKornformDlg.h"
#include "werk/kornung/ui/GeoBPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoBemerkungDlg.h"
#include "werk/kornung/ui/GeoBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoFliesskoeffDlg.h"
#include "werk/kornung/ui/GeoKornformDlg.h"
#include "werk/kornung/ui/GeoMuschelschalenDlg.h"
#include "werk/kornung/ui/GeoPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoStofflZusammensetzungDlg.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"

namespace kalmora {

namespace fs = std::filesystem;
using labnrtest::BeiModalemDialog;

namespace {

// Resolved under daten() by laborNrPfad. SetUp rewrites this file on disk before the session is
// opened, so every test reads the patched copy.
const char* const kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001

// HO-24-001 whose material asks for every geometric test in its second regulation.
class GeoHubTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  // Order matters here. The base SetUp provides dir and daten(). The file is then patched and
  // written back, and only after that are the session and the hub built, so they load the patched
  // data.
  void SetUp() override {
    labnrtest::LaborNrTestUmgebung::SetUp();
    std::string text;
    ASSERT_TRUE(ReadTextFile(laborNrPfad(), text));
    const std::string anker = "KORNFORM_KAT=";
    const std::size_t pos = text.find(anker);
    // If the anchor key is missing, the assertion ends SetUp before anything is inserted.
    ASSERT_NE(pos, std::string::npos);
    // Inserting at the anchor's start puts four new keys ahead of the KORNFORM_KAT line and leaves
    // that line whole. Each inserted line ends with its own newline.
    text.insert(pos,
                "PLATTIGKEIT_KAT=gg|0|FI<t>20<n>|LE_20|[FI<t>20<n>@LE_20][FI<t>35<n>@LE_35]|\n"
                "FLIESSKOEFFIZIENT_KAT=gg|0|E<t>cs<n>30|GE_30|[E<t>cs<n>30@GE_30][E<t>cs<n>35@GE_35]|\n"
                "MUSCHELSCHALENGEHALT_KAT=gg|0|SC<t>10<n>|LE_10|[SC<t>10<n>@LE_10]|\n"
                "STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE\n");
    // Extends the list that already names shape and crushed surfaces with the four added tests,
    // which Oeffne then needs to find enabled on the hub.
    ReplaceAll(text, "KORNFORM_UEBERSCHRIFT KORNFORM_KORNFORM BRUCHFLAECHIGKEIT",
               "KORNFORM_UEBERSCHRIFT KORNFORM_KORNFORM BRUCHFLAECHIGKEIT KORNFORM_PLATT FLIESSKOEFF "
               "MUSCHELSCHALENGEHALT STOFFL_ZUSAMMENSETZUNG");
    // Writing must succeed before the session exists, since the session reads the lab numbers from
    // disk.
    ASSERT_TRUE(WriteTextFile(laborNrPfad(), text).ok);
    sitzung = std::make_unique<CWerkSitzung>(AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung->OeffneWerk(daten() / labnrtest::kWerkDatei, meldung));
    // Scans every loaded lab number. If several carry HO-24-001, the last one wins; if none does,
    // nr stays null and the next assertion stops the test.
    sitzung->LadeLaborNummern();
    for (const auto& l : sitzung->LaborNummern().LaborNummern())
      if (l->HoleWert("LABORNUMMER") == "HO-24-001") nr = l.get();
    ASSERT_NE(nr, nullptr);
    // The hub gets its lab number before it is shown. Waiting for exposure makes sure later mouse
    // clicks reach a mapped window.
    hub = std::make_unique<CLabornrDlg>(*sitzung);
    hub->SetzeLaborNr(nr);
    hub->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hub.get()));
  }
  void TearDown() override {
    // Destroys the hub first, as it was built on the session that the base environment holds.
    hub.reset();
    labnrtest::LaborNrTestUmgebung::TearDown();
  }

  fs::path laborNrPfad() const { return daten() / kLaborNrDatei; }
  // Rereads the file on every call, so the checks see what was saved, not what the dialogs hold in
  // memory.
  KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(laborNrPfad()); }
  std::string Wert(const char* schluessel) const { return ValueOr(AufDerPlatte(), schluessel); }

  // Clicks the hub's button; `imDialog` runs in the dialog of type T.
  template <class T>
  void Oeffne(HubKnopf knopf, std::function<void(T*)> imDialog) {
    // The handler is armed before the click, because the click opens a modal dialog and does not
    // return until that dialog closes. gelaufen shows whether a dialog of type T actually
    // appeared. A failed ASSERT returns from Oeffne only.
    QPushButton* k = hub->Knopf(knopf);
    ASSERT_TRUE(k->isEnabled());
    bool gelaufen = false;
    BeiModalemDialog<T>([&](T* dlg) {
      gelaufen = true;
      imDialog(dlg);
    });
    QTest::mouseClick(k, Qt::LeftButton);
    EXPECT_TRUE(gelaufen);
  }

  CLaborNr* nr = nullptr;
  std::unique_ptr<CLabornrDlg> hub;
};

// Looks up a child widget by its object name. A missing child fails the check with that name in
// the message, and the test carries on.
template <class T>
T* Kind(QWidget* w, const QString& name) {
  T* kind = w->findChild<T*>(name);
  EXPECT_NE(kind, nullptr) << name.toStdString();
  return kind;
}

// selectAll makes the typed text replace whatever the field held. The Tab then moves focus away,
// which triggers the recomputation.
void Tippe(QLineEdit* feld, const char* text) {
  // Leaving a field recomputes, and only the active window's fields lose their focus.
  feld->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  feld->setFocus();
  feld->selectAll();
  QTest::keyClicks(feld, QString::fromUtf8(text));
  QTest::keyClick(feld, Qt::Key_Tab);
}

// OK recomputes what the last field holds; what a sheet or dialog computed is checked in what it
// hands back and in the file.
void Ok(QWidget* dlg) { QTest::mouseClick(Kind<QPushButton>(dlg, QStringLiteral("ok")), Qt::LeftButton); }

// Ticking berechnen makes the result field read-only, so the value can only come from the sheet.
// The sheet handler is armed first; clicking rechnen then opens the sheet, and 12 and 188 are
// typed into its row 2.
TEST_F(GeoHubTest, ShapeIndexFromItsSheetReachesTheFileAndTheStatus) {
  Oeffne<CGeo_KornformDlg>(HubKnopf::Kornform, [&](CGeo_KornformDlg* dlg) {
    Kind<QCheckBox>(dlg, QStringLiteral("berechnen"))->click();
    EXPECT_TRUE(dlg->ErgebnisFeld()->isReadOnly());
    BeiModalemDialog<CGeo_b_KornformDlg>([&](CGeo_b_KornformDlg* blatt) {
      Tippe(blatt->Masse(2, 0), "12");
      Tippe(blatt->Masse(2, 1), "188");
      labnrtest::Screenshot(blatt, "geo_kornform_blatt.png");
      Ok(blatt);
    });
    QTest::mouseClick(Kind<QPushButton>(dlg, QStringLiteral("rechnen")), Qt::LeftButton);
    EXPECT_EQ(dlg->ErgebnisFeld()->text(), QStringLiteral("6"));
    labnrtest::Screenshot(dlg, "geo_kornform.png");
    Ok(dlg);
  });
  const std::string satz = Wert("KORNFORM");
  // The record starts with the index 6, followed by three placeholders that are still unfilled.
  EXPECT_EQ(satz.substr(0, 31), "6@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  // The flag marks that raw sheet data were stored. The raw string carries 12 and 188 after four
  // empty fields.
  EXPECT_EQ(Wert("KORNFORM_B_BOOL"), "1");
  EXPECT_EQ(Wert("KORNFORM_B").substr(0, 12), "||||12|188||");
  EXPECT_EQ(Wert("KORNFORM_ROT_GRUEN_STATUS"), "1");
  // The per-regulation copy with the category and the verdict.
  const KeyValueMap werte = AufDerPlatte();
  // Only existence is checked: some key containing #KORNFORM must hold that category pair and the
  // verdict ja.
  bool kopie = false;
  for (const auto& [schluessel, wert] : werte)
    if (schluessel.find("#KORNFORM") != std::string::npos && wert.find("SI<t>20<n>@SI<t>15<n>@ja") != std::string::npos)
      kopie = true;
  EXPECT_TRUE(kopie);
}

TEST_F(GeoHubTest, CrushedSurfacesOfSeveralGrainClasses) {
  Oeffne<CGeo_BruchflaechigkeitDlg>(HubKnopf::Bruchflaechigkeit, [&](CGeo_BruchflaechigkeitDlg* dlg) {
    // Clicking one class and then several must leave only the second choice checked.
    dlg->EineKlasse()->click();
    dlg->MehrereKlassen()->click();
    EXPECT_FALSE(dlg->EineKlasse()->isChecked());
    BeiModalemDialog<CGeo_b_BruchflaechigkeitDlg>([&](CGeo_b_BruchflaechigkeitDlg* blatt) {
      // Rows are indexed as Masse(column, row). Empty entries are skipped, so only the three
      // masses of each row are typed.
      const char* const werte[2][5] = {{"600", "300", "100", "", ""}, {"400", "100", "100", "", ""}};
      for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k)
          if (*werte[r][k] != '\0') Tippe(blatt->Masse(k, r), werte[r][k]);
      Tippe(blatt->Einwaage(0), "405");  // 1.2 % off
      labnrtest::Screenshot(blatt, "geo_bruch_blatt.png");
      Ok(blatt);
    });
    QTest::mouseClick(Kind<QPushButton>(dlg, QStringLiteral("rechnen2")), Qt::LeftButton);
    EXPECT_EQ(dlg->Anteil(0)->text(), QStringLiteral("65"));
    EXPECT_EQ(dlg->Anteil(4)->text(), QStringLiteral("100"));
    labnrtest::Screenshot(dlg, "geo_bruch.png");
    Ok(dlg);
  });
  // The exact record includes the empty fourth field and a trailing separator.
  EXPECT_EQ(Wert("BRUCHFLAECHIGKEIT"), "65@35@@0@100@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  // The flags show that the several-class raw data were stored and the one-class variant was not.
  EXPECT_EQ(Wert("BRUCHFLAECHIGKEIT_B2_BOOL"), "1");
  EXPECT_EQ(Wert("BRUCHFLAECHIGKEIT_B1_BOOL"), "0");
  const std::string roh = Wert("BRUCHFLAECHIGKEIT_B2");
  // 42 separators make 43 fields. The field GetField reads at 36 holds the typed weigh-in of 405.
  EXPECT_EQ(std::count(roh.begin(), roh.end(), '|'), 42);
  EXPECT_EQ(GetField(roh, '|', 36), "405");
  EXPECT_NE(Wert("BRUCHFLAECHIGKEIT_ROT_GRUEN_STATUS"), "9");
}

TEST_F(GeoHubTest, FlakinessFlowCoefficientShellsConstituentsAndRemark) {
  // Same pattern as the shape test: berechnen ticked, then rechnen opens the sheet, and R(1)=500
  // with M(1)=60 yield the index 12.
  Oeffne<CGeo_PlattigkeitDlg>(HubKnopf::Plattigkeit, [&](CGeo_PlattigkeitDlg* dlg) {
    Kind<QCheckBox>(dlg, QStringLiteral("berechnen"))->click();
    BeiModalemDialog<CGeo_b_PlattigkeitDlg>([&](CGeo_b_PlattigkeitDlg* blatt) {
      Tippe(blatt->R(1), "500");
      Tippe(blatt->M(1), "60");
      labnrtest::Screenshot(blatt, "geo_plattigkeit_blatt.png");
      Ok(blatt);
    });
    QTest::mouseClick(Kind<QPushButton>(dlg, QStringLiteral("rechnen")), Qt::LeftButton);
    Ok(dlg);
  });
  EXPECT_EQ(Wert("PLATTIGKEITSKENNZAHL").substr(0, 3), "12@");
  EXPECT_EQ(Wert("PLATTIGKEITSKENNZAHL_ROT_GRUEN_STATUS"), "1");

  Oeffne<CGeo_FliesskoeffDlg>(HubKnopf::Fliesskoeffizient, [&](CGeo_FliesskoeffDlg* dlg) {
    // Five measured times follow the Ecse value.
    Tippe(dlg->Ecse(), "30");
    const char* const zeiten[] = {"31", "32", "33", "32", "32"};
    for (int i = 0; i < 5; ++i) Tippe(dlg->Gemessen(i), zeiten[i]);
    labnrtest::Screenshot(dlg, "geo_fliess.png");
    Ok(dlg);
  });
  // The record holds one derived value per time, then 34 and 30, then the five times as typed at
  // its end.
  EXPECT_EQ(Wert("FLIESSKOEFFIZIENT"), "33.0@34.0@35.0@34.0@34.0@34@@30@{{SOLL}}@{{IST}}@{{ERFUELLT}}@31@32@33@32@32");
  EXPECT_EQ(Wert("FLIESSKOEFFIZIENT_ROT_GRUEN_STATUS"), "1");

  Oeffne<CGeo_MuschelschalenDlg>(HubKnopf::Muschelschalengehalt, [&](CGeo_MuschelschalenDlg* dlg) {
    // Typed directly into the result field, with a decimal comma.
    Tippe(dlg->ErgebnisFeld(), "12,4");
    Ok(dlg);
  });
  // Kept as typed, judged as 12.
  EXPECT_EQ(Wert("MUSCHELSCHALENGEHALT"), "12,4@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  EXPECT_EQ(Wert("MUSCHELSCHALENGEHALT_ROT_GRUEN_STATUS"), "2");

  // Row 0 comes prefilled and read-only from the RC_BAUSTOFFE scheme set in SetUp.
  Oeffne<CGeo_StofflZusammensetzungDlg>(HubKnopf::StofflZusammensetzung, [&](CGeo_StofflZusammensetzungDlg* dlg) {
    EXPECT_EQ(dlg->Name(0)->text(), QStringLiteral("Ausbauasphalt"));
    EXPECT_TRUE(dlg->Name(0)->isReadOnly());
    Tippe(dlg->Masse(0), "400");
    Tippe(dlg->Masse(5), "600");
    labnrtest::Screenshot(dlg, "geo_stoffl.png");
    Ok(dlg);
  });
  const std::string stoffl = Wert("STOFFL_ZUSAMMENSETZUNG");
  // 400 of the 1000 typed in total gives the 40.0 stored beside the mass 400.
  EXPECT_EQ(stoffl.substr(0, 32), "[1]Ausbauasphalt;40.0;<= 30;400;");
  EXPECT_EQ(Wert("STOFFL_ZUSAMMENSETZUNG_ROT_GRUEN_STATUS"), "2");

  Oeffne<CGeo_BemerkungDlg>(HubKnopf::Bemerkung, [&](CGeo_BemerkungDlg* dlg) {
    // Typed without Tippe: Return adds a line break inside the multi-line field instead of leaving
    // it.
    dlg->Feld()->setFocus();
    QTest::keyClicks(dlg->Feld(), QStringLiteral("  Probe [nass]"));
    QTest::keyClick(dlg->Feld(), Qt::Key_Return);
    QTest::keyClicks(dlg->Feld(), QStringLiteral("zweite|Zeile  "));
    Ok(dlg);
  });
  // Kept as typed, the blanks at either end included, its line break escaped.
  EXPECT_EQ(Wert("GEO_BEMERKUNG"), "  Probe [nass]{{CR}}zweite|Zeile  ");
  // The status key must be present exactly once in the file.
  EXPECT_EQ(AufDerPlatte().count("STATUS_GEO_V2"), 1u);
}

// The shell-content sheet run from its dialog: its result becomes the share; a run that leaves
// the sheet without a result keeps the share; a run with a total weigh-in of 0 names it, and the
// share of the earlier run goes, so that none is stored and judged beside raw data that say 0.
TEST_F(GeoHubTest, ShellContentSheetRunIntoAZeroLeavesNoEarlierShare) {
  Oeffne<CGeo_MuschelschalenDlg>(HubKnopf::Muschelschalengehalt, [&](CGeo_MuschelschalenDlg* dlg) {
    // Each run arms the sheet handler, types M1, then either clears M2 without any focus change or
    // types it. It checks whether M1 is marked impossible and confirms with OK, which recomputes.
    // The handler runs when rechnen opens the sheet.
    const auto rechne = [dlg](const char* m1, const char* m2, bool unmoeglich) {
      BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
        Tippe(Kind<QLineEdit>(blatt, QStringLiteral("M1")), m1);
        QLineEdit* anteil = Kind<QLineEdit>(blatt, QStringLiteral("M2"));
        if (*m2 == '\0') {
          anteil->clear();
        } else {
          Tippe(anteil, m2);
        }
        EXPECT_EQ(IstAlsUnmoeglichMarkiert(Kind<QLineEdit>(blatt, QStringLiteral("M1"))), unmoeglich);
        Ok(blatt);
      });
      QTest::mouseClick(Kind<QPushButton>(dlg, QStringLiteral("rechnen")), Qt::LeftButton);
    };
    // 12 of 500 are 2.4 %, shown as 2.
    rechne("500", "12", false);
    EXPECT_EQ(dlg->ErgebnisFeld()->text(), QStringLiteral("2"));
    // A mass emptied: the sheet gives no share, and none stays from the run before.
    rechne("500", "", false);
    EXPECT_EQ(dlg->ErgebnisFeld()->text(), QString());
    // A total weigh-in of 0 marks M1 as impossible and empties the result, although 12 was typed.
    rechne("0", "12", true);
    EXPECT_EQ(dlg->ErgebnisFeld()->text(), QString());
    Ok(dlg);
  });
  // The share is empty, while the calculation key keeps the raw data of the last run: 0 and 12,
  // with no result.
  EXPECT_EQ(Wert("MUSCHELSCHALENGEHALT"), "@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  EXPECT_EQ(Wert("MUSCHELSCHALENGEHALT_BERECHNUNG"), "0;12;;");
  const std::string status = Wert("MUSCHELSCHALENGEHALT_ROT_GRUEN_STATUS");
  // With no share stored, the status must be neither 1 nor 2.
  EXPECT_NE(status, "1");
  EXPECT_NE(status, "2");
}

// A shell mass typed with a decimal counts as typed and is stored so: 104,5 g of 1000 g are
// 10.45 %, shown 10 and met against SC10, never 105 g and 11 %.
TEST_F(GeoHubTest, ShellContentSheetCountsATypedMassAsTyped) {
  Oeffne<CGeo_MuschelschalenDlg>(HubKnopf::Muschelschalengehalt, [&](CGeo_MuschelschalenDlg* dlg) {
    BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* blatt) {
      Tippe(Kind<QLineEdit>(blatt, QStringLiteral("M1")), "1000");
      Tippe(Kind<QLineEdit>(blatt, QStringLiteral("M2")), "104,5");
      // Leaving the field rewrites the comma as a point, and the sheet's ew field shows the
      // rounded 10.
      EXPECT_EQ(Kind<QLineEdit>(blatt, QStringLiteral("M2"))->text(), QStringLiteral("104.5"));
      EXPECT_EQ(Kind<QLineEdit>(blatt, QStringLiteral("ew"))->text(), QStringLiteral("10"));
      labnrtest::Screenshot(blatt, "geo_muschelschalen_blatt.png");
      Ok(blatt);
    });
    QTest::mouseClick(Kind<QPushButton>(dlg, QStringLiteral("rechnen")), Qt::LeftButton);
    EXPECT_EQ(dlg->ErgebnisFeld()->text(), QStringLiteral("10"));
    Ok(dlg);
  });
  EXPECT_EQ(Wert("MUSCHELSCHALENGEHALT"), "10@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  // The typed mass is stored with its decimal, next to the rounded result.
  EXPECT_EQ(Wert("MUSCHELSCHALENGEHALT_BERECHNUNG"), "1000;104.5;10;");
  EXPECT_EQ(Wert("MUSCHELSCHALENGEHALT_ROT_GRUEN_STATUS"), "1");
}

}  // namespace

}  // namespace kalmora
