#pragma once
#include "werk/kornung/ui/GeoEinzelwertDlg.h"

namespace kalmora {

// "Muschelschalengehalt": the shell content, typed or from the shell-content sheet the hub lends.
class CGeo_MuschelschalenDlg : public CGeoEinzelwertDlg {
  Q_OBJECT
 public:
  // Without a sheet (`blatt` empty) the calculate button stays disabled.
  CGeo_MuschelschalenDlg(bool nurLesen, GeoDialogDaten daten, GeoBerechnungsBlatt blatt, QWidget* parent = nullptr);

 protected:
  bool RechneBlatt(std::string& rohdaten, std::string& ergebnis) override;

 private:
  GeoBerechnungsBlatt m_blatt;
};

}  // namespace kalmora
