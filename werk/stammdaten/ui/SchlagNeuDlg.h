/*
 * Declares the impact-value variant of the new-entry dialog, whose private overrides are the base
 * dialog's hooks.
 */
#pragma once
#include <string>
#include <vector>

#include "werk/stammdaten/ui/VerlaufsNeuDlg.h"

namespace kalmora {

// "neuer Schlagversuchs-Eintrag": month, year and three values.
class CSchlagNeuDlg : public CVerlaufsNeuDlg {
  Q_OBJECT
 public:
  explicit CSchlagNeuDlg(QWidget* parent = nullptr);

 private:
  std::string Normiere(const std::string& text) const override;
  // Receives one string per value field, and the implementation reads exactly three.
  std::string Mittel(const std::vector<std::string>& werte) const override;
  std::string Eintrag(const std::string& jahr, int monat, const std::vector<std::string>& werte) const override;
};

}  // namespace kalmora
