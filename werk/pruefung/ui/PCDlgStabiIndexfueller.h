#pragma once
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// The filler stability index: softening points of bitumen and of three filler/bitumen mixtures,
// the rise of each mixture and the index computed from them.
class C_PCDlg_StabiIndexfueller : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_StabiIndexfueller(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
                            QWidget* parent = nullptr);
  ~C_PCDlg_StabiIndexfueller() override;
};

}  // namespace kalmora
