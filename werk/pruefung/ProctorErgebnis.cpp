#include "werk/pruefung/ProctorErgebnis.h"

#include <optional>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/basis/PruefDeskriptor.h"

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
    // Read as typed, so that the rounding cannot turn -0.04 % into 0.0; and as rounded, so that a
    // density of 0.004 is not shown and stored as 0.00.
    const std::optional<double> getippt = ReadTypedNumber(text);
    w.unmoeglich[i] = getippt ? NenneUnmoeglich(bereich, werte[i].einheit, werte[i].name, text, *getippt) : "";
    if (!w.unmoeglich[i].empty()) {
      text = Trim(text);
      continue;
    }
    text = FormatTypedNumber(text, werte[i].stellen);
    if (getippt) w.unmoeglich[i] = NenneUnmoeglich(bereich, werte[i].einheit, werte[i].name, text, ParseNumber(text));
  }
}

void UebernehmeProctorArbeitsblatt(const CProctorDatensatz& d, ProctorErgebnisWerte& w) {
  w.wOhne = FormatScaledNumber(d.HoleFeld(3, 4), 1, 1.0);
  w.rhoOhne = FormatScaledNumber(d.HoleFeld(3, 5), 2, 1.0);
  w.wGes = FormatScaledNumber(d.HoleFeld(3, 6), 1, 1.0);
  w.rhoGes = FormatScaledNumber(d.HoleFeld(3, 7), 2, 1.0);
  if (w.wGes.empty()) w.wGes = w.wOhne;
  if (w.rhoGes.empty()) w.rhoGes = w.rhoOhne;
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
  r.wertteil = wOhne + " " + wGes + " " + rhoOhne + " " + rhoGes;
  r.zweiterTeil = wGes + "|" + rhoGes;
  r.suffix = w.diagrammDrucken ? "[1]" : "[0]";
  r.bewertungen.push_back({&liste, rhoGes, ""});
  return r;
}

}  // namespace kalmora
