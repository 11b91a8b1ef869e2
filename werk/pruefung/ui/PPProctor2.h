#pragma once
#include <QWidget>
#include <array>
#include <string>

#include "werk/pruefung/ProctorAuswertung.h"

class QLabel;

namespace kalmora {

class CProctorDiagrammFlaeche;

// The chart page of the Proctor worksheet ("Grafik"): the Proctor diagram above the result
// table. It keeps the chart lists the evaluation fills and the chart summary text.
class CPP_Proctor2 : public QWidget {
  Q_OBJECT
 public:
  // `datensatz` is the worksheet's record (borrowed).
  CPP_Proctor2(CProctorDatensatz& datensatz, QWidget* parent = nullptr);

  ProctorDiagrammDaten& Diagramm() { return m_diagramm; }
  const ProctorTabelle& Tabelle() const { return m_tabelle; }
  void ZeigeTabelle(const ProctorTabelle& tabelle);

  // Builds the chart summary, writes its fields to section 5 of the record, keeps it and draws
  // the chart anew.
  const std::string& BildeErgebnisText();
  const std::string& ErgebnisText() const { return m_ergebnisText; }
  void SetzeErgebnisText(std::string text) { m_ergebnisText = std::move(text); }

  // The axis dialog (the worksheet's button 201 on this tab).
  void OnGrafikAnpassen();

  CProctorDiagrammFlaeche* Flaeche() const { return m_flaeche; }

 private:
  CProctorDatensatz& m_datensatz;
  ProctorDiagrammDaten m_diagramm;
  ProctorTabelle m_tabelle;
  std::string m_ergebnisText;

  CProctorDiagrammFlaeche* m_flaeche;
  std::array<QLabel*, 7> m_w{};
  std::array<QLabel*, 4> m_rho{};
  std::array<QLabel*, 4> m_n{};
  std::array<QLabel*, 7> m_na{};
  QLabel* m_wOhne;
  QLabel* m_rhoOhne;
};

}  // namespace kalmora
