/*
 * Finds the calculation sheet of a test from its descriptor row and takes a sheet's output into
 * the dialog's stored single values. The output is taken without erasing values typed by hand. To
 * tell the sheet's own values from typed ones, the raw data the sheet was opened on is computed
 * again before it is replaced. BlattwerteOhneErgebnis and VeralteteBlattwerte use the same sheet
 * lookup to find stored values that match exactly what a sheet shows while it gives no result.
 */
#include "werk/pruefung/Einzelberechnung.h"

#include <algorithm>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/BlattUebergabe.h"
#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/Blattverzeichnis.h"

namespace kalmora {

// The pointer refers into the descriptor SuchePruefDeskriptor returns; it is nullptr when that
// descriptor has no sheet.
const EINZELBERECHNUNG* SucheEinzelberechnung(int pruefNr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(pruefNr);
  return d.HatEinzelberechnung() ? &d.einzelberechnung : nullptr;
}

// The button flag is kept apart from having a sheet: a test can have a sheet and no button.
bool HatEinzelberechnungsKnopf(int pruefNr) { return SuchePruefDeskriptor(pruefNr).berechnenKnopf; }

void UebernehmeEinzelberechnung(const EINZELBERECHNUNG& zeile, const EinzelberechnungsAusgabe& ausgabe,
                                std::string& rohdaten, StandardEinzelwerte& werte, std::string& kornform,
                                StandardGenau* genau) {
  // What the sheet gave from the raw data it was opened on: only that may go.
  std::optional<EinzelberechnungsAusgabe> vorher;
  // The old output is known only for non-empty raw data whose sheet is found; otherwise
  // UebernehmeBlattwerte gets nullopt and no current value counts as the sheet's own.
  if (!rohdaten.empty())
    if (const std::optional<BlattBeschreibung> blatt =
            SucheBlattBeschreibung(zeile.blatt, zeile.pruefNr, zeile.portionen))
      vorher = RechneRohdaten(*blatt, rohdaten);
  // The old raw data must be replaced only after it was computed again above.
  rohdaten = ausgabe.rohdaten;
  // The particle shape likewise: taken where the sheet gives one, emptied only while it is the
  // sheet's own.
  if (zeile.kornform && (!ausgabe.kornform.empty() || (vorher && !kornform.empty() && kornform == vorher->kornform)))
    kornform = ausgabe.kornform;
  // The count is clamped to 0 .. kStandardEinzelwerte so the slice below never runs past the
  // stored values.
  const std::size_t k = static_cast<std::size_t>(std::clamp(zeile.anzahlWerte, 0, kStandardEinzelwerte));
  const std::string pruefverfahren = FormatierePruefverfahren(SuchePruefverfahren(zeile.pruefNr));
  // The decimals come from the catalogue line: the field at index 6 split at '|', then field 1 of
  // that split at ','; every slot uses the same count.
  const int stellen = ParseInt(GetField(GetField(pruefverfahren, '|', 6), ',', 1));
  std::vector<std::string> felder(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(k));
  // The values before taking are kept so a slot that changed without a new sheet value can drop
  // its unrounded value.
  const std::vector<std::string> alt = felder;
  // With keinErgebnis an empty list goes in, so every slot counts as given nothing.
  UebernehmeBlattwerte(felder, ausgabe.keinErgebnis ? std::vector<std::string>{} : ausgabe.werte,
                       vorher ? std::optional(vorher->werte) : std::nullopt, vorher ? vorher->genau : GenauWerte{},
                       std::vector<int>(k, stellen));
  for (std::size_t j = 0; j < k; ++j) {
    werte[j] = felder[j];
    if (genau == nullptr) continue;
    // A slot gets the sheet's unrounded value only where the sheet gave a non-blank text; a slot
    // that was emptied loses its old one, and an unchanged typed value keeps its own.
    const bool neu = !ausgabe.keinErgebnis && j < ausgabe.werte.size() && !Trim(ausgabe.werte[j]).empty();
    if (neu)
      (*genau)[j] = j < ausgabe.genau.size() ? ausgabe.genau[j] : std::nullopt;
    else if (felder[j] != alt[j])
      (*genau)[j].reset();
  }
}

std::optional<std::vector<std::string>> BlattwerteOhneErgebnis(std::string_view blattName, int pruefNr, int portionen,
                                                               std::string_view rohdaten) {
  // Nothing to check without stored raw data; a layout that cannot be read or a sheet that does
  // give a result also yields nullopt.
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
  // A test without a sheet has no stale values.
  if (zeile == nullptr) return false;
  const std::optional<std::vector<std::string>> gezeigt =
      BlattwerteOhneErgebnis(zeile->blatt, pruefNr, zeile->portionen, rohdaten);
  if (!gezeigt) return false;
  const std::size_t k = static_cast<std::size_t>(std::clamp(zeile->anzahlWerte, 0, kStandardEinzelwerte));
  bool einer = false;
  for (std::size_t i = 0; i < k; ++i) {
    const std::string gespeichert = Trim(werte[i]);
    const std::string vomBlatt = i < gezeigt->size() ? (*gezeigt)[i] : std::string();
    // A single slot that differs from the sheet's display, compared after the same catalogue
    // formatting, means the values are not stale; slots past the shown list are compared with an
    // empty text.
    if (FormatiereNachKatalog(pruefverfahren, gespeichert, 0) != FormatiereNachKatalog(pruefverfahren, vomBlatt, 0))
      return false;
    // At least one stored value must be non-empty, so an all-empty set never counts as stale.
    einer = einer || !gespeichert.empty();
  }
  return einer;
}

}  // namespace kalmora
