#pragma once
#include <QLabel>
#include <QString>

namespace kalmora {

// The small version label of every program: "Version 1.4.15.0 (17.12.2025)" with the build
// date. A click opens the version box.
class CVersionStatic : public QLabel {
  Q_OBJECT
 public:
  explicit CVersionStatic(QWidget* parent = nullptr);
  ~CVersionStatic() override;

  const QString& VersionText() const { return m_versionText; }
  // The material program shows the label but has no version box: there a click opens nothing.
  void SetOpensVersionBox(bool on) { m_opensVersionBox = on; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowVersionText();

  QString m_versionText;
  bool m_opensVersionBox = true;
};

}  // namespace kalmora
