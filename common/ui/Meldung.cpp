/*
 * Routes every message through one function: a test answer installed by CMeldungsAntwort comes
 * first, then the message's own display function, and only then a modal QMessageBox with German
 * button captions. CMeldungsAntwort swaps its answer in for its lifetime and restores the previous
 * one afterwards, so answers nest.
 */
#include "common/ui/Meldung.h"

#include <QAbstractButton>

namespace kalmora {

namespace {

// The one switch between real boxes and a test's answers; only CMeldungsAntwort sets it.
MeldungsAntwort& Antwort() {
  // Function-local static, made on first use and empty until a CMeldungsAntwort sets it.
  static MeldungsAntwort antwort;
  return antwort;
}

void Beschrifte(QMessageBox& box, QMessageBox::StandardButton knopf, const QString& text) {
  // Buttons the box does not have are skipped.
  if (QAbstractButton* b = box.button(knopf)) b->setText(text);
}

}  // namespace

QMessageBox::StandardButton ZeigeMeldung(const Meldung& meldung) {
  // An installed answer wins even over `anzeige`, so tests never open a window.
  if (const MeldungsAntwort& antwort = Antwort()) return antwort(meldung);
  if (meldung.anzeige) return meldung.anzeige(meldung);
  QMessageBox box(meldung.icon, meldung.titel, meldung.text, meldung.knoepfe, meldung.eltern);
  Beschrifte(box, QMessageBox::Yes, QStringLiteral("&Ja"));
  Beschrifte(box, QMessageBox::No, QStringLiteral("&Nein"));
  Beschrifte(box, QMessageBox::Cancel, QStringLiteral("Abbrechen"));
  if (meldung.standardKnopf != QMessageBox::NoButton) box.setDefaultButton(meldung.standardKnopf);
  // exec() of a box with standard buttons returns the value of the button pressed.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ZeigeMeldung(const QString& text, const QString& titel, QMessageBox::Icon icon, QWidget* eltern) {
  Meldung meldung;
  meldung.text = text;
  meldung.titel = titel;
  meldung.icon = icon;
  meldung.eltern = eltern;
  ZeigeMeldung(meldung);
}

bool MeldeSchreibfehler(const kalmora::FileResult& ergebnis, QWidget* eltern) {
  if (ergebnis.ok) return true;
  ZeigeMeldung(QString::fromStdString(ergebnis.error), QStringLiteral("Kalmora"), QMessageBox::Critical, eltern);
  return false;
}

// The current answer is moved aside before the new one is installed; the destructor puts it back.
CMeldungsAntwort::CMeldungsAntwort(MeldungsAntwort antwort) : m_vorher(std::move(Antwort())) {
  Antwort() = std::move(antwort);
}

CMeldungsAntwort::~CMeldungsAntwort() { Antwort() = std::move(m_vorher); }

}  // namespace kalmora
