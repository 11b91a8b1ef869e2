// Test support: every edit of a window that refuses some typed characters refuses them as well
// when they come pasted from the clipboard, dropped, or inserted by a shortcut. The edits are
// found in the window, so a new one cannot slip out of the check.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>
#include <string>
#include <vector>

#include "common/ui/TexteingabeWaechter.h"

namespace kalmora::uitest {

// What the probes try: every printable ASCII character, the Windows-1252 letters and separators
// the files use, characters nobody sees (soft hyphen, no-break space), and the control characters
// a pasted text brings along (they cannot be typed at all).
inline QString ProbeZeichen() {
  QString zeichen;
  for (char16_t c = 0x20; c < 0x7F; ++c) zeichen += QChar(c);
  zeichen += QString::fromUtf8("äÄöÖüÜß§¿€°µ²\u00A0");
  return zeichen;
}
// No key types these into any edit; a restricting edit refuses them from the clipboard too.
inline QString UntippbareZeichen() { return QString::fromUtf8("\t\r\n\u00AD"); }

// Whether the character typed into the empty edit is taken. An editable combo box completes a
// typed character inline to one of its items; the completion is the selected rest of the text.
inline bool WirdGetippt(QLineEdit* edit, QChar c) {
  edit->setText(QString());
  QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
  QApplication::sendEvent(edit, &druck);
  const QString getippt = edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text();
  return getippt == QString(c);
}

// True when an edit refuses some character that is typed into it.
inline bool SchraenktEin(QLineEdit* edit) {
  const QString vorher = edit->text();
  bool ein = false;
  for (const QChar c : ProbeZeichen()) {
    if (!WirdGetippt(edit, c)) {
      ein = true;
      break;
    }
  }
  edit->setText(vorher);
  return ein;
}

// How a message names a field: by its own name, or a nameless edit (an editable combo box's) by
// its owner's.
inline std::string NameVon(const QWidget* feld) {
  if (!feld->objectName().isEmpty() || feld->parentWidget() == nullptr) return feld->objectName().toStdString();
  return feld->parentWidget()->objectName().toStdString() + "/" + feld->parentWidget()->metaObject()->className();
}

enum class Weg { Zwischenablage, Shift_Einfg, Ablegen, Einfuegen };

inline const char* WegName(Weg weg) {
  switch (weg) {
    case Weg::Zwischenablage:
      return "Ctrl+V";
    case Weg::Shift_Einfg:
      return "Shift+Insert";
    case Weg::Ablegen:
      return "drop";
    case Weg::Einfuegen:
      return "insert()";
  }
  return "";
}

// The edit's text after `text` came in by `weg` into `start` with the cursor at the end.
inline QString NachEingabe(QLineEdit* edit, const QString& start, const QString& text, Weg weg) {
  edit->setText(start);
  edit->setCursorPosition(static_cast<int>(start.size()));
  switch (weg) {
    case Weg::Zwischenablage: {
      QApplication::clipboard()->setText(text);
      QKeyEvent druck(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
      QApplication::sendEvent(edit, &druck);
      break;
    }
    case Weg::Shift_Einfg: {
      QApplication::clipboard()->setText(text);
      QKeyEvent druck(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
      QApplication::sendEvent(edit, &druck);
      break;
    }
    case Weg::Ablegen: {
      QMimeData daten;
      daten.setText(text);
      const QPointF ende(edit->width() - 2, edit->height() / 2.0);
      QDragEnterEvent hinein(ende.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &hinein);
      QDragMoveEvent bewegt(ende.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &bewegt);
      QDropEvent fallen(ende, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &fallen);
      break;
    }
    case Weg::Einfuegen:
      edit->insert(text);
      break;
  }
  return edit->text();
}

// Every restricting line edit of `fenster` (spin boxes' own edits aside: DatumWieGetippt probes
// them): each character refused when typed is refused by every other way in too, alone and inside
// an allowed text; the edit's text is as it was before. Every edit is probed, whatever way it
// restricts its keys (a restricted edit, a validator, a key handler of its own). `gefunden`
// receives the number of restricting edits.
inline ::testing::AssertionResult EinfuegenWieGetippt(QWidget* fenster, int* gefunden = nullptr) {
  const QString ablage = QApplication::clipboard()->text();
  std::string fehler;
  int anzahl = 0;
  for (QLineEdit* edit : fenster->findChildren<QLineEdit*>()) {
    // A disabled edit takes no key and no paste: it restricts nothing.
    if (edit->isReadOnly() || !edit->isEnabled() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) != nullptr)
      continue;
    const QString vorher = edit->text();
    const bool warGeaendert = edit->isModified();
    if (!SchraenktEin(edit)) {
      edit->setText(vorher);
      continue;
    }
    ++anzahl;
    QString verweigert = UntippbareZeichen();
    QString erlaubt;
    for (const QChar c : ProbeZeichen()) (WirdGetippt(edit, c) ? erlaubt : verweigert) += c;
    const QString gut = erlaubt.isEmpty() ? QString() : QString(erlaubt.at(erlaubt.size() - 1));
    // A text the edit takes, so that only the refused character can make it refuse the change.
    const QString start = gut + gut;
    for (const QChar c : verweigert) {
      // A line break or tab arrives in a one-line edit as the blank it becomes: judged as one.
      const QString alsZeile = EinzeiligeEingabe(QString(c));
      if (alsZeile != QString(c) && erlaubt.contains(alsZeile)) continue;
      for (const QString& text : {QString(c), gut + c + gut}) {
        for (const Weg weg : {Weg::Zwischenablage, Weg::Shift_Einfg, Weg::Ablegen, Weg::Einfuegen}) {
          const QString danach = NachEingabe(edit, start, text, weg);
          if (danach != start)
            fehler += NameVon(edit) + " (" + edit->metaObject()->className() + "): U+" +
                      QString::number(c.unicode(), 16).toStdString() + " by " + WegName(weg) + " gives \"" +
                      danach.toStdString() + "\"\n";
        }
      }
    }
    edit->setText(vorher);
    edit->setModified(warGeaendert);
  }
  QApplication::clipboard()->setText(ablage);
  if (gefunden) *gefunden = anzahl;
  if (fehler.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << fehler;
}

// What no date field takes: dates that do not exist, unfinished ones, and texts that are no date.
inline std::vector<QString> UnmoeglicheDaten() {
  return {QStringLiteral("31.04.2024"),  QStringLiteral("29.02.2023"),
          QStringLiteral("30.02.2024"),  QStringLiteral("00.01.2024"),
          QStringLiteral("32.01.2024"),  QStringLiteral("15.13.2024"),
          QStringLiteral("31.04."),      QStringLiteral("abc"),
          QStringLiteral("12.03.2024x"), QString::fromUtf8("12.\u00AD03.2024"),
          QStringLiteral("12/03/2024"),  QStringLiteral("2024-03-12")};
}

// The text a spin box (a date field) shows after `text` came in by `weg` over its whole text, and
// what it shows once the user leaves it. A drop lands where a drag would: on the first widget up
// from the field's edit that takes drops (none: nothing can be dropped there).
inline QString NachFeldEingabe(QAbstractSpinBox* feld, const QString& text, Weg weg, QString* danach = nullptr) {
  auto* edit = feld->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  edit->selectAll();
  if (weg == Weg::Ablegen) {
    QWidget* ziel = edit;
    while (ziel != nullptr && !ziel->acceptDrops()) ziel = ziel->parentWidget();
    if (ziel != nullptr) {
      QMimeData daten;
      daten.setText(text);
      const QPoint punkt = edit->mapTo(ziel->window(), QPoint(edit->width() / 2, edit->height() / 2));
      const QPoint hier = ziel->mapFrom(ziel->window(), punkt);
      QDragEnterEvent hinein(hier, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(ziel, &hinein);
      QDragMoveEvent bewegt(hier, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(ziel, &bewegt);
      QDropEvent fallen(QPointF(hier), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(ziel, &fallen);
    }
  } else if (weg == Weg::Einfuegen) {
    edit->insert(text);
  } else {
    QApplication::clipboard()->setText(text);
    QKeyEvent druck(QEvent::KeyPress, weg == Weg::Zwischenablage ? Qt::Key_V : Qt::Key_Insert,
                    weg == Weg::Zwischenablage ? Qt::ControlModifier : Qt::ShiftModifier);
    QApplication::sendEvent(edit, &druck);
  }
  const QString gezeigt = feld->text();
  QFocusEvent verlassen(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(feld, &verlassen);
  if (danach) *danach = feld->text();
  return gezeigt;
}

// Every date field (every spin box) of `fenster` that the user can change: a date that does not
// exist or a text that is no date, pasted, dropped or inserted over its text, is refused: the
// field neither shows another date nor keeps one; its value is as before, and once the user leaves
// it the field shows that value again. A date that exists, pasted, is taken, so the way in is
// open. `gefunden` receives the number of fields probed.
inline ::testing::AssertionResult DatumWieGetippt(QWidget* fenster, int* gefunden = nullptr) {
  const QString ablage = QApplication::clipboard()->text();
  std::string fehler;
  int anzahl = 0;
  for (QAbstractSpinBox* feld : fenster->findChildren<QAbstractSpinBox*>()) {
    if (feld->isReadOnly() || !feld->isEnabled() || feld->findChild<QLineEdit*>() == nullptr) continue;
    ++anzahl;
    auto* datum = qobject_cast<QDateTimeEdit*>(feld);
    const QDateTime wert = datum ? datum->dateTime() : QDateTime();
    const QString vorher = feld->text();
    const std::string name = NameVon(feld) + " (" + feld->metaObject()->className() + ")";
    for (const QString& text : UnmoeglicheDaten()) {
      for (const Weg weg : {Weg::Zwischenablage, Weg::Shift_Einfg, Weg::Ablegen, Weg::Einfuegen}) {
        QString danach;
        const QString gezeigt = NachFeldEingabe(feld, text, weg, &danach);
        const bool bewegt = datum != nullptr && datum->dateTime() != wert;
        // Shown while the field has the focus: the old date, or the unfinished text as it came.
        const bool gezeigtOk = gezeigt == vorher || (!bewegt && text.startsWith(gezeigt) && gezeigt.size() < 10);
        if (bewegt || danach != vorher || !gezeigtOk)
          fehler += name + ": \"" + text.toStdString() + "\" by " + WegName(weg) + " shows \"" + gezeigt.toStdString() +
                    "\", then \"" + danach.toStdString() + "\"" +
                    (bewegt ? ", value " + datum->dateTime().toString(QStringLiteral("yyyyMMdd")).toStdString()
                            : std::string()) +
                    "\n";
        if (datum) datum->setDateTime(wert);
      }
    }
    if (datum != nullptr) {
      const QDate anders = wert.date().addDays(wert.date().month() == 2 ? 31 : -31);
      const QString gut = anders.toString(datum->displayFormat());
      NachFeldEingabe(feld, gut, Weg::Zwischenablage);
      if (datum->date() != anders) fehler += name + ": the date \"" + gut.toStdString() + "\" pasted is not taken\n";
      datum->setDateTime(wert);
    }
  }
  QApplication::clipboard()->setText(ablage);
  if (gefunden) *gefunden = anzahl;
  if (fehler.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << fehler;
}

}  // namespace kalmora::uitest
