#pragma once
#include "werk/pruefung/ui/BlattWertePanel.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// The frost resistance dialog of recycled and incineration-ash material (tests 47 and 51): three fractions, four
// requirement lists. The input's texte carry the raw data of the sheets (test key + "_BERECHNUNG2" rows 1-2,
// "_BERECHNUNG1" row 3), its datumsText the fines found by sieving.
class C_PCDlg_widerstandfrost : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_widerstandfrost(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
                          QWidget* parent = nullptr);
  ~C_PCDlg_widerstandfrost() override;

  void SetzeBlattSuche(CBlattWertePanel::BlattSuche suche);

 private:
  CBlattWertePanel* m_panel;
};

}  // namespace kalmora
