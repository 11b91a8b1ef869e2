#pragma once
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// Bitumen affinity: the coated share of the surface after 6 to 72 hours of rolling, the
// bitumen grade and the additive; the status is "0" once values and grade are given, else "9".
class C_PCDlg_affinitaet : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_affinitaet(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
                     QWidget* parent = nullptr);
  ~C_PCDlg_affinitaet() override;
};

}  // namespace kalmora
