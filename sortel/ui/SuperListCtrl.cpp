#include "sortel/ui/SuperListCtrl.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionHeader>

#include "sortel/Spaltenbreiten.h"

namespace kalmora {

CCtrlListHeaderEx::CCtrlListHeaderEx(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setSectionResizeMode(QHeaderView::Interactive);
  // Narrowed regulation columns are 13 pixels wide.
  setMinimumSectionSize(5);
}

void CCtrlListHeaderEx::SetzeHoch(bool hoch) {
  m_hoch = hoch;
  updateGeometry();
  viewport()->update();
}

QSize CCtrlListHeaderEx::sizeHint() const {
  QSize groesse = QHeaderView::sizeHint();
  // Four lines of the heading and a little room.
  if (m_hoch) groesse.setHeight(fontMetrics().lineSpacing() * 4 + 8);
  return groesse;
}

void CCtrlListHeaderEx::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.rect = rect;
  option.section = logicalIndex;
  style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
  if (rect.width() <= 16) return;
  const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
  painter->save();
  painter->setPen(palette().color(QPalette::ButtonText));
  const QRect innen = rect.adjusted(3, 2, -3, -2);
  if (m_hoch) {
    painter->drawText(innen, Qt::AlignLeft | Qt::AlignTop, text);
  } else {
    QString zeile = text;
    zeile.replace(QLatin1Char('\n'), QLatin1Char(' '));
    painter->drawText(innen, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, zeile);
  }
  painter->restore();
}

CSuperListCtrl::CSuperListCtrl(QWidget* parent) : QTableWidget(parent) {
  m_kopf = new CCtrlListHeaderEx(this);
  setHorizontalHeader(m_kopf);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->hide();
  setSortingEnabled(false);
  // Rows 15 % higher than the list's own.
  verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize() * 115 / 100);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void CSuperListCtrl::UmschaltenKopfzeile() { m_kopf->SetzeHoch(!m_kopf->Hoch()); }

std::vector<int> CSuperListCtrl::Breiten() const {
  std::vector<int> breiten;
  for (int i = 0; i < columnCount(); ++i) breiten.push_back(columnWidth(i));
  return breiten;
}

void CSuperListCtrl::SetzeBreiten(const std::vector<int>& breiten) {
  for (int i = 0; i < columnCount() && i < static_cast<int>(breiten.size()); ++i)
    setColumnWidth(i, breiten[static_cast<std::size_t>(i)]);
}

std::string CSuperListCtrl::HoleSpaltenbreiten() const { return BaueSpaltenbreitenText(Breiten()); }

void CSuperListCtrl::SetzeSpaltenbreiten(const std::string& text, int minimum) {
  std::vector<int> breiten = Breiten();
  WendeSpaltenbreitenAn(text, breiten, minimum);
  SetzeBreiten(breiten);
}

void CSuperListCtrl::SetzeBreiteNichtRelevanter(bool schmal) {
  std::vector<int> breiten = Breiten();
  kalmora::SetzeBreiteNichtRelevanter(breiten, m_relevant, schmal);
  SetzeBreiten(breiten);
}

}  // namespace kalmora
