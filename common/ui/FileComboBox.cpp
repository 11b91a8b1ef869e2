#include "common/ui/FileComboBox.h"

#include <QApplication>
#include <QCollator>
#include <QLocale>
#include <QMessageBox>

#include "common/ListFile.h"
#include "common/Strings.h"

namespace kalmora {

CFileComboBox::CFileComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
}

void CFileComboBox::InsertSorted(const QString& text) {
  QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  int pos = count();
  for (int i = 0; i < count(); ++i) {
    if (collator.compare(text, itemText(i)) < 0) {
      pos = i;
      break;
    }
  }
  insertItem(pos, text);
}

bool CFileComboBox::LoadSection(const std::filesystem::path& file, const std::string& key) {
  std::vector<std::string> values;
  if (!kalmora::LoadListSection(file, key, values)) return false;
  const QString editText = currentText();
  for (const std::string& value : values) {
    const QString text = QString::fromStdString(value);
    if (findText(text, Qt::MatchFixedString) < 0) InsertSorted(text);
  }
  setEditText(editText);  // filling the list must not change what the box shows
  return true;
}

bool CFileComboBox::RememberText(const std::filesystem::path& file, const std::string& key) {
  const std::string text = kalmora::Trim(currentText().toStdString());
  if (text.empty() || findText(QString::fromStdString(text), Qt::MatchFixedString) >= 0) return false;
  const kalmora::ListValueResult r = kalmora::AddListValue(file, key, text);
  if (!r.file) {
    QMessageBox::warning(this, QApplication::applicationDisplayName(),
                         QStringLiteral("Der neue Eintrag \"%1\" konnte nicht in die Liste übernommen werden.\n%2")
                             .arg(QString::fromStdString(text), QString::fromStdString(r.file.error)));
  }
  return r.written && r.sectionFound;
}

}  // namespace kalmora
