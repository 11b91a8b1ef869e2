// The lab-number page and its dialogs, driven like a user on a copy of the demo plant.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "testing/TestTempDir.h"
#include "testing/ui/EinfuegeProbe.h"
#include "common/TextFile.h"
#include "common/ui/DialogMass.h"
#include "common/ui/RestrictEdit.h"
#include "common/ui/XDlg.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/LangeMeldungDlg.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LabNrAuswahlDlg.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/labnr/ui/LaborNrAllgemeinesDlg.h"
#include "werk/labnr/ui/LaborNrNeuDlg.h"
#include "werk/labnr/ui/MaterialienWDlg.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/PP_1.h"

namespace kalmora {

namespace fs = std::filesystem;
using labnrtest::BeiDialog;
using labnrtest::Klicke;
using labnrtest::Screenshot;

namespace {

// The plant's index of lab-number files in the lab-number folder. The tests check it for added and
// removed file names.
const char* const kIndex = "#240312081530.werkLabnrs";

// A failed read is marked as a test failure but still returns the, possibly empty, text, so the
// calling check goes on.
std::string Lies(const fs::path& pfad) {
  std::string text;
  EXPECT_TRUE(kalmora::ReadTextFile(pfad, text)) << pfad;
  return text;
}

// Picks the material of the given row in the open picker and confirms.
void WaehleMaterial(QObject* kontext, int zeile) {
  // Only registers the handler. The picker opens when the caller clicks the material button, which
  // every caller does right after.
  BeiDialog<CMaterialienWDlg>(kontext, [zeile](CMaterialienWDlg* picker) {
    picker->Liste()->setCurrentItem(picker->Liste()->topLevelItem(zeile));
    Klicke(picker->AuswaehlenButton());
  });
}

class LaborNrSeiteTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  // Removes the remembered list settings so column widths and sorting from earlier runs don't
  // carry over. The fixed size of 900 by 500 keeps the pixel positions repeatable.
  void SetUp() override {
    LaborNrTestUmgebung::SetUp();
    CKalmoraApp::Profile()->remove(QStringLiteral("LaborNrListe"));
    seite = std::make_unique<CPP_1>(*sitzung);
    seite->resize(900, 500);
    seite->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(seite.get()));
  }
  void TearDown() override {
    // The page is built on *sitzung and is released before the environment tears down.
    seite.reset();
    LaborNrTestUmgebung::TearDown();
  }
  fs::path ordner() const { return daten() / "#daten/#labornummern"; }
  CLabNrListCtrl* liste() const { return seite->Liste(); }

  // Texts of one column, from top to bottom in display order.
  std::vector<std::string> Spalte(int spalte) const {
    std::vector<std::string> texte;
    for (int i = 0; i < liste()->Zeilen(); ++i) texte.push_back(liste()->Text(i, spalte).toStdString());
    return texte;
  }
  // Row of the first record whose LABORNUMMER equals the given number, or -1 if there is none.
  int ZeileVon(const std::string& nummer) const {
    for (int i = 0; i < liste()->Zeilen(); ++i) {
      if (liste()->LaborNr(i)->HoleWert("LABORNUMMER") == nummer) return i;
    }
    return -1;
  }
  // Counts only .labnr files, so the index and files moved aside as .DELETED are not included.
  std::vector<fs::path> LabnrDateien() const {
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(ordner()))
      if (e.path().extension() == ".labnr") dateien.push_back(e.path());
    return dateien;
  }

  // The plant opened anew on the files as they are now, as the next start of the workbook.
  void OeffneNeu() {
    // The page refers to the old session, so it goes before that session is replaced.
    seite.reset();
    sitzung = std::make_unique<CWerkSitzung>(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung->OeffneWerk(daten() / labnrtest::kWerkDatei, meldung)) << meldung;
    sitzung->LadeLaborNummern();
    seite = std::make_unique<CPP_1>(*sitzung);
    seite->resize(900, 500);
    seite->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(seite.get()));
  }

  std::unique_ptr<CPP_1> seite;
};

}  // namespace

TEST_F(LaborNrSeiteTest, ListsTheDemoLabNumbersInReverseIndexOrder) {
  // Five demo lab numbers, the highest first.
  EXPECT_EQ(Spalte(1),
            (std::vector<std::string>{"24/HO-24-005", "24/HO-24-004", "24/HO-24-003", "24/HO-24-002", "24/HO-24-001"}));
  EXPECT_EQ(Spalte(2)[4], "03.04.2024");
  EXPECT_EQ(Spalte(3)[2], "0/2 Brechsand");
  EXPECT_EQ(Spalte(4), (std::vector<std::string>{"", "", "OK", "", "OK"}));
  EXPECT_EQ(Spalte(5)[0], "Körnung augenscheinlich gleichmäßig{{CR}}Probe erdfeucht");
  EXPECT_EQ(liste()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Jahr/Lab.-Nr."));
  // DialogBreite gives the width for 200 in the list's font.
  EXPECT_EQ(liste()->header()->sectionSize(3), DialogBreite(*liste(), 200));  // in this font
  // No row is selected at the start.
  EXPECT_EQ(liste()->AusgewaehlteZeile(), -1);

  // The "Stand" cell of a complete lab number is shaded, and its bars are drawn in their colours.
  const int zeile = ZeileVon("HO-24-003");
  // Pixel checks inside the "Stand" cell of HO-24-003, taken from a grab of the viewport.
  const QRect stand = liste()->visualRect(liste()->model()->index(zeile, kSpalteStand));
  const QImage bild = liste()->viewport()->grab().toImage();
  EXPECT_EQ(bild.pixelColor(stand.right() - 4, stand.bottom() - 2), QColor(192, 211, 255));  // below the bars
  // The geometric bar "99" comes first: white cells in a dark blue frame.
  EXPECT_EQ(bild.pixelColor(stand.left() + 21, stand.top() + 5), QColor(0, 0, 127));
  EXPECT_EQ(bild.pixelColor(stand.left() + 24, stand.top() + 7), QColor(255, 255, 255));
  Screenshot(seite.get(), "labornummern_seite.png");
}

TEST_F(LaborNrSeiteTest, NewLabNumberForADemoMaterialIsWrittenAndIndexed) {
  // The new lab number is expected to take this row's place.
  liste()->WaehleZeile(2);
  const auto vorher = LabnrDateien();
  BeiDialog<CLaborNrNeuDlg>(seite.get(), [](CLaborNrNeuDlg* dlg) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Neue Labornummer"));
    EXPECT_TRUE(dlg->LaborNrEdit()->isEnabled());
    EXPECT_TRUE(dlg->MaterialButton()->isEnabled());
    // OK stays disabled until a material is picked.
    EXPECT_FALSE(dlg->OkButton()->isEnabled());
    // The material names come from the material: they look read-only and Tab passes them by.
    for (QLineEdit* feld : {dlg->InternEdit(), dlg->DruckEdit()}) {
      EXPECT_TRUE(feld->isReadOnly());
      EXPECT_FALSE(feld->focusPolicy() & Qt::TabFocus);
      EXPECT_EQ(feld->palette().color(QPalette::Base), feld->palette().color(QPalette::Window));
    }
    dlg->LaborNrEdit()->setFocus();
    QTest::keyClick(dlg->LaborNrEdit(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), dlg->InternEdit());
    EXPECT_NE(QApplication::focusWidget(), dlg->DruckEdit());
    QTest::keyClicks(dlg->LaborNrEdit(), QStringLiteral("HO-24/006"));  // "/" is not taken
    EXPECT_EQ(dlg->LaborNrEdit()->text(), QStringLiteral("HO-24006"));
    dlg->LaborNrEdit()->clear();
    QTest::keyClicks(dlg->LaborNrEdit(), QStringLiteral("HO-24-006"));
    WaehleMaterial(dlg, 2);  // the order file puts Brechsand third
    // This click opens the picker, whose handler was registered on the line before.
    Klicke(dlg->MaterialButton());
    EXPECT_EQ(dlg->InternEdit()->text(), QStringLiteral("0/2 Brechsand"));
    EXPECT_EQ(dlg->DruckEdit()->text(), QStringLiteral(""));
    EXPECT_TRUE(dlg->OkButton()->isEnabled());
    Screenshot(dlg, "labornummer_neu.png");
    Klicke(dlg->OkButton());
  });
  // Clicking "Neu" opens the dialog and runs the handler above to its end.
  Klicke(seite->NeuButton());
  EXPECT_TRUE(meldungen.empty());

  // Inserted at the selected row's place and selected.
  EXPECT_EQ(liste()->AusgewaehlteZeile(), 2);
  CLaborNr* nr = liste()->LaborNr(2);
  ASSERT_NE(nr, nullptr);
  EXPECT_EQ(liste()->Text(2, 1), QStringLiteral("?"
                                                "?/HO-24-006"));

  const auto nachher = LabnrDateien();
  ASSERT_EQ(nachher.size(), vorher.size() + 1);
  const fs::path datei = nr->HoleDateipfad();
  EXPECT_EQ(datei.parent_path(), ordner());
  CLaborNr gelesen;
  // Reads the new file back on its own, apart from the list's record.
  ASSERT_TRUE(gelesen.LeseDatei(datei, "240312081530", {}));
  EXPECT_EQ(gelesen.HoleWert("LABORNUMMER"), "HO-24-006");
  EXPECT_EQ(gelesen.HoleWert("MATERIALBEZEICHNUNG"), "0/2 Brechsand");
  EXPECT_EQ(gelesen.HoleMaterial()->HoleWert("BEZEICHNUNG"), "Brechsand");
  EXPECT_FALSE(gelesen.HoleVorschriften()->empty());

  const std::string index = Lies(ordner() / kIndex);
  // The index ends with the new file's name and a line break, so the entry was added at the end.
  EXPECT_EQ(index.substr(index.size() - datei.filename().string().size() - 1), datei.filename().string() + "\n");
  EXPECT_EQ(sitzung->LaborNummern().LaborNrPfade().at("HO-24-006"), datei);

  // The same number again is refused; blanks only are incomplete.
  BeiDialog<CLaborNrNeuDlg>(seite.get(), [this](CLaborNrNeuDlg* dlg) {
    QTest::keyClicks(dlg->LaborNrEdit(), QStringLiteral("HO-24-006"));
    WaehleMaterial(dlg, 0);
    Klicke(dlg->MaterialButton());
    Klicke(dlg->OkButton());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Labornummer ist bereits vergeben!"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("neue Labornummer"));
    EXPECT_EQ(meldungen[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(dlg->isVisible());
    dlg->LaborNrEdit()->setText(QStringLiteral("   "));
    Klicke(dlg->OkButton());
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QString::fromUtf8("Angaben sind unvollständig!"));
    dlg->LaborNrEdit()->setText(QStringLiteral("ho-24-006"));  // differs in case only: accepted
    Klicke(dlg->OkButton());
  });
  Klicke(seite->NeuButton());
  EXPECT_EQ(meldungen.size(), 2u);
  EXPECT_EQ(LabnrDateien().size(), vorher.size() + 2);
  // 5 demo numbers plus HO-24-006 plus ho-24-006 gives 7.
  EXPECT_EQ(sitzung->LaborNummern().Anzahl(), 7u);

  // Deleting the new lab number moves its file aside and takes it out of the index.
  liste()->WaehleZeile(ZeileVon("HO-24-006"));
  // Answers "Yes" to the delete question.
  antworten = {QMessageBox::Yes};
  Klicke(seite->LoeschenButton());
  EXPECT_EQ(ZeileVon("HO-24-006"), -1);
  EXPECT_FALSE(fs::exists(datei));
  fs::path geloescht = datei;
  // Deleting renames the file with ".DELETED" added to its name; it does not remove it.
  geloescht += ".DELETED";
  ASSERT_TRUE(fs::exists(geloescht));
  EXPECT_NE(Lies(geloescht).find("LABORNUMMER=HO-24-006\n"), std::string::npos);
  EXPECT_EQ(Lies(ordner() / kIndex).find(datei.filename().string()), std::string::npos);
  EXPECT_EQ(meldungen.size(), 2u);
}

// A lab number that comes pasted or dropped meets the same rule as a typed one: the edit refuses a
// text with a character it would not take typed, and a text the program put there is refused at OK
// with a message naming the character; a soft hyphen makes no second "HO-24-001". Nothing is
// written in either case.
TEST_F(LaborNrSeiteTest, APastedLabNumberIsCheckedAsATypedOne) {
  const std::vector<fs::path> vorher = LabnrDateien();
  BeiDialog<CLaborNrNeuDlg>(seite.get(), [this](CLaborNrNeuDlg* dlg) {
    CRestrictEdit* edit = dlg->LaborNrEdit();
    int gefunden = 0;
    // gefunden is filled in by EinfuegenWieGetippt, and the test expects exactly one.
    EXPECT_TRUE(uitest::EinfuegenWieGetippt(dlg, &gefunden));
    EXPECT_EQ(gefunden, 1);
    for (const QString& text :
         {QString::fromUtf8("HO-24-200]x[y|z;@¿Ä"), QString::fromUtf8("HO-24-0\u00AD01"), QStringLiteral("HO 24")}) {
      for (const uitest::Weg weg : {uitest::Weg::Zwischenablage, uitest::Weg::Shift_Einfg, uitest::Weg::Ablegen}) {
        // Each text is tried through the clipboard, Shift+Insert and a drop, and each time the
        // edit must end up empty. The whole text is refused, not just the bad character.
        EXPECT_EQ(uitest::NachEingabe(edit, QString(), text, weg), QString()) << text.toStdString();
      }
    }
    WaehleMaterial(dlg, 0);
    Klicke(dlg->MaterialButton());
    const struct {
      QString nummer;
      const char* genannt;
    } faelle[] = {
        {QString::fromUtf8("HO-24-200]x[y|z;@¿Ä"), "enthält \"]\""},
        {QString::fromUtf8("HO-24-0\u00AD01"), "unsichtbarer Trennstrich (U+00AD)"},
        {QString::fromUtf8("HO-24-0\u200B01"), "U+200B"},
    };
    for (const auto& f : faelle) {
      meldungen.clear();
      // setText stands for a text put there by the program. Only OK's check can refuse it, and it
      // stays in the dialog.
      edit->setText(f.nummer);
      Klicke(dlg->OkButton());
      ASSERT_EQ(meldungen.size(), 1u) << f.nummer.toStdString();
      // The message must name the character, such as the "]" or the invisible character's code
      // point.
      EXPECT_NE(meldungen[0].text.toStdString().find(f.genannt), std::string::npos) << meldungen[0].text.toStdString();
      EXPECT_TRUE(dlg->isVisible());
    }
    // Closing without OK, so nothing is written and the file count stays the same.
    dlg->reject();
  });
  Klicke(seite->NeuButton());
  EXPECT_EQ(LabnrDateien().size(), vorher.size());
  // No row holds the first rejected number.
  EXPECT_EQ(ZeileVon("HO-24-200]x[y|z;@\xC2\xBF\xC3\x84"), -1);
}

// A soft hyphen pasted into "HO-24-001" makes no second lab number that reads "HO-24-001" in the list,
// the question and the report: the edit refuses it, and nothing is written.
TEST_F(LaborNrSeiteTest, APastedSoftHyphenMakesNoSecondLabNumber) {
  const std::vector<fs::path> vorher = LabnrDateien();
  BeiDialog<CLaborNrNeuDlg>(seite.get(), [](CLaborNrNeuDlg* dlg) {
    WaehleMaterial(dlg, 0);
    Klicke(dlg->MaterialButton());
    QApplication::clipboard()->setText(QString::fromUtf8("HO-24-0\u00AD01"));
    dlg->LaborNrEdit()->setFocus();
    // A real Ctrl+V in the focused edit, the way a user pastes.
    QTest::keyClick(dlg->LaborNrEdit(), Qt::Key_V, Qt::ControlModifier);
    Klicke(dlg->OkButton());
    // OK may already have closed the dialog. It is rejected only if it is still open.
    if (dlg->isVisible()) dlg->reject();
  });
  Klicke(seite->NeuButton());
  EXPECT_EQ(LabnrDateien().size(), vorher.size());
  int gleich = 0;
  for (int i = 0; i < liste()->Zeilen(); ++i) {
    std::string nummer = liste()->LaborNr(i)->HoleWert("LABORNUMMER");
    // Removes every soft hyphen's UTF-8 bytes before comparing, so a number that differs only by a
    // soft hyphen counts as the same.
    for (std::size_t p; (p = nummer.find("\xC2\xAD")) != std::string::npos;) nummer.erase(p, 2);
    if (nummer == "HO-24-001") ++gleich;
  }
  // Only the demo's own HO-24-001 reads that way.
  EXPECT_EQ(gleich, 1);
}

// HO-24-001's file is damaged, so the workbook does not load it: "Neu" and "Duplizieren" refuse its
// number all the same, naming the file and what is wrong with it, and write nothing. Once the file
// is mended there are never two files with one lab number.
TEST_F(LaborNrSeiteTest, ANumberHeldByAFileNotLoadedIsNotGivenAgain) {
  const fs::path datei = ordner() / "#240405101233.labnr";
  std::string ganz;
  ASSERT_TRUE(kalmora::ReadFileBytes(datei, ganz));
  ASSERT_NE(ganz.find("LABORNUMMER=HO-24-001\r\n"), std::string::npos);
  std::string binaer = ganz;
  // A NUL is put on the byte just before the VORSCHRIFTEN_START marker.
  binaer[ganz.find("VORSCHRIFTEN_START") - 1] = '\0';
  struct Fall {
    const char* name;
    std::string bytes;
    const char* grund;
  };
  // Each case damages HO-24-001's file in a different way. The expected reason text must appear in
  // the message.
  const Fall faelle[] = {
      {"cut in half", ganz.substr(0, ganz.size() / 2), "unvollständig"},
      {"cut before its material", ganz.substr(0, ganz.find("MATERIALDEF_START")), "unvollständig"},
      {"a NUL byte", binaer, "Binärdaten"},
  };
  const std::string index = Lies(ordner() / kIndex);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The damaged bytes are written and the plant is reopened, so HO-24-001 is no longer loaded.
    ASSERT_TRUE(kalmora::WriteFileAtomic(datei, fall.bytes));
    OeffneNeu();
    ASSERT_EQ(LaborNr("HO-24-001"), nullptr);
    const auto vorher = LabnrDateien();
    // anzahl is cumulative: 1 after "Neu" and 2 after "Duplizieren". The list is cleared at the
    // end of each case.
    const auto pruefeMeldung = [&](std::size_t anzahl) {
      ASSERT_EQ(meldungen.size(), anzahl);
      const QString text = meldungen.back().text;
      EXPECT_TRUE(text.startsWith(QStringLiteral("Die Labornummer ist bereits vergeben"))) << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("#240405101233.labnr"))) << text.toStdString();
      EXPECT_TRUE(text.contains(QString::fromUtf8(fall.grund))) << text.toStdString();
      EXPECT_EQ(meldungen.back().titel, QStringLiteral("neue Labornummer"));
      EXPECT_EQ(meldungen.back().icon, QMessageBox::Critical);
    };

    BeiDialog<CLaborNrNeuDlg>(seite.get(), [&](CLaborNrNeuDlg* dlg) {
      QTest::keyClicks(dlg->LaborNrEdit(), QStringLiteral("HO-24-001"));
      WaehleMaterial(dlg, 0);
      Klicke(dlg->MaterialButton());
      Klicke(dlg->OkButton());
      pruefeMeldung(1);
      EXPECT_TRUE(dlg->isVisible());
      dlg->reject();
    });
    Klicke(seite->NeuButton());

    liste()->WaehleZeile(ZeileVon("HO-24-002"));
    BeiDialog<CLaborNrNeuDlg>(seite.get(), [&](CLaborNrNeuDlg* dlg) {
      // A duplicate already has its material, so only the number is changed before OK.
      dlg->LaborNrEdit()->setText(QStringLiteral("HO-24-001"));
      Klicke(dlg->OkButton());
      pruefeMeldung(2);
      EXPECT_TRUE(dlg->isVisible());
      dlg->reject();
    });
    Klicke(seite->DuplizierenButton());

    EXPECT_EQ(LabnrDateien(), vorher);
    // The damaged HO-24-001 is missing from the list, which leaves 4 of the 5 demo rows.
    EXPECT_EQ(liste()->Zeilen(), 4);
    std::string jetzt;
    ASSERT_TRUE(kalmora::ReadFileBytes(datei, jetzt));
    // The damaged file keeps its bytes, and no second file with that number appears.
    EXPECT_EQ(jetzt, fall.bytes);
    EXPECT_EQ(Lies(ordner() / kIndex), index);
    meldungen.clear();
  }
}

// The material of HO-24-001 now only asks every test to be determined: "Material aktualisieren"
// names every verdict that changed, in a window that scrolls with its OK button in view.
TEST_F(LaborNrSeiteTest, MaterialUpdateNamesEveryChangedVerdictInAWindowThatScrolls) {
  const fs::path material = daten() / "#daten/#materialien/#240312090512.material";
  std::string text;
  ASSERT_TRUE(kalmora::ReadFileBytes(material, text));
  std::string neu;
  int gefordert = 0;
  // Each line holding "=gg|" keeps its key, but its value is replaced with one that only asks for
  // the test to be determined. gefordert counts the lines replaced.
  for (std::size_t anfang = 0; anfang < text.size();) {
    // For a last line without a line break, find gives npos, which is clamped to the text size.
    const std::size_t ende = std::min(text.find('\n', anfang), text.size());
    std::string zeile = text.substr(anfang, ende - anfang);
    if (const std::size_t gleich = zeile.find("=gg|"); gleich != std::string::npos) {
      zeile = zeile.substr(0, gleich) + "=||NURERMITTELN|NURERMITTELN|";
      ++gefordert;
    }
    // A line break is added back only where the original had one.
    neu += zeile + (ende < text.size() ? "\n" : "");
    anfang = ende + 1;
  }
  // More than four replaced lines, so at least the four tests checked below are among them.
  ASSERT_GT(gefordert, 4);
  ASSERT_TRUE(kalmora::WriteFileAtomic(material, neu));
  // Reopens the plant so the lab number sees the changed material.
  OeffneNeu();

  liste()->WaehleZeile(ZeileVon("HO-24-001"));
  BeiDialog<CLaborNrNeuDlg>(seite.get(), [](CLaborNrNeuDlg* dlg) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Material aktualisieren"));
    WaehleMaterial(dlg, 0);
    Klicke(dlg->MaterialButton());
    Klicke(dlg->OkButton());
  });
  Klicke(seite->MaterialButton());
  ASSERT_EQ(meldungen.size(), 1u);
  const Meldung meldung = meldungen[0];
  EXPECT_EQ(meldung.titel, QStringLiteral("Material aktualisieren"));
  // LA, frost, polishing and water absorption were judged; now only determined.
  for (const char* zeile : {"Los Angeles", "Frost", "Polier", "Wasseraufnahme"})
    EXPECT_TRUE(meldung.text.contains(QString::fromUtf8(zeile))) << zeile << "\n" << meldung.text.toStdString();
  EXPECT_GE(meldung.text.count(QStringLiteral(", jetzt ermittelt")), 4) << meldung.text.toStdString();
  EXPECT_FALSE(meldung.text.contains(QStringLiteral("weitere"))) << meldung.text.toStdString();

  // The message comes with its own display function. Calling that function at the end opens the
  // scrolling window, whose handler is registered first.
  ASSERT_TRUE(meldung.anzeige) << "shown in a plain message box";
  bool gesehen = false;
  BeiDialog<CLangeMeldungDlg>(seite.get(), [&](CLangeMeldungDlg* dlg) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Material aktualisieren"));
    EXPECT_EQ(dlg->Text()->toPlainText(), meldung.text);
    EXPECT_TRUE(dlg->Text()->isReadOnly());
    ASSERT_NE(dlg->Knopf(QMessageBox::Ok), nullptr);
    EXPECT_EQ(dlg->Knopf(QMessageBox::Yes), nullptr);
    EXPECT_TRUE(dlg->Knopf(QMessageBox::Ok)->isVisible());
    EXPECT_TRUE(dlg->Knopf(QMessageBox::Ok)->isDefault());
    Screenshot(dlg, "material_aktualisieren_urteile.png");
    gesehen = true;
    Klicke(dlg->Knopf(QMessageBox::Ok));
  });
  // Calling the display function runs the handler above, and the OK pressed there is its result.
  EXPECT_EQ(meldung.anzeige(meldung), QMessageBox::Ok);
  EXPECT_TRUE(gesehen);
}

// The "Stand" column is as wide as the bars of every row it shows (HO-24-003 has the longest),
// with no width remembered and with the narrower width an earlier start remembered.
TEST_F(LaborNrSeiteTest, TheStandColumnShowsEveryStatusBarWhole) {
  const auto pruefe = [this](const char* wie) {
    SCOPED_TRACE(wie);
    // The column is fitted when the rows are painted, so the check waits for painting to finish
    // first.
    QTest::qWait(20);  // the column fits when the rows are painted
    QApplication::processEvents();
    const QImage bild = liste()->viewport()->grab().toImage();
    for (int zeile = 0; zeile < liste()->Zeilen(); ++zeile) {
      const CLaborNr& nr = *liste()->LaborNr(zeile);
      const QRect stand = liste()->visualRect(liste()->model()->index(zeile, kSpalteStand));
      const std::vector<StatusBalken> balken =
          LegeStatusBalkenDerZelleAn(StatusBalkenTexte(nr), stand.left(), stand.top());
      // A row with nothing to show has no bars to check.
      if (balken.empty()) continue;
      // The drawing stops 2 pixels inside the cell's right edge.
      EXPECT_LE(balken.back().ende, stand.right() - 1) << nr.LaborNummer();
      // The last digit's cell is painted in its colour.
      const Rechteck& letzte = balken.back().zellen.back();
      const Rgb farbe = StatusFarbe(balken.back().ziffern.back());
      EXPECT_EQ(bild.pixelColor(letzte.rechts - 2, letzte.oben + 2), QColor(farbe.r, farbe.g, farbe.b))
          << nr.LaborNummer();
    }
  };
  pruefe("new profile");
  Screenshot(seite.get(), "labornummern_seite_stand.png");
  // Remembers a column narrower than the bars, then builds a new page that reads the saved state
  // and must still widen the column.
  liste()->header()->resizeSection(kSpalteStand, 100);
  liste()->SaveColumnState();
  seite.reset();
  seite = std::make_unique<CPP_1>(*sitzung);
  seite->resize(900, 500);
  seite->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(seite.get()));
  pruefe("width 100 remembered");
}

TEST_F(LaborNrSeiteTest, CancelledOrUnconfirmedDialogsChangeNothing) {
  const auto vorher = LabnrDateien();
  const std::string index = Lies(ordner() / kIndex);
  // Cancel in the picker, then in the dialog.
  BeiDialog<CLaborNrNeuDlg>(seite.get(), [](CLaborNrNeuDlg* dlg) {
    BeiDialog<CMaterialienWDlg>(dlg, [](CMaterialienWDlg* picker) {
      // The demo plant has three materials.
      ASSERT_EQ(picker->Liste()->topLevelItemCount(), 3);
      EXPECT_EQ(picker->Liste()->topLevelItem(0)->text(2), QStringLiteral("Edelsplitt"));
      EXPECT_EQ(picker->Liste()->topLevelItem(1)->text(3), QStringLiteral("Baustoffgemisch 0/32"));
      // Confirming without a selection does nothing.
      picker->Liste()->clearSelection();
      Klicke(picker->AuswaehlenButton());
      EXPECT_TRUE(picker->isVisible());
      Screenshot(picker, "material_auswaehlen.png");
      picker->reject();
    });
    Klicke(dlg->MaterialButton());
    // A cancelled picker leaves OK disabled and no material in the dialog.
    EXPECT_FALSE(dlg->OkButton()->isEnabled());
    EXPECT_EQ(dlg->m_material, nullptr);
    dlg->reject();
  });
  Klicke(seite->NeuButton());

  // Duplicate, cancelled: no new file.
  liste()->WaehleZeile(0);
  // This handler is for the duplicate dialog, which is closed unconfirmed.
  BeiDialog<CLaborNrNeuDlg>(seite.get(), [](CLaborNrNeuDlg* dlg) { dlg->reject(); });
  Klicke(seite->DuplizierenButton());

  // Without a selected row only "Neu" does something.
  liste()->WaehleZeile(-1);
  for (QPushButton* b :
       {seite->BearbeitenButton(), seite->LoeschenButton(), seite->DuplizierenButton(), seite->MaterialButton()})
    Klicke(b);
  EXPECT_EQ(LabnrDateien(), vorher);
  EXPECT_EQ(Lies(ordner() / kIndex), index);
  // Files, index, rows and messages are all unchanged.
  EXPECT_EQ(liste()->Zeilen(), 5);
  EXPECT_TRUE(meldungen.empty());
}

TEST_F(LaborNrSeiteTest, DeleteMovesTheFileAsideAndSelectsTheNeighbour) {
  const int zeile = ZeileVon("HO-24-001");
  ASSERT_EQ(zeile, 4);  // the last row
  const fs::path datei = liste()->LaborNr(zeile)->HoleDateipfad();
  liste()->WaehleZeile(zeile);

  // "Nein" and "Abbrechen" keep it.
  for (QMessageBox::StandardButton antwort : {QMessageBox::No, QMessageBox::Cancel}) {
    antworten = {antwort};
    Klicke(seite->LoeschenButton());
    EXPECT_TRUE(fs::exists(datei));
  }
  ASSERT_EQ(fragen.size(), 2u);
  EXPECT_EQ(fragen[0].titel, QString::fromUtf8("Labornummer löschen"));
  EXPECT_EQ(fragen[0].text, QString::fromUtf8("Wollen Sie die Labornummer\n\n   \"HO-24-001\"\n\nlöschen ?"));
  EXPECT_EQ(fragen[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(fragen[0].knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(fragen[0].eltern, seite.get());

  antworten = {QMessageBox::Yes};
  Klicke(seite->LoeschenButton());
  EXPECT_FALSE(fs::exists(datei));
  fs::path geloescht = datei;
  geloescht += ".DELETED";
  EXPECT_TRUE(fs::exists(geloescht));
  // The moved file's name is gone from the index and from the session's map of numbers.
  EXPECT_EQ(Lies(ordner() / kIndex).find(datei.filename().string()), std::string::npos);
  EXPECT_EQ(sitzung->LaborNummern().LaborNrPfade().count("HO-24-001"), 0u);
  EXPECT_EQ(liste()->Zeilen(), 4);
  // Deleting the last row selects the new last row.
  EXPECT_EQ(liste()->AusgewaehlteZeile(), 3);  // the row before the deleted last one
  EXPECT_TRUE(meldungen.empty());

  // Deleting a middle row selects the one that moved into its place.
  liste()->WaehleZeile(1);
  // Taken before the delete: after it, this record moves up into row 1 and is selected there.
  CLaborNr* danach = liste()->LaborNr(2);
  antworten = {QMessageBox::Yes};
  Klicke(seite->LoeschenButton());
  EXPECT_EQ(liste()->AusgewaehlteZeile(), 1);
  EXPECT_EQ(liste()->LaborNr(1), danach);
}

TEST_F(LaborNrSeiteTest, AFileThatCannotBeMovedAsideKeepsItsRow) {
  const int zeile = ZeileVon("HO-24-003");
  const fs::path datei = liste()->LaborNr(zeile)->HoleDateipfad();
  fs::path geloescht = datei;
  geloescht += ".DELETED";
  // A folder with content in the way: the move cannot replace it.
  fs::create_directories(geloescht / "belegt");
  const std::string index = Lies(ordner() / kIndex);
  liste()->WaehleZeile(zeile);
  antworten = {QMessageBox::Yes};
  Klicke(seite->LoeschenButton());
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QString::fromStdString(datei.filename().string())))
      << meldungen[0].text.toStdString();
  EXPECT_EQ(meldungen[0].titel, QStringLiteral("Kalmora"));
  EXPECT_EQ(meldungen[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(fs::exists(datei));
  // Row, file and index stay as they were, and the message names the file.
  EXPECT_EQ(liste()->Zeilen(), 5);
  EXPECT_EQ(liste()->LaborNr(zeile)->HoleDateipfad(), datei);
  EXPECT_EQ(Lies(ordner() / kIndex), index);
}

TEST_F(LaborNrSeiteTest, DuplicateCopiesTheSavedRecord) {
  const int zeile = ZeileVon("HO-24-003");
  CLaborNr* quelle = liste()->LaborNr(zeile);
  liste()->WaehleZeile(zeile);
  BeiDialog<CLaborNrNeuDlg>(seite.get(), [](CLaborNrNeuDlg* dlg) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Neue Labornummer"));
    // A duplicate suggests the number with "-Kopie" added and brings the material with it.
    EXPECT_EQ(dlg->LaborNrEdit()->text(), QStringLiteral("HO-24-003-Kopie"));
    EXPECT_EQ(dlg->InternEdit()->text(), QStringLiteral("0/2 Brechsand"));
    EXPECT_FALSE(dlg->MaterialButton()->isEnabled());
    EXPECT_TRUE(dlg->OkButton()->isEnabled());
    Klicke(dlg->OkButton());
  });
  Klicke(seite->DuplizierenButton());
  EXPECT_TRUE(meldungen.empty());
  EXPECT_EQ(liste()->Zeilen(), 6);
  // The copy takes the selected row's place, 6 rows in all. The source moves down.
  EXPECT_EQ(liste()->AusgewaehlteZeile(), zeile);
  CLaborNr* kopie = liste()->LaborNr(zeile);
  ASSERT_NE(kopie, quelle);
  EXPECT_NE(kopie->HoleDateipfad(), quelle->HoleDateipfad());

  CLaborNr gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(kopie->HoleDateipfad(), "240312081530", {}));
  EXPECT_EQ(gelesen.HoleWert("LABORNUMMER"), "HO-24-003-Kopie");
  // The copy's status equals the source's value as stored on disk.
  EXPECT_EQ(gelesen.HoleWert("STATUS_PCFS_V2"), LaborNrAufDerPlatte(quelle->HoleDateipfad()).at("STATUS_PCFS_V2"));
  EXPECT_EQ(gelesen.HoleWert("PROBENAHME_DATUM"), "20240430");
  EXPECT_NE(Lies(ordner() / kIndex).find(kopie->HoleDateipfad().filename().string()), std::string::npos);
}

TEST_F(LaborNrSeiteTest, DuplicateOfAnUnreadableFileStopsWithAMessage) {
  const int zeile = ZeileVon("HO-24-002");
  // With the source file gone, "Duplizieren" stops before any dialog. That is why no handler is
  // registered.
  fs::remove(liste()->LaborNr(zeile)->HoleDateipfad());
  const auto vorher = LabnrDateien();
  liste()->WaehleZeile(zeile);
  Klicke(seite->DuplizierenButton());  // no dialog opens
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("#240418133507.labnr")));
  EXPECT_EQ(meldungen[0].icon, QMessageBox::Critical);
  EXPECT_EQ(LabnrDateien(), vorher);
  EXPECT_EQ(liste()->Zeilen(), 5);
}

TEST_F(LaborNrSeiteTest, NewMaterialIsSavedOrTheRecordStaysAsItsFile) {
  const int zeile = ZeileVon("HO-24-004");
  CLaborNr* nr = liste()->LaborNr(zeile);
  const fs::path datei = nr->HoleDateipfad();
  liste()->WaehleZeile(zeile);
  const auto waehle = [this](int material) {
    BeiDialog<CLaborNrNeuDlg>(seite.get(), [material](CLaborNrNeuDlg* dlg) {
      // Named for what the button does; OK waits for the new material, as nothing else changes.
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Material aktualisieren"));
      EXPECT_EQ(dlg->LaborNrEdit()->text(), QStringLiteral("HO-24-004"));
      EXPECT_FALSE(dlg->LaborNrEdit()->isEnabled());
      EXPECT_FALSE(dlg->OkButton()->isEnabled());
      EXPECT_EQ(dlg->DruckEdit()->text(), QStringLiteral("Edelsplitt 8/11, gewaschen"));
      WaehleMaterial(dlg, material);
      Klicke(dlg->MaterialButton());
      Klicke(dlg->OkButton());
    });
  };

  // The file cannot be replaced (a folder stands in its place): message naming it, nothing changed.
  const std::string alt = Lies(datei);
  // The real file is moved aside and a directory put in its place. The original returns before the
  // next case.
  fs::rename(datei, dir / "gerettet");
  fs::create_directory(datei);
  waehle(1);
  Klicke(seite->MaterialButton());
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QString::fromStdString(datei.filename().string())));
  // The failed save leaves the in-memory record and the row on the old material.
  EXPECT_EQ(nr->HoleWert("MATERIALBEZEICHNUNG"), "8/11 Edelsplitt");
  EXPECT_EQ(liste()->Text(zeile, 3), QStringLiteral("8/11 Edelsplitt"));
  EXPECT_EQ(nr->HoleMaterial()->HoleWert("BEZEICHNUNG"), "Edelsplitt");
  fs::remove(datei);
  fs::rename(dir / "gerettet", datei);

  // The file is write-protected in a folder that is not (a share's read-only attribute): the save
  // is refused as for a read-only folder, and the file, its mode and the record stay as they are.
  ASSERT_EQ(::chmod(datei.c_str(), 0444), 0);
  // All names in the folder, sorted, so any extra file left behind by a refused save shows up as a
  // difference.
  const auto dateien = [this] {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner())) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  };
  const auto vorher = dateien();
  meldungen.clear();
  waehle(1);
  Klicke(seite->MaterialButton());
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QString::fromStdString(datei.filename().string())))
      << meldungen[0].text.toStdString();
  EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Keine Schreibberechtigung")))
      << meldungen[0].text.toStdString();
  EXPECT_EQ(Lies(datei), alt);
  struct stat st {};
  ASSERT_EQ(::stat(datei.c_str(), &st), 0);
  // The refusal leaves the file mode as it was.
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(dateien(), vorher);
  EXPECT_EQ(nr->HoleWert("MATERIALBEZEICHNUNG"), "8/11 Edelsplitt");
  EXPECT_EQ(liste()->Text(zeile, 3), QStringLiteral("8/11 Edelsplitt"));
  // Write access is restored, so the last attempt must succeed.
  ASSERT_EQ(::chmod(datei.c_str(), 0644), 0);
  meldungen.clear();

  // Material row 1 is "Schottertragschicht", which is now written to the file and shown in the
  // row.
  waehle(1);
  Klicke(seite->MaterialButton());
  EXPECT_EQ(meldungen.size(), 0u);
  EXPECT_EQ(liste()->Text(zeile, 3), QStringLiteral("0/32 Schottertragschicht"));
  CLaborNr gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(datei, "240312081530", {}));
  EXPECT_EQ(gelesen.HoleWert("LABORNUMMER"), "HO-24-004");
  EXPECT_EQ(gelesen.HoleWert("MATERIALBEZEICHNUNG"), "0/32 Schottertragschicht");
  EXPECT_EQ(gelesen.HoleMaterial()->HoleWert("BEZEICHNUNG"), "Schottertragschicht");
  EXPECT_NE(Lies(datei), alt);
}

TEST_F(LaborNrSeiteTest, AFailedIndexWriteIsShownButTheLabNumberIsKept) {
  fs::remove(ordner() / kIndex);
  // A directory under the index's name makes the index write fail.
  fs::create_directory(ordner() / kIndex);  // the index cannot be replaced
  BeiDialog<CLaborNrNeuDlg>(seite.get(), [](CLaborNrNeuDlg* dlg) {
    QTest::keyClicks(dlg->LaborNrEdit(), QStringLiteral("HO-24-007"));
    WaehleMaterial(dlg, 0);
    Klicke(dlg->MaterialButton());
    Klicke(dlg->OkButton());
  });
  Klicke(seite->NeuButton());
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral(".werkLabnrs")));
  // The lab number is kept in the list and in the session, 6 in all, even though its index entry
  // could not be written.
  EXPECT_EQ(liste()->Zeilen(), 6);
  EXPECT_EQ(sitzung->LaborNummern().Anzahl(), 6u);
  fs::remove(ordner() / kIndex);  // exit writes it again
}

TEST_F(LaborNrSeiteTest, HeaderClicksSortAndAreRemembered) {
  QHeaderView* kopf = liste()->header();
  const auto klickeKopf = [&](int spalte) {
    // Clicks the middle of the section, halfway down the header.
    const int x = kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2;
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, kopf->height() / 2));
  };
  liste()->WaehleZeile(ZeileVon("HO-24-003"));
  klickeKopf(kSpalteMaterial);
  EXPECT_EQ(Spalte(3), (std::vector<std::string>{"0/2 Brechsand", "0/32 Schottertragschicht",
                                                 "0/32 Schottertragschicht", "8/11 Edelsplitt", "8/11 Edelsplitt"}));
  // The selected HO-24-003 is the only "0/2" row and sorts to the top.
  EXPECT_EQ(liste()->AusgewaehlteZeile(), 0);  // the selection moves with its row
  // The stored value is the column, 3 here, plus 100 for the first direction. A second click
  // stores 3 alone; SortValue() % 100 below gives the column back.
  EXPECT_EQ(CKalmoraApp::Profile()->value(QStringLiteral("LaborNrListe/iSortInfo")).toInt(), 103);
  klickeKopf(kSpalteMaterial);
  EXPECT_EQ(Spalte(3).front(), "8/11 Edelsplitt");
  EXPECT_EQ(CKalmoraApp::Profile()->value(QStringLiteral("LaborNrListe/iSortInfo")).toInt(), 3);

  // A new list sorts by the remembered value.
  CPP_1 zweite(*sitzung);
  EXPECT_EQ(zweite.Liste()->Text(0, 3), QStringLiteral("8/11 Edelsplitt"));
  // "Stand" sorts nothing.
  klickeKopf(kSpalteStand);
  EXPECT_EQ(liste()->SortValue() % 100, kSpalteStand);
  EXPECT_EQ(Spalte(3).front(), "8/11 Edelsplitt");
}

TEST_F(LaborNrSeiteTest, EditOpensTheHubAndRefreshesTheRowAfterwards) {
  const int zeile = ZeileVon("HO-24-002");
  const fs::path datei = liste()->LaborNr(zeile)->HoleDateipfad();
  EXPECT_EQ(liste()->Text(zeile, kSpalteStand), QString());
  liste()->WaehleZeile(zeile);
  BeiDialog<CLabornrDlg>(seite.get(), [](CLabornrDlg* hub) {
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("[HO-24-002] 0/32 Schottertragschicht"));
    // The checkbox writes to the file at once, so the state stays even though the hub is then
    // cancelled.
    QTest::mouseClick(hub->KomplettBox(), Qt::LeftButton);  // written at once
    hub->reject();
  });
  Klicke(seite->BearbeitenButton());
  // The row is read again after the hub closes, and "Stand" now shows "OK".
  EXPECT_EQ(liste()->Text(zeile, kSpalteStand), QStringLiteral("OK"));
  EXPECT_NE(Lies(datei).find("BOOL_EINGABE_KOMPLETT=1\n"), std::string::npos);

  // A double click on a row opens it too.
  bool geoeffnet = false;
  BeiDialog<CLabornrDlg>(seite.get(), [&](CLabornrDlg* hub) {
    geoeffnet = true;
    hub->reject();
  });
  const QRect zelle = liste()->visualRect(liste()->model()->index(zeile, kSpalteMaterial));
  // As the window system sends it: press, release, double click, release.
  QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, zelle.center());
  QTest::mouseDClick(liste()->viewport(), Qt::LeftButton, {}, zelle.center());
  QTest::mouseRelease(liste()->viewport(), Qt::LeftButton, {}, zelle.center());
  EXPECT_TRUE(geoeffnet);
}

TEST_F(LaborNrSeiteTest, CtrlXShowsTheFileOfTheSelectedLabNumber) {
  liste()->WaehleZeile(0);
  const std::string pfad = liste()->LaborNr(0)->HoleDateipfad().string();
  bool gezeigt = false;
  BeiDialog<CXDlg>(seite.get(), [&](CXDlg* x) {
    EXPECT_EQ(x->Path(), pfad);
    gezeigt = true;
    x->reject();
  });
  QTest::keyClick(liste(), Qt::Key_X, Qt::ControlModifier);
  // QTRY_VERIFY keeps polling until the handler has run or the time runs out.
  QTRY_VERIFY(gezeigt);
}

TEST_F(LaborNrSeiteTest, SelectionDialogKeepsThePrintOrder) {
  CLabNrAuswahlDlg dlg(sitzung->LaborNummern());
  // The selection is a list of numbers in brackets, in print order.
  dlg.m_auswahl = "[HO-24-003][HO-24-001][HO-24-005]";
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  CLabNrListCtrl* l = dlg.Liste();
  ASSERT_EQ(l->Zeilen(), 5);
  const auto zeileVon = [l](const std::string& nummer) {
    for (int i = 0; i < l->Zeilen(); ++i)
      if (l->LaborNr(i)->HoleWert("LABORNUMMER") == nummer) return i;
    return -1;
  };
  const auto klickeHaken = [l](int zeile) {
    const QRect zelle = l->visualRect(l->model()->index(zeile, 0));
    // (8, 7) from the cell's top left lies on the check square of the first column.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(zelle.left() + 8, zelle.top() + 7));
  };
  // As the checks show, 1 marks a number in the selection and 0 one outside it. After the clicks,
  // 2 marks the one unticked and 3 a newly ticked one.
  EXPECT_EQ(AuswahlBildIndex(*l->LaborNr(zeileVon("HO-24-001"))), 1);
  EXPECT_EQ(AuswahlBildIndex(*l->LaborNr(zeileVon("HO-24-002"))), 0);

  klickeHaken(zeileVon("HO-24-001"));  // untick the middle one
  klickeHaken(zeileVon("HO-24-004"));  // tick new ones
  klickeHaken(zeileVon("HO-24-002"));
  EXPECT_EQ(AuswahlBildIndex(*l->LaborNr(zeileVon("HO-24-001"))), 2);
  EXPECT_EQ(AuswahlBildIndex(*l->LaborNr(zeileVon("HO-24-004"))), 3);
  // A click beside the square only selects the row.
  const QRect zelle = l->visualRect(l->model()->index(zeileVon("HO-24-005"), 1));
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, zelle.center());
  EXPECT_EQ(AuswahlBildIndex(*l->LaborNr(zeileVon("HO-24-005"))), 1);
  Screenshot(&dlg, "labornummern_auswaehlen.png");

  // The check image is drawn in the first column.
  const QImage bild = l->viewport()->grab().toImage();
  const QRect haken = l->visualRect(l->model()->index(zeileVon("HO-24-002"), 0));
  EXPECT_EQ(bild.pixelColor(haken.left() + 4, haken.top() + 4), QColor(255, 240, 150));

  QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // Kept in their old order, new ones in row order (rows stand in reverse index order).
  EXPECT_EQ(dlg.m_auswahl, "[HO-24-003][HO-24-005][HO-24-004][HO-24-002]");
}

// HO-24-001's file is cut, so the list cannot show it: a report keeps it in its selection at its
// place (the report names the damage), whatever the user ticks among the rows shown. HO-24-009
// no longer exists and is dropped.
TEST_F(LaborNrSeiteTest, SelectionDialogKeepsLabNumbersItDoesNotShow) {
  // With HO-24-001's file cut in half, only 4 rows are shown.
  const fs::path datei = ordner() / "#240405101233.labnr";
  std::string ganz;
  ASSERT_TRUE(kalmora::ReadFileBytes(datei, ganz));
  ASSERT_TRUE(kalmora::WriteFileAtomic(datei, ganz.substr(0, ganz.size() / 2)));
  OeffneNeu();
  struct Fall {
    const char* name;
    std::vector<const char*> klicks;  // ticks changed
    const char* danach;
  };
  // HO-24-001 keeps its place in every result. HO-24-009 is never kept.
  const Fall faelle[] = {
      {"OK alone", {}, "[HO-24-003][HO-24-001][HO-24-005]"},
      {"one unticked, one ticked", {"HO-24-003", "HO-24-004"}, "[HO-24-001][HO-24-005][HO-24-004]"},
      {"all shown unticked", {"HO-24-003", "HO-24-005"}, "[HO-24-001]"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    CLabNrAuswahlDlg dlg(sitzung->LaborNummern());
    // Four numbers, two of which the list does not show.
    dlg.m_auswahl = "[HO-24-003][HO-24-009][HO-24-001][HO-24-005]";
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    CLabNrListCtrl* l = dlg.Liste();
    ASSERT_EQ(l->Zeilen(), 4);
    for (const char* nummer : fall.klicks) {
      int zeile = -1;
      for (int i = 0; i < l->Zeilen(); ++i)
        if (l->LaborNr(i)->LaborNummer() == nummer) zeile = i;
      ASSERT_GE(zeile, 0) << nummer;
      const QRect zelle = l->visualRect(l->model()->index(zeile, 0));
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(zelle.left() + 8, zelle.top() + 7));
    }
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_auswahl, fall.danach);
  }
}

TEST_F(LaborNrSeiteTest, GeneralDataDialogShowsAndReturnsTheValues) {
  // Runs once with the declaration field hidden and once shown.
  for (bool rc : {false, true}) {
    CLaborNrAllgemeinesDlg dlg(QStringLiteral("[HO-24-001] 8/11 Edelsplitt"));
    dlg.m_probenahmeDatum = QDate(2024, 4, 3);
    dlg.m_entnahmestelle = "Halde 3";
    dlg.m_deklaration = "Erstprüfung";
    dlg.m_deklarationZeigen = rc;
    dlg.m_wiederholungspruefung = 1;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Allgemeine Angaben :  [HO-24-001] 8/11 Edelsplitt"));
    EXPECT_EQ(dlg.DeklarationEdit()->isVisible(), rc);
    EXPECT_EQ(dlg.DatumEdit()->date(), QDate(2024, 4, 3));
    EXPECT_TRUE(dlg.WiederholungCheck()->isChecked());
    EXPECT_EQ(dlg.DeklarationEdit()->text(), QString::fromUtf8("Erstprüfung"));
    if (rc) Screenshot(&dlg, "allgemeine_angaben.png");

    dlg.DatumEdit()->setDate(QDate(2024, 5, 17));
    dlg.StelleEdit()->setText(QStringLiteral("Band 2"));
    // The click clears the box that started ticked from m_wiederholungspruefung 1, so 0 comes
    // back.
    QTest::mouseClick(dlg.WiederholungCheck(), Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_probenahmeDatum, QDate(2024, 5, 17));
    EXPECT_EQ(dlg.m_entnahmestelle, "Band 2");
    EXPECT_EQ(dlg.m_wiederholungspruefung, 0);
    // After OK m_status is "0"; after a cancel it stays empty and the old values stay.
    EXPECT_EQ(dlg.m_status, "0");
  }
  // Cancel hands back nothing.
  CLaborNrAllgemeinesDlg dlg{QString()};
  dlg.m_entnahmestelle = "alt";
  dlg.show();
  dlg.StelleEdit()->setText(QStringLiteral("neu"));
  QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("abbrechen")), Qt::LeftButton);
  EXPECT_EQ(dlg.m_entnahmestelle, "alt");
  EXPECT_EQ(dlg.m_status, "");
}

}  // namespace kalmora
