#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "werk/basis/Vorschrift.h"

namespace kalmora {

class CMaterialDaten;

// The contents and logic of the two requirement lists, without a window: the Qt lists
// (werk/labnr/ui) draw these rows. Cells are UTF-8 texts, addressed by row and column.

// One group of a result list: "<¿<" ID "¿" text ">¿>"; the hub splits the list at these markers.
std::string UmschliesseErgebnisZeile(std::string_view id, std::string_view text);

// The status digit of one verdict: "2" "nein", "1" "ja", "0" "ermittelt", "9" none.
char StatusZiffer(std::string_view urteil);
// The status over the digits of the required rows of a list, or of the lists with a requirement
// that judge one test: "2" when any is not fulfilled; else "9" when any has no verdict (not fully
// judged: never fulfilled); else "1" when any is fulfilled, "0" when any was determined; "9" for
// none at all.
std::string FasseStatusZusammen(std::string_view ziffern);

// One test property judged against every regulation of a lab number: one row per regulation
// that has a requirement for the key.
class CSollListe_eineAnford {
 public:
  enum Spalte { kSpalteVorschrift = 0, kSpalteVorschriftId, kSpalteSoll, kSpalteErfuellt, kSpalteIstKategorie };
  static constexpr int kSpaltenAnzahl = 5;
  using Zeile = std::array<std::string, kSpaltenAnzahl>;

  // Appends one row per regulation (display text and ID); existing rows stay.
  void FuelleVorschriften(const VorschriftenListe& liste);
  // Borrowed; the requirement texts are read from it. May be null (then no row has a requirement).
  void SetzeMaterial(const CMaterialDaten* material) { m_material = material; }
  const CMaterialDaten* Material() const { return m_material; }
  // Stores key and test number, fills every row's requirement from the material and removes
  // the rows without one.
  void SetzeAnforderung(std::string_view key, int pruefNr);
  // SetzeAnforderung with the catalogue code of the test number.
  void SetzePruefverfahren(int pruefNr);
  // Judges every row against the measured value: verdict and category of the value. `anzeige`,
  // where given, is that value as shown (`ist` then the unrounded value a finer condition judges):
  // a category that names the value names it as shown.
  void Auswerten(std::string_view ist, std::string_view anzeige = {});

  // FasseStatusZusammen over the rows: a row without a verdict makes it "9", never "1".
  std::string ErmittleGesamtStatus() const;
  // Every row holds a requirement: a list with rows is a list that asks something.
  bool HatAnforderung() const { return !m_zeilen.empty(); }
  // Per row "<¿<" ID "¿" text ">¿>", the text being the template with "{{SOLL}}", "{{IST}}" and
  // "{{ERFUELLT}}" filled (the geometric dialogs).
  std::string ErzeugeErgebnisListe(std::string_view vorlage) const;
  // The same with "{{SOLL<suffix>}}", "{{IST<suffix>}}", "{{ERFUELLT<suffix>}}" and
  // "{{ERGAENZENDE_BEZ}}" (the test-result dialogs). The result may serve as the next template.
  std::string ErzeugeErgebnisListeMitSuffix(std::string_view vorlage, std::string_view suffix) const;
  // The same per regulation, by ID: a regulation already in `texte` has its text filled again
  // (so several lists fill one text per regulation), the others start from `vorlage`.
  void FuelleProVorschrift(std::string_view vorlage, std::string_view suffix,
                           std::map<std::string, std::string, std::less<>>& texte) const;

  const std::string& Schluessel() const { return m_schluessel; }
  int PruefNr() const { return m_pruefNr; }
  int AnzahlZeilen() const { return static_cast<int>(m_zeilen.size()); }
  const std::vector<Zeile>& Zeilen() const { return m_zeilen; }
  // The cell's text; "" outside the table.
  const std::string& Text(int zeile, int spalte) const;

 private:
  std::string FuelleVorlage(const Zeile& zeile, std::string_view vorlage, std::string_view suffix) const;

  std::string m_schluessel;
  int m_pruefNr = 0;
  const CMaterialDaten* m_material = nullptr;
  std::vector<Zeile> m_zeilen;
};

// The grading requirements of one regulation: up to 27 rows (undersize and oversize,
// intermediate sieves, classes, fines) with the actual values the grading dialog computed.
class CSollListe_eineVorsch {
 public:
  enum Spalte {
    kSpalteArt = 0,  // the row key, shown as its label
    kSpalteLeer,
    kSpalteSoll,
    kSpalteIstwert,
    kSpalteErfuellt,
    kSpalteIstKategorie,  // fines rows only
  };
  static constexpr int kSpaltenAnzahl = 6;
  using Zeile = std::array<std::string, kSpaltenAnzahl>;

  // The 27 row keys, each followed by a blank, and their labels, each followed by "|".
  static const std::string_view kSchluessel;
  static const std::string_view kBeschriftungen;

  void SetzeVorschriften(const VorschriftenListe* vorschriften) { m_vorschriften = vorschriften; }
  void SetzeMaterial(const CMaterialDaten* material) { m_material = material; }
  const CMaterialDaten* Material() const { return m_material; }
  // "kein Überkorn vorh.": a "nein" row whose actual value is exactly "100" counts as fulfilled.
  void SetzeOhneUeberkorn(bool ohne) { m_ohneUeberkorn = ohne; }
  bool OhneUeberkorn() const { return m_ohneUeberkorn; }

  // Rebuilds the rows from the keys (blank-separated, up to the first empty one) and the labels.
  void FuelleZeilen(std::string_view schluessel, std::string_view texte);
  // Shows one regulation: the 27 rows with its requirements; without alleZeilen the rows without
  // an active requirement are removed. Actual values are dropped.
  void SetzeVorschrift(std::string_view vorschriftId, bool alleZeilen);
  // Sets the actual value of the row with that key and judges all rows again; false (and
  // nothing changed) when no row has the key.
  bool SetzeIstwert(std::string_view key, std::string_view wert);
  // The same, judged by `genau`, the value before its display rounding: a value shown with more
  // decimals than the limit has is otherwise rounded a second time for the verdict.
  // An empty `genau` judges the value shown.
  bool SetzeIstwert(std::string_view key, std::string_view wert, std::string_view genau);
  // The value a row is judged by where it is not the one shown; "" where it is.
  std::string GenauerIstwert(std::string_view key) const;
  void Auswerten();

  // FasseStatusZusammen over the rows with a requirement; a "nein" row under SetzeOhneUeberkorn
  // counts as "ja".
  std::string ErmittleGesamtStatus() const;
  // The row holds an active requirement (not empty, not "0|...").
  bool IstGefordert(int zeile) const;
  bool HatAnforderung() const;
  // The grading result of the shown regulation: "[ID#KEY=...]" groups.
  std::string ErzeugeErgebnisText() const;

  // The row counts as fulfilled although it reads "nein" (drawn orange).
  bool IstUeberkornAusnahme(int zeile) const;
  // The label of a row key ("" for an unknown key).
  std::string Beschriftung(std::string_view key) const;
  const std::string& VorschriftId() const { return m_vorschriftId; }
  const VORSCHRIFT& Vorschrift() const { return m_vorschrift; }
  int AnzahlZeilen() const { return static_cast<int>(m_zeilen.size()); }
  const std::vector<Zeile>& Zeilen() const { return m_zeilen; }
  const std::string& Text(int zeile, int spalte) const;

 private:
  bool m_ohneUeberkorn = true;
  std::string m_vorschriftId;
  const CMaterialDaten* m_material = nullptr;
  const VorschriftenListe* m_vorschriften = nullptr;
  VORSCHRIFT m_vorschrift;
  std::map<std::string, std::string, std::less<>> m_beschriftungen;
  std::vector<Zeile> m_zeilen;
  // The values judged where they are not those shown, by row key.
  std::map<std::string, std::string, std::less<>> m_genau;
};

}  // namespace kalmora
