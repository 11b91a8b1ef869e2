/*
 * Drives CWerkeDlg as a user would, through clicks, mouse and key events on a real window, against
 * plant files written into a temporary data folder. Each test writes its files first and then
 * constructs the dialog, which loads the list at once. It then checks rows, window texts, message
 * texts and the bytes left on disk. Modal questions and messages are answered before the click
 * that raises them, by BeimNaechstenDialog, BeantworteMeldung or a scoped CMeldungsAntwort that
 * collects every message while it lives. The fixture clears the application profile around each
 * test, so stored column widths and window places do not pass from one test to the next.
 */
#include "werke/ui/WerkeDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QDesktopServices>
#include <QUrl>
#include <functional>
#include <sys/stat.h>

#include "common/Lock.h"
#include "common/NameCheck.h"
#include "testing/FeindlicheWerte.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"
#include "testing/ui/UiTestHilfen.h"
#include "common/ui/DialogMass.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "werk/basis/WerkDaten.h"
#include "werke/WerkeDateien.h"
#include "werke/ui/WerkdatenDlg.h"
#include "werke/ui/WerkeListCtrl.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

// Runs `aktion` on the next modal dialog once it is shown, as a user at the screen would.
void BeimNaechstenDialog(std::function<void(QWidget*)> aktion) { uitest::BeiModalemDialog<QWidget>(std::move(aktion)); }

using uitest::BeantworteMeldung;

// Stands in for the desktop's opener.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  // Every URL handed to the slot, in call order; the test reads the count and the local file.
  QList<QUrl> urls;
 public slots:
  // QDesktopServices calls this slot by the name given to setUrlHandler, so it must keep the name
  // "open" and take one QUrl.
  void open(const QUrl& url) { urls << url; }
};

// Gives each test a fresh temporary folder with the data folder laid out in it, plus lookups for
// buttons, columns and file bytes.
class WerkeDlgTest : public ::testing::Test {
 protected:
  // The profile is cleared before the dialog exists, so it starts with no stored column widths or
  // window place unless a test sets them.
  void SetUp() override {
    CKalmoraApp::Profile()->clear();
    LegeDatenOrdnerAn(dir.path());
  }
  // Cleared again so values saved by a destroyed dialog do not stay in the profile after the test.
  void TearDown() override { CKalmoraApp::Profile()->clear(); }

  // The plant folder inside the temporary data folder; each test's plant files live here.
  fs::path Werke() const { return WerkeOrdner(dir.path()); }
  // Writes with WriteTextFile, which the tests later read back with CR LF line ends, so a text
  // given with "\n" is not stored byte for byte.
  fs::path Werk(const std::string& name, const std::string& text) {
    const fs::path pfad = Werke() / name;
    EXPECT_TRUE(kalmora::WriteTextFile(pfad, text));
    return pfad;
  }
  // A missing button fails the test with its object name but is still returned as null.
  static QPushButton* Knopf(QWidget* dlg, const char* name) {
    auto* knopf = dlg->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(knopf, nullptr) << name;
    return knopf;
  }
  // Reads the texts in the list's current row order, so after a header click they show the new
  // sort.
  static QStringList Spalte(const CWerkeDlg& dlg, int spalte) {
    QStringList texte;
    for (int i = 0; i < dlg.Liste()->topLevelItemCount(); ++i) texte << dlg.Liste()->topLevelItem(i)->text(spalte);
    return texte;
  }
  // Clears first so exactly the given row is selected, whatever the selection mode kept before.
  static void Waehle(const CWerkeDlg& dlg, int zeile) {
    dlg.Liste()->clearSelection();
    dlg.Liste()->topLevelItem(zeile)->setSelected(true);
  }
  // Raw file contents, used to prove that a file was not rewritten.
  static std::string Bytes(const fs::path& pfad) {
    std::string bytes;
    kalmora::ReadFileBytes(pfad, bytes);
    return bytes;
  }

  // Owns the temporary folder for the test's lifetime.
  TestTempDir dir;
};

}  // namespace

// A plant file cut in half, and one that is no text, are named when the list is loaded, as the
// workbook refuses to open them; they are not listed as if whole, and nothing writes them.
TEST_F(WerkeDlgTest, ACutOrUnreadablePlantFileIsNamedAndNotListedAsWhole) {
  // The one whole plant, which must stay the only listed row.
  Werk("#240101000001.werk", "ID=240101000001\nNAME=Basaltwerk\n");
  // The literal is split after the \xFC escape because a hex escape would otherwise take the
  // following d as one more hex digit.
  std::string ganz =
      "\r\nID=240101000002\r\nNAME=Kiesgrube S\xFC"
      "d\r\nPETROGR_TYP=Kies\r\n";
  // Cut four characters into "Kiesgrube", so the file ends in "NAME=Kies" with no line end after
  // it.
  const std::string halb = ganz.substr(0, ganz.find("Kiesgrube") + 4);
  ASSERT_TRUE(kalmora::WriteFileAtomic(Werke() / "#240101000002.werk", halb));
  // The explicit length keeps the bytes after the embedded NUL, which a plain C string would drop.
  const std::string binaer("ID=3\0\x01\x02NAME=x\r\n", 16);
  ASSERT_TRUE(kalmora::WriteFileAtomic(Werke() / "#240101000003.werk", binaer));
  // Collects each message and answers Ok; both faulty files must appear in one single message.
  std::vector<Meldung> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m);
    return QMessageBox::Ok;
  });
  // Construction loads the normal view, so the message arises here, before any click.
  CWerkeDlg dlg(dir.path());
  EXPECT_EQ(Spalte(dlg, 1), (QStringList{"Basaltwerk"}));
  ASSERT_EQ(meldungen.size(), 1u);
  const std::string text = meldungen[0].text.toStdString();
  EXPECT_NE(text.find("#240101000002.werk\" ist unvollständig"), std::string::npos) << text;
  EXPECT_NE(text.find("#240101000003.werk\" ist beschädigt"), std::string::npos) << text;
  // Both faulty files still hold exactly the bytes written above.
  EXPECT_EQ(Bytes(Werke() / "#240101000002.werk"), halb);
  EXPECT_EQ(Bytes(Werke() / "#240101000003.werk"), binaer);
}

// An empty (0-byte) plant file and one without its "ID=" line, which the workbook refuses to
// open: named when the list is loaded, left off it as a cut one is, and not written.
TEST_F(WerkeDlgTest, AnEmptyOrIdLessPlantFileIsNamedAndNotListed) {
  Werk("#240101000001.werk", "ID=240101000001\nNAME=Basaltwerk\n");
  // Three ways a file lacks a usable ID: zero bytes, no ID line at all, and an ID line with
  // nothing after "=".
  const struct {
    const char* datei;
    std::string bytes;
    const char* aussage;
  } faelle[] = {
      {"#240101000002.werk", "", "#240101000002.werk\" ist leer"},
      {"#240101000003.werk", "\r\nNAME=Ohne Kennung\r\nPETROGR_TYP=Kies\r\n",
       "#240101000003.werk\" enthält keine Werks-ID"},
      {"#240101000004.werk", "\r\nID=\r\nNAME=Leere Kennung\r\n", "#240101000004.werk\" enthält keine Werks-ID"},
  };
  // WriteFileAtomic stores the bytes as given, unlike Werk, so the first case really is a 0-byte
  // file.
  for (const auto& f : faelle) ASSERT_TRUE(kalmora::WriteFileAtomic(Werke() / f.datei, f.bytes));
  std::vector<Meldung> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m);
    return QMessageBox::Ok;
  });
  CWerkeDlg dlg(dir.path());
  EXPECT_EQ(Spalte(dlg, 1), (QStringList{"Basaltwerk"}));
  // All three files are named in one message as well.
  ASSERT_EQ(meldungen.size(), 1u);
  const std::string text = meldungen[0].text.toStdString();
  for (const auto& f : faelle) {
    EXPECT_NE(text.find(f.aussage), std::string::npos) << text;
    EXPECT_EQ(Bytes(Werke() / f.datei), f.bytes) << f.datei;
  }
}

TEST_F(WerkeDlgTest, StartsSortedByNameWithTheClientColumns) {
  // The client field is split at "|": its first part lands in column 4, its second in column 2
  // with {{CR}} shown as a blank, and its fourth and fifth parts are joined by a blank in column
  // 3.
  Werk("#240101000001.werk",
       "ID=240101000001\nNAME=zementwerk\nPETROGR_TYP=Kalkstein\n"
       "AUFTRAGGEBERADRESSE=100|Lahn-Dill-Kreis{{CR}}Fachdienst Straßen|Karl-Kellner-Ring 51|35576|Wetzlar|x\n");
  Werk("#240101000002.werk", "ID=240101000002\nNAME=Basaltwerk\nAUFTRAGGEBERADRESSE=7|Müller|Weg|35390|Gießen|\n");
  Werk("#240101000003.werk", "ID=240101000003\nNAME=Kiesgrube\nAUFTRAGGEBERADRESSE=12|Asphalt|Weg|35683|Dillenburg|\n");
  // An archived file, left out of the normal view.
  Werk("#240101000004.werk.archiv", "ID=240101000004\nNAME=Archiviert\n");
  CWerkeDlg dlg(dir.path());

  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Werke"));
  EXPECT_EQ(dlg.Liste()->headerItem()->text(1), QStringLiteral("Werk"));
  // Ascending by name at the start, with the archived plant absent.
  EXPECT_EQ(Spalte(dlg, 1), (QStringList{"Basaltwerk", "Kiesgrube", "zementwerk"}));
  EXPECT_EQ(Spalte(dlg, 2).last(), QStringLiteral("Lahn-Dill-Kreis Fachdienst Straßen"));
  EXPECT_EQ(Spalte(dlg, 3).last(), QStringLiteral("35576 Wetzlar"));
  EXPECT_EQ(Spalte(dlg, 5).last(), QStringLiteral("Kalkstein"));
  // Column 6 shows the file name; the first row is Basaltwerk, whose file is #240101000002.
  EXPECT_EQ(Spalte(dlg, 6).first(), QStringLiteral("#240101000002.werk"));

  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QHeaderView* kopf = dlg.Liste()->header();
  // A click point in the middle of a header section, 5 pixels below its top, taken from the
  // section's viewport position so scrolling does not move it off the section.
  auto Mitte = [kopf](int spalte) {
    return QPoint(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, 5);
  };
  // The first click on "Werk" sorts descending (the start sorted ascending).
  QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, Mitte(1));
  EXPECT_EQ(Spalte(dlg, 1), (QStringList{"zementwerk", "Kiesgrube", "Basaltwerk"}));
  // Another column starts ascending; client numbers sort by value.
  QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, Mitte(4));
  // The client numbers 7, 12 and 100 would sort "100", "12", "7" as text; sorted by value they
  // come out 7, 12, 100.
  EXPECT_EQ(Spalte(dlg, 4), (QStringList{"7", "12", "100"}));
  // A second click on the same column turns the order round.
  QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, Mitte(4));
  EXPECT_EQ(Spalte(dlg, 4), (QStringList{"100", "12", "7"}));
}

TEST_F(WerkeDlgTest, ViewsSwitchButtonsTitleAndSelection) {
  Werk("#1.werk", "ID=1\nNAME=A\n");
  Werk("#2.werk.archiv", "ID=2\nNAME=B\n");
  Werk("#3.werk.archiv", "ID=3\nNAME=C\n");
  Werk("#4.werk.DELETED", "ID=4\nNAME=D\n");
  CWerkeDlg dlg(dir.path());
  // One entry per view: the title, the text on the view button, the row count and whether the
  // normal-view buttons are on.
  struct Ansicht {
    const char* titel;
    const char* knopf;
    int zeilen;
    bool normal;
  };
  // Each click on "ansicht" moves on through normal, archived, deleted and back to normal; the
  // archived view lists both .werk.archiv files.
  const Ansicht ansichten[] = {{"Werke", "Archiv anzeigen", 1, true},
                               {"Werke (archiviert)", "Gelöschte anz.", 2, false},
                               {"Werke (gelöscht)", "Normale Anzeige", 1, false},
                               {"Werke", "Archiv anzeigen", 1, true}};
  for (const Ansicht& a : ansichten) {
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(a.titel));
    EXPECT_EQ(Knopf(&dlg, "ansicht")->text(), QString::fromUtf8(a.knopf));
    EXPECT_EQ(dlg.Liste()->topLevelItemCount(), a.zeilen) << a.titel;
    // The four buttons that act on live plants work only in the normal view.
    for (const char* name : {"neu", "oeffnen", "loeschen", "archivieren"})
      EXPECT_EQ(Knopf(&dlg, name)->isEnabled(), a.normal) << a.titel << name;
    // Restoring works only in the archived and deleted views.
    EXPECT_EQ(Knopf(&dlg, "dearchivieren")->isEnabled(), !a.normal);
    // Only the archived and deleted views let several rows be selected at once.
    EXPECT_EQ(dlg.Liste()->selectionMode(),
              a.normal ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    // Switches to the view of the next table entry.
    QTest::mouseClick(Knopf(&dlg, "ansicht"), Qt::LeftButton);
  }
}

TEST_F(WerkeDlgTest, SeveralArchivedPlantsAreRestoredTogether) {
  const fs::path b = Werk("#2.werk.archiv", "ID=2\nNAME=B\n");
  const fs::path c = Werk("#3.werk.archiv", "ID=3\nNAME=C\n");
  CWerkeDlg dlg(dir.path());
  // Changes to the archived view, where extended selection lets selectAll take both rows.
  QTest::mouseClick(Knopf(&dlg, "ansicht"), Qt::LeftButton);
  dlg.Liste()->selectAll();
  QTest::mouseClick(Knopf(&dlg, "dearchivieren"), Qt::LeftButton);
  // Restored rows leave the archived list, and the files lose the ".archiv" part of their names.
  EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 0);
  EXPECT_TRUE(fs::exists(Werke() / "#2.werk"));
  EXPECT_TRUE(fs::exists(Werke() / "#3.werk"));
  EXPECT_FALSE(fs::exists(b));
  EXPECT_FALSE(fs::exists(c));
}

TEST_F(WerkeDlgTest, OpenPlantCannotBeArchivedOrDeleted) {
  const fs::path werk = Werk("#240101000001.werk", "ID=240101000001\nNAME=Kieswerk\n");
  // Takes the plant's lock under another computer and user, as a workbook open elsewhere would
  // hold it.
  kalmora::CLock fremd(kalmora::LockIdentity{"PC-LABOR", "mueller"});
  fremd.SetPath(WerkLockPfad(dir.path(), werk));
  kalmora::KeyValueMap halter;
  // The lock must be held before the click; its holder's computer and user come back in the
  // refusal message.
  ASSERT_TRUE(fremd.Lock(halter));

  CWerkeDlg dlg(dir.path());
  for (const char* knopf : {"archivieren", "loeschen"}) {
    Waehle(dlg, 0);
    // For each button the question is answered Yes and then the refusal is captured and closed;
    // both handlers are set before the click that raises them.
    QString frage, meldung;
    BeantworteMeldung(QMessageBox::Yes, &frage);
    BeimNaechstenDialog([&meldung](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      meldung = box->text();
      box->accept();
    });
    QTest::mouseClick(Knopf(&dlg, knopf), Qt::LeftButton);
    EXPECT_TRUE(frage.startsWith(QStringLiteral("Wollen Sie die selektierten Werke\n\nwirklich "))) << knopf;
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Das Werk \"Kieswerk\" ist z.Z. geöffnet"))) << knopf;
    EXPECT_TRUE(meldung.contains(QStringLiteral("Computername:   PC-LABOR\n")));
    EXPECT_TRUE(meldung.contains(QStringLiteral("Benutzername:   mueller\n")));
    // The refusal leaves the row and the file in place for both buttons.
    EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 1);
    EXPECT_TRUE(fs::exists(werk));
  }
  // Frees the lock taken above.
  fremd.Unlock();
}

TEST_F(WerkeDlgTest, NoAnswerButYesKeepsThePlant) {
  const fs::path werk = Werk("#1.werk", "ID=1\nNAME=A\n");
  CWerkeDlg dlg(dir.path());
  // No and Cancel are both treated as not yes; the row and the file stay after each.
  for (QMessageBox::StandardButton antwort : {QMessageBox::No, QMessageBox::Cancel}) {
    Waehle(dlg, 0);
    BeantworteMeldung(antwort);
    QTest::mouseClick(Knopf(&dlg, "loeschen"), Qt::LeftButton);
    EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 1);
    EXPECT_TRUE(fs::exists(werk));
  }
  // Without a selected row nothing is asked.
  dlg.Liste()->clearSelection();
  // No answer is prepared here, and the file must still be in place after the click.
  QTest::mouseClick(Knopf(&dlg, "archivieren"), Qt::LeftButton);
  EXPECT_TRUE(fs::exists(werk));
}

TEST_F(WerkeDlgTest, RestoreOntoAnExistingNameKeepsBothFilesAndTheRow) {
  // The active and the archived file share the name #1, so restoring would put ".werk" onto a name
  // already in use.
  const fs::path aktiv = Werk("#1.werk", "ID=1\nNAME=Aktiv\n");
  const fs::path archiv = Werk("#1.werk.archiv", "ID=1\nNAME=Archiv\n");
  CWerkeDlg dlg(dir.path());
  QTest::mouseClick(Knopf(&dlg, "ansicht"), Qt::LeftButton);
  Waehle(dlg, 0);
  QString meldung;
  // The clash is reported in a message answered Ok.
  BeantworteMeldung(QMessageBox::Ok, &meldung);
  QTest::mouseClick(Knopf(&dlg, "dearchivieren"), Qt::LeftButton);
  EXPECT_TRUE(meldung.contains(QStringLiteral("gibt es bereits")));
  EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 1);
  // Neither file is replaced; both hold what Werk wrote, with CR LF line ends.
  EXPECT_EQ(Bytes(aktiv), "ID=1\r\nNAME=Aktiv\r\n");
  EXPECT_EQ(Bytes(archiv), "ID=1\r\nNAME=Archiv\r\n");
}

TEST_F(WerkeDlgTest, NewPlantThatCannotBeCreatedIsReported) {
  CWerkeDlg dlg(dir.path());
  // The plant folder is removed after the list was loaded, so writing the new plant file fails.
  fs::remove_all(Werke());
  // Fills in the name and confirms in the dialog that "neu" opens.
  BeimNaechstenDialog([](QWidget* w) {
    w->findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("Kieswerk"));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  });
  QString meldung;
  BeantworteMeldung(QMessageBox::Ok, &meldung);
  QTest::mouseClick(Knopf(&dlg, "neu"), Qt::LeftButton);
  // An error text was shown, and no row was added for the plant that was not written.
  EXPECT_FALSE(meldung.isEmpty());
  EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 0);

  // Cancel creates nothing.
  fs::create_directories(Werke());
  // The folder is back, but the dialog is left with "abbrechen".
  BeimNaechstenDialog([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("abbrechen"))->click(); });
  QTest::mouseClick(Knopf(&dlg, "neu"), Qt::LeftButton);
  // The folder stays empty after cancelling.
  EXPECT_TRUE(fs::is_empty(Werke()));
}

// A name pasted with a line break stays one line of the new plant file: no second ID line, whose
// value the reader would take as the plant's ID.
TEST_F(WerkeDlgTest, PastedNameWithALineBreakKeepsThePlantsId) {
  CWerkeDlg dlg(dir.path());
  BeimNaechstenDialog([](QWidget* w) {
    // FuegeEin pastes rather than types, so the line break reaches the field as part of the text.
    uitest::FuegeEin(w->findChild<QLineEdit*>(QStringLiteral("name")), QStringLiteral("Kieswerk\nID=999"));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  });
  QTest::mouseClick(Knopf(&dlg, "neu"), Qt::LeftButton);
  const std::vector<fs::path> dateien = FindeWerkDateien(Werke(), "werk");
  ASSERT_EQ(dateien.size(), 1u);
  const std::string bytes = Bytes(dateien[0]);
  // The break became a blank: the file holds one "ID=" line, and "ID=999" is part of the NAME
  // value.
  EXPECT_EQ(ZeilenMit(bytes, "ID="), 1) << bytes;
  EXPECT_NE(bytes.find("\r\nNAME=Kieswerk ID=999\r\n"), std::string::npos) << bytes;
  CWerkDaten werk;
  ASSERT_TRUE(werk.LeseDatei(dateien[0]));
  // The file name is built from the plant's id as "#" + id + ".werk".
  EXPECT_EQ("#" + werk.WerkId() + ".werk", dateien[0].filename().string());
  EXPECT_EQ(Spalte(dlg, 1), QStringList{QStringLiteral("Kieswerk ID=999")});
}

// A name typed with blanks at its start and end is the plant's name as typed: in the file, in the
// list, and in the list opened again.
TEST_F(WerkeDlgTest, ANameTypedWithBlanksIsKeptAsTyped) {
  // Two blanks before the name and one after it.
  const QString getippt = QStringLiteral("  Kieswerk Nord ");
  {
    // This dialog lives only in this block, so the second one below loads the name from the file
    // alone.
    CWerkeDlg dlg(dir.path());
    BeimNaechstenDialog([&getippt](QWidget* w) {
      QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("name")), getippt);
      QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    QTest::mouseClick(Knopf(&dlg, "neu"), Qt::LeftButton);
    EXPECT_EQ(Spalte(dlg, 1), QStringList{getippt});
  }
  const std::vector<fs::path> dateien = FindeWerkDateien(Werke(), "werk");
  ASSERT_EQ(dateien.size(), 1u);
  // The NAME line keeps all three blanks.
  EXPECT_NE(Bytes(dateien[0]).find("\r\nNAME=  Kieswerk Nord \r\n"), std::string::npos) << Bytes(dateien[0]);
  CWerkeDlg wieder(dir.path());
  EXPECT_EQ(Spalte(wieder, 1), QStringList{getippt});
}

// A plant file naming its ID twice is named at the start, not listed (the workbook refuses to
// open it), and left as it is.
TEST_F(WerkeDlgTest, APlantFileWithTwoIdsIsNamedAndNotListed) {
  Werk("#w1.werk", "ID=w1\nNAME=Eins\n");
  const fs::path doppelt = Werk("#w2.werk", "ID=w2\nNAME=Zwei\nID=w9\n");
  const std::string bytes = Bytes(doppelt);
  QStringList texte;
  {
    // The collector lives only as long as the dialog in this block, so only messages from loading
    // are counted.
    CMeldungsAntwort antwort([&texte](const Meldung& m) {
      texte << m.text;
      return QMessageBox::Ok;
    });
    CWerkeDlg dlg(dir.path());
    EXPECT_EQ(Spalte(dlg, 1), QStringList{QStringLiteral("Eins")});
  }
  ASSERT_EQ(texte.size(), 1);
  EXPECT_TRUE(
      texte[0].contains(QString::fromStdString(ShownPath(doppelt) + "\" nennt die Werks-ID zweimal (Zeilen 1 und 3)")))
      << texte[0].toStdString();
  // The file with the doubled ID is left unchanged.
  EXPECT_EQ(Bytes(doppelt), bytes);
}

// A new plant's id keeps to the one id rule as every program trims and checks it: the workbook and
// the material program open it under that same id.
TEST_F(WerkeDlgTest, NewPlantsIdKeepsToTheOneIdRule) {
  CWerkeDlg dlg(dir.path());
  BeimNaechstenDialog([](QWidget* w) {
    // The trailing blank in the name must not reach the id.
    QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("name")), QStringLiteral("Kieswerk "));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  });
  QTest::mouseClick(Knopf(&dlg, "neu"), Qt::LeftButton);
  const std::vector<fs::path> dateien = FindeWerkDateien(Werke(), "werk");
  ASSERT_EQ(dateien.size(), 1u);
  CWerkDaten werk;
  ASSERT_TRUE(werk.LeseDatei(dateien[0]));
  // The id read back from the new file passes IsValidId and is left unchanged by TrimmedId.
  EXPECT_TRUE(IsValidId(werk.WerkId())) << werk.WerkId();
  EXPECT_EQ(TrimmedId(werk.WerkId()), werk.WerkId());
}

TEST_F(WerkeDlgTest, OpenStartsTheWorkbookAndRefreshesTheRowWhenItEnds) {
  // A data folder with a blank: the plant path must still arrive as one argument.
  const fs::path daten = dir / "Daten mit Leerzeichen";
  fs::create_directory(daten);
  LegeDatenOrdnerAn(daten);
  const fs::path werk = WerkeOrdner(daten) / "#240101000001.werk";
  ASSERT_TRUE(kalmora::WriteTextFile(werk, "ID=240101000001\nNAME=Alter Name\n"));
  // Stands in for the workbook: notes its arguments and renames the plant.
  const fs::path programm = dir / "werk-ersatz.sh";
  const fs::path notiz = dir / "argumente.txt";
  // Writes "$#" and then each argument, each followed by "|", into the note, so one argument gives
  // "1|" + path + "|"; it then overwrites the file named by its first argument with a new NAME.
  const std::string skript =
      "#!/bin/sh\n"
      "printf '%s|' \"$#\" \"$@\" > '" +
      notiz.string() +
      "'\n"
      "printf '\\r\\nID=240101000001\\r\\nNAME=Neuer Name\\r\\n' > \"$1\"\n";
  // Written here and then made executable by the chmod below, so that it can be started as a
  // program.
  ASSERT_TRUE(kalmora::WriteFileAtomic(programm, skript));
  ::chmod(programm.c_str(), 0755);

  CWerkeDlg dlg(daten);
  dlg.SetzeWerkProgramm(programm);
  // WerkBeendet fires only after the script has ended and the row was read again.
  QSignalSpy beendet(&dlg, &CWerkeDlg::WerkBeendet);
  QTreeWidgetItem* zeile = dlg.Liste()->topLevelItem(0);
  // The row's rectangle is taken before show, and the double click goes to its centre in the
  // viewport.
  const QRect rechteck = dlg.Liste()->visualItemRect(zeile);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QTest::mouseDClick(dlg.Liste()->viewport(), Qt::LeftButton, {}, rechteck.center());
  // Waits up to five seconds for the script to end.
  ASSERT_TRUE(beendet.wait(5000));
  // One argument: the whole path, blank included.
  EXPECT_EQ(Bytes(notiz), "1|" + werk.string() + "|");
  EXPECT_EQ(dlg.Liste()->topLevelItem(0)->text(1), QStringLiteral("Neuer Name"));
  // Reading the row again clears the plant opened last, so a later activation does not read it a
  // second time.
  EXPECT_EQ(dlg.ZuletztGeoeffnet(), nullptr);
}

TEST_F(WerkeDlgTest, ActivationRefreshesThePlantOpenedLastOnce) {
  const fs::path werk = Werk("#1.werk", "ID=1\nNAME=Vorher\nAUFTRAGGEBERADRESSE=5|Alt GmbH|Weg|12345|Altstadt|\n");
  Werk("#2.werk", "ID=2\nNAME=Zweites\n");
  CWerkeDlg dlg(dir.path());
  // A start that fails is reported; the row still counts as opened last.
  dlg.SetzeWerkProgramm(dir / "gibt-es-nicht");
  Waehle(dlg, 0);
  QString meldung;
  BeantworteMeldung(QMessageBox::Ok, &meldung);
  QTest::mouseClick(Knopf(&dlg, "oeffnen"), Qt::LeftButton);
  // The failure message begins with this text, followed by the program path in quotes.
  EXPECT_TRUE(meldung.startsWith(QStringLiteral("FEHLER: Das Porgramm \""))) << meldung.toStdString();
  // The row counts as opened last even though the start failed.
  EXPECT_NE(dlg.ZuletztGeoeffnet(), nullptr);

  // The file changes behind the dialog; activation reads it again.
  Werk("#1.werk", "ID=1\nNAME=Nachher\n");
  dlg.OnActivate();
  EXPECT_EQ(dlg.Liste()->topLevelItem(0)->text(1), QStringLiteral("Nachher"));
  // Without a client the earlier client texts stay.
  EXPECT_EQ(dlg.Liste()->topLevelItem(0)->text(2), QStringLiteral("Alt GmbH"));
  // The first activation clears the plant opened last.
  EXPECT_EQ(dlg.ZuletztGeoeffnet(), nullptr);

  // A second change is not picked up: with nothing opened last, activation reads no row.
  Werk("#1.werk", "ID=1\nNAME=Noch später\n");
  dlg.OnActivate();
  EXPECT_EQ(dlg.Liste()->topLevelItem(0)->text(1), QStringLiteral("Nachher"));
}

// The plant file of the row opened last, cut, no text or naming two IDs by the time the workbook
// ends: named as at start and taken off the list, not shown as an empty plant; its bytes stay.
TEST_F(WerkeDlgTest, ARowReadAgainFromADamagedFileIsNamedAndLeavesTheList) {
  // As above, the explicit length keeps the bytes after the NUL.
  const std::string binaer("ID=1\0\x01\x02NAME=x\r\n", 16);
  // A name cut short, no text, and two ID lines; each case must be named in its own wording.
  for (const auto& [bytes, aussage] : {std::pair{std::string("ID=1\r\nNAME=Vorh"), std::string("ist unvollständig")},
                                       std::pair{binaer, std::string("ist beschädigt")},
                                       std::pair{std::string("ID=1\nNAME=Vorher\nID=9\n"),
                                                 std::string("nennt die Werks-ID zweimal (Zeilen 1 und 3)")}}) {
    SCOPED_TRACE(aussage);
    // Each round writes both files anew and builds its own dialog, so the row removed in the
    // previous round is listed again.
    const fs::path werk = Werk("#1.werk", "ID=1\nNAME=Vorher\n");
    Werk("#2.werk", "ID=2\nNAME=Zweites\n");
    CWerkeDlg dlg(dir.path());
    // A start that fails still marks the row as opened last, which is all that OnActivate needs
    // here.
    dlg.SetzeWerkProgramm(dir / "gibt-es-nicht");
    Waehle(dlg, 0);
    BeantworteMeldung(QMessageBox::Ok);
    QTest::mouseClick(Knopf(&dlg, "oeffnen"), Qt::LeftButton);
    // The damage comes after the open, so only the reread on activation can find it.
    ASSERT_TRUE(kalmora::WriteFileAtomic(werk, bytes));
    std::vector<Meldung> meldungen;
    {
      CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
        meldungen.push_back(m);
        return QMessageBox::Ok;
      });
      // Reads the row opened last again; its damaged file takes it off the list.
      dlg.OnActivate();
    }
    // Only the second plant stays listed.
    EXPECT_EQ(Spalte(dlg, 1), (QStringList{"Zweites"}));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QString::fromStdString(aussage))) << meldungen[0].text.toStdString();
    EXPECT_EQ(Bytes(werk), bytes);
  }
}

TEST_F(WerkeDlgTest, RestoresAndSavesColumnWidthsAndPosition) {
  {
    const auto profil = CKalmoraApp::Profile();
    // Stored widths by column, separated by ";": 5 for column 0, none for column 1, 300 for column
    // 2, and nothing after that.
    profil->setValue(QStringLiteral("WerkDialog/Spalteninfo"), QStringLiteral("5;;300;"));
    // Entirely off the screen: back whole on it.
    profil->setValue(QStringLiteral("WinPos/WerkeMain"), QStringLiteral("1920,-5000,-5000,700,400,0"));
  }
  {
    CWerkeDlg dlg(dir.path());
    QHeaderView* kopf = dlg.Liste()->header();
    // A stored 5 comes back as 10 for column 0.
    EXPECT_EQ(kopf->sectionSize(0), 10);
    // Columns without a saved width get the old default in this font.
    EXPECT_EQ(kopf->sectionSize(1), DialogBreite(*kopf, 130));
    // The stored 300 is taken as it is.
    EXPECT_EQ(kopf->sectionSize(2), 300);
    EXPECT_EQ(kopf->sectionSize(3), DialogBreite(*kopf, 140));
    // The stored width of 700 is kept while the place is moved.
    EXPECT_EQ(dlg.width(), 700);
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    // The window comes back 8 pixels right of and 32 pixels below the top left of the screen's
    // free area.
    EXPECT_EQ(dlg.geometry().topLeft(), QPoint(frei.x() + 8, frei.y() + 32));
    // A width set here must appear in the string saved when the dialog is destroyed at the end of
    // the block.
    kopf->resizeSection(6, 222);
  }
  const auto profil = CKalmoraApp::Profile();
  // A header in the default font measures the default widths the dialog saved.
  QHeaderView massstab(Qt::Horizontal);
  // Seven entries: the 10 and 300 kept, 222 from the resize, and defaults of 130, 140, 50 and 130
  // units for the rest.
  const QString erwartet = QStringLiteral("10;%1;300;%2;%3;%4;222;")
                               .arg(DialogBreite(massstab, 130))
                               .arg(DialogBreite(massstab, 140))
                               .arg(DialogBreite(massstab, 50))
                               .arg(DialogBreite(massstab, 130));
  EXPECT_EQ(profil->value(QStringLiteral("WerkDialog/Spalteninfo")).toString(), erwartet);
  // Width, height and the last value of the place are saved as they were read.
  EXPECT_TRUE(profil->value(QStringLiteral("WinPos/WerkeMain")).toString().contains(QStringLiteral(",700,400,0")));
}

// A place left on a larger screen, or beside this one, comes back fitted to this screen with
// every button in reach.
TEST_F(WerkeDlgTest, RestoredPlaceFitsTheScreen) {
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  // Saved places that are too big, partly off to the right and below, and off to the top left.
  for (const char* gespeichert : {"2560,10,10,2500,1400,0", "2560,2300,900,900,450,0", "1920,-800,-300,900,450,0"}) {
    CKalmoraApp::Profile()->setValue(QStringLiteral("WinPos/WerkeMain"), QString::fromLatin1(gespeichert));
    CWerkeDlg dlg(dir.path());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(uitest::GanzAufDemBildschirm(&dlg)) << gespeichert;
    // At least 16 pixels of width and 40 of height stay free around the window.
    EXPECT_LE(dlg.width(), frei.width() - 16) << gespeichert;
    EXPECT_LE(dlg.height(), frei.height() - 40) << gespeichert;
  }
}

TEST_F(WerkeDlgTest, ShowsTheDemoPlantWithItsClient) {
  // The temporary data folder is replaced by the demo data from the source tree.
  fs::remove_all(dir.path());
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir.path(), fs::copy_options::recursive);
  CWerkeDlg dlg(dir.path());
  ASSERT_EQ(dlg.Liste()->topLevelItemCount(), 1);
  const QTreeWidgetItem* zeile = dlg.Liste()->topLevelItem(0);
  EXPECT_EQ(zeile->text(1), QStringLiteral("Steinbruch Hohenfels"));
  EXPECT_EQ(zeile->text(2), QStringLiteral("Hohenfelser Hartsteinwerke GmbH"));
  EXPECT_EQ(zeile->text(3), QStringLiteral("35789 Hohenfels"));
  // The demo client's number.
  EXPECT_EQ(zeile->text(4), QStringLiteral("5"));
  EXPECT_EQ(zeile->text(5), QStringLiteral("Diabas"));
  EXPECT_EQ(zeile->text(6), QStringLiteral("#240312081530.werk"));
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  // Every button shows its whole text.
  for (const char* name : {"neu", "oeffnen", "loeschen", "archivieren", "ansicht", "dearchivieren", "beenden"})
    EXPECT_GE(Knopf(&dlg, name)->width(), Knopf(&dlg, name)->sizeHint().width()) << name;
  // The screenshot folder is created if it is missing, and the save must succeed.
  fs::create_directories(KALMORA_SCREENSHOTS);
  EXPECT_TRUE(dlg.grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/werke_demo.png")));
}

TEST_F(WerkeDlgTest, DeveloperViewsOfThePlantFile) {
  const fs::path werk = Werk("#240101000001.werk", "ID=240101000001\nNAME=Kieswerk\n");
  CWerkeDlg dlg(dir.path());
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  const QPoint mitte = dlg.Liste()->visualItemRect(dlg.Liste()->topLevelItem(0)).center();

  // Right double click: the file opens in the desktop's editor.
  UrlRecorder recorder;
  // File URLs go to the recorder instead of the desktop until they are unset below.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  QTest::mouseDClick(dlg.Liste()->viewport(), Qt::RightButton, {}, mitte);
  // Unset right after the click, so the handler does not outlive the recorder on the stack.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(recorder.urls.size(), 1);
  // Exactly one URL, naming the plant file's path.
  EXPECT_EQ(recorder.urls[0].toLocalFile().toStdString(), werk.string());

  // Ctrl+X in the list: the developer view on the same file.
  QString pfad;
  // The developer dialog shows the path in a line edit named "path", which is read before the
  // dialog is accepted.
  BeimNaechstenDialog([&pfad](QWidget* w) {
    if (auto* edit = w->findChild<QLineEdit*>(QStringLiteral("path"))) pfad = edit->text();
    qobject_cast<QDialog*>(w)->accept();
  });
  // The loop below waits until the handler has run.
  QTest::keyClick(dlg.Liste(), Qt::Key_X, Qt::ControlModifier);
  while (pfad.isEmpty()) QTest::qWait(20);
  EXPECT_EQ(pfad.toStdString(), werk.string());
}

TEST_F(WerkeDlgTest, EnterAndEscapeCloseTheList) {
  Werk("#1.werk", "ID=1\nNAME=A\n");
  // Pressing either key in the list closes the dialog, and each key gets a new dialog.
  for (Qt::Key taste : {Qt::Key_Escape, Qt::Key_Return}) {
    CWerkeDlg dlg(dir.path());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Focus goes to the list, so the key passes through it rather than straight to the dialog.
    dlg.Liste()->setFocus();
    QTest::keyClick(dlg.Liste(), taste);
    EXPECT_FALSE(dlg.isVisible()) << taste;
  }
}

#include "WerkeDlg_uitest.moc"

}  // namespace kalmora
