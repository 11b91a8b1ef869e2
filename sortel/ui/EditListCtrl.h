#pragma once
#include "sortel/Anforderungsgrid.h"
#include "sortel/ui/SuperListCtrl.h"

namespace kalmora {

// A requirement grid of the material dialog: the geometry grid or the physical grid. The cells of
// the regulation columns live in a plain cell table and are drawn from it; a click on a cell is
// reported to the dialog, which opens the editor.
class CEditListCtrl : public CSuperListCtrl {
  Q_OBJECT
 public:
  CEditListCtrl(GridArt art, QWidget* parent = nullptr);

  GridArt Art() const { return m_art; }
  // Rows, fixed columns and closing column; the regulation columns must exist.
  void FuelleZeilen(const std::vector<std::string>& dimensionen);
  GridZellen& Zellen() { return m_zellen; }
  const GridZellen& Zellen() const { return m_zellen; }
  void SetzeZellen(GridZellen zellen);
  int VorschriftAnzahl() const { return columnCount() - kErsteVorschriftSpalte - 1; }
  // The regulation column under a point of the viewport and whether it lies in the relevance box.
  bool InRelevanzbox(int zeile, int vorschrift, const QPoint& punkt) const;
  QRect Zellrechteck(int zeile, int vorschrift) const;
  // The cell under the mouse, which carries the dotted hover mark; -1 for none.
  int HoverZeile() const { return m_hoverZeile; }
  int HoverSpalte() const { return m_hoverSpalte; }

 signals:
  void ZelleGeklickt(int zeile, int vorschrift, QPoint punkt);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void SetzeHover(int zeile, int spalte);

  GridArt m_art;
  GridZellen m_zellen;
  int m_hoverZeile = -1;
  int m_hoverSpalte = -1;
};

}  // namespace kalmora
