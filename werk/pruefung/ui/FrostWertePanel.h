#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "werk/pruefung/FrostErgebnis.h"
#include "werk/pruefung/ui/BlattWertePanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmora {

class CMonatComboBox;
class CRecentComboBox;

// The values of the frost resistance dialogs: the loss by splitting per fraction (three rows, or
// two in the dialog of the STS test) in three portions, the means, the sum with the fines found by
// sieving, the test liquid, and one requirement list per row (and the sum), which replace the
// frame's list. The lists judge the part tests the descriptor row names.
class CFrostWertePanel : public CBlattWertePanel {
 public:
  CFrostWertePanel(int pruefNr, int zeilen, QWidget* parent);

  void Lade(const CPruefDialog& rahmen) override;
  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override;
  kalmora::PruefErgebnis Ergebnis(const kalmora::PruefKopf& kopf, const kalmora::PruefWerte& werte) override;
  void BeiOk() override;
  void GibTexteZurueck(kalmora::KeyValueMap& texte) const override;
  bool MitRahmenListe() const override { return false; }

 private:
  kalmora::FrostErgebnisEingabe Eingabe() const;
  kalmora::FrostListen Listen() const;
  // The sheet of button 0 (rows 1-2) or 1 (row 3), its input and the fields of its results.
  struct Blatt {
    std::string_view name;
    EinzelberechnungsEingabe eingabe;
    std::vector<QLineEdit*> felder;
  };
  Blatt BlattFuer(int knopf) const;
  void LeseGenau(const Blatt& blatt);
  void Berechne(int knopf);

  const int m_pruefNr;
  const int m_zeilen;
  bool m_ohneZeile2 = false;
  std::string m_weitere;  // stored after the fields, kept
  std::string m_feinText;
  // Raw data of the rows-1-2 sheet and of the row-3 sheet, with their keys.
  std::array<std::string, 2> m_roh;
  std::array<std::string, 2> m_rohSchluessel;

  CMonatComboBox* m_datum2 = nullptr;      // full dialog only
  CRecentComboBox* m_koernung2 = nullptr;  // full dialog only
  CRecentComboBox* m_fluessigkeit = nullptr;
  std::array<QLabel*, 3> m_zeilenLabels{};
  std::array<QLineEdit*, 9> m_edits{};
  std::array<QLineEdit*, 3> m_mittel{};
  QLineEdit* m_summe = nullptr;
  QLabel* m_ueberzaehlig = nullptr;  // names values kept in the unused row or past the fields
  QLabel* m_veraltet = nullptr;      // names values taken from a sheet that gives no result
  QLabel* m_ohneFein = nullptr;      // says why the sum stays empty when the grading gives no fines
  std::array<QPushButton*, 2> m_knoepfe{};
  std::array<QLabel*, 4> m_listenLabels{};
  std::array<CSollListCtrl_eineAnford*, 4> m_listen{};
};

}  // namespace kalmora
