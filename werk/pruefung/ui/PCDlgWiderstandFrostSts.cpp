#include "werk/pruefung/ui/PCDlgWiderstandFrostSts.h"

#include "werk/pruefung/ui/FrostWertePanel.h"

namespace kalmora {

C_PCDlg_widerstandfrostSts::C_PCDlg_widerstandfrostSts(int pruefNr, kalmora::PruefDialogEingabe eingabe,
                                                       CComboTextStore* comboTexte, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false),
      m_panel(new CFrostWertePanel(pruefNr, 2, this)) {
  SetzeWertePanel(m_panel);
}

C_PCDlg_widerstandfrostSts::~C_PCDlg_widerstandfrostSts() = default;

void C_PCDlg_widerstandfrostSts::SetzeBlattSuche(CBlattWertePanel::BlattSuche suche) {
  m_panel->SetzeBlattSuche(std::move(suche));
}

}  // namespace kalmora
