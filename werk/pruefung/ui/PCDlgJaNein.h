#pragma once
#include "werk/pruefung/CbrJaNeinErgebnis.h"
#include "werk/pruefung/ui/PruefDialog.h"
#include "werk/pruefung/ui/PruefWertePanel.h"

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace kalmora {

// One question of the test answered good, bad or "noch unbestimmt"; question and captions come
// from the test's descriptor row.
class CJaNeinWertePanel : public CPruefWertePanel {
  Q_OBJECT
 public:
  explicit CJaNeinWertePanel(QWidget* parent);

  void Lade(const CPruefDialog& rahmen) override;
  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override;
  // -1 none, 0 good, 1 bad, 2 "noch unbestimmt".
  int Antwort() const;

 private:
  QLineEdit* m_frage;
  QRadioButton* m_gut;
  QRadioButton* m_schlecht;
  QRadioButton* m_unbestimmt;
  QButtonGroup* m_gruppe;
};

class C_PCDlg_ja_nein : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_ja_nein(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
                  QWidget* parent = nullptr);
  ~C_PCDlg_ja_nein() override;
};

}  // namespace kalmora
