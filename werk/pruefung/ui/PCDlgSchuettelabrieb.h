#pragma once
#include "werk/pruefung/ui/BlattWertePanel.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// Shaking abrasion of fillers and sands: water absorption, swelling and abrasion in three
// samples with their means, in series E and, unless `einzelSerie`, series F. The input's texte
// carry the two series' raw data (test key + "_BERECHNUNG1", "_BERECHNUNG2").
class C_PCDlg_schuettelabrieb : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_schuettelabrieb(int pruefNr, bool einzelSerie, kalmora::PruefDialogEingabe eingabe,
                          CComboTextStore* comboTexte = nullptr, QWidget* parent = nullptr);
  ~C_PCDlg_schuettelabrieb() override;

  void SetzeBlattSuche(CBlattWertePanel::BlattSuche suche);

 private:
  CBlattWertePanel* m_panel;
};

}  // namespace kalmora
