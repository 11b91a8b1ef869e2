#pragma once
#include <array>
#include <vector>

#include "common/ui/PersListCtrl.h"

namespace kalmora {

struct ZEUGN_ITEM;

// The reports of the open plant, one row each: number, kind, created, last changed, regulations.
// The rows borrow the records of the plant's report store.
class CZeugnListCtrl : public CPersListCtrl {
  Q_OBJECT
 public:
  static constexpr int kSpalten = 6;

  explicit CZeugnListCtrl(QWidget* parent = nullptr);

  // Inserts a row for the record at `zeile` and returns its index.
  int FuegeZeileEin(int zeile, ZEUGN_ITEM* zeugnis);
  void AktualisiereZeile(int zeile);
  void LoescheZeile(int zeile);
  int Zeilen() const { return topLevelItemCount(); }
  ZEUGN_ITEM* Zeugnis(int zeile) const;
  QString Text(int zeile, int spalte) const;
  int AusgewaehlteZeile() const;
  void WaehleZeile(int zeile);

  // A click on a header: flips the column's direction (first click ascending) and sorts.
  void OnSpaltenKlick(int spalte);
  void Sortiere(int sortierWert);
  // Ctrl+X: the developer view of the selected report's file.
  void OeffneDateiansicht();

  // The key a column sorts by; empty for column 0.
  static const char* SpaltenSchluessel(int spalte);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One flag (0 or 100) per column, for the whole run.
  static std::array<int, kSpalten> s_richtung;
};

}  // namespace kalmora
