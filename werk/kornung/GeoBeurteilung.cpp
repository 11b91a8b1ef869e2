#include "werk/kornung/GeoBeurteilung.h"

#include "werk/anforderung/SollListe.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/Fliesskoeffizient.h"
#include "werk/kornung/GeoSatz.h"

namespace kalmora {

std::optional<GeoBeurteilung> BeurteileGeoSatz(int pruefNr, std::string_view satz, const CMaterialDaten* material,
                                               const VorschriftenListe& vorschriften, const KeyValueMap& nebenwerte) {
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
      // sum and the rest are computed again as the dialog computes them on opening: from the
      // shares as typed, or unrounded where they are what its sheet computed. A record without
      // them holds a share its dialog did not take: it is read as stored, since judging the rest
      // would judge what nobody measured.
      BruchAnteile anteile = LeseBruchSatz(satz);
      b.satz = std::string(satz);
      if (!anteile.summe.empty() || !anteile.gerundet.empty()) {
        const auto wert = [&nebenwerte](const char* schluessel) { return ValueOr(nebenwerte, schluessel); };
        const int modus = wert("BRUCHFLAECHIGKEIT_B1_BOOL") == "1"   ? 1
                          : wert("BRUCHFLAECHIGKEIT_B2_BOOL") == "1" ? 2
                                                                     : 0;
        if (modus != 0)
          anteile.genau = BruchGenau(wert(modus == 1 ? "BRUCHFLAECHIGKEIT_B1" : "BRUCHFLAECHIGKEIT_B2"), modus,
                                     {anteile.vollstaendig, anteile.teilweise, anteile.sonstige});
        BerechneBruchAnteile(anteile);
        b.satz = BaueBruchSatz(anteile);
      }
      liste.Auswerten(BruchIstwert(anteile));
      b.status = BruchStatus(anteile, liste.ErmittleGesamtStatus());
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
