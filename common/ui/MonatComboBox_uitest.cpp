/*
 * Checks the 49 items for the current year and for a pinned one, and that free text can be typed.
 */
#include "common/ui/MonatComboBox.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLineEdit>
#include <QTest>

namespace kalmora {

TEST(MonatComboBox, OffersFourYearsOfMonthsAndTakesFreeText) {
  CMonatComboBox box;
  // 1 empty item + 4 years of 12 months = 49.
  ASSERT_EQ(box.count(), 49);
  EXPECT_EQ(box.itemText(0), "");
  EXPECT_EQ(box.itemText(1), QStringLiteral("12.%1").arg(QDate::currentDate().year()));
  EXPECT_EQ(box.currentText(), "");

  box.FillMonths(2025);  // January 2025
  ASSERT_EQ(box.count(), 49);
  EXPECT_EQ(box.itemText(1), "12.2025");
  EXPECT_EQ(box.itemText(12), "01.2025");
  EXPECT_EQ(box.itemText(48), "01.2022");

  ASSERT_TRUE(box.isEditable());
  // A month that does not exist is kept as typed; the box does not check it.
  QTest::keyClicks(box.lineEdit(), "13.2099");
  EXPECT_EQ(box.currentText(), "13.2099");
}

}  // namespace kalmora
