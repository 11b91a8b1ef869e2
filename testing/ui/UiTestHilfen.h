#pragma once
// Test support for window tests (included by *_uitest.cpp only): driving modal dialogs as a user.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

namespace kalmora {

namespace uitest {

// Runs `aktion` on the modal dialog of type T as soon as it is open (the caller then starts the
// action that opens it). The waiting ends with `kontext`, so it never outlives its test; after a
// few seconds it gives up and closes whatever modal window is open.
template <typename T>
void BeiDialog(QObject* kontext, std::function<void(T*)> aktion, int versuche = 300) {
  QTimer::singleShot(15, kontext, [kontext, aktion, versuche] {
    auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dlg != nullptr && dlg->isVisible()) {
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

inline void Screenshot(QWidget* w, const char* name) {
  std::filesystem::create_directories(KALMORA_SCREENSHOTS);
  w->grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/") + QString::fromLatin1(name));
}

}  // namespace uitest

}  // namespace kalmora
