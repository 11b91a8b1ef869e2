#pragma once
// Test support for window tests (included by *_uitest.cpp only): the Tab order of a dialog.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace kalmora {

namespace uitest {

// The name a field is known by in the tables of the tests: its object name, or that of the
// nearest named widget around it (the edit inside a combo box or a date field), else its class.
inline std::string FeldName(QWidget* feld, const QWidget* dialog) {
  for (QWidget* w = feld; w != nullptr && w != dialog; w = w->parentWidget())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
      return w->objectName().toStdString();
  return feld ? std::string("?") + feld->metaObject()->className() : std::string("-");
}

// Shows `dialog`, puts the focus on `erstes` and presses Tab as a user does, each time in the
// widget that holds the focus, until the focus is back on `erstes` (or `hoechstens` presses).
// Returns the field names in the order the focus visited them, `erstes` first and not again.
inline std::vector<std::string> TabRunde(QWidget* dialog, QWidget* erstes, int hoechstens = 150) {
  std::vector<std::string> namen;
  dialog->show();
  if (!QTest::qWaitForWindowExposed(dialog)) return namen;
  dialog->activateWindow();
  if (!QTest::qWaitForWindowActive(dialog)) return namen;
  erstes->setFocus(Qt::TabFocusReason);
  if (!QTest::qWaitFor([erstes] { return erstes->hasFocus(); })) return namen;
  namen.push_back(FeldName(QApplication::focusWidget(), dialog));
  for (int i = 0; i < hoechstens; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* jetzt = QApplication::focusWidget();
    if (jetzt == nullptr) {
      namen.push_back("-");
      break;
    }
    if (jetzt == erstes || jetzt->focusProxy() == erstes || erstes->isAncestorOf(jetzt)) break;
    namen.push_back(FeldName(jetzt, dialog));
  }
  return namen;
}

}  // namespace uitest

}  // namespace kalmora
