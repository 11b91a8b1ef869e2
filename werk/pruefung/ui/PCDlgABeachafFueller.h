#pragma once
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// The external appearance of a filler: four judgements from remembered choice lists and the
// shares of four particle-shape groups.
class C_PCDlg_ABeachafFueller : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_ABeachafFueller(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
                          QWidget* parent = nullptr);
  ~C_PCDlg_ABeachafFueller() override;
};

}  // namespace kalmora
