#pragma once
#include <QWidget>
#include <array>
#include <filesystem>

#include "werk/pruefung/ProctorAuswertung.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmora {

class CPP_Proctor2;
class CStatusStatic;
class CZahlHinweis;

// The measurement page of the Proctor worksheet ("Messwerte"): the cylinder row, ten columns of
// masses, water contents and Δ, the oversize values and everything computed from them. Every
// edit that loses the focus runs the evaluation.
class CPP_Proctor1 : public QWidget {
  Q_OBJECT
 public:
  // Both are borrowed from the worksheet.
  CPP_Proctor1(CProctorDatensatz& datensatz, CPP_Proctor2& grafik, QWidget* parent = nullptr);

  // Loads the page from the record and evaluates it.
  void Lade();
  void Berechne();
  // Writes the page into the record (run from OK).
  void Speichere();
  // Picks a cylinder from the device list in `datenOrdner`/#daten/gd_proctor.db.
  void WaehleZylinder(const std::filesystem::path& datenOrdner);
  // Asks, then sorts the columns by water content.
  void SortiereSpaltenNachWassergehalt();
  void OnManuell();
  // False, with a message naming it, while a value the test uses is a text that is not a number.
  bool ZahlenOk();

  const ProctorEingabe& Eingabe() const { return m_eingabe; }
  const ProctorAuswertung& Auswertung() const { return m_auswertung; }

 private:
  struct SpaltenFelder {
    QLineEdit *mT, *mTmd, *mTmf, *w, *mz, *h, *delta, *mzmf;
    QLabel *v, *rhoF, *rhoD, *rhoDStrich, *n, *na;
    CStatusStatic* wStrich;
  };
  void BaueSeite();
  void LeseFelder();
  void ZeigeFelder();
  void SetzeManuellModus();

  CProctorDatensatz& m_datensatz;
  CPP_Proctor2& m_grafik;
  ProctorEingabe m_eingabe;
  ProctorAuswertung m_auswertung;

  std::array<SpaltenFelder, kProctorSpalten> m_spalten{};
  QLabel* m_form = nullptr;
  // Mass, d1, h1, drop height, rammer mass, layers, blows, largest grain, maximum oversize.
  std::array<QLineEdit*, 9> m_zylinder{};
  QLineEdit* m_ueberkorn = nullptr;
  QLineEdit* m_wUeberkorn = nullptr;
  QLineEdit* m_rhoSUeberkorn = nullptr;
  QLineEdit* m_rhoS = nullptr;
  QPushButton* m_manuellKnopf = nullptr;
  QLabel* m_hinweis = nullptr;
  CZahlHinweis* m_zahlHinweis = nullptr;
};

}  // namespace kalmora
