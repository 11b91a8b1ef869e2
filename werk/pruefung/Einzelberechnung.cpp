#include "werk/pruefung/Einzelberechnung.h"

#include <algorithm>

#include "common/Strings.h"
#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/Blattverzeichnis.h"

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

std::optional<std::vector<std::string>> BlattwerteOhneErgebnis(std::string_view blattName, int pruefNr, int portionen,
                                                               std::string_view rohdaten) {
  if (rohdaten.empty()) return std::nullopt;
  const std::optional<BlattBeschreibung> blatt = SucheBlattBeschreibung(blattName, pruefNr, portionen);
  if (!blatt || !RohdatenLesbar(*blatt, rohdaten)) return std::nullopt;
  const BlattWerte eingaben = LeseRohdaten(*blatt, rohdaten);
  if (!BlattAusgabe(*blatt, eingaben).keinErgebnis) return std::nullopt;
  // What the sheet shows for the cells it hands back, as an earlier build took them.
  const BlattWerte zellen = AlleZellen(*blatt, eingaben);
  EinzelberechnungsAusgabe gezeigt;
  if (blatt->uebergabe) {
    blatt->uebergabe(*blatt, zellen, gezeigt);
  } else {
    for (const std::string& id : blatt->einzelwerte) GibZurueck(zellen, id, gezeigt);
  }
  return gezeigt.werte;
}

bool VeralteteBlattwerte(int pruefNr, std::string_view pruefverfahren, std::string_view rohdaten,
                         const StandardEinzelwerte& werte) {
  const EINZELBERECHNUNG* zeile = SucheEinzelberechnung(pruefNr);
  if (zeile == nullptr) return false;
  const std::optional<std::vector<std::string>> gezeigt =
      BlattwerteOhneErgebnis(zeile->blatt, pruefNr, zeile->portionen, rohdaten);
  if (!gezeigt) return false;
  const std::size_t k = static_cast<std::size_t>(std::clamp(zeile->anzahlWerte, 0, kStandardEinzelwerte));
  bool einer = false;
  for (std::size_t i = 0; i < k; ++i) {
    const std::string gespeichert = Trim(werte[i]);
    const std::string vomBlatt = i < gezeigt->size() ? (*gezeigt)[i] : std::string();
    if (FormatiereNachKatalog(pruefverfahren, gespeichert, 0) != FormatiereNachKatalog(pruefverfahren, vomBlatt, 0))
      return false;
    einer = einer || !gespeichert.empty();
  }
  return einer;
}

}  // namespace kalmora
