/*
 * Shows report records as rows of a flat, single-selection tree list. Each row keeps a borrowed
 * ZEUGN_ITEM pointer in column 0's user data and shows texts that Anzeige derives from the
 * record's values. Rows are added, refreshed and removed by index, and Zeugnis and
 * AusgewaehlteZeile map rows back to records. A header click flips a direction flag in s_richtung,
 * which every instance shares; Sortiere then reorders the row items by the column's record key and
 * restores the selection. Ctrl+X opens the selected record's file in CXDlg.
 */
#include "werk/zeugnis/ui/ZeugnListCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "common/Escapes.h"
#include "common/Fields.h"
#include "common/Strings.h"
#include "common/ui/DialogMass.h"
#include "common/ui/XDlg.h"
#include "werk/zeugnis/Zeugnis.h"

namespace kalmora {

// Starts at all 0, so the first click on any column sets 100 and sorts ascending.
std::array<int, CZeugnListCtrl::kSpalten> CZeugnListCtrl::s_richtung{};

namespace {

// Widths per column, passed through DialogBreite; a 0 hides the column, which here is column 2
// (TYP).
constexpr int kBreiten[CZeugnListCtrl::kSpalten] = {20, 150, 0, 150, 150, 200};

// Column 0 and any index outside 1..5 give an empty text. Dates go through FormatCompactDate, and
// in the number each slash gets spaces around it, so "A/B" shows as "A / B".
QString Anzeige(const ZEUGN_ITEM& z, int spalte) {
  std::string text;
  switch (spalte) {
    case 1:
      text = z.Wert("NR");
      ReplaceAll(text, "/", " / ");
      break;
    case 2:
      text = z.Wert("TYP");
      break;
    case 3:
      text = FormatCompactDate(z.Wert("ZEITPUNKT_ANGELEGT"));
      break;
    case 4:
      text = FormatCompactDate(z.Wert("ZEITPUNKT_GEAENDERT"));
      break;
    case 5:
      text = z.Wert("TMP_VORSCHRIFTEN");
      break;
    default:
      break;
  }
  return QString::fromStdString(text);
}

}  // namespace

// The keys match the values Anzeige shows, so sorting follows the shown column; out-of-range
// columns get an empty key, which Sortiere treats as keeping the current order.
const char* CZeugnListCtrl::SpaltenSchluessel(int spalte) {
  static const char* const kSchluessel[kSpalten] = {
      "", "NR", "TYP", "ZEITPUNKT_ANGELEGT", "ZEITPUNKT_GEAENDERT", "TMP_VORSCHRIFTEN"};
  return spalte >= 0 && spalte < kSpalten ? kSchluessel[spalte] : "";
}

CZeugnListCtrl::CZeugnListCtrl(QWidget* parent) : CPersListCtrl(parent) {
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAllColumnsShowFocus(true);
  setUniformRowHeights(true);
  header()->setSectionsMovable(true);
  header()->setSectionsClickable(true);
  header()->setSortIndicatorShown(false);
  setHeaderLabels({QString(), QStringLiteral("Nr."), QStringLiteral("Typ"), QStringLiteral("angelegt"),
                   QString::fromUtf8("zuletzt geändert"), QStringLiteral("verwendete Vorschriften")});
  for (int i = 0; i < kSpalten; ++i) {
    if (kBreiten[i] == 0)
      setColumnHidden(i, true);
    else
      setColumnWidth(i, DialogBreite(*this, kBreiten[i]));
  }
  // Header clicks go to OnSpaltenKlick; the sort indicator stays hidden.
  connect(header(), &QHeaderView::sectionClicked, this, &CZeugnListCtrl::OnSpaltenKlick);
}

int CZeugnListCtrl::FuegeZeileEin(int zeile, ZEUGN_ITEM* zeugnis) {
  auto* item = new QTreeWidgetItem;
  item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(zeugnis)));
  // An out-of-range index is pulled into 0..count: 9 with 3 rows appends at 3, and -1 inserts at
  // the top. The returned index is where the row really went.
  zeile = std::clamp(zeile, 0, topLevelItemCount());
  insertTopLevelItem(zeile, item);
  AktualisiereZeile(zeile);
  return zeile;
}

void CZeugnListCtrl::AktualisiereZeile(int zeile) {
  QTreeWidgetItem* item = topLevelItem(zeile);
  const ZEUGN_ITEM* z = Zeugnis(zeile);
  // Rows out of range and rows without a record are left as they are.
  if (!item || !z) return;
  for (int s = 0; s < kSpalten; ++s) item->setText(s, Anzeige(*z, s));
}

// Frees only the row item, never the record it points to; an index with no row takes no item, and
// deleting null does nothing.
void CZeugnListCtrl::LoescheZeile(int zeile) { delete takeTopLevelItem(zeile); }

ZEUGN_ITEM* CZeugnListCtrl::Zeugnis(int zeile) const {
  const QTreeWidgetItem* item = topLevelItem(zeile);
  // Null for rows out of range, including the -1 that AusgewaehlteZeile gives when nothing is
  // selected.
  return item ? static_cast<ZEUGN_ITEM*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

QString CZeugnListCtrl::Text(int zeile, int spalte) const {
  const QTreeWidgetItem* item = topLevelItem(zeile);
  return item ? item->text(spalte) : QString();
}

int CZeugnListCtrl::AusgewaehlteZeile() const {
  const QList<QTreeWidgetItem*> auswahl = selectedItems();
  return auswahl.isEmpty() ? -1 : indexOfTopLevelItem(auswahl.first());
}

void CZeugnListCtrl::WaehleZeile(int zeile) {
  QTreeWidgetItem* item = topLevelItem(zeile);
  // An index with no row clears the selection instead.
  if (!item) {
    clearSelection();
    return;
  }
  setCurrentItem(item);
  item->setSelected(true);
  scrollToItem(item);
}

void CZeugnListCtrl::OnSpaltenKlick(int spalte) {
  if (spalte < 0 || spalte >= kSpalten) return;
  // Toggles between 0 and 100, and the sum passed on encodes column and direction: column 3 on its
  // first click gives 103, ascending.
  s_richtung[spalte] = s_richtung[spalte] == 0 ? 100 : 0;
  Sortiere(spalte + s_richtung[spalte]);
}

void CZeugnListCtrl::Sortiere(int sortierWert) {
  // Decodes the value from OnSpaltenKlick, where below 100 means descending. Keys compare
  // lower-cased through LowerCp1252. An empty key or a row without a record gives an empty string,
  // so stable_sort keeps equal keys in order, and column 0 leaves the order unchanged.
  const int spalte = sortierWert % 100;
  const bool aufsteigend = sortierWert >= 100;
  const std::string key = SpaltenSchluessel(spalte);
  // The selected record is noted before the rows are taken out, because taking them out loses the
  // selection.
  ZEUGN_ITEM* ausgewaehlt = Zeugnis(AusgewaehlteZeile());
  std::vector<QTreeWidgetItem*> items;
  while (topLevelItemCount() > 0) items.push_back(takeTopLevelItem(0));
  const auto schluessel = [&key](const QTreeWidgetItem* item) {
    const auto* z = static_cast<const ZEUGN_ITEM*>(item->data(0, Qt::UserRole).value<void*>());
    return key.empty() || !z ? std::string() : LowerCp1252(z->Wert(key));
  };
  std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    return aufsteigend ? schluessel(a) < schluessel(b) : schluessel(b) < schluessel(a);
  });
  for (QTreeWidgetItem* item : items) addTopLevelItem(item);
  for (int i = 0; i < Zeilen(); ++i) {
    // Reselects by record pointer, not by index; a null record is never matched, so a list with no
    // selection stays without one.
    if (Zeugnis(i) == ausgewaehlt && ausgewaehlt) WaehleZeile(i);
  }
  // Stores the encoded value through the base class.
  SetSortValue(sortierWert);
}

void CZeugnListCtrl::OeffneDateiansicht() {
  const ZEUGN_ITEM* z = Zeugnis(AusgewaehlteZeile());
  // Nothing happens without a selected row.
  if (!z) return;
  CXDlg dlg(z->pfad.string(), this);
  dlg.exec();
}

void CZeugnListCtrl::keyPressEvent(QKeyEvent* event) {
  // Ctrl+X is handled here and not passed on; every other key goes to the base class.
  if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier)) {
    OeffneDateiansicht();
    return;
  }
  CPersListCtrl::keyPressEvent(event);
}

}  // namespace kalmora
