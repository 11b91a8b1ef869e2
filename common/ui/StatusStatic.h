#pragma once
#include "common/ui/Label.h"

namespace kalmora {

// A label that colours itself by the number it shows: white on red for an error, black on
// orange for a warning (see kalmora::ClassifyStatusValue for the ranges).
class CStatusStatic : public CLabel {
  Q_OBJECT
 public:
  explicit CStatusStatic(QWidget* parent = nullptr);
  ~CStatusStatic() override;

  // Range kind 2: below 0 an error, above 100 a warning.
  CStatusStatic& SetPercentCheck();
  int RangeKind() const { return m_rangeKind; }

  // Shows `text` and colours the label by its value; an empty text is shown plainly.
  CLabel& SetCaption(const QString& text) override;

 private:
  int m_rangeKind = 0;
};

}  // namespace kalmora
