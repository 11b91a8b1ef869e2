#pragma once
#include <QLabel>
#include <QPointer>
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

// The German hint under the number fields of a dialog: it watches the fields it is given, marks
// each whose text is not a number and, while one is, names it and says that nothing computed
// from it is shown. Hidden while every field holds a number or nothing.
class CZahlHinweis : public QLabel {
  Q_OBJECT
 public:
  explicit CZahlHinweis(QWidget* parent = nullptr);

  void Beobachte(QLineEdit* feld);
  // Checks every watched field; true when one is marked.
  bool Aktualisiere();

 private:
  std::vector<QPointer<QLineEdit>> m_felder;
};

}  // namespace kalmora
