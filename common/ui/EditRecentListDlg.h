#pragma once
#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace kalmora {

// "Auswahlliste bearbeiten": the remembered entries of one combo box, one per line.
class CEditRecentListDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CEditRecentListDlg(const QString& text, QWidget* parent = nullptr);

  // The edited text after OK ("\n" between lines).
  QString Text() const { return m_text; }
  QPlainTextEdit* Editor() const { return m_edit; }

  void accept() override;

 private:
  void OnInitDialog();
  void OnOK();

  QString m_text;
  QPlainTextEdit* m_edit = nullptr;
};

}  // namespace kalmora
