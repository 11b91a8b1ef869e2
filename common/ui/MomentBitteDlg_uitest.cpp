/*
 * Shows the wait box both ways callers do and checks that it is modeless, frameless and on top
 * with its bold text and no visible button; a screenshot goes to a screenshots directory under the
 * working directory.
 */
#include "common/ui/MomentBitteDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace kalmora {

TEST(MomentBitteDlg, ShowsItsTextModelessWithoutCaption) {
  CMomentBitteDlg wait;
  ASSERT_TRUE(wait.Create());
  wait.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wait));
  EXPECT_FALSE(wait.isModal());
  EXPECT_TRUE(wait.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(wait.windowFlags() & Qt::WindowStaysOnTopHint);
  const QLabel* label = wait.findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Moment bitte!");
  EXPECT_TRUE(label->font().bold());
  // The OK and Cancel buttons exist but stay hidden.
  for (const QPushButton* b : wait.findChildren<QPushButton*>()) EXPECT_FALSE(b->isVisible());
  QDir().mkpath("screenshots");
  wait.grab().save("screenshots/moment-bitte.png");
  wait.close();
}

TEST(MomentBitteDlg, ZeigeSofortShowsTheBoxBeforeTheWork) {
  CMomentBitteDlg wait;
  wait.ZeigeSofort();
  EXPECT_TRUE(wait.isVisible());
  EXPECT_FALSE(wait.isModal());
  wait.close();
}

}  // namespace kalmora
