#pragma once
#include "werk/pruefung/CbrJaNeinErgebnis.h"
#include "werk/pruefung/ui/PruefDialog.h"
#include "werk/pruefung/ui/PruefWertePanel.h"

class QLineEdit;

namespace kalmora {

class CRecentComboBox;
class CZahlHinweis;

// The values of the CBR result dialog: storage under water, penetration depth and swelling as
// remembered texts, and the CBR value.
class CCbrWertePanel : public CPruefWertePanel {
  Q_OBJECT
 public:
  explicit CCbrWertePanel(QWidget* parent);

  void Lade(const CPruefDialog& rahmen) override;
  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override;
  void BeiOk() override;
  // False, with a message naming it, while the CBR value is a text that is not a number.
  bool ZahlenOk();

 private:
  QLineEdit* m_cbr;
  CZahlHinweis* m_zahlHinweis;
  CRecentComboBox* m_lagerung;
  CRecentComboBox* m_eindringung;
  CRecentComboBox* m_quellung;
};

class C_PCDlg_cbr : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_cbr(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
              QWidget* parent = nullptr);
  ~C_PCDlg_cbr() override;

  void accept() override;

 private:
  CCbrWertePanel* m_panel;
};

}  // namespace kalmora
