#pragma once
#include <string>
#include <vector>

#include "common/ui/KalmoraDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kalmora {

// Base of the new-entry dialogs of the monthly value lists: month, year, a few values and their
// mean; OK only once month, year and every value are given. A value that is no number stays as
// typed and marked, and leaves the mean empty and OK off.
class CVerlaufsNeuDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // Filled after OK: the new entry.
  const std::string& Ergebnis() const { return m_ergebnis; }

  ~CVerlaufsNeuDlg() override;

  QComboBox* MonatCombo() const { return m_monat; }
  QComboBox* JahrCombo() const { return m_jahr; }
  QLineEdit* WertEdit(int i) const { return m_werte[i]; }
  QLineEdit* MittelEdit() const { return m_mittel; }
  QPushButton* OkButton() const { return m_ok; }

  // Normalises the typed values, shows the mean and enables OK.
  void OnValuesChanged();
  void accept() override;

 protected:
  CVerlaufsNeuDlg(int werte, const QString& werteLabel, QWidget* parent);
  virtual std::string Normiere(const std::string& text) const = 0;
  virtual std::string Mittel(const std::vector<std::string>& werte) const = 0;
  // The entry of year, month 1 to 12 and the values.
  virtual std::string Eintrag(const std::string& jahr, int monat, const std::vector<std::string>& werte) const = 0;

 private:
  void OnInitDialog() override;
  std::vector<std::string> Werte() const;
  bool Vollstaendig() const;

  std::string m_ergebnis;
  QComboBox* m_monat = nullptr;
  QComboBox* m_jahr = nullptr;
  std::vector<QLineEdit*> m_werte;
  QLineEdit* m_mittel = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace kalmora
