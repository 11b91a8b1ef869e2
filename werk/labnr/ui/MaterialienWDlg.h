#pragma once
#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "werk/basis/MaterialListe.h"

class QPushButton;
class QTreeWidget;

namespace kalmora {

// "Material auswählen": lists the open plant's materials in the material program's order and
// hands back a copy of the chosen one.
class CMaterialienWDlg : public QDialog {
  Q_OBJECT
 public:
  // The materials of plant `werkId` in the data folder.
  CMaterialienWDlg(std::filesystem::path datenOrdner, std::string werkId, QWidget* parent = nullptr);
  ~CMaterialienWDlg() override;

  // After OK: the chosen material (a copy the caller takes over); none after Cancel.
  std::unique_ptr<CMaterialDaten> NimmErgebnis() { return std::move(m_ergebnis); }
  const CMaterialDaten* Ergebnis() const { return m_ergebnis.get(); }

  QTreeWidget* Liste() const { return m_liste; }
  QPushButton* AuswaehlenButton() const { return m_auswaehlen; }

  // Reads the materials into the list (behind the wait box), in the order of the order file.
  void LadeWerkMaterialien();

  void accept() override;
  void reject() override;

 private:
  void OnInitDialog();
  void OnOK();

  std::filesystem::path m_datenOrdner;
  std::string m_werkId;
  MaterialZeilen m_zeilen;  // the rows' materials, owned here; item data is the index
  std::unique_ptr<CMaterialDaten> m_ergebnis;
  QTreeWidget* m_liste = nullptr;
  QPushButton* m_auswaehlen = nullptr;
};

}  // namespace kalmora
