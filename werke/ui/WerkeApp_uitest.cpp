/*
 * Drives the plant list application end to end on a temporary installation folder. It covers a
 * refused second start, an unreachable data folder, and a full run in which a user creates,
 * archives, restores and deletes a plant. Dialog actions are queued with BeimNaechstenDialog or
 * BeantworteMeldung before the click or call that opens the dialog, since that call blocks until
 * the dialog closes. All tests share the process's one application object and clear its profile
 * around each test.
 */
#include "werke/ui/WerkeApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "testing/TestTempDir.h"
#include "common/TextFile.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/WerkDaten.h"
#include "werke/WerkeDateien.h"
#include "werke/ui/WerkeDlg.h"
#include "werke/ui/WerkeListCtrl.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

// Runs `aktion` on the next modal dialog once it is shown, as a user at the screen would.
void BeimNaechstenDialog(std::function<void(QWidget*)> aktion) { uitest::BeiModalemDialog<QWidget>(std::move(aktion)); }

using uitest::BeantworteMeldung;

// Saves a picture of the widget into the screenshot folder, creating the folder first.
void Bildschirmfoto(QWidget* w, const char* name) {
  fs::create_directories(KALMORA_SCREENSHOTS);
  EXPECT_TRUE(w->grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/") + QString::fromLatin1(name)));
}

// Finds a button by its object name and fails the test, without stopping it, when the button is
// absent.
QPushButton* Knopf(QWidget* dlg, const char* name) {
  auto* knopf = dlg->findChild<QPushButton*>(QString::fromLatin1(name));
  EXPECT_NE(knopf, nullptr) << name;
  return knopf;
}

// An installation folder whose "datenpfad.txt" names a data folder below it.
class WerkeAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CKalmoraApp::Profile()->clear();
    // A guard folder of this process's own, so parallel test runs do not see each other as
    // instances; it outlives the application object, which holds the guard to the end.
    static TestTempDir laufzeit;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(laufzeit.path().string()));
    // The data folder itself is not created here; each test decides whether it exists.
    ASSERT_TRUE(kalmora::WriteTextFile(dir / "datenpfad.txt", daten().string() + "\n"));
  }
  void TearDown() override {
    fs::current_path(fs::temp_directory_path());
    CKalmoraApp::Profile()->clear();
  }
  static CWerkeApp* app() { return CWerkeApp::Instance(); }
  fs::path daten() const { return dir / "daten"; }

  TestTempDir dir;
};

// What a user does with a fresh data folder: a new plant, archived, shown in the archive,
// restored, deleted.
void Ablauf(CWerkeDlg* dlg, const fs::path& daten) {
  // Starting the dialog has created every data subfolder.
  for (std::string_view unter : kDatenUnterordner) EXPECT_TRUE(fs::is_directory(daten / fs::path(unter))) << unter;
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Werke"));
  EXPECT_EQ(dlg->Liste()->topLevelItemCount(), 0);

  BeimNaechstenDialog([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Neues Werk"));
    auto* name = w->findChild<QLineEdit*>(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("Kiesgrube S"));
    // The umlaut is sent as a key event carrying its text, so the stored name holds a non-ASCII
    // character.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_Udiaeresis, QStringLiteral("ü"), Qt::NoModifier);
    QTest::keyClick(name, Qt::Key_D, Qt::NoModifier);
    Bildschirmfoto(w, "werke_neues_werk.png");
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  });
  // Opens the name dialog queued above and blocks until it closes.
  QTest::mouseClick(Knopf(dlg, "neu"), Qt::LeftButton);
  ASSERT_EQ(dlg->Liste()->topLevelItemCount(), 1);
  QTreeWidgetItem* zeile = dlg->Liste()->topLevelItem(0);
  EXPECT_EQ(zeile->text(1), QStringLiteral("Kiesgrube Süd"));
  const fs::path werk = dlg->Liste()->Werk(zeile)->Pfad();
  EXPECT_EQ(werk.parent_path(), WerkeOrdner(daten));
  EXPECT_EQ(zeile->text(6).toStdString(), werk.filename().string());
  const std::string id = dlg->Liste()->Werk(zeile)->WerkId();
  // The plant ID has twelve characters. The new file holds a leading blank line, then the ID and
  // name lines.
  EXPECT_EQ(id.size(), 12u);
  std::string text;
  ASSERT_TRUE(kalmora::ReadTextFile(werk, text));
  EXPECT_EQ(text, "\nID=" + id + "\nNAME=Kiesgrube Süd\n");
  Bildschirmfoto(dlg, "werke_liste.png");

  zeile->setSelected(true);
  // The confirmation is answered Yes before the click that raises it.
  BeantworteMeldung(QMessageBox::Yes);
  QTest::mouseClick(Knopf(dlg, "archivieren"), Qt::LeftButton);
  EXPECT_EQ(dlg->Liste()->topLevelItemCount(), 0);
  EXPECT_FALSE(fs::exists(werk));
  // Archiving renames the file, and the row leaves the normal view.
  EXPECT_TRUE(fs::exists(ArchivName(werk)));

  QTest::mouseClick(Knopf(dlg, "ansicht"), Qt::LeftButton);
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Werke (archiviert)"));
  ASSERT_EQ(dlg->Liste()->topLevelItemCount(), 1);
  EXPECT_EQ(dlg->Liste()->topLevelItem(0)->text(1), QStringLiteral("Kiesgrube Süd"));
  Bildschirmfoto(dlg, "werke_archiv.png");
  dlg->Liste()->topLevelItem(0)->setSelected(true);
  // Dearchiving asks no question; it moves the file back under its old name.
  QTest::mouseClick(Knopf(dlg, "dearchivieren"), Qt::LeftButton);
  EXPECT_EQ(dlg->Liste()->topLevelItemCount(), 0);
  EXPECT_TRUE(fs::exists(werk));
  EXPECT_FALSE(fs::exists(ArchivName(werk)));

  QTest::mouseClick(Knopf(dlg, "ansicht"), Qt::LeftButton);
  // Two presses: archived to deleted, then deleted to normal.
  QTest::mouseClick(Knopf(dlg, "ansicht"), Qt::LeftButton);
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Werke"));
  ASSERT_EQ(dlg->Liste()->topLevelItemCount(), 1);
  dlg->Liste()->topLevelItem(0)->setSelected(true);
  QString frage;
  BeantworteMeldung(QMessageBox::Yes, &frage);
  QTest::mouseClick(Knopf(dlg, "loeschen"), Qt::LeftButton);
  EXPECT_EQ(frage, QStringLiteral("Wollen Sie die selektierten Werke\n\nwirklich löschen ?"));
  EXPECT_EQ(dlg->Liste()->topLevelItemCount(), 0);
  EXPECT_FALSE(fs::exists(werk));
  // Deleting also only renames the file, here to the deleted name.
  EXPECT_TRUE(fs::exists(LoeschName(werk)));
}

}  // namespace

// First in the suite: later tests take this process's guard and keep it.
TEST_F(WerkeAppTest, SecondStartIsRefused) {
  // Holding the guard in the test makes the application see a running instance.
  CSingleInstance erste(kInstanceTokenWerke);
  if (erste.IsAnotherInstanceRunning()) GTEST_SKIP() << "this process already holds the guard";
  fs::create_directories(daten());
  QString text, titel;
  BeantworteMeldung(QMessageBox::Ok, &text, &titel);
  EXPECT_FALSE(app()->BereiteVor(dir.path()));
  EXPECT_EQ(text, QStringLiteral("Die Werkeverwaltung läuft bereits!"));
  EXPECT_EQ(titel, QStringLiteral("Werkeverwaltung"));
  // The start was refused before the folder tree was created.
  EXPECT_FALSE(fs::exists(daten() / "#daten"));
}

TEST_F(WerkeAppTest, UnreachableDataFolderEndsTheStart) {
  QString text;
  BeantworteMeldung(QMessageBox::Ok, &text);
  // datenpfad.txt names a folder that does not exist. The message names both that folder and
  // datenpfad.txt.
  EXPECT_FALSE(app()->InitInstance(dir.path()));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Der Pfad \"%1\" existiert nicht oder ist nicht erreichbar!\n\n")
                                  .arg(QString::fromStdString(daten().string()))))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString((dir / "datenpfad.txt").string()))) << text.toStdString();
  // The missing data folder is not created.
  EXPECT_FALSE(fs::exists(daten()));
}

TEST_F(WerkeAppTest, RunsOnATemporaryDataFolder) {
  fs::create_directories(daten());
  bool gelaufen = false;
  BeimNaechstenDialog([&](QWidget* w) {
    auto* dlg = qobject_cast<CWerkeDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    Ablauf(dlg, daten());
    gelaufen = true;
    // Closes the list whatever the steps found, so a failure cannot hang the test.
    QTest::mouseClick(Knopf(dlg, "beenden"), Qt::LeftButton);
  });
  // InitInstance returns only after the queued steps have closed the list, and it always returns
  // false.
  EXPECT_FALSE(app()->InitInstance(dir.path()));
  EXPECT_TRUE(gelaufen);
  // The list saved its settings when it closed.
  EXPECT_FALSE(CKalmoraApp::Profile()->value(QStringLiteral("WerkDialog/Spalteninfo")).toString().isEmpty());
  EXPECT_FALSE(CKalmoraApp::Profile()->value(QStringLiteral("WinPos/WerkeMain")).toString().isEmpty());
}

}  // namespace kalmora
