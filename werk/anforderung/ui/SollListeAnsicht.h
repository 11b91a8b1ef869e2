#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

class QPainter;
class QRect;
class QTreeView;

// What the two requirement lists share in drawing: the verdict colours, the one-line cell text,
// the table over a GUI-free list and the delegate that hands every cell to the list's painter.

namespace kalmora {

// "ja" light green, "nein" light red, "ermittelt" light cyan, anything else `sonst`.
QColor SollUrteilFarbe(std::string_view urteil, const QColor& sonst);
// Orange: a "nein" row of the grading list that counts as fulfilled.
inline QColor SollFarbeUeberkorn() { return QColor(255, 190, 38); }

// The text on one line, vertically centred, cut with an ellipsis at the end.
void ZeichneEinzeilig(QPainter& painter, const QRect& rect, const QString& text);
// The top of a line of the painter's font centred in rect (for the markup painters, which take
// the top left of their text).
int SollTextOben(const QPainter& painter, const QRect& rect);

// Report-view settings of both lists: no tree decoration, button-face background, rows tall
// enough for the raised and lowered markup.
void RichteSollListeEin(QTreeView& view);

// Column widths of the old lists, scaled to the view's font (the verdict column always fits
// "ermittelt"), set on the header.
void SetzeSollSpalten(QTreeView& view, std::initializer_list<int> breiten, int urteilSpalte);
// Gives `spalte` the width the other columns leave free in the view, but at least `mindestens`.
void FuelleSollSpalte(QTreeView& view, int spalte, int mindestens);
// The width that shows all columns, with `spalte` at `breite`, the frame and the scroll bar.
int SollListenBreite(const QTreeView& view, int spalte, int breite);

// Read-only table over a list that offers AnzahlZeilen() and Text(zeile, spalte). It has no
// columns until ErzeugeSpalten.
template <typename Liste>
class SollListeTabelle : public QAbstractTableModel {
 public:
  SollListeTabelle(const Liste& liste, std::vector<QString> titel, QObject* parent)
      : QAbstractTableModel(parent), m_liste(liste), m_titel(std::move(titel)) {}

  void ErzeugeSpalten() {
    beginResetModel();
    m_spalten = true;
    endResetModel();
  }
  // Rows were added or removed.
  void ZeilenNeu() {
    beginResetModel();
    endResetModel();
  }
  // Only cell texts changed.
  void TexteGeaendert() {
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : m_liste.AnzahlZeilen();
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() || !m_spalten ? 0 : static_cast<int>(m_titel.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QString::fromStdString(m_liste.Text(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(m_titel.size()))
      return {};
    return m_titel[static_cast<std::size_t>(section)];
  }

 private:
  const Liste& m_liste;
  std::vector<QString> m_titel;
  bool m_spalten = false;
};

// Hands every cell to a painter function (row, column, cell rectangle) with the painter saved
// and clipped to the cell; draws no selection or focus, as the lists never did.
class SollZellenZeichner : public QStyledItemDelegate {
 public:
  using Funktion = std::function<void(QPainter&, const QStyleOptionViewItem&, int, int)>;
  SollZellenZeichner(Funktion funktion, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  Funktion m_funktion;
};

}  // namespace kalmora
