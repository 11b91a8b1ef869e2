#pragma once
#include "common/ui/KalmoraDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kalmora {

class CMaterialDaten;
class CComboTextStore;
class CEditListCtrl;
class CSuperListCtrl;
struct SortelDaten;

// "Materialdefinition": one material's general keys, its sieves and plant-typical composition,
// and its requirements per regulation in two grids (geometry; physics, chemistry, filler, sand).
// Works on the caller's copy of the record; writes no material file.
class CMaterialDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // `comboTexte`: the program's remembered texts, which the range and application-area inputs
  // offer and extend (borrowed).
  CMaterialDlg(SortelDaten& daten, CComboTextStore& comboTexte, CMaterialDaten& material, QWidget* parent = nullptr);
  ~CMaterialDlg() override;

  // The sieve step and the composition step (the buttons "bearbeiten").
  void OnSiebe();
  void OnKornzusammensetzung();
  void SetzeBreiteNichtRelevanter(bool schmal);

  CEditListCtrl* GeometrieGrid() const { return m_geometrie; }
  CEditListCtrl* PhysikGrid() const { return m_physik; }
  // A click on a regulation cell of a grid: opens the cell's editor and takes its result.
  void BearbeiteZelle(CEditListCtrl* grid, int zeile, int vorschrift, const QPoint& punkt);
  QTabWidget* Tabs() const { return m_tabs; }

  void accept() override;
  void done(int r) override;

 protected:
  void OnInitDialog() override;

 private:
  void ZeigeSiebe();
  void WechsleSeite(int seite);
  void BaueGrid(CEditListCtrl* grid);
  void SchalteRelevanz(int vorschrift);
  // Asks before saving a material without sieves or regulations; true: save.
  bool FrageNachFehlendem();
  std::string MaterialSchluessel() const;

  SortelDaten& m_daten;
  CComboTextStore& m_comboTexte;
  CMaterialDaten& m_material;

  QLineEdit* m_bezeichnung = nullptr;
  QLineEdit* m_gesteinsart = nullptr;
  QLineEdit* m_druckname = nullptr;
  QLineEdit* m_basisturm = nullptr;
  QLineEdit* m_siebturm = nullptr;
  QLabel* m_dD = nullptr;
  QLineEdit* m_zusammensetzung = nullptr;
  QComboBox* m_kgvDin = nullptr;
  QPlainTextEdit* m_abgeleitet = nullptr;
  QTabWidget* m_tabs = nullptr;
  CEditListCtrl* m_geometrie = nullptr;
  CEditListCtrl* m_physik = nullptr;
  bool m_geschlossen = false;
};

}  // namespace kalmora
