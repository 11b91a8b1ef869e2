#include "common/ui/StatusStatic.h"

#include "common/Markup.h"
#include "common/Numbers.h"

namespace kalmora {

CStatusStatic::CStatusStatic(QWidget* parent) : CLabel(parent) {}

CStatusStatic::~CStatusStatic() = default;

CStatusStatic& CStatusStatic::SetPercentCheck() {
  m_rangeKind = kalmora::kStatusKindPercent;
  return *this;
}

CLabel& CStatusStatic::SetCaption(const QString& text) {
  CLabel::SetCaption(text);
  QColor textColour = palette().color(QPalette::WindowText);
  QColor background = palette().color(QPalette::Button);
  if (!text.isEmpty()) {
    const double value = kalmora::ParseNumber(text.toStdString());
    switch (kalmora::ClassifyStatusValue(m_rangeKind, value)) {
      case kalmora::kStatusError:
        textColour = QColor(255, 255, 255);
        background = QColor(255, 0, 0);
        break;
      case kalmora::kStatusWarning:
        textColour = QColor(0, 0, 0);
        background = QColor(255, 185, 63);
        break;
      default:
        break;
    }
  }
  SetForegroundColor(textColour);
  SetBackgroundColor(background);
  return *this;
}

}  // namespace kalmora
