#pragma once
#include <QDialog>
#include <QString>
#include <filesystem>

class QPlainTextEdit;
class QPushButton;

namespace kalmora {

// The version box: the versions of the programs in the installation folder and the installation
// and data folders, so that support sees at once what is installed where.
class CVersioninfoDlg : public QDialog {
  Q_OBJECT
 public:
  CVersioninfoDlg(std::filesystem::path installFolder, std::filesystem::path dataFolder, QWidget* parent = nullptr);
  ~CVersioninfoDlg() override;

  QString ReportText() const;

 protected:
  void OnInitDialog();

 private:
  void OnAbout();

  std::filesystem::path m_installFolder;
  std::filesystem::path m_dataFolder;
  QPlainTextEdit* m_report = nullptr;
  QPushButton* m_aboutButton = nullptr;
};

}  // namespace kalmora
