/*
 * Drives CRecentComboBox through real key presses and modal dialogs against a store loaded from a
 * temporary folder. It checks the stored lists, the items and the bytes of the saved file. Modal
 * dialogs block in exec(), so WhenModalOpens polls every 10 ms from a timer that runs inside the
 * dialog's own event loop and acts on the first active modal widget of the wanted type. WaitFor
 * spins the event loop until that act has run.
 */
#include "common/ui/RecentComboBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/ComboTextStore.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"
#include "common/ui/EditRecentListDlg.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// Runs `act` on the first modal widget of type T that opens, from inside its own event loop.
// The returned timer deletes itself once it acted.
template <class T>
QTimer* WhenModalOpens(std::function<void(T*)> act) {
  // The timer has no parent. It deletes itself through deleteLater only after acting; otherwise
  // the caller must delete it.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // Stopped before acting, so later timeouts cannot act on the same dialog again.
      timer->stop();
      timer->deleteLater();
      act(w);
    }
  });
  timer->start();
  return timer;
}

bool WaitFor(const bool& flag) {
  while (!flag) QTest::qWait(10);
  return flag;
}

QPushButton* ButtonWithText(QWidget* parent, const QString& text) {
  for (QPushButton* b : parent->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

void SaveScreenshot(QWidget* w, const QString& name) {
  QDir().mkpath(QStringLiteral("screenshots"));
  w->grab().save(QStringLiteral("screenshots/") + name + QStringLiteral(".png"));
}

QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

class RecentComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store's file is written below "#daten", so the folder is created first.
    fs::create_directory(dir / "#daten");
    store.Load(dir.path(), "W7.werk");
  }
  std::string FileBytes() {
    std::string b;
    kalmora::ReadFileBytes(dir / "#daten/#comboboxtexte/W7.werk.comboboxtexte", b);
    return b;
  }
  // Presses Ctrl+E in the box; `act` handles the list editor.
  void EditWithCtrlE(CRecentComboBox& box, std::function<void(CEditRecentListDlg*)> act) {
    bool done = false;
    WhenModalOpens<CEditRecentListDlg>([&](CEditRecentListDlg* dlg) {
      act(dlg);
      done = true;
    });
    // The key goes to the line edit, whose event filter queues EditList.
    QTest::keyClick(box.lineEdit(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor(done));
    // Gives exec() time to return and Reload time to refill the items before the caller checks
    // them.
    QTest::qWait(20);  // let exec() return and the box reload
  }

  kalmora::TestTempDir dir;
  CComboTextStore store;
};

}  // namespace

TEST_F(RecentComboBoxTest, DefaultListIsShownAndStoredOnFirstUse) {
  CRecentComboBox box;
  box.Setup(&store, "LASTBEM_PC_LA", "ohne|mit Zusatz");
  EXPECT_EQ(Items(box), (QStringList{"ohne", "mit Zusatz", ""}));
  EXPECT_EQ(box.currentText(), "");
  EXPECT_EQ(store.Get("LASTBEM_PC_LA"), "ohne|mit Zusatz");
  ASSERT_TRUE(SaveRememberedTexts(store));
  // The saved file holds one "[key][list]" line per key, ending in CR LF.
  EXPECT_EQ(FileBytes(), "[LASTBEM_PC_LA][ohne|mit Zusatz]\r\n");
}

TEST_F(RecentComboBoxTest, TypedTextIsRememberedOnce) {
  CRecentComboBox box;
  box.Setup(&store, "PRUEFKOERNUNG_PC_LA");
  EXPECT_EQ(Items(box), QStringList{""});

  QTest::keyClicks(box.lineEdit(), "  8/11 | gebrochen ");
  box.RememberText();
  EXPECT_EQ(store.Get("PRUEFKOERNUNG_PC_LA"), "8/11   gebrochen");
  EXPECT_EQ(Items(box), QStringList{""});  // the items are not refreshed

  box.Reload();
  EXPECT_EQ(Items(box), (QStringList{"8/11   gebrochen", ""}));
  box.setEditText("8/11   GEBROCHEN");  // differs only in case: not added
  box.RememberText();
  box.setEditText("   ");
  box.RememberText();
  EXPECT_EQ(store.Get("PRUEFKOERNUNG_PC_LA"), "8/11   gebrochen");

  // A key that exists with an empty list: text plus one empty item.
  store.Set("LEER", "");
  CRecentComboBox empty;
  empty.Setup(&store, "LEER");
  empty.setEditText("neu");
  empty.RememberText();
  empty.Reload();
  EXPECT_EQ(Items(empty), (QStringList{"neu", ""}));
}

TEST_F(RecentComboBoxTest, BoxWithoutStoreKeepsNothing) {
  CRecentComboBox box;
  // Without Setup the store is null. RememberText returns early, and the queued EditList returns
  // before any dialog opens.
  box.setEditText("text");
  box.RememberText();
  bool opened = false;
  QTimer* watch = WhenModalOpens<QDialog>([&](QDialog* d) {
    opened = true;
    d->reject();
  });
  QTest::keyClick(box.lineEdit(), Qt::Key_E, Qt::ControlModifier);
  QTest::qWait(100);
  EXPECT_FALSE(opened);
  // The timer only deletes itself after acting, so here it is deleted by hand.
  if (!opened) delete watch;
  EXPECT_FALSE(store.Changed());
}

TEST_F(RecentComboBoxTest, CtrlEEditsTheListAndTheFileKeepsIt) {
  store.Set("K", "a|b");
  CRecentComboBox box;
  box.Setup(&store, "K");
  EditWithCtrlE(box, [](CEditRecentListDlg* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "Auswahlliste bearbeiten");
    EXPECT_EQ(dlg->Editor()->toPlainText(), "a\nb\n");
    SaveScreenshot(dlg, "recent-combo-list-editor");
    // The editor ends up with "a\n\nb \nSieb [8] 2]\n". The blank line is dropped and the trailing
    // blank trimmed, giving "a|b|Sieb [8] 2]".
    dlg->Editor()->setPlainText("a\n\nb \n");
    dlg->Editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(dlg->Editor(), "Sieb [8] 2]");
    QTest::keyClick(dlg->Editor(), Qt::Key_Return);
    QTest::mouseClick(ButtonWithText(dlg, "OK"), Qt::LeftButton);
  });
  EXPECT_EQ(store.Get("K"), "a|b|Sieb [8] 2]");
  EXPECT_EQ(Items(box), (QStringList{"a", "b", "Sieb [8] 2]", ""}));
  SaveScreenshot(&box, "recent-combo");

  ASSERT_TRUE(SaveRememberedTexts(store));
  CComboTextStore again;
  ASSERT_TRUE(again.Load(dir.path(), "W7.werk"));
  EXPECT_EQ(again.Get("K"), "a|b|Sieb [8] 2]");  // "]" does not cut the entry off
}

TEST_F(RecentComboBoxTest, CancelChangesNothingAndAnEmptiedListLeavesTheFile) {
  store.Set("K", "a|b");
  store.Set("L", "x");
  CRecentComboBox box;
  box.Setup(&store, "K");
  EditWithCtrlE(box, [](CEditRecentListDlg* dlg) {
    dlg->Editor()->setPlainText("anders\n");
    // Cancel leaves the store untouched.
    QTest::mouseClick(ButtonWithText(dlg, "Abbrechen"), Qt::LeftButton);
  });
  EXPECT_EQ(store.Get("K"), "a|b");

  EditWithCtrlE(box, [](CEditRecentListDlg* dlg) {
    // Only blank lines: the list becomes empty, and the saved file then has no line for K at all.
    dlg->Editor()->setPlainText("\n  \n");
    QTest::mouseClick(ButtonWithText(dlg, "OK"), Qt::LeftButton);
  });
  EXPECT_EQ(store.Get("K"), "");
  EXPECT_EQ(Items(box), QStringList{""});
  ASSERT_TRUE(SaveRememberedTexts(store));
  EXPECT_EQ(FileBytes(), "[L][x]\r\n");
}

TEST_F(RecentComboBoxTest, FailedSaveIsShown) {
  fs::remove_all(dir / "#daten");  // the folder is gone: the file cannot be written
  store.Prepend("K", "x");
  QString shown;
  WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
    shown = box->text();
    box->accept();
  });
  EXPECT_FALSE(SaveRememberedTexts(store));
  // The shown text comes from the store's save error.
  EXPECT_TRUE(shown.contains("gemerkten Auswahltexte")) << shown.toStdString();
}

}  // namespace kalmora
