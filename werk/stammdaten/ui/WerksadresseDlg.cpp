#include "werk/stammdaten/ui/WerksadresseDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"

namespace kalmora {

CWerksadresseDlg::CWerksadresseDlg(const std::string& wert, QWidget* parent)
    : CKalmoraDialog(parent), m_eingabe(wert), m_ergebnis{wert} {
  setWindowTitle(QStringLiteral("Werksadresse"));
  static const char* const kBeschriftung[kWerksadresseFelder] = {
      "Name:", "Name (Zusatz):", "Straße, Hausnummer:", "PLZ:", "Ort:"};
  auto* form = new QFormLayout;
  for (int i = 0; i < kWerksadresseFelder; ++i) {
    m_felder[i] = new QLineEdit(this);
    m_felder[i]->setObjectName(QStringLiteral("feld%1").arg(i));
    form->addRow(QString::fromUtf8(kBeschriftung[i]), m_felder[i]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(OkAbbrechenZeile());
  setMinimumWidth(DialogBreite(*this, 380));
}

void CWerksadresseDlg::OnInitDialog() {
  const Werksadresse felder = LeseWerksadresse(m_eingabe);
  for (int i = 0; i < kWerksadresseFelder; ++i) m_felder[i]->setText(QString::fromStdString(felder[i]));
}

void CWerksadresseDlg::accept() {
  Werksadresse felder;
  for (int i = 0; i < kWerksadresseFelder; ++i) felder[i] = m_felder[i]->text().toStdString();
  m_ergebnis.wert = BaueWerksadresse(felder);
  QDialog::accept();
}

}  // namespace kalmora
