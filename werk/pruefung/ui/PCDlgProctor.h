#pragma once
#include <filesystem>
#include <string>

#include "werk/pruefung/ProctorErgebnis.h"
#include "werk/pruefung/ui/PruefDialog.h"
#include "werk/pruefung/ui/PruefWertePanel.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kalmora {

class CZahlHinweis;

// The values of the Proctor result dialog: optimum water content and dry density without
// oversize and in total, the print flag of the chart, and "Berechnung", the worksheet.
class CProctorWertePanel : public CPruefWertePanel {
  Q_OBJECT
 public:
  CProctorWertePanel(std::filesystem::path datenOrdner, QWidget* parent);

  void Lade(const CPruefDialog& rahmen) override;
  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override;
  void GibTexteZurueck(kalmora::KeyValueMap& texte) const override;

  const std::string& Datensatz() const { return m_datensatz; }
  const std::string& Diagramm() const { return m_diagramm; }

 private:
  void LeseFelder();
  void ZeigeFelder();
  void OnBerechnung();

  std::filesystem::path m_datenOrdner;
  std::string m_zeile;
  bool m_nurLesen = false;
  std::string m_datensatz;  // PC_PROCTOR_DATA
  std::string m_diagramm;   // PC_PROCTOR_DIA
  ProctorErgebnisWerte m_werte;

  QLineEdit* m_wOhne;
  QLineEdit* m_wGes;
  QLineEdit* m_rhoOhne;
  QLineEdit* m_rhoGes;
  QCheckBox* m_drucken;
  QPushButton* m_berechnung;
  CZahlHinweis* m_zahlHinweis;
};

// The result dialog of the Proctor test: the frame with the Proctor values.
class C_PCDlg_proctor : public CPruefDialog {
  Q_OBJECT
 public:
  // `datenOrdner`: where the worksheet finds the cylinder list.
  C_PCDlg_proctor(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte,
                  std::filesystem::path datenOrdner, QWidget* parent = nullptr);
  ~C_PCDlg_proctor() override;

  CProctorWertePanel* Panel() const { return m_panel; }

 private:
  CProctorWertePanel* m_panel;
};

}  // namespace kalmora
