#pragma once
#include <string>

#include "werk/pruefung/ui/BemDialog.h"

class CMonatComboBox;
class CSollListCtrl_eineAnford;

// The common part of the test-result dialogs with one actual value: test date, test grading,
// the requirement list of the test across the lab number's regulations, and the builder of the
// stored result, its per-regulation texts and its status.
class CPCDlg1 : public CBemDialog {
  Q_OBJECT
 public:
  CPCDlg1(int pruefNr, int dialogId, QWidget* parent = nullptr, bool mitBemerkungsVerlauf = true);
  ~CPCDlg1() override;

  // The test key "PC_" + code, from the test line (set at the start of the run).
  const std::string& Schluessel() const { return m_schluessel; }

 protected:
  // Reads date, test grading and remark of the stored result and fills the requirement list.
  // The concrete dialog then fills its own controls and evaluates the list.
  void OnInitDialog() override;
  // Builds the result text, the per-regulation texts and the status from the controls. The
  // verdicts are those of the concrete dialog's last evaluation of the requirement list.
  void BaueErgebnis(bool komplett, const std::string& wertteil, const std::string& zweiterTeil,
                    const std::string& suffix = {});
  // Lets a dialog extend the result after the suffix, before the placeholders are filled.
  virtual void ErgaenzeErgebnis() {}
  // A remark chosen from the history replaces the remark (";" is a line break in an entry).
  void OnBemerkungAuswahl(int index);

  CMonatComboBox* m_pruefDatum = nullptr;
  CRecentComboBox* m_pruefKoernung = nullptr;
  CSollListCtrl_eineAnford* m_sollListe = nullptr;
  std::string m_schluessel;
};
