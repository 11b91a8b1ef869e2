#pragma once
#include <string>

#include "werk/pruefung/ui/PruefDialog.h"
#include "werk/pruefung/ui/StandardWertePanel.h"

namespace kalmora {

// The result dialog of every test without a dialog of its own: the frame with the standard
// value panel. The input's texte carry the raw data of the calculation sheets
// ("PC_" + code + "_BERECHNUNG", tests 20 and 28 also "..._BERECHNUNG_KORNFORM"); after OK the
// output's texte hold them back.
class C_PCDlg_standard : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_standard(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
                   QWidget* parent = nullptr);
  ~C_PCDlg_standard() override;

  // Where the calculation sheets are found; set before the run to replace them.
  void SetzeBlattSuche(CStandardWertePanel::BlattSuche suche) { m_panel->SetzeBlattSuche(std::move(suche)); }
  // The sheet's raw data as it stands.
  const std::string& Berechnung() const { return m_panel->Berechnung(); }
  const std::string& KornformBerechnung() const { return m_panel->KornformBerechnung(); }

 private:
  CStandardWertePanel* m_panel;
};

}  // namespace kalmora
