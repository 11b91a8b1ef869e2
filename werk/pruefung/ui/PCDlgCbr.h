#pragma once
#include <QString>
#include <array>
#include <utility>

#include "werk/pruefung/CbrJaNeinErgebnis.h"
#include "werk/pruefung/ui/PruefDialog.h"
#include "werk/pruefung/ui/PruefWertePanel.h"

class QLabel;
class QLineEdit;

namespace kalmora {

class CRecentComboBox;
class CZahlHinweis;

// The values of the CBR result dialog: storage under water, penetration depth and swelling as
// remembered texts, and the CBR value.
class CCbrWertePanel : public CPruefWertePanel {
  Q_OBJECT
 public:
  explicit CCbrWertePanel(QWidget* parent);

  void Lade(const CPruefDialog& rahmen) override;
  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override;
  void BeiOk() override;
  // False, with a message naming it, while storage, penetration or swelling holds a blank inside.
  bool TexteOk();

 private:
  // Marks each remembered-value box whose text holds a blank inside and names the first under the
  // fields; that box with its name, or null.
  const std::pair<CRecentComboBox*, QString>* MarkiereLeerzeichen();

  QLineEdit* m_cbr;
  CZahlHinweis* m_zahlHinweis;
  CRecentComboBox* m_lagerung;
  CRecentComboBox* m_eindringung;
  CRecentComboBox* m_quellung;
  QLabel* m_leerzeichenHinweis;
  // The three boxes in their order, each with the name the hints give it.
  std::array<std::pair<CRecentComboBox*, QString>, 3> m_texte;
};

class C_PCDlg_cbr : public CPruefDialog {
  Q_OBJECT
 public:
  C_PCDlg_cbr(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte = nullptr,
              QWidget* parent = nullptr);
  ~C_PCDlg_cbr() override;

  void accept() override;

 private:
  CCbrWertePanel* m_panel;
};

}  // namespace kalmora
