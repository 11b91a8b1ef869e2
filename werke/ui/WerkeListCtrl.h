#pragma once
#include <QTreeWidget>
#include <memory>

#include "common/ui/PersListCtrl.h"
#include "werk/basis/WerkDaten.h"
#include "werke/WerkeListe.h"

namespace kalmora {

// The plant list: one row per plant file. Each row owns its plant record and keeps its texts and
// sort keys. The dialog saves the column widths itself, so the base keeps nothing in the profile.
class CWerkeListCtrl : public CPersListCtrl {
  Q_OBJECT
 public:
  explicit CWerkeListCtrl(QWidget* parent = nullptr);
  ~CWerkeListCtrl() override;

  // Inserts a row for the record at the top of the list and sets its texts.
  QTreeWidgetItem* FuegeWerkEin(std::unique_ptr<CWerkDaten> werk);
  // Replaces a row's record (the old one is freed) and sets its texts again.
  void ErsetzeWerk(QTreeWidgetItem* zeile, std::unique_ptr<CWerkDaten> werk);
  // The row's texts of columns 1 to 6 and its sort keys from its record.
  void SetzeZeilenTexte(QTreeWidgetItem* zeile);

  CWerkDaten* Werk(const QTreeWidgetItem* zeile) const;
  QTreeWidgetItem* ZeileZuWerk(const CWerkDaten* werk) const;
  QTreeWidgetItem* ZeileZuPfad(const std::filesystem::path& pfad) const;
  // The first selected row from the top, or none.
  QTreeWidgetItem* ErsteSelektierteZeile() const;
  QList<QTreeWidgetItem*> SelektierteZeilen() const;

  // A heading click: the column's direction flips, then the rows are sorted.
  void SortiereNachSpalte(int spalte);
  // Sorts with column + 100 ascending, column + 0 descending.
  void Sortiere(int parameter);
  // The compare function of the sort: negative when row a comes first.
  static int VergleicheZeilen(const QTreeWidgetItem* a, const QTreeWidgetItem* b, int parameter);

  // Removes all rows and frees their records.
  void GibWerkeFrei();

 signals:
  // Left double click on a row.
  void ZeileDoppelklick(QTreeWidgetItem* zeile);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void OeffneXDlg();
  void BearbeiteDatei();

  WerkeSortRichtungen m_richtungen{};
};

}  // namespace kalmora
