#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "sortel/Anforderungseingabe.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kalmora {

// "Siebanforderungen": a requirement on the passing at one sieve or between two sieves.
class CAllgSiebanforderungDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CAllgSiebanforderungDlg(const std::string& siebturm, bool immerGeoSeite, bool zweiSiebe, QWidget* parent = nullptr);
  void SetzeWert(const std::string& wert) { m_wert = wert; }
  const std::string& Wert() const { return m_wert; }

  QComboBox* Sieb1() const { return m_sieb1; }
  QComboBox* Sieb2() const { return m_sieb2; }
  QComboBox* Operator() const { return m_operator; }
  QLineEdit* Unten() const { return m_unten; }
  QLineEdit* WertFeld() const { return m_wertFeld; }
  QCheckBox* Keine() const { return m_keine; }
  QCheckBox* GeoSeite() const { return m_geo; }
  QCheckBox* Grafik() const { return m_grafik; }
  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void Aktualisiere();
  Siebanforderung AusFeldern() const;

  bool m_immerGeoSeite;
  bool m_zweiSiebe;
  std::string m_wert;
  // The fields as the dialog opened: a stored requirement left so is kept, checked or not.
  Siebanforderung m_anfang;
  QComboBox* m_sieb1 = nullptr;
  QComboBox* m_sieb2 = nullptr;
  QLabel* m_sieb2Label = nullptr;
  QComboBox* m_operator = nullptr;
  QLineEdit* m_unten = nullptr;
  QLabel* m_untenLabel = nullptr;
  QLineEdit* m_wertFeld = nullptr;
  QCheckBox* m_keine = nullptr;
  QCheckBox* m_geo = nullptr;
  QCheckBox* m_grafik = nullptr;
  QWidget* m_eingabe = nullptr;
};

}  // namespace kalmora
