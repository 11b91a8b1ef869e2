/*
 * Shows a plant's materials in a four-column tree and returns a copy of the chosen one. The
 * constructor calls OnInitDialog directly, so the materials are read while the dialog is built,
 * behind a wait box. Each item keeps, in column 0's user data, its index into m_zeilen, which owns
 * the loaded materials. OnOK copies the entry at that index into m_ergebnis, and reject clears it.
 * After the list is filled, read errors and notes are reported as warnings.
 */
#include "werk/labnr/ui/MaterialienWDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"
#include "common/ui/MomentBitteDlg.h"

namespace kalmora {

CMaterialienWDlg::CMaterialienWDlg(std::filesystem::path datenOrdner, std::string werkId, QWidget* parent)
    : QDialog(parent), m_datenOrdner(std::move(datenOrdner)), m_werkId(std::move(werkId)) {
  setWindowTitle(QString::fromUtf8("Material auswählen"));
  m_liste = new QTreeWidget(this);
  m_liste->setObjectName(QStringLiteral("materialien"));
  m_liste->setRootIsDecorated(false);
  m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
  m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_liste->header()->setStretchLastSection(false);

  m_auswaehlen = new QPushButton(QString::fromUtf8("Auswählen"), this);
  m_auswaehlen->setObjectName(QStringLiteral("auswaehlen"));
  m_auswaehlen->setDefault(true);
  auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  abbrechen->setObjectName(QStringLiteral("abbrechen"));
  connect(m_auswaehlen, &QPushButton::clicked, this, &CMaterialienWDlg::accept);
  connect(abbrechen, &QPushButton::clicked, this, &CMaterialienWDlg::reject);
  // A double click goes through accept(), and so through the same selection checks as "Auswählen".
  connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(m_auswaehlen);
  knoepfe->addWidget(abbrechen);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_liste);
  layout->addLayout(knoepfe);
  resize(DialogGroesse(*this, QSize(520, 400)));
  OnInitDialog();
}

CMaterialienWDlg::~CMaterialienWDlg() = default;

void CMaterialienWDlg::OnInitDialog() {
  m_liste->setColumnCount(4);
  m_liste->setHeaderLabels({QStringLiteral("d"), QStringLiteral("D"), QStringLiteral("Bezeichnung Intern"),
                            QStringLiteral("Bezeichnung Druck")});
  m_liste->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
  const int breiten[4] = {30, 30, 200, 200};
  // The widths are scaled to the list's font by DialogBreite.
  for (int i = 0; i < 4; ++i) m_liste->header()->resizeSection(i, DialogBreite(*m_liste, breiten[i]));
  LadeWerkMaterialien();
}

void CMaterialienWDlg::LadeWerkMaterialien() {
  CMomentBitteDlg warte(this);
  warte.ZeigeSofort();

  m_liste->clear();
  kalmora::MaterialListeLesen lesen;
  // `lesen` collects the files that failed and the notes, so both are reported after the list is
  // built.
  m_zeilen = kalmora::LadeWerkMaterialien(m_datenOrdner, m_werkId, &lesen);
  for (std::size_t i = 0; i < m_zeilen.size(); ++i) {
    const CMaterialDaten& m = *m_zeilen[i];
    auto* item = new QTreeWidgetItem(m_liste);
    item->setText(0, QString::fromStdString(m.HoleWert("KL_D")));
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(1, QString::fromStdString(m.HoleWert("GR_D")));
    item->setText(2, QString::fromStdString(m.HoleWert("BEZEICHNUNG")));
    item->setText(3, QString::fromStdString(m.HoleWert("GESTEINSKOERNUNG_AUSDRUCK")));
    // An index, not a pointer, is stored; m_zeilen must stay unchanged while the items exist.
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
  }
  // The wait box is closed before any message box appears.
  warte.close();
  // A material left out is one the user may be looking for.
  if (!lesen.fehler.empty()) {
    QString text = QString::fromUtf8(
        "Nicht alle Materialien des Werkes konnten gelesen werden; sie werden nicht angeboten und nicht "
        "verändert:\n");
    for (const std::string& f : lesen.fehler) text += QStringLiteral("\n") + QString::fromStdString(f);
    ZeigeMeldung(text, QStringLiteral("Kalmora"), QMessageBox::Warning, this);
  }
  if (!lesen.hinweise.empty()) {
    QString text;
    for (const std::string& h : lesen.hinweise)
      text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(h);
    ZeigeMeldung(text, QStringLiteral("Kalmora"), QMessageBox::Warning, this);
  }
}

void CMaterialienWDlg::OnOK() {
  const QList<QTreeWidgetItem*> gewaehlt = m_liste->selectedItems();
  // With nothing selected the dialog stays open.
  if (gewaehlt.isEmpty()) return;
  const auto index = static_cast<std::size_t>(gewaehlt.front()->data(0, Qt::UserRole).toULongLong());
  // An index outside m_zeilen is ignored, and the dialog stays open.
  if (index >= m_zeilen.size()) return;
  // The copy outlives the dialog and its list; NimmErgebnis hands it over and leaves m_ergebnis
  // empty.
  m_ergebnis = std::make_unique<CMaterialDaten>(*m_zeilen[index]);
  QDialog::accept();
}

void CMaterialienWDlg::accept() { OnOK(); }

void CMaterialienWDlg::reject() {
  // Reset here so Ergebnis() is null after a cancel.
  m_ergebnis.reset();
  QDialog::reject();
}

}  // namespace kalmora
