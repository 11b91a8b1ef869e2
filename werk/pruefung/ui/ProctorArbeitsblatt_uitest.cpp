/*
 * Drives the Proctor dialogs through their real widgets: the cylinder device list and its editor,
 * the worksheet CProctor2 with its measurement and chart tabs, the axis dialog, and the result
 * dialog C_PCDlg_proctor, whose "berechnung" button opens the worksheet. Input goes in as
 * keystrokes through Tippe, which ends each entry with Tab so the fields' leave handling runs.
 * Results are read back from line edits, labels, the device list file on disk and the records the
 * dialogs hand out. The fixture's Antworten answers message boxes and records them, so tests can
 * count and inspect them. A modal dialog is handled by a callback passed to BeiModalemDialog
 * before the click that opens it, because that click returns only after the dialog closes; each
 * callback sets gelaufen so the test can assert that it ran.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <array>

#include "common/ComboTextStore.h"
#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/TestTempDir.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ProctorGeraeteliste.h"
#include "werk/pruefung/ProctorTestHilfen.h"
#include "werk/pruefung/ui/GDProctorZylDlg.h"
#include "werk/pruefung/ui/GeraetedatenDlg.h"
#include "werk/pruefung/ui/PCDlgProctor.h"
#include "werk/pruefung/ui/PPProctor1.h"
#include "werk/pruefung/ui/PPProctor2.h"
#include "werk/pruefung/ui/Proctor2.h"
#include "werk/pruefung/ui/ProctorDiagrammFlaeche.h"
#include "werk/pruefung/ui/ProctorGrafikAnpassenDlg.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using uitest::BeiModalemDialog;

// Looks up a child widget by object name and type. A missing child records a non-fatal failure
// naming it and returns null, so the test goes on and the following steps fail on their own.
template <class T>
T* Kind(QWidget& w, const QString& name) {
  T* k = w.findChild<T*>(name);
  EXPECT_NE(k, nullptr) << name.toStdString();
  return k;
}

// Waits until the window is exposed and active, because QTest key events only reach the focused
// widget of the active window. An ASSERT here ends only this helper, not the calling test.
void Zeige(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Types the way a user does. Select-all makes the text replace the old content, and the closing
// Tab leaves the field, which is when fields reformat their input (for example "100,5" shown as
// "100.5") and dependent values are recomputed.
void Tippe(QLineEdit* feld, const QString& text) {
  ASSERT_NE(feld, nullptr);
  // After a modal dialog the window may still wait to become active again.
  // The platform may report the window active before the application takes it as such.
  if (!feld->window()->isActiveWindow()) {
    feld->window()->activateWindow();
    // Polls for at most 200 × 10 ms, about two seconds, before the assert gives up.
    for (int i = 0; i < 200 && !feld->window()->isActiveWindow(); ++i) QTest::qWait(10);
    ASSERT_TRUE(feld->window()->isActiveWindow());
  }
  feld->setFocus();
  feld->selectAll();
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

// Empties a field and leaves it with Tab, so the leave handling sees an empty value rather than an
// old one.
void Leere(QLineEdit* feld) {
  ASSERT_NE(feld, nullptr);
  feld->setFocus();
  feld->selectAll();
  QTest::keyClick(feld, Qt::Key_Delete);
  QTest::keyClick(feld, Qt::Key_Tab);
}

// Result fields are line edits on some dialogs and labels on others, so both kinds are tried, line
// edit first. A name that matches neither records a failure and yields an empty string.
QString Text(QWidget& w, const QString& name) {
  if (auto* e = w.findChild<QLineEdit*>(name)) return e->text();
  if (auto* l = w.findChild<QLabel*>(name)) return l->text();
  ADD_FAILURE() << "no field " << name.toStdString();
  return {};
}

// Formats the catalogue line for procedure number nr, in the form the dialogs receive as their
// zeile input.
std::string Zeile(int nr) { return FormatierePruefverfahren(SuchePruefverfahren(nr)); }

// Answers every message box and keeps them.
struct Antworten {
  // Holds every box seen, in the order raised, so tests check both the count and the text of each
  // one.
  std::vector<Meldung> meldungen;
  // The answer given to boxes that ask a question; tests set it before an action that asks, such
  // as deleting or sorting.
  QMessageBox::StandardButton knopf = QMessageBox::Yes;
  CMeldungsAntwort antwort{[this](const Meldung& m) {
    meldungen.push_back(m);
    // A box offering only OK is answered with Ok; any other box gets the configured knopf, which
    // is Yes unless a test changes it.
    return m.knoepfe == QMessageBox::Ok ? QMessageBox::Ok : knopf;
  }};
};

// Each test gets a fresh temporary data folder. material and vorschriften are members because
// PruefDialogEingabe keeps pointers to them, so they must outlive every dialog built from that
// input.
class GeraetelisteTest : public ::testing::Test {
 protected:
  // Only the "#daten" folder is created; the list file itself stays absent until a dialog saves.
  // Tests rely on that to check that nothing was written.
  void SetUp() override { fs::create_directories(dir.path() / "#daten"); }
  fs::path Datei() const { return GeraetelistePfad(dir.path()); }
  // Returns the file exactly as on disk, line breaks included, so expected strings show the whole
  // layout.
  std::string Platte() const {
    std::string text;
    ReadTextFile(Datei(), text);
    return text;
  }
  // The result dialog's input for a material with the given Proctor requirement; with the
  // five-point data set as stored, or none.
  PruefDialogEingabe ProctorEingabe(const std::string& anforderung, bool mitDatensatz = true) {
    // A single regulation block with ID 01 carries the Proctor requirement. That ID matches the
    // only entry in vorschriften and the proVorschrift.at("01") lookups in the tests.
    material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=0/32", "VORSCHRIFT_START", "ID=01",
                                                 "PROCTOR=" + anforderung, "VORSCHRIFT_STOPP"});
    PruefDialogEingabe e;
    e.zeile = Zeile(10);
    // The key is field 3 of the '|'-separated catalogue line, counting as GetField does;
    // GetField(satz, '|', 1) reading the name shows the count starts at 0.
    e.schluessel = GetField(e.zeile, '|', 3);
    e.material = &material;
    e.vorschriften = &vorschriften;
    // With the stored five-point record the worksheet opens already computed, for example with
    // tabW0 10.2 and rhoD_3 2.061. Without it the worksheet opens empty.
    if (mitDatensatz) e.texte["PC_PROCTOR_DATA"] = proctortest::FuenfPunkteDatensatz();
    return e;
  }
  TestTempDir dir;
  Antworten antworten;
  const VorschriftenListe vorschriften = {{"01", "TL SoB-StB", "EN 13242", "Straßenbau", ""}};
  CMaterialDaten material;
};

using proctortest::FuenfPunkteDatensatz;
using proctortest::kPunkte;
using proctortest::Punkt;

}  // namespace

// A device list cut off in a line opened, and is cut: the message says so and names the file,
// instead of saying it could not be opened; nothing writes it.
TEST_F(GeraetelisteTest, ACutListIsNamedAsCutAndKeepsItsBytes) {
  // One complete bracketed record with CRLF line ends, followed by a second record that breaks off
  // inside its name. Comparing these bytes after the dialog opens shows that reading never rewrote
  // the file.
  const std::string bytes = "\r\n[999|Zylinder A|100.0|120.0|300.0|2500|3|25|20.0||2300|||0]\r\n[999|Zylin";
  ASSERT_TRUE(WriteFileAtomic(Datei(), bytes));
  CGeraetedatenDlg dlg;
  dlg.m_listenTyp = CGeraetedatenDlg::kProctorZylinder;
  dlg.m_datei = Datei();
  dlg.m_spaltenTitel = "Bezeichnung|Form";
  dlg.m_spaltenBreiten = "200|50";
  // show() is called instead of Zeige because the message is raised while opening. The count is
  // checked right after, with no wait for activation.
  dlg.show();
  ASSERT_EQ(antworten.meldungen.size(), 1u);
  const QString text = antworten.meldungen[0].text;
  EXPECT_TRUE(text.contains(QString::fromUtf8("gd_proctor.db\" ist unvollständig"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("nicht geöffnet"))) << text.toStdString();
  // Lets pending events run, so any deferred write would already have happened before the bytes
  // are compared.
  QTest::qWait(10);
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(Datei(), nachher));
  EXPECT_EQ(nachher, bytes);
}

TEST_F(GeraetelisteTest, NewChangeDeleteOnAnEmptyDataFolder) {
  CGeraetedatenDlg dlg;
  dlg.m_listenTyp = CGeraetedatenDlg::kProctorZylinder;
  dlg.m_datei = Datei();
  dlg.m_spaltenTitel = "Bezeichnung|Form";
  dlg.m_spaltenBreiten = "200|50";
  // No list file exists yet, and opening must yield zero rows and no message box.
  Zeige(dlg);
  QTreeWidget* liste = dlg.Liste();
  EXPECT_EQ(liste->topLevelItemCount(), 0);
  EXPECT_EQ(liste->headerItem()->text(1), QStringLiteral("Form"));
  EXPECT_TRUE(antworten.meldungen.empty()) << "a missing list is an empty list";

  // New: the editor opens with form A and its presets.
  bool gelaufen = false;
  // The editor opens with form A presets; maxUeberkorn is the only preset left empty.
  BeiModalemDialog<CGD_ProctorZylDlg>([&](CGD_ProctorZylDlg* zyl) {
    gelaufen = true;
    EXPECT_EQ(Text(*zyl, "d1"), "100.0");
    EXPECT_EQ(Text(*zyl, "h1"), "120.0");
    EXPECT_EQ(Text(*zyl, "fallhoehe"), "300.0");
    EXPECT_EQ(Text(*zyl, "fallgewicht"), "2500");
    EXPECT_EQ(Text(*zyl, "schichten"), "3");
    EXPECT_EQ(Text(*zyl, "schlaege"), "25");
    EXPECT_EQ(Text(*zyl, "groesstkorn"), "20.0");
    EXPECT_EQ(Text(*zyl, "maxUeberkorn"), "");
    Tippe(Kind<QLineEdit>(*zyl, "name"), QStringLiteral("Zylinder [1] | Labor"));
    Tippe(Kind<QLineEdit>(*zyl, "masse"), QStringLiteral("4000"));
    uitest::Klicke(Kind<QPushButton>(*zyl, "ok"));
  });
  uitest::Klicke(Kind<QPushButton>(dlg, "neu"));
  ASSERT_TRUE(gelaufen);
  ASSERT_EQ(liste->topLevelItemCount(), 1);
  EXPECT_EQ(liste->topLevelItem(0)->text(0), QStringLiteral("Zylinder (1) ; Labor"));
  EXPECT_EQ(liste->topLevelItem(0)->text(1), QStringLiteral("A"));
  // The layout shows a leading newline, the bracketed record and a blank line after it. Counting
  // from 0, field 1 is the name, fields 2–9 are d1 through maxUeberkorn (field 9 empty), field 10
  // is the mass 4000, and the record ends with "0".
  EXPECT_EQ(Platte(), "\n[999|Zylinder (1) ; Labor|100.0|120.0|300.0|2500|3|25|20.0||4000||||0]\n\n");
  // vorschau1 shows d1 of the record just added.
  EXPECT_EQ(Text(dlg, "vorschau1"), "100.0");

  // Change: "100,5" in d1 becomes 100.5 on leaving; form B keeps name and mass.
  gelaufen = false;
  BeiModalemDialog<CGD_ProctorZylDlg>([&](CGD_ProctorZylDlg* zyl) {
    gelaufen = true;
    Tippe(Kind<QLineEdit>(*zyl, "d1"), QStringLiteral("100,5"));
    EXPECT_EQ(Text(*zyl, "d1"), "100.5");
    // Schichten is field 6, so "12" replaces the "3" there while name and mass stay as they were.
    Tippe(Kind<QLineEdit>(*zyl, "schichten"), QStringLiteral("12"));
    uitest::Klicke(Kind<QPushButton>(*zyl, "ok"));
  });
  uitest::Klicke(Kind<QPushButton>(dlg, "aendern"));
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(Platte(), "\n[999|Zylinder (1) ; Labor|100.5|120.0|300.0|2500|12|25|20.0||4000||||0]\n\n");
  // m_gewaehlterSatz holds the record without its brackets.
  EXPECT_EQ(dlg.m_gewaehlterSatz, "999|Zylinder (1) ; Labor|100.5|120.0|300.0|2500|12|25|20.0||4000||||0");

  // Delete the only row: an empty list, a file of line breaks; OK hands back the deleted record.
  antworten.knopf = QMessageBox::Yes;
  uitest::Klicke(Kind<QPushButton>(dlg, "loeschen"));
  ASSERT_EQ(antworten.meldungen.size(), 1u);
  EXPECT_EQ(antworten.meldungen[0].text, QStringLiteral("Wollen Sie den markierten Datensatz wirklich löschen?"));
  EXPECT_EQ(antworten.meldungen[0].titel, QStringLiteral("Löschen"));
  EXPECT_EQ(liste->topLevelItemCount(), 0);
  // The record goes away, but the file keeps its leading and trailing line breaks.
  EXPECT_EQ(Platte(), "\n\n");
  uitest::Klicke(Kind<QPushButton>(dlg, "uebernehmen"));
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.m_gewaehlterSatz, "999|Zylinder (1) ; Labor|100.5|120.0|300.0|2500|12|25|20.0||4000||||0");
}

TEST_F(GeraetelisteTest, FailedSaveIsReportedAndTheListKeepsTheFile) {
  ASSERT_TRUE(SpeichereGeraeteliste(Datei(), {"999|Alt|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"}));
  // The "~" file cannot be replaced: a folder stands in its place.
  fs::remove(Datei().string() + "~");
  // The save goes through a file named with a trailing '~'. A directory at that path makes the
  // save fail, so the test can check the failure path without touching permissions.
  fs::create_directories(Datei().string() + "~");
  CGeraetedatenDlg dlg;
  dlg.m_listenTyp = CGeraetedatenDlg::kProctorZylinder;
  dlg.m_datei = Datei();
  dlg.m_spaltenTitel = "Bezeichnung|Form";
  dlg.m_spaltenBreiten = "200|50";
  Zeige(dlg);
  ASSERT_EQ(dlg.Liste()->topLevelItemCount(), 1);
  dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(0));
  // Duplicating triggers a save, which fails. The test then expects exactly one message, the list
  // still at one row and the file still holding one record.
  uitest::Klicke(Kind<QPushButton>(dlg, "duplizieren"));
  ASSERT_EQ(antworten.meldungen.size(), 1u);
  EXPECT_FALSE(antworten.meldungen[0].text.isEmpty());
  EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 1) << "the list shows what the file holds";
  EXPECT_EQ(LadeGeraeteliste(Datei()).saetze.size(), 1u);
}

// Two workbooks have the shared list open; each adds a cylinder, one then changes and deletes
// rows the other moved: every change lands in the file as it is at that moment.
TEST_F(GeraetelisteTest, TwoWorkbooksChangingTheListKeepEachOthersChanges) {
  ASSERT_TRUE(SpeichereGeraeteliste(Datei(), {"999|Alt|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"}));
  CGeraetedatenDlg erste, zweite;
  // Both dialogs load the same file while it holds the single record "Alt".
  for (CGeraetedatenDlg* dlg : {&erste, &zweite}) {
    dlg->m_listenTyp = CGeraetedatenDlg::kProctorZylinder;
    dlg->m_datei = Datei();
    dlg->m_spaltenTitel = "Bezeichnung|Form";
    dlg->m_spaltenBreiten = "200|50";
    Zeige(*dlg);
    ASSERT_EQ(dlg->Liste()->topLevelItemCount(), 1);
  }
  // Each dialog is activated first, because both windows are open and the editor's keystrokes must
  // reach the dialog under test.
  const auto neu = [&](CGeraetedatenDlg& dlg, const QString& name) {
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    bool gelaufen = false;
    BeiModalemDialog<CGD_ProctorZylDlg>([&](CGD_ProctorZylDlg* zyl) {
      gelaufen = true;
      Tippe(Kind<QLineEdit>(*zyl, "name"), name);
      Tippe(Kind<QLineEdit>(*zyl, "masse"), QStringLiteral("4000"));
      uitest::Klicke(Kind<QPushButton>(*zyl, "ok"));
    });
    // The selection is cleared before New, so nothing in the list is selected when New is pressed.
    dlg.Liste()->clearSelection();
    uitest::Klicke(Kind<QPushButton>(dlg, "neu"));
    ASSERT_TRUE(gelaufen);
  };
  neu(erste, QStringLiteral("Erster"));
  neu(zweite, QStringLiteral("Zweiter"));
  std::vector<std::string> namen;
  for (const std::string& satz : LadeGeraeteliste(Datei()).saetze) namen.push_back(GetField(satz, '|', 1));
  // The second save keeps the first dialog's record "Erster". The list is read from the file as it
  // is at save time, not from the rows the second dialog showed.
  EXPECT_EQ(namen, (std::vector<std::string>{"Alt", "Erster", "Zweiter"}));
  ASSERT_EQ(zweite.Liste()->topLevelItemCount(), 3) << "the list shows what the file holds now";
  EXPECT_EQ(zweite.Liste()->topLevelItem(1)->text(0), QStringLiteral("Erster"));
  EXPECT_EQ(zweite.Liste()->topLevelItem(2)->text(0), QStringLiteral("Zweiter"));

  // The first still shows "Alt" and "Erster"; deleting "Alt" there deletes that record, not the
  // row that now stands at its place in the file.
  ASSERT_EQ(erste.Liste()->topLevelItemCount(), 2);
  erste.Liste()->setCurrentItem(erste.Liste()->topLevelItem(0));
  antworten.knopf = QMessageBox::Yes;
  // "Alt" is row 0 in both the first dialog and the file here. The expected names show that the
  // record "Alt" is matched and removed, leaving "Erster" and "Zweiter".
  uitest::Klicke(Kind<QPushButton>(erste, "loeschen"));
  namen.clear();
  for (const std::string& satz : LadeGeraeteliste(Datei()).saetze) namen.push_back(GetField(satz, '|', 1));
  EXPECT_EQ(namen, (std::vector<std::string>{"Erster", "Zweiter"}));
  // After the delete, the first dialog shows the two records the file now holds.
  EXPECT_EQ(erste.Liste()->topLevelItemCount(), 2);
}

// Worksheet, "Gerätedaten", "Neu": letters typed into the number fields stay as typed and marked,
// and OK names every field that is empty, not a number or not above 0 where a size is needed,
// keeps the editor open and saves nothing. The largest share of oversize may stay empty.
TEST_F(GeraetelisteTest, CylinderEditorTakesNumbersOnlyAndNamesWhatItCannotSave) {
  // datenOrdner points at the temporary folder, so the worksheet's "geraetedaten" button opens the
  // list file under its "#daten".
  ProctorArbeitsblattEingabe eingabe;
  eingabe.zeile = Zeile(10);
  eingabe.datenOrdner = dir.path();
  CProctor2 blatt(eingabe);
  Zeige(blatt);
  struct Feld {
    const char* name;
    const char* beschriftung;
    const char* zahl;
  };
  // Each entry gives the object name, the label used in messages, and a valid value for the second
  // round. The empty value for maxUeberkorn means that field may stay empty.
  const Feld felder[] = {{"masse", "Versuchszylinder Masse [g]", "4000"},
                         {"d1", "Versuchszylinder d1 [mm]", "100"},
                         {"h1", "Versuchszylinder h1 [mm]", "120"},
                         {"fallhoehe", "Fallhöhe [mm]", "300"},
                         {"fallgewicht", "Fallgewicht Masse [g]", "2500"},
                         {"schichten", "Anzahl Schichten", "3"},
                         {"schlaege", "Anzahl Schläge", "25"},
                         {"groesstkorn", "Größtkorn [mm]", "20"},
                         {"maxUeberkorn", "max. Überkorn [%]", ""}};
  bool gelaufen = false;
  BeiModalemDialog<CGeraetedatenDlg>([&](CGeraetedatenDlg* liste) {
    BeiModalemDialog<CGD_ProctorZylDlg>([&](CGD_ProctorZylDlg* zyl) {
      gelaufen = true;
      Tippe(Kind<QLineEdit>(*zyl, "name"), QStringLiteral("T1"));
      // The name took "T1", so the nine number fields get "T2" to "T10" in order. Each stays as
      // typed and marked as not a number.
      int n = 2;
      for (const Feld& f : felder) {
        QLineEdit* e = Kind<QLineEdit>(*zyl, QString::fromLatin1(f.name));
        const QString buchstaben = QStringLiteral("T%1").arg(n++);
        Tippe(e, buchstaben);
        EXPECT_EQ(e->text(), buchstaben) << f.name;
        EXPECT_TRUE(IstAlsKeineZahlMarkiert(e)) << f.name;
      }
      auto* hinweis = Kind<QLabel>(*zyl, "zahlHinweis");
      ASSERT_NE(hinweis, nullptr);
      EXPECT_TRUE(hinweis->isVisible());
      // With nine fields marked, the hint names one and counts the rest: "8 weitere".
      EXPECT_TRUE(hinweis->text().contains(QStringLiteral("8 weitere"))) << hinweis->text().toStdString();

      uitest::Klicke(Kind<QPushButton>(*zyl, "ok"));
      ASSERT_EQ(antworten.meldungen.size(), 1u);
      for (const Feld& f : felder)
        EXPECT_TRUE(
            antworten.meldungen[0].text.contains(QStringLiteral("„%1“: „T").arg(QString::fromUtf8(f.beschriftung))))
            << f.name << ": " << antworten.meldungen[0].text.toStdString();
      EXPECT_TRUE(zyl->isVisible());
      // The refused OK wrote nothing, so the list file still does not exist.
      EXPECT_FALSE(fs::exists(Datei()));

      // Sizes of 0 and an empty one are named; the empty share of oversize is not.
      for (const Feld& f : felder) {
        QLineEdit* e = Kind<QLineEdit>(*zyl, QString::fromLatin1(f.name));
        // maxUeberkorn has an empty valid value, so it is emptied; every other field gets its
        // number.
        if (*f.zahl == '\0')
          Leere(e);
        else
          Tippe(e, QString::fromLatin1(f.zahl));
      }
      Tippe(Kind<QLineEdit>(*zyl, "d1"), QStringLiteral("0"));
      Tippe(Kind<QLineEdit>(*zyl, "h1"), QStringLiteral("-1"));
      Leere(Kind<QLineEdit>(*zyl, "fallhoehe"));
      // Zero, -1 and empty are numbers or blanks, not letters, so the not-a-number hint hides. The
      // size check still catches them on OK.
      EXPECT_FALSE(hinweis->isVisible());
      uitest::Klicke(Kind<QPushButton>(*zyl, "ok"));
      ASSERT_EQ(antworten.meldungen.size(), 2u);
      const QString& text = antworten.meldungen[1].text;
      // Sizes are echoed with one decimal: "0" becomes 0.0 and "-1" becomes -1.0. An empty field
      // is reported as empty rather than as a value.
      EXPECT_TRUE(text.contains(QStringLiteral("„Versuchszylinder d1 [mm]“: 0.0 – der Wert muss größer als 0 sein.")))
          << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("„Versuchszylinder h1 [mm]“: -1.0 – der Wert muss größer als 0 sein.")))
          << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("„Fallhöhe [mm]“ ist leer."))) << text.toStdString();
      // Fields holding valid values must not appear in the message. The empty share of oversize is
      // among them.
      for (const char* gut : {"Masse", "Schichten", "Größtkorn", "Überkorn"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(gut))) << gut << ": " << text.toStdString();
      EXPECT_TRUE(zyl->isVisible());
      EXPECT_FALSE(fs::exists(Datei()));

      Tippe(Kind<QLineEdit>(*zyl, "d1"), QStringLiteral("100"));
      Tippe(Kind<QLineEdit>(*zyl, "h1"), QStringLiteral("120"));
      Tippe(Kind<QLineEdit>(*zyl, "fallhoehe"), QStringLiteral("300"));
      // With all sizes valid, this OK closes the editor and saves.
      uitest::Klicke(Kind<QPushButton>(*zyl, "ok"));
    });
    uitest::Klicke(Kind<QPushButton>(*liste, "neu"));
    uitest::Klicke(Kind<QPushButton>(*liste, "schliessen"));
  });
  uitest::Klicke(Kind<QPushButton>(blatt, "geraetedaten"));
  ASSERT_TRUE(gelaufen);
  // Only the two refusals raised messages; the final save raised none.
  EXPECT_EQ(antworten.meldungen.size(), 2u);
  // "100" is stored as "100.0", and the empty oversize share stays an empty field.
  EXPECT_EQ(Platte(), "\n[999|T1|100.0|120.0|300.0|2500|3|25|20.0||4000||||0]\n\n");
}

// A cylinder an earlier build stored with letters and sizes of 0 opens in the editor with its
// letters, marked and named; taken into the worksheet it keeps them, the volume that needs d1
// stays empty, and the worksheet's OK names such a value and stays open.
TEST_F(GeraetelisteTest, StoredCylinderWithLettersOpensNamedAndTheWorksheetKeepsThem) {
  // Fields 2–4 hold 0.0, fields 5–9 hold letters, and the mass in field 10 is "0".
  ASSERT_TRUE(WriteTextFile(Datei(), "\n[999|T1|0.0|0.0|0.0|T7|T8|T9|T10|T11|0||||0]\n\n"));
  ProctorArbeitsblattEingabe eingabe;
  eingabe.zeile = Zeile(10);
  eingabe.datenOrdner = dir.path();
  CProctor2 blatt(eingabe);
  Zeige(blatt);
  bool gelaufen = false;
  BeiModalemDialog<CGeraetedatenDlg>([&](CGeraetedatenDlg* liste) {
    ASSERT_EQ(liste->Liste()->topLevelItemCount(), 1);
    liste->Liste()->setCurrentItem(liste->Liste()->topLevelItem(0));
    BeiModalemDialog<CGD_ProctorZylDlg>([&](CGD_ProctorZylDlg* zyl) {
      gelaufen = true;
      const char* buchstaben[][2] = {{"fallgewicht", "T7"},
                                     {"schichten", "T8"},
                                     {"schlaege", "T9"},
                                     {"groesstkorn", "T10"},
                                     {"maxUeberkorn", "T11"}};
      for (const auto& b : buchstaben) {
        QLineEdit* e = Kind<QLineEdit>(*zyl, QString::fromLatin1(b[0]));
        // Stored letters are shown as they are, not replaced by presets or zero.
        EXPECT_EQ(e->text(), QString::fromLatin1(b[1])) << b[0];
        EXPECT_TRUE(IstAlsKeineZahlMarkiert(e)) << b[0];
      }
      // A stored 0.0 is a number, so it is shown but not marked; only the size check on OK names
      // it.
      EXPECT_EQ(Text(*zyl, "d1"), "0.0");
      auto* hinweis = Kind<QLabel>(*zyl, "zahlHinweis");
      ASSERT_NE(hinweis, nullptr);
      EXPECT_TRUE(hinweis->isVisible());
      // The hint quotes the first marked value, "T7".
      EXPECT_TRUE(hinweis->text().contains(QStringLiteral("„T7“"))) << hinweis->text().toStdString();
      uitest::Klicke(Kind<QPushButton>(*zyl, "ok"));
      ASSERT_EQ(antworten.meldungen.size(), 1u);
      // The masse label appears with "0", as stored, while d1, h1 and Fallhöhe appear with "0.0".
      // Letters appear quoted.
      for (const char* name :
           {"„Versuchszylinder Masse [g]“: 0", "„Versuchszylinder d1 [mm]“: 0.0", "„Versuchszylinder h1 [mm]“: 0.0",
            "„Fallhöhe [mm]“: 0.0", "„Fallgewicht Masse [g]“: „T7“", "„max. Überkorn [%]“: „T11“"})
        EXPECT_TRUE(antworten.meldungen[0].text.contains(QString::fromUtf8(name)))
            << name << ": " << antworten.meldungen[0].text.toStdString();
      uitest::Klicke(Kind<QPushButton>(*zyl, "abbrechen"));
    });
    uitest::Klicke(Kind<QPushButton>(*liste, "aendern"));
    uitest::Klicke(Kind<QPushButton>(*liste, "uebernehmen"));
  });
  uitest::Klicke(Kind<QPushButton>(blatt, "geraetedaten"));
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(Platte(), "\n[999|T1|0.0|0.0|0.0|T7|T8|T9|T10|T11|0||||0]\n\n") << "cancelled: not written";

  const char* zeile[][2] = {{"zylFallgewicht", "T7"},  {"zylSchichten", "T8"},     {"zylSchlaege", "T9"},
                            {"zylGroesstkorn", "T10"}, {"zylMaxUeberkorn", "T11"}, {"zylD1", "0.0"}};
  for (const auto& z : zeile) {
    QLineEdit* e = Kind<QLineEdit>(blatt, QString::fromLatin1(z[0]));
    EXPECT_EQ(e->text(), QString::fromLatin1(z[1])) << z[0];
    // In the worksheet, a cell is marked exactly when its value begins with 'T'; "0.0" in zylD1 is
    // shown unmarked.
    EXPECT_EQ(IstAlsKeineZahlMarkiert(e), z[1][0] == 'T') << z[0];
  }
  auto* hinweis = Kind<QLabel>(blatt, "zahlHinweis");
  ASSERT_NE(hinweis, nullptr);
  EXPECT_TRUE(hinweis->isVisible());

  // d1 typed as letters: no volume, no density.
  Tippe(Kind<QLineEdit>(blatt, "zylD1"), QStringLiteral("abc"));
  Tippe(Kind<QLineEdit>(blatt, "zylH1"), QStringLiteral("120"));
  Tippe(Kind<QLineEdit>(blatt, "zylMasse"), QStringLiteral("4000"));
  Tippe(Kind<QLineEdit>(blatt, "delta_1"), QStringLiteral("1"));
  Tippe(Kind<QLineEdit>(blatt, "mzmf_1"), QStringLiteral("5790.6"));
  EXPECT_EQ(Text(blatt, "zylD1"), "abc");
  EXPECT_EQ(Text(blatt, "V_1"), "");
  EXPECT_EQ(Text(blatt, "rhoF_1"), "");
  Tippe(Kind<QLineEdit>(blatt, "zylD1"), QStringLiteral("100"));
  EXPECT_EQ(Text(blatt, "V_1"), "863.9");

  // Fallgewicht still holds "T7", so the worksheet's OK is refused. The second message names it by
  // the worksheet's own label.
  uitest::Klicke(Kind<QPushButton>(blatt, "ok"));
  ASSERT_EQ(antworten.meldungen.size(), 2u);
  EXPECT_TRUE(antworten.meldungen[1].text.contains(QStringLiteral("„Proctorzylinder Fallgmasse [g]“")))
      << antworten.meldungen[1].text.toStdString();
  EXPECT_TRUE(blatt.isVisible());
  EXPECT_NE(blatt.result(), QDialog::Accepted);
}

TEST_F(GeraetelisteTest, WorksheetPicksCylinderTakesFivePointsAndSaves) {
  ASSERT_TRUE(SpeichereGeraeteliste(Datei(), {"999|Zylinder A|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"}));
  ProctorArbeitsblattEingabe eingabe;
  eingabe.zeile = Zeile(10);
  eingabe.datenOrdner = dir.path();
  CProctor2 blatt(eingabe);
  Zeige(blatt);
  // The title is derived from the catalogue line and must begin with "Proctor".
  EXPECT_EQ(blatt.windowTitle().toStdString().find("Proctor"), 0u);
  QPushButton* geraete = Kind<QPushButton>(blatt, "geraetedaten");
  EXPECT_EQ(geraete->text(), QStringLiteral("Gerätedaten"));

  bool gelaufen = false;
  BeiModalemDialog<CGeraetedatenDlg>([&](CGeraetedatenDlg* liste) {
    gelaufen = true;
    ASSERT_EQ(liste->Liste()->topLevelItemCount(), 1);
    liste->Liste()->setCurrentItem(liste->Liste()->topLevelItem(0));
    uitest::Klicke(Kind<QPushButton>(*liste, "uebernehmen"));
  });
  uitest::Klicke(geraete);
  ASSERT_TRUE(gelaufen);
  // Taking the cylinder fills the worksheet. Its mass 4000 shows in mz_7 as "4000.0", and its h1
  // of 120.0 shows in h_1 as "12.0".
  EXPECT_EQ(Text(blatt, "zylForm"), "A");
  EXPECT_EQ(Text(blatt, "mz_7"), "4000.0");
  EXPECT_EQ(Text(blatt, "h_1"), "12.0");

  // All five measured points from kPunkte are typed, one column at a time.
  for (int c = 0; c < 5; ++c) {
    const Punkt& p = kPunkte[c];
    const QString n = QString::number(c + 1);
    Tippe(Kind<QLineEdit>(blatt, "mT_" + n), QString::fromLatin1(p.mT));
    Tippe(Kind<QLineEdit>(blatt, "mTmd_" + n), QString::fromLatin1(p.mTmd));
    Tippe(Kind<QLineEdit>(blatt, "mTmf_" + n), QString::fromLatin1(p.mTmf));
    Tippe(Kind<QLineEdit>(blatt, "delta_" + n), QString::fromLatin1(p.delta));
    Tippe(Kind<QLineEdit>(blatt, "mzmf_" + n), QString::fromLatin1(p.mzmf));
  }
  // The comma entry "2,65" is shown as "2.650", with three decimals.
  Tippe(Kind<QLineEdit>(blatt, "rhoS"), QStringLiteral("2,65"));
  EXPECT_EQ(Text(blatt, "mTmf_1"), "156.2");
  EXPECT_EQ(Text(blatt, "w_1"), "6.2");
  EXPECT_EQ(Text(blatt, "V_1"), "863.9");
  const char* rhoD[] = {"1.952", "2.024", "2.061", "2.043", "1.987"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Text(blatt, QStringLiteral("rhoD_%1").arg(c + 1)), rhoD[c]);
  EXPECT_EQ(Text(blatt, "rhoS"), "2.650");

  // Button 204 on the chart tab does nothing; on the measurement tab it asks first.
  blatt.Reiter()->setCurrentIndex(1);
  EXPECT_EQ(geraete->text(), QStringLiteral("Grafik Anpassen"));
  uitest::Klicke(Kind<QPushButton>(blatt, "sortieren"));
  EXPECT_TRUE(antworten.meldungen.empty());
  // The sorted table gives the optimum: water content 10.2 with density 2.062. tabW1 and tabW2 are
  // 8.0 and 12.6, and column 6 stays empty.
  EXPECT_EQ(Text(blatt, "tabW0"), "10.2");
  EXPECT_EQ(Text(blatt, "tabRho0"), "2.062");
  EXPECT_EQ(Text(blatt, "tabW1"), "8.0");
  EXPECT_EQ(Text(blatt, "tabW2"), "12.6");
  EXPECT_EQ(Text(blatt, "tabW6"), "");
  EXPECT_EQ(Text(blatt, "tabWOhne"), "10.2");
  EXPECT_FALSE(blatt.Grafik()->Flaeche()->Diagramm().linien.empty());
  uitest::Screenshot(&blatt, "proctor_arbeitsblatt_grafik.png");
  // Renders the chart from DiagrammText into an image of 900 × 360 and saves it to the screenshots
  // folder.
  ProctorDiagrammBild(blatt.DiagrammText(), true, QSize(900, 360))
      .save(QStringLiteral(KALMORA_SCREENSHOTS "/proctor_diagramm.png"));

  // A manual range the axis dialog refuses.
  gelaufen = false;
  BeiModalemDialog<CProctorGrafikAnpassenDlg>([&](CProctorGrafikAnpassenDlg* achsen) {
    gelaufen = true;
    EXPECT_TRUE(Kind<QRadioButton>(*achsen, "automatisch")->isChecked());
    // Filled once, from the automatic axes of the first point (no density axis yet).
    EXPECT_EQ(Text(*achsen, "xVon"), "6.0");
    EXPECT_EQ(Text(*achsen, "yVon"), "");
    uitest::Klicke(Kind<QRadioButton>(*achsen, "manuell"));
    Tippe(Kind<QLineEdit>(*achsen, "xVon"), QStringLiteral("4"));
    Tippe(Kind<QLineEdit>(*achsen, "xBis"), QStringLiteral("4,01"));
    uitest::Klicke(Kind<QPushButton>(*achsen, "ok"));
    EXPECT_TRUE(achsen->isVisible());
    Tippe(Kind<QLineEdit>(*achsen, "xBis"), QStringLiteral("16"));
    Tippe(Kind<QLineEdit>(*achsen, "yVon"), QStringLiteral("1.9"));
    Tippe(Kind<QLineEdit>(*achsen, "yBis"), QStringLiteral("2.1"));
    uitest::Klicke(Kind<QPushButton>(*achsen, "ok"));
    if (achsen->isVisible()) {
      ADD_FAILURE() << "the axis dialog refused " << Text(*achsen, "xVon").toStdString() << " "
                    << Text(*achsen, "xBis").toStdString() << " " << Text(*achsen, "yVon").toStdString() << " "
                    << Text(*achsen, "yBis").toStdString();
      achsen->reject();
    }
  });
  uitest::Klicke(geraete);
  ASSERT_TRUE(gelaufen);
  ASSERT_EQ(antworten.meldungen.size(), 1u);
  EXPECT_EQ(antworten.meldungen[0].text, QStringLiteral("Die Werte für die x-Achse sind unzulässig!"));
  EXPECT_EQ(antworten.meldungen[0].titel, QStringLiteral("Fehler"));
  // After the manual range is taken, the record's field (2,26) reads "1".
  EXPECT_EQ(blatt.Datensatz().HoleFeld(2, 26), "1");
  // The x ticks for the range 4 to 16 run in steps of 2: seven values joined by '@'.
  EXPECT_EQ(blatt.DiagrammText().substr(0, 31), "4.0@6.0@8.0@10.0@12.0@14.0@16.0");

  uitest::Klicke(Kind<QPushButton>(blatt, "ok"));
  EXPECT_EQ(blatt.result(), QDialog::Accepted);
  const CProctorDatensatz& d = blatt.Datensatz();
  EXPECT_EQ(d.HoleFeld(2, 0), "50.0@50.0@50.0@50.0@50.0");
  EXPECT_EQ(d.HoleFeld(2, 3), "620.000@810.000@990.000@1180.000@1360.000");
  EXPECT_EQ(d.HoleFeld(2, 11), "A");
  // Field (2,22) is "0" here. The read-only test sets it to "1" and finds the mass cells disabled,
  // marked there as manual mode.
  EXPECT_EQ(d.HoleFeld(2, 22), "0");
  // Section 3 keeps the optimum shown in tabW0 and tabRho0: 10.2 and 2.062.
  EXPECT_EQ(d.HoleFeld(3, 4), "10.2");
  EXPECT_EQ(d.HoleFeld(3, 5), "2.062");
  EXPECT_EQ(d.HoleFeld(5, 2), "6.2@8.1@9.9@11.8@13.6");
  EXPECT_EQ(d.HoleElement(4, 19, 0), "10.2");
}

// A letter typed into a mass of one point, as the Proctor result dialog's "Berechnung" opens the
// worksheet: the cell keeps it, marked and named; that point's water content and density, the
// table and the results stay empty; OK names the cell and stays open, so nothing reaches the
// result dialog. Typed right, OK hands the optimum over.
TEST_F(GeraetelisteTest, TypoInAMassLeavesThePointAndTheResultsEmptyAndOkNamesIt) {
  // NURERMITTELN in both requirement slots; no threshold is tested here.
  PruefDialogEingabe e = ProctorEingabe("||NURERMITTELN|NURERMITTELN|");
  CComboTextStore texte;
  C_PCDlg_proctor dlg(0, e, &texte, dir.path());
  Zeige(dlg);
  const char* ergebnisse[] = {"wOhne", "wGes", "rhoOhne", "rhoGes"};

  // The first pass cancels after the refusal, and the result dialog must keep its input record
  // unchanged. The second pass corrects the cell and accepts.
  for (const bool berichtigt : {false, true}) {
    SCOPED_TRACE(berichtigt ? "typed right" : "cancelled");
    bool gelaufen = false;
    BeiModalemDialog<CProctor2>([&](CProctor2* blatt) {
      gelaufen = true;
      // The worksheet opens on the stored five-point record, so point 3 is computed before the
      // typo.
      EXPECT_EQ(Text(*blatt, "rhoD_3"), "2.061");
      QLineEdit* feld = Kind<QLineEdit>(*blatt, "mTmd_3");
      Tippe(feld, QStringLiteral("1x0"));
      EXPECT_EQ(feld->text(), QStringLiteral("1x0"));
      EXPECT_TRUE(IstAlsKeineZahlMarkiert(feld));
      auto* hinweis = Kind<QLabel>(*blatt, "zahlHinweis");
      ASSERT_NE(hinweis, nullptr);
      EXPECT_TRUE(hinweis->isVisible());
      EXPECT_TRUE(hinweis->text().contains(QStringLiteral("„1x0“"))) << hinweis->text().toStdString();
      // Only point 3 loses its water content, density and n; points 1, 2, 4 and 5 keep theirs. The
      // table needs every filled point, so all of it stays empty.
      EXPECT_EQ(Text(*blatt, "w_3"), "");
      EXPECT_EQ(Text(*blatt, "rhoD_3"), "");
      EXPECT_EQ(Text(*blatt, "n_3"), "");
      EXPECT_EQ(Text(*blatt, "rhoD_2"), "2.024") << "the other points are computed";
      for (const char* tabelle : {"tabW0", "tabRho0", "tabWOhne", "tabRhoOhne", "tabW1", "tabN0"})
        EXPECT_EQ(Text(*blatt, tabelle), "") << tabelle;

      // Switching to the chart tab first shows that a refused OK returns to the measurement tab
      // holding the named cell.
      blatt->Reiter()->setCurrentIndex(1);
      const std::size_t vorher = antworten.meldungen.size();
      uitest::Klicke(Kind<QPushButton>(*blatt, "ok"));
      ASSERT_EQ(antworten.meldungen.size(), vorher + 1);
      const QString& text = antworten.meldungen.back().text;
      // The message uses the row label followed by the column number.
      EXPECT_TRUE(text.contains(QStringLiteral("„Taramasse + Trockenmasse mT + md, Spalte 3“"))) << text.toStdString();
      EXPECT_TRUE(blatt->isVisible());
      EXPECT_EQ(blatt->Reiter()->currentIndex(), 0) << "the cell is shown";
      EXPECT_EQ(feld->text(), QStringLiteral("1x0"));
      if (!berichtigt) {
        // Cancelling ends this pass's callback. The result dialog is then checked for having
        // received nothing.
        uitest::Klicke(Kind<QPushButton>(*blatt, "abbrechen"));
        return;
      }
      // With "150" point 3 gives w 9.9 and density 2.061, the same as the stored record, so the
      // table again shows the optimum 10.2.
      Tippe(feld, QStringLiteral("150"));
      EXPECT_FALSE(hinweis->isVisible());
      EXPECT_EQ(Text(*blatt, "w_3"), "9.9");
      EXPECT_EQ(Text(*blatt, "rhoD_3"), "2.061");
      EXPECT_EQ(Text(*blatt, "tabW0"), "10.2");
      uitest::Klicke(Kind<QPushButton>(*blatt, "ok"));
      // The accepted OK raises no further message.
      EXPECT_EQ(antworten.meldungen.size(), vorher + 1);
      EXPECT_EQ(blatt->result(), QDialog::Accepted);
    });
    uitest::Klicke(Kind<QPushButton>(dlg, "berechnung"));
    ASSERT_TRUE(gelaufen);
    if (!berichtigt) {
      for (const char* feld : ergebnisse) EXPECT_EQ(Text(dlg, feld), "") << feld << ": nothing handed back";
      EXPECT_EQ(dlg.Panel()->Datensatz(), e.texte["PC_PROCTOR_DATA"]);
    }
  }
  const char* erwartet[] = {"10.2", "10.2", "2.06", "2.06"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Text(dlg, ergebnisse[i]), erwartet[i]) << ergebnisse[i];
  EXPECT_EQ(CProctorDatensatz(dlg.Panel()->Datensatz()).HoleFeld(3, 5), "2.062");
  // Row 1, column index 2 (column 3) holds the corrected "150.0".
  EXPECT_EQ(CProctorDatensatz(dlg.Panel()->Datensatz()).HoleElement(2, 1, 2), "150.0");
}

// The worksheet's Proctor density 2.0616 is shown as 2.06 in the result dialog; a requirement
// with three decimals, "at least 2.062", judges the unrounded value (2.062, met), not 2.06. So
// does the dialog reopened on what it stored; a density typed over it counts as typed.
TEST_F(GeraetelisteTest, AConditionFinerThanTheShownDensityJudgesTheWorksheetsUnroundedValue) {
  // GE_2.062 is a minimum with three decimals, finer than the two decimals the result dialog
  // shows.
  PruefDialogEingabe e = ProctorEingabe("|1|X|GE_2.062|");
  CComboTextStore texte;
  // The result dialog's OK button is found by its text, not by an object name.
  const auto ok = [](C_PCDlg_proctor& dlg) {
    for (QPushButton* knopf : dlg.findChildren<QPushButton*>())
      if (knopf->text() == QStringLiteral("OK")) uitest::Klicke(knopf);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
  };
  C_PCDlg_proctor dlg(0, e, &texte, dir.path());
  Zeige(dlg);
  bool gelaufen = false;
  BeiModalemDialog<CProctor2>([&](CProctor2* blatt) {
    gelaufen = true;
    // The worksheet is accepted as computed from the stored record, which gives the optimum
    // density 2.0616.
    uitest::Klicke(Kind<QPushButton>(*blatt, "ok"));
  });
  uitest::Klicke(Kind<QPushButton>(dlg, "berechnung"));
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(Text(dlg, "rhoGes"), "2.06");
  ok(dlg);
  const PruefDialogAusgabe gespeichert = dlg.Ausgabe();
  // Status "1" goes with a "|ja" verdict for regulation 01: 2.062 meets "at least 2.062".
  EXPECT_EQ(gespeichert.status, "1") << gespeichert.proVorschrift.at("01");
  EXPECT_NE(gespeichert.proVorschrift.at("01").find("|ja"), std::string::npos) << gespeichert.proVorschrift.at("01");
  // Stored with the digits the verdict rests on: 2.06 would seem to fail "at least 2.062".
  EXPECT_EQ(ErgebnisGruppe(gespeichert.ergebnis, 2), "10.2|2.062");

  // Reopened on what was stored and confirmed unchanged: the same verdict, the same bytes.
  e.ergebnis = gespeichert.ergebnis;
  e.texte = gespeichert.texte;
  C_PCDlg_proctor wieder(0, e, &texte, dir.path());
  Zeige(wieder);
  EXPECT_EQ(Text(wieder, "rhoGes"), "2.06");
  ok(wieder);
  EXPECT_EQ(wieder.Ausgabe().ergebnis, gespeichert.ergebnis);
  EXPECT_EQ(wieder.Ausgabe().status, "1");

  // Typed over by hand, the density is the user's own and judged as typed.
  C_PCDlg_proctor getippt(0, e, &texte, dir.path());
  Zeige(getippt);
  // Typing "2.06" replaces the worksheet value. 2.06 is below 2.062, so the status becomes "2"
  // instead of "1".
  Tippe(Kind<QLineEdit>(getippt, "rhoGes"), QStringLiteral("2.06"));
  ok(getippt);
  EXPECT_EQ(getippt.Ausgabe().status, "2") << getippt.Ausgabe().proVorschrift.at("01");
}

// A wet mass typed below the cylinder's own mass, as the Proctor result dialog's "Berechnung"
// opens the worksheet: the cell is marked and its impossible wet density named; the point is not
// left out of the curve (which moved the optimum) but the curve, the table and the results wait.
// OK closes the worksheet, and the result dialog gets no optimum and stores none.
TEST_F(GeraetelisteTest, AWetMassBelowTheCylinderIsNamedAndNoOptimumReachesTheResult) {
  PruefDialogEingabe e = ProctorEingabe("||NURERMITTELN|NURERMITTELN|");
  CComboTextStore texte;
  C_PCDlg_proctor dlg(0, e, &texte, dir.path());
  Zeige(dlg);
  bool gelaufen = false;
  BeiModalemDialog<CProctor2>([&](CProctor2* blatt) {
    gelaufen = true;
    EXPECT_EQ(Text(*blatt, "tabW0"), "10.2");
    QLineEdit* feld = Kind<QLineEdit>(*blatt, "mzmf_3");
    // The cell gets the impossible mark, not the not-a-number mark: 3900 is a number, but the wet
    // density it gives, -0.116, is not above 0.
    Tippe(feld, QStringLiteral("3900"));
    EXPECT_TRUE(IstAlsUnmoeglichMarkiert(feld));
    auto* hinweis = Kind<QLabel>(*blatt, "zahlHinweis");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(
        QStringLiteral("Nicht möglich: Feuchtdichte ρf, Spalte 3 „-0.116“ (möglich: über 0 Mg/m³)")))
        << hinweis->text().toStdString();
    // Point 3 has no dry density, while the other points are still computed.
    EXPECT_EQ(Text(*blatt, "rhoD_3"), "");
    EXPECT_EQ(Text(*blatt, "rhoD_2"), "2.024") << "the other points are computed";
    for (const char* tabelle : {"tabW0", "tabRho0", "tabWOhne", "tabRhoOhne"})
      EXPECT_EQ(Text(*blatt, tabelle), "") << tabelle;
    // Unlike a not-a-number cell, an impossible value does not block OK. The worksheet closes, and
    // the result dialog receives no optimum.
    uitest::Klicke(Kind<QPushButton>(*blatt, "ok"));
    EXPECT_EQ(blatt->result(), QDialog::Accepted);
  });
  uitest::Klicke(Kind<QPushButton>(dlg, "berechnung"));
  ASSERT_TRUE(gelaufen);
  // No message box is raised anywhere in this flow.
  EXPECT_TRUE(antworten.meldungen.empty());
  for (const char* feld : {"wOhne", "wGes", "rhoOhne", "rhoGes"}) EXPECT_EQ(Text(dlg, feld), "") << feld;
  const CProctorDatensatz d(dlg.Panel()->Datensatz());
  EXPECT_EQ(d.HoleFeld(3, 5), "");
  // The typed mass stays in the record at row 6, column index 2, so it can be corrected later.
  EXPECT_EQ(d.HoleElement(2, 6, 2), "3900.0") << "the typed mass is kept, to be mended";
  for (QPushButton* knopf : dlg.findChildren<QPushButton*>())
    if (knopf->text() == QStringLiteral("OK")) uitest::Klicke(knopf);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  // With no optimum, the result dialog's status is "9" and field 3 of group 1 of its result is
  // empty.
  EXPECT_EQ(dlg.Ausgabe().status, "9");
  EXPECT_EQ(ErgebnisFeld(dlg.Ausgabe().ergebnis, 1, 3), "");
}

// Masses typed with more decimals than the worksheet shows, as the Proctor result dialog's
// "Berechnung" opens it: kept as typed in the cells and in the record, the water content computed
// from them as typed and rounded once (200 / 2203,56 / 2100,01: 5.44997 %, shown 5.4, not 5.5 from
// 2203.6 and 2100.0). Reopened, the cells show what was typed, and OK changes no byte.
TEST_F(GeraetelisteTest, TypedMassesAreKeptAsTypedAndTheWaterContentRoundedOnce) {
  // false: the input carries no stored record, so the worksheet starts empty.
  PruefDialogEingabe e = ProctorEingabe("||NURERMITTELN|NURERMITTELN|", false);
  CComboTextStore texte;
  C_PCDlg_proctor dlg(0, e, &texte, dir.path());
  Zeige(dlg);
  bool gelaufen = false;
  BeiModalemDialog<CProctor2>([&](CProctor2* blatt) {
    gelaufen = true;
    Tippe(Kind<QLineEdit>(*blatt, "mT_1"), QStringLiteral("200"));
    Tippe(Kind<QLineEdit>(*blatt, "mTmf_1"), QStringLiteral("2203,56"));
    Tippe(Kind<QLineEdit>(*blatt, "mTmd_1"), QStringLiteral("2100,01"));
    Tippe(Kind<QLineEdit>(*blatt, "mT_2"), QStringLiteral("580.77"));
    // The comma becomes a point, and every typed decimal is kept.
    EXPECT_EQ(Text(*blatt, "mTmf_1"), "2203.56");
    EXPECT_EQ(Text(*blatt, "mTmd_1"), "2100.01");
    // A whole number "200" is shown with one decimal, "200.0".
    EXPECT_EQ(Text(*blatt, "mT_1"), "200.0");
    EXPECT_EQ(Text(*blatt, "mT_2"), "580.77");
    EXPECT_EQ(Text(*blatt, "w_1"), "5.4");
    uitest::Klicke(Kind<QPushButton>(*blatt, "ok"));
    EXPECT_EQ(blatt->result(), QDialog::Accepted);
  });
  uitest::Klicke(Kind<QPushButton>(dlg, "berechnung"));
  ASSERT_TRUE(gelaufen);
  const CProctorDatensatz d(dlg.Panel()->Datensatz());
  EXPECT_EQ(d.HoleElement(2, 0, 0), "200.0");
  EXPECT_EQ(d.HoleElement(2, 2, 0), "2203.56");
  EXPECT_EQ(d.HoleElement(2, 1, 0), "2100.01");
  EXPECT_EQ(d.HoleElement(2, 0, 1), "580.77");
  // Field (2,3,0) holds the water content as shown, 5.4, as "540.000". The masses themselves keep
  // all their typed decimals.
  EXPECT_EQ(d.HoleElement(2, 3, 0), "540.000");
  // Section 4 keeps a second copy of the tare mass, with its decimals kept as well.
  EXPECT_EQ(d.HoleElement(4, 0, 1), "580.77") << "the copy as shown";
  for (QPushButton* knopf : dlg.findChildren<QPushButton*>())
    if (knopf->text() == QStringLiteral("OK")) uitest::Klicke(knopf);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const std::string gespeichert = dlg.Ausgabe().texte.at("PC_PROCTOR_DATA");
  EXPECT_NE(gespeichert.find("2203.56"), std::string::npos) << gespeichert;

  // Opened again on what was stored: as typed, and OK changes no byte.
  e.texte["PC_PROCTOR_DATA"] = gespeichert;
  e.texte["PC_PROCTOR_DIA"] = dlg.Ausgabe().texte.at("PC_PROCTOR_DIA");
  e.ergebnis = dlg.Ausgabe().ergebnis;
  C_PCDlg_proctor wieder(0, e, &texte, dir.path());
  Zeige(wieder);
  gelaufen = false;
  BeiModalemDialog<CProctor2>([&](CProctor2* blatt) {
    gelaufen = true;
    EXPECT_EQ(Text(*blatt, "mTmf_1"), "2203.56");
    EXPECT_EQ(Text(*blatt, "mTmd_1"), "2100.01");
    EXPECT_EQ(Text(*blatt, "mT_2"), "580.77");
    EXPECT_EQ(Text(*blatt, "w_1"), "5.4");
    uitest::Klicke(Kind<QPushButton>(*blatt, "ok"));
  });
  uitest::Klicke(Kind<QPushButton>(wieder, "berechnung"));
  ASSERT_TRUE(gelaufen);
  for (QPushButton* knopf : wieder.findChildren<QPushButton*>())
    if (knopf->text() == QStringLiteral("OK")) uitest::Klicke(knopf);
  ASSERT_EQ(wieder.result(), QDialog::Accepted);
  // A second OK over the same record must give back identical bytes and an identical result.
  EXPECT_EQ(wieder.Ausgabe().texte.at("PC_PROCTOR_DATA"), gespeichert);
  EXPECT_EQ(wieder.Ausgabe().ergebnis, dlg.Ausgabe().ergebnis);
}

// Water contents typed 5.45, 5.4495, 5.4505 and 10.0 % beside dry densities of 2.012, 2.063, 2.113
// and 2.006: the spline between the near-equal water contents shoots up to a "Proctor density" of
// about 179 Mg/m³, far above the particle density 2.65, which OK once stored and judged. The
// worksheet names it and shows no table; OK closes it, the result dialog gets no value, stores
// none and judges none, and it says why. The typed columns are kept in their order.
TEST_F(GeraetelisteTest, ACurveThePhysicsForbidsIsNamedAndNothingReachesTheResult) {
  // GE_2.00 is a threshold the invalid curve would meet if its value reached the result dialog.
  // The checks at the end show that nothing is judged.
  PruefDialogEingabe e = ProctorEingabe("|1|X|GE_2.00|");
  CComboTextStore texte;
  C_PCDlg_proctor dlg(0, e, &texte, dir.path());
  Zeige(dlg);
  bool gelaufen = false;
  BeiModalemDialog<CProctor2>([&](CProctor2* blatt) {
    gelaufen = true;
    // Before any change the stored record gives a normal optimum density of 2.062.
    EXPECT_EQ(Text(*blatt, "tabRho0"), "2.062");
    // Manual mode is selected so that water contents are typed directly into the w_ cells.
    uitest::Klicke(Kind<QPushButton>(*blatt, "manuell"));
    const char* w[] = {"5,45", "5,4495", "5,4505", "10,0"};
    const char* mzmf[] = {"5833.2", "5879.6", "5925.2", "5906.4"};
    for (int c = 0; c < 4; ++c) {
      Tippe(Kind<QLineEdit>(*blatt, QStringLiteral("w_%1").arg(c + 1)), QString::fromLatin1(w[c]));
      Tippe(Kind<QLineEdit>(*blatt, QStringLiteral("mzmf_%1").arg(c + 1)), QString::fromLatin1(mzmf[c]));
    }
    // Emptying delta_5 keeps column 5 out of the curve, so only the four typed columns form it.
    Leere(Kind<QLineEdit>(*blatt, "delta_5"));
    EXPECT_EQ(Text(*blatt, "rhoD_1"), "2.012");
    EXPECT_EQ(Text(*blatt, "rhoD_3"), "2.113");
    auto* hinweis = Kind<QLabel>(*blatt, "hinweis");
    // The hint names the particle density 2.650 and a pore share below 0 as the reason the curve
    // is rejected.
    EXPECT_TRUE(
        hinweis->text().contains(QStringLiteral("über der Korndichte ρs von 2.650 Mg/m³ (Porenanteil unter 0)")))
        << hinweis->text().toStdString();
    EXPECT_TRUE(hinweis->isVisible());
    // Every table cell stays empty, including n and na.
    for (const char* tabelle : {"tabW0", "tabRho0", "tabWOhne", "tabRhoOhne", "tabW1", "tabN0", "tabNa0"})
      EXPECT_EQ(Text(*blatt, tabelle), "") << tabelle;
    uitest::Klicke(Kind<QPushButton>(*blatt, "ok"));
    EXPECT_EQ(blatt->result(), QDialog::Accepted);
  });
  uitest::Klicke(Kind<QPushButton>(dlg, "berechnung"));
  ASSERT_TRUE(gelaufen);
  EXPECT_TRUE(antworten.meldungen.empty());
  for (const char* feld : {"wOhne", "wGes", "rhoOhne", "rhoGes"}) EXPECT_EQ(Text(dlg, feld), "") << feld;
  // The result dialog shows the same reason in its own zahlHinweis label, instead of a message
  // box.
  auto* grund = Kind<QLabel>(dlg, "zahlHinweis");
  EXPECT_TRUE(grund->isVisible());
  EXPECT_TRUE(grund->text().contains(QStringLiteral("über der Korndichte"))) << grund->text().toStdString();
  const CProctorDatensatz d(dlg.Panel()->Datensatz());
  for (int feld = 4; feld < 8; ++feld) EXPECT_EQ(d.HoleFeld(3, feld), "") << feld;
  // The typed water contents 5.45, 5.4495, 5.4505 and 10.0 show as 545.000, 544.950, 545.050 and
  // 1000.000, in the typed order, not sorted. Column 5 keeps 1360.000.
  EXPECT_EQ(d.HoleFeld(2, 3), "545.000@544.950@545.050@1000.000@1360.000") << "the typed order kept";
  EXPECT_EQ(d.HoleFeld(5, 2), "") << "no curve for the chart";
  for (QPushButton* knopf : dlg.findChildren<QPushButton*>())
    if (knopf->text() == QStringLiteral("OK")) uitest::Klicke(knopf);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  // Group 2 of the result is empty on both sides of its separator, and no "|ja" verdict is
  // written.
  EXPECT_EQ(ErgebnisGruppe(dlg.Ausgabe().ergebnis, 2), "|");
  EXPECT_EQ(dlg.Ausgabe().proVorschrift.at("01").find("|ja"), std::string::npos)
      << dlg.Ausgabe().proVorschrift.at("01");
  EXPECT_NE(dlg.Ausgabe().status, "1");
}

// Points that only rise: the optimum is the wettest point, and the worksheet says that it lies at
// the edge of the measured range; the result stands and is judged.
TEST_F(GeraetelisteTest, AnOptimumAtTheEdgeOfThePointsStandsAndIsNamed) {
  PruefDialogEingabe e = ProctorEingabe("|1|X|GE_2.00|");
  CComboTextStore texte;
  C_PCDlg_proctor dlg(0, e, &texte, dir.path());
  Zeige(dlg);
  bool gelaufen = false;
  BeiModalemDialog<CProctor2>([&](CProctor2* blatt) {
    gelaufen = true;
    auto* hinweis = Kind<QLabel>(*blatt, "hinweis");
    // With the stored five-point record the optimum lies inside the measured range, so the edge
    // note is absent before typing.
    EXPECT_FALSE(hinweis->text().contains(QStringLiteral("am Rand"))) << hinweis->text().toStdString();
    uitest::Klicke(Kind<QPushButton>(*blatt, "manuell"));
    const char* w[] = {"4,0", "6,0", "8,0"};
    const char* mzmf[] = {"5752.1", "5831.5", "5912.8"};
    for (int c = 0; c < 3; ++c) {
      Tippe(Kind<QLineEdit>(*blatt, QStringLiteral("w_%1").arg(c + 1)), QString::fromLatin1(w[c]));
      Tippe(Kind<QLineEdit>(*blatt, QStringLiteral("mzmf_%1").arg(c + 1)), QString::fromLatin1(mzmf[c]));
    }
    // Emptying delta_4 and delta_5 leaves only the three typed columns, which all rise. The
    // optimum of 8.0 then lies at the wettest of them.
    Leere(Kind<QLineEdit>(*blatt, "delta_4"));
    Leere(Kind<QLineEdit>(*blatt, "delta_5"));
    EXPECT_EQ(Text(*blatt, "rhoD_1"), "1.950");
    EXPECT_EQ(Text(*blatt, "rhoD_3"), "2.050");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("am Rand des gemessenen Bereichs")))
        << hinweis->text().toStdString();
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("nassesten Punkt (8.0 M.-%)")))
        << hinweis->text().toStdString();
    // The optimum is the wettest point itself: w 8.0 with density 2.050.
    EXPECT_EQ(Text(*blatt, "tabW0"), "8.0");
    EXPECT_EQ(Text(*blatt, "tabRho0"), "2.050");
    uitest::Klicke(Kind<QPushButton>(*blatt, "ok"));
    EXPECT_EQ(blatt->result(), QDialog::Accepted);
  });
  uitest::Klicke(Kind<QPushButton>(dlg, "berechnung"));
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(Text(dlg, "wGes"), "8.0");
  EXPECT_EQ(Text(dlg, "rhoGes"), "2.05");
  for (QPushButton* knopf : dlg.findChildren<QPushButton*>())
    if (knopf->text() == QStringLiteral("OK")) uitest::Klicke(knopf);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(ErgebnisGruppe(dlg.Ausgabe().ergebnis, 2), "8.0|2.05");
  EXPECT_NE(dlg.Ausgabe().proVorschrift.at("01").find("|ja"), std::string::npos)
      << dlg.Ausgabe().proVorschrift.at("01");
}

// A typo in a manual axis bound is kept as typed and marked, never read as a number: OK names the
// field and the dialog stays open; corrected, it takes the range.
TEST(ProctorAchsen, TypoInAnAxisBoundIsNamedAndNotTakenAsANumber) {
  struct Fall {
    const char* feld;
    const char* tippfehler;
    const char* name;
  };
  // Each case puts one kind of typo into one bound: plain letters, a trailing letter, two decimal
  // points, and a letter O in place of a zero.
  const Fall faelle[] = {{"xVon", "abc", "x-Achse von"},
                         {"xBis", "16l", "x-Achse bis"},
                         {"yVon", "1.9.0", "y-Achse von"},
                         {"yBis", "2,1O", "y-Achse bis"}};
  const std::array<QString, 4> gut = {QStringLiteral("4.00"), QStringLiteral("16.00"), QStringLiteral("1.90"),
                                      QStringLiteral("2.10")};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld);
    // A fresh Antworten per case makes each case's message count start at zero.
    Antworten antworten;
    CProctorGrafikAnpassenDlg achsen;
    // Mode and range are preset through the dialog's members before it is shown.
    achsen.m_modus = 1;
    achsen.m_bereich = gut;
    Zeige(achsen);
    QLineEdit* feld = Kind<QLineEdit>(achsen, QString::fromLatin1(f.feld));
    // The shown text is remembered so the correction restores exactly what the dialog had filled
    // in.
    const QString vorher = feld->text();
    Tippe(feld, QString::fromLatin1(f.tippfehler));
    EXPECT_EQ(feld->text(), QString::fromLatin1(f.tippfehler));
    EXPECT_TRUE(IstAlsKeineZahlMarkiert(feld));
    EXPECT_TRUE(Kind<QLabel>(achsen, "zahlHinweis")->isVisible());
    // The refused OK names the bound by its label and leaves the dialog open and not accepted.
    uitest::Klicke(Kind<QPushButton>(achsen, "ok"));
    ASSERT_EQ(antworten.meldungen.size(), 1u);
    EXPECT_TRUE(antworten.meldungen[0].text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(f.name))))
        << antworten.meldungen[0].text.toStdString();
    EXPECT_TRUE(achsen.isVisible());
    EXPECT_NE(achsen.result(), QDialog::Accepted);

    Tippe(feld, vorher);
    // Restoring the text removes both the mark and the hint before OK.
    EXPECT_FALSE(IstAlsKeineZahlMarkiert(feld));
    EXPECT_FALSE(Kind<QLabel>(achsen, "zahlHinweis")->isVisible());
    uitest::Klicke(Kind<QPushButton>(achsen, "ok"));
    EXPECT_EQ(antworten.meldungen.size(), 1u);
    EXPECT_EQ(achsen.result(), QDialog::Accepted);
    EXPECT_EQ(achsen.m_bereich, gut);
  }
}

TEST_F(GeraetelisteTest, ReadOnlyWorksheetCannotSaveAndSortAsks) {
  CProctorDatensatz alt;
  // Column 1 holds "710.000" and column 3 holds "500.000", with column 2 empty. (2,22) set to "1"
  // opens the worksheet in manual mode.
  alt.SetzeElement(2, 3, 0, "710.000");
  alt.SetzeElement(2, 3, 2, "500.000");
  alt.SetzeFeld(2, 22, "1");
  ProctorArbeitsblattEingabe eingabe;
  eingabe.nurLesen = true;
  eingabe.datensatz = alt.Text();
  eingabe.datenOrdner = dir.path();
  CProctor2 blatt(eingabe);
  Zeige(blatt);
  // Read-only disables OK, and the mass cells are disabled as well.
  EXPECT_FALSE(Kind<QPushButton>(blatt, "ok")->isEnabled());
  EXPECT_FALSE(Kind<QLineEdit>(blatt, "mT_1")->isEnabled()) << "manual mode";
  // "710.000" in the record shows as w_1 7.1.
  EXPECT_EQ(Text(blatt, "w_1"), "7.1");
  antworten.knopf = QMessageBox::Yes;
  // Sorting asks first, even when read-only; Yes is preset for the question.
  uitest::Klicke(Kind<QPushButton>(blatt, "sortieren"));
  ASSERT_EQ(antworten.meldungen.size(), 1u);
  EXPECT_EQ(antworten.meldungen[0].titel, QStringLiteral("Sortieren"));
  // Sorted ascending with the gap dropped: 5.0 moves to column 1, 7.1 to column 2, and column 3
  // becomes empty.
  EXPECT_EQ(Text(blatt, "w_1"), "5.0");
  EXPECT_EQ(Text(blatt, "w_2"), "7.1");
  EXPECT_EQ(Text(blatt, "w_3"), "");
  // accept() is called directly, going past the disabled button. The worksheet stays open, and the
  // record keeps its original text even though the sort changed the cells.
  blatt.accept();
  EXPECT_TRUE(blatt.isVisible());
  EXPECT_EQ(blatt.Datensatz().Text(), alt.Text()) << "nothing saved";
}

// A stored record whose sections are damaged opens for reading only, with a warning, and OK
// writes nothing: setting a field would move its other sections.
TEST_F(GeraetelisteTest, DamagedRecordOpensReadOnlyAndIsTold) {
  // The first section opens with '{' but closes with ']', so the record's sections cannot be told
  // apart reliably.
  const std::string kaputt = "{0]{1}{50.0@50.0|150|||||||||||A}{3}";
  ProctorArbeitsblattEingabe eingabe;
  eingabe.datensatz = kaputt;
  eingabe.zeile = Zeile(10);
  eingabe.datenOrdner = dir.path();
  CProctor2 blatt(eingabe);
  Zeige(blatt);
  // Opening raises exactly one message, and its text contains "beschädigt".
  ASSERT_EQ(antworten.meldungen.size(), 1u);
  EXPECT_NE(antworten.meldungen[0].text.indexOf(QStringLiteral("beschädigt")), -1);
  EXPECT_FALSE(Kind<QPushButton>(blatt, "ok")->isEnabled());
  // A direct accept() is refused as well, and the damaged text is kept byte for byte.
  blatt.accept();
  EXPECT_NE(blatt.result(), QDialog::Accepted);
  EXPECT_EQ(blatt.Datensatz().Text(), kaputt) << "nothing saved";
}

}  // namespace kalmora
