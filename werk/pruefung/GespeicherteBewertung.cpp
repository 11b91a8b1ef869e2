#include "werk/pruefung/GespeicherteBewertung.h"

#include <array>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/CbrJaNeinErgebnis.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/StandardErgebnis.h"

namespace kalmora {

namespace {

// A requirement list as the dialogs fill theirs: one row per regulation that asks for `code`.
CSollListe_eineAnford Liste(const CMaterialDaten* material, const VorschriftenListe& vorschriften,
                            std::string_view code, int pruefNr) {
  CSollListe_eineAnford liste;
  liste.FuelleVorschriften(vorschriften);
  liste.SetzeMaterial(material);
  liste.SetzeAnforderung(code, pruefNr);
  return liste;
}

}  // namespace

std::optional<PruefErgebnis> BeurteileGespeichertesErgebnis(int pruefNr, std::string_view ergebnis,
                                                            const CMaterialDaten* material,
                                                            const VorschriftenListe& vorschriften) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(pruefNr);
  if (eintrag.code.empty() || ergebnis.find("{{ERFUELLT") == std::string_view::npos) return std::nullopt;
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(pruefNr);
  // The frame's list: the test's own code, under the number the dialog is built with.
  const CSollListe_eineAnford eigene = Liste(material, vorschriften, eintrag.code, d.mitPruefNr ? pruefNr : 0);
  const bool komplett = ErgebnisGruppe(ergebnis, 0) == "1";

  // The other lists a dialog judges (second class, frost parts); never more than four, so the
  // pointers to them stay valid.
  std::vector<CSollListe_eineAnford> weitere;
  weitere.reserve(4);
  const auto weitereListe = [&](int nummer) -> const CSollListe_eineAnford& {
    weitere.push_back(Liste(material, vorschriften, SuchePruefverfahren(nummer).code, nummer));
    return weitere.back();
  };
  PruefWerte w;
  const auto bewerte = [&w](const CSollListe_eineAnford& liste, std::string ist, std::string suffix = {}) {
    w.bewertungen.push_back(SollBewertung{&liste, std::move(ist), std::move(suffix)});
  };

  switch (d.dialog) {
    case PruefDialogArt::Standard: {
      // The actual value; in "<" mode the dialog judges just below the limit typed.
      std::string ist = ErgebnisGruppe(ergebnis, 2);
      if (!ist.empty() && LeseStandardErgebnis(pruefNr, FormatierePruefverfahren(eintrag), ergebnis).kleiner)
        ist = KnappDarunter(ParseNumber(ist));
      bewerte(eigene, ist);
      break;
    }
    case PruefDialogArt::Std2Klassen:
      bewerte(eigene, ErgebnisGruppe(ergebnis, 2));
      bewerte(weitereListe(d.partner), ErgebnisFeld(ergebnis, 6, 2), "2");  // the difference of the means
      break;
    case PruefDialogArt::LaSz: {
      const CSollListe_eineAnford partner =
          d.partner != 0 ? Liste(material, vorschriften, SuchePruefverfahren(d.partner).code, d.partner)
                         : Liste(material, vorschriften, "", 0);
      // The change of strength, and the mass loss: the mean of row 1 after the nine values.
      return FuelleLaSzErgebnis(std::string(ergebnis), eigene, ErgebnisGruppe(ergebnis, 2), partner,
                                GetField(ErgebnisFeld(ergebnis, 1, 3), ' ', 9));
    }
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts: {
      // Means 1, 2, 3 and the sum, each against its part test.
      const std::array<int, 4> teile = FrostTeilpruefungen(pruefNr);
      for (std::size_t i = 0; i < teile.size(); ++i)
        if (teile[i] != 0)
          bewerte(weitereListe(teile[i]), ErgebnisFeld(ergebnis, 2, static_cast<int>(i)), std::to_string(i));
      break;
    }
    case PruefDialogArt::Proctor:
      bewerte(eigene, ErgebnisFeld(ergebnis, 2, 1));  // the dry density in total
      break;
    case PruefDialogArt::Cbr:
      bewerte(eigene, ErgebnisGruppe(ergebnis, 2));
      break;
    case PruefDialogArt::JaNein:
      return FuellePruefErgebnis(std::string(ergebnis), BaueJaNeinWerte(LeseJaNeinAntwort(ergebnis), eigene));
    case PruefDialogArt::Alkali:
      bewerte(eigene, komplett ? "1" : "");
      break;
    case PruefDialogArt::Affinitaet:
      bewerte(eigene, komplett ? "1" : "");
      w.status.emplace(komplett ? "0" : "9");
      break;
    case PruefDialogArt::DreiRohWasser:
    case PruefDialogArt::ABeachafFueller:
    case PruefDialogArt::StabiIndexFueller:
    case PruefDialogArt::Schuettelabrieb:
      // Only determined: the values themselves are not compared.
      bewerte(eigene, komplett ? "0" : "");
      break;
  }
  return FuellePruefErgebnis(std::string(ergebnis), w);
}

}  // namespace kalmora
