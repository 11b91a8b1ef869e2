/*
 * Tests that a CPersListCtrl restores column widths, order and sort value from the profile and
 * writes them back when it is destroyed. The fixture points the user-scope QSettings paths for
 * native and INI formats at a temporary folder, so each test starts from an empty profile.
 * TearDown sets them back to the standard config location. MakeList builds a three-column list,
 * and Order reads the logical column at each visual position.
 */
#include "common/ui/PersListCtrl.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "common/ui/KalmoraApp.h"

namespace kalmora {

namespace {

// Points the application profile at a fresh folder for each test.
class PersListCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(profileDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profileDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profileDir.path());
  }
  void TearDown() override {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home);
  }
  static std::unique_ptr<CPersListCtrl> MakeList() {
    auto list = std::make_unique<CPersListCtrl>();
    list->setHeaderLabels({"", "Jahr/Lab.-Nr.", "Datum"});
    return list;
  }
  static std::string Value(const QString& key) { return CKalmoraApp::Profile()->value(key).toString().toStdString(); }
  static std::vector<int> Order(const CPersListCtrl& list) {
    std::vector<int> order;
    for (int pos = 0; pos < list.columnCount(); ++pos) order.push_back(list.header()->logicalIndex(pos));
    return order;
  }
  QTemporaryDir profileDir;
};

}  // namespace

TEST_F(PersListCtrlTest, EmptyProfileGivesDefaultsAndClosingStoresTheLayout) {
  auto list = MakeList();
  list->LoadColumnState("LaborNrListe", "SpaltenInfo", "20;150;90;");
  EXPECT_EQ(list->header()->sectionSize(0), 20);
  EXPECT_EQ(list->header()->sectionSize(1), 150);
  EXPECT_EQ(list->header()->sectionSize(2), 90);
  EXPECT_EQ(Order(*list), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(list->SortValue(), -1);
  // Destroying the list runs SaveColumnState, so the keys exist only after the reset.
  list.reset();
  EXPECT_EQ(Value("LaborNrListe/SpaltenInfo"), "20;150;90;");
  EXPECT_EQ(Value("LaborNrListe/iOrder"), "0;1;2;");
  // The sort value was never set, so it is still -1 and no iSortInfo key is written.
  EXPECT_FALSE(CKalmoraApp::Profile()->contains("LaborNrListe/iSortInfo"));  // -1 is not stored
}

TEST_F(PersListCtrlTest, StoredLayoutComesBackAndAShortOrderIsCompleted) {
  {
    auto profile = CKalmoraApp::Profile();
    profile->setValue("LaborNrListe/SpaltenInfo", "30;60;70;");
    // Only two of the three columns are ordered. The loaded order must still hold all three, with
    // the unnamed column 0 last.
    profile->setValue("LaborNrListe/iOrder", "2;1;");
    profile->setValue("LaborNrListe/iSortInfo", 4);
  }
  auto list = MakeList();
  list->LoadColumnState("LaborNrListe", "SpaltenInfo", "20;150;90;");
  EXPECT_EQ(list->header()->sectionSize(0), 30);
  EXPECT_EQ(list->header()->sectionSize(2), 70);
  EXPECT_EQ(Order(*list), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(list->SortValue(), 4);

  // The user drags column 0 to the front and widens column 1.
  list->header()->moveSection(list->header()->visualIndex(0), 0);
  list->header()->resizeSection(1, 111);
  list->SetSortValue(2);
  list.reset();
  EXPECT_EQ(Value("LaborNrListe/SpaltenInfo"), "30;111;70;");
  EXPECT_EQ(Value("LaborNrListe/iOrder"), "0;2;1;");
  EXPECT_EQ(Value("LaborNrListe/iSortInfo"), "2");
}

TEST_F(PersListCtrlTest, BrokenOrderNeverLosesAColumn) {
  // Holds a duplicate 1 and an out-of-range 9. The expected order keeps the first 1 and appends
  // the unused columns 0 and 2.
  CKalmoraApp::Profile()->setValue("L/iOrder", "1;1;9;");
  auto list = MakeList();
  list->LoadColumnState("L", "W", "10;20;30;");
  EXPECT_EQ(Order(*list), (std::vector<int>{1, 0, 2}));
}

TEST_F(PersListCtrlTest, WithoutSectionNothingIsStored) {
  auto list = MakeList();
  list->SetSortValue(3);
  list.reset();
  // The list was never loaded, so section and entry are empty and even a set sort value leaves the
  // profile without keys.
  EXPECT_TRUE(CKalmoraApp::Profile()->allKeys().isEmpty());
}

}  // namespace kalmora
