/*
 * Keeps the characteristic values in two maps by key, numbers and texts, and renders them through
 * the fixed row table. FormatiereKennwert picks the map and the format from a row's kind, and
 * BildeKennwertListe joins the rendered rows a selection names. A number at or below 0 is never
 * kept, so a removed key reads back like an absent one: -1, printed as nothing.
 */
#include "werk/kornung/KennwertSpeicher.h"

#include "common/Numbers.h"
#include "common/Separators.h"
#include "werk/kornung/KornKennwerte.h"

namespace kalmora {

void KennwertSpeicher::SetzeKennwertZahl(const std::string& key, double wert) {
  // Erasing instead of storing keeps -1 the only value a reader sees for "none".
  if (wert > 0)
    m_zahlen[key] = wert;
  else
    m_zahlen.erase(key);
}

double KennwertSpeicher::HoleKennwertZahl(const std::string& key) const {
  const auto it = m_zahlen.find(key);
  return it == m_zahlen.end() ? -1.0 : it->second;
}

std::string KennwertSpeicher::HoleKennwertText(const std::string& key) const {
  const auto it = m_texte.find(key);
  return it == m_texte.end() ? std::string() : it->second;
}

void KennwertSpeicher::Leere() {
  m_zahlen.clear();
  m_texte.clear();
}

std::string KennwertSpeicher::FormatiereKennwert(int zeile) const {
  // Checked here because HoleKennwertDef would turn an outside row into row 0 and print kw_U.
  if (zeile < 0 || zeile >= kKennwertAnzahl) return {};
  const KENNWERT_DEF& def = HoleKennwertDef(zeile);
  const std::string key(def.schluessel);
  // Kind 2 rows read only the text map; a number stored under their key is never shown.
  if (def.art == 2) return HoleKennwertText(key);
  const double wert = HoleKennwertZahl(key);
  if (wert <= 0) return {};
  if (def.art == 0) return FormatFixed(wert, 1);
  if (def.art == 1) return FormatExponent(wert, 3);
  return FormatFixed(wert, 3);
}

std::string KennwertSpeicher::BildeKennwertListe(std::string_view auswahl) const {
  std::string liste;
  for (int zeile = 0; zeile < kKennwertAnzahl; ++zeile) {
    const KENNWERT_DEF& def = HoleKennwertDef(zeile);
    // A row is chosen when its key occurs anywhere in the selection text, e.g. "#kw_U#kw_d10#"
    // chooses rows 0 and 4.
    if (!auswahl.empty() && auswahl.find(def.schluessel) == std::string_view::npos) continue;
    const std::string text = FormatiereKennwert(zeile);
    if (text.empty()) continue;
    liste += std::string(def.beschriftung) + std::string(kSepBF) + text + "|";
  }
  while (!liste.empty() && liste.back() == '|') liste.pop_back();
  return liste;
}

}  // namespace kalmora
