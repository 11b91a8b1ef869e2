#pragma once
#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

namespace kalmora {

// Developer view of the raw file behind a record: shows its path and opens the file in an editor
// (the one named by EDITOR_KALMORA_DEBUG, else the desktop's opener) or its folder in the file
// manager.
class CXDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CXDlg(QWidget* parent = nullptr);
  CXDlg(const std::string& path, QWidget* parent = nullptr);
  ~CXDlg() override;

  // Set by the opener before the dialog is shown.
  void SetPath(const std::string& path);
  const std::string& Path() const { return m_path; }

  // "edit": starts the editor with the path as its one argument, without waiting; a failure
  // stays silent (a developer tool).
  void OnEdit();
  // "explore": opens the folder part of the path; nothing without a folder part.
  void OnExplore();

 private:
  void OnInitDialog();

  std::string m_path;
  QLineEdit* m_pathEdit = nullptr;
  QPushButton* m_editButton = nullptr;
  QPushButton* m_exploreButton = nullptr;
};

}  // namespace kalmora
