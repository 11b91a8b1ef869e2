#pragma once
#include "werk/pruefung/ui/BlattWertePanel.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// The frost resistance dialog of the STS test (test 42): two fractions, two requirement lists. The input's texte carry
// the sheet's raw data (test key + "_BERECHNUNG").
class C_PCDlg_widerstandfrostSts : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_widerstandfrostSts(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
                             QWidget* parent = nullptr);
  ~C_PCDlg_widerstandfrostSts() override;

  void SetzeBlattSuche(CBlattWertePanel::BlattSuche suche);

 private:
  CBlattWertePanel* m_panel;
};

}  // namespace kalmora
