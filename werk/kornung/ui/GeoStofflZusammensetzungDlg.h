#pragma once
#include <array>

#include "werk/kornung/StofflZusammensetzung.h"
#include "werk/kornung/ui/DialogLabNr.h"
#include "werk/kornung/ui/GeoDialogDaten.h"

class QLabel;
class QLineEdit;

namespace kalmora {

class CLabel;
class CMultiStatic;
class CZahlHinweis;

// "Stoffliche Zusammensetzung": masses of the constituent classes, their shares, each judged
// against the limit of its class with a coloured mark; the regulation's kind of requirement
// decides the classes.
class CGeo_StofflZusammensetzungDlg : public CDialogLabNr {
  Q_OBJECT
 public:
  CGeo_StofflZusammensetzungDlg(bool nurLesen, GeoDialogDaten daten, QWidget* parent = nullptr);

  const GeoDialogDaten& Ausgabe() const { return m_daten; }
  QLineEdit* Masse(int zeile) const { return m_zeilen.at(static_cast<std::size_t>(zeile)).masse; }
  QLineEdit* Name(int zeile) const { return m_zeilen.at(static_cast<std::size_t>(zeile)).name; }
  QLineEdit* Anteil(int zeile) const { return m_zeilen.at(static_cast<std::size_t>(zeile)).anteil; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  struct Zeile {
    QLineEdit* name;
    QLineEdit* masse;
    QLineEdit* anteil;
    CMultiStatic* soll;
    CMultiStatic* kategorie;
    CLabel* marke;
  };
  void Lese();
  void Zeige();
  void Neuberechnung();

  GeoDialogDaten m_daten;
  StofflDaten m_stoffl;
  std::array<Zeile, kStofflZeilen> m_zeilen;
  QLineEdit* m_vorschrift;
  QLineEdit* m_typ;
  QLineEdit* m_summeMasse;
  QLineEdit* m_summeAnteil;
  CZahlHinweis* m_hinweis;
  QLabel* m_hinweisText;  // names a record not judged and rows not counted
};

}  // namespace kalmora
