#pragma once
#include "werk/kornung/ui/GeoEinzelwertDlg.h"

namespace kalmora {

// "Kornform": the share of poorly shaped particles, typed or from the shape-index sheet.
class CGeo_KornformDlg : public CGeoEinzelwertDlg {
  Q_OBJECT
 public:
  CGeo_KornformDlg(bool nurLesen, GeoDialogDaten daten, QWidget* parent = nullptr);

 protected:
  bool RechneBlatt(std::string& rohdaten, std::string& ergebnis) override;
};

}  // namespace kalmora
