#pragma once
#include <QString>

#include "common/ui/KalmoraDialog.h"

class QPushButton;
class QTextEdit;

namespace kalmora {

// The question asked before the PDF of a report is made: every lab number and row it names,
// however many, in a text that scrolls, with "Ja" and "Nein" below it always in view; "Nein" is
// the default. Accepted for "Ja".
class CZeugnisDruckFrageDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CZeugnisDruckFrageDlg(const QString& text, QWidget* parent = nullptr);

  QTextEdit* Text() const { return m_text; }
  QPushButton* JaKnopf() const { return m_ja; }
  QPushButton* NeinKnopf() const { return m_nein; }

 protected:
  // As tall as the text asks, within the free area of the screen.
  void OnInitDialog() override;

 private:
  QTextEdit* m_text;
  QPushButton* m_ja;
  QPushButton* m_nein;
};

}  // namespace kalmora
