#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "werk/pruefung/StandardErgebnis.h"
#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"
#include "werk/pruefung/ui/PruefWertePanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmora {

class CRecentComboBox;
class CZahlHinweis;

// The values of the standard test-result dialog: up to five single values, their mean as the
// actual value, the "Berechnen" button that runs the test's calculation sheet and takes its
// results into the single values; tests 20 and 28 add particle density and shape, 31, 37, 38,
// 76 and 95 a remembered text, 54 to 58 the "<" mark of a detection limit.
class CStandardWertePanel : public CPruefWertePanel {
  Q_OBJECT
 public:
  // Where the calculation sheets are found (SucheEinzelberechnungsBlatt unless replaced).
  using BlattSuche = std::function<EinzelberechnungsBlatt(std::string_view blatt)>;

  // Without `mitZusatzFeldern` there is no extra combo and no particle-shape button.
  CStandardWertePanel(int pruefNr, QWidget* parent, bool mitZusatzFeldern = true);
  ~CStandardWertePanel() override;

  void SetzeBlattSuche(BlattSuche suche) { m_blattSuche = std::move(suche); }

  // Raw data of the sheets: "PC_" + code + "_BERECHNUNG" and (tests 20, 28) "..._KORNFORM".
  const std::string& Berechnung() const { return m_berechnung; }
  const std::string& KornformBerechnung() const { return m_kornformBerechnung; }

  std::string StandardBemerkungen() const override;
  void Lade(const CPruefDialog& rahmen) override;
  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override;
  void BeiOk() override;
  void GibTexteZurueck(kalmora::KeyValueMap& texte) const override;

 private:
  void BaueLayout();
  // The fields as typed.
  kalmora::StandardWerte LeseFelder() const;
  // Formats the single values and shows the actual value; the frame then judges its list.
  void BerechneIstwert();
  void OnKleinerUmschalten();
  void OnEinzelberechnung();
  void OnKornformBerechnen();
  EinzelberechnungsBlatt Blatt(std::string_view name) const;
  // Names in the hint whether the stored raw data of the sheet could be read.
  void ZeigeRohdatenLage();
  // The values a sheet handed back (m_genau) written as the texts that give the verdict their
  // unrounded values give (UebergabeTexte); nothing unrounded stays behind them.
  void SchreibeUebergabe(const CSollListe_eineAnford& liste);

  const int m_pruefNr;
  const bool m_hatZusatzFelder;
  std::string m_pruefverfahren;
  std::string m_schluessel;
  std::vector<std::string> m_textSchluessel;  // the record keys handed in
  bool m_kleiner = false;
  int m_anzahlEinzelwerte = 1;
  std::string m_berechnung;
  std::string m_kornformBerechnung;
  BlattSuche m_blattSuche;
  // Unrounded values behind the single values a sheet has just handed back, until they are written
  // as texts; dropped once a field is typed in.
  kalmora::StandardGenau m_genau;
  std::string m_weitere;  // stored after the fifth value: no field, kept

  std::array<QLineEdit*, kalmora::kStandardEinzelwerte> m_einzelwertEdits{};
  QLineEdit* m_istwertEdit = nullptr;
  QLabel* m_imLabel = nullptr;
  QPushButton* m_berechnenKnopf = nullptr;
  QPushButton* m_kleinerKnopf = nullptr;
  QLabel* m_rohdichteLabel = nullptr;
  QLabel* m_kornformLabel = nullptr;
  QLineEdit* m_rohdichteEdit = nullptr;
  QLineEdit* m_kornformEdit = nullptr;
  QPushButton* m_kornformKnopf = nullptr;  // nullptr without the extra fields
  QLabel* m_zusatzLabel = nullptr;
  CRecentComboBox* m_zusatzCombo = nullptr;  // nullptr without the extra fields
  CZahlHinweis* m_zahlHinweis = nullptr;
  QLabel* m_ueberzaehlig = nullptr;  // names stored values past the catalogue's count
};

}  // namespace kalmora
