#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace kalmora {

class CLabel;

// The about box: version line, the maker's lines and its web and mail links.
class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  ~CAboutDlg() override;

 protected:
  void OnInitDialog();

 private:
  QLabel* m_version = nullptr;
  QPlainTextEdit* m_makerText = nullptr;
  CLabel* m_homepage = nullptr;
  CLabel* m_mail = nullptr;
  CLabel* m_product = nullptr;
  CLabel* m_support = nullptr;
};

}  // namespace kalmora
