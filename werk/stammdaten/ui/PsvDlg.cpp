/*
 * Shows and edits the plant's PSV list. On initialisation the stored text is parsed into m_liste,
 * and every addition then goes through Refresh, which redisplays the rows and the overall mean. OK
 * serialises the list back into the result. New entries come from CPSVNeuDlg, and a removal with
 * an index outside the list is ignored.
 */
#include "werk/stammdaten/ui/PsvDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/NurLesen.h"
#include "werk/stammdaten/ui/PSVNeuDlg.h"

namespace kalmora {

CPsvDlg::CPsvDlg(const std::string& wert, QWidget* parent)
    : CVerlaufsListeDlg(parent), m_eingabe(wert), m_ergebnis{wert} {
  setWindowTitle(QStringLiteral("PSV-Daten"));
  m_gesamtEdit = new QLineEdit(this);
  m_gesamtEdit->setObjectName(QStringLiteral("gesamt"));
  m_gesamtEdit->setFixedWidth(DialogBreite(*this, 50));
  // Only Refresh writes this field; it shows the computed mean of the marked entries.
  MacheFeldNurLesend(m_gesamtEdit);
  Inhalt()->addWidget(new QLabel(QString::fromUtf8("mit * markierte Einträge erscheinen im Prüfbericht"), this));
  auto* gesamt = new QHBoxLayout;
  gesamt->addWidget(new QLabel(QStringLiteral("Mittelwert der Mittelwerte der markierten Einträge:"), this));
  gesamt->addWidget(m_gesamtEdit);
  gesamt->addStretch();
  Inhalt()->addLayout(gesamt);
}

void CPsvDlg::OnInitDialog() {
  m_liste = LesePolieren(m_eingabe);
  Refresh();
}

void CPsvDlg::Refresh() {
  // Runs before the rows and the total are read, so both reflect the list after it is updated.
  AktualisierePsv(m_liste);
  ZeigeZeilen(PsvZeilen(m_liste));
  m_gesamtEdit->setText(QString::fromStdString(m_liste.gesamt));
}

void CPsvDlg::EntferneEintrag(int index) {
  if (index >= 0 && index < static_cast<int>(m_liste.eintraege.size()))
    m_liste.eintraege.erase(m_liste.eintraege.begin() + index);
}

void CPsvDlg::OnNeu() {
  CPSVNeuDlg neu(this);
  if (neu.exec() != QDialog::Accepted) return;
  m_liste.eintraege.push_back(neu.Ergebnis());
  Refresh();
}

void CPsvDlg::accept() {
  m_ergebnis.wert = BauePolieren(m_liste);
  QDialog::accept();
}

}  // namespace kalmora
