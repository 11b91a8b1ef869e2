/*
 * Lists the target curves loaded for the material's KL_D and GR_D values, each as a checkable row
 * labelled from a bracketed group of its block and marked MDV or general. LadeSollkurven must fill
 * m_bloecke before OnInitDialog builds the rows, and the row order matches m_bloecke. The checks
 * start from the stored value. Checking a row lets SollkurvenAusschliessen recompute the flags of
 * all rows, and accept turns the checks back into the value string.
 */
#include "sortel/ui/SollkurvenDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/ui/KalmoraApp.h"
#include "sortel/Sollkurven.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

CSollkurvenDlg::CSollkurvenDlg(const std::filesystem::path& systemDaten, const CMaterialDaten& material,
                               QWidget* parent)
    : CKalmoraDialog(parent), m_systemDaten(systemDaten), m_material(material) {
  setObjectName(QStringLiteral("sollkurven"));
  setWindowTitle(QStringLiteral("Sollkurven"));
  m_liste = new QTreeWidget(this);
  m_liste->setObjectName(QStringLiteral("liste"));
  m_liste->setRootIsDecorated(false);
  m_liste->setHeaderHidden(true);
  m_liste->setColumnCount(2);
  m_liste->setColumnWidth(0, 250);
  m_liste->setColumnWidth(1, 60);
  connect(m_liste, &QTreeWidget::itemChanged, this, &CSollkurvenDlg::ZeileGeaendert);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Sollkurven auswählen für das Kornsummendiagramm"), this));
  layout->addWidget(m_liste, 1);
  layout->addLayout(OkAbbrechenZeile());
  resize(380, 320);
}

CSollkurvenDlg::~CSollkurvenDlg() = default;

bool CSollkurvenDlg::LadeSollkurven() {
  return kalmora::LadeSollkurven(m_systemDaten, m_material.HoleWert("KL_D"), m_material.HoleWert("GR_D"), m_bloecke);
}

void CSollkurvenDlg::OnInitDialog() {
  // While m_bereit is false, the itemChanged signals fired by setCheckState during filling are
  // ignored by ZeileGeaendert.
  m_bereit = false;
  for (const std::string& block : m_bloecke) {
    auto* item = new QTreeWidgetItem(m_liste, {ToQString(GetBracketGroup(block, '[', ']', 1)),
                                               IstMdvKurve(block) ? QStringLiteral("MDV") : QStringLiteral("allg.")});
    item->setTextAlignment(0, Qt::AlignCenter);
    item->setTextAlignment(1, Qt::AlignCenter);
    item->setCheckState(0, SollkurveGewaehlt(m_wert, block) ? Qt::Checked : Qt::Unchecked);
  }
  m_bereit = true;
}

std::vector<bool> CSollkurvenDlg::Gewaehlt() const {
  std::vector<bool> gewaehlt;
  for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
    gewaehlt.push_back(m_liste->topLevelItem(i)->checkState(0) == Qt::Checked);
  return gewaehlt;
}

void CSollkurvenDlg::ZeileGeaendert(QTreeWidgetItem* item) {
  // Only a row that became checked triggers the exclusion; unchecking a row leaves the other rows
  // as they are.
  if (!m_bereit || item == nullptr || item->checkState(0) != Qt::Checked) return;
  const int zeile = m_liste->indexOfTopLevelItem(item);
  if (zeile < 0) return;
  std::vector<bool> gewaehlt = Gewaehlt();
  // gewaehlt is adjusted in place for the checked row and then written back to every row.
  SollkurvenAusschliessen(m_bloecke, gewaehlt, static_cast<std::size_t>(zeile));
  // The guard is raised again so that writing the checks back does not re-enter this method.
  m_bereit = false;
  for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
    m_liste->topLevelItem(i)->setCheckState(0, gewaehlt[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
  m_bereit = true;
}

void CSollkurvenDlg::accept() {
  // The value is built only on OK; on cancel m_wert keeps what SetzeWert gave.
  m_wert = BaueSollkurvenWert(m_bloecke, Gewaehlt());
  CKalmoraDialog::accept();
}

}  // namespace kalmora
