#pragma once
#include "werk/pruefung/ui/BlattWertePanel.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// The two-class test dialog (CBR class at the start and after 28 days): two rows of single
// values with their means, the difference of the means and a second requirement list for the
// second test, which judges the difference.
class C_PCDlg_Std2Klassen : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_Std2Klassen(int pruefNr, int zweitePruefNr, kalmora::PruefDialogEingabe eingabe,
                      CComboTextStore* comboTexte = nullptr, QWidget* parent = nullptr);
  ~C_PCDlg_Std2Klassen() override;
};

}  // namespace kalmora
