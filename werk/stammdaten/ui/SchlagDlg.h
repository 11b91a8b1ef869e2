#pragma once
#include <string>
#include <vector>

#include "werk/stammdaten/ui/VerlaufsListeDlg.h"

namespace kalmora {

// "Schlagversuches-Daten": the plant's impact values by month.
class CSchlagDlg : public CVerlaufsListeDlg {
  Q_OBJECT
 public:
  struct Ausgabe {
    std::string wert;  // "SCHLAGWERTE"
  };
  explicit CSchlagDlg(const std::string& wert, QWidget* parent = nullptr);

  // Filled by "Beenden"; closing the window otherwise leaves the input's value.
  const Ausgabe& Ergebnis() const { return m_ergebnis; }
  void OnNeu() override;
  void accept() override;

 private:
  void OnInitDialog() override;
  void Refresh() override;
  void EntferneEintrag(int index) override;

  std::string m_eingabe;
  Ausgabe m_ergebnis;
  std::vector<std::string> m_eintraege;
};

}  // namespace kalmora
