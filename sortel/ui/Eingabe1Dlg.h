#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

class QLabel;

namespace kalmora {

class CComboTextStore;
class CRecentComboBox;

// "Eingabe" of a range or value, and "Anwendungsbereiche": an editable combo box offering the
// texts remembered under one key; the text is remembered on OK.
class CEingabe1Dlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CEingabe1Dlg(CComboTextStore& store, const std::string& schluessel, QWidget* parent = nullptr);
  void SetzeWert(const std::string& wert) { m_wert = wert; }
  const std::string& Wert() const { return m_wert; }
  CRecentComboBox* Combo() const { return m_combo; }
  void accept() override;

 protected:
  void OnInitDialog() override;
  void SetzeHinweis(const QString& text);

 private:
  std::string m_wert;
  // Undersize and oversize cells hold a condition the grading check reads; other texts are free.
  bool m_bedingung = false;
  // The condition as the dialog opened with it: left so, the stored text stays as it is.
  QString m_gezeigt;
  CRecentComboBox* m_combo = nullptr;
  QLabel* m_hinweis = nullptr;
};

// "Anwendungsbereiche" of the cover page, remembered under "ANWENDUNGSBEREICHE".
class CAnwBereichDlg : public CEingabe1Dlg {
  Q_OBJECT
 public:
  CAnwBereichDlg(CComboTextStore& store, QWidget* parent = nullptr);
};

}  // namespace kalmora
