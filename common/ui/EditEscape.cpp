/*
 * Turns the text of a plain or rich multi-line edit into the lines it displays and passes them to
 * EscapeEditLines for the stored form. DocumentLines walks the document's blocks. When the edit is
 * visible, it forces each block's layout and gives one string per laid-out line. Otherwise, it
 * gives each paragraph split at its soft breaks. Both overload pairs share that path and differ
 * only in the edit type.
 */
#include "common/ui/EditEscape.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "common/Escapes.h"

namespace kalmora {

namespace {

// A soft line break (Shift+Enter) stays inside its paragraph as U+2028; the layout already ends
// the displayed line there, so the character itself is dropped.
std::string LineText(QString text) {
  text.remove(QChar::LineSeparator);
  return text.toStdString();
}

// Without a layout there are no displayed lines, so a soft break still counts as a line end: "a"
// U+2028 "b" gives "a" and "b", as on screen.
void AddParagraphLines(const QString& text, std::vector<std::string>& lines) {
  for (const QString& part : text.split(QChar::LineSeparator)) lines.push_back(part.toStdString());
}

std::vector<std::string> DocumentLines(const QTextDocument* doc, bool onScreen) {
  std::vector<std::string> lines;
  if (!doc) return lines;
  QAbstractTextDocumentLayout* docLayout = doc->documentLayout();
  auto* plainLayout = qobject_cast<QPlainTextDocumentLayout*>(docLayout);
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    if (onScreen) {
      // Both document layouts lay out blocks lazily (only what has been painted).
      if (plainLayout) {
        plainLayout->ensureBlockLayout(block);
      } else {
        // Called only to make the layout lay the block out; the rectangle it returns is not
        // needed.
        docLayout->blockBoundingRect(block);
      }
    }
    const QTextLayout* layout = block.layout();
    // A hidden edit, or a block that still has no lines, falls back to its paragraph text, so
    // nothing is lost.
    if (!onScreen || !layout || layout->lineCount() == 0) {
      AddParagraphLines(text, lines);
      continue;
    }
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      // Each line is its slice of the block text; a soft break ending the slice is removed by
      // LineText.
      lines.push_back(LineText(text.mid(line.textStart(), line.textLength())));
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> DisplayedEditLines(const QPlainTextEdit* edit) {
  // A null edit gives no lines; visibility decides whether wraps count.
  return edit ? DocumentLines(edit->document(), edit->isVisible()) : std::vector<std::string>{};
}

std::vector<std::string> DisplayedEditLines(const QTextEdit* edit) {
  return edit ? DocumentLines(edit->document(), edit->isVisible()) : std::vector<std::string>{};
}

void GetEditTextEscaped(const QPlainTextEdit* edit, std::string& out) {
  out = EscapeEditLines(DisplayedEditLines(edit));
}

void GetEditTextEscaped(const QTextEdit* edit, std::string& out) { out = EscapeEditLines(DisplayedEditLines(edit)); }

}  // namespace kalmora
