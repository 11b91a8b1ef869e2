#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "testing/ui/UiTestHilfen.h"
#include "werk/stammdaten/Verlaufswerte.h"
#include "werk/stammdaten/ui/SchlagNeuDlg.h"

namespace kalmora {

namespace {

void Tippe(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
}

}  // namespace

TEST(VerlaufsNeuDlg, OkOnlyWithMonthYearAndEveryValueThenGivesTheEntry) {
  CSchlagNeuDlg dlg;
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QPushButton* ok = dlg.findChild<QPushButton*>(QStringLiteral("ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(dlg.OkButton(), ok);
  EXPECT_FALSE(ok->isEnabled());

  dlg.MonatCombo()->setCurrentIndex(2);
  dlg.JahrCombo()->setCurrentText(QStringLiteral("2024"));
  Tippe(dlg.WertEdit(0), QStringLiteral("1,5"));
  Tippe(dlg.WertEdit(1), QStringLiteral("2"));
  EXPECT_FALSE(ok->isEnabled()) << "one value still missing";
  Tippe(dlg.WertEdit(2), QStringLiteral("2.5"));
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(dlg.WertEdit(0)->text(), QStringLiteral("1.50"));

  uitest::Klicke(ok);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ergebnis(), BaueSchlagEintrag("2024", 3, {"1.50", "2.00", "2.50"}));
}

}  // namespace kalmora
