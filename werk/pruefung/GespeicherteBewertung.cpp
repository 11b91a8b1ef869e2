#include "werk/pruefung/GespeicherteBewertung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/AffinitaetErgebnis.h"
#include "werk/pruefung/AlkaliErgebnis.h"
#include "werk/pruefung/CbrJaNeinErgebnis.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/Einzelberechnung.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/FrostErgebnis.h"
#include "werk/pruefung/FuellerErgebnis.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/ProctorErgebnis.h"
#include "werk/pruefung/RohWasserErgebnis.h"
#include "werk/pruefung/SchuettelabriebErgebnis.h"
#include "werk/pruefung/StandardErgebnis.h"
#include "werk/pruefung/ZweiKlassenErgebnis.h"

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

// A value as the dialog shows it, and how it judges it: computed from the stored values, never
// taken from a stored copy; shown with the digits its verdict rests on (a condition with other
// decimals than the value shown judges the unrounded one, Bewertung).
struct DialogBewertung {
  SollBewertung bewertung;
  std::string wert;
};
DialogBewertung WieDerDialog(const CSollListe_eineAnford& liste, const std::string& neu,
                             std::optional<double> ungerundet, std::string suffix = {}) {
  if (neu.empty()) return {SollBewertung{&liste, neu, std::move(suffix)}, neu};
  const std::string wert = AnzeigeMitUrteilsStellen(liste, neu, ungerundet);
  return {Bewertung(liste, wert, ungerundet, std::move(suffix)), wert};
}

// The actual value of a standard row as its dialog has it from the stored values; in "<" mode
// the limit typed, judged just below it.
DialogBewertung StandardBewertung(const CSollListe_eineAnford& liste, int dialogNr, const PRUEFVERFAHREN& eintrag,
                                  std::string_view ergebnis, std::string_view rohdaten = {}) {
  const std::string zeile = FormatierePruefverfahren(eintrag);
  StandardEingabe e = LeseStandardErgebnis(dialogNr, zeile, ergebnis);
  // Values an earlier build took from a sheet that gives none: the dialog takes none of them.
  if (!e.kleiner && VeralteteBlattwerte(dialogNr, zeile, rohdaten, e.einzelwerte))
    for (int i = 0; i < std::min(AnzahlEinzelwerte(zeile), kStandardEinzelwerte); ++i)
      e.einzelwerte[static_cast<std::size_t>(i)].clear();
  const StandardIstwert neu = BerechneStandardIstwert(dialogNr, zeile, e.einzelwerte, e.kleiner);
  if (!e.kleiner) return WieDerDialog(liste, neu.istwert, neu.ungerundet);
  DialogBewertung b{SollBewertung{&liste, neu.istwert, ""}, neu.istwert};
  if (!b.wert.empty()) b.bewertung = SollBewertung{&liste, KleinerAls(b.wert), ""};
  return b;
}

// Group `gruppe` (field `feld`, or the whole group for -1) of a stored result set to the value its
// dialog has; a text that holds it already stays as it is.
void SetzeWert(std::string& ergebnis, int gruppe, int feld, const std::string& wert) {
  std::string text = ErgebnisGruppe(ergebnis, gruppe);
  if (feld >= 0 ? GetField(text, '|', feld) == wert : text == wert) return;
  if (feld >= 0)
    SetField(text, '|', feld, wert);
  else
    text = wert;
  SetBracketGroup(ergebnis, '[', ']', gruppe, text);
}

// The flag of group 0 as the dialog sets it.
void SetzeKomplett(std::string& ergebnis, bool komplett) { SetzeWert(ergebnis, 0, -1, komplett ? "1" : "0"); }

// A dialog whose list judges no measured value (the values are only determined, or the stored
// text is the value): its values read from the stored result as the dialog reads them, never
// from the stored flag.
std::optional<PruefWerte> NurErmittelteWerte(int pruefNr, const PRUEFDESKRIPTOR& d, std::string_view ergebnis,
                                             const CSollListe_eineAnford& eigene) {
  switch (d.dialog) {
    case PruefDialogArt::Affinitaet:
      return BaueAffinitaetWerte(LeseAffinitaetErgebnis(ergebnis), eigene);
    case PruefDialogArt::Alkali:
      return BaueAlkaliWerte(LeseAlkaliErgebnis(ergebnis), d.petrographie, eigene);
    case PruefDialogArt::DreiRohWasser:
      return BaueRohWasserWerte(pruefNr, LeseRohWasserErgebnis(ergebnis), eigene);
    case PruefDialogArt::ABeachafFueller:
      return BaueABeschaffWerte(LeseABeschaffErgebnis(ergebnis), eigene);
    case PruefDialogArt::StabiIndexFueller:
      return BaueStabiWerte(LeseStabiErgebnis(ergebnis), eigene);
    case PruefDialogArt::Schuettelabrieb:
      return BaueSchuettelWerte(pruefNr, LeseSchuettelErgebnis(ergebnis), d.einzelSerie, eigene);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<PruefErgebnis> BeurteileGespeichertesErgebnis(int pruefNr, std::string_view ergebnis,
                                                            const CMaterialDaten* material,
                                                            const VorschriftenListe& vorschriften,
                                                            const std::optional<std::string>& feinanteil,
                                                            const KeyValueMap& nebenwerte) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(pruefNr);
  if (eintrag.code.empty() || ergebnis.find("{{ERFUELLT") == std::string_view::npos) return std::nullopt;
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(pruefNr);
  // The frame's list: the test's own code, under the number the dialog is built with.
  const CSollListe_eineAnford eigene = Liste(material, vorschriften, eintrag.code, d.mitPruefNr ? pruefNr : 0);
  // The derived values as the dialog has them replace stored ones it would not give.
  std::string text(ergebnis);

  if (const std::optional<PruefWerte> nurErmittelt = NurErmittelteWerte(pruefNr, d, ergebnis, eigene)) {
    SetzeKomplett(text, nurErmittelt->komplett);
    // What the dialog derives from the values (means, index, coverages as it reads them).
    SetzeWert(text, 2, -1, nurErmittelt->zweiterTeil);
    PruefErgebnis r = FuellePruefErgebnis(std::move(text), *nurErmittelt);
    if (d.dialog == PruefDialogArt::Affinitaet) r.status = AffinitaetStatus(*nurErmittelt, r.status);
    return r;
  }

  // The other lists a dialog judges (second class, frost parts); never more than four, so the
  // pointers to them stay valid.
  std::vector<CSollListe_eineAnford> weitere;
  weitere.reserve(4);
  const auto weitereListe = [&](int nummer) -> const CSollListe_eineAnford& {
    weitere.push_back(Liste(material, vorschriften, SuchePruefverfahren(nummer).code, nummer));
    return weitere.back();
  };
  PruefWerte w;

  switch (d.dialog) {
    case PruefDialogArt::Standard: {
      const DialogBewertung b = StandardBewertung(
          eigene, pruefNr, eintrag, ergebnis, ValueOr(nebenwerte, "PC_" + std::string(eintrag.code) + "_BERECHNUNG"));
      SetzeWert(text, 2, -1, b.wert);
      SetzeKomplett(text, !b.wert.empty());
      w.bewertungen.push_back(b.bewertung);
      break;
    }
    case PruefDialogArt::Std2Klassen: {
      // Its first row is a standard row, computed without a test number of its own; the
      // difference is that of the two means the dialog has from the stored rows.
      const DialogBewertung b = StandardBewertung(eigene, 0, eintrag, ergebnis);
      const std::string zeile = FormatierePruefverfahren(eintrag);
      const ZweiKlassenIstwerte neu =
          BerechneZweiKlassen(zeile, d.partner, LeseZweiKlassenErgebnis(zeile, d.partner, ergebnis));
      SetzeWert(text, 2, -1, b.wert);
      SetzeWert(text, 6, 1, neu.mittel2);
      SetzeKomplett(text, !b.wert.empty() && !neu.mittel2.empty());
      w.bewertungen.push_back(b.bewertung);
      const DialogBewertung differenz =
          WieDerDialog(weitereListe(d.partner), neu.differenz, neu.differenzUngerundet, "2");
      SetzeWert(text, 6, 2, differenz.wert);
      w.bewertungen.push_back(differenz.bewertung);
      break;
    }
    case PruefDialogArt::LaSz: {
      const CSollListe_eineAnford partner =
          d.partner != 0 ? Liste(material, vorschriften, SuchePruefverfahren(d.partner).code, d.partner)
                         : Liste(material, vorschriften, "", 0);
      // The change of strength, and the mass loss: the mean of row 1 after the nine values.
      const LaSzIstwerte neu = BerechneLaSz(pruefNr, LeseLaSzErgebnis(ergebnis));
      const std::string werteText = ErgebnisFeld(ergebnis, 1, 3);
      const DialogBewertung e = WieDerDialog(eigene, neu.ergebnis, neu.ergebnisUngerundet);
      const DialogBewertung p = WieDerDialog(partner, neu.mittel[0], neu.ungerundet[0]);
      // The three means after the nine values; a text that holds them already stays as it is.
      std::string werte = werteText;
      for (std::size_t i = 0; i < 3; ++i) {
        const std::string mittel = i == 0 ? p.wert : neu.mittel[i];
        if (mittel != GetField(werteText, ' ', 9 + static_cast<int>(i)))
          SetField(werte, ' ', 9 + static_cast<int>(i), mittel);
      }
      SetzeWert(text, 1, 3, werte);
      SetzeWert(text, 2, -1, e.wert);
      SetzeKomplett(text, !p.wert.empty());
      return FuelleLaSzErgebnis(text, eigene, e.bewertung.ist, partner, p.bewertung.ist, e.bewertung.anzeige,
                                p.bewertung.anzeige);
    }
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts: {
      // Means 1, 2, 3 and the sum, each against its part test; every row may come from a sheet.
      const int zeilen = d.dialog == PruefDialogArt::WiderstandFrost ? 3 : 2;
      const bool ohneZeile2 = zeilen == 3 && d.relevanzTeile[3] == 0;
      FrostWerte werte = LeseFrostErgebnis(ergebnis).werte;
      // Values an earlier build took from a sheet that gives none: the dialog takes none of them.
      const std::string roh = "PC_" + std::string(eintrag.code) + "_BERECHNUNG";
      const std::array<bool, 9> veraltet = VeralteteFrostWerte(
          pruefNr, werte, zeilen, ohneZeile2,
          zeilen == 3 ? FrostRohdaten{ValueOr(nebenwerte, roh + "2"), ValueOr(nebenwerte, roh + "1")}
                      : FrostRohdaten{ValueOr(nebenwerte, roh), {}});
      for (std::size_t i = 0; i < werte.size(); ++i)
        if (veraltet[i]) werte[i].clear();
      const FrostIstwerte neu = BerechneFrost(pruefNr, werte, zeilen, ohneZeile2, "|" + feinanteil.value_or(""));
      std::array<std::string, 4> gespeichert;
      for (std::size_t i = 0; i < gespeichert.size(); ++i)
        gespeichert[i] = ErgebnisFeld(ergebnis, 2, static_cast<int>(i));
      std::array<std::string, 4> wert = {neu.mittel[0], neu.mittel[1], neu.mittel[2]};
      std::array<std::optional<double>, 4> ungerundet = {neu.ungerundet[0], neu.ungerundet[1], neu.ungerundet[2]};
      if (zeilen == 3) {
        // The sum is mean 3 and the share below 0.063 mm the grading holds; where the caller does
        // not know the grading, the stored sum tells the share beside the stored mean 3. Without
        // mean 3 or a share there is none.
        const std::optional<double> summe = ReadTypedNumber(Trim(gespeichert[3]));
        const std::optional<double> mittel3 = ReadTypedNumber(Trim(gespeichert[2]));
        const std::string fein = FeinanteilSiebung("|" + feinanteil.value_or(""));
        if (wert[2].empty() || (feinanteil && fein.empty())) {
          // No sum.
        } else if (feinanteil) {
          wert[3] = neu.summe;
          ungerundet[3] = neu.summeUngerundet;
        } else if (summe && mittel3 && ungerundet[2]) {
          ungerundet[3] = *ungerundet[2] + (*summe - *mittel3);
          wert[3] = FormatFixed(*ungerundet[3], 1);
        }
      }
      // Each value judged is shown with the digits its verdict rests on, as the dialog stores it.
      const std::array<int, 4> teile = FrostTeilpruefungen(pruefNr);
      for (std::size_t i = 0; i < teile.size(); ++i) {
        if (teile[i] == 0) continue;
        const CSollListe_eineAnford& liste = weitereListe(teile[i]);
        const DialogBewertung b = WieDerDialog(liste, wert[i], ungerundet[i], std::to_string(i));
        wert[i] = b.wert;
        w.bewertungen.push_back(b.bewertung);
      }
      for (std::size_t i = 0; i < static_cast<std::size_t>(zeilen == 3 ? 4 : 2); ++i)
        SetzeWert(text, 2, static_cast<int>(i), wert[i]);
      SetzeKomplett(text, zeilen == 3 ? !wert[3].empty() : !wert[0].empty() && !wert[1].empty());
      break;
    }
    case PruefDialogArt::Proctor: {
      // The dry density in total: its actual value; where a condition asks for more decimals, the
      // worksheet's unrounded value while the stored one is what it shows, else the value typed.
      // The worksheet hands over no value the stored ones do not give: a stored actual value they
      // do not give is stale.
      // Beside a worksheet whose curve gives no result (a maximum the physics forbids), none.
      const std::string datensatz = ValueOr(nebenwerte, "PC_PROCTOR_DATA");
      const bool abgelehnt = !ProctorKurveAbgelehnt(datensatz).empty();
      ProctorErgebnisWerte getippt = LeseProctorErgebnis(ergebnis);
      const std::string dichte = getippt.rhoGes;
      std::optional<double> genau = ProctorDichteGenau(datensatz, dichte);
      if (!genau) genau = ReadTypedNumber(dichte);
      const DialogBewertung b = WieDerDialog(eigene, abgelehnt ? std::string() : EinmalGerundet(dichte, 2), genau);
      SetzeWert(text, 2, 1, b.wert);
      // The water content beside it is the dialog's too, never a stored copy of an earlier run.
      FormatiereProctorWerte(getippt);
      const bool wasserMoeglich = !IsNotANumber(getippt.wGes) && getippt.unmoeglich[1].empty();
      SetzeWert(text, 2, 0, wasserMoeglich ? EinmalGerundet(getippt.wGes, 1) : std::string());
      w.bewertungen.push_back(b.bewertung);
      break;
    }
    case PruefDialogArt::Cbr: {
      // No sheet: the actual value is the typed one rounded once, whatever is stored.
      const std::string cbr = LeseCbrErgebnis(ergebnis).cbr;
      const DialogBewertung b = WieDerDialog(eigene, CbrIstwert(cbr), ReadTypedNumber(cbr));
      SetzeWert(text, 2, -1, b.wert);
      w.bewertungen.push_back(b.bewertung);
      break;
    }
    case PruefDialogArt::JaNein:
      return FuellePruefErgebnis(std::string(ergebnis), BaueJaNeinWerte(LeseJaNeinAntwort(ergebnis), eigene));
    default:
      break;
  }
  return FuellePruefErgebnis(std::move(text), w);
}

}  // namespace kalmora
