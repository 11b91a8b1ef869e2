#pragma once
#include <QDialog>
#include <string>

class QLineEdit;

namespace kalmora {

// "Neues Werk": asks for the name of a new plant. The name is taken as typed.
class CWerkdatenDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CWerkdatenDlg(QWidget* parent = nullptr);
  ~CWerkdatenDlg() override;

  // Set before the dialog runs, read after OK.
  void SetzeName(const std::string& name);
  const std::string& Name() const { return m_strName; }

  void accept() override;

 private:
  void OnInitDialog();
  void OnOK();

  std::string m_strName;
  QLineEdit* m_nameEdit = nullptr;
};

}  // namespace kalmora
