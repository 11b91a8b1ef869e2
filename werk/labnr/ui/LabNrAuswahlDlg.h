#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

namespace kalmora {

class CLaborNrBestand;
class CLabNrListCtrl;

// "Labornummern auswählen": the user ticks the lab numbers a report prints.
class CLabNrAuswahlDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // Lists the lab numbers of `bestand` (borrowed).
  explicit CLabNrAuswahlDlg(const CLaborNrBestand& bestand, QWidget* parent = nullptr);

  // "[" LABORNUMMER "]" groups in print order: set by the caller, the new selection after OK.
  std::string m_auswahl;

  CLabNrListCtrl* Liste() const { return m_liste; }

  void accept() override;

 private:
  // Runs once, when the dialog is first shown, after the caller set the selection.
  void OnInitDialog() override;
  void OnOK();

  const CLaborNrBestand& m_bestand;
  CLabNrListCtrl* m_liste = nullptr;
};

}  // namespace kalmora
