#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/basis/Vorschrift.h"

class CComboTextStore;
class CMaterialDaten;
class CMultiStatic;
class CRecentComboBox;
class MyEdit;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// Base of every test-result dialog: the remark of up to 8 lines with its history of earlier
// remarks, the long name and title of the test, and read-only mode. It also carries what the
// lab-number hub hands in and reads back, so the hub treats every test dialog alike:
//
//   dlg.SetzePruefverfahren(zeile); dlg.SetzeNurLesen(nurLesen); dlg.SetzeErgebnis(gespeichert);
//   dlg.SetzeMaterial(&material); dlg.SetzeVorschriften(&vorschriften); dlg.SetzeComboTexte(&texte);
//   if (dlg.exec() == QDialog::Accepted) store dlg.Ergebnis(), dlg.ErgebnisListe(), dlg.Status();
//
// A dialog opened read-only never ends with Accepted.
class CBemDialog : public CKalmoraDialog {
  Q_OBJECT
 public:
  // `dialogId` names the dialog's layout (145 the standard dialog); the layout is built by the
  // concrete dialog. Without `mitBemerkungsVerlauf` there is no history combo.
  CBemDialog(int pruefNr, int dialogId, QWidget* parent = nullptr, bool mitBemerkungsVerlauf = true);
  ~CBemDialog() override;

  // Set before the run.
  // The catalogue's test line (FormatierePruefverfahren).
  void SetzePruefverfahren(const std::string& zeile) { m_pruefverfahren = zeile; }
  void SetzeNurLesen(bool nurLesen) { m_nurLesen = nurLesen; }
  // The stored result of the test ("" when there is none).
  void SetzeErgebnis(const std::string& ergebnis) { m_ergebnis = ergebnis; }
  // Borrowed from the lab number for the run.
  void SetzeMaterial(const CMaterialDaten* material) { m_material = material; }
  void SetzeVorschriften(const VorschriftenListe* vorschriften) { m_vorschriften = vorschriften; }
  // The program's remembered combo texts (borrowed); without them nothing is remembered.
  void SetzeComboTexte(CComboTextStore* texte) { m_comboTexte = texte; }

  // Read after the run ended with Accepted.
  // The new result text with its placeholders.
  const std::string& Ergebnis() const { return m_ergebnis; }
  // The result filled per regulation: "<¿<" id "¿" text ">¿>" for each.
  const std::string& ErgebnisListe() const { return m_ergebnisListe; }
  // "0", "1", "2" or "9".
  const std::string& Status() const { return m_status; }

  int PruefNr() const { return m_pruefNr; }
  int DialogId() const { return m_dialogId; }
  const std::string& Pruefverfahren() const { return m_pruefverfahren; }
  bool NurLesen() const { return m_nurLesen; }
  // Remark lines joined by "|".
  const std::string& Bemerkung() const { return m_bemerkung; }

  // OK runs OnOK, unless the dialog is read-only.
  void accept() override;
  // A read-only dialog turns Accepted into Rejected.
  void done(int r) override;

 protected:
  // Fills the controls; runs once when the dialog is first shown (the hub sets the members
  // between construction and the run).
  void OnInitDialog() override;
  // Members to controls (speichern false) or controls to members (true).
  virtual void DoDataExchange(bool speichern);
  void UpdateData(bool speichern) { DoDataExchange(speichern); }
  // Takes the data from the controls and closes with Accepted. Concrete dialogs build their
  // result first, then call this.
  virtual void OnOK();
  // Default entries of the remark history ("|" between entries, ";" a line break in one); set
  // before OnInitDialog runs.
  void SetzeStandardBemerkungen(const std::string& liste) { m_standardBemerkungen = liste; }

  bool eventFilter(QObject* watched, QEvent* event) override;

  // Controls the concrete dialog places in its layout.
  CMultiStatic* m_langname = nullptr;
  QLabel* m_bemerkungLabel = nullptr;
  MyEdit* m_bemerkungEdit = nullptr;
  CRecentComboBox* m_bemerkungsVerlauf = nullptr;  // nullptr without a history
  QDialogButtonBox* m_knoepfe = nullptr;
  QPushButton* m_okKnopf = nullptr;

  const int m_maxZeilen;
  const int m_pruefNr;
  const int m_dialogId;
  std::string m_bemerkung;
  std::string m_standardBemerkungen;
  bool m_hatVerlauf = false;
  std::string m_pruefverfahren;
  bool m_nurLesen = false;

  std::string m_ergebnis;
  std::string m_ergebnisListe;
  std::string m_status;
  const CMaterialDaten* m_material = nullptr;
  const VorschriftenListe* m_vorschriften = nullptr;
  CComboTextStore* m_comboTexte = nullptr;

 private:
};
