#pragma once
#include <QComboBox>

namespace kalmora {

// Editable combo box of the test month: an empty item, then "MM.YYYY" for the current year and the
// three before it, newest first. Dialogs read and write only its text.
class CMonatComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit CMonatComboBox(QWidget* parent = nullptr);
  // Refills the items for the given current year (tests pin the date with it).
  void FillMonths(int currentYear);
};

}  // namespace kalmora
