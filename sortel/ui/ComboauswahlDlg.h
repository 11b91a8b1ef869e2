#pragma once
#include <map>
#include <string>
#include <vector>

#include "common/ui/KalmoraDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmora {

class CMultiStatic;

// The requirement type of the material composition, with a category per constituent for the
// ARS type.
class CComboauswahlDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CComboauswahlDlg(const std::vector<std::string>& kategorieTexte, const std::map<std::string, std::string>& arten,
                   QWidget* parent = nullptr);
  void SetzeEingabe(const std::string& wert, const std::string& zeilenTitel, const std::string& schluessel,
                    const std::string& vorschriftId);
  const std::string& Wert() const { return m_wert; }
  QComboBox* Typ() const { return m_typ; }
  QPushButton* Knopf(int i) const { return m_knoepfe[static_cast<std::size_t>(i)]; }
  void accept() override;
  // The picker of one constituent (a test seam; normally run modally).
  void WaehleBestandteil(int i);

 protected:
  void OnInitDialog() override;

 private:
  void Aktualisiere();

  const std::vector<std::string>& m_texte;
  const std::map<std::string, std::string>& m_arten;
  std::string m_wert;
  std::string m_zeilenTitel;
  std::string m_schluessel;
  std::string m_vorschriftId;
  // The choice and value at the opening: unchanged at OK, the stored value stays.
  int m_anfangTyp = -1;
  std::string m_anfangWert;
  QComboBox* m_typ = nullptr;
  std::vector<QLabel*> m_labels;
  std::vector<QPushButton*> m_knoepfe;
  std::vector<CMultiStatic*> m_kategorien;
};

}  // namespace kalmora
