// Test support: every edit of a window that refuses some typed characters refuses them as well
// when they come pasted from the clipboard, dropped, or inserted by a shortcut. The edits are
// found in the window, so a new one cannot slip out of the check.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <QWidget>
#include <string>

#include "common/ui/RestrictEdit.h"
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

// Whether the character typed into the empty edit is taken.
inline bool WirdGetippt(QLineEdit* edit, QChar c) {
  edit->setText(QString());
  QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
  QApplication::sendEvent(edit, &druck);
  return edit->text() == QString(c);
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

// Every restricting line edit of `fenster` (spin boxes' own edits aside: they are number and date
// fields, judged by their owners): each character refused when typed is refused by every other
// way in too, alone and inside an allowed text; the edit's text is as it was before. `gefunden`
// receives the number of restricting edits.
// With `nurErklaerte`, only the edits that declare a restriction (a restricted edit, an edit with
// a validator of its own) are probed; a key handler of another kind is left out.
inline ::testing::AssertionResult EinfuegenWieGetippt(QWidget* fenster, int* gefunden = nullptr,
                                                      bool nurErklaerte = false) {
  const QString ablage = QApplication::clipboard()->text();
  std::string fehler;
  int anzahl = 0;
  for (QLineEdit* edit : fenster->findChildren<QLineEdit*>()) {
    // A disabled edit takes no key and no paste: it restricts nothing.
    if (edit->isReadOnly() || !edit->isEnabled() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) != nullptr)
      continue;
    if (nurErklaerte && qobject_cast<CRestrictEdit*>(edit) == nullptr &&
        edit->findChild<QRegularExpressionValidator*>(QString(), Qt::FindDirectChildrenOnly) == nullptr &&
        edit->findChild<QIntValidator*>(QString(), Qt::FindDirectChildrenOnly) == nullptr &&
        edit->findChild<QDoubleValidator*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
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
            fehler += edit->objectName().toStdString() + " (" + edit->metaObject()->className() + "): U+" +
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

}  // namespace kalmora::uitest
