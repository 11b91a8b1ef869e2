#pragma once
#include <array>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/kornung/KornformBerechnung.h"

class QLineEdit;

namespace kalmora {

class CZahlHinweis;

// "Kornform": masses of poorly and well shaped particles per fraction, their shares, and the
// shape index of all fractions as the result.
class CGeo_b_KornformDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CGeo_b_KornformDlg(std::string rohdaten, QWidget* parent = nullptr);

  // After OK.
  const std::string& Rohdaten() const { return m_rohdaten; }
  const std::string& Ergebnis() const { return m_ergebnis; }
  // The mass edits of a row: 0 poorly, 1 well shaped.
  QLineEdit* Masse(int zeile, int spalte) const;

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  struct Zeile {
    QLineEdit* schlecht;
    QLineEdit* anteilSchlecht;
    QLineEdit* gut;
    QLineEdit* anteilGut;
    QLineEdit* summe;
  };
  KornformBlatt Lese() const;
  void Zeige(const KornformBlatt& blatt);
  void Neuberechnung();

  std::string m_rohdaten;
  std::string m_ergebnis;
  std::array<Zeile, kKornformZeilen> m_zeilen;
  std::array<QLineEdit*, 5> m_gesamt;  // poorly, poorly %, well, well %, total
  CZahlHinweis* m_hinweis;
};

}  // namespace kalmora
