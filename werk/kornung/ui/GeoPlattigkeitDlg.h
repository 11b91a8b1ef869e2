#pragma once
#include "werk/kornung/ui/GeoEinzelwertDlg.h"

namespace kalmora {

// "Plattigkeitskennzahl": the flakiness index, typed or from its sheet.
class CGeo_PlattigkeitDlg : public CGeoEinzelwertDlg {
  Q_OBJECT
 public:
  CGeo_PlattigkeitDlg(bool nurLesen, GeoDialogDaten daten, QWidget* parent = nullptr);

 protected:
  bool RechneBlatt(std::string& rohdaten, std::string& ergebnis) override;
};

}  // namespace kalmora
