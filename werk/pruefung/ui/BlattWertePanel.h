#pragma once
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"
#include "werk/pruefung/ui/PruefWertePanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmora {

class CPruefDialog;
class CSollListCtrl_eineAnford;

// Base of the value panels of the result dialogs with fields of their own: value fields that
// report a change when left, read-only result fields, "Berechnen" buttons enabled only when
// this program has their calculation sheet, and requirement lists of further tests.
class CBlattWertePanel : public CPruefWertePanel {
 public:
  // Where the calculation sheets are found (SucheEinzelberechnungsBlatt unless replaced).
  using BlattSuche = std::function<EinzelberechnungsBlatt(std::string_view blatt)>;

  explicit CBlattWertePanel(QWidget* parent);

  void SetzeBlattSuche(BlattSuche suche) { m_blattSuche = std::move(suche); }

 protected:
  EinzelberechnungsBlatt Blatt(std::string_view name) const;
  // Runs the sheet on `rohdaten` and takes its output, its raw data back into `rohdaten`;
  // false when it does not exist or did not end with OK (then nothing changes).
  bool FuehreBlattAus(std::string_view name, EinzelberechnungsEingabe eingabe, std::string& rohdaten,
                      kalmora::EinzelberechnungsAusgabe& ausgabe);

  QLineEdit* NeuesFeld(const QString& name);
  // A field for a number: a text that is not one is shown marked (red, with a German tooltip).
  QLineEdit* NeuesZahlFeld(const QString& name);
  QLineEdit* NeueAnzeige(const QString& name);
  QPushButton* NeuerKnopf(const QString& name, const QString& text = QStringLiteral("Berechnen"));
  // Enabled when the sheet exists (and `erlaubt`).
  void RichteKnopfEin(QPushButton* knopf, std::string_view blatt, bool erlaubt = true);
  // A requirement list of the lab number's regulations for `code` (test `nr`).
  CSollListCtrl_eineAnford* NeueListe(const QString& name);
  static void FuelleListe(CSollListCtrl_eineAnford* liste, const CPruefDialog& rahmen, std::string_view code, int nr);
  // Disabled and out of the tab order.
  static void Sperre(QWidget* w);

 private:
  BlattSuche m_blattSuche;
};

}  // namespace kalmora
