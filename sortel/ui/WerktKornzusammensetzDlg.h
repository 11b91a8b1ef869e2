#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

class QLineEdit;
class QTreeWidget;

namespace kalmora {

// "werktypische Kornzusammensetzung": the plant-typical passing per sieve of the sieve tower.
class CWerktKornzusammensetzDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CWerktKornzusammensetzDlg(const std::string& siebturm, const std::string& wert, QWidget* parent = nullptr);
  ~CWerktKornzusammensetzDlg() override;

  // "sieve passing|..." after OK.
  const std::string& Wert() const { return m_wert; }

  // "<- übernehmen": the typed passing into the selected row; one that is no number or no passing
  // is refused with a message.
  void Uebernehmen();

  QTreeWidget* Liste() const { return m_liste; }
  QLineEdit* Durchgang() const { return m_durchgang; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void ZeileGewaehlt();

  std::string m_siebturm;
  std::string m_wert;
  QTreeWidget* m_liste = nullptr;
  QLineEdit* m_sieb = nullptr;
  QLineEdit* m_durchgang = nullptr;
};

}  // namespace kalmora
