#pragma once
#include "common/ui/KalmoraDialog.h"
#include "werk/stammdaten/Stammdaten.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kalmora {

class CComboTextStore;
class CRecentComboBox;

// "Angaben ändern": the plant's names, people, certification, material and flags.
class CAenderDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // `comboTexte` (borrowed): the plant's remembered texts behind the two combo boxes.
  CAenderDlg(const AenderAngaben& eingabe, CComboTextStore& comboTexte, QWidget* parent = nullptr);

  // Filled after OK (the environmental basis in its stored form).
  const AenderAngaben& Ergebnis() const { return m_werte; }

  QLineEdit* Edit(const char* objektName) const;
  CRecentComboBox* PetrogrTypCombo() const { return m_petrogrTyp; }
  CRecentComboBox* MaterialCombo() const { return m_material; }
  QComboBox* RcWerkCombo() const { return m_rcWerk; }
  QPlainTextEdit* UmweltEdit() const { return m_umwelt; }
  QLabel* UmweltLabel() const { return m_umweltLabel; }
  QCheckBox* TpGesteinBox() const { return m_tpGestein; }
  void accept() override;

 private:
  void OnInitDialog() override;
  void ZeigeUmwelt();

  AenderAngaben m_werte;
  CComboTextStore& m_comboTexte;
  QLineEdit* m_name = nullptr;
  CRecentComboBox* m_petrogrTyp = nullptr;
  QLineEdit* m_handelsname = nullptr;
  QLineEdit* m_wbkBeauftragter = nullptr;
  QLineEdit* m_wbkIntern = nullptr;
  QLineEdit* m_wbkInternAdresse = nullptr;
  QLineEdit* m_wbkExtern = nullptr;
  QLineEdit* m_wbkExternAdresse = nullptr;
  QLineEdit* m_zertStelle = nullptr;
  QLineEdit* m_zertCode = nullptr;
  CRecentComboBox* m_material = nullptr;
  QComboBox* m_rcWerk = nullptr;
  QLabel* m_umweltLabel = nullptr;
  QPlainTextEdit* m_umwelt = nullptr;
  QCheckBox* m_tpGestein = nullptr;
};

}  // namespace kalmora
