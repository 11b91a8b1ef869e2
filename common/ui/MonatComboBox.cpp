/*
 * Editable month combo box filled from MonthListTexts for the current local year; typed text is
 * never added as an item.
 */
#include "common/ui/MonatComboBox.h"

#include "common/MonthList.h"

namespace kalmora {

CMonatComboBox::CMonatComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  FillMonths(kalmora::CurrentLocalYear());
}

void CMonatComboBox::FillMonths(int currentYear) {
  clear();
  for (const std::string& text : kalmora::MonthListTexts(currentYear)) addItem(QString::fromStdString(text));
  // Starts on the first item, which the tests expect to be empty.
  setCurrentIndex(0);
}

}  // namespace kalmora
