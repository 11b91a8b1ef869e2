#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

class QLineEdit;
class QPlainTextEdit;

namespace kalmora {

// "Texte zur Summenliniengrafik": the texts above and below the grading chart.
class CTexteGrafikDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CTexteGrafikDlg(const std::string& vorgabeOben, QWidget* parent = nullptr);
  void SetzeWert(const std::string& wert) { m_wert = wert; }
  const std::string& Wert() const { return m_wert; }
  QLineEdit* Oben() const { return m_oben; }
  QPlainTextEdit* Unten() const { return m_unten; }
  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  std::string m_vorgabeOben;
  std::string m_wert;
  QLineEdit* m_oben = nullptr;
  QPlainTextEdit* m_unten = nullptr;
};

}  // namespace kalmora
