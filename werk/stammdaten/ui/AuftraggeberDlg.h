#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

class QPushButton;

namespace kalmora {

class CAuftraggeberadressenListCtrl;
class CWerkSitzung;

// "Auftraggeber auswählen": lists the client address file of the data folder and hands back the
// chosen address record. Reads the file only.
class CAuftraggeberDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  struct Ausgabe {
    // The chosen record without "[" and "]": number, name, street, postcode, town, time stamp,
    // joined by "|"; a line break in the name stays "{{CR}}".
    std::string adresse;
  };

  // `sitzung` (borrowed): the data folder and the sort state kept for the whole run.
  explicit CAuftraggeberDlg(CWerkSitzung& sitzung, QWidget* parent = nullptr);

  // Filled after OK.
  const Ausgabe& Ergebnis() const { return m_ergebnis; }
  // False when the address file could not be read (the list stays empty, nothing is shown).
  bool DateiGelesen() const { return m_dateiGelesen; }

  CAuftraggeberadressenListCtrl* Liste() const { return m_liste; }
  QPushButton* AuswaehlenButton() const { return m_auswaehlen; }
  // A click on the header of column `spalte`.
  void OnSpaltenKlick(int spalte);
  void accept() override;

 private:
  void OnInitDialog() override;

  CWerkSitzung& m_sitzung;
  Ausgabe m_ergebnis;
  bool m_dateiGelesen = false;
  CAuftraggeberadressenListCtrl* m_liste = nullptr;
  QPushButton* m_auswaehlen = nullptr;
};

}  // namespace kalmora
