#include "werk/pruefung/DreiRohWasser.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"
#include "werk/pruefung/DialogWerte.h"

namespace kalmora {

namespace {

constexpr int kSpalten = 4;

std::string Id(const char* name, int spalte) { return name + std::to_string(spalte); }
std::string D(int k, int spalte) { return "d" + std::to_string(k) + "_" + std::to_string(spalte); }

// A mass as the sheet keeps it: with the digits typed (they tell how finely it was weighed), empty
// stays empty (no value); a text that is not a number stays as typed, and the sheet frame leaves
// what depends on it empty.
std::optional<double> Masse(const BlattWerte& ein, BlattWerte& aus, const std::string& id) {
  aus[id] = GetippteZahl(ZellText(ein, id), 0);
  return ReadTypedNumber(aus[id]);
}

// Two decimals of a mass over a volume, both above 0, with the unrounded value beside it; else
// not computed, except a density that a volume of 0 or below makes impossible, which the frame
// then names (a mass of 0 or below is named in its own cell). Nothing without every weighing it
// comes from (`gegeben`): a density of the weighings left would pass for the column's.
void Dichte(const BlattBeschreibung& blatt, BlattWerte& aus, const std::string& id, double zaehler, double nenner,
            bool gegeben) {
  SetzeWert(blatt, aus, id, std::nullopt);
  if (!gegeben || zaehler <= 0) return;
  // Masses of two decimals: a volume nearer 0 than that is what the subtraction leaves of 0.
  if (std::fabs(nenner) < 1e-9) {
    SetzePositiv(blatt, aus, id, 0.0);
    return;
  }
  SetzePositiv(blatt, aus, id, zaehler / nenner);
}

// The four water absorptions after the densities: the dry mass is that of density element
// `trockenK`, the wet one the saturated surface-dry mass. A dry mass the sheet computes counts
// unrounded (`trockenGenau`), not as its cell shows it.
void Wasseraufnahme(const BlattBeschreibung& blatt, BlattWerte& aus, int spalte, int trockenK,
                    std::optional<double> trockenGenau = std::nullopt) {
  // A text that is not a number repeats as nothing: its first digits are no mass.
  const auto masse = [](const std::string& text) {
    return ReadTypedNumber(text) ? GetippteZahl(text, 2) : std::string();
  };
  const std::string trocken = masse(aus[D(trockenK, spalte)]);
  const std::string feucht = masse(aus[D(6, spalte)]);
  aus[Id("trocken", spalte)] = trocken;
  aus[Id("feucht", spalte)] = feucht;
  const double t = trockenGenau.value_or(ParseNumber(trocken));
  SetzeWert(blatt, aus, Id("wa", spalte), std::nullopt);
  if (t <= 0 || !ReadTypedNumber(feucht)) return;
  // A sample lighter wet than dry within the digits of its weighings has taken up nothing; the
  // digits are those typed (a computed dry mass: of the weighings it comes from).
  const std::optional<double> zunahme =
      trockenK == 3 ? GewogeneZunahme({aus[D(6, spalte)], aus[D(1, spalte)]}, {aus[D(2, spalte)]})
                    : GewogeneZunahme({aus[D(6, spalte)]}, {aus[D(4, spalte)]});
  SetzePositiv(blatt, aus, Id("wa", spalte), zunahme.value_or(ParseNumber(feucht) - t) * 100 / t);
}

BlattWerte RechnePyknometer(const BlattBeschreibung& blatt, const BlattWerte& ein) {
  BlattWerte aus;
  for (int c = 1; c <= kSpalten; ++c) {
    const std::optional<double> mP = Masse(ein, aus, D(1, c));
    const std::optional<double> mPS = Masse(ein, aus, D(2, c));
    // The oven-dry mass as the weighings give it: what follows is computed from it, not from its
    // cell's two decimals. Both weighings typed: a sample not heavier than the pycnometer is named.
    double m4 = 0;
    SetzeWert(blatt, aus, D(3, c), std::nullopt);
    if (mP && mPS) {
      SetzePositiv(blatt, aus, D(3, c), *mPS - *mP);
      m4 = std::max(*mPS - *mP, 0.0);
    }
    const std::optional<double> m3 = Masse(ein, aus, D(4, c));
    const std::optional<double> m2 = Masse(ein, aus, D(5, c));
    const std::optional<double> m1 = Masse(ein, aus, D(6, c));
    const double d = m2.value_or(0) - m3.value_or(0);
    const bool wasser = m2 && m3;
    Dichte(blatt, aus, D(7, c), m4, m1.value_or(0) - d, wasser && m1);
    Dichte(blatt, aus, D(8, c), m4, m4 - d, wasser);
    Dichte(blatt, aus, D(9, c), m1.value_or(0), m1.value_or(0) - d, wasser && m1);
    Wasseraufnahme(blatt, aus, c, 3, m4);
  }
  return aus;
}

BlattWerte RechneKorb(const BlattBeschreibung& blatt, const BlattWerte& ein) {
  BlattWerte aus;
  for (int c = 1; c <= kSpalten; ++c) {
    const std::optional<double> m4 = Masse(ein, aus, D(4, c));
    const std::optional<double> mw = Masse(ein, aus, D(5, c));
    const std::optional<double> m1 = Masse(ein, aus, D(6, c));
    const double t = m4.value_or(0), w = mw.value_or(0), s = m1.value_or(0);
    Dichte(blatt, aus, D(7, c), t, s - w, m4 && mw && m1);
    Dichte(blatt, aus, D(8, c), t, t - w, m4 && mw);
    Dichte(blatt, aus, D(9, c), s, s - w, mw && m1);
    Wasseraufnahme(blatt, aus, c, 4);
  }
  return aus;
}

void Uebergabe(const BlattBeschreibung& blatt, const BlattWerte& zellen, EinzelberechnungsAusgabe& aus) {
  const auto reihe = [&](auto id) {
    for (int c = 1; c <= kSpalten; ++c) GibZurueck(zellen, id(c), aus);
  };
  const auto wa = [](int c) { return Id("wa", c); };
  if (blatt.pruefNr == 5) {
    reihe([](int c) { return D(7, c); });
    return;
  }
  reihe(wa);
  if (blatt.pruefNr == 6) return;
  for (int k = 7; k <= 9; ++k) reihe([k](int c) { return D(k, c); });
}

BlattBeschreibung Grundblatt(bool korb) {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.beschriftungen = {{0, 0, "Berechnung:"},
                      {1, 1, "I"},
                      {1, 2, "II"},
                      {1, 3, "III"},
                      {1, 4, "IV"},
                      {2, 0, " Masse Proben trocken [g]"},
                      {3, 0, " Masse Proben feucht [g]"},
                      {4, 0, " Wasseraufnahme [M.-%]"}};
  for (int c = 1; c <= kSpalten; ++c) {
    // Raw data: the water-absorption block of column c is group c - 1, its density block group
    // 4 + c - 1; both keep their computed cells too.
    b.zellen.push_back({Id("trocken", c), ZellArt::kErgebnis, 2, c, 2, c - 1, 0});
    b.zellen.push_back({Id("feucht", c), ZellArt::kErgebnis, 3, c, 2, c - 1, 1});
    b.zellen.push_back({Id("wa", c), ZellArt::kErgebnis, 4, c, 1, c - 1, 2});
  }
  struct Zeile {
    int k;
    const char* text;
    ZellArt art;
  };
  const std::vector<Zeile> zeilen =
      korb ? std::vector<Zeile>{{0, "", ZellArt::kVerborgen},
                                {1, "", ZellArt::kVerborgen},
                                {2, "", ZellArt::kVerborgen},
                                {3, "", ZellArt::kVerborgen},
                                {4, " Gewicht trockene Probe [g]", ZellArt::kEingabe},
                                {5, " Gewicht unter Wasser (Volumen) [g]", ZellArt::kEingabe},
                                {6, " Gewicht feuchte, oberflächentrockene Probe [g]", ZellArt::kEingabe}}
           : std::vector<Zeile>{{0, " Pyknometer Nr.:", ZellArt::kEingabe},
                                {1, " Eichgewicht des Pyknometers [g]", ZellArt::kEingabe},
                                {2, " Gewicht des Pyknometer + Probe [g]", ZellArt::kEingabe},
                                {3, " Gewicht trockene Probe [g]", ZellArt::kErgebnis},
                                {4, " Gewicht Pyknometer + Wasser: [g]", ZellArt::kEingabe},
                                {5, " Gewicht Pyknometer + Wasser + Probe: [g]", ZellArt::kEingabe},
                                {6, " Gewicht feuchte, oberflächentrockene Probe [g]", ZellArt::kEingabe}};
  std::vector<Zeile> alle = zeilen;
  alle.push_back({7, " Rohdichte ofentrockener Basis rd [Mg/m³]", ZellArt::kErgebnis});
  alle.push_back({8, " Scheinbare Rohdichte a [Mg/m³]", ZellArt::kErgebnis});
  alle.push_back(
      {9, " Rohdichte auf wassergesättigter und ober-\n flächentrockener Basis ssd [Mg/m³]", ZellArt::kErgebnis});
  int reihe = 5;
  for (const Zeile& z : alle) {
    const int r = z.art == ZellArt::kVerborgen ? 0 : reihe++;
    if (z.art != ZellArt::kVerborgen) b.beschriftungen.push_back({r, 0, z.text});
    for (int c = 1; c <= kSpalten; ++c) {
      b.zellen.push_back({D(z.k, c), z.art, r, c, 2, kSpalten + c - 1, z.k});
      // Row 0 of the pyknometer sheet holds the pyknometer's number.
      b.zellen.back().text = z.k == 0;
    }
  }
  for (int c = 1; c <= kSpalten; ++c) {
    SetzeBereich(b, {D(3, c)}, bereich::UeberNull("Pyknometer + Probe nicht schwerer als das Pyknometer"));
    SetzeBereich(b, {D(7, c), D(8, c), D(9, c)}, bereich::UeberNull("Volumen der Probe 0 oder kleiner"));
    SetzeBereich(b, {Id("wa", c)}, bereich::AbNull("Probe feucht leichter als trocken"));
    if (korb) {
      SetzeBereich(b, {D(4, c)}, bereich::UeberNull("Gewicht trockene Probe 0 oder kleiner"));
      SetzeBereich(b, {D(5, c)}, bereich::AbNull("Gewicht unter Wasser kleiner als 0"));
    } else {
      SetzeBereich(b, {D(1, c)}, bereich::UeberNull("Eichgewicht des Pyknometers 0 oder kleiner"));
      SetzeBereich(b, {D(2, c)}, bereich::UeberNull("Gewicht des Pyknometer + Probe 0 oder kleiner"));
      SetzeBereich(b, {D(4, c)}, bereich::UeberNull("Gewicht Pyknometer + Wasser 0 oder kleiner"));
      SetzeBereich(b, {D(5, c)}, bereich::UeberNull("Gewicht Pyknometer + Wasser + Probe 0 oder kleiner"));
    }
    SetzeBereich(b, {D(6, c)}, bereich::UeberNull("Gewicht feuchte, oberflächentrockene Probe 0 oder kleiner"));
  }
  b.uebergabe = Uebergabe;
  return b;
}

}  // namespace

BlattBeschreibung DreiRohWasserBlatt() {
  BlattBeschreibung b = Grundblatt(false);
  b.rechne = RechnePyknometer;
  return b;
}

BlattBeschreibung DreiRohWassKorbBlatt() {
  BlattBeschreibung b = Grundblatt(true);
  b.rechne = RechneKorb;
  return b;
}

}  // namespace kalmora
