#pragma once
#include <map>
#include <string>
#include <vector>

#include <QStringList>

#include "common/ui/KalmoraDialog.h"
#include "sortel/Anforderungseingabe.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kalmora {

class CKategorieListBox;

// "Kategorie oder Anforderung auswählen": a category or requirement of one test property for one
// regulation, from the category texts, with its placeholders filled.
class CKategorieDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CKategorieDlg(const std::vector<std::string>& kategorieTexte, const std::map<std::string, std::string>& arten,
                QWidget* parent = nullptr);

  void SetzeEingabe(const std::string& testSchluessel, const std::string& vorschriftId, const std::string& wert,
                    const std::string& zeilenTitel);
  const std::string& Wert() const { return m_wert; }

  QComboBox* Arten() const { return m_arten; }
  CKategorieListBox* Kategorien() const { return m_kategorien; }
  CKategorieListBox* Anforderungen() const { return m_anforderungen; }
  QLineEdit* Xxx() const { return m_xxx; }
  QLineEdit* Yyy() const { return m_yyy; }
  QLineEdit* Zzz() const { return m_zzz; }
  QCheckBox* NurErmitteln() const { return m_nurErmitteln; }
  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void FuelleListen();
  void AktualisierePlatzhalter();
  void ZeigeListen();
  // Every choice of the dialog: unchanged since the opening, the stored value stays.
  QStringList Zustand() const;

  const std::vector<std::string>& m_texte;
  const std::map<std::string, std::string>& m_artNamen;
  std::string m_testSchluessel;
  std::string m_vorschriftId;
  std::string m_wert;
  std::string m_zeilenTitel;
  KategorieAngebot m_angebot;
  QStringList m_anfang;

  QComboBox* m_arten = nullptr;
  QLabel* m_schluessel = nullptr;
  CKategorieListBox* m_kategorien = nullptr;
  CKategorieListBox* m_anforderungen = nullptr;
  QLineEdit* m_xxx = nullptr;
  QLineEdit* m_yyy = nullptr;
  QLineEdit* m_zzz = nullptr;
  QCheckBox* m_nurErmitteln = nullptr;
};

}  // namespace kalmora
