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
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/FrostErgebnis.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/ProctorErgebnis.h"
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

// How a dialog judges the stored actual value `gespeichert`, of which it computes, from the stored
// values, `neu` and its unrounded value: a condition with more decimals than the value shown
// judges the unrounded one (Bewertung). Where the stored values do not give the stored actual
// value (a sheet handed its unrounded values over), the value as stored.
SollBewertung WieDerDialog(const CSollListe_eineAnford& liste, const std::string& gespeichert, const std::string& neu,
                           std::optional<double> ungerundet, std::string suffix = {}) {
  return Bewertung(liste, gespeichert, neu == gespeichert ? ungerundet : std::nullopt, std::move(suffix));
}

// The actual value of a standard row as its dialog judges it; in "<" mode just below the limit typed.
SollBewertung StandardBewertung(const CSollListe_eineAnford& liste, int dialogNr, const PRUEFVERFAHREN& eintrag,
                                std::string_view ergebnis) {
  const std::string ist = ErgebnisGruppe(ergebnis, 2);
  if (ist.empty()) return SollBewertung{&liste, ist, ""};
  const std::string zeile = FormatierePruefverfahren(eintrag);
  const StandardEingabe e = LeseStandardErgebnis(dialogNr, zeile, ergebnis);
  if (e.kleiner) return SollBewertung{&liste, KnappDarunter(ParseNumber(ist)), ""};
  const StandardIstwert neu = BerechneStandardIstwert(dialogNr, zeile, e.einzelwerte, false);
  return WieDerDialog(liste, ist, neu.istwert, neu.ungerundet);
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
    case PruefDialogArt::Standard:
      w.bewertungen.push_back(StandardBewertung(eigene, pruefNr, eintrag, ergebnis));
      break;
    case PruefDialogArt::Std2Klassen:
      // Its first row is a standard row, computed without a test number of its own.
      w.bewertungen.push_back(StandardBewertung(eigene, 0, eintrag, ergebnis));
      bewerte(weitereListe(d.partner), ErgebnisFeld(ergebnis, 6, 2), "2");  // the difference of the means
      break;
    case PruefDialogArt::LaSz: {
      const CSollListe_eineAnford partner =
          d.partner != 0 ? Liste(material, vorschriften, SuchePruefverfahren(d.partner).code, d.partner)
                         : Liste(material, vorschriften, "", 0);
      // The change of strength, and the mass loss: the mean of row 1 after the nine values.
      const LaSzIstwerte neu = BerechneLaSz(pruefNr, LeseLaSzErgebnis(ergebnis));
      const SollBewertung e = WieDerDialog(eigene, ErgebnisGruppe(ergebnis, 2), neu.ergebnis, neu.ergebnisUngerundet);
      const SollBewertung p =
          WieDerDialog(partner, GetField(ErgebnisFeld(ergebnis, 1, 3), ' ', 9), neu.mittel[0], neu.ungerundet[0]);
      return FuelleLaSzErgebnis(std::string(ergebnis), eigene, e.ist, partner, p.ist, e.anzeige, p.anzeige);
    }
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts: {
      // Means 1, 2, 3 and the sum, each against its part test.
      const int zeilen = d.dialog == PruefDialogArt::WiderstandFrost ? 3 : 2;
      const bool ohneZeile2 = zeilen == 3 && d.relevanzTeile[3] == 0;
      const FrostIstwerte neu = BerechneFrost(pruefNr, LeseFrostErgebnis(ergebnis).werte, zeilen, ohneZeile2, "");
      std::array<std::string, 4> gespeichert;
      for (std::size_t i = 0; i < gespeichert.size(); ++i)
        gespeichert[i] = ErgebnisFeld(ergebnis, 2, static_cast<int>(i));
      // The sum is mean 3 and the fines of the grading, whose share the stored texts hold.
      const std::array<std::string, 4> neuText = {neu.mittel[0], neu.mittel[1], neu.mittel[2], gespeichert[3]};
      std::array<std::optional<double>, 4> ungerundet = {neu.ungerundet[0], neu.ungerundet[1], neu.ungerundet[2],
                                                         std::nullopt};
      if (zeilen == 3 && neu.ungerundet[2] && neu.mittel[2] == gespeichert[2] && !gespeichert[3].empty())
        ungerundet[3] = *neu.ungerundet[2] + (ParseNumber(gespeichert[3]) - ParseNumber(gespeichert[2]));
      const std::array<int, 4> teile = FrostTeilpruefungen(pruefNr);
      for (std::size_t i = 0; i < teile.size(); ++i) {
        if (teile[i] == 0) continue;
        const CSollListe_eineAnford& liste = weitereListe(teile[i]);
        w.bewertungen.push_back(WieDerDialog(liste, gespeichert[i], neuText[i], ungerundet[i], std::to_string(i)));
      }
      break;
    }
    case PruefDialogArt::Proctor: {
      // The dry density in total: its actual value, the value typed behind it where a condition
      // asks for more decimals.
      const std::string dichte = LeseProctorErgebnis(ergebnis).rhoGes;
      w.bewertungen.push_back(
          WieDerDialog(eigene, ErgebnisFeld(ergebnis, 2, 1), EinmalGerundet(dichte, 2), ReadTypedNumber(dichte)));
      break;
    }
    case PruefDialogArt::Cbr: {
      const std::string cbr = LeseCbrErgebnis(ergebnis).cbr;
      w.bewertungen.push_back(WieDerDialog(eigene, ErgebnisGruppe(ergebnis, 2), CbrIstwert(cbr), ReadTypedNumber(cbr)));
      break;
    }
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
