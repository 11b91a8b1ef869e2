#include "sortel/SortelDaten.h"

namespace kalmora {

std::map<std::string, std::string> Gesteinsarten() {
  return {{"ng", "natürliche GK"}, {"fg", "feine GK"}, {"gg", "grobe GK"},  {"kg", "Korngemisch"},
          {"moe", "Mörtel"},       {"sob", "SOB"},     {"pfl", "Pflaster"}, {"hos", "HOS"}};
}

Ladefehler LadeReferenzdaten(SortelDaten& daten, std::string& vorschriftenMeldung) {
  if (!LeseSpaltenbreiten(daten.daten, daten.spaltenbreiten)) return Ladefehler::Spaltenbreiten;
  if (!LadeVorschriften(daten.vorschriften, daten.systemDaten, kVorschriftenDatei, &vorschriftenMeldung))
    return Ladefehler::Vorschriften;
  if (!LadeBasistuerme(daten.systemDaten, daten.basistuerme)) return Ladefehler::Basistuerme;
  if (!LadeNennkornsiebeBeide(daten.systemDaten, daten.nennkornsiebe)) return Ladefehler::Nennkornsiebe;
  return Ladefehler::Keiner;
}

}  // namespace kalmora
