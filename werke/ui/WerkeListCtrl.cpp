/*
 * Shows plant records in a tree widget: each top-level row is a CWerkeZeile that owns its
 * CWerkDaten and caches its column texts and sort keys. FuegeWerkEin and ErsetzeWerk both end in
 * SetzeZeilenTexte, so the displayed texts and the keys are rebuilt together from the record. A
 * heading click turns into a sort parameter, and Sortiere then takes every row out, stable-sorts
 * the rows by their cached keys and puts them back. Lookups scan the top-level rows in order, and
 * the double click and Ctrl+X handlers act on the first selected row.
 */
#include "werke/ui/WerkeListCtrl.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QUrl>
#include <algorithm>

#include "common/ui/DialogMass.h"
#include "common/ui/XDlg.h"

namespace kalmora {

namespace {

// A row: the plant record it shows, its texts and its sort keys.
class CWerkeZeile : public QTreeWidgetItem {
 public:
  // The row takes ownership of the record, so deleting the item frees the record with it.
  explicit CWerkeZeile(std::unique_ptr<CWerkDaten> werk) : m_werk(std::move(werk)) {}
  std::unique_ptr<CWerkDaten> m_werk;
  WerkeZeilenTexte m_texte;
  WerkeSortSchluessel m_schluessel;
};

// The cast is unchecked, so callers may pass only items created by FuegeWerkEin.
CWerkeZeile* AlsZeile(QTreeWidgetItem* item) { return static_cast<CWerkeZeile*>(item); }
const CWerkeZeile* AlsZeile(const QTreeWidgetItem* item) { return static_cast<const CWerkeZeile*>(item); }

}  // namespace

CWerkeListCtrl::CWerkeListCtrl(QWidget* parent) : CPersListCtrl(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setColumnCount(kWerkeSpalten);
  QStringList ueberschriften;
  for (const WerkeSpalte& spalte : WerkeSpalten()) ueberschriften << QString::fromUtf8(spalte.ueberschrift);
  setHeaderLabels(ueberschriften);
  // Column 0 holds a picture only; the others get the old widths in this font, and at least their title.
  for (int i = 0; i < kWerkeSpalten; ++i) {
    const WerkeSpalte& spalte = WerkeSpalten()[static_cast<size_t>(i)];
    // Column 0 keeps its stored width unchanged, while the other columns are widened to at least
    // their title.
    header()->resizeSection(
        i,
        i == 0 ? spalte.breite : SpaltenBreite(*header(), spalte.breite, {QString::fromUtf8(spalte.ueberschrift)}, 16));
  }
  header()->setSectionsClickable(true);
  connect(header(), &QHeaderView::sectionClicked, this, &CWerkeListCtrl::SortiereNachSpalte);
}

CWerkeListCtrl::~CWerkeListCtrl() = default;

QTreeWidgetItem* CWerkeListCtrl::FuegeWerkEin(std::unique_ptr<CWerkDaten> werk) {
  auto* zeile = new CWerkeZeile(std::move(werk));
  // Index 0 puts a new row above all others, and it stays there until the next sort.
  insertTopLevelItem(0, zeile);
  SetzeZeilenTexte(zeile);
  return zeile;
}

void CWerkeListCtrl::ErsetzeWerk(QTreeWidgetItem* zeile, std::unique_ptr<CWerkDaten> werk) {
  // Assigning the new record frees the previous one.
  AlsZeile(zeile)->m_werk = std::move(werk);
  SetzeZeilenTexte(zeile);
}

void CWerkeListCtrl::SetzeZeilenTexte(QTreeWidgetItem* item) {
  CWerkeZeile* zeile = AlsZeile(item);
  // A row without a record keeps its old texts and keys.
  if (!zeile->m_werk) return;
  kalmora::SetzeZeilenTexte(*zeile->m_werk, zeile->m_texte);
  // Texts are indexed by column, so entry 0 is never shown because that column holds only a
  // picture.
  for (int i = 1; i < kWerkeSpalten; ++i)
    zeile->setText(i, QString::fromStdString(zeile->m_texte[static_cast<size_t>(i)]));
  // The keys come from the same texts that are displayed, so the sort order matches what the user
  // sees.
  zeile->m_schluessel = BildeSortSchluessel(zeile->m_texte);
}

CWerkDaten* CWerkeListCtrl::Werk(const QTreeWidgetItem* zeile) const {
  // A null row gives null, which lets callers pass ErsteSelektierteZeile straight in.
  return zeile ? AlsZeile(zeile)->m_werk.get() : nullptr;
}

QTreeWidgetItem* CWerkeListCtrl::ZeileZuWerk(const CWerkDaten* werk) const {
  for (int i = 0; i < topLevelItemCount(); ++i) {
    if (Werk(topLevelItem(i)) == werk) return topLevelItem(i);
  }
  return nullptr;
}

QTreeWidgetItem* CWerkeListCtrl::ZeileZuPfad(const std::filesystem::path& pfad) const {
  for (int i = 0; i < topLevelItemCount(); ++i) {
    const CWerkDaten* werk = Werk(topLevelItem(i));
    // Paths are compared as they are, without making them canonical, and the first row from the
    // top that matches wins.
    if (werk && werk->Pfad() == pfad) return topLevelItem(i);
  }
  return nullptr;
}

QTreeWidgetItem* CWerkeListCtrl::ErsteSelektierteZeile() const {
  for (int i = 0; i < topLevelItemCount(); ++i) {
    if (topLevelItem(i)->isSelected()) return topLevelItem(i);
  }
  return nullptr;
}

QList<QTreeWidgetItem*> CWerkeListCtrl::SelektierteZeilen() const {
  QList<QTreeWidgetItem*> zeilen;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    if (topLevelItem(i)->isSelected()) zeilen << topLevelItem(i);
  }
  return zeilen;
}

void CWerkeListCtrl::SortiereNachSpalte(int spalte) {
  const int parameter = NaechsterSortParameter(m_richtungen, spalte);
  // A negative parameter means no sort is run.
  if (parameter >= 0) Sortiere(parameter);
}

void CWerkeListCtrl::Sortiere(int parameter) {
  // Taking the rows out drops selection and focus: put them back afterwards.
  const QList<QTreeWidgetItem*> selektiert = SelektierteZeilen();
  QTreeWidgetItem* aktuell = currentItem();
  QList<QTreeWidgetItem*> zeilen;
  while (topLevelItemCount() > 0) zeilen << takeTopLevelItem(0);
  // Because the sort is stable, rows with equal keys keep their previous order, so an earlier sort
  // acts as a tie-breaker for the next one.
  std::stable_sort(zeilen.begin(), zeilen.end(), [parameter](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    return VergleicheZeilen(a, b, parameter) < 0;
  });
  addTopLevelItems(zeilen);
  // NoUpdate keeps this call from changing the selection, which is restored on the next line.
  if (aktuell) setCurrentItem(aktuell, 0, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem* zeile : selektiert) zeile->setSelected(true);
}

int CWerkeListCtrl::VergleicheZeilen(const QTreeWidgetItem* a, const QTreeWidgetItem* b, int parameter) {
  return VergleicheSortSchluessel(AlsZeile(a)->m_schluessel, AlsZeile(b)->m_schluessel, parameter);
}

// Clearing deletes the items, and each item's unique_ptr frees its record.
void CWerkeListCtrl::GibWerkeFrei() { clear(); }

void CWerkeListCtrl::keyPressEvent(QKeyEvent* event) {
  // Posted, so the key is handled first and the dialog opens after it.
  if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier))
    QMetaObject::invokeMethod(this, &CWerkeListCtrl::OeffneXDlg, Qt::QueuedConnection);
  // The base still receives every key, including Ctrl+X.
  CPersListCtrl::keyPressEvent(event);
}

void CWerkeListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base selects the row under the cursor when the press did not.
  CPersListCtrl::mouseDoubleClickEvent(event);
  // A double click on empty space below the rows does nothing.
  if (!itemAt(event->position().toPoint())) return;
  if (event->button() == Qt::LeftButton) emit ZeileDoppelklick(ErsteSelektierteZeile());
  // A right double click opens the record's file in the desktop's default application.
  if (event->button() == Qt::RightButton) BearbeiteDatei();
}

void CWerkeListCtrl::OeffneXDlg() {
  const CWerkDaten* werk = Werk(ErsteSelektierteZeile());
  if (!werk) return;
  // The dialog runs modally and blocks until it is closed.
  CXDlg dlg(werk->Pfad().string(), this);
  dlg.exec();
}

void CWerkeListCtrl::BearbeiteDatei() {
  const CWerkDaten* werk = Werk(ErsteSelektierteZeile());
  if (!werk) return;
  // fromLocalFile: our file names begin with "#", which a plain QUrl reads as a fragment.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(werk->Pfad().string())));
}

}  // namespace kalmora
