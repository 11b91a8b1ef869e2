#pragma once
#include <QListWidget>

class QPainter;

namespace kalmora {

// List of buttons-like lines: each item's text is a "|"-separated record whose field 4 is shown,
// with a status square coloured by the item's status (-1: pale, not available; 8: done without a
// verdict, a black frame around white; 9: untouched, a blue one). The item under
// the mouse is highlighted and stays so after the mouse leaves.
class CButtonListbox : public QListWidget {
  Q_OBJECT
 public:
  explicit CButtonListbox(QWidget* parent = nullptr);

  // Appends a line with its status; returns its row.
  int AddLine(const QString& record, int status);
  int Status(int row) const;
  void SetStatus(int row, int status);
  int HoveredItem() const { return m_hovered; }
  // Wide enough for every line's text and tall enough for all lines, so a layout can open the
  // list without cutting or hiding lines where the screen allows.
  QSize sizeHint() const override;
  // Width of the shown text of every line plus the status square and margins.
  int TextBreite() const;

  static void PaintItem(QPainter& painter, const QRect& rect, const QString& text, bool hovered, int status,
                        const QPalette& palette);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  class Delegate;
  int m_hovered = -1;
};

}  // namespace kalmora
