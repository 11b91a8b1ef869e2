#include "werk/kornung/GeoBeurteilung.h"

#include "werk/anforderung/SollListe.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/Fliesskoeffizient.h"
#include "werk/kornung/GeoSatz.h"

namespace kalmora {

std::optional<GeoBeurteilung> BeurteileGeoSatz(int pruefNr, std::string_view satz, const CMaterialDaten* material,
                                               const VorschriftenListe& vorschriften) {
  if (SucheGeoSatzAufbau(pruefNr) == nullptr || satz.find("{{ERFUELLT}}") == std::string_view::npos)
    return std::nullopt;
  CSollListe_eineAnford liste;
  liste.FuelleVorschriften(vorschriften);
  liste.SetzeMaterial(material);
  // The category key the dialogs ask for is the test's catalogue code.
  liste.SetzeAnforderung(SuchePruefverfahren(pruefNr).code, pruefNr);

  GeoBeurteilung b;
  switch (SuchePruefDeskriptor(pruefNr).geo.knopf) {
    case HubKnopf::Bruchflaechigkeit: {
      // The crushed surfaces judge their shares together; nothing measured gives no verdict. The
      // shares derived from the typed ones are read as stored: a record without them holds a share
      // its dialog did not take, and judging the rest would judge what nobody measured.
      const BruchAnteile anteile = LeseBruchSatz(satz);
      liste.Auswerten(BruchIstwert(anteile));
      b.status = BruchStatus(anteile, liste.ErmittleGesamtStatus());
      b.satz = std::string(satz);
      break;
    }
    case HubKnopf::Fliesskoeffizient: {
      // The dialog computes Ecs again from the times and Ecse; the stored Ecs is not read.
      FliesskoeffizientWerte w = LeseFliesskoeffizientSatz(satz);
      BerechneFliesskoeffizient(w);
      liste.Auswerten(w.ecs);
      b.status = liste.ErmittleGesamtStatus();
      b.satz = BaueFliesskoeffizientSatz(w);
      break;
    }
    default: {
      // The share as typed, judged rounded once.
      const std::string getippt = EinzelwertAusSatz(satz);
      liste.Auswerten(PruefeGeoEinzelwert(pruefNr, "", getippt).wert);
      b.status = liste.ErmittleGesamtStatus();
      // Shell content keeps no test month.
      b.satz = pruefNr == GeoPruefNummer(HubKnopf::Muschelschalengehalt)
                   ? BaueMuschelschalenSatz(getippt)
                   : BaueEinzelwertSatz(getippt, DatumAusSatz(satz));
      break;
    }
  }
  b.ergebnisListe = liste.ErzeugeErgebnisListe(b.satz);
  return b;
}

}  // namespace kalmora
