#pragma once
#include "werk/kornung/ui/DialogLabNr.h"
#include "werk/kornung/ui/GeoDialogDaten.h"

class QCheckBox;
class QLineEdit;

namespace kalmora {

class CMonatComboBox;
class CSollListCtrl_eineAnford;
class CZahlHinweis;

// The geometric dialogs with one measured share (shape index, flakiness, shell content): the
// share as typed, judged rounded once to a whole number by the requirement list against every
// regulation that asks for it; the share may come from a calculation sheet.
class CGeoEinzelwertDlg : public CDialogLabNr {
  Q_OBJECT
 public:
  // How the three differ.
  struct Art {
    int pruefNr;
    const char* kategorieSchluessel;  // the material's requirement key
    const char* satzSchluessel;       // the record key
    const char* rohSchluessel;        // the raw data of the sheet
    const char* beschriftung;         // beside the share
    const char* einheit;
    bool mitDatum;  // month combo and "Berechnen" check box
  };

  CGeoEinzelwertDlg(const Art& art, bool nurLesen, GeoDialogDaten daten, QWidget* parent = nullptr);

  // After OK: the record, the raw data, the flag, the result list and the status.
  const GeoDialogDaten& Ausgabe() const { return m_daten; }
  QLineEdit* ErgebnisFeld() const { return m_ergebnis; }

  void accept() override;

 protected:
  void OnInitDialog() override;
  // Runs the calculation sheet on `rohdaten`; true after its OK with `ergebnis` set to what the
  // share becomes.
  virtual bool RechneBlatt(std::string& rohdaten, std::string& ergebnis) = 0;

 private:
  void Neuberechnung();
  void Zustand();
  void Berechne();
  std::string BoolSchluessel() const;

  const Art m_art;
  GeoDialogDaten m_daten;
  std::string m_rohdaten;
  CSollListCtrl_eineAnford* m_sollListe;
  QLineEdit* m_ergebnis;
  CZahlHinweis* m_hinweis;
  std::string m_wert;  // the share as last judged; "" while it is none or impossible
  CMonatComboBox* m_datum = nullptr;
  QCheckBox* m_berechnen = nullptr;
  QPushButton* m_rechenKnopf;
};

}  // namespace kalmora
