#include "werk/pruefung/ui/PCDlgWiderstandFrost.h"

#include "werk/pruefung/ui/FrostWertePanel.h"

namespace kalmora {

C_PCDlg_widerstandfrost::C_PCDlg_widerstandfrost(int pruefNr, kalmora::PruefDialogEingabe eingabe,
                                                 CComboTextStore* comboTexte, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false),
      m_panel(new CFrostWertePanel(pruefNr, 3, this)) {
  SetzeWertePanel(m_panel);
}

C_PCDlg_widerstandfrost::~C_PCDlg_widerstandfrost() = default;

void C_PCDlg_widerstandfrost::SetzeBlattSuche(CBlattWertePanel::BlattSuche suche) {
  m_panel->SetzeBlattSuche(std::move(suche));
}

}  // namespace kalmora
