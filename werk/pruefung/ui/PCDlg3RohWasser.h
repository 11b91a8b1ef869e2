#pragma once
#include "werk/pruefung/ui/BlattWertePanel.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// Particle densities ρrd, ρa, ρssd and water absorption (tests 7 and 8): four single values per
// row with their means; "Berechnen" runs the pycnometer or wire-basket sheet. The input's texte
// carry the sheet's raw data (test key + "_BERECHNUNG").
class C_PCDlg_3rohwasser : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_3rohwasser(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
                     QWidget* parent = nullptr);
  ~C_PCDlg_3rohwasser() override;

  void SetzeBlattSuche(CBlattWertePanel::BlattSuche suche);

 private:
  CBlattWertePanel* m_panel;
};

}  // namespace kalmora
