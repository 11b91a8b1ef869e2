/*
 * A list widget whose delegate paints each item itself. It fills the row with the palette's
 * highlight or base colour, sets the pen to the matching text colour, then draws the text with
 * ZeichneKategorieText from the row's top left.
 */
#include "sortel/ui/KategorieListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "sortel/ui/KategorieText.h"

namespace kalmora {

namespace {

class KategorieDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool gewaehlt = (option.state & QStyle::State_Selected) != 0;
    p->save();
    p->fillRect(option.rect, option.palette.color(gewaehlt ? QPalette::Highlight : QPalette::Base));
    p->setPen(option.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
    ZeichneKategorieText(*p, index.data().toString(), option.rect.left(), option.rect.top());
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Rows are a fixed 18 pixels high and 200 pixels wider than the default hint, to make room for
    // the further columns.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + 200, 18);
  }
};

}  // namespace

CKategorieListBox::CKategorieListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new KategorieDelegate(this));
}

}  // namespace kalmora
