#pragma once
#include <QString>
#include <map>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"

class QGridLayout;
class QLineEdit;

namespace kalmora {

class CZahlHinweis;

// The one frame of every calculation sheet: draws the description's labels and cells on a grid
// (each cell a line edit named by its id, computed cells read-only), computes on every edit,
// shows typed numbers with at least their cell's decimals when it is left (a text that is not a number stays as typed,
// marked, with a hint under the cells; so are the cells a result its test cannot give comes from)
// and, after OK, hands back the raw data and the single values. The raw data of the input opens the sheet as it was
// left; raw data its layout cannot read is named, opens no cell and stays as it was unless cells
// are typed anew (OK over nothing typed changes nothing, as "Abbrechen").
class CBerechnungsblattDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CBerechnungsblattDlg(kalmora::BlattBeschreibung blatt, EinzelberechnungsEingabe eingabe, QWidget* parent = nullptr);
  ~CBerechnungsblattDlg() override;

  // Filled when the sheet ended with OK.
  const kalmora::EinzelberechnungsAusgabe& Ausgabe() const { return m_ausgabe; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  // Every shown cell's text as it stands, and the hidden cells as the raw data brought them.
  kalmora::BlattWerte Eingaben() const;
  // Shows the computed cells; with `mitEingaben` also the typed ones as the compute wrote them.
  void Berechne(bool mitEingaben);

  const kalmora::BlattBeschreibung m_blatt;
  const EinzelberechnungsEingabe m_eingabe;
  kalmora::EinzelberechnungsAusgabe m_ausgabe;
  std::map<std::string, QLineEdit*> m_zellen;
  kalmora::BlattWerte m_verborgen;        // hidden cells as the raw data brought them
  CZahlHinweis* m_zahlHinweis = nullptr;  // names a typed text that is not a number
  bool m_rohdatenUnlesbar = false;
  QString m_rohdatenHinweis;  // names raw data the sheet cannot read
  QString m_blattHinweis;     // what the compute says about its rows (an incomplete trial)
};

// A sheet for SucheEinzelberechnungsBlatt's table: runs the frame on the description modally.
EinzelberechnungsBlatt BlattAusBeschreibung(kalmora::BlattBeschreibung blatt);

}  // namespace kalmora
