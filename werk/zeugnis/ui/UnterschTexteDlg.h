#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/KalmoraDialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kalmora {

// "Unterschriftentexte": the signature texts shared by all plants. Closing writes the list; what
// another user changed in the file meanwhile is kept.
class CUnterschTexteDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CUnterschTexteDlg(std::filesystem::path datenOrdner, QWidget* parent = nullptr);

  QListWidget* Liste() const { return m_liste; }
  QPushButton* Knopf(const char* name) const;

  void OnNeu();
  void OnBearbeiten();
  void OnLoeschen();
  // "Schließen", Escape and the close box.
  void reject() override;

 private:
  void OnInitDialog() override;
  std::vector<std::string> Eintraege() const;

  std::filesystem::path m_datei;
  std::vector<std::string> m_gelesen;  // the file as it was when the dialog opened
  bool m_unlesbar = false;             // it exists but could not be read: it is never written over
  QListWidget* m_liste = nullptr;
};

// "Unterschriftentext bearbeiten": the three lines of one signature text.
class CUnterschriftentextBearbeitenDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CUnterschriftentextBearbeitenDlg(QWidget* parent = nullptr);
  std::string m_zeile[3];
  void accept() override;

 private:
  void OnInitDialog() override;
  QLineEdit* m_edit[3] = {};
};

}  // namespace kalmora
