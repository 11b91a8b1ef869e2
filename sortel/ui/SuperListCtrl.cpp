#include "sortel/ui/SuperListCtrl.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

#include "sortel/Spaltenbreiten.h"

namespace kalmora {

CCtrlListHeaderEx::CCtrlListHeaderEx(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setSectionResizeMode(QHeaderView::Interactive);
  // Narrowed regulation columns are 13 pixels wide.
  setMinimumSectionSize(5);
  // A narrower column wraps its heading into more lines: the table lays out the header again.
  connect(this, &QHeaderView::sectionResized, this, [this] {
    if (m_hoch) emit geometriesChanged();
  });
}

void CCtrlListHeaderEx::SetzeHoch(bool hoch) {
  m_hoch = hoch;
  updateGeometry();
  emit geometriesChanged();
  viewport()->update();
}

QRect CCtrlListHeaderEx::TextRechteck(const QRect& abschnitt) const { return abschnitt.adjusted(3, 2, -3, -2); }

QSize CCtrlListHeaderEx::sizeHint() const {
  QSize groesse = QHeaderView::sizeHint();
  if (!m_hoch) return groesse;
  // Four lines of the heading and a little room, more where a wrapped heading needs them.
  int hoehe = fontMetrics().lineSpacing() * 4;
  for (int i = 0; i < count(); ++i) {
    if (isSectionHidden(i) || sectionSize(i) <= 16) continue;
    const QString text = model()->headerData(i, orientation(), Qt::DisplayRole).toString();
    const QRect innen = TextRechteck(QRect(0, 0, sectionSize(i), 1 << 16));
    hoehe = std::max(hoehe,
                     fontMetrics().boundingRect(innen, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height());
  }
  groesse.setHeight(hoehe + 8);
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
  const QRect innen = TextRechteck(rect);
  if (m_hoch) {
    painter->drawText(innen, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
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
  // Rows 15 % higher than a list's own row, which holds one line of text and its margins (the
  // style's default row is meant for headers and would let only a few rows show).
  verticalHeader()->setDefaultSectionSize((fontMetrics().height() + 6) * 115 / 100);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void CSuperListCtrl::UmschaltenKopfzeile() { m_kopf->SetzeHoch(!m_kopf->Hoch()); }

std::vector<int> CSuperListCtrl::Breiten() const {
  std::vector<int> breiten;
  for (int i = 0; i < columnCount(); ++i) breiten.push_back(columnWidth(i));
  return breiten;
}

std::vector<int> CSuperListCtrl::TextBreiten(int vorschriftMindestens) const {
  const QFontMetrics kopf = m_kopf->fontMetrics();
  const QFontMetrics zellen = fontMetrics();
  // The cell's own margins and those of the header section.
  const int rand = 12;
  const int letzte = columnCount() - 1;
  std::vector<int> breiten;
  for (int c = 0; c < columnCount(); ++c) {
    const bool vorschrift = c >= kErsteVorschriftSpalte && c < letzte;
    const QStringList zeilen =
        model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().split(QLatin1Char('\n'));
    int breite = 0;
    for (int i = 0; i < zeilen.size() - (vorschrift ? 1 : 0); ++i)
      breite = std::max(breite, kopf.horizontalAdvance(zeilen[i]));
    if (!vorschrift) {
      for (int r = 0; r < rowCount(); ++r)
        if (const QTableWidgetItem* zelle = item(r, c))
          breite = std::max(breite, zellen.horizontalAdvance(zelle->text()));
    }
    breite += rand;
    if (vorschrift) breite = std::max(breite, vorschriftMindestens);
    breiten.push_back(breite);
  }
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
