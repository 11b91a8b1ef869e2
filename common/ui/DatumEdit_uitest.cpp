#include "common/ui/DatumEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace kalmora {
namespace {

TEST(DatumEdit, TabLeavesTheFieldAndTheArrowsChooseThePart) {
  QDialog dlg;
  auto* davor = new QLineEdit(&dlg);
  auto* datum = new CDatumEdit(&dlg);
  auto* danach = new QLineEdit(&dlg);
  auto* layout = new QVBoxLayout(&dlg);
  for (QWidget* w : {static_cast<QWidget*>(davor), static_cast<QWidget*>(datum), static_cast<QWidget*>(danach)})
    layout->addWidget(w);
  datum->setDate(QDate(2024, 4, 3));
  EXPECT_EQ(datum->text(), QStringLiteral("03.04.2024"));
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  datum->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([datum] { return datum->hasFocus(); }));

  // The arrow keys move to the month; Up counts it on.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(datum->date(), QDate(2024, 5, 3));

  // Tab goes to the next field whatever part the cursor is in, and typing lands there.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(danach->hasFocus());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Halde 3"));
  EXPECT_EQ(danach->text(), QStringLiteral("Halde 3"));
  EXPECT_EQ(datum->date(), QDate(2024, 5, 3));
  // Shift+Tab comes back to the date, and once more goes before it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(datum->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(davor->hasFocus());
}

}  // namespace
}  // namespace kalmora
