#pragma once
#include <QDate>
#include <QDateEdit>
#include <QString>

namespace kalmora {

// A date field as the dialogs use it ("dd.MM.yyyy", calendar to pick from). Tab and Shift+Tab
// leave the field like any other; the arrow keys and the mouse choose day, month or year, so a
// user who types a date and presses Tab lands in the next field and types on there.
//
// What is typed is taken as typed, wherever the cursor stood and whatever was selected: digits
// alone replace the part (day, month or year) the typing began in; once a "." is typed, the
// typed text is the whole date. The field judges it when it is left or confirmed (Enter, OK),
// never on a single key: a whole date in short form ("1.2.2024") becomes that date, a date that
// does not exist (31.04., 29.02. of a common year) or an unfinished one is refused and the field
// keeps the date it had, and the user is told. Qt's own field would move such a date to another
// day, or mix a part of it with the date shown before. A year far from today is named. Pasted or
// dropped text that names a date that does not exist is refused at once.
class CDatumEdit : public QDateEdit {
  Q_OBJECT
 public:
  explicit CDatumEdit(QWidget* parent = nullptr);

  // Judges what the field shows, as leaving it does: true when it is the field's date now (the
  // dialogs call it at OK, however OK was reached).
  bool Uebernimm();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  QDateTime dateTimeFromText(const QString& text) const override;

 private:
  // Handles a typed character (or Backspace inside the typing); false for every other key.
  bool Tippe(QKeyEvent* event);
  void Zeige(const QString& text, int cursor);

  // The typing in progress: the text and part it began in, what was typed, what the field shows.
  struct Eingabe {
    QString basis;
    int teil = 0;
    QString getippt;
    QString gezeigt;
    int cursor = 0;
  };
  Eingabe m_eingabe;
  bool m_tippt = false;
  // Something was typed since the field was last judged.
  bool m_getippt = false;
  // The field's own text is being set: judged when the field is left, not now.
  bool m_setztSelbst = false;
  // The date when the user entered the field.
  QDate m_beimBetreten;
};

}  // namespace kalmora
