#include "werk/pruefung/ProctorErgebnis.h"

#include <optional>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ProctorAuswertung.h"

namespace kalmora {

ProctorErgebnisWerte LeseProctorErgebnis(std::string_view ergebnis) {
  ProctorErgebnisWerte w;
  const std::string werte = ErgebnisFeld(ergebnis, 1, 3);
  w.wOhne = GetField(werte, ' ', 0);
  w.wGes = GetField(werte, ' ', 1);
  w.rhoOhne = GetField(werte, ' ', 2);
  w.rhoGes = GetField(werte, ' ', 3);
  w.diagrammDrucken = ErgebnisGruppe(ergebnis, 5) == "1";
  return w;
}

int ProctorPruefNr() {
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren)
    if (d.dialog == PruefDialogArt::Proctor) return d.nummer;
  return 0;
}

void FormatiereProctorWerte(ProctorErgebnisWerte& w) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(ProctorPruefNr());
  const struct {
    std::string* text;
    const char* name;
    int zeile;  // of the catalogue entry: 0 the water content, 1 the dry density
    const char* einheit;
    int stellen;
  } werte[] = {{&w.wOhne, "optimaler Wassergehalt, Überkorn ohne", 0, "M.-%", 1},
               {&w.wGes, "optimaler Wassergehalt, Überkorn ges", 0, "M.-%", 1},
               {&w.rhoOhne, "Trockendichte, Überkorn ohne", 1, "Mg/m³", 2},
               {&w.rhoGes, "Trockendichte, Überkorn ges", 1, "Mg/m³", 2}};
  for (std::size_t i = 0; i < 4; ++i) {
    std::string& text = *werte[i].text;
    const Wertebereich& bereich = eintrag.BereichDerZeile(werte[i].zeile);
    // Read as typed, so that no rounding can turn -0.04 % into 0.0; and as the actual value rounds
    // it, so that a density of 0.004 is not stored as the actual value 0.00.
    const std::optional<double> getippt = ReadTypedNumber(text);
    w.unmoeglich[i] = getippt ? NenneUnmoeglich(bereich, werte[i].einheit, werte[i].name, text, *getippt) : "";
    if (!w.unmoeglich[i].empty()) {
      text = Trim(text);
      continue;
    }
    // Kept as typed, padded to the decimals shown; never cut.
    text = FormatTypedValue(text, werte[i].stellen);
    if (getippt) {
      const std::string gerundet = FormatFixed(*getippt, werte[i].stellen);
      w.unmoeglich[i] = NenneUnmoeglich(bereich, werte[i].einheit, werte[i].name, gerundet, ParseNumber(gerundet));
    }
  }
}

namespace {

// The record evaluated again from its inputs; its results unrounded, all 0 without inputs.
ProctorAuswertung ProctorAuswertungDesDatensatzes(std::string_view datensatz) {
  CProctorDatensatz kopie{std::string(datensatz)};
  ProctorEingabe eingabe = LadeProctorEingabe(kopie);
  ProctorDiagrammDaten diagramm;
  return BerechneProctor(eingabe, kopie, diagramm);
}
std::array<double, 8> ProctorAusEingaben(std::string_view datensatz) {
  return ProctorAuswertungDesDatensatzes(datensatz).ergebnisse;
}

// The dry density in total: the corrected one, else the one without oversize.
std::optional<double> DichteGesamt(const std::array<double, 8>& r) {
  if (r[7] > 0) return r[7];
  if (r[5] > 0) return r[5];
  return std::nullopt;
}

}  // namespace

void UebernehmeProctorArbeitsblatt(const CProctorDatensatz& d, ProctorErgebnisWerte& w) {
  // The results evaluated again from the record's inputs, unrounded, and rounded once here: the
  // record's own results (3 decimals) rounded again would round twice (2.0949 as 2.095, 2.10).
  const ProctorAuswertung auswertung = ProctorAuswertungDesDatensatzes(d.Text());
  std::array<double, 8> r = auswertung.ergebnisse;
  w.rhoGesGenau = DichteGesamt(r);
  w.kurveAbgelehnt = auswertung.kurve;
  w.optimumAmRand = auswertung.rand;
  // A record whose results stand without the inputs they came from: its results as they stand;
  // never those of a curve its inputs refuse.
  if (r[4] <= 0 && r[5] <= 0 && auswertung.kurve.empty())
    for (std::size_t i = 4; i < r.size(); ++i) {
      const std::string feld = d.HoleFeld(3, static_cast<int>(i));
      r[i] = ReadTypedNumber(feld).value_or(0) / (i % 2 == 0 ? 100 : 1);
    }
  const auto text = [](double wert, double faktor, int stellen) {
    return wert > 0 ? FormatFixed(wert * faktor, stellen) : std::string();
  };
  w.wOhne = text(r[4], 100, 1);
  w.rhoOhne = text(r[5], 1, 2);
  w.wGes = text(r[6], 100, 1);
  w.rhoGes = text(r[7], 1, 2);
  if (w.wGes.empty()) w.wGes = w.wOhne;
  if (w.rhoGes.empty()) w.rhoGes = w.rhoOhne;
}

std::string ProctorKurveAbgelehnt(std::string_view datensatz) {
  if (datensatz.empty()) return {};
  return ProctorAuswertungDesDatensatzes(datensatz).kurve;
}

std::optional<double> ProctorDichteGenau(std::string_view datensatz, std::string_view rhoGes) {
  if (datensatz.empty()) return std::nullopt;
  const std::optional<double> genau = DichteGesamt(ProctorAusEingaben(datensatz));
  if (!genau || Trim(rhoGes) != FormatFixed(*genau, 2)) return std::nullopt;
  return genau;
}

std::string ProctorDiagrammAblage(std::string_view diagrammText) {
  std::string ablage;
  for (int i = 0; i < 8; ++i) {
    std::string feld = GetField(diagrammText, '|', i);
    ReplaceAll(feld, "@", " ");
    ablage += feld + "|";
  }
  return ablage;
}

PruefWerte BaueProctorWerte(const ProctorErgebnisWerte& w, const CSollListe_eineAnford& liste) {
  PruefWerte r;
  // A value that is not a number is neither stored nor judged (its text could split the fields),
  // nor one the test cannot give.
  const auto zahl = [&w](const std::string& t, std::size_t i) {
    return IsNotANumber(t) || !w.unmoeglich[i].empty() ? std::string() : t;
  };
  const std::string wOhne = zahl(w.wOhne, 0), wGes = zahl(w.wGes, 1), rhoOhne = zahl(w.rhoOhne, 2),
                    rhoGes = zahl(w.rhoGes, 3);
  r.komplett = !wOhne.empty() && !wGes.empty() && !rhoOhne.empty() && !rhoGes.empty();
  // The values as typed; the actual values they give rounded once, as the test shows them.
  r.wertteil = wOhne + " " + wGes + " " + rhoOhne + " " + rhoGes;
  // Beside a worksheet whose curve gives no result, no actual value either: what re-judging writes.
  // The worksheet's value only while the field shows it as the worksheet gave it.
  const std::optional<double> genau =
      w.rhoGesGenau && rhoGes == FormatFixed(*w.rhoGesGenau, 2) ? w.rhoGesGenau : ReadTypedNumber(rhoGes);
  const std::string istDichte =
      w.kurveAbgelehnt.empty() ? AnzeigeMitUrteilsStellen(liste, EinmalGerundet(rhoGes, 2), genau) : std::string();
  r.zweiterTeil = EinmalGerundet(wGes, 1) + "|" + istDichte;
  r.suffix = w.diagrammDrucken ? "[1]" : "[0]";
  if (istDichte.empty())
    r.bewertungen.push_back(SollBewertung{&liste, "", ""});
  else
    r.bewertungen.push_back(Bewertung(liste, istDichte, genau, ""));
  return r;
}

}  // namespace kalmora
