#pragma once
#include <QDate>
#include <string>

#include "common/ui/KalmoraDialog.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace kalmora {

// "Allgemeine Angaben": the general data of one lab number (sampling date and place, declaration,
// repeat test). The caller moves the values into and out of the record.
class CLaborNrAllgemeinesDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // `hubTitel` is the caption of the lab number open in the hub; the dialog's caption ends with it.
  explicit CLaborNrAllgemeinesDlg(QString hubTitel, QWidget* parent = nullptr);

  // Set by the caller before the dialog runs; read after OK.
  QDate m_probenahmeDatum = QDate::currentDate();
  std::string m_entnahmestelle;
  std::string m_deklaration;
  bool m_deklarationZeigen = false;  // the declaration is shown only for recycling plants
  int m_wiederholungspruefung = 0;   // 0 or 1
  // "0" after OK.
  std::string m_status;

  QDateEdit* DatumEdit() const { return m_datum; }
  QLineEdit* StelleEdit() const { return m_stelle; }
  QLineEdit* DeklarationEdit() const { return m_deklarationEdit; }
  QCheckBox* WiederholungCheck() const { return m_wiederholung; }

  void accept() override;

 private:
  // Runs once, when the dialog is first shown, after the caller set the members.
  void OnInitDialog() override;
  void OnOK();

  QString m_hubTitel;
  QDateEdit* m_datum = nullptr;
  QLineEdit* m_stelle = nullptr;
  QLabel* m_deklarationLabel = nullptr;
  QLineEdit* m_deklarationEdit = nullptr;
  QCheckBox* m_wiederholung = nullptr;
};

}  // namespace kalmora
