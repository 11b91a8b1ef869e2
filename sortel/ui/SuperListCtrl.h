#pragma once
#include <QHeaderView>
#include <QTableWidget>
#include <string>
#include <vector>

namespace kalmora {

// Header of the requirement grids: in its tall form a regulation heading is drawn left-aligned
// from the top, its lines wrapped at blanks, and the header grows until every heading shows whole
// (at least four lines).
class CCtrlListHeaderEx : public QHeaderView {
  Q_OBJECT
 public:
  explicit CCtrlListHeaderEx(QWidget* parent = nullptr);
  void SetzeHoch(bool hoch);
  bool Hoch() const { return m_hoch; }
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  QRect TextRechteck(const QRect& abschnitt) const;
  bool m_hoch = false;
};

// Base of the two requirement grids of the material dialog: columns 0 to 2 fixed, one column per
// regulation from column 3, a last column closing the row; one relevance flag per regulation
// column; the column widths as one text.
class CSuperListCtrl : public QTableWidget {
  Q_OBJECT
 public:
  static constexpr int kErsteVorschriftSpalte = 3;

  explicit CSuperListCtrl(QWidget* parent = nullptr);

  // Switches the header between its normal and its tall form.
  void UmschaltenKopfzeile();
  bool KopfzeileHoch() const { return m_kopf->Hoch(); }

  std::string HoleSpaltenbreiten() const;
  void SetzeSpaltenbreiten(const std::string& text, int minimum);
  void SetzeBreiteNichtRelevanter(bool schmal);

  std::vector<bool>& Relevanz() { return m_relevant; }
  const std::vector<bool>& Relevanz() const { return m_relevant; }

  // Column widths that fit the texts: the fixed columns and the last one their longest entry and
  // heading, a regulation column the lines of its heading except the last (the application area,
  // which wraps), and at least `vorschriftMindestens` pixels.
  std::vector<int> TextBreiten(int vorschriftMindestens) const;

  std::vector<int> Breiten() const;
  void SetzeBreiten(const std::vector<int>& breiten);

 private:
  CCtrlListHeaderEx* m_kopf = nullptr;
  std::vector<bool> m_relevant;
};

}  // namespace kalmora
