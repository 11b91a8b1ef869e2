#pragma once

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kalmora {

// A field that shows a value the user cannot change: it takes no typing, looks like it (the
// dialog's background instead of the edit's white) and is skipped by the tab order. A click
// still focuses it, so its text can be selected and copied.
void MacheFeldNurLesend(QLineEdit* edit);
void MacheFeldNurLesend(QPlainTextEdit* edit);

}  // namespace kalmora
