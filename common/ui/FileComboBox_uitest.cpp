#include "common/ui/FileComboBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "common/ListFile.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

constexpr char kList[] =
    "WERKDATEN_HALDE_START\r\n"
    "Ziegel  \r\n"
    "\r\n"
    "asphalt\r\n"
    "Beton\r\n"
    "WERKDATEN_HALDE_STOPP\r\n"
    "\r\n"
    "ANDERE_START\r\n"
    "Eins\r\n"
    "ANDERE_STOPP\r\n";

QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

std::string Bytes(const fs::path& p) {
  std::string b;
  kalmora::ReadFileBytes(p, b);
  return b;
}

class FileComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "#daten");
    file = kalmora::ListFilePath(dir.path());
    ASSERT_TRUE(kalmora::WriteFileAtomic(file, kList));
  }
  kalmora::TestTempDir dir;
  fs::path file;
};

}  // namespace

TEST_F(FileComboBoxTest, ShowsTheListSortedWithoutDoubles) {
  CFileComboBox box;
  box.addItem("BETON");  // already there, in another case
  EXPECT_TRUE(box.LoadSection(file, "WERKDATEN_HALDE"));
  EXPECT_EQ(Items(box), (QStringList{"asphalt", "BETON", "Ziegel"}));
  EXPECT_EQ(box.currentText(), "BETON");  // the shown text stays

  CFileComboBox missing;
  EXPECT_FALSE(missing.LoadSection(dir / "fehlt", "WERKDATEN_HALDE"));
  EXPECT_EQ(missing.count(), 0);
}

TEST_F(FileComboBoxTest, TypedValueGoesIntoTheFileForEveryBox) {
  CFileComboBox box;
  box.LoadSection(file, "WERKDATEN_HALDE");
  box.lineEdit()->clear();
  QTest::keyClicks(box.lineEdit(), " Bauschutt ");
  EXPECT_TRUE(box.RememberText(file, "WERKDATEN_HALDE"));
  EXPECT_EQ(box.count(), 3);  // the items are not refreshed
  EXPECT_EQ(Bytes(file), std::string("WERKDATEN_HALDE_START\r\nBauschutt\r\n") + (kList + 23));
  EXPECT_EQ(Bytes(fs::path(file.string() + "~")), Bytes(file));

  CFileComboBox next;
  next.LoadSection(file, "WERKDATEN_HALDE");
  EXPECT_EQ(Items(next), (QStringList{"asphalt", "Bauschutt", "Beton", "Ziegel"}));

  // Differs only in case from an item: nothing changes.
  const std::string before = Bytes(file);
  next.setEditText("ZIEGEL");
  EXPECT_FALSE(next.RememberText(file, "WERKDATEN_HALDE"));
  next.setEditText("  ");
  EXPECT_FALSE(next.RememberText(file, "WERKDATEN_HALDE"));
  EXPECT_EQ(Bytes(file), before);
}

TEST_F(FileComboBoxTest, NewListIsAppendedButReportedAsNotFound) {
  CFileComboBox box;
  box.setEditText("Neu");
  EXPECT_FALSE(box.RememberText(file, "NEUE_LISTE"));
  EXPECT_EQ(Bytes(file), std::string(kList) + "\r\nNEUE_LISTE_START\r\nNeu\r\nNEUE_LISTE_STOPP\r\n\r\n");
}

TEST_F(FileComboBoxTest, FailedRewriteIsShownAndLeavesTheFile) {
  fs::create_directory(file.string() + "~");  // the "~" copy cannot be written
  CFileComboBox box;
  box.setEditText("Neu");
  QString shown;
  QTimer::singleShot(0, [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = m->text();
      m->accept();
    }
  });
  EXPECT_FALSE(box.RememberText(file, "WERKDATEN_HALDE"));
  EXPECT_TRUE(shown.startsWith("Der neue Eintrag \"Neu\" konnte nicht")) << shown.toStdString();
  EXPECT_EQ(Bytes(file), kList);
}

}  // namespace kalmora
