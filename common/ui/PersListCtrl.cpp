/*
 * Stores and restores a list header's column widths, visual order and sort value in the
 * application profile, for both a QTreeWidget and a QTreeView base. Each base sets up its header
 * the same way, hands loading and saving to its CSpaltenZustand member, and saves from its
 * destructor. Lade only touches sections that exist, so it must run after the columns are created.
 */
#include "common/ui/PersListCtrl.h"

#include <QHeaderView>
#include <algorithm>
#include <vector>

#include "common/ColumnState.h"
#include "common/ui/KalmoraApp.h"

namespace kalmora {

namespace {

void RichteKopfEin(QHeaderView* head) {
  head->setSectionsMovable(true);
  // Each constructor calls this before any state is loaded, so loaded widths are not overridden by
  // stretching or a minimum size.
  head->setStretchLastSection(false);  // the stored width of the last column must hold
  head->setMinimumSectionSize(0);      // narrow columns (a 20-pixel icon column) must hold too
}

}  // namespace

void CSpaltenZustand::Lade(QHeaderView* head, const QString& section, const QString& entry,
                           const QString& defaultWidths) {
  m_section = section;
  m_entry = entry;
  const auto profile = CKalmoraApp::Profile();
  profile->beginGroup(section);
  const std::vector<int> widths =
      kalmora::ParseColumnWidths(profile->value(entry, defaultWidths).toString().toStdString());
  // Only as many widths as the header has columns are applied, and a negative width leaves its
  // column unchanged. For example, "20;150;90;" on a two-column list sets only the first two.
  const int n = std::min(static_cast<int>(widths.size()), head->count());
  for (int i = 0; i < n; ++i) {
    if (widths[static_cast<size_t>(i)] >= 0) head->resizeSection(i, widths[static_cast<size_t>(i)]);
  }
  const std::vector<int> order =
      kalmora::ParseColumnOrder(profile->value(QStringLiteral("iOrder"), QString()).toString().toStdString(), n);
  for (int pos = 0; pos < static_cast<int>(order.size()); ++pos)
    head->moveSection(head->visualIndex(order[static_cast<size_t>(pos)]), pos);
  // -1 when the key is absent.
  m_sortValue = profile->value(QStringLiteral("iSortInfo"), -1).toInt();
  profile->endGroup();
}

void CSpaltenZustand::Speichere(const QHeaderView* head) const {
  // A list that was never loaded has no section or entry and writes nothing.
  if (m_section.isEmpty() || m_entry.isEmpty()) return;
  std::vector<int> widths;
  std::vector<int> order;
  for (int i = 0; i < head->count(); ++i) {
    widths.push_back(head->sectionSize(i));
    // The order is stored as the logical index at each visual position, the same form Lade reads
    // back.
    order.push_back(head->logicalIndex(i));
  }
  const auto profile = CKalmoraApp::Profile();
  profile->beginGroup(m_section);
  profile->setValue(m_entry, QString::fromStdString(kalmora::FormatColumnNumbers(widths)));
  profile->setValue(QStringLiteral("iOrder"), QString::fromStdString(kalmora::FormatColumnNumbers(order)));
  // -1 is never written, so a sort value stored before stays in the profile.
  if (m_sortValue != -1) profile->setValue(QStringLiteral("iSortInfo"), m_sortValue);
  profile->endGroup();
}

CPersListCtrl::CPersListCtrl(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  RichteKopfEin(header());
}

CPersListCtrl::~CPersListCtrl() { SaveColumnState(); }

void CPersListCtrl::LoadColumnState(const QString& section, const QString& entry, const QString& defaultWidths) {
  m_zustand.Lade(header(), section, entry, defaultWidths);
}

void CPersListCtrl::SaveColumnState() { m_zustand.Speichere(header()); }

CPersListView::CPersListView(QWidget* parent) : QTreeView(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  RichteKopfEin(header());
}

CPersListView::~CPersListView() { SaveColumnState(); }

void CPersListView::LoadColumnState(const QString& section, const QString& entry, const QString& defaultWidths) {
  m_zustand.Lade(header(), section, entry, defaultWidths);
}

void CPersListView::SaveColumnState() { m_zustand.Speichere(header()); }

}  // namespace kalmora
