#pragma once
#include <QDateEdit>

namespace kalmora {

// A date field as the dialogs use it ("dd.MM.yyyy", calendar to pick from). Tab and Shift+Tab
// leave the field like any other; the arrow keys and the mouse choose day, month or year, so a
// user who types a date and presses Tab lands in the next field and types on there. A whole date
// that does not exist (31.04., 29.02. of a common year), typed or pasted, is refused as it stands;
// Qt's own field would move it to another day without a word. A whole date in short form
// ("1.2.2024") is that date; Qt's field would mix its month with the day shown before.
class CDatumEdit : public QDateEdit {
  Q_OBJECT
 public:
  explicit CDatumEdit(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  QValidator::State validate(QString& input, int& pos) const override;
  QDateTime dateTimeFromText(const QString& text) const override;
};

}  // namespace kalmora
