#pragma once
#include "common/ui/KalmoraDialog.h"
#include "werk/zeugnis/ZeugnisEinstellungen.h"

class QDateEdit;
class QLineEdit;

namespace kalmora {

// "Deckblattdaten für Prüfbericht / Befund": date, place and participants of the sampling.
class CDeckblattZeugnisDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CDeckblattZeugnisDlg(QWidget* parent = nullptr);

  // In, and out after OK; "Abbrechen" leaves them as given. The date is "%Y%m%d".
  Deckblatt m_werte;

  QDateEdit* DatumFeld() const { return m_datum; }
  QLineEdit* OrtFeld() const { return m_ort; }
  QLineEdit* TeilnehmerFeld() const { return m_teilnehmer; }

  void accept() override;

 private:
  void OnInitDialog() override;

  QDateEdit* m_datum = nullptr;
  QLineEdit* m_ort = nullptr;
  QLineEdit* m_teilnehmer = nullptr;
};

}  // namespace kalmora
