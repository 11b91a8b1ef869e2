/*
 * Wires the standard result dialog: the frame receives a CStandardWertePanel for the test number,
 * kept in m_panel for the sheet lookup and the raw-data accessors.
 */
#include "werk/pruefung/ui/PCDlgStandard.h"

namespace kalmora {

C_PCDlg_standard::C_PCDlg_standard(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte,
                                   QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent), m_panel(new CStandardWertePanel(pruefNr, this)) {
  SetzeWertePanel(m_panel);
}

C_PCDlg_standard::~C_PCDlg_standard() = default;

}  // namespace kalmora
