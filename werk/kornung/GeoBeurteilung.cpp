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
  const HubKnopf knopf = SuchePruefDeskriptor(pruefNr).geo.knopf;
  if (knopf == HubKnopf::Bruchflaechigkeit) {
    // The crushed surfaces judge their shares together; nothing measured gives no verdict.
    const BruchAnteile anteile = LeseBruchSatz(satz);
    liste.Auswerten(BruchIstwert(anteile));
    b.status = BruchStatus(anteile, liste.ErmittleGesamtStatus());
  } else {
    liste.Auswerten(knopf == HubKnopf::Fliesskoeffizient ? LeseFliesskoeffizientSatz(satz).ecs
                                                         : EinzelwertAusSatz(satz));
    b.status = liste.ErmittleGesamtStatus();
  }
  b.ergebnisListe = liste.ErzeugeErgebnisListe(satz);
  return b;
}

}  // namespace kalmora
