/*
 * Checks that GetEditTextEscaped writes each hard break, soft break and visible word wrap as one
 * "{{CR}}". It also checks that it trims empty ends, cuts lines by characters rather than bytes,
 * and gives a hidden edit's paragraphs unbroken. Most tests show the edit first, because only a
 * visible edit is read by its displayed lines.
 */
#include "common/ui/EditEscape.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <string>

#include "common/Fields.h"

namespace kalmora {

namespace {

// Wide enough that nothing wraps unless a test wants it to.
template <typename Edit>
void ShowEdit(Edit& edit, int width = 600) {
  edit.resize(width, 200);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
}

std::string Escaped(const QPlainTextEdit& edit) {
  // Seeded with text, so a passing test shows that out is replaced, not appended to.
  std::string out = "old";
  GetEditTextEscaped(&edit, out);
  return out;
}

TEST(GetEditTextEscaped, StoresEachLineBreakAsOneEscape) {
  QPlainTextEdit edit;
  ShowEdit(edit);
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"a\nb", "a{{CR}}b"},
      {"a\nb\n\n", "a{{CR}}b"},  // trailing empty lines leave no escape behind
      {"\n  a\n\nb  ", "a{{CR}}{{CR}}b"},
      {"", ""},
      {"Sieblinie \xC3\xBC"
       "ber 0/2",
       "Sieblinie \xC3\xBC"
       "ber 0/2"},
  };
  for (const auto& c : cases) {
    edit.setPlainText(QString::fromStdString(c.text));
    EXPECT_EQ(Escaped(edit), c.expected) << '"' << c.text << '"';
  }
}

TEST(GetEditTextEscaped, TypedLinesIncludingASoftBreak) {
  QPlainTextEdit edit;
  ShowEdit(edit);
  QTest::keyClicks(&edit, "erste");
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClicks(&edit, "zweite");
  QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);  // soft break inside the paragraph
  QTest::keyClicks(&edit, "dritte");
  // Shift+Enter must not start a block: two blocks, yet three stored lines.
  ASSERT_EQ(edit.document()->blockCount(), 2);
  EXPECT_EQ(Escaped(edit), "erste{{CR}}zweite{{CR}}dritte");
}

TEST(GetEditTextEscaped, AWrappedLineIsStoredWithAnEscapeAtTheWrap) {
  const QString text = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj";
  QPlainTextEdit plain;
  ShowEdit(plain, 120);
  plain.setPlainText(text);
  QTextEdit rich;
  ShowEdit(rich, 120);
  rich.setPlainText(text);

  std::string fromRich;
  GetEditTextEscaped(&rich, fromRich);
  for (std::string out : {Escaped(plain), fromRich}) {
    EXPECT_GE(CountFields(out, "{{CR}}"), 3) << out;  // at least two wraps
    // The wraps fall between words and every character is kept.
    EXPECT_EQ(out.find("{{CR}}{{CR}}"), std::string::npos) << out;
    ReplaceAll(out, "{{CR}}", "");
    EXPECT_EQ(out, text.toStdString());
  }
}

TEST(GetEditTextEscaped, CutsEachDisplayedLineTo254Characters) {
  QPlainTextEdit edit;
  // Without wrapping the 300 x's stay one displayed line, so only the 254-character cut can
  // shorten it.
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  ShowEdit(edit);
  const std::string longLine(300, 'x');
  edit.setPlainText(QString::fromStdString(longLine + "\nende"));
  EXPECT_EQ(Escaped(edit), std::string(254, 'x') + "{{CR}}ende");

  std::string umlauts;
  for (int i = 0; i < 260; ++i) umlauts += "\xC3\xA4";
  edit.setPlainText(QString::fromStdString(umlauts));
  // Each "ä" is two UTF-8 bytes: 260 of them cut to 254 characters give 508 bytes, so the cut
  // counts characters.
  EXPECT_EQ(Escaped(edit).size(), 254u * 2);
}

TEST(GetEditTextEscaped, AnEditNotOnScreenGivesItsParagraphs) {
  QPlainTextEdit edit;
  edit.resize(40, 100);  // no display width yet: its paragraphs must not be broken up
  edit.setPlainText("aaaa bbbb cccc dddd\nx");
  EXPECT_EQ(Escaped(edit), "aaaa bbbb cccc dddd{{CR}}x");
}

}  // namespace

}  // namespace kalmora
