#include "werk/pruefung/Dichteblaetter.h"

#include <optional>
#include <string>

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"

namespace kalmora {

BlattBeschreibung RohdichteStandardBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  Zeilenbeschriftung(b,
                     {{" Masse des Pyknometers", "M1", "[g]"},
                      {" Masse des Pyknometers und der Messprobe", "M2", "[g]"},
                      {" Masse d. Pykno. + Messprobe + Lösungsmittel", "M3", "[g]"},
                      {" Volumen des Pyknometers", "", "[cm³]"},
                      {" Dichte des Wassers", "", "[Mg/m³]"},
                      {" Rohdichte", "", "[Mg/m³]"}},
                     {"I", "II", "Mittelwert"});
  const char* const ids[] = {"M1", "M2", "M3", "V", "rhoW"};
  for (int g = 0; g < 2; ++g) {
    const std::string spalte = Roemisch(g);
    for (int i = 0; i < 5; ++i)
      b.zellen.push_back(EingabeZelle(SpaltenId(ids[i], spalte), i + 1, g + 3, i == 4 ? 3 : 2, g, i));
    b.zellen.push_back(ErgebnisZelle(SpaltenId("rho", spalte), 6, g + 3, 3, g, 5));
  }
  b.zellen.push_back(ErgebnisZelle("mittel", 6, 5, 2));
  SetzeBereich(b, {"rho_I", "rho_II"}, bereich::UeberNull("Volumen des Lösungsmittels größer als das des Pyknometers"));
  SetzeBereich(b, {"V_I", "V_II"}, bereich::UeberNull("Volumen des Pyknometers 0 oder kleiner"));
  SetzeBereich(b, {"rhoW_I", "rhoW_II"}, bereich::UeberNull("Dichte des Wassers 0 oder kleiner"));
  SetzeBereich(b, {"M1_I", "M1_II"}, bereich::UeberNull("Masse des Pyknometers 0 oder kleiner"));
  SetzeBereich(b, {"M2_I", "M2_II"}, bereich::UeberNull("Masse des Pyknometers und der Messprobe 0 oder kleiner"));
  SetzeBereich(b, {"M3_I", "M3_II"}, bereich::UeberNull("Masse d. Pykno. + Messprobe + Lösungsmittel 0 oder kleiner"));
  for (const std::string spalte : {"I", "II"})
    b.zellen.push_back(PruefZelle(SpaltenId("probe", spalte),
                                  bereich::UeberNull("Pyknometer und Messprobe nicht schwerer als das Pyknometer")));
  b.einzelwerte = {"rho_I", "rho_II"};
  b.mittelwerte = {"mittel"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    int anzahl = 0;
    double summe = 0;
    for (const std::string spalte : {"I", "II"}) {
      // An empty cell, like a text that is not a number, leaves the column without a result: a
      // density of what is left would pass for the column's.
      const std::optional<double> z1 = RundeZelle(blatt, w, SpaltenId("M1", spalte));
      const std::optional<double> z2 = RundeZelle(blatt, w, SpaltenId("M2", spalte));
      const std::optional<double> z3 = RundeZelle(blatt, w, SpaltenId("M3", spalte));
      const std::optional<double> zv = RundeZelle(blatt, w, SpaltenId("V", spalte));
      const std::optional<double> zw = RundeZelle(blatt, w, SpaltenId("rhoW", spalte));
      for (const char* id : {"M1", "M2", "M3", "V", "rhoW"}) aus[SpaltenId(id, spalte)] = w[SpaltenId(id, spalte)];
      SetzeWert(blatt, aus, SpaltenId("rho", spalte), std::nullopt);
      SetzeWert(blatt, aus, SpaltenId("probe", spalte), std::nullopt);
      // Both masses typed: a sample of 0 g or less is named, not passed over.
      if (z1 && z2) SetzeWert(blatt, aus, SpaltenId("probe", spalte), *z2 - *z1);
      if (!z1 || !z2 || !z3 || !zv || !zw) continue;
      const double m1 = *z1, m2 = *z2, m3 = *z3, v = *zv, rhoW = *zw;
      if (rhoW > 0 && m2 - m1 > 0) {
        const double nenner = v - (m3 - m2) / rhoW;
        if (nenner != 0.0) {
          const double r = (m2 - m1) / nenner;
          SetzePositiv(blatt, aus, SpaltenId("rho", spalte), r);
          if (r > 0) {
            ++anzahl;
            summe += r;
          }
        }
      }
    }
    aus["mittel"] = BlattMittelWennPositiv(summe, anzahl, 2);
    return aus;
  };
  return b;
}

BlattBeschreibung RohdichteFuellerBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  Zeilenbeschriftung(b,
                     {{" 1  Pyknometer Nr.:", "", ""},
                      {" 2  Eichgewicht des Pyknometers", "m1", "[g]"},
                      {" 3  Gewicht des Pyknometer + Probe", "m2", "[g]"},
                      {" 4  Gewicht trockene Probe", "m2-m1", "[g]"},
                      {" 5  Gewicht Pyknometer + Wasser + Probe", "m3", "[g]"},
                      {" 6  Volumen des Pyknometers", "V", "[cm³]"},
                      {" 7  Gewicht des Lösungsmittels", "m3-m2", ""},
                      {" 8  Volumen des Lösungsmittels", "(m3-m2)/0.997", "[cm³]"},
                      {" 9  Volumen der Probe", "", "[cm³]"},
                      {" 10 Rohdichte  der Probe Einzelwert", "", "[g/cm³]"},
                      {" 11 Rohdichte  der Probe (Mittelwert)", "", ""}},
                     {"I", "II", "III"});
  const char* const ids[] = {"nr", "m1", "m2", "d", "m3", "V", "w", "L", "Vs", "rho"};
  for (int g = 0; g < 3; ++g) {
    const std::string spalte = Roemisch(g);
    for (int i = 0; i < 10; ++i) {
      const bool eingabe = i == 0 || i == 1 || i == 2 || i == 4 || i == 5;
      b.zellen.push_back(eingabe ? EingabeZelle(SpaltenId(ids[i], spalte), i + 1, g + 3, 4, g, i)
                                 : ErgebnisZelle(SpaltenId(ids[i], spalte), i + 1, g + 3, 4, g, i));
      b.zellen.back().text = i == 0;
    }
  }
  b.zellen.push_back(ErgebnisZelle("mittel", 11, 4, 2));
  for (const std::string spalte : {"I", "II", "III"}) {
    SetzeBereich(b, {SpaltenId("d", spalte)},
                 bereich::UeberNull("Pyknometer + Probe nicht schwerer als das Pyknometer"));
    SetzeBereich(b, {SpaltenId("w", spalte), SpaltenId("L", spalte)},
                 bereich::UeberNull("Pyknometer + Wasser + Probe nicht schwerer als Pyknometer + Probe"));
    SetzeBereich(b, {SpaltenId("Vs", spalte)}, bereich::UeberNull("Volumen der Probe 0 oder kleiner"));
    SetzeBereich(b, {SpaltenId("rho", spalte)}, bereich::UeberNull("Rohdichte 0 oder kleiner"));
    SetzeBereich(b, {SpaltenId("m1", spalte)}, bereich::UeberNull("Eichgewicht des Pyknometers 0 oder kleiner"));
    SetzeBereich(b, {SpaltenId("m2", spalte)}, bereich::UeberNull("Gewicht des Pyknometer + Probe 0 oder kleiner"));
    SetzeBereich(b, {SpaltenId("m3", spalte)},
                 bereich::UeberNull("Gewicht Pyknometer + Wasser + Probe 0 oder kleiner"));
    SetzeBereich(b, {SpaltenId("V", spalte)}, bereich::UeberNull("Volumen des Pyknometers 0 oder kleiner"));
  }
  b.einzelwerte = {"rho_I", "rho_II", "rho_III"};
  b.mittelwerte = {"mittel"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    int anzahl = 0;
    double summe = 0;
    for (const std::string spalte : {"I", "II", "III"}) {
      const std::optional<double> z1 = RundeZelle(blatt, w, SpaltenId("m1", spalte));
      const std::optional<double> z2 = RundeZelle(blatt, w, SpaltenId("m2", spalte));
      const std::optional<double> z3 = RundeZelle(blatt, w, SpaltenId("m3", spalte));
      const std::optional<double> zv = RundeZelle(blatt, w, SpaltenId("V", spalte));
      for (const char* id : {"m1", "m2", "m3", "V"}) aus[SpaltenId(id, spalte)] = w[SpaltenId(id, spalte)];
      for (const char* id : {"d", "w", "L", "Vs", "rho"}) SetzeWert(blatt, aus, SpaltenId(id, spalte), std::nullopt);
      // Each step needs its masses above 0: a missing one (or one that is not a number) ends the column.
      const double m1 = z1.value_or(0), m2 = z2.value_or(0), m3 = z3.value_or(0), v = zv.value_or(0);
      if (m1 <= 0 || m2 <= 0) continue;
      const double d = m2 - m1;
      SetzePositiv(blatt, aus, SpaltenId("d", spalte), d);
      if (m3 <= 0) continue;
      const double wasser = m3 - m2;
      const double l = wasser / 0.997;
      SetzePositiv(blatt, aus, SpaltenId("w", spalte), wasser);
      SetzePositiv(blatt, aus, SpaltenId("L", spalte), l);
      if (v <= 0) continue;
      const double vs = v - l;
      SetzePositiv(blatt, aus, SpaltenId("Vs", spalte), vs);
      if (vs <= 0) continue;
      const double rho = d / vs;
      // A sample mass of 0 or below is named in its own cell.
      if (d > 0) SetzePositiv(blatt, aus, SpaltenId("rho", spalte), rho);
      ++anzahl;
      summe += rho;
    }
    aus["mittel"] = BlattMittelWennPositiv(summe, anzahl, 2);
    return aus;
  };
  return b;
}

BlattBeschreibung SchuettdichteBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  b.beschriftungen = {{0, 0, "Berechnung:"},        {1, 1, "Masse des Gefässes\n[g]"},
                      {1, 2, "Gefässvolumen\ncm³"}, {1, 3, "Masse Gefäß+Probe\n[g]"},
                      {0, 4, "Schüttdichte"},       {1, 4, "Einzelwerte\nMg/m³"},
                      {1, 5, "Mittelwert\nMg/m³"}};
  for (int g = 0; g < 3; ++g) {
    const std::string zeile = std::to_string(g + 1);
    b.beschriftungen.push_back({g + 2, 0, zeile + "."});
    b.zellen.push_back(EingabeZelle(SpaltenId("m1", zeile), g + 2, 1, 1, g, 0));
    b.zellen.push_back(EingabeZelle(SpaltenId("V", zeile), g + 2, 2, 1, g, 1));
    b.zellen.push_back(EingabeZelle(SpaltenId("m2", zeile), g + 2, 3, 1, g, 2));
    b.zellen.push_back(ErgebnisZelle(SpaltenId("rho", zeile), g + 2, 4, 3, g, 3));
    b.zellen.push_back(ErgebnisZelle(SpaltenId("mittel", zeile), g + 2, 5, 2, g, 4));
  }
  SetzeBereich(b, {"rho_1", "rho_2", "rho_3"},
               bereich::UeberNull("Masse Gefäß+Probe nicht größer als die Masse des Gefässes"));
  SetzeBereich(b, {"V_1", "V_2", "V_3"}, bereich::UeberNull("Gefässvolumen 0 oder kleiner"));
  // A vessel tared away weighs 0.
  SetzeBereich(b, {"m1_1", "m1_2", "m1_3"}, bereich::AbNull("Masse des Gefässes kleiner als 0"));
  SetzeBereich(b, {"m2_1", "m2_2", "m2_3"}, bereich::UeberNull("Masse Gefäß+Probe 0 oder kleiner"));
  b.einzelwerte = {"rho_1", "rho_2", "rho_3"};
  b.mittelwerte = {"mittel_3"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    int anzahl = 0;
    double summe = 0;
    for (const std::string zeile : {"1", "2", "3"}) {
      // An empty cell, like a text that is not a number, leaves the row without a result.
      const std::optional<double> z1 = RundeZelle(blatt, w, SpaltenId("m1", zeile));
      const std::optional<double> zv = RundeZelle(blatt, w, SpaltenId("V", zeile));
      const std::optional<double> z2 = RundeZelle(blatt, w, SpaltenId("m2", zeile));
      for (const char* id : {"m1", "V", "m2"}) aus[SpaltenId(id, zeile)] = w[SpaltenId(id, zeile)];
      SetzeWert(blatt, aus, SpaltenId("rho", zeile), std::nullopt);
      if (!z1 || !zv || !z2) continue;
      const double m1 = *z1, v = *zv, m2 = *z2;
      if (v > 0) {
        SetzePositiv(blatt, aus, SpaltenId("rho", zeile), (m2 - m1) / v);
        if ((m2 - m1) / v > 0) {
          ++anzahl;
          summe += (m2 - m1) / v;
        }
      }
    }
    // Rows 1 and 2 keep their mean cells as stored; the mean of all rows stands in row 3.
    aus["mittel_3"] = BlattMittelWennPositiv(summe, anzahl, 2);
    return aus;
  };
  return b;
}

}  // namespace kalmora
