#include "werk/anforderung/ui/SollListeAnsicht.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QTreeView>

QColor SollUrteilFarbe(std::string_view urteil, const QColor& sonst) {
  if (urteil == "ja") return QColor(128, 255, 128);
  if (urteil == "nein") return QColor(255, 128, 128);
  if (urteil == "ermittelt") return QColor(191, 255, 255);
  return sonst;
}

void ZeichneEinzeilig(QPainter& painter, const QRect& rect, const QString& text) {
  const QString gezeigt = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, gezeigt);
}

int SollTextOben(const QPainter& painter, const QRect& rect) {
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

SollZellenZeichner::SollZellenZeichner(Funktion funktion, QObject* parent)
    : QStyledItemDelegate(parent), m_funktion(std::move(funktion)) {}

void SollZellenZeichner::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!index.isValid() || index.row() < 0) return;
  painter->save();
  painter->setClipRect(option.rect);
  painter->setFont(option.font);
  painter->setPen(option.palette.color(QPalette::WindowText));
  m_funktion(*painter, option, index.row(), index.column());
  painter->restore();
}

QSize SollZellenZeichner::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize groesse = QStyledItemDelegate::sizeHint(option, index);
  // Raised and lowered markup moves the text by 2 pixels either way.
  groesse.setHeight(std::max(groesse.height(), QFontMetrics(option.font).height() + 6));
  return groesse;
}
