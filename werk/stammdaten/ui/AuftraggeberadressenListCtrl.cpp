/*
 * Keeps the client address list: one row per fitting record, with the whole record stored in the
 * row, followed by the lines that fit no address, each flagged on its row. Sorting is done here
 * rather than by the tree widget. Sortiere takes the records out of the rows, sorts them and
 * rebuilds every row through SetzeEintraege, then looks the selected record up again, because
 * rebuilding deletes the old row items.
 */
#include "werk/stammdaten/ui/AuftraggeberadressenListCtrl.h"

#include <QHeaderView>

#include "common/ui/DialogMass.h"
#include "werk/stammdaten/Auftraggeber.h"

namespace kalmora {

CAuftraggeberadressenListCtrl::CAuftraggeberadressenListCtrl(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setUniformRowHeights(true);
  // Sorting by the tree widget itself is off; Sortiere rebuilds the rows instead, so the unfitting
  // rows stay last.
  setSortingEnabled(false);
  setHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Name"), QStringLiteral("Strasse"), QStringLiteral("PLZ"),
                   QStringLiteral("Ort"), QStringLiteral("Zeitstempel")});
  header()->setSectionsClickable(true);
  header()->setStretchLastSection(false);
  // A width of 0 hides the column: here the street and the time stamp.
  const int breiten[kAuftraggeberSpalten] = {50, 345, 0, 45, 150, 0};
  for (int i = 0; i < kAuftraggeberSpalten; ++i) {
    if (breiten[i] == 0)
      setColumnHidden(i, true);
    else
      setColumnWidth(i, SpaltenBreite(*this, breiten[i], {headerItem()->text(i)}, 12));
  }
}

void CAuftraggeberadressenListCtrl::SetzeEintraege(const std::vector<std::string>& eintraege,
                                                   const std::vector<UnpassendeAdresse>& unpassend) {
  // Copied before the rows are rebuilt, so the one-argument overload can pass m_unpassend back in
  // and the unfitting lines survive each sort.
  m_unpassend = unpassend;
  // clear() deletes the old items, so any row pointer held from before is invalid afterwards.
  clear();
  QList<QTreeWidgetItem*> zeilen;
  for (const std::string& eintrag : eintraege) {
    auto* zeile = new QTreeWidgetItem;
    for (int i = 0; i < kAuftraggeberSpalten; ++i)
      zeile->setText(i, QString::fromStdString(AuftraggeberSpaltenText(eintrag, i)));
    // The whole record is kept in the row, so the record a row returns does not depend on how its
    // columns are shown.
    zeile->setData(0, Qt::UserRole, QString::fromStdString(eintrag));
    zeilen.append(zeile);
  }
  for (const UnpassendeAdresse& u : m_unpassend) {
    auto* zeile = new QTreeWidgetItem;
    zeile->setText(0, QString::fromStdString(u.nummer));
    zeile->setText(1, QString::fromStdString(u.zeile));
    zeile->setToolTip(1, QString::fromStdString(u.zeile));
    zeile->setData(0, Qt::UserRole, QString::fromStdString(u.zeile));
    // This flag at UserRole + 1 is what marks an unfitting line.
    zeile->setData(0, Qt::UserRole + 1, true);
    zeilen.append(zeile);
  }
  addTopLevelItems(zeilen);
}

bool CAuftraggeberadressenListCtrl::IstUnpassend(const QTreeWidgetItem* zeile) {
  // A null row, or a row without the flag, counts as fitting.
  return zeile != nullptr && zeile->data(0, Qt::UserRole + 1).toBool();
}

std::vector<std::string> CAuftraggeberadressenListCtrl::Eintraege() const {
  std::vector<std::string> eintraege;
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (!IstUnpassend(topLevelItem(i))) eintraege.push_back(Eintrag(topLevelItem(i)));
  return eintraege;
}

std::string CAuftraggeberadressenListCtrl::Eintrag(const QTreeWidgetItem* zeile) {
  return zeile ? zeile->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

void CAuftraggeberadressenListCtrl::Sortiere(int sortWert) {
  std::vector<std::string> eintraege = Eintraege();
  const QList<QTreeWidgetItem*> auswahl = selectedItems();
  const std::string gewaehlt = auswahl.isEmpty() ? std::string() : Eintrag(auswahl.first());
  // The record and position are taken before SetzeEintraege deletes the items they came from; with
  // no selection the position is -1.
  const int gewaehltePosition = auswahl.isEmpty() ? -1 : indexOfTopLevelItem(auswahl.first());
  // The lines that fit no address keep their places at the end.
  if (!auswahl.isEmpty() && IstUnpassend(auswahl.first())) {
    SortiereAuftraggeber(eintraege, sortWert);
    SetzeEintraege(eintraege);
    // Unfitting rows come after all records and are rebuilt in the same order, so the selected one
    // is back at the same index.
    setCurrentItem(topLevelItem(gewaehltePosition));
    return;
  }
  // Two equal records are told apart by their place before the sort.
  int gleicheDavor = 0;
  for (int i = 0; i < gewaehltePosition; ++i)
    if (eintraege[i] == gewaehlt) ++gleicheDavor;
  SortiereAuftraggeber(eintraege, sortWert);
  SetzeEintraege(eintraege);
  if (gewaehltePosition < 0) return;
  for (int i = 0; i < static_cast<int>(eintraege.size()); ++i) {
    // The counter is decremented only on rows that match, thanks to the short-circuit on the
    // record comparison.
    if (eintraege[static_cast<std::size_t>(i)] != gewaehlt || gleicheDavor-- > 0) continue;
    setCurrentItem(topLevelItem(i));
    scrollToItem(topLevelItem(i));
    break;
  }
}

}  // namespace kalmora
