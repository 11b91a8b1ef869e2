#pragma once
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <filesystem>
#include <string>

class QProcess;
class QPushButton;
class QTreeWidgetItem;

namespace kalmora {

class CVersionStatic;
class CWerkDaten;
class CWerkeListCtrl;

// "Werke": the plant list. Lists the plant files in one of three views (normal, archived,
// deleted), creates plants, opens one in the workbook, archives, deletes and restores plants by
// renaming their files.
class CWerkeDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CWerkeDlg(const std::filesystem::path& datenOrdner, QWidget* parent = nullptr);
  // Saves window position and column widths; a workbook started from here keeps running.
  ~CWerkeDlg() override;

  // Fills the list with the plant files of one extension ("werk", "werk.archiv", "werk.DELETED").
  void LadeWerke(const std::string& endung);
  // List style, buttons and title for the current view.
  void AktualisiereAnsicht();
  void GibWerkeFrei();

  void NeuesWerk();
  void OeffneWerk();
  void LoescheWerke();
  void ArchiviereWerke();
  void DearchiviereWerke();
  void WechsleAnsicht();
  // The window came to the front: re-reads the plant opened last, once.
  void OnActivate();

  int Ansicht() const { return m_ansicht; }
  CWerkeListCtrl* Liste() const { return m_liste; }
  const CWerkDaten* ZuletztGeoeffnet() const { return m_zuletztGeoeffnet; }
  // Test seam: the program started for a plant instead of "werk" beside this program.
  void SetzeWerkProgramm(const std::filesystem::path& programm) { m_werkProgramm = programm; }

 signals:
  // A started workbook has ended and its plant's row was read again.
  void WerkBeendet();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnInitDialog();
  void Anordnen();
  void StelleFensterPositionWiederHer();
  void SpeichereEinstellungen();
  // Archive (true) or delete the selected plants.
  void VerschiebeWerke(bool archivieren);
  void EntferneZeile(QTreeWidgetItem* zeile);
  void LiesZeileNeu(QTreeWidgetItem* zeile);
  QMessageBox::StandardButton Frage(const QString& text);
  void ZeigeFehler(const QString& text);

  std::filesystem::path m_datenOrdner;
  std::filesystem::path m_werkProgramm;
  CWerkeListCtrl* m_liste = nullptr;
  CVersionStatic* m_version = nullptr;
  QPushButton* m_neu = nullptr;            // 1001
  QPushButton* m_oeffnen = nullptr;        // 1002
  QPushButton* m_loeschen = nullptr;       // 1003
  QPushButton* m_archivieren = nullptr;    // 1005
  QPushButton* m_dearchivieren = nullptr;  // 1007
  QPushButton* m_ansichtKnopf = nullptr;   // 1008
  QPushButton* m_beenden = nullptr;
  QPushButton* m_info = nullptr;
  // Only an identity: the row of the plant opened last is found again by it.
  const CWerkDaten* m_zuletztGeoeffnet = nullptr;
  int m_ansicht = 0;
  int m_knopfBreite = 92;
  QList<QProcess*> m_prozesse;
};

}  // namespace kalmora
