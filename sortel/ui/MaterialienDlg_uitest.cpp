/*
 * UI tests that drive the material list dialog and its sub-dialogs for sieves, composition and
 * target curves the way a user would: they click buttons found by object name, type into fields,
 * and answer every message box through a CMeldungsAntwort handler that also records the text. A
 * nested dialog is handled by arming BeiDialog for its type before the click or exec that opens
 * it. Each test then checks the rows shown and the files on disk byte for byte. Starte and
 * ExitInstance restart the program between phases, so the files are read again rather than taken
 * from memory.
 */
#include "sortel/ui/MaterialienDlg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "common/Separators.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "sortel/SortelMaterialien.h"
#include "sortel/ui/EditListCtrl.h"
#include "sortel/ui/MaterialDlg.h"
#include "sortel/ui/SiebeDlg.h"
#include "sortel/ui/SollkurvenDlg.h"
#include "sortel/ui/SortelTestUmgebung.h"
#include "sortel/ui/SuperListCtrl.h"
#include "sortel/ui/WerktKornzusammensetzDlg.h"
#include "testing/Dateivarianten.h"
#include "testing/FailingWriter.h"
#include "testing/FeindlicheWerte.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {
namespace {

namespace fs = std::filesystem;
using uitest::BeiDialog;
using uitest::Klicke;
using uitest::Screenshot;

// Finds a child widget by its object name. A miss records a non-fatal failure that names the
// object, and the null pointer is still returned to the caller.
template <typename T = QPushButton>
T* Kind(QWidget* w, const char* name) {
  T* kind = w->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(kind, nullptr) << name;
  return kind;
}

// Collects one column's text from every top-level row. Column 3 holds the material name, which is
// why the default lets the list be compared with Namen of the loaded rows.
std::vector<std::string> Zeilen(QTreeWidget* liste, int spalte = 3) {
  std::vector<std::string> texte;
  for (int i = 0; i < liste->topLevelItemCount(); ++i)
    texte.push_back(liste->topLevelItem(i)->text(spalte).toStdString());
  return texte;
}

// Clears any earlier selection first, then makes the row both current and selected. The dialog's
// actions read the current row, and the checks read the selected state.
void Waehle(QTreeWidget* liste, int zeile) {
  liste->clearSelection();
  liste->setCurrentItem(liste->topLevelItem(zeile));
  liste->topLevelItem(zeile)->setSelected(true);
}

// Returns the index of the first row whose column matches exactly, blanks included. On a miss it
// records a failure and returns 0, so the test goes on working with the top row.
int ZeileMit(QTreeWidget* liste, const QString& text, int spalte = 3) {
  for (int i = 0; i < liste->topLevelItemCount(); ++i) {
    if (liste->topLevelItem(i)->text(spalte) == text) return i;
  }
  ADD_FAILURE() << "no row " << text.toStdString();
  return 0;
}

// Reads the file's raw bytes, so line endings and any odd byte are compared exactly as stored.
std::string Bytes(const fs::path& pfad) {
  std::string b;
  EXPECT_TRUE(ReadFileBytes(pfad, b)) << pfad;
  return b;
}

// The BEZEICHNUNG value of each loaded material, in row order. It is the same order the workbook's
// picker would use.
std::vector<std::string> Namen(const MaterialZeilen& zeilen) {
  std::vector<std::string> namen;
  for (const auto& m : zeilen) namen.push_back(m->HoleWert("BEZEICHNUNG"));
  return namen;
}

// The fixture adds nothing of its own. Starte, app(), daten() and materialien() all come from
// SortelTestUmgebung.
class MaterialienDlgTest : public SortelTestUmgebung {};

// The sieve dialog as a user fills it: the shipped tower the demo uses, d = 2, D = 8.
void FuelleSiebe(CSiebeDlg* siebe) {
  // Picks the base tower by its name in column 0. The d and D boxes only fill once a tower is
  // chosen.
  QTreeWidget* tuerme = siebe->Basistuerme();
  ASSERT_GT(tuerme->topLevelItemCount(), 0);
  Waehle(tuerme, ZeileMit(tuerme, QStringLiteral("Grundsiebsatz + 1"), 0));
  // Nothing is preselected for d. The first entries of the d and D lists show where each list
  // starts.
  EXPECT_EQ(siebe->KleinD()->currentIndex(), -1);
  EXPECT_EQ(siebe->KleinD()->itemText(0), QStringLiteral("0"));
  EXPECT_EQ(siebe->GrossD()->itemText(0), QStringLiteral("0.063"));
  siebe->KleinD()->setCurrentIndex(siebe->KleinD()->findText(QStringLiteral("2")));
  siebe->GrossD()->setCurrentIndex(siebe->GrossD()->findText(QStringLiteral("8")));
  // A material without a tower starts with every sieve above 2D.
  EXPECT_TRUE(siebe->AlleOberhalb2D()->isChecked());
  // With the box checked, the tower runs past D up to 90. Unchecking it cuts the tower at 2D: with
  // D = 8 that is 16, so the list ends "8 11.2 16".
  EXPECT_EQ(Kind<QLabel>(siebe, "siebturm")->text(), QStringLiteral("0.063 1 2 4 5.6 8 11.2 16 22.4 31.5 45 63 90"));
  Klicke(siebe->AlleOberhalb2D());
  EXPECT_EQ(Kind<QLabel>(siebe, "siebturm")->text(), QStringLiteral("0.063 1 2 4 5.6 8 11.2 16"));
  Screenshot(siebe, "sortel_siebe.png");
  Klicke(Kind(siebe, "ok"));
}

void FuelleZusammensetzung(CWerktKornzusammensetzDlg* dlg) {
  QTreeWidget* liste = dlg->Liste();
  // There are eight rows, one for each sieve of the tower chosen in FuelleSiebe: 0.063, 1, 2, 4,
  // 5.6, 8, 11.2 and 16.
  ASSERT_EQ(liste->topLevelItemCount(), 8);
  // A passing that is no number or no passing is refused with a message; the row stays empty and
  // the typed text stays in the field to be mended.
  const struct {
    const char* getippt;
    const char* meldung;
  } unmoeglich[] = {{"12a", "\"12a\" ist keine Zahl."},
                    {"101", "\"101\": Ein Siebdurchgang beträgt 0 bis 100 M.-%."},
                    {"-3", "\"-3\": Ein Siebdurchgang beträgt 0 bis 100 M.-%."}};
  // All three bad inputs go to the row of sieve 16. The field is cleared before each one, so only
  // the typed text is judged.
  const int zeile16 = ZeileMit(liste, QStringLiteral("16"), 0);
  for (const auto& u : unmoeglich) {
    SCOPED_TRACE(u.getippt);
    Waehle(liste, zeile16);
    dlg->Durchgang()->clear();
    QTest::keyClicks(dlg->Durchgang(), QString::fromLatin1(u.getippt));
    std::vector<std::string> meldungen;
    {
      CMeldungsAntwort ok([&meldungen](const Meldung& m) {
        meldungen.push_back(m.text.toStdString());
        return QMessageBox::Ok;
      });
      Klicke(Kind(dlg, "uebernehmen"));
    }
    // Exactly one message appears per refusal. It quotes the input together with the reason,
    // followed by the general hint about the allowed range.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find(u.meldung), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[0].find("Bitte den Durchgang [%] als Zahl von 0 bis 100 eingeben"), std::string::npos);
    EXPECT_EQ(liste->topLevelItem(zeile16)->text(1), QString());
    EXPECT_EQ(dlg->Durchgang()->text(), QString::fromUtf8(u.getippt));
  }
  // Valid passings for sieves 4 and 8. The decimal comma in "60,5" is read as 60.5, as the
  // composition field and the file later show.
  for (const auto& [sieb, durchgang] : {std::pair{"4", "35"}, std::pair{"8", "60,5"}}) {
    Waehle(liste, ZeileMit(liste, QString::fromLatin1(sieb), 0));
    dlg->Durchgang()->clear();
    QTest::keyClicks(dlg->Durchgang(), QString::fromLatin1(durchgang));
    Klicke(Kind(dlg, "uebernehmen"));
  }
  Screenshot(dlg, "sortel_kornzusammensetzung.png");
  Klicke(Kind(dlg, "ok"));
}

TEST_F(MaterialienDlgTest, WieEinBenutzer) {
  ASSERT_TRUE(Starte());
  // Starting the program leaves a lock file for the demo plant's id in the "#lock" folder.
  EXPECT_TRUE(fs::exists(daten() / "#lock" / "240312081530.sortel.lck"));
  std::vector<std::string> meldungen;
  // The handler answers Yes to every message that no inner handler takes. That is what confirms
  // the delete further down.
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text.toStdString());
    return QMessageBox::Yes;
  });

  // The demo plant's materials as the workbook loads them. The dialog must show the same names in
  // the same order.
  const MaterialZeilen vorher = LadeWerkMaterialien(daten(), kDemoWerkId);
  {
    CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
    dlg.show();
    QTreeWidget* liste = dlg.Liste();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Material/Materialgruppen der Werkes Steinbruch Hohenfels"));
    EXPECT_EQ(Zeilen(liste), Namen(vorher));
    Screenshot(&dlg, "sortel_materialien.png");

    // New: on top as "unbenannt", its file written at once and listed.
    Klicke(Kind(&dlg, "neu"));
    // The demo plant has three materials, so New makes four, with the new one at row 0.
    ASSERT_EQ(liste->topLevelItemCount(), 4);
    EXPECT_EQ(liste->topLevelItem(0)->text(3), QStringLiteral("unbenannt"));
    const fs::path neu = dlg.Zeilen()[0]->HoleDateipfad();
    // A new material file holds only its name and the plant id, with CRLF line endings. Its file
    // name is added to the plant's list file at once, not only on closing.
    EXPECT_EQ(Bytes(neu), "BEZEICHNUNG=unbenannt\r\nWERK_ID=240312081530\r\n\r\n\r\n");
    EXPECT_NE(Bytes(daten() / "#daten/#materialien/#240312081530.werkSortels").find(neu.filename().string()),
              std::string::npos);

    // Change: name, rock type, sieves, composition; OK writes the file.
    Waehle(liste, 0);
    // Arms the handler for the material dialog that the click on "aendern" below opens for the
    // selected row.
    BeiDialog<CMaterialDlg>(&dlg, [](CMaterialDlg* m) {
      EXPECT_EQ(Kind<QComboBox>(m, "kgvDin")->currentText(), QStringLiteral("DIN EN 933-1"));
      EXPECT_EQ(m->Tabs()->tabText(0), QStringLiteral("Geometrie / Kategorien"));
      EXPECT_EQ(m->Tabs()->tabText(1), QStringLiteral("Physik, Chemie, Füller und Sand"));
      EXPECT_EQ(m->GeometrieGrid()->columnCount(), 3 + 8 + 1);
      EXPECT_TRUE(m->GeometrieGrid()->KopfzeileHoch());
      Kind<QLineEdit>(m, "bezeichnung")->clear();
      QTest::keyClicks(Kind<QLineEdit>(m, "bezeichnung"), QStringLiteral("Splitt 2/8"));
      QTest::keyClicks(Kind<QLineEdit>(m, "gesteinsart"), QStringLiteral("Diabas"));
      // Without a sieve tower the composition button does nothing.
      Klicke(Kind(m, "zusammensetzungBearbeiten"));
      // OK on a new material without sieves and regulations names both before it saves.
      std::vector<std::string> fragen;
      {
        CMeldungsAntwort nein([&fragen](const Meldung& f) {
          fragen.push_back(f.text.toStdString());
          return QMessageBox::No;
        });
        Klicke(Kind(m, "ok"));
      }
      // Answering No to the question keeps the dialog open. The single question names both the
      // missing sieves and the missing regulation.
      EXPECT_TRUE(m->isVisible());
      ASSERT_EQ(fragen.size(), 1u);
      EXPECT_NE(fragen[0].find("keine Siebe"), std::string::npos) << fragen[0];
      EXPECT_NE(fragen[0].find("keine Vorschrift"), std::string::npos) << fragen[0];
      // The sieve dialog is armed before the click that opens it, and it is filled by FuelleSiebe.
      BeiDialog<CSiebeDlg>(m, FuelleSiebe);
      Klicke(Kind(m, "siebeBearbeiten"));
      EXPECT_EQ(Kind<QLineEdit>(m, "siebturm")->text(), QStringLiteral("0.063 1 2 4 5.6 8 11.2 16"));
      EXPECT_EQ(Kind<QLabel>(m, "dD")->text(), QStringLiteral("2/8"));
      BeiDialog<CWerktKornzusammensetzDlg>(m, FuelleZusammensetzung);
      Klicke(Kind(m, "zusammensetzungBearbeiten"));
      // The composition field joins sieve/passing pairs. "60,5" typed into the sub-dialog now
      // reads as "60.5%".
      EXPECT_EQ(Kind<QLineEdit>(m, "kornzusammensetzung")->text(), QStringLiteral("4/35%,  8/60.5%"));
      Klicke(Kind(m, "schmal"));
      // "schmal" narrows column 3 of the geometry grid to 13 pixels. These are the widths that are
      // stored for the material.
      EXPECT_EQ(m->GeometrieGrid()->columnWidth(3), 13);
      Screenshot(m, "sortel_materialdefinition.png");
      // No regulation chosen yet: OK asks first; "Nein" stays in the dialog, "Ja" saves.
      QMessageBox::StandardButton antwort = QMessageBox::No;
      CMeldungsAntwort frage([&](const Meldung& f) {
        fragen.push_back(f.text.toStdString());
        return antwort;
      });
      Klicke(Kind(m, "ok"));
      EXPECT_TRUE(m->isVisible());
      ASSERT_EQ(fragen.size(), 2u);
      EXPECT_NE(fragen[1].find("keine Vorschrift"), std::string::npos) << fragen[1];
      // Now that sieves are set, the second question mentions only the missing regulation.
      EXPECT_EQ(fragen[1].find("keine Siebe"), std::string::npos) << fragen[1];
      antwort = QMessageBox::Yes;
      // With the answer set to Yes, OK saves. The question is still asked, which makes three in
      // all.
      Klicke(Kind(m, "ok"));
      EXPECT_EQ(fragen.size(), 3u);
    });
    Klicke(Kind(&dlg, "aendern"));
    // After the change, the row shows the new name in column 3 and d/D in column 4.
    EXPECT_EQ(liste->topLevelItem(0)->text(3), QStringLiteral("Splitt 2/8"));
    EXPECT_EQ(liste->topLevelItem(0)->text(4), QStringLiteral("2/8"));
    CMaterialDaten geschrieben;
    ASSERT_TRUE(geschrieben.LeseDatei(neu));
    EXPECT_EQ(geschrieben.HoleWert("BEZEICHNUNG"), "Splitt 2/8");
    EXPECT_EQ(geschrieben.HoleWert("WERKUNABH_GESTEINSART"), "Diabas");
    // The file keeps the full base tower as well as the tower cut at 2D. It also keeps the derived
    // values and the composition in "sieve passing|sieve passing" form.
    EXPECT_EQ(geschrieben.HoleWert("BASISTURM"), "0.063 0.125 0.25 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5 45 63 90");
    EXPECT_EQ(geschrieben.HoleWert("SIEBTURM"), "0.063 1 2 4 5.6 8 11.2 16");
    EXPECT_EQ(geschrieben.HoleWert("GR_D_MAL_14"), "11.2");
    EXPECT_EQ(geschrieben.HoleWert("GR_D_DURCH_14"), "5.6");
    EXPECT_EQ(geschrieben.HoleWert("WERKTYP_KORNZUSAMMENSETZUNG"), "4 35|8 60.5");
    EXPECT_EQ(geschrieben.HoleWert("KGV_DIN"), "DIN EN 933-1");
    EXPECT_EQ(geschrieben.HoleWert("GESTEINSKOERNUNG_AUSDRUCK"), "2/8");
    // A saved material carries eight regulation blocks. Since none was chosen, regulation 004 is
    // stored as not relevant.
    EXPECT_EQ(geschrieben.Vorschriften().size(), 8u);
    EXPECT_EQ(geschrieben.HoleVorschriftWert("004", "RELEVANT"), "0");
    // The widths of this material are kept for its next opening.
    EXPECT_NE(Bytes(daten() / "#daten/#sortel_spaltenbreiten").find(neu.stem().string() + "="), std::string::npos);

    // Duplicate: directly above its source.
    Waehle(liste, 0);
    // The copy gets its own file, which is checked by comparing paths. It takes row 0 and pushes
    // its source down to row 1.
    Klicke(Kind(&dlg, "duplizieren"));
    EXPECT_EQ(liste->topLevelItem(0)->text(3), QStringLiteral("Kopie von Splitt 2/8"));
    EXPECT_EQ(liste->topLevelItem(1)->text(3), QStringLiteral("Splitt 2/8"));
    CMaterialDaten kopie;
    ASSERT_TRUE(kopie.LeseDatei(dlg.Zeilen()[0]->HoleDateipfad()));
    EXPECT_EQ(kopie.HoleWert("SIEBTURM"), "0.063 1 2 4 5.6 8 11.2 16");
    EXPECT_NE(dlg.Zeilen()[0]->HoleDateipfad(), neu);

    // Move the copy down, then try to move the bottom row further.
    Waehle(liste, 0);
    // After moving down, the moved row stays selected, so repeated clicks keep moving the same
    // material.
    Klicke(Kind(&dlg, "runter"));
    EXPECT_EQ(liste->topLevelItem(1)->text(3), QStringLiteral("Kopie von Splitt 2/8"));
    EXPECT_TRUE(liste->topLevelItem(1)->isSelected());
    Waehle(liste, liste->topLevelItemCount() - 1);
    const std::vector<std::string> vorRunter = Zeilen(liste);
    // Moving the bottom row down leaves the order unchanged rather than wrapping around.
    Klicke(Kind(&dlg, "runter"));
    EXPECT_EQ(Zeilen(liste), vorRunter);

    // Delete: "No" keeps it, "Yes" sets the file aside with "~".
    const int brechsand = ZeileMit(liste, QStringLiteral("Brechsand"));
    Waehle(liste, brechsand);
    // The path is taken before deleting, because the row and its material are gone afterwards.
    const fs::path brechsandDatei = dlg.Zeilen()[static_cast<std::size_t>(brechsand)]->HoleDateipfad();
    {
      CMeldungsAntwort nein([](const Meldung&) { return QMessageBox::No; });
      Klicke(Kind(&dlg, "loeschen"));
    }
    EXPECT_EQ(liste->topLevelItemCount(), 5);
    meldungen.clear();
    // This time the outer handler answers Yes. The question quotes the row as it is shown.
    Klicke(Kind(&dlg, "loeschen"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Wollen Sie das Material\n\n   \"0 2 Brechsand\"\n\nlöschen ?");
    EXPECT_EQ(liste->topLevelItemCount(), 4);
    // Deleting does not remove the file. It renames it by appending "~".
    EXPECT_FALSE(fs::exists(brechsandDatei));
    EXPECT_TRUE(fs::exists(brechsandDatei.string() + "~"));

    // Copy one for another plant; pasting it here is refused.
    Waehle(liste, ZeileMit(liste, QStringLiteral("Edelsplitt")));
    Klicke(Kind(&dlg, "kopieren"));
    meldungen.clear();
    // Pasting into the plant the material was copied from is refused with a message, and no row is
    // added.
    Klicke(Kind(&dlg, "einfuegen"));
    EXPECT_EQ(meldungen, std::vector<std::string>{"Die Materialdefinition kommt aus diesem Werk!"});
    EXPECT_EQ(liste->topLevelItemCount(), 4);

    Klicke(Kind(&dlg, "beenden"));
  }

  // Closing left both files matching the rows, in the original's form.
  const std::string liste = Bytes(materialien() / "#240312081530.werkSortels");
  const std::string reihenfolge = Bytes(materialien() / "#reihenfolge_werkid_240312081530");
  // The list file keeps its first line "v0". The deleted material's id no longer appears in it.
  EXPECT_EQ(liste.rfind("v0\r\n", 0), 0u);
  EXPECT_EQ(liste.find("#240312092308"), std::string::npos);  // the deleted one
  EXPECT_EQ(reihenfolge.back(), '\n');
  // The order file ends with a newline. It contains the byte 0xBF, but never directly before a
  // CRLF.
  EXPECT_NE(reihenfolge.find('\xBF'), std::string::npos);
  EXPECT_EQ(reihenfolge.find("\xBF\r\n"), std::string::npos);
  // The workbook's material picker lists them in the new order.
  const MaterialZeilen danach = LadeWerkMaterialien(daten(), kDemoWerkId);
  // Brechsand is deleted and the copy was moved below its source, so the workbook sees these four
  // in this order.
  EXPECT_EQ(Namen(danach),
            (std::vector<std::string>{"Splitt 2/8", "Kopie von Splitt 2/8", "Edelsplitt", "Schottertragschicht"}));

  // A second plant pastes it: its own id, no plant-typical composition.
  app()->Daten().werkId = "777";
  {
    CMaterialienDlg zweites(app()->Daten(), app()->ComboTexte());
    EXPECT_EQ(zweites.Liste()->topLevelItemCount(), 0);
    // The clipboard still holds Edelsplitt from the first dialog, so pasting here is accepted.
    Klicke(Kind(&zweites, "einfuegen"));
    ASSERT_EQ(zweites.Liste()->topLevelItemCount(), 1);
    EXPECT_EQ(zweites.Liste()->topLevelItem(0)->text(3), QStringLiteral("Edelsplitt"));
    CMaterialDaten eingefuegt;
    ASSERT_TRUE(eingefuegt.LeseDatei(zweites.Zeilen()[0]->HoleDateipfad()));
    // The pasted file takes the new plant's id. Its plant-typical composition is emptied, while
    // regulation 001 stays relevant.
    EXPECT_EQ(eingefuegt.HoleWert("WERK_ID"), "777");
    EXPECT_EQ(eingefuegt.HoleWert("WERKTYP_KORNZUSAMMENSETZUNG"), "");
    EXPECT_EQ(eingefuegt.HoleVorschriftWert("001", "RELEVANT"), "1");
    zweites.reject();
  }
  // Even though the dialog was rejected, the loader for plant 777 finds the pasted material.
  EXPECT_EQ(Namen(LadeWerkMaterialien(daten(), "777")), std::vector<std::string>{"Edelsplitt"});
}

// Every failed write is reported naming the file, and the rows show what the files hold.
// A name pasted with line breaks stays one line of the material file: the lines after the break
// never become keys or regulation blocks.
TEST_F(MaterialienDlgTest, EingefuegterNameMitZeilenumbruchBleibtEineZeile) {
  ASSERT_TRUE(Starte());
  CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
  dlg.show();
  Waehle(dlg.Liste(), 0);
  const fs::path datei = dlg.Zeilen()[0]->HoleDateipfad();
  BeiDialog<CMaterialDlg>(&dlg, [](CMaterialDlg* m) {
    // Pastes text with CRLF line breaks. The line edit turns each break into a single blank, as
    // the next check shows.
    uitest::FuegeEin(Kind<QLineEdit>(m, "bezeichnung"),
                     QStringLiteral("Splitt 2/8\r\nVORSCHRIFT_START\r\nID=999\r\nVORSCHRIFT_STOPP"));
    EXPECT_EQ(Kind<QLineEdit>(m, "bezeichnung")->text(),
              QStringLiteral("Splitt 2/8 VORSCHRIFT_START ID=999 VORSCHRIFT_STOPP"));
    Klicke(Kind(m, "ok"));
  });
  Klicke(Kind(&dlg, "aendern"));
  const std::string bytes = Bytes(datei);
  // After saving, the file uses only CRLF endings. No regulation 999 appears, and the count of
  // lines with the block marker equals the number of regulation blocks read back.
  EXPECT_TRUE(NurCrLfZeilenenden(bytes));
  CMaterialDaten gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(datei));
  EXPECT_EQ(gelesen.Vorschriften().count("999"), 0u);
  EXPECT_EQ(ZeilenMit(bytes, "VORSCHRIFT_START"), static_cast<int>(gelesen.Vorschriften().size())) << bytes;
  EXPECT_EQ(ZeilenMit(bytes, "ID=999"), 0) << bytes;
  EXPECT_NE(bytes.find("BEZEICHNUNG=Splitt 2/8 VORSCHRIFT_START ID=999 VORSCHRIFT_STOPP\r\n"), std::string::npos)
      << bytes;
  EXPECT_EQ(dlg.Liste()->topLevelItem(0)->text(3),
            QStringLiteral("Splitt 2/8 VORSCHRIFT_START ID=999 VORSCHRIFT_STOPP"));
}

// Names typed with blanks at either end are stored as typed, and the material program started
// again shows them as typed in the list and in the material dialog.
TEST_F(MaterialienDlgTest, NamenMitLeerzeichenAmRandBleibenWieGetippt) {
  // The name has a blank at each end. The printed name has two trailing blanks.
  const QString name = QStringLiteral(" Splitt 2/8 ");
  const QString druckname = QStringLiteral("Edelsplitt 2/8  ");
  fs::path datei;
  {
    ASSERT_TRUE(Starte());
    CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
    dlg.show();
    Waehle(dlg.Liste(), 0);
    datei = dlg.Zeilen()[0]->HoleDateipfad();
    BeiDialog<CMaterialDlg>(&dlg, [&](CMaterialDlg* m) {
      Kind<QLineEdit>(m, "bezeichnung")->clear();
      QTest::keyClicks(Kind<QLineEdit>(m, "bezeichnung"), name);
      Kind<QLineEdit>(m, "druckname")->clear();
      QTest::keyClicks(Kind<QLineEdit>(m, "druckname"), druckname);
      Klicke(Kind(m, "ok"));
    });
    Klicke(Kind(&dlg, "aendern"));
    // The stored line keeps both blanks of the name exactly as typed.
    EXPECT_NE(Bytes(datei).find("BEZEICHNUNG= Splitt 2/8 \r\n"), std::string::npos) << Bytes(datei);
    // Ending the program and starting it again means the next phase reads the stored files rather
    // than any state held in memory.
    app()->ExitInstance();
  }
  ASSERT_TRUE(Starte());
  CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
  dlg.show();
  // The row is found by the exact name, blanks included, and it belongs to the same file as
  // before.
  const int zeile = ZeileMit(dlg.Liste(), name);
  EXPECT_EQ(dlg.Zeilen()[zeile]->HoleDateipfad(), datei);
  Waehle(dlg.Liste(), zeile);
  bool gesehen = false;
  BeiDialog<CMaterialDlg>(&dlg, [&](CMaterialDlg* m) {
    gesehen = true;
    EXPECT_EQ(Kind<QLineEdit>(m, "bezeichnung")->text(), name);
    EXPECT_EQ(Kind<QLineEdit>(m, "druckname")->text(), druckname);
    Klicke(Kind(m, "abbrechen"));
  });
  Klicke(Kind(&dlg, "aendern"));
  EXPECT_TRUE(gesehen);
}

// The grading standard is a choice of the drop-down list, not typed text: stored with blanks or a
// tab after it (by hand, or by another program), it still selects its entry, and OK keeps it.
TEST_F(MaterialienDlgTest, DieKorngroessenNormMitLeerzeichenDahinterWaehltIhrenEintrag) {
  const fs::path datei = materialien() / "#240312090512.material";
  std::string original;
  ASSERT_TRUE(ReadTextFile(datei, original));
  // Three stored forms of the standard: one trailing blank, two trailing blanks, and a trailing
  // tab.
  for (const char* gespeichert : {"DIN EN 933-10 ", "DIN EN 933-1  ", "DIN EN 933-10\t"}) {
    SCOPED_TRACE(std::string("\"") + gespeichert + "\"");
    std::string text = original;
    // Removes any KGV_DIN line that follows a newline. The erased length, next newline minus pos,
    // covers the key line together with its own newline, starting one past pos.
    const std::size_t pos = text.find("\nKGV_DIN=");
    if (pos != std::string::npos) text.erase(pos + 1, text.find('\n', pos + 1) - pos);
    // The new KGV_DIN line goes right after the file's first line.
    text.insert(text.find('\n') + 1, std::string("KGV_DIN=") + gespeichert + "\n");
    ASSERT_TRUE(WriteTextFile(datei, text));
    // The entry the combo box must select is the stored value trimmed, e.g. "DIN EN 933-1  "
    // becomes "DIN EN 933-1".
    const QString eintrag = QString::fromStdString(Trim(gespeichert));
    ASSERT_TRUE(Starte());
    {
      CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
      dlg.show();
      // The row is located by file path, since the row order is not fixed here.
      for (int i = 0; i < dlg.Liste()->topLevelItemCount(); ++i)
        if (dlg.Zeilen()[static_cast<std::size_t>(i)]->HoleDateipfad() == datei) Waehle(dlg.Liste(), i);
      bool gesehen = false;
      BeiDialog<CMaterialDlg>(&dlg, [&](CMaterialDlg* m) {
        gesehen = true;
        EXPECT_EQ(Kind<QComboBox>(m, "kgvDin")->currentText(), eintrag);
        // A change elsewhere, so that OK writes the material.
        QTest::keyClicks(Kind<QLineEdit>(m, "gesteinsart"), QStringLiteral(" x"));
        CMeldungsAntwort ja([](const Meldung&) { return QMessageBox::Yes; });
        Klicke(Kind(m, "ok"));
      });
      Klicke(Kind(&dlg, "aendern"));
      EXPECT_TRUE(gesehen);
    }
    app()->ExitInstance();
    CMaterialDaten geschrieben;
    ASSERT_TRUE(geschrieben.LeseDatei(datei));
    // After OK the file holds the trimmed entry, without the trailing blank or tab it was read
    // with.
    EXPECT_EQ(geschrieben.HoleWert("KGV_DIN"), eintrag.toStdString()) << Bytes(datei);
  }
}

// Names longer than their fields open showing their beginning, as a user reads them: the printed
// name, the internal name, the rock type and the composition.
TEST_F(MaterialienDlgTest, LangeNamenZeigenIhrenAnfang) {
  const fs::path datei = materialien() / "#240312090512.material";
  std::string text;
  ASSERT_TRUE(ReadTextFile(datei, text));
  const std::string lang =
      ", gewaschen, für Asphaltdeckschichten und Oberflächenbehandlungen nach den Technischen "
      "Lieferbedingungen, aus dem Bruch Hohenfels Sohle 3, Lieferkörnung nach Vereinbarung";
  const std::pair<const char*, const char*> felder[] = {{"GESTEINSKOERNUNG_AUSDRUCK=", "druckname"},
                                                        {"BEZEICHNUNG=", "bezeichnung"},
                                                        {"WERKUNABH_GESTEINSART=", "gesteinsart"},
                                                        {"WERKTYP_KORNZUSAMMENSETZUNG=", "kornzusammensetzung"}};
  std::string zeilen;
  for (const auto& [key, feld] : felder) {
    // Same removal as before, once for each key, so each key appears only once after the insert.
    const std::size_t pos = text.find(std::string("\n") + key);
    if (pos != std::string::npos) text.erase(pos + 1, text.find('\n', pos + 1) - pos);
    // The composition gets a long list of sieve/passing pairs. Every other field gets "Anfang",
    // its field name and the long tail, so each field's text is distinct.
    const std::string wert = std::string(key) == "WERKTYP_KORNZUSAMMENSETZUNG="
                                 ? "0.063 2|1 5|2 9|4 21|5.6 30|8 45|11.2 70|16 92|22.4 99|31.5 100|45 100|63 100"
                                 : std::string("Anfang ") + feld + lang;
    zeilen += key + wert + "\n";
  }
  // All four lines are inserted after the file's first line.
  text.insert(text.find('\n') + 1, zeilen);
  ASSERT_TRUE(WriteTextFile(datei, text));
  ASSERT_TRUE(Starte());

  CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
  dlg.show();
  for (int i = 0; i < dlg.Liste()->topLevelItemCount(); ++i)
    if (dlg.Zeilen()[static_cast<std::size_t>(i)]->HoleDateipfad() == datei) Waehle(dlg.Liste(), i);
  bool gesehen = false;
  BeiDialog<CMaterialDlg>(&dlg, [&](CMaterialDlg* m) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    for (const auto& [key, name] : felder) {
      auto* feld = Kind<QLineEdit>(m, name);
      // Each text must really be wider than its field, otherwise the check on the start would
      // prove nothing.
      ASSERT_GT(feld->fontMetrics().horizontalAdvance(feld->text()), feld->width()) << name << ": fits anyway";
      // The cursor sits at position 0, and the cursor rectangle lies within two average character
      // widths of the left edge, so the text is shown from its beginning.
      EXPECT_EQ(feld->cursorPosition(), 0) << name;
      // The first letter stands where a short text would begin.
      EXPECT_LT(feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                feld->fontMetrics().averageCharWidth() * 2)
          << name;
    }
    Screenshot(m, "sortel_material_lange_namen.png");
    gesehen = true;
    Klicke(Kind(m, "abbrechen"));
  });
  Klicke(Kind(&dlg, "aendern"));
  EXPECT_TRUE(gesehen);
}

TEST_F(MaterialienDlgTest, FehlgeschlageneSchreibvorgaengeWerdenGemeldet) {
  ASSERT_TRUE(Starte());
  std::vector<std::string> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text.toStdString());
    return QMessageBox::Ok;
  });
  const std::string listeVorher = Bytes(materialien() / "#240312081530.werkSortels");
  {
    CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
    // A failing writer handed to the dialog, so that every file the dialog writes fails, as the
    // checks show.
    FailingWriter kaputt(0);
    dlg.SetzeSchreiber(&kaputt);
    Klicke(Kind(&dlg, "neu"));
    // When the new material cannot be written, no row is added (the count stays at three) and one
    // message is shown.
    EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 3);
    ASSERT_EQ(meldungen.size(), 1u);

    // A changed material that cannot be written keeps the row as the file has it.
    Waehle(dlg.Liste(), 0);
    const std::string alt = dlg.Liste()->topLevelItem(0)->text(3).toStdString();
    BeiDialog<CMaterialDlg>(&dlg, [](CMaterialDlg* m) {
      Kind<QLineEdit>(m, "bezeichnung")->setText(QStringLiteral("neu"));
      Klicke(Kind(m, "ok"));
    });
    Klicke(Kind(&dlg, "aendern"));
    // Because the write failed, the row keeps the name the file still has, and the message names
    // the ".material" file.
    EXPECT_EQ(dlg.Liste()->topLevelItem(0)->text(3).toStdString(), alt);
    EXPECT_NE(meldungen.back().find(".material"), std::string::npos) << meldungen.back();

    // Closing writes the list and the order file only when they changed: a moved row.
    meldungen.clear();
    Waehle(dlg.Liste(), 0);
    Klicke(Kind(&dlg, "runter"));
    Klicke(Kind(&dlg, "beenden"));
    // The moved row makes both files differ from the rows, so closing tries both. Each failure is
    // reported, the list first and then the order file.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[0].find("werkSortels"), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[1].find("#reihenfolge_werkid_240312081530"), std::string::npos) << meldungen[1];
    // The writer is cleared before the block ends. kaputt is declared after dlg, so it is
    // destroyed first.
    dlg.SetzeSchreiber(nullptr);
  }
  // The failed writes left the list file byte for byte as it was before the test.
  EXPECT_EQ(Bytes(materialien() / "#240312081530.werkSortels"), listeVorher);
}

// The list and the order file tell the workbook the same rows, and a new material is one the list
// names: with any file of such a save write-protected, the save is refused before the first file is
// written, told, and no file of it changes.
TEST_F(MaterialienDlgTest, EinSchreibgeschuetztesGliedEinerSpeicherungLaesstAlleUnveraendert) {
  const fs::path liste = materialien() / "#240312081530.werkSortels";
  const fs::path reihenfolge = materialien() / "#reihenfolge_werkid_240312081530";
  // One save scenario: the files it would write, and the user steps that trigger it.
  struct Speicherung {
    const char* name;
    std::vector<fs::path> dateien;
    void (*tue)(CMaterialienDlg& dlg);
  };
  const std::vector<Speicherung> speicherungen = {
      {"closing after a move",
       {liste, reihenfolge},
       [](CMaterialienDlg& dlg) {
         Waehle(dlg.Liste(), 0);
         Klicke(Kind(&dlg, "runter"));
         Klicke(Kind(&dlg, "beenden"));
       }},
      {"a new material", {liste}, [](CMaterialienDlg& dlg) { Klicke(Kind(&dlg, "neu")); }},
      {"a duplicate",
       {liste},
       [](CMaterialienDlg& dlg) {
         Waehle(dlg.Liste(), 0);
         Klicke(Kind(&dlg, "duplizieren"));
       }},
      {"deleting",
       {liste},
       [](CMaterialienDlg& dlg) {
         Waehle(dlg.Liste(), 0);
         Klicke(Kind(&dlg, "loeschen"));
       }},
  };
  for (const Speicherung& sp : speicherungen) {
    // Each file of each scenario is made read-only in turn, with the program started fresh for
    // every case.
    for (const fs::path& geschuetzt : sp.dateien) {
      SCOPED_TRACE(std::string(sp.name) + ", " + geschuetzt.filename().string() + " write-protected");
      const auto vorher = testdaten::AlleDateien(materialien());
      ASSERT_EQ(::chmod(geschuetzt.c_str(), 0444), 0);
      ASSERT_TRUE(Starte());
      std::vector<std::string> meldungen;
      {
        // The question before deleting is answered Yes and not counted.
        CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
          // Questions are answered Yes and not recorded, so only error messages are counted.
          if (m.icon == QMessageBox::Question) return QMessageBox::Yes;
          meldungen.push_back(m.text.toStdString());
          return QMessageBox::Ok;
        });
        CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
        sp.tue(dlg);
        // The refused save leaves all three rows in place. Exactly one message names the protected
        // file and says there is no write permission.
        EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 3);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find(geschuetzt.string()), std::string::npos) << meldungen[0];
        EXPECT_NE(meldungen[0].find("Keine Schreibberechtigung"), std::string::npos) << meldungen[0];
      }
      app()->ExitInstance();
      // The file is made writable again before the directory is compared. The snapshot must match
      // completely: no file was written, renamed or created.
      ASSERT_EQ(::chmod(geschuetzt.c_str(), 0644), 0);
      EXPECT_EQ(testdaten::AlleDateien(materialien()), vorher);
    }
  }
}

// Opening and closing without a change writes neither the list nor the order file; a list whose
// lines end in a lone CR, or that lost its first line "v0", shows every material it names and
// stays as it is.
TEST_F(MaterialienDlgTest, OhneAenderungWirdNichtsGeschriebenUndJedesMaterialBleibt) {
  const fs::path liste = materialien() / "#240312081530.werkSortels";
  const fs::path reihenfolge = materialien() / "#reihenfolge_werkid_240312081530";
  const std::string demo = Bytes(liste);
  // The demo list as shipped, the same list with lone-CR line endings, and the list without its
  // first line.
  const std::vector<std::string> formen = {demo, testdaten::MitZeilenende(demo, "\r"), testdaten::OhneErsteZeile(demo)};
  for (const std::string& form : formen) {
    ASSERT_TRUE(WriteFileAtomic(liste, form));
    // The inodes are taken before starting. Along with the bytes, an unchanged inode shows that
    // the file was not replaced.
    const auto inodeListe = testdaten::Inode(liste);
    const auto inodeReihenfolge = testdaten::Inode(reihenfolge);
    ASSERT_TRUE(Starte());
    {
      CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
      EXPECT_EQ(Zeilen(dlg.Liste()).size(), 3u);
      Klicke(Kind(&dlg, "beenden"));
    }
    app()->ExitInstance();
    EXPECT_EQ(Bytes(liste), form);
    EXPECT_EQ(testdaten::Inode(liste), inodeListe);
    EXPECT_EQ(testdaten::Inode(reihenfolge), inodeReihenfolge);
    // The workbook's picker sees the same three.
    EXPECT_EQ(LadeWerkMaterialien(daten(), kDemoWerkId).size(), 3u);
  }
}

// A line as long as a damaged file in the material list: named in a few words, the list left
// untouched while nothing changes, and put back byte for byte when a new material is listed.
TEST_F(MaterialienDlgTest, EineRiesigeZeileBleibtWieSieStand) {
  const fs::path liste = materialien() / "#240312081530.werkSortels";
  // One line of 8 << 20 = 8388608 'x' bytes between two non-ASCII bytes, 8388610 bytes in all,
  // placed as the list's second line.
  const std::string riesig = "\xE4" + std::string(8 << 20, 'x') + "\xBF";
  const std::string demo = Bytes(liste);
  const std::size_t zweite = demo.find("\r\n") + 2;
  const std::string form = demo.substr(0, zweite) + riesig + "\r\n" + demo.substr(zweite);
  ASSERT_TRUE(WriteFileAtomic(liste, form));
  const auto inode = testdaten::Inode(liste);
  std::vector<QString> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text);
    return QMessageBox::Ok;
  });
  ASSERT_TRUE(Starte());
  {
    CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
    // The huge line names no material, so the three demo materials are still shown. Closing
    // without a change leaves the file and its inode untouched.
    EXPECT_EQ(Zeilen(dlg.Liste()).size(), 3u);
    Klicke(Kind(&dlg, "beenden"));
  }
  app()->ExitInstance();
  EXPECT_EQ(Bytes(liste), form);
  EXPECT_EQ(testdaten::Inode(liste), inode);
  // It is reported once, in under 1000 characters. The message quotes the line's first 80
  // characters followed by an ellipsis, and gives its length of 8388610 in bytes.
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_LT(meldungen[0].size(), 1000) << meldungen[0].toStdString();
  EXPECT_TRUE(meldungen[0].contains(QStringLiteral("ä") + QString(79, QLatin1Char('x')) + QStringLiteral("…")));
  EXPECT_TRUE(meldungen[0].contains(QString::number(riesig.size()) + QStringLiteral(" Byte")));

  ASSERT_TRUE(Starte());
  {
    CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
    // A new material forces the list to be written. The huge line is written back unchanged
    // between its CRLFs.
    Klicke(Kind(&dlg, "neu"));
    EXPECT_EQ(Zeilen(dlg.Liste()).size(), 4u);
    Klicke(Kind(&dlg, "beenden"));
  }
  app()->ExitInstance();
  const std::string danach = Bytes(liste);
  EXPECT_NE(danach, form);
  EXPECT_NE(danach.find("\r\n" + riesig + "\r\n"), std::string::npos);
  // The second start reports the huge line again, which makes two messages in all.
  EXPECT_EQ(meldungen.size(), 2u);  // named again at the next start
}

// Cancel after a sieve step leaves the material as it was, but position and widths are kept.
TEST_F(MaterialienDlgTest, AbbrechenNachSiebschritt) {
  ASSERT_TRUE(Starte());
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
  const std::string vorher = material.ErzeugeText();
  // The dialog edits the copy, and the original material's text is compared after the dialog
  // closes.
  CMaterialDaten kopie(material);
  {
    CMaterialDlg dlg(app()->Daten(), app()->ComboTexte(), kopie);
    BeiDialog<CMaterialDlg>(&dlg, [](CMaterialDlg* m) {
      // The stored tower is chosen again, the check box reproduces it.
      BeiDialog<CSiebeDlg>(m, [](CSiebeDlg* s) {
        // The stored tower is read back as d = 8 and D = 11, with the box unchecked, so reopening
        // reproduces the same tower.
        EXPECT_EQ(s->KleinD()->currentText(), QStringLiteral("8"));
        EXPECT_EQ(s->GrossD()->currentText(), QStringLiteral("11"));
        EXPECT_FALSE(s->AlleOberhalb2D()->isChecked());
        s->GrossD()->setCurrentIndex(s->GrossD()->findText(QStringLiteral("16")));
        Klicke(Kind(s, "ok"));
      });
      Klicke(Kind(m, "siebeBearbeiten"));
      // Changing D to 16 in the sieve dialog updates the d/D label before the cancel.
      EXPECT_EQ(Kind<QLabel>(m, "dD")->text(), QStringLiteral("8/16"));
      Klicke(Kind(m, "abbrechen"));
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
  }
  EXPECT_EQ(material.ErzeugeText(), vorher);
  // Even after cancelling, the window place is kept under "sortel/dlgpos1" and the widths are kept
  // under the material file's stem.
  EXPECT_FALSE(CKalmoraApp::Profile()->value(QStringLiteral("sortel/dlgpos1")).toString().isEmpty());
  EXPECT_EQ(app()->Daten().spaltenbreiten.count("#240312090512"), 1u);
}

// The material dialog left at 1600x1000 or beside the screen comes back fitted to the screen it
// opens on, OK and "Abbrechen" in reach; a place that fits stays as it was.
TEST_F(MaterialienDlgTest, GespeicherterPlatzPasstAufDenBildschirm) {
  ASSERT_TRUE(Starte());
  // Places stored as left, top, right and bottom: far too large, entirely off-screen, reaching
  // past the bottom-right edge, and a 600 by 600 box at x 1700.
  const char* const faelle[] = {"0 0 2600 1500", "-3000 -2000 -2000 -1200", "1500 900 2400 1600", "1700 0 2300 600"};
  for (const char* gespeichert : faelle) {
    CKalmoraApp::Profile()->setValue(QStringLiteral("sortel/dlgpos1"), QString::fromLatin1(gespeichert));
    CMaterialDaten material;
    ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
    CMaterialDlg dlg(app()->Daten(), app()->ComboTexte(), material);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(uitest::GanzAufDemBildschirm(&dlg)) << gespeichert;
    EXPECT_GE(dlg.width(), dlg.minimumSizeHint().width()) << gespeichert;
    for (const char* knopf : {"ok", "abbrechen"}) EXPECT_TRUE(Kind(&dlg, knopf)->isVisible()) << knopf;
    dlg.reject();
  }
  // A place that fits the screen stays as it was.
  CKalmoraApp::Profile()->setValue(QStringLiteral("sortel/dlgpos1"), QStringLiteral("100 80 1400 880"));
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
  CMaterialDlg dlg(app()->Daten(), app()->ComboTexte(), material);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  // The four numbers are read as left, top, right and bottom, so "100 80 1400 880" gives width
  // 1400 − 100 = 1300 and height 880 − 80 = 800.
  EXPECT_EQ(dlg.geometry(), QRect(100, 80, 1300, 800));
  dlg.reject();
}

TEST_F(MaterialienDlgTest, SiebeDlgVerlangtEinenTurm) {
  ASSERT_TRUE(Starte());
  CSiebeDlg dlg(app()->Daten().basistuerme, app()->Daten().nennkornsiebe);
  // The tower text matches no base tower, so no tower is selected and the d list stays empty.
  dlg.SetzeEingabe("0.063 gibt es nicht", "", {{"d", "0"}, {"D", "32"}});
  QString text;
  BeiDialog<CSiebeDlg>(&dlg, [&text](CSiebeDlg* s) {
    EXPECT_TRUE(s->Basistuerme()->selectedItems().isEmpty());
    EXPECT_EQ(s->KleinD()->count(), 0);
    uitest::BeantworteMeldung(QMessageBox::Ok, &text);
    // OK with incomplete data shows one message and keeps the dialog open. Only "abbrechen" closes
    // it, with Rejected.
    Klicke(Kind(s, "ok"));
    EXPECT_TRUE(s->isVisible());
    Klicke(Kind(s, "abbrechen"));
  });
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
  EXPECT_EQ(text, QStringLiteral("Daten sind unvollständig!"));
}

TEST_F(MaterialienDlgTest, Sollkurven) {
  ASSERT_TRUE(Starte());
  CMaterialDaten material;
  // The material's d/D of 0/32 limits the list to the curves for 0/32.
  material.Werte() = {{"KL_D", "0"}, {"GR_D", "32"}};
  CSollkurvenDlg dlg(systemDaten(), material);
  ASSERT_TRUE(dlg.LadeSollkurven());
  BeiDialog<CSollkurvenDlg>(&dlg, [](CSollkurvenDlg* s) {
    QTreeWidget* liste = s->Liste();
    ASSERT_EQ(liste->topLevelItemCount(), 4);  // the 0/32 curves only
    const int allgemein1 = ZeileMit(liste, QStringLiteral("Schottertragschicht 0/32 TL SoB"), 0);
    const int allgemein2 = ZeileMit(liste, QStringLiteral("Sieblinie A32/B32 DIN 1045-2"), 0);
    const int mdv = ZeileMit(liste, QStringLiteral("Sollbereich 0/32 TL SoB"), 0);
    EXPECT_EQ(liste->topLevelItem(mdv)->text(1), QStringLiteral("MDV"));
    EXPECT_EQ(liste->topLevelItem(allgemein1)->text(1), QStringLiteral("allg."));
    // Checking a second general curve unchecks the first one, so the last general curve checked
    // wins. The MDV curve can be checked alongside it.
    liste->topLevelItem(allgemein2)->setCheckState(0, Qt::Checked);
    liste->topLevelItem(allgemein1)->setCheckState(0, Qt::Checked);
    liste->topLevelItem(mdv)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(liste->topLevelItem(allgemein2)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(liste->topLevelItem(allgemein1)->checkState(0), Qt::Checked);
    Screenshot(s, "sortel_sollkurven.png");
    Klicke(Kind(s, "ok"));
  });
  ASSERT_EQ(dlg.exec(), QDialog::Accepted);
  const std::string wert = dlg.Wert();
  // The value starts with the checked general curve as "[0/32][name]". The MDV curve follows after
  // the kSepBF separator.
  EXPECT_EQ(wert.rfind("[0/32][Schottertragschicht 0/32 TL SoB]", 0), 0u);
  EXPECT_NE(wert.find(std::string(kSepBF) + "[0/32][Sollbereich 0/32 TL SoB]"), std::string::npos);

  // Reopened, the stored curves are checked.
  CSollkurvenDlg wieder(systemDaten(), material);
  ASSERT_TRUE(wieder.LadeSollkurven());
  wieder.SetzeWert(wert);
  BeiDialog<CSollkurvenDlg>(&wieder, [](CSollkurvenDlg* s) {
    int an = 0;
    for (int i = 0; i < s->Liste()->topLevelItemCount(); ++i)
      an += s->Liste()->topLevelItem(i)->checkState(0) == Qt::Checked;
    // Feeding the stored value back checks exactly the two curves it names.
    EXPECT_EQ(an, 2);
    Klicke(Kind(s, "abbrechen"));
  });
  wieder.exec();

  // Without the "#sollkurven" file, loading reports failure.
  fs::remove(systemDaten() / "#sollkurven");
  CSollkurvenDlg ohne(systemDaten(), material);
  EXPECT_FALSE(ohne.LadeSollkurven());
}

}  // namespace
}  // namespace kalmora
