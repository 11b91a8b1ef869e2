#pragma once
#include "werk/pruefung/ui/BlattWertePanel.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// The paired strength test dialog (heat and sunburn tests): the mass loss in row 1, judged
// against the partner test's requirement, the strength value after and before the treatment in
// rows 2 and 3, and their change, judged against the test's own. The input's texte carry the
// raw data of the three rows' sheets (test key + "_BERECHNUNG", "_BERECHNUNG1", "_BERECHNUNG2").
class C_PCDlg_la_sz : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_la_sz(int pruefNr, int partnerNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
                QWidget* parent = nullptr);
  ~C_PCDlg_la_sz() override;

  void SetzeBlattSuche(CBlattWertePanel::BlattSuche suche);

 private:
  CBlattWertePanel* m_panel;
};

}  // namespace kalmora
