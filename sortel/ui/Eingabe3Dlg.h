#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

class QLineEdit;

namespace kalmora {

// "Eingabe": one free text, white space at both ends cut.
class CEingabe3Dlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CEingabe3Dlg(QWidget* parent = nullptr);
  void SetzeWert(const std::string& wert) { m_wert = wert; }
  const std::string& Wert() const { return m_wert; }
  QLineEdit* Feld() const { return m_feld; }
  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  std::string m_wert;
  QLineEdit* m_feld = nullptr;
};

}  // namespace kalmora
