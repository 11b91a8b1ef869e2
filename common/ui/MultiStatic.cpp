/*
 * Paints label text that carries inline markup: ParseMarkup splits it into runs, each with a font
 * kind (normal or Symbol) and a position (raised, lowered or normal), and the runs are drawn one
 * after another with a vertical shift for their position. CMultiStatic measures the runs to place
 * them by its own alignment or the QLabel's, sizes itself from the same measure, and refreshes its
 * cached fonts when its font changes; CMultiStaticC is the centred form. Free functions draw
 * requirement cells with a caller's painter: a split requirement spec with coloured sieves, an
 * elided determine hint, and requirement text with smaller shifts.
 */
#include "common/ui/MultiStatic.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "common/Markup.h"

namespace kalmora {

namespace {

constexpr int kCaptionShift = 3;      // "<h>"/"<t>" in captions
constexpr int kRequirementShift = 2;  // "~<h>~"/"~<t>~" in requirement cells
const QColor kSieveColour(191, 0, 191);

// Raised gives +step and lowered -step; callers subtract it from y, so a raised caption run is
// drawn 3 pixels higher.
int ShiftOf(kalmora::MarkupPosition position, int step) {
  switch (position) {
    case kalmora::MarkupPosition::Raised:
      return step;
    case kalmora::MarkupPosition::Lowered:
      return -step;
    case kalmora::MarkupPosition::Normal:
      break;
  }
  return 0;
}

QString RunText(const kalmora::MarkupRun& run) {
  // Symbol-font runs are converted to Unicode so an ordinary font can draw them.
  if (run.font == kalmora::MarkupFont::Symbol) return QString::fromStdString(kalmora::SymbolTextToUnicode(run.text));
  return QString::fromStdString(run.text);
}

const QFont& RunFont(const kalmora::MarkupRun& run, const QFont& normal, const QFont& symbol) {
  return run.font == kalmora::MarkupFont::Symbol ? symbol : normal;
}

// Sum of the advance widths of all runs, each measured in its own font on `device`.
int MeasureRuns(const std::vector<kalmora::MarkupRun>& runs, const QFont& normal, const QFont& symbol,
                QPaintDevice* device) {
  int width = 0;
  for (const auto& run : runs) {
    const QFontMetrics metrics(RunFont(run, normal, symbol), device);
    width += metrics.horizontalAdvance(RunText(run));
  }
  return width;
}

// Draws `text` with its top edge at y and returns the x after it.
int DrawTopLeft(QPainter& painter, int x, int y, const QString& text) {
  const QFontMetrics metrics = painter.fontMetrics();
  // drawText takes the baseline, so the ascent is added to the top edge.
  painter.drawText(x, y + metrics.ascent(), text);
  return x + metrics.horizontalAdvance(text);
}

}  // namespace

CMultiStatic::CMultiStatic(QWidget* parent) : QLabel(parent) { UpdateFonts(); }

CMultiStatic::CMultiStatic(const QString& text, QWidget* parent) : QLabel(text, parent) { UpdateFonts(); }

CMultiStatic::~CMultiStatic() = default;

void CMultiStatic::SetAlignment(int alignment) {
  m_alignment = alignment;
  update();
}

void CMultiStatic::UpdateFonts() {
  // The Symbol glyphs are drawn as Unicode, so the control's own font serves for both.
  m_normalFont = font();
  m_symbolFont = font();
}

int CMultiStatic::MeasureMarkup(const QString& text, const QFont& normalFont, const QFont& symbolFont) {
  return MeasureRuns(kalmora::ParseMarkup(text.toStdString()), normalFont, symbolFont, nullptr);
}

void CMultiStatic::DrawMarkup(QPainter& painter, const QString& text, const QRect& rect) const {
  const auto runs = kalmora::ParseMarkup(text.toStdString());

  int alignment = m_alignment;
  if (alignment == kFromStyle) {
    const Qt::Alignment style = QLabel::alignment();
    // kFromStyle follows the QLabel: right when AlignRight is set, else centred for AlignHCenter,
    // else left.
    alignment = (style & Qt::AlignRight) ? kRight : (style & Qt::AlignHCenter) ? kCentred : kLeft;
  }
  int x = rect.left();
  if (alignment != kLeft) {
    const int free = rect.width() - MeasureRuns(runs, m_normalFont, m_symbolFont, painter.device());
    // Free space goes half to the left when centred and all of it when the kRight bit is set: 100
    // pixels wide with 60 of text gives x + 20 or x + 40.
    x += alignment == kCentred ? free / 2 : (alignment & kRight) ? free : 0;
  }

  // A layout gives a caption the height of its row: unless the label asks for the top, the line
  // sits in the middle of it, never closer than 2 pixels to the top.
  int top = rect.top() + 2;
  if (!(QLabel::alignment() & Qt::AlignTop)) {
    const int lineHeight = QFontMetrics(m_normalFont, painter.device()).height();
    // A 30-pixel rect with a 16-pixel line gives top + 7; an 18-pixel rect gives (18 - 16) / 2 =
    // 1, raised to 2.
    top = rect.top() + std::max(2, (rect.height() - lineHeight) / 2);
  }

  // The painter's font is restored after the runs, as callers may go on drawing with it.
  const QFont previous = painter.font();
  for (const auto& run : runs) {
    painter.setFont(RunFont(run, m_normalFont, m_symbolFont));
    // Each run starts where the previous one ended.
    x = DrawTopLeft(painter, x, top - ShiftOf(run.position, kCaptionShift), RunText(run));
  }
  painter.setFont(previous);
}

QSize CMultiStatic::sizeHint() const {
  const QFontMetrics metrics(m_normalFont);
  const int frame = 2 * frameWidth();
  // 4 pixels of padding on the width; the height leaves room for a run raised or lowered by
  // kCaptionShift.
  return QSize(MeasureMarkup(text(), m_normalFont, m_symbolFont) + 4 + frame,
               metrics.height() + 2 * kCaptionShift + frame);
}

// The label never asks to be smaller than its full text.
QSize CMultiStatic::minimumSizeHint() const { return sizeHint(); }

void CMultiStatic::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The button face fills inside a one-pixel edge, and the frame is drawn over it afterwards.
  painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Button));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(m_normalFont);
  DrawMarkup(painter, text(), contentsRect());
  drawFrame(&painter);
}

void CMultiStatic::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // The cached fonts take the new font, and updateGeometry makes the layout ask again for the
    // size hint, which depends on it.
    UpdateFonts();
    updateGeometry();
  }
  QLabel::changeEvent(event);
}

CMultiStaticC::CMultiStaticC(QWidget* parent) : CMultiStatic(parent) { SetAlignment(kCentred); }

CMultiStaticC::CMultiStaticC(const QString& text, QWidget* parent) : CMultiStatic(text, parent) {
  SetAlignment(kCentred);
}

void DrawRequirementSpec(QPainter& painter, std::string_view record, int x, int y) {
  const auto parts = kalmora::SplitRequirementSpec(record);
  // A spec that is not to be shown draws nothing.
  if (!parts.shown) return;
  const QString condition = QString::fromStdString(parts.condition);
  if (parts.sieves.empty()) {
    DrawTopLeft(painter, x, y, condition);
    return;
  }
  const QPen previous = painter.pen();
  painter.setPen(kSieveColour);
  // Sieves in kSieveColour one pixel in; the pen is restored and the condition follows 5 pixels
  // after them.
  int cx = DrawTopLeft(painter, x + 1, y, QString::fromStdString(parts.sieves));
  painter.setPen(previous);
  DrawTopLeft(painter, cx + 5, y, condition);
}

void DrawDetermineHint(QPainter& painter, std::string_view flag, const QRect& rect) {
  const QString text = QString::fromStdString(kalmora::DetermineHintText(flag));
  // Cut with an ellipsis to the rect's width so the hint stays on one line.
  const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void DrawRequirementText(std::string_view record, QPainter& painter, int x, int y) {
  const auto runs = kalmora::ParseRequirementMarkup(kalmora::RequirementMarkupText(record));
  int cx = x + 1;
  for (const auto& run : runs) {
    // Runs shift by 2 pixels here instead of 3, and all sit one pixel below y and one right of x.
    cx = DrawTopLeft(painter, cx, y - ShiftOf(run.position, kRequirementShift) + 1, QString::fromStdString(run.text));
  }
}

}  // namespace kalmora
