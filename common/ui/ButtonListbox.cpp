#include "common/ui/ButtonListbox.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <QPainter>
#include <QStyledItemDelegate>

#include "common/Fields.h"

namespace kalmora {

namespace {
constexpr int kStatusRole = Qt::UserRole;
}

class CButtonListbox::Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(CButtonListbox* list) : QStyledItemDelegate(list), m_list(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString record = index.data(Qt::DisplayRole).toString();
    const QString text = QString::fromStdString(kalmora::GetField(record.toStdString(), '|', 4));
    painter->save();
    painter->setFont(option.font);
    CButtonListbox::PaintItem(*painter, option.rect, text, index.row() == m_list->m_hovered,
                              index.data(kStatusRole).toInt(), option.palette);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.height() + 6);
    return size;
  }

 private:
  CButtonListbox* m_list;
};

CButtonListbox::CButtonListbox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new Delegate(this));
  setMouseTracking(true);
  setUniformItemSizes(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QSize CButtonListbox::sizeHint() const {
  const QSize basis = QListWidget::sizeHint();
  const int rahmen = 2 * frameWidth();
  const int zeilen = count() > 0 ? sizeHintForRow(0) * count() : basis.height();
  return {std::max(basis.width(), TextBreite() + verticalScrollBar()->sizeHint().width() + rahmen), zeilen + rahmen};
}

int CButtonListbox::TextBreite() const {
  int breite = 0;
  for (int i = 0; i < count(); ++i) {
    const QString text = QString::fromStdString(kalmora::GetField(item(i)->text().toStdString(), '|', 4));
    breite = std::max(breite, fontMetrics().horizontalAdvance(text));
  }
  // The text starts 15 pixels in (after the status square); a few pixels keep it off the edge.
  return breite + 15 + 4;
}

int CButtonListbox::AddLine(const QString& record, int status) {
  auto* item = new QListWidgetItem(record);
  item->setData(kStatusRole, status);
  addItem(item);
  return count() - 1;
}

int CButtonListbox::Status(int row) const {
  const QListWidgetItem* it = item(row);
  return it != nullptr ? it->data(kStatusRole).toInt() : 0;
}

void CButtonListbox::SetStatus(int row, int status) {
  if (QListWidgetItem* it = item(row)) it->setData(kStatusRole, status);
}

void CButtonListbox::mouseMoveEvent(QMouseEvent* event) {
  if (count() > 0) {
    // The nearest item: above the first counts as the first, below the last as the last.
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (index.isValid())
      m_hovered = index.row();
    else if (pos.y() < visualItemRect(item(0)).top())
      m_hovered = 0;
    else
      m_hovered = count() - 1;
    viewport()->update();
  }
  QListWidget::mouseMoveEvent(event);
}

void CButtonListbox::PaintItem(QPainter& painter, const QRect& rect, const QString& text, bool hovered, int status,
                               const QPalette& palette) {
  QColor textColour;
  if (hovered && status != -1) {
    painter.fillRect(rect, QColor(227, 227, 227));
    textColour = QColor(0, 0, 127);
  } else {
    painter.fillRect(rect, QColor(191, 191, 191));
    textColour = status == -1 ? QColor(227, 227, 227) : palette.color(QPalette::WindowText);
  }
  if (status != -1) {
    painter.setPen(QColor(31, 31, 31));
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter.setPen(QColor(239, 239, 239));
    painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
  }

  QColor frame(191, 191, 191);
  QColor fill(191, 191, 191);
  switch (status) {
    case 0:
      frame = Qt::black;
      fill = QColor(0, 0, 127);
      break;
    case 1:
      frame = Qt::black;
      fill = QColor(0, 255, 63);
      break;
    case 2:
      frame = Qt::black;
      fill = QColor(255, 0, 0);
      break;
    case 8:  // done, without a verdict
      frame = Qt::black;
      fill = Qt::white;
      break;
    case 9:
      frame = QColor(0, 0, 255);
      fill = Qt::white;
      break;
    default:
      break;
  }
  // Left + 3 up to (not including) left + 12, top + 2 up to bottom - 2.
  const QRect square(rect.left() + 3, rect.top() + 2, 9, rect.height() - 4);
  painter.fillRect(square, frame);
  painter.fillRect(square.adjusted(1, 1, -1, -1), fill);

  const QRect textRect(rect.left() + 15, rect.top(), rect.width() - 15, rect.height());
  painter.setPen(textColour);
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
}

}  // namespace kalmora
