/*
 * Specialises the new-entry dialog for three impact values: the base gets the count 3 and its
 * label, and the hooks pass w[0] to w[2] by position to the impact helpers.
 */
#include "werk/stammdaten/ui/SchlagNeuDlg.h"

#include "werk/stammdaten/Verlaufswerte.h"

namespace kalmora {

CSchlagNeuDlg::CSchlagNeuDlg(QWidget* parent) : CVerlaufsNeuDlg(3, QStringLiteral("Schlag-Werte:"), parent) {
  setWindowTitle(QStringLiteral("neuer Schlagversuchs-Eintrag"));
}

std::string CSchlagNeuDlg::Normiere(const std::string& text) const { return NormiereSchlagWert(text); }

std::string CSchlagNeuDlg::Mittel(const std::vector<std::string>& w) const { return SchlagMittel(w[0], w[1], w[2]); }

std::string CSchlagNeuDlg::Eintrag(const std::string& jahr, int monat, const std::vector<std::string>& w) const {
  return BaueSchlagEintrag(jahr, monat, {w[0], w[1], w[2]});
}

}  // namespace kalmora
