#include "common/ui/DatumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>
#include <utility>

#include "common/ui/Meldung.h"

namespace kalmora {

namespace {

// The date a whole "d.M.yyyy" text names, days and months with one or two digits; an invalid QDate
// for a date that does not exist, nothing for another text.
std::optional<QDate> GanzerTag(const QString& text) {
  static const QRegularExpression kGanz(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
  const QRegularExpressionMatch teile = kGanz.match(text);
  if (!teile.hasMatch()) return std::nullopt;
  return QDate(teile.captured(3).toInt(), teile.captured(2).toInt(), teile.captured(1).toInt());
}

// What can still become a whole date as the user types on.
bool KannDatumWerden(const QString& text) {
  static const QRegularExpression kAnfang(QStringLiteral("^\\d{1,2}(\\.(\\d{1,2}(\\.\\d{0,4})?)?)?$"));
  return kAnfang.match(text).hasMatch();
}

// Digits of day, month and year.
constexpr int kBreite[3] = {2, 2, 4};

// A year a sampling or report date rarely has: most likely a slip of the keys.
bool JahrWeitWeg(const QDate& tag) {
  const int heute = QDate::currentDate().year();
  return tag.year() < heute - 10 || tag.year() > heute + 1;
}

}  // namespace

CDatumEdit::CDatumEdit(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  // Keys sent to the edit itself take the same way as keys the field receives.
  lineEdit()->installEventFilter(this);
}

bool CDatumEdit::event(QEvent* event) {
  // The date edit of Qt takes Tab to step from day to month to year; here it moves the focus on.
  if (event->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(event);
    const bool tab = taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab;
    if (tab && !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      const bool vor = taste->key() == Qt::Key_Tab && !(taste->modifiers() & Qt::ShiftModifier);
      QWidget::focusNextPrevChild(vor);
      return true;
    }
  }
  return QDateEdit::event(event);
}

bool CDatumEdit::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == lineEdit() && event->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(event);
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
      if (!Uebernimm()) return true;
    } else if (Tippe(taste)) {
      return true;
    } else {
      m_tippt = false;
    }
  }
  return QDateEdit::eventFilter(objekt, event);
}

void CDatumEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A refused date keeps the dialog open: Enter is not passed on to its default button.
    if (!Uebernimm()) {
      event->accept();
      return;
    }
  } else if (Tippe(event)) {
    event->accept();
    return;
  } else {
    m_tippt = false;
  }
  QDateEdit::keyPressEvent(event);
}

bool CDatumEdit::Tippe(QKeyEvent* event) {
  QLineEdit* zeile = lineEdit();
  const bool weiter = m_tippt && zeile->text() == m_eingabe.gezeigt && zeile->cursorPosition() == m_eingabe.cursor &&
                      !zeile->hasSelectedText();
  if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier && weiter) {
    m_eingabe.getippt.chop(1);
    if (m_eingabe.getippt.isEmpty()) {
      m_tippt = false;
      Zeige(m_eingabe.basis, static_cast<int>(m_eingabe.basis.size()));
      return true;
    }
  } else {
    const QString text = event->text();
    const Qt::KeyboardModifiers andere = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (text.size() != 1 || !text.at(0).isPrint() || andere != Qt::NoModifier || isReadOnly()) return false;
    const QChar zeichen = text.at(0);
    if (!zeichen.isDigit() && zeichen != QLatin1Char('.')) {
      QApplication::beep();
      return true;
    }
    if (!weiter) {
      m_eingabe = Eingabe{};
      m_eingabe.basis = zeile->text();
      const int ab = zeile->hasSelectedText() ? zeile->selectionStart() : zeile->cursorPosition();
      m_eingabe.teil = std::min(2, static_cast<int>(m_eingabe.basis.left(ab).count(QLatin1Char('.'))));
    }
    m_eingabe.getippt += zeichen;
  }
  const QString& getippt = m_eingabe.getippt;
  QStringList teile = m_eingabe.basis.split(QLatin1Char('.'));
  const bool ganz = getippt.contains(QLatin1Char('.')) || teile.size() != 3 || getippt.size() > kBreite[m_eingabe.teil];
  if (ganz && !KannDatumWerden(getippt)) {
    // A key that makes no date of what was typed is refused; what was typed before stays.
    m_eingabe.getippt.chop(1);
    QApplication::beep();
    if (!weiter) m_tippt = false;
    return true;
  }
  m_tippt = true;
  m_getippt = true;
  if (ganz) {
    Zeige(getippt, static_cast<int>(getippt.size()));
    return true;
  }
  teile[m_eingabe.teil] = getippt;
  int cursor = 0;
  for (int i = 0; i <= m_eingabe.teil; ++i) cursor += static_cast<int>(teile.at(i).size()) + (i > 0 ? 1 : 0);
  Zeige(teile.join(QLatin1Char('.')), cursor);
  return true;
}

void CDatumEdit::Zeige(const QString& text, int cursor) {
  // Qt's field would read the text at once, and on a cursor in another part put its own date back.
  const QSignalBlocker still(lineEdit());
  m_setztSelbst = true;
  lineEdit()->setText(text);
  lineEdit()->setCursorPosition(cursor);
  m_setztSelbst = false;
  m_eingabe.gezeigt = lineEdit()->text();
  m_eingabe.cursor = lineEdit()->cursorPosition();
}

bool CDatumEdit::Uebernimm() {
  m_tippt = false;
  const bool getippt = std::exchange(m_getippt, false);
  const QString text = lineEdit()->text();
  const QDate vorher = date();
  const std::optional<QDate> tag = GanzerTag(text);
  const bool gut = tag && tag->isValid() && *tag >= minimumDate() && *tag <= maximumDate();
  // Shown again in the field's own form: the date taken, or the one it keeps.
  setDate(gut ? *tag : vorher);
  const QDate jetzt = date();
  const bool geaendert = getippt || (m_beimBetreten.isValid() && jetzt != m_beimBetreten);
  m_beimBetreten = jetzt;
  if (!gut) {
    if (getippt) {
      ZeigeMeldung(QString::fromUtf8("„%1“ ist kein gültiges Datum (TT.MM.JJJJ).\nDas Feld behält das Datum %2.")
                       .arg(text, vorher.toString(displayFormat())),
                   QStringLiteral("Kalmora"), QMessageBox::Warning, window());
    }
    return false;
  }
  if (geaendert && JahrWeitWeg(jetzt)) {
    ZeigeMeldung(QString::fromUtf8("Das Datum %1 liegt weit vom heutigen Tag entfernt (Jahr %2).\n"
                                   "Bitte prüfen Sie das Jahr.")
                     .arg(jetzt.toString(displayFormat()))
                     .arg(jetzt.year()),
                 QStringLiteral("Kalmora"), QMessageBox::Information, window());
  }
  return true;
}

void CDatumEdit::focusInEvent(QFocusEvent* event) {
  m_tippt = false;
  m_beimBetreten = date();
  QDateEdit::focusInEvent(event);
}

void CDatumEdit::focusOutEvent(QFocusEvent* event) {
  Uebernimm();
  QDateEdit::focusOutEvent(event);
}

QValidator::State CDatumEdit::validate(QString& input, int& pos) const {
  if (m_setztSelbst) return QValidator::Intermediate;
  const std::optional<QDate> tag = GanzerTag(input);
  if (!tag) return QDateEdit::validate(input, pos);
  if (!tag->isValid()) return QValidator::Invalid;
  if (*tag < minimumDate() || *tag > maximumDate()) return QDateEdit::validate(input, pos);
  // A short form is the date it names once the field is left; it is not rewritten while the
  // user may still be typing in it.
  return input == tag->toString(displayFormat()) ? QValidator::Acceptable : QValidator::Intermediate;
}

void CDatumEdit::fixup(QString& input) const {
  // A text that is no whole date is never moved to a date near it: the field keeps its date.
  Q_UNUSED(input);
}

QDateTime CDatumEdit::dateTimeFromText(const QString& text) const {
  const std::optional<QDate> tag = GanzerTag(text);
  if (!tag || !tag->isValid() || *tag < minimumDate() || *tag > maximumDate()) return QDateEdit::dateTimeFromText(text);
  QDateTime wert = dateTime();
  wert.setDate(*tag);
  return wert;
}

}  // namespace kalmora
