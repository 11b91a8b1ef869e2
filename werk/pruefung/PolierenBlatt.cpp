#include "werk/pruefung/PolierenBlatt.h"

#include <optional>

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"

namespace kalmora {

namespace {

// The control rows stand in grid rows 3 to 6, the test rows in 9 to 12.
int GitterZeile(int zeile) { return zeile < 4 ? zeile + 3 : zeile + 5; }

// The unrounded mean of the readings of a row (rounded in place before); 0 without one.
double Ablesemittel(const BlattWerte& w, int zeile) {
  double summe = 0;
  int anzahl = 0;
  for (int s = 4; s <= 6; ++s) {
    const std::string text = ZellText(w, PolierenZelle(zeile, s));
    if (text.empty()) continue;
    summe += ParseNumber(text);
    ++anzahl;
  }
  return anzahl > 0 ? summe / anzahl : 0.0;
}

}  // namespace

std::string PolierenZelle(int zeile, int zelle) { return "z" + std::to_string(zeile) + "s" + std::to_string(zelle); }

BlattBeschreibung PolierenBlatt() {
  BlattBeschreibung b;
  b.zellBreite = 6;
  b.rohdaten = RohdatenForm::kFlach;
  b.beschriftungen = {{0, 0, "Berechnung des Polish Stone Value (PSV):"},
                      {1, 0, " Kontrollgestein"},
                      {1, 4, " Soll C = 51 - 61", 5},
                      {7, 0, "Prüfgestein"}};
  for (const int kopf : {2, 8}) {
    const bool kontrolle = kopf == 2;
    const char* const texte[] = {"Kante",
                                 "Nr.",
                                 "K-Z.",
                                 " .",
                                 ".",
                                 "Ablesungen",
                                 "",
                                 "",
                                 kontrolle ? "R" : "MW1",
                                 kontrolle ? "C" : "MW2",
                                 kontrolle ? "56/C" : "S"};
    for (int s = 0; s < 11; ++s)
      if (texte[s][0] != '\0') b.beschriftungen.push_back({kopf, s + 1, texte[s], s == 5 ? 3 : 1});
  }
  const char* const paare[] = {" R1", " R1", " R2", " R2"};
  const char* const kanten[] = {"I", "II", "I", "II"};
  for (int z = 0; z < 8; ++z) {
    b.beschriftungen.push_back({GitterZeile(z), 0, paare[z % 4]});
    b.beschriftungen.push_back({GitterZeile(z), 1, kanten[z % 4]});
    for (int s = 0; s < 10; ++s) {
      const std::string id = PolierenZelle(z, s);
      const int nachkomma = s < 7 ? 0 : (s == 9 && z < 4 ? 4 : 1);
      b.zellen.push_back(s < 7 ? EingabeZelle(id, GitterZeile(z), s + 2, nachkomma, 0, z * 10 + s)
                               : ErgebnisZelle(id, GitterZeile(z), s + 2, nachkomma, 0, z * 10 + s));
      // Number, mark and the two dot columns are notes; only the readings are numbers.
      b.zellen.back().text = s < 4;
    }
  }
  b.beschriftungen.push_back({13, 0, " PSV"});
  b.zellen.push_back(ErgebnisZelle("psv", 13, 2, 1));
  b.beschriftungen.push_back({14, 0, " Einzelwerte"});
  for (int i = 1; i <= 4; ++i) b.zellen.push_back(ErgebnisZelle("ew" + std::to_string(i), 14, i + 1, 0));
  b.beschriftungen.push_back({14, 6, "i.M."});
  b.zellen.push_back(ErgebnisZelle("ewMittel", 14, 7, 0));
  b.einzelwerte = {"ew1", "ew2", "ew3", "ew4"};
  b.mittelwerte = {"ewMittel"};
  // Friction readings and the values made of them are never below 0.
  for (BlattZelle& z : b.zellen)
    if (z.art == ZellArt::kErgebnis && z.id != "ewMittel") z.bereich = bereich::AbNull("Ablesung kleiner als 0");
  SetzeBereich(b, {PolierenZelle(3, 9)}, bereich::UeberNull("Ablesung kleiner als 0"));
  for (int z = 0; z < 8; ++z)
    SetzeBereich(b, {PolierenZelle(z, 4), PolierenZelle(z, 5), PolierenZelle(z, 6)},
                 bereich::AbNull("Ablesung kleiner als 0"));

  b.rechne = [](const BlattBeschreibung&, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    const auto zelle = [](int z, int s) { return PolierenZelle(z, s); };
    double summe = 0;
    int anzahl = 0;
    for (int z = 0; z < 8; ++z) {
      for (int s = 4; s <= 6; ++s) {
        std::string& text = w[zelle(z, s)];
        const std::optional<double> zahl = RoundTypedNumber(text, 0);
        const double wert = zahl.value_or(0.0);
        if (!text.empty()) {
          summe += wert;
          ++anzahl;
        }
        aus[zelle(z, s)] = text;
      }
      // R of a pair takes the readings of both its edges; MW1 those of its own row.
      if (z != 0 && z != 2) {
        aus[zelle(z, 7)] = anzahl > 0 ? FormatDouble(summe / anzahl, 1) : std::string();
        summe = 0;
        anzahl = 0;
      }
      if (z == 3) {
        std::string& c = aus[zelle(3, 8)];
        const bool gebildet = MeanOfTwoTexts(1, c, aus[zelle(1, 7)], aus[zelle(3, 7)], 1);
        std::string& quotient = aus[zelle(3, 9)];
        quotient.clear();
        if (gebildet && ParseNumber(c) != 0.0) quotient = FormatDouble(56 / ParseNumber(c), 4);
      }
      if (z == 5 || z == 7) MeanOfTwoTexts(1, aus[zelle(z, 8)], aus[zelle(z - 1, 7)], aus[zelle(z, 7)], 1);
      if (z == 7) {
        std::string& s = aus[zelle(7, 9)];
        s.clear();
        aus["psv"].clear();
        if (!aus[zelle(7, 8)].empty() && MeanOfTwoTexts(1, s, aus[zelle(5, 8)], aus[zelle(7, 8)], 1))
          aus["psv"] = FormatDouble(ParseNumber(s) - ParseNumber(aus[zelle(3, 8)]) + 56, 1);
      }
    }
    // Their mean is that of the unrounded single values, rounded once as the dialog's actual value.
    double summeEw = 0;
    int anzahlEw = 0;
    for (int i = 1; i <= 4; ++i) {
      std::string kontrolle;
      std::string pruef;
      const bool k = MeanOfThreeTexts(0, kontrolle, w[zelle(i - 1, 4)], w[zelle(i - 1, 5)], w[zelle(i - 1, 6)], 1);
      const bool p = MeanOfThreeTexts(0, pruef, w[zelle(i + 3, 4)], w[zelle(i + 3, 5)], w[zelle(i + 3, 6)], 1);
      const std::string ew = "ew" + std::to_string(i);
      aus[ew] = k && p ? FormatDouble(ParseNumber(pruef) + 56 - ParseNumber(kontrolle), 0) : std::string();
      if (!k || !p) continue;
      const double genau = Ablesemittel(w, i + 3) + 56 - Ablesemittel(w, i - 1);
      aus[GenauId(ew)] = GenauText(genau);
      summeEw += genau;
      ++anzahlEw;
    }
    aus["ewMittel"] = BlattMittel(summeEw, anzahlEw, 0);
    return aus;
  };
  return b;
}

}  // namespace kalmora
