#pragma once
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <string_view>

class QPainter;

namespace kalmora {

// Caption that draws its text with the inline markup: "<t>" lowered, "<h>" raised, "<n>" base
// line, "<fs>" symbol font, "<fn>" normal font. Set the text with QLabel::setText as usual.
class CMultiStatic : public QLabel {
  Q_OBJECT
 public:
  // Alignment values: -1 follows the label's own alignment; kCentred centres; any other value
  // with the bit of 2 set aligns right; 0 aligns left.
  static constexpr int kFromStyle = -1;
  static constexpr int kCentred = 6;
  static constexpr int kRight = 2;
  static constexpr int kLeft = 0;

  explicit CMultiStatic(QWidget* parent = nullptr);
  explicit CMultiStatic(const QString& text, QWidget* parent = nullptr);
  ~CMultiStatic() override;

  void SetAlignment(int alignment);
  int Alignment() const { return m_alignment; }

  const QFont& NormalFont() const { return m_normalFont; }
  const QFont& SymbolFont() const { return m_symbolFont; }

  // Draws `text` with its markup into `rect` of the painter (fonts of this control).
  void DrawMarkup(QPainter& painter, const QString& text, const QRect& rect) const;
  // Width in pixels of the printed runs of `text`, fonts switched as the markup says.
  static int MeasureMarkup(const QString& text, const QFont& normalFont, const QFont& symbolFont);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateFonts();

  QFont m_normalFont;
  QFont m_symbolFont;
  int m_alignment = kFromStyle;
};

// The same control, always centred.
class CMultiStaticC : public CMultiStatic {
  Q_OBJECT
 public:
  explicit CMultiStaticC(QWidget* parent = nullptr);
  explicit CMultiStaticC(const QString& text, QWidget* parent = nullptr);
};

// Requirement texts in the cells of the requirement lists. Each draws in the painter's current
// font; (x, y) is the top left of the text.

// A sieve requirement "flag|sieve 1|sieve 2|value|operator code|value 2": nothing unless the
// flag is "1"; the sieves in magenta, 5 pixels gap, then the condition in the pen's colour.
void DrawRequirementSpec(QPainter& painter, std::string_view record, int x, int y);
// "ermitteln" for the flag "1", on one line, vertically centred in `rect`, cut with an ellipsis.
void DrawDetermineHint(QPainter& painter, std::string_view flag, const QRect& rect);
// Fields 2 and 3 of a requirement record on one line, with "~<t>~"/"~<h>~"/"~<n>~" shifts of
// 2 pixels and the operator prefixes shown as signs.
void DrawRequirementText(std::string_view record, QPainter& painter, int x, int y);

}  // namespace kalmora
