#pragma once
#include <QDialog>

namespace kalmora {

// "Debug-Informationen": the program's build text, read-only.
class CDebugDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CDebugDlg(const QString& text, QWidget* parent = nullptr);
};

}  // namespace kalmora
