#pragma once
#include <array>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/stammdaten/Stammdaten.h"

class QLineEdit;

namespace kalmora {

// "Werksadresse": the five fields of the plant address.
class CWerksadresseDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  struct Ausgabe {
    std::string wert;  // "name|addition|street|postcode|town|"
  };
  // `wert`: the stored plant address.
  explicit CWerksadresseDlg(const std::string& wert, QWidget* parent = nullptr);

  const Ausgabe& Ergebnis() const { return m_ergebnis; }
  QLineEdit* Feld(int i) const { return m_felder[i]; }
  void accept() override;

 private:
  void OnInitDialog() override;

  std::string m_eingabe;
  Ausgabe m_ergebnis;
  std::array<QLineEdit*, kWerksadresseFelder> m_felder{};
};

}  // namespace kalmora
