#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "sortel/Referenzdaten.h"
#include "sortel/Siebhilfen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;

namespace kalmora {

// The sieves of a material: a base tower, d and D; the derived sizes and the cut sieve tower.
class CSiebeDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CSiebeDlg(const BasisturmListe& basistuerme, const Nennkornsiebe& nennkornsiebe, QWidget* parent = nullptr);
  ~CSiebeDlg() override;

  // The material's base tower, sieve tower and sizes, before the dialog is shown.
  void SetzeEingabe(const std::string& basisturm, const std::string& siebturm, const SiebGroessen& groessen);

  const std::string& Basisturm() const { return m_basisturm; }
  const std::string& SiebturmText() const { return m_turm.turm; }
  const SiebGroessen& Groessen() const { return m_turm.groessen; }

  // Recomputes sizes, text and tower from the two lists and the base tower.
  void BerechneTurm();
  void SetzeZurueck();

  QTreeWidget* Basistuerme() const { return m_liste; }
  QComboBox* KleinD() const { return m_d; }
  QComboBox* GrossD() const { return m_D; }
  QCheckBox* AlleOberhalb2D() const { return m_alle; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void BasisturmGewaehlt();
  void ZeigeWerte();

  const BasisturmListe& m_basistuerme;
  const Nennkornsiebe& m_nennkornsiebe;
  std::string m_basisturm;
  std::string m_eingangsTurm;
  SiebGroessen m_eingangsGroessen;
  Siebturm m_turm;

  QTreeWidget* m_liste = nullptr;
  QComboBox* m_d = nullptr;
  QComboBox* m_D = nullptr;
  QLabel* m_siebturm = nullptr;
  QPlainTextEdit* m_abgeleitet = nullptr;
  QCheckBox* m_alle = nullptr;
};

}  // namespace kalmora
