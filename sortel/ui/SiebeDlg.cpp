/*
 * Lets the user pick a base sieve tower and the nominal sizes d and D, and shows the sieve tower
 * and derived sizes computed from them. SetzeEingabe must run before OnInitDialog. OnInitDialog
 * lists the base towers that contain a 0.063 sieve, reselects the stored one, restores d and D
 * with signals blocked, and then computes once. After that, choosing a tower refills both size
 * lists and resets the result to only d and D, while a changed size or checkbox recomputes through
 * BerechneTurm. m_turm holds the state the getters return, and accept refuses an empty tower text.
 */
#include "sortel/ui/SiebeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/KeyValueFile.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"

namespace kalmora {

CSiebeDlg::CSiebeDlg(const BasisturmListe& basistuerme, const Nennkornsiebe& nennkornsiebe, QWidget* parent)
    : CKalmoraDialog(parent), m_basistuerme(basistuerme), m_nennkornsiebe(nennkornsiebe) {
  setObjectName(QStringLiteral("siebe"));
  setWindowTitle(QStringLiteral("Siebe"));

  m_liste = new QTreeWidget(this);
  m_liste->setObjectName(QStringLiteral("basistuerme"));
  m_liste->setRootIsDecorated(false);
  m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
  m_liste->setHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("Siebe"), QStringLiteral("Bemerkung")});
  // Wider than the old 100 pixels: the names are set in a larger font here.
  m_liste->setColumnWidth(0, 150);
  m_liste->setColumnWidth(1, 520);
  m_liste->setColumnWidth(2, 150);
  m_d = new QComboBox(this);
  m_d->setObjectName(QStringLiteral("d"));
  m_D = new QComboBox(this);
  m_D->setObjectName(QStringLiteral("D"));
  for (QComboBox* c : {m_d, m_D}) c->setMinimumContentsLength(8);
  m_siebturm = new QLabel(this);
  m_siebturm->setObjectName(QStringLiteral("siebturm"));
  m_abgeleitet = new QPlainTextEdit(this);
  m_abgeleitet->setObjectName(QStringLiteral("abgeleitet"));
  m_abgeleitet->setReadOnly(true);
  m_abgeleitet->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The height is fixed at eight lines of the fixed-width font plus 14 pixels, e.g. 8 × 16 + 14 =
  // 142 for a 16-pixel line spacing.
  m_abgeleitet->setFixedHeight(m_abgeleitet->fontMetrics().lineSpacing() * 8 + 14);
  m_alle = new QCheckBox(QStringLiteral("alle Siebe oberhalb 2D mit in den Turm aufnehmen"), this);
  m_alle->setObjectName(QStringLiteral("alleUeber2D"));

  // A selection in the tree refills the size lists; a changed size or a click on the checkbox
  // recomputes the tower from the current widget state.
  connect(m_liste, &QTreeWidget::itemSelectionChanged, this, &CSiebeDlg::BasisturmGewaehlt);
  connect(m_d, &QComboBox::currentIndexChanged, this, &CSiebeDlg::BerechneTurm);
  connect(m_D, &QComboBox::currentIndexChanged, this, &CSiebeDlg::BerechneTurm);
  connect(m_alle, &QCheckBox::clicked, this, &CSiebeDlg::BerechneTurm);

  auto* groessen = new QGridLayout;
  groessen->addWidget(new QLabel(QStringLiteral("Nennkorngrößen auswählen:"), this), 0, 0, 1, 2);
  groessen->addWidget(new QLabel(QStringLiteral("d:"), this), 1, 0);
  groessen->addWidget(m_d, 1, 1);
  groessen->addWidget(new QLabel(QStringLiteral("D:"), this), 2, 0);
  groessen->addWidget(m_D, 2, 1);
  groessen->addWidget(m_alle, 3, 0, 1, 2);
  groessen->addWidget(m_abgeleitet, 0, 2, 5, 1);
  groessen->setRowStretch(4, 1);
  auto* turmZeile = new QHBoxLayout;
  turmZeile->addWidget(new QLabel(QStringLiteral("Turm für die Siebung:"), this));
  turmZeile->addWidget(m_siebturm, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Basisturm auswählen:"), this));
  layout->addWidget(m_liste, 1);
  layout->addLayout(groessen);
  layout->addLayout(turmZeile);
  layout->addLayout(OkAbbrechenZeile());
  resize(820, 520);
}

CSiebeDlg::~CSiebeDlg() = default;

// Only stores the input and shows nothing yet. m_turm starts as the incoming tower and sizes, so
// the getters return these until OnInitDialog recomputes them.
void CSiebeDlg::SetzeEingabe(const std::string& basisturm, const std::string& siebturm, const SiebGroessen& groessen) {
  m_basisturm = basisturm;
  m_eingangsTurm = siebturm;
  m_eingangsGroessen = groessen;
  m_turm.turm = siebturm;
  m_turm.groessen = groessen;
}

void CSiebeDlg::OnInitDialog() {
  const std::string eingang = m_basisturm;
  QTreeWidgetItem* gewaehlt = nullptr;
  {
    // Blocked so that adding rows does not fire BasisturmGewaehlt for each one; the wanted row is
    // selected after the block ends.
    const QSignalBlocker sperre(m_liste);
    for (const BASISTURM& turm : m_basistuerme) {
      // The blank appended to the sieve list makes "0.063 " match only a whole entry, also when it
      // is the last one: "0 0.063" becomes "0 0.063 " and is listed, while "0.0630" is not.
      if ((turm.SIEBE + " ").find("0.063 ") == std::string::npos) continue;
      auto* item =
          new QTreeWidgetItem(m_liste, {ToQString(turm.BEZEICHUNG), ToQString(turm.SIEBE), ToQString(turm.BEMERKUNG)});
      // Matched by the sieve text, not the designation; if several rows share a sieve text, the
      // last one wins.
      if (turm.SIEBE == eingang) gewaehlt = item;
    }
  }
  // Choosing the stored tower fills the lists; a tower that is no longer shipped leaves them empty.
  if (gewaehlt != nullptr) {
    // Selecting with signals live runs BasisturmGewaehlt, which sets m_basisturm from the row and
    // fills d and D.
    m_liste->setCurrentItem(gewaehlt);
    gewaehlt->setSelected(true);
  } else {
    // SetzeZurueck keeps only d and D of the incoming sizes and clears the tower text.
    m_basisturm.clear();
    SetzeZurueck();
  }
  const auto wert = [this](const char* key) { return ValueOr(m_eingangsGroessen, key); };
  {
    const QSignalBlocker sperreD(m_d);
    const QSignalBlocker sperreGrossD(m_D);
    // A stored size is found by its whole text: "0" is not taken for "0.063".
    m_d->setCurrentIndex(wert("d").empty() ? -1 : m_d->findText(ToQString(wert("d")), Qt::MatchFixedString));
    m_D->setCurrentIndex(wert("D").empty() ? -1 : m_D->findText(ToQString(wert("D")), Qt::MatchFixedString));
  }
  // The checkbox state is derived from the base tower, the sizes now shown and the stored tower
  // text. setChecked does not emit clicked, so the recomputation below is done explicitly.
  m_alle->setChecked(
      AlleUeber2DFuer(m_basisturm, m_d->currentText().toStdString(), m_D->currentText().toStdString(), m_eingangsTurm));
  BerechneTurm();
}

void CSiebeDlg::BasisturmGewaehlt() {
  {
    const QSignalBlocker sperreD(m_d);
    const QSignalBlocker sperreGrossD(m_D);
    // Clearing the lists with signals blocked avoids a recomputation for each list before the new
    // items are in.
    m_d->clear();
    m_D->clear();
    SetzeZurueck();
    const QList<QTreeWidgetItem*> auswahl = m_liste->selectedItems();
    // With no selection the lists stay empty and m_basisturm keeps its previous value.
    if (auswahl.size() != 1) return;
    m_basisturm = auswahl.front()->text(1).toStdString();
    // Both lists get the same entries, in the same order, from the tower translated through the
    // nominal sieve table.
    for (const std::string& element : SiebElemente(UebersetzeSiebe(m_basisturm, m_nennkornsiebe.nachWert))) {
      m_d->addItem(ToQString(element));
      m_D->addItem(ToQString(element));
    }
    // d may be any size but the largest, D any but "0".
    if (m_d->count() > 0) m_d->removeItem(m_d->count() - 1);
    if (m_D->count() > 0) m_D->removeItem(0);
    // No size is preselected. Signals are still blocked, so nothing is recomputed and the shown
    // result is the reset one from SetzeZurueck.
    m_d->setCurrentIndex(-1);
    m_D->setCurrentIndex(-1);
  }
  ZeigeWerte();
}

void CSiebeDlg::SetzeZurueck() {
  // Used when the base tower changes or is missing: only the d and D entries of the sizes survive,
  // and any other size entries are dropped. The tower text and the derived text are emptied.
  const auto d = m_turm.groessen.find("d");
  const auto D = m_turm.groessen.find("D");
  SiebGroessen nur;
  if (d != m_turm.groessen.end()) nur["d"] = d->second;
  if (D != m_turm.groessen.end()) nur["D"] = D->second;
  m_turm = Siebturm{nur, {}, {}};
  ZeigeWerte();
}

void CSiebeDlg::BerechneTurm() {
  // A list with no current item gives an empty text, so a d or D that was not chosen reaches the
  // computation as an empty string.
  m_turm = kalmora::BerechneTurm(m_basisturm, m_d->currentText().toStdString(), m_D->currentText().toStdString(),
                                 m_alle->isChecked());
  ZeigeWerte();
}

void CSiebeDlg::ZeigeWerte() {
  m_siebturm->setText(ToQString(m_turm.turm));
  m_abgeleitet->setPlainText(ToQString(m_turm.abgeleitet));
}

void CSiebeDlg::accept() {
  // An empty tower text means the input is incomplete, and the dialog stays open.
  if (m_turm.turm.empty()) {
    ZeigeMeldung(QStringLiteral("Daten sind unvollständig!"), windowTitle(), QMessageBox::NoIcon, this);
    return;
  }
  CKalmoraDialog::accept();
}

}  // namespace kalmora
