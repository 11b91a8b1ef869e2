#include "common/ui/RestrictEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace kalmora {

const QString CRestrictEdit::kDefaultAllowed =
    QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_\b");

CRestrictEdit::CRestrictEdit(QWidget* parent) : QLineEdit(parent) {}

void CRestrictEdit::keyPressEvent(QKeyEvent* event) {
  // Only typed characters are checked; keys without text (arrows, Delete) and control characters
  // (Return for the dialog, shortcuts) keep their usual handling.
  for (const QChar c : event->text()) {
    if (c.isPrint() && !m_allowed.contains(c)) {
      QApplication::beep();
      emit CharacterRefused(c);
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace kalmora
