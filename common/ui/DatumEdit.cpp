#include "common/ui/DatumEdit.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <optional>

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

namespace {

// The date a whole "d.M.yyyy" text names, days and months with one or two digits; an invalid QDate
// for a date that does not exist, nothing for another text.
std::optional<QDate> GanzerTag(const QString& text) {
  static const QRegularExpression kGanz(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
  const QRegularExpressionMatch teile = kGanz.match(text);
  if (!teile.hasMatch()) return std::nullopt;
  return QDate(teile.captured(3).toInt(), teile.captured(2).toInt(), teile.captured(1).toInt());
}

}  // namespace

QValidator::State CDatumEdit::validate(QString& input, int& pos) const {
  const std::optional<QDate> tag = GanzerTag(input);
  if (!tag) return QDateEdit::validate(input, pos);
  if (!tag->isValid()) return QValidator::Invalid;
  if (*tag < minimumDate() || *tag > maximumDate()) return QDateEdit::validate(input, pos);
  // Written out in the field's own form and read by dateTimeFromText below.
  const QString ganz = tag->toString(displayFormat());
  if (ganz != input) {
    input = ganz;
    pos = static_cast<int>(ganz.size());
  }
  return QValidator::Acceptable;
}

QDateTime CDatumEdit::dateTimeFromText(const QString& text) const {
  const std::optional<QDate> tag = GanzerTag(text);
  if (!tag || !tag->isValid() || *tag < minimumDate() || *tag > maximumDate()) return QDateEdit::dateTimeFromText(text);
  QDateTime wert = dateTime();
  wert.setDate(*tag);
  return wert;
}

}  // namespace kalmora
