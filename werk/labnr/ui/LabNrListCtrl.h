#pragma once
#include <QPixmap>
#include <array>
#include <string>
#include <vector>

#include "common/ui/PersListCtrl.h"
#include "werk/labnr/LaborNrListe.h"

namespace kalmora {

class CLaborNr;
class CLaborNrBestand;
class CLabNrModell;

// The lab numbers of the open plant, one row each (year and number, sampling date, material,
// state with the coloured status bars, remark). In selection mode each row carries a check mark.
// The rows borrow the records; the list owns none. The list is a view over a table model without an
// item per row: a row keeps its texts, status bars and sort keys until it is refreshed.
class CLabNrListCtrl : public CPersListView {
  Q_OBJECT
 public:
  // `bestand` is the open plant's lab numbers (borrowed).
  explicit CLabNrListCtrl(const CLaborNrBestand& bestand, QWidget* parent = nullptr);

  // Sets up the columns and fills the list from the open plant's lab numbers.
  void Initialisiere(bool auswahlModus);
  // The same with the given records (array order; the rows stand in reverse, then sorted).
  void Initialisiere(bool auswahlModus, const std::vector<CLaborNr*>& nummern);

  // Inserts a row for nr at pos (-1 means 0) and returns its index.
  int FuegeZeileHinzu(int pos, CLaborNr* nr);
  // Writes the row's texts; a null nr means the row's own record.
  void AktualisiereZeile(int zeile, CLaborNr* nr = nullptr);
  void LoescheZeile(int zeile);

  // Selection mode: ticks the records named in auswahl ("[" LABORNUMMER "]" groups).
  void SetzeAuswahl(const std::string& auswahl);
  std::string HoleAuswahl() const;
  // The records of the rows, top to bottom.
  std::vector<CLaborNr*> LaborNummernInZeilen() const;

  int Zeilen() const;
  CLaborNr* LaborNr(int zeile) const;
  // The text the row shows in a column (empty for the selection column).
  QString Text(int zeile, int spalte) const;
  // The selected row, -1 when none.
  int AusgewaehlteZeile() const;
  // Selects and focuses the row and scrolls it into view (-1: no selection).
  void WaehleZeile(int zeile);
  bool AuswahlModus() const { return m_auswahlModus; }

  // A click on a column header: toggles its direction, sorts and saves the column state.
  void OnSpaltenKlick(int spalte);
  // Sorts the rows by the current sort value.
  void Sortiere();
  // Ctrl+X: the developer view of the selected record's file.
  void OeffneDateiansicht();

  // The check image of selection mode (0 to 3, see AuswahlBildIndex).
  static QPixmap AuswahlBild(int index);

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int ZeilenHoehe() const;
  // A row shown whose status bars end `balkenEnde` pixels right of the "Stand" cell's left edge:
  // a narrower column grows to show them whole.
  void PasseStandSpalteAn(int balkenEnde) const;

  // Shared by every list of the run: one direction flag per column.
  static std::array<int, kLaborNrSpalten> s_richtung;

  const CLaborNrBestand& m_bestand;
  CLabNrModell* m_modell = nullptr;
  bool m_auswahlModus = false;
  // The widest "Stand" column asked for so far.
  mutable int m_standBreite = 0;
};

}  // namespace kalmora
