#pragma once
#include "werk/pruefung/ui/BlattWertePanel.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// Alkali-silica reactivity (an actual-value text, with the input and calculation sheets) and,
// with `petrographie`, the petrographic description (a free text only). The raw data of both
// sheets and the input mode live inside the stored result.
class C_PCDlg_alkali : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_alkali(int pruefNr, bool petrographie, kalmora::PruefDialogEingabe eingabe,
                 CComboTextStore* comboTexte = nullptr, QWidget* parent = nullptr);
  ~C_PCDlg_alkali() override;

  void SetzeBlattSuche(CBlattWertePanel::BlattSuche suche);

 private:
  CBlattWertePanel* m_panel;
};

}  // namespace kalmora
