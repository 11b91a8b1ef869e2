#pragma once
#include <array>
#include <optional>
#include <string>

#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/ui/DialogLabNr.h"
#include "werk/kornung/ui/GeoDialogDaten.h"

class QCheckBox;
class QLineEdit;

namespace kalmora {

class CComboTextStore;
class CSollListCtrl_eineAnford;
class CZahlHinweis;

// "Bruchflächigkeit": the shares of totally and partly crushed, other and totally rounded
// particles, typed or from the sheet of one or of several grain classes.
class CGeo_BruchflaechigkeitDlg : public CDialogLabNr {
  Q_OBJECT
 public:
  CGeo_BruchflaechigkeitDlg(bool nurLesen, GeoDialogDaten daten, CComboTextStore* comboTexte,
                            QWidget* parent = nullptr);

  const GeoDialogDaten& Ausgabe() const { return m_daten; }
  // 0 totally crushed, 1 partly, 2 other, 3 totally rounded, 4 sum.
  QLineEdit* Anteil(int i) const { return m_felder.at(static_cast<std::size_t>(i)); }
  QCheckBox* EineKlasse() const { return m_eineKlasse; }
  QCheckBox* MehrereKlassen() const { return m_mehrereKlassen; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  BruchAnteile Lese() const;
  void Zeige(const BruchAnteile& a);
  void Neuberechnung();
  void Zustand();
  void Berechne(int modus);

  GeoDialogDaten m_daten;
  CComboTextStore* m_comboTexte;
  std::string m_roh1, m_roh2;
  // The sheet's unrounded shares and the texts it showed for them; a share counts unrounded while
  // its field still shows that text.
  std::array<std::optional<double>, 3> m_genau{};
  std::array<std::string, 3> m_genauText;
  CSollListCtrl_eineAnford* m_sollListe;
  std::array<QLineEdit*, 5> m_felder;
  CZahlHinweis* m_hinweis;
  QCheckBox* m_eineKlasse;
  QCheckBox* m_mehrereKlassen;
  QPushButton* m_knopf1;
  QPushButton* m_knopf2;
};

}  // namespace kalmora
