#pragma once
#include <QLabel>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

class QLineEdit;

namespace kalmora {

// Marks a number field whose text is not a number (red, with a German tooltip) or takes the
// mark away again; an empty field is never marked. True when the field is marked now. The
// field keeps its text: a typo is shown, never read as 0.
bool MarkiereKeineZahl(QLineEdit* feld);
// The same where the caller decides what counts as no number (a field that also takes "-").
bool MarkiereKeineZahl(QLineEdit* feld, bool keineZahl);
// Whether the field carries that mark.
bool IstAlsKeineZahlMarkiert(const QLineEdit* feld);
// Marks a number field that a result its test cannot give comes from, with `grund` (German, what
// is impossible) as its tooltip; an empty `grund` takes the mark away. The same red as above; a
// field that is no number shows that mark first.
void MarkiereUnmoeglich(QLineEdit* feld, const QString& grund);
bool IstAlsUnmoeglichMarkiert(const QLineEdit* feld);
// The first enabled field under `fenster` a user can see that carries one of the two marks;
// nullptr when none does.
QLineEdit* ErstesMarkiertesFeld(const QWidget* fenster);
// What OK says about such a field (German): its value, where it stands and why it cannot be taken.
QString MeldungZumMarkiertenFeld(const QLineEdit* feld);

// The German hint under the number fields of a dialog: it watches the fields it is given, marks
// each whose text is not a number and, while one is, names it and says that nothing computed
// from it is shown. It names in the same way what its dialog found impossible and marks the
// fields that comes from. Hidden while every field holds a number or nothing and nothing is
// impossible.
class CZahlHinweis : public QLabel {
  Q_OBJECT
 public:
  explicit CZahlHinweis(QWidget* parent = nullptr);

  void Beobachte(QLineEdit* feld);
  // The watched fields that impossible results come from, each with what is impossible; replaces
  // the ones set before. True when a field that was impossible is no longer (its mark should go at
  // once, also while it is being typed in).
  bool SetzeUnmoeglich(std::vector<std::pair<QLineEdit*, QString>> felder);
  // A further German line shown above the others whatever the fields hold (stored data it could
  // not read); "" takes it away.
  void SetzeHinweis(const QString& text);
  // Checks every watched field; true when one is marked.
  bool Aktualisiere();

 private:
  QString Unmoeglich(const QLineEdit* feld) const;
  void GibPlatz();

  std::vector<QPointer<QLineEdit>> m_felder;
  std::vector<std::pair<QPointer<QLineEdit>, QString>> m_unmoeglich;
  QString m_hinweis;
};

}  // namespace kalmora
