#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/KalmoraDialog.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace kalmora {

class CMaterialDaten;

// "Sollkurven auswählen für das Kornsummendiagramm": the shipped target curves made for the
// material's d/D; at most one general and one MDV curve, both of one designation.
class CSollkurvenDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CSollkurvenDlg(const std::filesystem::path& systemDaten, const CMaterialDaten& material, QWidget* parent = nullptr);
  ~CSollkurvenDlg() override;

  // Reads the curve file; false when it cannot be read (the dialog is then not opened).
  bool LadeSollkurven();

  void SetzeWert(const std::string& wert) { m_wert = wert; }
  const std::string& Wert() const { return m_wert; }

  QTreeWidget* Liste() const { return m_liste; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void ZeileGeaendert(QTreeWidgetItem* item);
  std::vector<bool> Gewaehlt() const;

  std::filesystem::path m_systemDaten;
  const CMaterialDaten& m_material;
  std::vector<std::string> m_bloecke;
  std::string m_wert;
  QTreeWidget* m_liste = nullptr;
  bool m_bereit = false;
};

}  // namespace kalmora
