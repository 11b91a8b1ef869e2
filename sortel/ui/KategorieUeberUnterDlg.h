#pragma once
#include <filesystem>
#include <string>

#include "common/ui/KalmoraDialog.h"

namespace kalmora {

class CKategorieListBox;

// "Kategoriepräfix auswählen": the grading category of the under-/oversize requirement from
// "#kat_unterueberpraefix"; the rest of the cell after its first "|" is kept.
class CKategorieUeberUnterDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CKategorieUeberUnterDlg(const std::filesystem::path& systemDaten, QWidget* parent = nullptr);
  void SetzeWert(const std::string& wert) { m_wert = wert; }
  const std::string& Wert() const { return m_wert; }
  CKategorieListBox* Liste() const { return m_liste; }
  void accept() override;

 protected:
  void OnInitDialog() override;
  // The items of the file; false when it cannot be used.
  bool LadePraefixe(std::vector<std::string>& eintraege) const;
  int GewaehlteZeile() const;
  // Zwischensieb: the whole value is the item; an empty selection is allowed.
  bool m_ganzerWert = false;
  std::string m_datei;
  std::filesystem::path m_systemDaten;
  std::string m_wert;
  // The row chosen at the opening (-1: none): left so, the stored value stays.
  int m_anfang = -1;
  CKategorieListBox* m_liste = nullptr;
};

// "Zwischensiebekategorie": an intermediate-sieve category from "#kat_zwischensieb".
class CZwSiebeKategorieDlg : public CKategorieUeberUnterDlg {
  Q_OBJECT
 public:
  CZwSiebeKategorieDlg(const std::filesystem::path& systemDaten, QWidget* parent = nullptr);
};

}  // namespace kalmora
