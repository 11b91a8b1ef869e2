#pragma once
#include <array>
#include <optional>
#include <string>

#include "common/ui/WwDialog.h"
#include "werk/kornung/Bruchflaechigkeit.h"

class QLabel;
class QLineEdit;

namespace kalmora {

class CComboTextStore;
class CRecentComboBox;
class CZahlHinweis;

// The crushed-surfaces sheet: masses of the four particle classes in one grain class (mode 1) or
// in up to six grain classes weighted by their masses from the grading curve (mode 2); a row whose
// counted mass misses its reference is marked red.
class CGeo_b_BruchflaechigkeitDlg : public CWwDialog {
  Q_OBJECT
 public:
  // `comboTexte` keeps the remembered grain classes (may be null).
  CGeo_b_BruchflaechigkeitDlg(int modus, std::string rohdaten, CComboTextStore* comboTexte, QWidget* parent = nullptr);

  const std::string& Rohdaten() const { return m_rohdaten; }
  const std::string& Ergebnis() const { return m_ergebnis; }
  // The class results of Ergebnis() unrounded (none where it is empty).
  const std::array<std::optional<double>, 4>& Genau() const { return m_genau; }
  QLineEdit* Masse(int spalte, int zeile) const;
  QLineEdit* Einwaage(int zeile) const { return m_einwaagen.at(static_cast<std::size_t>(zeile)); }
  QLineEdit* Abweichung(int zeile) const { return m_abweichungen.at(static_cast<std::size_t>(zeile)); }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  BruchBerechnung Lese() const;
  void Zeige(const BruchBerechnung& b);
  void Neuberechnung();

  const int m_modus;
  std::string m_rohdaten;
  std::string m_ergebnis;
  std::array<std::optional<double>, 4> m_genau{};
  CComboTextStore* m_comboTexte;
  std::array<CRecentComboBox*, kBruchZeilen> m_kornklassen;
  std::array<std::array<QLineEdit*, kBruchZeilen>, kBruchSpalten> m_massen;
  std::array<QLineEdit*, kBruchZeilen> m_summen, m_einwaagen, m_abweichungen;
  std::array<QLineEdit*, 4> m_ergebnisse;
  QLineEdit* m_summeM1;
  QLabel* m_ergebnisTitel;
  CZahlHinweis* m_hinweis;
};

}  // namespace kalmora
