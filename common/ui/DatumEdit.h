#pragma once
#include <QDateEdit>

namespace kalmora {

// A date field as the dialogs use it ("dd.MM.yyyy", calendar to pick from). Tab and Shift+Tab
// leave the field like any other; the arrow keys and the mouse choose day, month or year, so a
// user who types a date and presses Tab lands in the next field and types on there.
class CDatumEdit : public QDateEdit {
  Q_OBJECT
 public:
  explicit CDatumEdit(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
};

}  // namespace kalmora
