#pragma once
#include <QLineEdit>
#include <QString>

namespace kalmora {

// Edit that lets the user enter only characters of its allowed set; a typed character outside it
// is dropped with a beep, and a pasted, dropped or inserted text holding one is refused whole the
// same way. Text the program sets is shown as it is: the dialog's model checks it at OK.
class CRestrictEdit : public QLineEdit {
  Q_OBJECT
 public:
  // Digits, letters, "-", "_" and backspace.
  static const QString kDefaultAllowed;

  explicit CRestrictEdit(QWidget* parent = nullptr);

  void SetAllowedCharacters(const QString& allowed) { m_allowed = allowed; }
  const QString& AllowedCharacters() const { return m_allowed; }
  // The first character of `text` outside the allowed set; a null QChar when there is none.
  QChar FremdesZeichen(const QString& text) const;

 signals:
  // A typed character was dropped, or a pasted text refused for this character.
  void CharacterRefused(QChar character);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class CRestrictValidator;
  void Verweigere(QChar character);

  QString m_allowed = kDefaultAllowed;
};

}  // namespace kalmora
