/*
 * Shows the client addresses from the data folder in a list and returns the record the user picks.
 * When the dialog opens, it reads the address file, sorts the records by number and passes both
 * the records and the unfitting lines to the list control. Header clicks go through the session's
 * sort state, so the sort direction outlives the dialog. OK stores the selected row's record in
 * m_ergebnis, but only when that row holds a real address.
 */
#include "werk/stammdaten/ui/AuftraggeberDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/stammdaten/Auftraggeber.h"
#include "werk/stammdaten/ui/AuftraggeberadressenListCtrl.h"

namespace kalmora {

CAuftraggeberDlg::CAuftraggeberDlg(CWerkSitzung& sitzung, QWidget* parent)
    : CKalmoraDialog(parent), m_sitzung(sitzung) {
  setWindowTitle(QString::fromUtf8("Auftraggeber auswählen"));
  setSizeGripEnabled(true);
  m_liste = new CAuftraggeberadressenListCtrl(this);
  m_liste->setObjectName(QStringLiteral("adressen"));
  m_auswaehlen = new QPushButton(QString::fromUtf8("Auswählen"), this);
  m_auswaehlen->setObjectName(QStringLiteral("ok"));
  // Auswählen is the default button, so Enter picks the selected row; Abbrechen is kept from
  // taking the default.
  m_auswaehlen->setDefault(true);
  auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  abbrechen->setObjectName(QStringLiteral("abbrechen"));
  abbrechen->setAutoDefault(false);
  for (QPushButton* knopf : {m_auswaehlen, abbrechen}) knopf->setMinimumSize(DialogGroesse(*knopf, QSize(85, 25)));
  connect(m_auswaehlen, &QPushButton::clicked, this, &CAuftraggeberDlg::accept);
  connect(abbrechen, &QPushButton::clicked, this, &CAuftraggeberDlg::reject);
  connect(m_liste->header(), &QHeaderView::sectionClicked, this, &CAuftraggeberDlg::OnSpaltenKlick);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(m_auswaehlen);
  knoepfe->addSpacing(10);
  knoepfe->addWidget(abbrechen);
  knoepfe->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(m_liste);
  layout->addLayout(knoepfe);
  resize(OeffnungsGroesse(*this, QSize(620, 380)));
}

void CAuftraggeberDlg::OnInitDialog() {
  AuftraggeberListe liste = LeseAuftraggeberDatei(m_sitzung.DataFolder());
  m_dateiGelesen = liste.geoeffnet;
  // Sort value 0 is column 0 ascending, compared as text: the numbers 1, 2, 5, 7, 12 come out as
  // 1, 12, 2, 5, 7. The session's last sort is not used here, so a reopened picker always starts
  // by number.
  SortiereAuftraggeber(liste.eintraege, 0);
  m_liste->SetzeEintraege(liste.eintraege, liste.unpassend);
  // A cut file hides clients, an unfitting line would be misread: the user learns which file.
  if (!liste.problem.empty())
    ZeigeMeldung(QString::fromStdString(liste.problem), windowTitle(), QMessageBox::Warning, this);
}

void CAuftraggeberDlg::OnSpaltenKlick(int spalte) {
  // Klick turns the column into a sort value and remembers it in the session, which outlives this
  // dialog. Clicking the same column again flips the direction, even in a later dialog.
  m_liste->Sortiere(m_sitzung.Auftraggebersortierung().Klick(spalte));
}

void CAuftraggeberDlg::accept() {
  const QList<QTreeWidgetItem*> auswahl = m_liste->selectedItems();
  // With no row selected, OK does nothing and the dialog stays open without a message.
  if (auswahl.isEmpty()) return;
  if (CAuftraggeberadressenListCtrl::IstUnpassend(auswahl.first())) {
    ZeigeMeldung(QString::fromUtf8("Diese Zeile der Adressdatei passt nicht in die sechs Felder einer Adresse und "
                                   "kann nicht ausgewählt werden:\n\n") +
                     auswahl.first()->text(1) +
                     QString::fromUtf8("\n\nBitte die Adresse im Adressbuch neu anlegen und dann auswählen."),
                 windowTitle(), QMessageBox::Information, this);
    return;
  }
  // The record is taken from the row's stored data rather than its column texts, so a line break
  // in the name stays "{{CR}}".
  m_ergebnis.adresse = CAuftraggeberadressenListCtrl::Eintrag(auswahl.first());
  QDialog::accept();
}

}  // namespace kalmora
