#pragma once
#include <QString>
#include <array>

#include "common/ui/KalmoraDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kalmora {

class CZahlHinweis;

// " Grafik anpassen": the axis ranges of the Proctor chart, automatic or typed.
class CProctorGrafikAnpassenDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CProctorGrafikAnpassenDlg(QWidget* parent = nullptr);

  int m_modus = 0;  // 0 "automatisch", 1 "manuell"
  // x from, x to, y from, y to.
  std::array<QString, 4> m_bereich;

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void LeseFelder();
  void ZeigeFelder();
  void SetzeFreigabe();
  void Formatiere();

  QRadioButton* m_automatisch;
  QRadioButton* m_manuell;
  std::array<QLineEdit*, 4> m_edits{};
  std::array<QLabel*, 4> m_labels{};
  CZahlHinweis* m_zahlHinweis = nullptr;
};

}  // namespace kalmora
