#pragma once
#include <QComboBox>
#include <filesystem>
#include <string>

namespace kalmora {

// Combo box whose items are one list of the shared extendable-list file; a value typed in is added
// to that list. Items are kept in alphabetical order.
class CFileComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit CFileComboBox(QWidget* parent = nullptr);

  // Adds the values of list `key` that are not yet items (case ignored); the box is not emptied
  // first. False when the file cannot be read.
  bool LoadSection(const std::filesystem::path& file, const std::string& key);
  // Adds the box's trimmed text to list `key` of the file unless it is empty or already an item.
  // True only when the file already held the list. A failed rewrite is shown in a message box.
  // The items are not refreshed.
  bool RememberText(const std::filesystem::path& file, const std::string& key);

 private:
  void InsertSorted(const QString& text);
};

}  // namespace kalmora
