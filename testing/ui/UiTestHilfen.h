#pragma once
// Test support for window tests (included by *_uitest.cpp only): driving modal dialogs as a user.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "common/ui/FensterPlatz.h"

namespace kalmora {

namespace uitest {

// Asks for `fenster`'s window to be the active one and waits, a few seconds at most, until it is
// itself. QTest::qWaitForWindowActive is no help here: it counts a window as active when its
// transient parent is, so a dialog whose own activation is still queued on a busy machine passes
// it, and what is typed then reaches no focused field and leaves none (nothing is rounded).
inline bool WarteBisAktiv(QWidget* fenster, int ms = 5000) {
  QWidget* w = fenster->window();
  if (QApplication::activeWindow() != w) w->activateWindow();
  return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, ms);
}

// Runs `aktion` on the modal dialog of type T as soon as it is open and the active window (the
// caller then starts the action that opens it). The waiting ends with `kontext`, so it never
// outlives its test; after a few seconds it gives up and closes whatever modal window is open.
template <typename T>
void BeiDialog(QObject* kontext, std::function<void(T*)> aktion, int versuche = 300) {
  QTimer::singleShot(15, kontext, [kontext, aktion, versuche] {
    auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dlg != nullptr && dlg->isVisible()) {
      // Where a platform never activates it, the action runs all the same and meets what it meets.
      WarteBisAktiv(dlg);
      aktion(dlg);
    } else if (versuche > 0) {
      BeiDialog<T>(kontext, aktion, versuche - 1);
    } else if (QWidget* anderes = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "unexpected modal window " << anderes->metaObject()->className();
      anderes->close();
    } else {
      ADD_FAILURE() << "dialog did not open";
    }
  });
}

template <typename T>
void BeiModalemDialog(std::function<void(T*)> aktion) {
  BeiDialog<T>(qApp, std::move(aktion));
}

// Answers the next message box with `knopf` and keeps its text and caption.
inline void BeantworteMeldung(QMessageBox::StandardButton knopf, QString* text = nullptr, QString* titel = nullptr) {
  BeiModalemDialog<QMessageBox>([knopf, text, titel](QMessageBox* box) {
    if (text) *text = box->text();
    if (titel) *titel = box->windowTitle();
    box->button(knopf)->click();
  });
}

inline void Klicke(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

// Pastes `text` into the edit with Ctrl+V, replacing what it holds, as a user who copied it
// from another program.
inline void FuegeEin(QWidget* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Whether a window lies whole on the free area of its screen: its frame (as measured, or as a
// window manager usually adds it) and every button it shows.
inline ::testing::AssertionResult GanzAufDemBildschirm(const QWidget* fenster) {
  const QScreen* bildschirm = fenster->screen();
  if (bildschirm == nullptr) return ::testing::AssertionFailure() << "no screen";
  const QRect frei = bildschirm->availableGeometry();
  const Fensterrahmen r = RahmenVon(*fenster);
  const QRect aussen = fenster->geometry().adjusted(-r.links, -r.oben, r.rechts, r.unten);
  const auto text = [](const QRect& q) {
    return std::to_string(q.x()) + "," + std::to_string(q.y()) + " " + std::to_string(q.width()) + "x" +
           std::to_string(q.height());
  };
  if (!frei.contains(aussen))
    return ::testing::AssertionFailure() << "window " << text(aussen) << " outside the free area " << text(frei);
  for (const QPushButton* knopf : fenster->findChildren<QPushButton*>()) {
    if (!knopf->isVisibleTo(fenster)) continue;
    const QRect platz(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
    if (!frei.contains(platz))
      return ::testing::AssertionFailure() << "button \"" << knopf->text().toStdString() << "\" at " << text(platz)
                                           << " outside the free area " << text(frei);
  }
  return ::testing::AssertionSuccess();
}

inline void Screenshot(QWidget* w, const char* name) {
  std::filesystem::create_directories(KALMORA_SCREENSHOTS);
  w->grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/") + QString::fromLatin1(name));
}

}  // namespace uitest

}  // namespace kalmora
