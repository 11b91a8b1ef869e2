/*
 * Holds the drawing and sizing helpers shared by the requirement lists. RichteSollListeEin sets up
 * the view once. SetzeSollSpalten reads header titles, so the model must already have its columns.
 * FuelleSollSpalte works from the current viewport width, so it belongs after a resize, and
 * SollListenBreite gives the width that fits every column. SollZellenZeichner hands each cell to a
 * painter function.
 */
#include "werk/anforderung/ui/SollListeAnsicht.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTreeView>

#include "common/ui/DialogMass.h"

namespace kalmora {

// The match is exact and case-sensitive, so "Ja" or "" gets `sonst`.
QColor SollUrteilFarbe(std::string_view urteil, const QColor& sonst) {
  if (urteil == "ja") return QColor(128, 255, 128);
  if (urteil == "nein") return QColor(255, 128, 128);
  if (urteil == "ermittelt") return QColor(191, 255, 255);
  return sonst;
}

void ZeichneEinzeilig(QPainter& painter, const QRect& rect, const QString& text) {
  // The text is cut to the rectangle's width and ends in an ellipsis.
  const QString gezeigt = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, gezeigt);
}

int SollTextOben(const QPainter& painter, const QRect& rect) {
  // Rounds down: a rect with top 10 and height 24, in a font 16 high, gives 10 + 4 = 14.
  return rect.top() + (rect.height() - painter.fontMetrics().height()) / 2;
}

void RichteSollListeEin(QTreeView& view) {
  view.setRootIsDecorated(false);
  view.setItemsExpandable(false);
  view.setUniformRowHeights(true);
  view.setAllColumnsShowFocus(false);  // the cells draw no focus frame, as the old lists did
  view.setSelectionMode(QAbstractItemView::SingleSelection);
  view.setSelectionBehavior(QAbstractItemView::SelectRows);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  view.header()->setStretchLastSection(false);
  view.header()->setMinimumSectionSize(0);  // the hidden "V-ID" column is 2 pixels wide
  view.header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The empty part of the list shows the button face, not the white of a list.
  QPalette palette = view.viewport()->palette();
  palette.setColor(QPalette::Base, view.palette().color(QPalette::Button));
  view.viewport()->setPalette(palette);
  view.viewport()->setAutoFillBackground(true);
}

// Widths are given in dialog units, in column order, and scaled through DialogBreite. The verdict
// column takes the largest of three widths: its scaled width, "ermittelt" plus 6, and its header
// title plus 12. For example, 50, 52+6 and 40+12 give 58.
void SetzeSollSpalten(QTreeView& view, std::initializer_list<int> breiten, int urteilSpalte) {
  int spalte = 0;
  for (const int breite : breiten) {
    // A hidden column (the 2 pixels of "V-ID") stays hidden.
    int neu = breite <= 2 ? breite : DialogBreite(view, breite);
    if (spalte == urteilSpalte) {
      const QString titel = view.model()->headerData(spalte, Qt::Horizontal).toString();
      neu = std::max({neu, view.fontMetrics().horizontalAdvance(QStringLiteral("ermittelt")) + 6,
                      view.header()->fontMetrics().horizontalAdvance(titel) + 12});
    }
    view.header()->resizeSection(spalte++, neu);
  }
}

// With a viewport 600 wide and the other columns at 450, the column gets 150. If `mindestens` is
// 200, it gets 200 instead and the list scrolls sideways.
void FuelleSollSpalte(QTreeView& view, int spalte, int mindestens) {
  int andere = 0;
  for (int i = 0; i < view.header()->count(); ++i)
    if (i != spalte) andere += view.header()->sectionSize(i);
  view.header()->resizeSection(spalte, std::max(mindestens, view.viewport()->width() - andere));
}

int SollListenBreite(const QTreeView& view, int spalte, int breite) {
  int summe = 0;
  for (int i = 0; i < view.header()->count(); ++i) summe += i == spalte ? breite : view.header()->sectionSize(i);
  // The frame counts on both sides, and the scroll bar's width is added whether or not the bar is
  // shown.
  return summe + 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
}

SollZellenZeichner::SollZellenZeichner(Funktion funktion, QObject* parent)
    : QStyledItemDelegate(parent), m_funktion(std::move(funktion)) {}

void SollZellenZeichner::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!index.isValid() || index.row() < 0) return;
  // Saving and restoring keeps this cell's clip, font and pen from leaking into the next cell.
  painter->save();
  painter->setClipRect(option.rect);
  painter->setFont(option.font);
  painter->setPen(option.palette.color(QPalette::WindowText));
  // The base class's paint is never called, so no selection highlight or focus frame is drawn. The
  // function gets only the row and column, not the index.
  m_funktion(*painter, option, index.row(), index.column());
  painter->restore();
}

QSize SollZellenZeichner::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize groesse = QStyledItemDelegate::sizeHint(option, index);
  // Raised and lowered markup moves the text by 2 pixels either way.
  groesse.setHeight(std::max(groesse.height(), QFontMetrics(option.font).height() + 6));
  return groesse;
}

}  // namespace kalmora
