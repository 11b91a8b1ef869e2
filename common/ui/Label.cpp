/*
 * A QLabel subclass that paints itself: a solid fill or a left-to-right gradient of up to 100
 * bands, then the text in its own colour, then the frame. The setters store state and request a
 * repaint, and each returns the label so calls can be chained. A left click either emits clicked()
 * when the parent is to be notified, or hands LinkUrl() to a replaceable opener, which is the
 * desktop's URL handler unless SetUrlOpener replaced it. LinkUrl() builds a web URL from the link
 * target or the text, or a mailto URL from the text.
 */
#include "common/ui/Label.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kalmora {

CLabel::CLabel(QWidget* parent) : CLabel(QString(), parent) {}

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // Plain text, so a caption with angle brackets is shown as typed and never read as rich text.
  setTextFormat(Qt::PlainText);
  // The text colour starts as the palette's window text and changes only through
  // SetForegroundColor.
  m_textColour = palette().color(QPalette::WindowText);
  // Default opener; SetUrlOpener replaces it, and an empty opener makes link clicks do nothing.
  m_openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

CLabel::~CLabel() = default;

void CLabel::Repaint() {
  // Qt repaints the parent under a non-opaque child by itself.
  update();
}

CLabel& CLabel::SetBackgroundColor(const QColor& colour, const QColor& second, bool gradient) {
  m_backgroundColour = colour;
  m_secondColour = second;
  m_gradient = gradient;
  // A gradient leaves m_hasBackground false, yet BackgroundColour still returns the first colour
  // because it also checks m_gradient.
  m_hasBackground = !gradient;
  Repaint();
  return *this;
}

CLabel& CLabel::SetForegroundColor(const QColor& colour) {
  m_textColour = colour;
  Repaint();
  return *this;
}

CLabel& CLabel::SetCaption(const QString& text) {
  setText(text);
  Repaint();
  return *this;
}

CLabel& CLabel::EnableLink(bool on, bool notifyParent) {
  // Link and mail link share one field, so enabling one replaces the other, and switching either
  // off clears both.
  m_linkKind = on ? kLink : kNoLink;
  m_notifyParent = notifyParent;
  return *this;
}

CLabel& CLabel::EnableMailLink(bool on, bool notifyParent) {
  m_linkKind = on ? kMailLink : kNoLink;
  m_notifyParent = notifyParent;
  return *this;
}

CLabel& CLabel::SetLinkTarget(const QString& target) {
  m_linkTarget = target;
  return *this;
}

QColor CLabel::BackgroundColour() const {
  if (m_hasBackground || m_gradient) return m_backgroundColour;
  return palette().color(QPalette::Button);
}

QUrl CLabel::LinkUrl() const {
  if (m_linkKind == kLink) {
    // fromUserInput, not QUrl(text): a local path with "#" must not turn into a fragment.
    return QUrl::fromUserInput(m_linkTarget.isEmpty() ? text() : m_linkTarget);
  }
  if (m_linkKind == kMailLink) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The shown text is taken as the address as it stands, so "info@host" becomes
    // "mailto:info@host".
    url.setPath(text());
    return url;
  }
  return QUrl();
}

void CLabel::SetUrlOpener(std::function<void(const QUrl&)> opener) { m_openUrl = std::move(opener); }

void CLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  if (m_gradient) {
    const int width = area.width();
    // At most 100 bands: 40 pixels wide gives 40 bands of 1 pixel, 250 pixels gives 100 bands of 2
    // pixels.
    const int bands = std::min(width, 100);
    if (bands > 0) {
      const int bandWidth = width / bands;
      // Integer interpolation per channel: band i gets from + (to - from) * i / bands, so the last
      // band stops one step short of `to`; 0 to 200 over 40 bands ends at 195.
      const auto step = [bands](int from, int to, int i) { return from + (to - from) * i / bands; };
      for (int i = 0; i < bands; ++i) {
        const int left = area.left() + i * bandWidth;
        // The last band runs to the right edge and takes the remainder of width / bands: at 250
        // pixels it spans pixels 198 to 249.
        const int right = i == bands - 1 ? area.left() + width : left + bandWidth;
        const QColor colour(step(m_backgroundColour.red(), m_secondColour.red(), i),
                            step(m_backgroundColour.green(), m_secondColour.green(), i),
                            step(m_backgroundColour.blue(), m_secondColour.blue(), i));
        painter.fillRect(QRect(left, area.top(), right - left, area.height()), colour);
      }
    }
  } else {
    // BackgroundColour() falls back to the button face while no colour was set.
    painter.fillRect(area, BackgroundColour());
  }

  // The label's alignment, word wrap and tabs become drawText flags, because the text is painted
  // here and not by QLabel.
  int flags = static_cast<int>(alignment());
  if (wordWrap()) flags |= Qt::TextWordWrap;
  if (text().contains(QLatin1Char('\t'))) flags |= Qt::TextExpandTabs;
  painter.setPen(m_textColour);
  painter.setFont(font());
  // The text is inset by margin() on each side of the contents rect.
  painter.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()), flags, text());
  // The frame is drawn last so the fills above never cover it.
  drawFrame(&painter);
}

void CLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Notifying the parent takes precedence: such a click never opens the link, even with a link
    // kind set.
    if (m_notifyParent) {
      emit clicked();
    } else if (m_linkKind != kNoLink && m_openUrl) {
      m_openUrl(LinkUrl());
    }
  }
  // The press still reaches QLabel, whichever branch ran.
  QLabel::mousePressEvent(event);
}

}  // namespace kalmora
