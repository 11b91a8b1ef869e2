#pragma once
#include <QString>

#include "common/ui/LangeMeldungDlg.h"
#include "common/ui/Meldung.h"

class QPushButton;

namespace kalmora {

// The question asked before the PDF of a report is made: every lab number and row it names,
// however many, in a text that scrolls, with "Ja" and "Nein" below it always in view; "Nein" is
// the default. Accepted for "Ja".
class CZeugnisDruckFrageDlg : public CLangeMeldungDlg {
  Q_OBJECT
 public:
  explicit CZeugnisDruckFrageDlg(const QString& text, QWidget* parent = nullptr);

  QPushButton* JaKnopf() const { return Knopf(QMessageBox::Yes); }
  QPushButton* NeinKnopf() const { return Knopf(QMessageBox::No); }
};

// The question of `text` as a message, shown (where no test answers) in a CZeugnisDruckFrageDlg.
Meldung ZeugnisDruckFrageMeldung(const QString& text, QWidget* eltern = nullptr);

}  // namespace kalmora
