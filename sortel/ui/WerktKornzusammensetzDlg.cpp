#include "sortel/ui/WerktKornzusammensetzDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "sortel/Siebhilfen.h"

namespace kalmora {

CWerktKornzusammensetzDlg::CWerktKornzusammensetzDlg(const std::string& siebturm, const std::string& wert,
                                                     QWidget* parent)
    : CKalmoraDialog(parent), m_siebturm(siebturm), m_wert(wert) {
  setObjectName(QStringLiteral("kornzusammensetzung"));
  setWindowTitle(QStringLiteral("werktypische Kornzusammensetzung"));
  m_liste = new QTreeWidget(this);
  m_liste->setObjectName(QStringLiteral("liste"));
  m_liste->setRootIsDecorated(false);
  m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
  m_liste->setHeaderLabels({QStringLiteral("Sieb"), QStringLiteral("Durchgang")});
  m_liste->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
  m_liste->setColumnWidth(0, 70);
  m_liste->setColumnWidth(1, 70);
  m_sieb = new QLineEdit(this);
  m_sieb->setObjectName(QStringLiteral("sieb"));
  m_sieb->setReadOnly(true);
  m_durchgang = new QLineEdit(this);
  m_durchgang->setObjectName(QStringLiteral("durchgang"));
  auto* uebernehmen = new QPushButton(QStringLiteral("<- übernehmen"), this);
  uebernehmen->setObjectName(QStringLiteral("uebernehmen"));
  uebernehmen->setAutoDefault(false);
  connect(uebernehmen, &QPushButton::clicked, this, &CWerktKornzusammensetzDlg::Uebernehmen);
  connect(m_liste, &QTreeWidget::itemSelectionChanged, this, &CWerktKornzusammensetzDlg::ZeileGewaehlt);

  auto* felder = new QGridLayout;
  felder->addWidget(new QLabel(QStringLiteral("Sieb:"), this), 0, 0);
  felder->addWidget(m_sieb, 0, 1);
  felder->addWidget(new QLabel(QStringLiteral("Durchgang [%]:"), this), 1, 0);
  felder->addWidget(m_durchgang, 1, 1);
  felder->addWidget(uebernehmen, 2, 1);
  felder->setRowStretch(3, 1);
  auto* mitte = new QHBoxLayout;
  mitte->addWidget(m_liste, 1);
  mitte->addLayout(felder);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(mitte, 1);
  layout->addLayout(OkAbbrechenZeile());
  resize(420, 420);
}

CWerktKornzusammensetzDlg::~CWerktKornzusammensetzDlg() = default;

void CWerktKornzusammensetzDlg::OnInitDialog() {
  for (const auto& [sieb, durchgang] : KornzusammensetzungZeilen(m_siebturm, m_wert)) {
    auto* item = new QTreeWidgetItem(m_liste, {ToQString(sieb), ToQString(durchgang)});
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void CWerktKornzusammensetzDlg::ZeileGewaehlt() {
  const QList<QTreeWidgetItem*> auswahl = m_liste->selectedItems();
  m_sieb->setText(auswahl.isEmpty() ? QString() : auswahl.front()->text(0));
  m_durchgang->setText(auswahl.isEmpty() ? QString() : auswahl.front()->text(1));
}

void CWerktKornzusammensetzDlg::Uebernehmen() {
  const QList<QTreeWidgetItem*> auswahl = m_liste->selectedItems();
  if (auswahl.isEmpty()) return;
  const std::string wert = NormiereDurchgang(m_durchgang->text().toStdString());
  m_durchgang->setText(ToQString(wert));
  // The row keeps its value; the typed text stays in the field to be mended.
  if (const std::string fehler = PruefeDurchgangEingabe(wert); !fehler.empty()) {
    ZeigeMeldung({ToQString(fehler), QStringLiteral("Eingabe"), QMessageBox::Warning, QMessageBox::Ok,
                  QMessageBox::NoButton, this});
    return;
  }
  auswahl.front()->setText(1, ToQString(wert));
}

void CWerktKornzusammensetzDlg::accept() {
  std::vector<std::pair<std::string, std::string>> zeilen;
  for (int i = 0; i < m_liste->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = m_liste->topLevelItem(i);
    zeilen.emplace_back(item->text(0).toStdString(), item->text(1).toStdString());
  }
  m_wert = BaueKornzusammensetzung(zeilen);
  CKalmoraDialog::accept();
}

}  // namespace kalmora
