#include "common/ui/DatumEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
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

namespace kalmora {

// A date that does not exist, pasted, dropped or typed whole, is refused as it stands: the field
// keeps its date and never moves the text to another day.
TEST(DatumEdit, AnImpossibleDateIsRefusedNotMoved) {
  for (const char* text : {"31.04.2024", "30.02.2024", "29.02.2023", "00.01.2024", "32.01.2024", "15.13.2024"}) {
    SCOPED_TRACE(text);
    CDatumEdit edit;
    edit.setDate(QDate(2024, 3, 14));
    edit.show();
    QLineEdit* zeile = edit.findChild<QLineEdit*>();
    ASSERT_NE(zeile, nullptr);
    zeile->selectAll();
    QApplication::clipboard()->setText(QString::fromLatin1(text));
    QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(edit.date(), QDate(2024, 3, 14)) << edit.text().toStdString();
    zeile->selectAll();
    zeile->insert(QString::fromLatin1(text));
    EXPECT_EQ(edit.date(), QDate(2024, 3, 14)) << edit.text().toStdString();
  }
  CDatumEdit edit;
  edit.setDate(QDate(2024, 3, 14));
  QLineEdit* zeile = edit.findChild<QLineEdit*>();
  zeile->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("29.02.2024"));
  QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.date(), QDate(2024, 2, 29));
}

// A real date in short form (one-digit day or month), pasted or inserted, is the date it names:
// taken as it is, not shown half-read and then dropped when the field is left.
TEST(DatumEdit, ARealDateInShortFormIsTaken) {
  for (const auto& [text, tag] :
       {std::pair{"1.2.2024", QDate(2024, 2, 1)}, std::pair{"9.11.2024", QDate(2024, 11, 9)},
        std::pair{"05.3.2024", QDate(2024, 3, 5)}, std::pair{" 7.7.2024 ", QDate(2024, 7, 7)}}) {
    SCOPED_TRACE(text);
    for (const bool einfuegen : {false, true}) {
      CDatumEdit edit;
      edit.setDate(QDate(2024, 3, 14));
      edit.show();
      QLineEdit* zeile = edit.findChild<QLineEdit*>();
      ASSERT_NE(zeile, nullptr);
      zeile->selectAll();
      if (einfuegen) {
        zeile->insert(QString::fromLatin1(text));
      } else {
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
      }
      QTest::keyClick(&edit, Qt::Key_Tab);
      edit.clearFocus();
      EXPECT_EQ(edit.date(), tag) << edit.text().toStdString();
      EXPECT_EQ(edit.text(), tag.toString(QStringLiteral("dd.MM.yyyy")));
    }
  }
}

}  // namespace kalmora
