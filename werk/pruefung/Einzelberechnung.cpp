#include "werk/pruefung/Einzelberechnung.h"

#include <algorithm>

namespace kalmora {

const EINZELBERECHNUNG* SucheEinzelberechnung(int pruefNr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(pruefNr);
  return d.HatEinzelberechnung() ? &d.einzelberechnung : nullptr;
}

bool HatEinzelberechnungsKnopf(int pruefNr) { return SuchePruefDeskriptor(pruefNr).berechnenKnopf; }

void UebernehmeEinzelberechnung(const EINZELBERECHNUNG& zeile, const EinzelberechnungsAusgabe& ausgabe,
                                std::string& rohdaten, StandardEinzelwerte& werte, std::string& kornform,
                                StandardGenau* genau) {
  rohdaten = ausgabe.rohdaten;
  if (zeile.kornform) kornform = ausgabe.kornform;
  const int k = std::min(zeile.anzahlWerte, kStandardEinzelwerte);
  for (int i = 0; i < k; ++i) {
    const std::size_t j = static_cast<std::size_t>(i);
    werte[j] = j < ausgabe.werte.size() ? ausgabe.werte[j] : std::string();
    if (genau != nullptr) (*genau)[j] = j < ausgabe.genau.size() ? ausgabe.genau[j] : std::nullopt;
  }
}

}  // namespace kalmora
