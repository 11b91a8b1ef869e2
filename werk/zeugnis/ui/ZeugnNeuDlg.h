#pragma once
#include <QString>
#include <functional>
#include <string>

#include "common/ui/KalmoraDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kalmora {

class CRestrictEdit;

// "Neuer Prüfbericht": asks for the number of a new report for a client.
class CZeugnNeuDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CZeugnNeuDlg(QWidget* parent = nullptr);

  std::string m_auftraggeberNummer;
  std::string m_nummer;
  std::string m_zeugnisNummer;  // the result: client number "/" number "-#/" year
  int m_jahrIndex = -1;
  std::string m_auftraggeberAnzeige;
  std::string m_auftraggeberAdresse;  // the input: an address line of the client file

  // Runs the client picker and gives the chosen address line; null leaves "auswählen" disabled.
  std::function<bool(QWidget* eltern, std::string& adresse)> m_waehleAuftraggeber;

  QPlainTextEdit* AdressFeld() const { return m_adresse; }
  QPushButton* AuswaehlenButton() const { return m_auswaehlen; }
  CRestrictEdit* NummerFeld() const { return m_nummerEdit; }
  QComboBox* JahrFeld() const { return m_jahr; }
  QLineEdit* ZeugnisNummerFeld() const { return m_zeugnisNummerEdit; }

  void accept() override;

 private:
  void OnInitDialog() override;
  void SetzeAuftraggeber(const std::string& adresse);
  void BaueNummer();
  void OnAuswaehlen();

  QPlainTextEdit* m_adresse = nullptr;
  QPushButton* m_auswaehlen = nullptr;
  QLineEdit* m_kunde = nullptr;
  CRestrictEdit* m_nummerEdit = nullptr;
  QComboBox* m_jahr = nullptr;
  QLineEdit* m_zeugnisNummerEdit = nullptr;
};

}  // namespace kalmora
