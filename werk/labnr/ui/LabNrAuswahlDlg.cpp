#include "werk/labnr/ui/LabNrAuswahlDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "common/ui/DialogMass.h"
#include "werk/labnr/Auswahl.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrListe.h"
#include "werk/labnr/ui/LabNrListCtrl.h"

namespace kalmora {

CLabNrAuswahlDlg::CLabNrAuswahlDlg(const CLaborNrBestand& bestand, QWidget* parent) : CKalmoraDialog(parent) {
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
  std::vector<std::string> gezeigt;
  for (const CLaborNr* nr : zeilen) gezeigt.push_back(nr->LaborNummer());
  m_auswahl = ErzeugeNeueAuswahl(m_auswahl, AngehakteLaborNummern(zeilen), gezeigt);
}

void CLabNrAuswahlDlg::accept() {
  OnOK();
  QDialog::accept();
}

}  // namespace kalmora
