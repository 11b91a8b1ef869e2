/*
 * Displays one requirement grid and reports clicks on its regulation cells. Qt items hold only the
 * texts of the fixed columns and the closing column, which FuelleZeilen fills. The regulation
 * cells come from the GridZellen table handed to SetzeZellen. On each paint, GridDelegate reads
 * that table, the relevance flags and the row definitions from GridZeilen through the grid's
 * accessors. Mouse events keep one hover cell in m_hoverZeile and m_hoverSpalte, which the
 * delegate draws as a dotted mark; a left press on a regulation column clears the mark and emits
 * ZelleGeklickt.
 */
#include "sortel/ui/EditListCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "common/Fields.h"
#include "common/Markup.h"

namespace kalmora {

namespace {

QColor Farbe3(const Farbe& f) { return QColor(f.r, f.g, f.b); }

// The relevance box in the top right corner of a regulation cell of row 0.
QRect Relevanzbox(const QRect& zelle) {
  // The corner points are inclusive, so the box is 8 pixels wide and 9 high: for a cell with right
  // edge 99 and top 20 it covers x 92 to 99 and y 20 to 28.
  return QRect(QPoint(zelle.right() - 7, zelle.top()), QPoint(zelle.right(), zelle.top() + 8));
}

// Draws the runs one after another on a line whose top is y. A raised run is lifted by schritt
// pixels and a lowered one dropped by as much, so with schritt 2 a raised run has its baseline at
// y - 2 + ascent. Each run moves x on by its own width in the painter's current font.
void ZeichneStuecke(QPainter* p, const std::vector<MarkupRun>& stuecke, int x, int y, int schritt) {
  const QFontMetrics m = p->fontMetrics();
  for (const MarkupRun& s : stuecke) {
    const int hoehe = s.position == MarkupPosition::Raised   ? schritt
                      : s.position == MarkupPosition::Normal ? 0
                                                             : -schritt;
    const QString t = QString::fromStdString(s.text);
    p->drawText(QPoint(x, y - hoehe + m.ascent()), t);
    x += m.horizontalAdvance(t);
  }
}

// Draws the regulation cells from the grid's cell table; the fixed columns as text items.
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(CEditListCtrl* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int zeile = index.row();
    const int spalte = index.column();
    const auto& zeilen = GridZeilen(m_grid->Art());
    // Rows past the row definitions are not painted at all, not even their background.
    if (zeile >= static_cast<int>(zeilen.size())) return;
    const GridZeile& gz = zeilen[static_cast<std::size_t>(zeile)];
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, zeile == 0 ? QColor(205, 205, 205) : Qt::white);
    // Columns before kErsteVorschriftSpalte give a negative i and the closing column gives exactly
    // VorschriftAnzahl, so both fall outside the regulation range.
    const int i = spalte - CSuperListCtrl::kErsteVorschriftSpalte;
    const bool vorschriftSpalte = i >= 0 && i < m_grid->VorschriftAnzahl();
    // A regulation without an entry in the relevance list counts as not relevant.
    const bool relevant = vorschriftSpalte && i < static_cast<int>(m_grid->Relevanz().size()) &&
                          m_grid->Relevanz()[static_cast<std::size_t>(i)];
    if (!vorschriftSpalte) p->fillRect(r, QColor(205, 205, 205));
    // Only rows flagged as a requirement take the row colour in regulation columns. For a
    // non-relevant regulation below row 0, a white inner rectangle covers the colour and leaves a
    // frame two pixels wide on the left and one pixel on the other sides.
    if (vorschriftSpalte && gz.anforderung) {
      p->fillRect(r.adjusted(0, 0, 0, -1), Farbe3(gz.farbe));
      if (!relevant && zeile != 0)
        p->fillRect(QRect(QPoint(r.left() + 2, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 2)), Qt::white);
    }
    // Each cell draws only its left and bottom edges, so neighbouring cells share one line; the
    // built-in grid is switched off in the constructor.
    p->setPen(QColor(127, 127, 127));
    p->drawLine(r.topLeft(), r.bottomLeft());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->setPen(spalte == 2 ? QColor(191, 0, 191) : QColor(0, 0, 0));
    const QRect text = r.adjusted(3, 0, -1, 0);
    if (!vorschriftSpalte) {
      ZeichneEinfach(p, text, index.data().toString());
    } else if (m_grid->Art() == GridArt::Geometrie && zeile == 0) {
      const QRect box = Relevanzbox(r);
      p->fillRect(box, relevant ? QColor(0, 0, 255) : Qt::white);
      p->setPen(QColor(0, 0, 255));
      if (!relevant) p->drawRect(box.adjusted(0, 0, -1, -1));
    } else if (relevant) {
      ZeichneZelle(p, r, text, gz, m_grid->Zellen()[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(i)]);
    }
    // Hover and selection marks come after restore, so they lie over the cell content and use
    // their own pens.
    p->restore();
    if (zeile == m_grid->HoverZeile() && spalte == m_grid->HoverSpalte()) ZeichneHover(p, r);
    // A selected cell gets two blue 2-pixel lines at top and bottom instead of a filled highlight.
    if (option.state & QStyle::State_Selected) {
      p->save();
      p->setPen(QPen(QColor(0, 0, 255), 2));
      p->drawLine(r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
      p->drawLine(r.bottomLeft(), r.bottomRight());
      p->restore();
    }
  }

 private:
  // Two dotted rectangles: the cell's and the same shrunk by one pixel on every side.
  static void ZeichneHover(QPainter* p, const QRect& r) {
    p->save();
    QPen stift(Qt::black, 1);
    stift.setDashPattern({1.0, 1.0});
    p->setPen(stift);
    p->setBrush(Qt::NoBrush);
    p->drawRect(r.adjusted(0, 0, -1, -1));
    p->drawRect(r.adjusted(1, 1, -2, -2));
    p->restore();
  }

  // Draws a single line, centred vertically and cut with an ellipsis on the right when it is wider
  // than the rect.
  static void ZeichneEinfach(QPainter* p, const QRect& r, const QString& t) {
    p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                p->fontMetrics().elidedText(t, Qt::ElideRight, r.width()));
  }

  void ZeichneZelle(QPainter* p, const QRect& zelle, const QRect& r, const GridZeile& gz,
                    const std::string& wert) const {
    const QString q = QString::fromStdString(wert);
    // y is the top of one font line centred in the cell; the display kinds that draw at a point
    // rather than into a rect use it.
    const int y = zelle.top() + (zelle.height() - p->fontMetrics().height()) / 2;
    switch (gz.anzeige) {
      case Zellanzeige::Einfach:
        ZeichneEinfach(p, r, q);
        break;
      case Zellanzeige::Siebbedingung:
        ZeichneEinfach(p, r, QString::fromStdString(SiebbedingungAnzeige(wert)));
        break;
      case Zellanzeige::Textliste:
        ZeichneEinfach(p, r, QString::fromStdString(TextlisteAnzeige(wert)));
        break;
      case Zellanzeige::Kategoriezusammenfassung: {
        // A question mark anywhere in the summary turns the text red; the separators are removed
        // before the markup is parsed.
        if (wert.find('?') != std::string::npos) p->setPen(QColor(255, 0, 0));
        std::string t = wert;
        ReplaceAll(t, "|", "");
        ZeichneStuecke(p, ParseMarkup(t), zelle.left() + 1, y, 2);
        break;
      }
      case Zellanzeige::Siebanforderung: {
        const RequirementSpecParts teile = SplitRequirementSpec(wert);
        // Nothing is drawn when the split marks the spec as not shown.
        if (!teile.shown) break;
        p->setPen(QColor(191, 0, 191));
        const QString siebe = QString::fromStdString(teile.sieves);
        p->drawText(QPoint(r.left(), y + p->fontMetrics().ascent()), siebe);
        p->setPen(Qt::black);
        // The condition follows the sieve text after a 5-pixel gap, on the same baseline.
        p->drawText(QPoint(r.left() + p->fontMetrics().horizontalAdvance(siebe) + 5, y + p->fontMetrics().ascent()),
                    QString::fromStdString(teile.condition));
        break;
      }
      case Zellanzeige::Markup3:
        ZeichneStuecke(p, ParseMarkup(wert), zelle.left() + 1, y, 3);
        break;
      case Zellanzeige::JaNein:
        ZeichneEinfach(p, r, wert == "1" ? QStringLiteral("ja") : QStringLiteral("nein"));
        break;
      case Zellanzeige::Kurvenliste:
        ZeichneEinfach(p, r, QString::fromStdString(KurvenlisteAnzeige(wert)));
        break;
      case Zellanzeige::Ermittelnhinweis:
        ZeichneEinfach(p, r, QString::fromStdString(DetermineHintText(wert)));
        break;
      case Zellanzeige::Relevant:
        ZeichneEinfach(p, r, wert == "1" ? QStringLiteral("relevant") : QString());
        break;
      case Zellanzeige::Anforderungstyp:
        ZeichneEinfach(p, r, QString::fromStdString(AnforderungstypText(wert)));
        break;
      case Zellanzeige::Anforderung:
        // A value holding this marker pair shows just "ermitteln". Any other non-empty value is
        // drawn as requirement markup from the top of the cell rather than centred.
        if (wert.find("NURERMITTELN|NURERMITTELN") != std::string::npos)
          ZeichneEinfach(p, r, QStringLiteral("ermitteln"));
        else if (!wert.empty())
          ZeichneStuecke(p, ParseRequirementMarkup(RequirementMarkupText(wert)), zelle.left() + 2, zelle.top() + 1, 2);
        break;
      // The box itself is drawn in paint, and only for the first geometry row; here the cell
      // content draws nothing.
      case Zellanzeige::Relevanzbox:
        break;
    }
  }

  // On each paint the delegate reads this grid's row kind, cells, relevance flags and hover cell.
  // The grid is also the delegate's QObject parent, so the delegate is deleted with it.
  CEditListCtrl* m_grid;
};

}  // namespace

// The delegate draws every cell including its lines, so Qt's grid is off. Mouse tracking delivers
// move events with no button pressed, which the hover mark needs.
CEditListCtrl::CEditListCtrl(GridArt art, QWidget* parent) : CSuperListCtrl(parent), m_art(art) {
  setItemDelegate(new GridDelegate(this));
  setShowGrid(false);
  setMouseTracking(true);
}

void CEditListCtrl::FuelleZeilen(const std::vector<std::string>& dimensionen) {
  const auto& zeilen = GridZeilen(m_art);
  setRowCount(static_cast<int>(zeilen.size()));
  // letzte is taken from the current column count, so the regulation columns must already exist or
  // the title lands in the wrong column.
  const int letzte = columnCount() - 1;
  for (int r = 0; r < rowCount(); ++r) {
    const GridZeile& z = zeilen[static_cast<std::size_t>(r)];
    std::string dimension = z.einheit;
    // In the geometry grid, rows 5 to 9 take their unit from dimensionen, e.g. row 7 from
    // dimensionen[2]. A row past the end of the list keeps the unit of its definition.
    if (m_art == GridArt::Geometrie && r >= 5 && r <= 9 && static_cast<std::size_t>(r - 5) < dimensionen.size())
      dimension = dimensionen[static_cast<std::size_t>(r - 5)];
    const std::string texte[] = {z.titel, z.norm, dimension};
    for (int c = 0; c < 3; ++c) setItem(r, c, new QTableWidgetItem(QString::fromStdString(texte[c])));
    setItem(r, letzte, new QTableWidgetItem(QString::fromStdString(z.titel)));
  }
}

// The table is taken by value and moved in. In the geometry grid, AktualisiereKategorien then
// works on the stored copy before the whole viewport is repainted.
void CEditListCtrl::SetzeZellen(GridZellen zellen) {
  m_zellen = std::move(zellen);
  if (m_art == GridArt::Geometrie) AktualisiereKategorien(m_zellen);
  viewport()->update();
}

QRect CEditListCtrl::Zellrechteck(int zeile, int vorschrift) const {
  return visualRect(model()->index(zeile, kErsteVorschriftSpalte + vorschrift));
}

bool CEditListCtrl::InRelevanzbox(int zeile, int vorschrift, const QPoint& punkt) const {
  return Relevanzbox(Zellrechteck(zeile, vorschrift)).contains(punkt);
}

void CEditListCtrl::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first, so selection and the current cell are updated before the click is
  // reported.
  CSuperListCtrl::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) return;
  const int i = index.column() - kErsteVorschriftSpalte;
  // Clicks on the fixed columns and the closing column are not reported.
  if (i < 0 || i >= VorschriftAnzahl()) return;
  // The editor opens over the grid; the mark would stay on a cell the mouse has left.
  SetzeHover(-1, -1);
  emit ZelleGeklickt(index.row(), i, event->position().toPoint());
}

void CEditListCtrl::mouseMoveEvent(QMouseEvent* event) {
  CSuperListCtrl::mouseMoveEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  // Any valid cell, the fixed columns included, can carry the hover mark; outside every cell the
  // mark is cleared.
  if (index.isValid())
    SetzeHover(index.row(), index.column());
  else
    SetzeHover(-1, -1);
}

void CEditListCtrl::mouseReleaseEvent(QMouseEvent* event) {
  SetzeHover(-1, -1);
  viewport()->update();
  CSuperListCtrl::mouseReleaseEvent(event);
}

bool CEditListCtrl::viewportEvent(QEvent* event) {
  // The mouse left the cells (to the header or out of the window).
  if (event->type() == QEvent::Leave) SetzeHover(-1, -1);
  return CSuperListCtrl::viewportEvent(event);
}

void CEditListCtrl::SetzeHover(int zeile, int spalte) {
  // If the cell is unchanged nothing is repainted. Otherwise only the old and the new cell rects
  // are repainted; -1 gives an invalid index, so "none" repaints nothing.
  if (zeile == m_hoverZeile && spalte == m_hoverSpalte) return;
  const QModelIndex alt = model()->index(m_hoverZeile, m_hoverSpalte);
  m_hoverZeile = zeile;
  m_hoverSpalte = spalte;
  if (alt.isValid()) viewport()->update(visualRect(alt));
  const QModelIndex neu = model()->index(zeile, spalte);
  if (neu.isValid()) viewport()->update(visualRect(neu));
}

}  // namespace kalmora
