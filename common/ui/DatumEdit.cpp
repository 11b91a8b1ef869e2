#include "common/ui/DatumEdit.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace kalmora {

CDatumEdit::CDatumEdit(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
}

bool CDatumEdit::event(QEvent* event) {
  // The date edit of Qt takes Tab to step from day to month to year; here it moves the focus on.
  if (event->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(event);
    const bool tab = taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab;
    if (tab && !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      const bool vor = taste->key() == Qt::Key_Tab && !(taste->modifiers() & Qt::ShiftModifier);
      QWidget::focusNextPrevChild(vor);
      return true;
    }
  }
  return QDateEdit::event(event);
}

QValidator::State CDatumEdit::validate(QString& input, int& pos) const {
  static const QRegularExpression kGanz(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
  const QRegularExpressionMatch teile = kGanz.match(input);
  if (teile.hasMatch() &&
      !QDate::isValid(teile.captured(3).toInt(), teile.captured(2).toInt(), teile.captured(1).toInt()))
    return QValidator::Invalid;
  return QDateEdit::validate(input, pos);
}

}  // namespace kalmora
