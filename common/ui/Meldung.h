#pragma once
#include <QMessageBox>
#include <QString>
#include <functional>

#include "common/TextFile.h"

class QWidget;

namespace kalmora {

// One message box as the program shows it: text, caption, icon, buttons and the window it belongs to.
struct Meldung {
  QString text;
  QString titel;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
  // NoButton: Qt chooses.
  QMessageBox::StandardButton standardKnopf = QMessageBox::NoButton;
  QWidget* eltern = nullptr;
  // Where no test answers: shows the message in a window of its own instead of the plain box
  // (a text that may be longer than a screen) and returns the button pressed.
  std::function<QMessageBox::StandardButton(const Meldung&)> anzeige = nullptr;
};

// Answers a message instead of a user; returns the button pressed.
using MeldungsAntwort = std::function<QMessageBox::StandardButton(const Meldung&)>;

// Every message box of the programs goes through here. Without an answer set it shows the box
// modally ("&Ja", "&Nein", "Abbrechen" on the question buttons) and returns the button pressed.
QMessageBox::StandardButton ZeigeMeldung(const Meldung& meldung);

// A plain message with OK only.
void ZeigeMeldung(const QString& text, const QString& titel, QMessageBox::Icon icon, QWidget* eltern = nullptr);

// Shows a failed write in German (caption "Kalmora"); true when the result was fine.
bool MeldeSchreibfehler(const kalmora::FileResult& ergebnis, QWidget* eltern = nullptr);

// Tests answer the messages while one of these lives; the previous answer comes back after it.
class CMeldungsAntwort {
 public:
  explicit CMeldungsAntwort(MeldungsAntwort antwort);
  ~CMeldungsAntwort();
  CMeldungsAntwort(const CMeldungsAntwort&) = delete;
  CMeldungsAntwort& operator=(const CMeldungsAntwort&) = delete;

 private:
  MeldungsAntwort m_vorher;
};

}  // namespace kalmora
