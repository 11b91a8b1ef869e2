#pragma once
#include <array>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/kornung/PlattigkeitBerechnung.h"

class QLineEdit;

namespace kalmora {

class CZahlHinweis;

// "Plattigkeitskennzahl": mass R(i) of each grain class and mass m(i) through its bar sieve;
// FL(i) per class and the flakiness index FI as the result.
class CGeo_b_PlattigkeitDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CGeo_b_PlattigkeitDlg(std::string rohdaten, QWidget* parent = nullptr);

  const std::string& Rohdaten() const { return m_rohdaten; }
  const std::string& Ergebnis() const { return m_ergebnis; }
  QLineEdit* R(int zeile) const { return m_r.at(static_cast<std::size_t>(zeile)); }
  QLineEdit* M(int zeile) const { return m_m.at(static_cast<std::size_t>(zeile)); }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  PlattigkeitBlatt Lese() const;
  void Zeige(const PlattigkeitBlatt& blatt);
  void Neuberechnung();

  std::string m_rohdaten;
  std::string m_ergebnis;
  std::array<QLineEdit*, kPlattigkeitZeilen> m_r, m_m, m_fl;
  QLineEdit* m_m1;
  QLineEdit* m_m2;
  QLineEdit* m_fi;
  CZahlHinweis* m_hinweis;
};

}  // namespace kalmora
