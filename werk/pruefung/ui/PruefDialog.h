#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/pruefung/PruefErgebnis.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kalmora {

class CComboTextStore;
class CMonatComboBox;
class CMultiStatic;
class CPruefWertePanel;
class CRecentComboBox;
class CSollListCtrl_eineAnford;
class MyEdit;

// The frame of every test-result dialog: long name and title of the test, test date and test
// grading, the value panel of the concrete dialog, the remark of up to 8 lines with its history,
// the requirement list of the test across the lab number's regulations, OK and "Abbrechen".
//
// The input comes with the constructor; after OK, Ausgabe() holds the result, built by
// kalmora::BauePruefErgebnis from the header and the panel's values. A dialog opened read-only
// never ends with Accepted and hands back nothing.
class CPruefDialog : public CKalmoraDialog {
  Q_OBJECT
 public:
  // `comboTexte`: the program's remembered texts (borrowed; may be null, then nothing is
  // remembered). Without `mitBemerkungsVerlauf` there is no history combo.
  CPruefDialog(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte, QWidget* parent,
               bool mitBemerkungsVerlauf = true);
  ~CPruefDialog() override;

  int PruefNr() const { return m_pruefNr; }
  const kalmora::PruefDialogEingabe& Eingabe() const { return m_eingabe; }
  CComboTextStore* ComboTexte() const { return m_comboTexte; }
  // The test key "PC_" + code, from the test line.
  const std::string& Schluessel() const { return m_schluessel; }
  bool NurLesen() const { return m_eingabe.nurLesen; }

  // Filled when the dialog ended with OK.
  const kalmora::PruefDialogAusgabe& Ausgabe() const { return m_ausgabe; }

  // OK builds the result, unless the dialog is read-only.
  void accept() override;
  // A read-only dialog turns Accepted into Rejected.
  void done(int r) override;

 protected:
  // The concrete dialog hands its panel over in its constructor (the frame takes ownership).
  void SetzeWertePanel(CPruefWertePanel* panel);

  void OnInitDialog() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BaueLayout();
  void SetzeAbmessungen();
  // The panel's values judged by the shown requirement list.
  void ZeigeBewertung();
  void OnBemerkungAuswahl(int index);
  kalmora::PruefKopf LeseKopf();

  const int m_pruefNr;
  const kalmora::PruefDialogEingabe m_eingabe;
  CComboTextStore* const m_comboTexte;
  std::string m_schluessel;
  kalmora::PruefDialogAusgabe m_ausgabe;

  CMultiStatic* m_langname = nullptr;
  CMonatComboBox* m_pruefDatum = nullptr;
  CRecentComboBox* m_pruefKoernung = nullptr;
  QLabel* m_bemerkungLabel = nullptr;
  MyEdit* m_bemerkungEdit = nullptr;
  CRecentComboBox* m_bemerkungsVerlauf = nullptr;  // nullptr without a history
  CSollListCtrl_eineAnford* m_sollListe = nullptr;
  QLabel* m_ohneUrteil = nullptr;  // why a complete result has no verdict
  QDialogButtonBox* m_knoepfe = nullptr;
  QPushButton* m_okKnopf = nullptr;
  QVBoxLayout* m_panelPlatz = nullptr;
  CPruefWertePanel* m_panel = nullptr;
};

}  // namespace kalmora
