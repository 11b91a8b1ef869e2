/*
 * Specialises the generic new-entry dialog for four PSV values: the base receives the count 4 and
 * its label, and the three hooks forward to the PSV helpers.
 */
#include "werk/stammdaten/ui/PSVNeuDlg.h"

#include "werk/stammdaten/Verlaufswerte.h"

namespace kalmora {

CPSVNeuDlg::CPSVNeuDlg(QWidget* parent) : CVerlaufsNeuDlg(4, QStringLiteral("PSV-Werte:"), parent) {
  setWindowTitle(QStringLiteral("neuer PSV-Eintrag"));
}

std::string CPSVNeuDlg::Normiere(const std::string& text) const { return NormierePsvWert(text); }

// Reads only w[0] to w[3].
std::string CPSVNeuDlg::Mittel(const std::vector<std::string>& w) const { return PsvMittel(w[0], w[1], w[2], w[3]); }

std::string CPSVNeuDlg::Eintrag(const std::string& jahr, int monat, const std::vector<std::string>& w) const {
  return BauePsvEintrag(jahr, monat, {w[0], w[1], w[2], w[3]});
}

}  // namespace kalmora
