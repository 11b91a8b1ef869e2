#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

class QPlainTextEdit;

namespace kalmora {

// "Bemerkung": the free remark of the geometric tests, line breaks stored as "{{CR}}".
class CGeo_BemerkungDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CGeo_BemerkungDlg(const std::string& hubTitel, std::string text, QWidget* parent = nullptr);

  // The remark as stored; after OK the new one.
  const std::string& Text() const { return m_text; }
  QPlainTextEdit* Feld() const { return m_feld; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  std::string m_text;
  QPlainTextEdit* m_feld;
};

}  // namespace kalmora
