#pragma once
#include <QString>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/KalmoraDialog.h"
#include "werk/pruefung/ProctorGeraeteliste.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kalmora {

// The device list editor: maintains a list file (new, duplicate, change, delete) and hands back
// the record of the row chosen last ("Übernehmen"). List type 5, the Proctor cylinders, is the
// only one with a record editor.
class CGeraetedatenDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  static constexpr int kProctorZylinder = 5;

  explicit CGeraetedatenDlg(QWidget* parent = nullptr);

  int m_listenTyp = 0;
  std::string m_spaltenTitel;    // "|"-separated
  std::string m_spaltenBreiten;  // "|"-separated pixels
  std::filesystem::path m_datei;
  // The record of the row selected or edited last; read after OK.
  std::string m_gewaehlterSatz;

  QTreeWidget* Liste() const { return m_liste; }

 protected:
  void OnInitDialog() override;

 private:
  // Runs the record editor of the list type; -1 without one.
  int BearbeiteSatz(std::string& satz);
  // Applies the change to the file as it is now; the rows then show what the file holds, with the
  // changed row selected (after a delete the row at its place). A failure is shown.
  bool Uebernimm(const GeraetelisteAenderung& aenderung);
  // The change's reference to row `zeile`: its record and which of equal records it is.
  void Bezug(GeraetelisteAenderung& aenderung, int zeile) const;
  void ZeigeZeilen(int auswahl);
  int EinzigeAuswahl() const;
  void OnAuswahl();
  void OnNeu();
  void OnDuplizieren();
  void OnAendern();
  void OnLoeschen();

  std::vector<std::string> m_saetze;  // what the file held at the last read
  QTreeWidget* m_liste;
  std::array<QLabel*, 10> m_vorschau{};
};

}  // namespace kalmora
