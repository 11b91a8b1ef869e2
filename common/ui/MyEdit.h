#pragma once
#include <QPlainTextEdit>

namespace kalmora {

// The multi-line remark field of the test-result dialogs; a plain edit of its own type.
class MyEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;
};

}  // namespace kalmora
