#pragma once
#include <QLineEdit>
#include <QString>

namespace kalmora {

// Edit that lets the user type only characters of its allowed set; any other typed character is
// dropped with a beep.
class CRestrictEdit : public QLineEdit {
  Q_OBJECT
 public:
  // Digits, letters, "-", "_" and backspace.
  static const QString kDefaultAllowed;

  explicit CRestrictEdit(QWidget* parent = nullptr);

  void SetAllowedCharacters(const QString& allowed) { m_allowed = allowed; }
  const QString& AllowedCharacters() const { return m_allowed; }

 signals:
  // A typed character was dropped.
  void CharacterRefused(QChar character);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString m_allowed = kDefaultAllowed;
};

}  // namespace kalmora
