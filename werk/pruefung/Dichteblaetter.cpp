#include "werk/pruefung/Dichteblaetter.h"

#include <string>

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"

namespace kalmora {

namespace {

std::string Id(const char* name, const std::string& spalte) { return std::string(name) + "_" + spalte; }

}  // namespace

BlattBeschreibung RohdichteStandardBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  b.beschriftungen = {{0, 0, "Berechnung:"}, {0, 3, "I"}, {0, 4, "II"}, {0, 5, "Mittelwert"}};
  const char* const zeilen[][3] = {{" Masse des Pyknometers", "M1", "[g]"},
                                   {" Masse des Pyknometers und der Messprobe", "M2", "[g]"},
                                   {" Masse d. Pykno. + Messprobe + Lösungsmittel", "M3", "[g]"},
                                   {" Volumen des Pyknometers", "", "[cm³]"},
                                   {" Dichte des Wassers", "", "[Mg/m³]"},
                                   {" Rohdichte", "", "[Mg/m³]"}};
  for (int z = 0; z < 6; ++z)
    for (int s = 0; s < 3; ++s) b.beschriftungen.push_back({z + 1, s, zeilen[z][s]});
  const char* const ids[] = {"M1", "M2", "M3", "V", "rhoW"};
  for (int g = 0; g < 2; ++g) {
    const std::string spalte = Roemisch(g);
    for (int i = 0; i < 5; ++i)
      b.zellen.push_back(EingabeZelle(Id(ids[i], spalte), i + 1, g + 3, i == 4 ? 3 : 2, g, i));
    b.zellen.push_back(ErgebnisZelle(Id("rho", spalte), 6, g + 3, 3, g, 5));
  }
  b.zellen.push_back(ErgebnisZelle("mittel", 6, 5, 2));
  b.einzelwerte = {"rho_I", "rho_II"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    int anzahl = 0;
    double summe = 0;
    for (const std::string spalte : {"I", "II"}) {
      const double m1 = RundeZelle(blatt, w, Id("M1", spalte));
      const double m2 = RundeZelle(blatt, w, Id("M2", spalte));
      const double m3 = RundeZelle(blatt, w, Id("M3", spalte));
      const double v = RundeZelle(blatt, w, Id("V", spalte));
      const double rhoW = RundeZelle(blatt, w, Id("rhoW", spalte));
      for (const char* id : {"M1", "M2", "M3", "V", "rhoW"}) aus[Id(id, spalte)] = w[Id(id, spalte)];
      std::string& rho = aus[Id("rho", spalte)];
      rho.clear();
      if (rhoW > 0 && m2 - m1 > 0) {
        const double nenner = v - (m3 - m2) / rhoW;
        if (nenner != 0.0) {
          const double r = (m2 - m1) / nenner;
          FormatPositive(r, 3, rho);
          if (r > 0) {
            ++anzahl;
            summe += r;
          }
        }
      }
    }
    FormatMeanIfPositive(anzahl, 2, aus["mittel"], summe);
    return aus;
  };
  return b;
}

BlattBeschreibung RohdichteFuellerBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  b.beschriftungen = {{0, 0, "Berechnung:"}, {0, 3, "I"}, {0, 4, "II"}, {0, 5, "III"}};
  const char* const zeilen[][3] = {{" 1  Pyknometer Nr.:", "", ""},
                                   {" 2  Eichgewicht des Pyknometers", "m1", "[g]"},
                                   {" 3  Gewicht des Pyknometer + Probe", "m2", "[g]"},
                                   {" 4  Gewicht trockene Probe", "m2-m1", "[g]"},
                                   {" 5  Gewicht Pyknometer + Wasser + Probe", "m3", "[g]"},
                                   {" 6  Volumen des Pyknometers", "V", "[cm³]"},
                                   {" 7  Gewicht des Lösungsmittels", "m3-m2", ""},
                                   {" 8  Volumen des Lösungsmittels", "(m3-m2)/0.997", "[cm³]"},
                                   {" 9  Volumen der Probe", "", "[cm³]"},
                                   {" 10 Rohdichte  der Probe Einzelwert", "", "[g/cm³]"},
                                   {" 11 Rohdichte  der Probe (Mittelwert)", "", ""}};
  for (int z = 0; z < 11; ++z)
    for (int s = 0; s < 3; ++s) b.beschriftungen.push_back({z + 1, s, zeilen[z][s]});
  const char* const ids[] = {"nr", "m1", "m2", "d", "m3", "V", "w", "L", "Vs", "rho"};
  for (int g = 0; g < 3; ++g) {
    const std::string spalte = Roemisch(g);
    for (int i = 0; i < 10; ++i) {
      const bool eingabe = i == 0 || i == 1 || i == 2 || i == 4 || i == 5;
      b.zellen.push_back(eingabe ? EingabeZelle(Id(ids[i], spalte), i + 1, g + 3, 4, g, i)
                                 : ErgebnisZelle(Id(ids[i], spalte), i + 1, g + 3, 4, g, i));
    }
  }
  b.zellen.push_back(ErgebnisZelle("mittel", 11, 4, 2));
  b.einzelwerte = {"rho_I", "rho_II", "rho_III"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    int anzahl = 0;
    double summe = 0;
    for (const std::string spalte : {"I", "II", "III"}) {
      const double m1 = RundeZelle(blatt, w, Id("m1", spalte));
      const double m2 = RundeZelle(blatt, w, Id("m2", spalte));
      const double m3 = RundeZelle(blatt, w, Id("m3", spalte));
      const double v = RundeZelle(blatt, w, Id("V", spalte));
      for (const char* id : {"m1", "m2", "m3", "V"}) aus[Id(id, spalte)] = w[Id(id, spalte)];
      for (const char* id : {"d", "w", "L", "Vs", "rho"}) aus[Id(id, spalte)].clear();
      if (m1 <= 0 || m2 <= 0) continue;
      const double d = m2 - m1;
      FormatPositive(d, 4, aus[Id("d", spalte)]);
      if (m3 <= 0) continue;
      const double wasser = m3 - m2;
      const double l = wasser / 0.997;
      FormatPositive(wasser, 4, aus[Id("w", spalte)]);
      FormatPositive(l, 4, aus[Id("L", spalte)]);
      if (v <= 0) continue;
      const double vs = v - l;
      if (vs <= 0) continue;
      const double rho = d / vs;
      FormatPositive(vs, 4, aus[Id("Vs", spalte)]);
      FormatPositive(rho, 4, aus[Id("rho", spalte)]);
      ++anzahl;
      summe += rho;
    }
    FormatMeanIfPositive(anzahl, 2, aus["mittel"], summe);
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
    b.zellen.push_back(EingabeZelle(Id("m1", zeile), g + 2, 1, 1, g, 0));
    b.zellen.push_back(EingabeZelle(Id("V", zeile), g + 2, 2, 1, g, 1));
    b.zellen.push_back(EingabeZelle(Id("m2", zeile), g + 2, 3, 1, g, 2));
    b.zellen.push_back(ErgebnisZelle(Id("rho", zeile), g + 2, 4, 3, g, 3));
    b.zellen.push_back(ErgebnisZelle(Id("mittel", zeile), g + 2, 5, 2, g, 4));
  }
  b.einzelwerte = {"rho_1", "rho_2", "rho_3"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    int anzahl = 0;
    double summe = 0;
    for (const std::string zeile : {"1", "2", "3"}) {
      const double m1 = RundeZelle(blatt, w, Id("m1", zeile));
      const double v = RundeZelle(blatt, w, Id("V", zeile));
      const double m2 = RundeZelle(blatt, w, Id("m2", zeile));
      for (const char* id : {"m1", "V", "m2"}) aus[Id(id, zeile)] = w[Id(id, zeile)];
      std::string& rho = aus[Id("rho", zeile)];
      rho.clear();
      if (v > 0 && (m2 - m1) / v > 0) {
        FormatPositive((m2 - m1) / v, 3, rho);
        ++anzahl;
        summe += (m2 - m1) / v;
      }
    }
    // Rows 1 and 2 keep their mean cells as stored; the mean of all rows stands in row 3.
    FormatMeanIfPositive(anzahl, 2, aus["mittel_3"], summe);
    return aus;
  };
  return b;
}

}  // namespace kalmora
