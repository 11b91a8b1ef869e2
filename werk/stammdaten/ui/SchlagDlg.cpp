/*
 * Edits the plant's impact-test list as plain entry strings. The list is parsed on initialisation,
 * then sorted and redisplayed by Refresh after loading and after each addition, and serialised
 * into the result on OK. Because the constructor seeds the result with the input, any other way of
 * closing keeps the input value.
 */
#include "werk/stammdaten/ui/SchlagDlg.h"

#include "werk/stammdaten/Verlaufswerte.h"
#include "werk/stammdaten/ui/SchlagNeuDlg.h"

namespace kalmora {

CSchlagDlg::CSchlagDlg(const std::string& wert, QWidget* parent)
    : CVerlaufsListeDlg(parent), m_eingabe(wert), m_ergebnis{wert} {
  setWindowTitle(QStringLiteral("Schlagversuches-Daten"));
}

void CSchlagDlg::OnInitDialog() {
  m_eintraege = LeseSchlagwerte(m_eingabe);
  Refresh();
}

void CSchlagDlg::Refresh() {
  // Sorting here puts entries that OnNeu appends at the end into their proper place.
  SortiereSchlagwerte(m_eintraege);
  ZeigeZeilen(SchlagZeilen(m_eintraege));
}

void CSchlagDlg::EntferneEintrag(int index) {
  if (index >= 0 && index < static_cast<int>(m_eintraege.size())) m_eintraege.erase(m_eintraege.begin() + index);
}

void CSchlagDlg::OnNeu() {
  CSchlagNeuDlg neu(this);
  if (neu.exec() != QDialog::Accepted) return;
  m_eintraege.push_back(neu.Ergebnis());
  Refresh();
}

void CSchlagDlg::accept() {
  m_ergebnis.wert = BaueSchlagwerte(m_eintraege);
  QDialog::accept();
}

}  // namespace kalmora
