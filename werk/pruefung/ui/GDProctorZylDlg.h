#pragma once
#include <array>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/pruefung/ProctorGeraeteliste.h"

class QComboBox;
class QLineEdit;

namespace kalmora {

class CZahlHinweis;

// "  Proctor": one cylinder of the device list with the presets of the forms A, B and C.
class CGD_ProctorZylDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CGD_ProctorZylDlg(QWidget* parent = nullptr);

  // In: the record to edit; out after OK: the record built from the fields.
  std::string m_satz;
  ZylinderWerte m_werte;
  int m_formIndex = -1;

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void LeseFelder();
  void ZeigeFelder();
  void OnForm(int index);
  void OnFeldVerlassen();

  // Name, d1, h1, drop height, rammer mass, layers, blows, largest grain, oversize, mass.
  std::array<QLineEdit*, 10> m_edits{};
  QComboBox* m_form;
  CZahlHinweis* m_zahlHinweis;
};

}  // namespace kalmora
