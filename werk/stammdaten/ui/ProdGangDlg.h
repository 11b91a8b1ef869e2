#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

class QPlainTextEdit;

namespace kalmora {

// "Beschreibung des Produktionsganges": a free text with several lines ("RC_PRODGANG").
class CProdGangDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  struct Ausgabe {
    std::string wert;  // stored form, "{{CR}}" for line breaks
  };
  explicit CProdGangDlg(const std::string& wert, QWidget* parent = nullptr);

  const Ausgabe& Ergebnis() const { return m_ergebnis; }
  QPlainTextEdit* TextEdit() const { return m_edit; }
  void accept() override;

 private:
  void OnInitDialog() override;

  std::string m_eingabe;
  Ausgabe m_ergebnis;
  QPlainTextEdit* m_edit = nullptr;
};

}  // namespace kalmora
