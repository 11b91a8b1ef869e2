/*
 * Lets the user tick lab numbers. OnInitDialog fills the list in selection mode and applies the
 * caller's m_auswahl. accept runs OnOK before closing, so m_auswahl changes only on OK. OnOK
 * rebuilds the selection from the ticked rows plus the stock's numbers that are not loaded and
 * have no row.
 */
#include "werk/labnr/ui/LabNrAuswahlDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "common/ui/DialogMass.h"
#include "werk/labnr/Auswahl.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/labnr/LaborNrListe.h"
#include "werk/labnr/ui/LabNrListCtrl.h"

namespace kalmora {

CLabNrAuswahlDlg::CLabNrAuswahlDlg(const CLaborNrBestand& bestand, QWidget* parent)
    : CKalmoraDialog(parent), m_bestand(bestand) {
  setWindowTitle(QString::fromUtf8("Labornummern auswählen"));
  m_liste = new CLabNrListCtrl(bestand, this);
  m_liste->setObjectName(QStringLiteral("labornummern"));
  auto* knoepfe = OkAbbrechenZeile();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_liste);
  layout->addLayout(knoepfe);
  resize(DialogGroesse(*this, QSize(760, 420)));
}

void CLabNrAuswahlDlg::OnInitDialog() {
  m_liste->Initialisiere(true);
  m_liste->SetzeAuswahl(m_auswahl);
}

void CLabNrAuswahlDlg::OnOK() {
  const std::vector<CLaborNr*> zeilen = m_liste->LaborNummernInZeilen();
  std::vector<std::string> nichtGezeigt;
  // Each not-loaded number is searched for in all rows, which takes rows × not-loaded comparisons.
  for (const auto& [nummer, datei] : m_bestand.NichtGeladene())
    if (std::none_of(zeilen.begin(), zeilen.end(), [&](const CLaborNr* nr) { return nr->LaborNummer() == nummer; }))
      nichtGezeigt.push_back(nummer);
  m_auswahl = ErzeugeNeueAuswahl(m_auswahl, AngehakteLaborNummern(zeilen), nichtGezeigt);
}

void CLabNrAuswahlDlg::accept() {
  OnOK();
  QDialog::accept();
}

}  // namespace kalmora
