#include "werk/kornung/ui/GeoMuschelschalenDlg.h"

#include <QPushButton>

#include "werk/basis/PruefDeskriptor.h"

namespace kalmora {

namespace {

const CGeoEinzelwertDlg::Art kArt{GeoPruefNummer(HubKnopf::Muschelschalengehalt),
                                  "MUSCHELSCHALENGEHALT_KAT",
                                  "MUSCHELSCHALENGEHALT",
                                  "MUSCHELSCHALENGEHALT_BERECHNUNG",
                                  "Istwert:",
                                  "M.-%",
                                  false};

}  // namespace

CGeo_MuschelschalenDlg::CGeo_MuschelschalenDlg(bool nurLesen, GeoDialogDaten daten, GeoBerechnungsBlatt blatt,
                                               QWidget* parent)
    : CGeoEinzelwertDlg(kArt, nurLesen, std::move(daten), parent), m_blatt(std::move(blatt)) {
  findChild<QPushButton*>(QStringLiteral("rechnen"))->setEnabled(static_cast<bool>(m_blatt));
}

bool CGeo_MuschelschalenDlg::RechneBlatt(std::string& rohdaten, std::string& ergebnis) {
  bool keinErgebnis = false;
  // The share is what the sheet gives as its inputs stand: a sheet without a value empties it, so
  // that no earlier value stays beside the new raw data.
  return m_blatt && m_blatt(this, rohdaten, ergebnis, keinErgebnis);
}

}  // namespace kalmora
