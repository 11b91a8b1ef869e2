#include "werk/pruefung/ProctorErgebnis.h"

#include "common/Fields.h"
#include "common/Numbers.h"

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

void FormatiereProctorWerte(ProctorErgebnisWerte& w) {
  w.wOhne = FormatTypedNumber(w.wOhne, 1);
  w.wGes = FormatTypedNumber(w.wGes, 1);
  w.rhoOhne = FormatTypedNumber(w.rhoOhne, 2);
  w.rhoGes = FormatTypedNumber(w.rhoGes, 2);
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
  // A value that is not a number is neither stored nor judged (its text could split the fields).
  const auto zahl = [](const std::string& t) { return IsNotANumber(t) ? std::string() : t; };
  const std::string wOhne = zahl(w.wOhne), wGes = zahl(w.wGes), rhoOhne = zahl(w.rhoOhne), rhoGes = zahl(w.rhoGes);
  r.komplett = !wOhne.empty() && !wGes.empty() && !rhoOhne.empty() && !rhoGes.empty();
  r.wertteil = wOhne + " " + wGes + " " + rhoOhne + " " + rhoGes;
  r.zweiterTeil = wGes + "|" + rhoGes;
  r.suffix = w.diagrammDrucken ? "[1]" : "[0]";
  r.bewertungen.push_back({&liste, rhoGes, ""});
  return r;
}

}  // namespace kalmora
