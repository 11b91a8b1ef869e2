#include "common/ui/XDlg.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

// Stands in for the desktop's file manager.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

class XDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open"); }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    unsetenv("EDITOR_KALMORA_DEBUG");
  }
  kalmora::TestTempDir temp;
  UrlRecorder recorder;
};

TEST_F(XDlgTest, ShowsThePathReadOnly) {
  CXDlg dialog;
  dialog.SetPath("/daten/#daten/#labornummern/#230415101010.labnr");
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("path"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), QStringLiteral("/daten/#daten/#labornummern/#230415101010.labnr"));
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("x"));
  bool hint = false;
  for (auto* label : dialog.findChildren<QLabel*>())
    hint |= label->text() == QStringLiteral("Umgebungsvariable für eigenen Editor:\nEDITOR_KALMORA_DEBUG");
  EXPECT_TRUE(hint);

  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(XDlgTest, EditStartsTheDevelopersEditorWithThePathAsOneArgument) {
  const fs::path out = temp / "args.txt";
  const fs::path editor = temp / "mein editor";
  ASSERT_TRUE(kalmora::WriteFileAtomic(editor, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out.string() +
                                                   ".tmp'\nmv '" + out.string() + ".tmp' '" + out.string() + "'\n"));
  fs::permissions(editor, fs::perms::owner_all);
  setenv("EDITOR_KALMORA_DEBUG", ("\"" + editor.string() + "\" --neu").c_str(), 1);

  const std::string path = (temp / "mein ordner" / "#230415101010.labnr").string();
  CXDlg dialog(path);
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("edit")), Qt::LeftButton);
  while (!fs::exists(out)) QTest::qWait(20);
  std::string recorded;
  kalmora::ReadFileBytes(out, recorded);
  EXPECT_EQ(recorded, "2\n--neu\n" + path + "\n");
  EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
}

TEST_F(XDlgTest, ExploreOpensTheFolderOfThePath) {
  CXDlg dialog("/daten/#daten/#labornummern/#230415101010.labnr");
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("explore")), Qt::LeftButton);
  ASSERT_EQ(recorder.urls.size(), 1);
  EXPECT_EQ(recorder.urls.front().toLocalFile(), QStringLiteral("/daten/#daten/#labornummern/"));

  dialog.SetPath("");  // a record whose file does not exist
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("explore")), Qt::LeftButton);
  EXPECT_EQ(recorder.urls.size(), 1);
}

}  // namespace

#include "XDlg_uitest.moc"

}  // namespace kalmora
