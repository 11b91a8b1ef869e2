#include "werk/pruefung/Einzelberechnung.h"

#include <algorithm>

namespace kalmora {

const EINZELBERECHNUNG* SucheEinzelberechnung(int pruefNr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(pruefNr);
  return d.HatEinzelberechnung() ? &d.einzelberechnung : nullptr;
}

bool HatEinzelberechnungsKnopf(int pruefNr) { return SuchePruefDeskriptor(pruefNr).berechnenKnopf; }

bool UebernehmeEinzelberechnung(const EINZELBERECHNUNG& zeile, const EinzelberechnungsAusgabe& ausgabe,
                                std::string& rohdaten, StandardEinzelwerte& werte, std::string& kornform,
                                StandardGenau* genau) {
  rohdaten = ausgabe.rohdaten;
  // Nothing of an earlier run stays beside raw data that no longer give it.
  if (ausgabe.keinErgebnis && zeile.bedingung == EinzelberechnungsBedingung::kKornformNichtLeer) kornform.clear();
  const std::string erster = ausgabe.werte.empty() ? std::string() : ausgabe.werte.front();
  switch (ausgabe.keinErgebnis ? EinzelberechnungsBedingung::kImmer : zeile.bedingung) {
    case EinzelberechnungsBedingung::kImmer:
      break;
    case EinzelberechnungsBedingung::kErsterWertNichtLeer:
      if (erster.empty()) return false;
      break;
    case EinzelberechnungsBedingung::kAlsBerechnetGemeldet:
      if (!ausgabe.berechnet) return false;
      break;
    case EinzelberechnungsBedingung::kKornformNichtLeer:
      if (ausgabe.kornform.empty()) return false;
      kornform = ausgabe.kornform;
      break;
  }
  const int k = std::min(zeile.anzahlWerte, kStandardEinzelwerte);
  for (int i = 0; i < k; ++i) {
    const std::size_t j = static_cast<std::size_t>(i);
    werte[j] = j < ausgabe.werte.size() ? ausgabe.werte[j] : std::string();
    if (genau != nullptr) (*genau)[j] = j < ausgabe.genau.size() ? ausgabe.genau[j] : std::nullopt;
  }
  return true;
}

}  // namespace kalmora
