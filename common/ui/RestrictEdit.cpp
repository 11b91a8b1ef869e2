#include "common/ui/RestrictEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include "common/ErlaubteZeichen.h"

namespace kalmora {

const QString CRestrictEdit::kDefaultAllowed = QString::fromUtf8(kKennungZeichen.data(), kKennungZeichen.size()) + "\b";

// Every change of the text by the user (a key, a paste, a drop, an insert) passes the edit's
// validator; a change that would bring in a character outside the set is undone whole.
class CRestrictValidator : public QValidator {
 public:
  explicit CRestrictValidator(CRestrictEdit* edit) : QValidator(edit), m_edit(edit) {}

  State validate(QString& eingabe, int&) const override {
    if (!m_edit) return Acceptable;
    const QChar fremd = m_edit->FremdesZeichen(eingabe);
    if (fremd.isNull()) return Acceptable;
    // The program's own setText is never refused; the model judges that text at OK.
    if (m_edit->isModified()) {
      QPointer<CRestrictEdit> edit = m_edit;
      QTimer::singleShot(0, m_edit, [edit, fremd] {
        if (edit) edit->Verweigere(fremd);
      });
    }
    return Invalid;
  }

 private:
  QPointer<CRestrictEdit> m_edit;
};

CRestrictEdit::CRestrictEdit(QWidget* parent) : QLineEdit(parent) { setValidator(new CRestrictValidator(this)); }

QChar CRestrictEdit::FremdesZeichen(const QString& text) const {
  for (const QChar c : text) {
    if (c == QLatin1Char('\b') || !m_allowed.contains(c)) return c;
  }
  return {};
}

void CRestrictEdit::Verweigere(QChar character) {
  QApplication::beep();
  emit CharacterRefused(character);
}

void CRestrictEdit::keyPressEvent(QKeyEvent* event) {
  // Only typed characters are checked; keys without text (arrows, Delete) and control characters
  // (Return for the dialog, shortcuts) keep their usual handling.
  for (const QChar c : event->text()) {
    if (c.isPrint() && !m_allowed.contains(c)) {
      Verweigere(c);
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace kalmora
