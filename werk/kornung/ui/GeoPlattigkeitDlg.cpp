#include "werk/kornung/ui/GeoPlattigkeitDlg.h"

#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/ui/GeoBPlattigkeitDlg.h"

namespace kalmora {

namespace {

const CGeoEinzelwertDlg::Art kArt{GeoPruefNummer(HubKnopf::Plattigkeit),
                                  "PLATTIGKEIT_KAT",
                                  "PLATTIGKEITSKENNZAHL",
                                  "PLATTIGKEITSKENNZAHL_B",
                                  "Istwert",
                                  "%",
                                  true};

}  // namespace

CGeo_PlattigkeitDlg::CGeo_PlattigkeitDlg(bool nurLesen, GeoDialogDaten daten, QWidget* parent)
    : CGeoEinzelwertDlg(kArt, nurLesen, std::move(daten), parent) {}

bool CGeo_PlattigkeitDlg::RechneBlatt(std::string& rohdaten, std::string& ergebnis) {
  CGeo_b_PlattigkeitDlg blatt(rohdaten, this);
  if (blatt.exec() != QDialog::Accepted) return false;
  rohdaten = blatt.Rohdaten();
  ergebnis = blatt.Ergebnis();
  return true;
}

}  // namespace kalmora
