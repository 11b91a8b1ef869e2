#pragma once
#include <QTreeWidget>
#include <string>
#include <vector>

#include "werk/stammdaten/Auftraggeber.h"

namespace kalmora {

// The address list of the client picker: one row per address record (number, name, street,
// postcode, town, time stamp); each row keeps its whole record.
class CAuftraggeberadressenListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CAuftraggeberadressenListCtrl(QWidget* parent = nullptr);

  // Replaces the rows by `eintraege` in their order, followed by the lines that do not fit an
  // address, as they stand (they stay last when sorted and are no record).
  void SetzeEintraege(const std::vector<std::string>& eintraege, const std::vector<UnpassendeAdresse>& unpassend);
  void SetzeEintraege(const std::vector<std::string>& eintraege) { SetzeEintraege(eintraege, m_unpassend); }
  // Whether a row shows a line that does not fit an address.
  static bool IstUnpassend(const QTreeWidgetItem* zeile);
  // Sorts the rows by sort value (column, + 100 for descending); the selection stays on its record.
  void Sortiere(int sortWert);
  // The records in the order of the rows.
  std::vector<std::string> Eintraege() const;
  // The record of a row; "" for none.
  static std::string Eintrag(const QTreeWidgetItem* zeile);

 private:
  std::vector<UnpassendeAdresse> m_unpassend;
};

}  // namespace kalmora
