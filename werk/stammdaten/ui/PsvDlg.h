#pragma once
#include <string>

#include "werk/stammdaten/Verlaufswerte.h"
#include "werk/stammdaten/ui/VerlaufsListeDlg.h"

class QLineEdit;

namespace kalmora {

// "PSV-Daten": the plant's polished-stone values by month; the three newest make the value of
// the report.
class CPsvDlg : public CVerlaufsListeDlg {
  Q_OBJECT
 public:
  struct Ausgabe {
    std::string wert;  // "POLIEREN"
  };
  explicit CPsvDlg(const std::string& wert, QWidget* parent = nullptr);

  // Filled by "Beenden"; closing the window otherwise leaves the input's value.
  const Ausgabe& Ergebnis() const { return m_ergebnis; }
  QLineEdit* GesamtEdit() const { return m_gesamtEdit; }
  void OnNeu() override;
  void accept() override;

 private:
  void OnInitDialog() override;
  void Refresh() override;
  void EntferneEintrag(int index) override;

  std::string m_eingabe;
  Ausgabe m_ergebnis;
  PsvListe m_liste;
  QLineEdit* m_gesamtEdit = nullptr;
};

}  // namespace kalmora
