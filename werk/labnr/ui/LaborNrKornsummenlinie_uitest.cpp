/*
 * Drives the grading dialog of the lab-number hub as a user would, then checks what reaches
 * HO-24-002's lab-number file on disk. The fixture reads that file back with AufDerPlatte, and
 * types into named fields with Tippe, which tabs out of each field so the dialog recalculates.
 * Each test registers a handler with BeiModalemDialog before the click that opens the dialog; the
 * handler fills in the dialog and closes it. Where a flag is set inside the handler, it proves the
 * handler ran. Questions the code asks are recorded in the environment's fragen list, and their
 * answers are queued beforehand in antworten.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "werk/basis/GepackteListen.h"
#include "werk/kornung/ui/Geo_KornsummenlinieDlg.h"
#include "werk/kornung/ui/KornDiagramm.h"
#include "werk/kornung/ui/VseDlg.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"

namespace kalmora {

namespace fs = std::filesystem;
using labnrtest::BeiModalemDialog;
using labnrtest::Klicke;
using labnrtest::Screenshot;

namespace {

// The file of HO-24-002 under the test's copy of the data. Every test here reads or rewrites this
// one file.
const char* const kLaborNrDatei = "#daten/#labornummern/#240418133507.labnr";  // HO-24-002, 0/32

class KornsummenlinieHubTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  // Reads the keys as stored on disk, so the checks see what was written rather than the in-memory
  // record.
  kalmora::KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(daten() / kLaborNrDatei); }
  // A failed ASSERT in this helper ends only the helper, not the calling test, so the test goes on
  // to its later checks.
  static void Tippe(QWidget* dlg, const QString& name, const QString& text) {
    auto* feld = dlg->findChild<QLineEdit*>(name);
    ASSERT_NE(feld, nullptr) << name.toStdString();
    // Leaving the field recalculates: the window must hold the focus first (a loaded machine
    // activates it late).
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    feld->setFocus();
    // setFocus may not take effect at once, so the helper waits until the field really holds the
    // focus before typing.
    ASSERT_TRUE(QTest::qWaitFor([feld] { return feld->hasFocus(); }));
    // Selecting first makes the typed text replace the field's value instead of being added to it.
    feld->selectAll();
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Tab);
  }
};

}  // namespace

// A technician types a base-course sieve analysis, switches the regulation, drags one point of the
// curve in the editor and confirms; the grading record reaches the lab-number file.
TEST_F(KornsummenlinieHubTest, SieveAnalysisThroughTheHubReachesTheLabNumberFile) {
  // Looks up the loaded record by its number. It is compared at the end with what was written to
  // the file.
  CLaborNr* nr = LaborNr("HO-24-002");
  ASSERT_NE(nr, nullptr);
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  // The grading button must be enabled, or the click at the end of the test would open no dialog
  // and the handler would never run.
  QPushButton* knopf = hub.Knopf(HubKnopf::Korngroessenverteilung);
  ASSERT_TRUE(knopf->isEnabled());

  // These are filled inside the handler and checked after the dialog has closed.
  std::string editorVorher;
  std::string editorNachher;
  bool gelaufen = false;
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* dlg) {
    gelaufen = true;
    EXPECT_TRUE(dlg->windowTitle().startsWith(QStringLiteral("Korngrößenverteilung: [HO-24-002]")));
    // The dry mass is 10000 and the nine masses sum to 9590, which leaves 410 as the remainder
    // stored first in AUSWAAGEN. That remainder is 4.1 % of the dry mass, the value of
    // KORNSUMMENLINIE_KLEINER0063.
    Tippe(dlg, QStringLiteral("trockenmasse"), QStringLiteral("10000"));
    const char* massen[] = {"1090", "1300", "1700", "1700", "1000", "1100", "1300", "400", "0"};
    for (int i = 0; i < 9; ++i) Tippe(dlg, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(massen[i]));
    // The passing at row 7 is 410 plus masses 1 to 7 (9190), which gives 9600 of 10000, or 96 %.
    // SUMPROZ field 7 stores the same value.
    EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("durchgang7"))->text(), QStringLiteral("96"));

    auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("vorschrift"));
    ASSERT_EQ(combo->count(), 2);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);  // 002
    QTest::keyClick(combo, Qt::Key_Down);  // 004
    // The model holds the id "004", while the file stores "1" under GUI_VORSCHRIFT, as checked
    // below.
    EXPECT_EQ(dlg->Modell().VorschriftId(), "004");

    auto* flaeche = dlg->findChild<CKornDiagrammFlaeche*>(QStringLiteral("diagramm"));
    // The chart is rendered at a fixed size of 900 by 500 for the screenshot, independent of the
    // dialog's own layout.
    flaeche->Bild(QSize(900, 500)).save(QStringLiteral(KALMORA_SCREENSHOTS "/hub_kornsummenlinie_diagramm.png"));

    // The editor: Shift and Alt held while clicking the chart.
    editorVorher = dlg->Modell().EditorText();
    // This nested handler is for the editor that the Shift and Alt click further down opens. It is
    // registered before that click.
    BeiModalemDialog<CVseDlg>([&](CVseDlg* vse) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(vse));
      QApplication::processEvents();
      // Ten curve points; the one at index 2 is the one dragged.
      ASSERT_EQ(vse->AnzahlPunkte(), 10);
      const QPoint start = vse->PunktPosition(2);  // 2 mm
      // The pointer reaches the point by a move, as a real mouse would, before the button is
      // pressed.
      QTest::mouseMove(vse, start + QPoint(2, 0));
      QTest::mouseMove(vse, start);
      QTest::mousePress(vse, Qt::LeftButton, {}, start);
      // Screen y grows downwards, so moving 40 pixels up raises the point's passing. The check
      // after the dialogs expects a value above 28.
      QTest::mouseMove(vse, start + QPoint(0, -20));
      QTest::mouseMove(vse, start + QPoint(0, -40));
      QTest::mouseRelease(vse, Qt::LeftButton, {}, start + QPoint(0, -40));
      QApplication::processEvents();
      vse->grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/hub_kornsummenlinie_editor.png"));
      // Queues "Yes" for the question asked when the editor ends with changes. Exactly one such
      // question is checked after the dialogs.
      antworten.push_back(QMessageBox::Yes);
      Klicke(vse->findChild<QPushButton*>(QStringLiteral("ende")));
    });
    // QTest clicks at the widget's centre when no position is given.
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    editorNachher = dlg->Modell().EditorText();
    Screenshot(dlg, "hub_kornsummenlinie_dialog.png");
    // OK stores the grading record into the lab number and its file.
    Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  Klicke(knopf);
  ASSERT_TRUE(gelaufen);
  ASSERT_EQ(fragen.size(), 1u);
  EXPECT_EQ(fragen[0].text, QStringLiteral("Sollen die Änderungen an der Sieblinie übernommen werden?"));

  // The dragged point (2 mm, 28 %) moved up; its neighbours kept their passings.
  EXPECT_NE(editorVorher, editorNachher);
  // The groups on either side of the dragged one, at 0.5 mm and 5.6 mm, must come out unchanged.
  EXPECT_EQ(GetBracketGroup(editorNachher, '[', ']', 1), "0.5;15;1");
  EXPECT_EQ(GetBracketGroup(editorNachher, '[', ']', 3), "5.6;45;1");
  // Field 1 of group 2 is the dragged point's passing. It must rise above its old 28 but may go no
  // higher than the next point's 45.
  const double p2 = ParseNumber(GetField(GetBracketGroup(editorNachher, '[', ']', 2), ';', 1));
  EXPECT_GT(p2, 28);
  EXPECT_LE(p2, 45);

  const kalmora::KeyValueMap werte = AufDerPlatte();
  // A missing key yields an empty string, so absence and an empty value look the same to the
  // checks below.
  auto wert = [&](const std::string& key) {
    const auto it = werte.find(key);
    return it == werte.end() ? std::string() : it->second;
  };
  const std::string satz = wert("KORNSUMMENLINIE");
  EXPECT_EQ(SucheListenWert(satz, "GUI_VORSCHRIFT"), "1");
  EXPECT_EQ(GetField(SucheListenWert(satz, "AUSWAAGEN"), ';', 0), "410.0");
  // Field 11 is the sum row, equal to the typed dry mass 10000.
  EXPECT_EQ(GetField(SucheListenWert(satz, "AUSWAAGEN"), ';', 11), "10000.0");  // the sum row
  EXPECT_EQ(GetField(SucheListenWert(satz, "SUMPROZ"), ';', 7), "96");
  EXPECT_EQ(wert("KORNSUMMENLINIE_HATDATEN"), "[1]");
  EXPECT_EQ(wert("KORNSUMMENLINIE_KLEINER0063"), "4.1");
  EXPECT_EQ(wert("004#KORNSUMMENLINIE_DREIECKE"),
            "[h|31.500|90.000][r|31.500|99.000][h|45.000|100.000][h|63.000|100.000][r|0.063|5.000]");
  // Values are stored for both regulations, 002 and 004, not only for the one chosen.
  EXPECT_NE(wert("004#UEBERK_GR_D"), "");
  EXPECT_NE(wert("002#UEBERK_GR_D"), "");
  EXPECT_FALSE(wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS").empty());
  EXPECT_EQ(wert("STS_TABELLE"), "");  // the demo material has no target curves
  // What the lab number held before stays.
  EXPECT_EQ(wert("GEO_BEMERKUNG"), "Probe nach Starkregen entnommen");
  // The in-memory record holds exactly the record that was written.
  EXPECT_EQ(nr->HoleWert("KORNSUMMENLINIE"), satz);
}

// A grading record as earlier builds stored it, opened and confirmed without a change: the
// lab-number file keeps its bytes. The lists AUSWAAGEN, PROZ and SUMPROZ come with no empty tail
// after the last filled row, with the empty fields of all 25 rows ("...;12480.0;;;;...;"), and
// with a ";" behind the 25th row as well.
TEST_F(KornsummenlinieHubTest, UnchangedOkKeepsTheFilesBytes) {
  // First writes a record in the current format by typing a dry mass of 12480 and the same nine
  // masses. The KORNSUMMENLINIE line is then rewritten in three older shapes, and each one is
  // opened and confirmed.
  const fs::path datei = daten() / kLaborNrDatei;
  {
    // The block ends the hub before the file is read.
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(LaborNr("HO-24-002"));
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* dlg) {
      Tippe(dlg, QStringLiteral("trockenmasse"), QStringLiteral("12480"));
      const char* massen[] = {"1090", "1300", "1700", "1700", "1000", "1100", "1300", "400", "0"};
      for (int i = 0; i < 9; ++i) Tippe(dlg, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(massen[i]));
      auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("vorschrift"));
      combo->setFocus();
      QTest::keyClick(combo, Qt::Key_Down);
      Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
    });
    Klicke(hub.Knopf(HubKnopf::Korngroessenverteilung));
  }
  std::string geschrieben;
  ASSERT_TRUE(ReadTextFile(datei, geschrieben));

  // Every list given `leer` empty fields after its last filled one.
  const auto mitSchwanz = [&](int leer) {
    std::string text = geschrieben;
    // The leading newline matches the key only at the start of a line.
    const std::string kopf = "\nKORNSUMMENLINIE=";
    const std::size_t anfang = text.find(kopf);
    EXPECT_NE(anfang, std::string::npos);
    const std::size_t ende = text.find('\n', anfang + kopf.size());
    std::string zeile = text.substr(anfang, ende - anfang);
    for (const char* schluessel : {"AUSWAAGEN", "PROZ", "SUMPROZ"}) {
      const std::string eintrag = std::string(schluessel) + std::string(kSepBF);
      std::size_t von = zeile.find("|" + eintrag);
      // Searching with the preceding '|' or '=' keeps "PROZ" from matching inside "SUMPROZ". A key
      // at the start of the value follows '=' instead of '|'.
      von = von == std::string::npos ? zeile.find("=" + eintrag) : von;
      EXPECT_NE(von, std::string::npos) << schluessel;
      // A list runs to the next '|' or to the end of the line.
      std::size_t bis = zeile.find('|', von + 1);
      if (bis == std::string::npos) bis = zeile.size();
      std::size_t schnitt = bis;
      while (zeile[schnitt - 1] == ';') --schnitt;
      const int felder = CountFields(zeile.substr(von + 1 + eintrag.size(), schnitt - von - 1 - eintrag.size()), ';');
      // A negative leer keeps the list trimmed. The max below keeps a list already longer than
      // leer from getting a negative count.
      const int schwanz = leer < 0 ? 0 : leer - felder;
      zeile.replace(schnitt, bis - schnitt, std::string(static_cast<std::size_t>(std::max(schwanz, 0)), ';'));
    }
    text.replace(anfang, ende - anfang, zeile);
    return text;
  };
  struct Fall {
    const char* name;
    int felder;  // -1: no empty tail; else the fields up to the last ";"
  };
  for (const Fall& f : {Fall{"trimmed", -1}, Fall{"25 rows", 25}, Fall{"25 rows and a ';'", 26}}) {
    SCOPED_TRACE(f.name);
    // The rewritten file's bytes are read back as the reference that the unchanged OK must
    // reproduce exactly.
    ASSERT_TRUE(WriteTextFile(datei, mitSchwanz(f.felder)));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(datei, bytes));
    const std::string auswaagen = SucheListenWert(LaborNrAufDerPlatte(datei).at("KORNSUMMENLINIE"), "AUSWAAGEN");
    // A trimmed AUSWAAGEN ends on the "0" of "12480.0"; the other two shapes end on a semicolon.
    EXPECT_EQ(auswaagen.back(), f.felder < 0 ? '0' : ';');
    if (f.felder == 25) {
      EXPECT_NE(auswaagen.find("12480.0;;;;;;;;;;;;;"), std::string::npos) << auswaagen;
    }

    // Opened afresh, confirmed without a change.
    sitzung.reset();
    sitzung = std::make_unique<CWerkSitzung>(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung->OeffneWerk(daten() / labnrtest::kWerkDatei, meldung));
    sitzung->LadeLaborNummern();
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(LaborNr("HO-24-002"));
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    bool gelaufen = false;
    BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* dlg) {
      gelaufen = true;
      // The stored "12480.0" is shown as typed.
      EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("trockenmasse"))->text(), QStringLiteral("12480"))
          << "as typed";
      Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
    });
    Klicke(hub.Knopf(HubKnopf::Korngroessenverteilung));
    ASSERT_TRUE(gelaufen);
    std::string nachher;
    ASSERT_TRUE(ReadFileBytes(datei, nachher));
    // Byte equality shows that OK without a change writes nothing different, whichever tail the
    // lists had.
    EXPECT_EQ(nachher, bytes);
  }
}

TEST_F(KornsummenlinieHubTest, CancelStoresNothing) {
  CLaborNr* nr = LaborNr("HO-24-002");
  ASSERT_NE(nr, nullptr);
  // Snapshot from disk, compared as a whole map after the cancelled dialog.
  const kalmora::KeyValueMap vorher = AufDerPlatte();
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* dlg) {
    Tippe(dlg, QStringLiteral("trockenmasse"), QStringLiteral("500"));
    // The new dry mass is typed, left with Tab, and then cancelled. The stored record must not
    // take it.
    Klicke(dlg->findChild<QPushButton*>(QStringLiteral("abbrechen")));
  });
  Klicke(hub.Knopf(HubKnopf::Korngroessenverteilung));
  EXPECT_EQ(AufDerPlatte(), vorher);
}

}  // namespace kalmora
