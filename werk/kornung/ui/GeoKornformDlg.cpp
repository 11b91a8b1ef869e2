#include "werk/kornung/ui/GeoKornformDlg.h"

#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/ui/GeoBKornformDlg.h"

namespace kalmora {

namespace {

const CGeoEinzelwertDlg::Art kArt{GeoPruefNummer(HubKnopf::Kornform),
                                  "KORNFORM_KAT",
                                  "KORNFORM",
                                  "KORNFORM_B",
                                  "Anteil an schlecht geformtem Korn:",
                                  "%",
                                  true};

}  // namespace

CGeo_KornformDlg::CGeo_KornformDlg(bool nurLesen, GeoDialogDaten daten, QWidget* parent)
    : CGeoEinzelwertDlg(kArt, nurLesen, std::move(daten), parent) {}

bool CGeo_KornformDlg::RechneBlatt(std::string& rohdaten, std::string& ergebnis) {
  CGeo_b_KornformDlg blatt(rohdaten, this);
  if (blatt.exec() != QDialog::Accepted) return false;
  rohdaten = blatt.Rohdaten();
  ergebnis = blatt.Ergebnis();
  return true;
}

}  // namespace kalmora
