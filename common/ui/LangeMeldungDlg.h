#pragma once
#include <QMessageBox>
#include <QString>

#include "common/ui/KalmoraDialog.h"
#include "common/ui/Meldung.h"

class QPushButton;
class QTextEdit;

namespace kalmora {

// A message whose text may be longer than a screen: the text scrolls, its icon beside it and the
// buttons of `meldung` ("Ja"/"Nein", else "OK") below it always in view. Accepted for "Ja" and
// "OK"; Escape counts as "Nein" where the message asks.
class CLangeMeldungDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CLangeMeldungDlg(const Meldung& meldung, QWidget* parent = nullptr);

  QTextEdit* Text() const { return m_text; }
  // The button for `knopf`; nullptr where the message has none.
  QPushButton* Knopf(QMessageBox::StandardButton knopf) const;
  // The button the user pressed, after exec().
  QMessageBox::StandardButton Gedrueckt() const;

 protected:
  // As tall as the text asks, within the free area of the screen.
  void OnInitDialog() override;

 private:
  QTextEdit* m_text;
  QPushButton* m_ja = nullptr;
  QPushButton* m_nein = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_standard = nullptr;
};

// Shows `meldung` in a CLangeMeldungDlg and returns the button pressed: the `anzeige` of a message
// that names rows however many.
QMessageBox::StandardButton ZeigeLangeMeldung(const Meldung& meldung);

}  // namespace kalmora
