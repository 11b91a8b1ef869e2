#pragma once
#include <array>

#include "werk/kornung/Fliesskoeffizient.h"
#include "werk/kornung/ui/DialogLabNr.h"
#include "werk/kornung/ui/GeoDialogDaten.h"

class QLineEdit;

namespace kalmora {

class CSollListCtrl_eineAnford;
class CZahlHinweis;

// "Fließkoeffizient": five flow times corrected by the reference test sample; their mean Ecs is
// judged by the requirement list.
class CGeo_FliesskoeffDlg : public CDialogLabNr {
  Q_OBJECT
 public:
  CGeo_FliesskoeffDlg(bool nurLesen, GeoDialogDaten daten, QWidget* parent = nullptr);

  const GeoDialogDaten& Ausgabe() const { return m_daten; }
  QLineEdit* Gemessen(int i) const { return m_gemessen.at(static_cast<std::size_t>(i)); }
  QLineEdit* Ecse() const { return m_ecse; }
  QLineEdit* Ecs() const { return m_ecs; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void Lese();
  void Zeige();
  void Neuberechnung();

  GeoDialogDaten m_daten;
  FliesskoeffizientWerte m_werte;
  CSollListCtrl_eineAnford* m_sollListe;
  std::array<QLineEdit*, 5> m_gemessen, m_korrigiert;
  QLineEdit* m_referenzsand;
  QLineEdit* m_ecse;
  QLineEdit* m_ecs;
  QLineEdit* m_rohdichte;
  CZahlHinweis* m_hinweis;
};

}  // namespace kalmora
