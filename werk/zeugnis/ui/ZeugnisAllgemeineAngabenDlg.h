#pragma once
#include <array>
#include <string>

#include "common/ui/KalmoraDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kalmora {

class CRecentComboBox;
class CWerkSitzung;

// "Allgemeine Angaben, Beurteilung und Unterschriften" of one regulation's report: the 21-field
// value of the general statements.
class CZeugnisAllgemeineAngabenDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CZeugnisAllgemeineAngabenDlg(CWerkSitzung& sitzung, QWidget* parent = nullptr);

  // In, and out after OK.
  std::string m_wert;

  QCheckBox* Konformitaet() const { return m_konformitaet; }
  // The combo of a field (1, 2, 4 .. 15, 19); null for the others.
  CRecentComboBox* Combo(int feld) const;
  QPlainTextEdit* Edit(int feld) const;  // 3, 16, 20
  QComboBox* UnterschriftLinks() const { return m_links; }
  QComboBox* UnterschriftRechts() const { return m_rechts; }
  QPushButton* UnterschriftenButton() const { return m_unterschriften; }

  void OnUnterschriftenBearbeiten();
  void accept() override;

 private:
  void OnInitDialog() override;
  void AktualisiereFreigabe();
  void FuelleUnterschriften();
  static void WaehleUnterschrift(QComboBox* liste, const QString& text);

  CWerkSitzung& m_sitzung;
  QCheckBox* m_konformitaet = nullptr;
  std::array<CRecentComboBox*, 21> m_combos{};
  std::array<QLabel*, 21> m_labels{};
  QPlainTextEdit* m_institution = nullptr;
  QPlainTextEdit* m_beurteilung = nullptr;
  QPlainTextEdit* m_bemerkungen = nullptr;
  QComboBox* m_links = nullptr;
  QComboBox* m_rechts = nullptr;
  QPushButton* m_unterschriften = nullptr;
};

}  // namespace kalmora
