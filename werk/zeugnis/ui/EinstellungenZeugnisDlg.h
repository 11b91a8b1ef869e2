/*
 * Declares the report-settings dialog. A caller sets m_werte and, where wanted,
 * m_bearbeiteVerteiler, runs the dialog and reads m_werte after OK. The button slots and widget
 * accessors are public. The widget pointers and the lookup maps are private and filled by the
 * constructor and OnInitDialog.
 */
#pragma once
#include <functional>
#include <map>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/zeugnis/ZeugnisEinstellungen.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace kalmora {

class CRecentComboBox;
class CWerkSitzung;

// "Einstellungen Prüfbericht/Befund": the settings of one regulation's report.
class CEinstellungenZeugnisDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // titel is only shown, read-only; vorschriftId becomes the suffix of the remembered-text keys.
  CEinstellungenZeugnisDlg(CWerkSitzung& sitzung, std::string titel, std::string vorschriftId,
                           QWidget* parent = nullptr);

  // In, and out after OK.
  ZeugnisEinstellungen m_werte;
  // Runs the distribution-list editor; null disables "Verteiler".
  std::function<bool(QWidget*, std::string&)> m_bearbeiteVerteiler;

  QTreeWidget* LabNrListe() const { return m_labNrListe; }
  QPushButton* Knopf(const char* name) const;
  QWidget* Feld(const char* name) const;

  // Move the selected lab number one row up or down within m_werte.labNummern.
  void OnRauf() { Verschiebe(-1); }
  void OnRunter() { Verschiebe(+1); }
  void OnAuswaehlen();
  void OnBeurteilung();
  void OnVerteiler();

  void accept() override;

 private:
  void OnInitDialog() override;
  void FuelleLabNrListe(int auswahl);
  void Verschiebe(int schritt);

  // Held by reference: the session must outlive the dialog.
  CWerkSitzung& m_sitzung;
  std::string m_titel;
  std::string m_id;
  // Keyed by lab number and filled in OnInitDialog; a number missing from them is listed without
  // year or material.
  std::map<std::string, std::string> m_material;
  std::map<std::string, std::string> m_jahr;

  QLineEdit* m_titelEdit = nullptr;
  QButtonGroup* m_art = nullptr;
  QComboBox* m_ueberwachung = nullptr;
  QCheckBox* m_erstpruefungAn = nullptr;
  CRecentComboBox* m_erstpruefung = nullptr;
  QLineEdit* m_teilnehmer = nullptr;
  QCheckBox* m_pruefgegenstaende = nullptr;
  QLineEdit* m_lagaDatum = nullptr;
  QLineEdit* m_lagaNr = nullptr;
  QLineEdit* m_chunDatum = nullptr;
  QLineEdit* m_chunNr = nullptr;
  QLineEdit* m_gesteinsart = nullptr;
  CRecentComboBox* m_zeitraumUeberw = nullptr;
  CRecentComboBox* m_zeitraumZul = nullptr;
  QPlainTextEdit* m_bemerkung = nullptr;
  QComboBox* m_leerseiten = nullptr;
  QLineEdit* m_anlagen = nullptr;
  QTreeWidget* m_labNrListe = nullptr;
  QCheckBox* m_siebturm = nullptr;
  QCheckBox* m_ohneTp = nullptr;
  QCheckBox* m_hwLaenderAn = nullptr;
  CRecentComboBox* m_hwLaender = nullptr;
  QCheckBox* m_hwZusatzAn = nullptr;
  CRecentComboBox* m_hwZusatz = nullptr;
};

}  // namespace kalmora
