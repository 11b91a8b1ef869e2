#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "werk/pruefung/StandardErgebnis.h"
#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"
#include "werk/pruefung/ui/PCDlg1.h"

class CMultiStatic;
class QLabel;
class QLineEdit;
class QPushButton;

// The result dialog of every test without a dialog of its own: up to five single values, their
// mean as the actual value with the verdict per regulation, and the "Berechnen" button that runs
// the test's calculation sheet and takes its results into the single values. Tests 20 and 28
// add particle density and shape, 31, 37, 38, 76 and 95 a remembered text, 54 to 58 the "<"
// mark of a detection limit.
//
// Besides the frame's members the hub sets the raw calculation data before the run and, after
// OK, stores each of them when it is not empty.
class C_PCDlg_standard : public CPCDlg1 {
  Q_OBJECT
 public:
  C_PCDlg_standard(int pruefNr, int dialogId = 145, QWidget* parent = nullptr);
  ~C_PCDlg_standard() override;

  // "PC_" + code + "_BERECHNUNG".
  void SetzeBerechnung(const std::string& rohdaten) { m_berechnung = rohdaten; }
  const std::string& Berechnung() const { return m_berechnung; }
  // Tests 20 and 28: "PC_" + code + "_BERECHNUNG_KORNFORM".
  void SetzeKornformBerechnung(const std::string& rohdaten) { m_kornformBerechnung = rohdaten; }
  const std::string& KornformBerechnung() const { return m_kornformBerechnung; }

  // Where the calculation sheets are found; SucheEinzelberechnungsBlatt unless replaced before
  // the run.
  using BlattSuche = std::function<EinzelberechnungsBlatt(std::string_view blatt)>;
  void SetzeBlattSuche(BlattSuche suche) { m_blattSuche = std::move(suche); }

  const std::string& Istwert() const { return m_istwert; }
  bool Kleiner() const { return m_kleiner; }

 protected:
  // A dialog built on this one without the extra combo and the particle-shape button.
  C_PCDlg_standard(int pruefNr, int dialogId, QWidget* parent, bool mitZusatzFeldern);

  void OnInitDialog() override;
  void DoDataExchange(bool speichern) override;
  void OnOK() override;

  // Formats the single values, computes the actual value and evaluates the requirement list.
  void BerechneIstwert();
  void OnKleinerUmschalten();
  void OnEinzelberechnung();
  void OnKornformBerechnen();
  // The value formatted by the catalogue (0 a single value, 1 the actual value).
  std::string FormatiereNachKatalog(const std::string& wert, int welches) const;

  std::string m_istwert;
  bool m_kleiner = false;
  std::string m_berechnung;
  kalmora::StandardEinzelwerte m_einzelwerte;
  int m_anzahlEinzelwerte = 1;
  std::string m_kornformBerechnung;
  bool m_hatZusatzFelder = true;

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

 private:
  void BaueLayout();
  EinzelberechnungsBlatt Blatt(std::string_view name) const;

  BlattSuche m_blattSuche;
};
