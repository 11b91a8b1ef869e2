#pragma once
#include <map>
#include <string>
#include <string_view>

namespace kalmora {

// The characteristic values of the curve last drawn, by key: numbers for the numeric rows, texts
// for k (Hazen) and the soil group.
class KennwertSpeicher {
 public:
  // A value above 0 is stored; 0 or less removes the key.
  void SetzeKennwertZahl(const std::string& key, double wert);
  double HoleKennwertZahl(const std::string& key) const;  // -1 when absent
  void SetzeKennwertText(const std::string& key, std::string text) { m_texte[key] = std::move(text); }
  std::string HoleKennwertText(const std::string& key) const;
  void Leere();

  // The display text of a row: the text rows as stored, the others printed with their format
  // when above 0; "" otherwise and for a row outside the table.
  std::string FormatiereKennwert(int zeile) const;
  // label "¿" text per chosen row with a text, joined by "|". An empty selection takes every row.
  std::string BildeKennwertListe(std::string_view auswahl) const;

 private:
  std::map<std::string, double, std::less<>> m_zahlen;
  std::map<std::string, std::string, std::less<>> m_texte;
};

}  // namespace kalmora
