#pragma once
#include <memory>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/basis/MaterialDaten.h"

class QLineEdit;
class QPushButton;

namespace kalmora {

class CRestrictEdit;
class CWerkSitzung;

// "Neue Labornummer": the number and the material of a new lab number; also used to give a lab
// number another material ("Material aktualisieren", new flag clear) and to duplicate one
// (duplicate flag set).
class CLaborNrNeuDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // `sitzung` is the open plant (borrowed): its lab numbers and materials.
  explicit CLaborNrNeuDlg(const CWerkSitzung& sitzung, QWidget* parent = nullptr);
  ~CLaborNrNeuDlg() override;

  // Set by the caller before the dialog runs; read after OK.
  std::string m_laborNummer;
  std::string m_interneBezeichnung;
  std::string m_druckBezeichnung;
  // Set: the number can be entered and one the plant already has is refused.
  bool m_neu = true;
  // Set: the material comes with the duplicated lab number and cannot be chosen.
  bool m_duplikat = false;
  // The material picked; the caller takes it after OK (std::move), else the dialog frees it.
  std::unique_ptr<CMaterialDaten> m_material;

  CRestrictEdit* LaborNrEdit() const { return m_laborNrEdit; }
  QLineEdit* InternEdit() const { return m_internEdit; }
  QLineEdit* DruckEdit() const { return m_druckEdit; }
  QPushButton* MaterialButton() const { return m_materialButton; }
  QPushButton* OkButton() const { return m_ok; }

  // "Auswählen / Ändern": runs the material picker.
  void OnMaterialAuswaehlen();
  void accept() override;

 private:
  // Runs once, when the dialog is first shown, after the caller set the members.
  void OnInitDialog() override;
  void OnOK();
  void HoleWerte();
  void ZeigeWerte();

  const CWerkSitzung& m_sitzung;
  CRestrictEdit* m_laborNrEdit = nullptr;
  QLineEdit* m_internEdit = nullptr;
  QLineEdit* m_druckEdit = nullptr;
  QPushButton* m_materialButton = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace kalmora
