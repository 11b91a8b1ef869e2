#include "sortel/SortelDaten.h"

#include "common/TextFile.h"

namespace kalmora {

std::map<std::string, std::string> Gesteinsarten() {
  return {{"ng", "natürliche GK"}, {"fg", "feine GK"}, {"gg", "grobe GK"},  {"kg", "Korngemisch"},
          {"moe", "Mörtel"},       {"sob", "SOB"},     {"pfl", "Pflaster"}, {"hos", "HOS"}};
}

Ladefehler LadeReferenzdaten(SortelDaten& daten, std::string& problem) {
  problem.clear();
  if (!LeseSpaltenbreiten(daten.daten, daten.spaltenbreiten)) {
    const std::filesystem::path datei = SpaltenbreitenPfad(daten.daten);
    std::string text;
    const TextReadStatus status = ReadTextFileStatus(datei, text);
    problem = ReadProblemText(datei, status == TextReadStatus::Ok ? TextReadStatus::Unreadable : status);
    return Ladefehler::Spaltenbreiten;
  }
  if (!LadeVorschriften(daten.vorschriften, daten.systemDaten, kVorschriftenDatei, &problem,
                        &daten.vorschriftenHinweis))
    return Ladefehler::Vorschriften;
  if (!LadeBasistuerme(daten.systemDaten, daten.basistuerme, &problem, &daten.basistuermeHinweis))
    return Ladefehler::Basistuerme;
  if (!LadeNennkornsiebeBeide(daten.systemDaten, daten.nennkornsiebe, &problem, &daten.nennkornsiebeHinweis))
    return Ladefehler::Nennkornsiebe;
  return Ladefehler::Keiner;
}

}  // namespace kalmora
