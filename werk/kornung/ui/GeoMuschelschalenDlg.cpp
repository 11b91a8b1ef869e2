#include "werk/kornung/ui/GeoMuschelschalenDlg.h"

#include <QLineEdit>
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
  if (!m_blatt || !m_blatt(this, rohdaten, ergebnis, keinErgebnis)) return false;
  // A sheet without a value leaves the share as it was; one that holds a value it cannot compute
  // from empties it, so that no earlier value stays beside the new raw data.
  if (ergebnis.empty() && !keinErgebnis) ergebnis = ErgebnisFeld()->text().toStdString();
  return true;
}

}  // namespace kalmora
