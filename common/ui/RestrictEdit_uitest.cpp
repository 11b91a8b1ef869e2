#include "common/ui/RestrictEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace kalmora {

namespace {
void Type(QWidget* w, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
}
}  // namespace

TEST(RestrictEdit, OnlyAllowedCharactersAreTyped) {
  CRestrictEdit edit;
  QSignalSpy refused(&edit, &CRestrictEdit::CharacterRefused);
  Type(&edit, "Ab-_9");
  EXPECT_EQ(edit.text(), "Ab-_9");
  Type(&edit, QStringLiteral("ä .x"));
  EXPECT_EQ(edit.text(), "Ab-_9x");
  EXPECT_EQ(refused.count(), 3);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "Ab-_9");
  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.text(), "b-_9");
}

TEST(RestrictEdit, OwnCharacterSet) {
  CRestrictEdit edit;
  edit.SetAllowedCharacters(CRestrictEdit::kDefaultAllowed + "./");
  Type(&edit, "25/01.a ");
  EXPECT_EQ(edit.text(), "25/01.a");
}

}  // namespace kalmora
