#include "werk/pruefung/PolierenBlatt.h"

#include <array>
#include <initializer_list>
#include <optional>

#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/pruefung/BlattBau.h"

namespace kalmora {

namespace {

// The control rows stand in grid rows 3 to 6, the test rows in 9 to 12.
int GitterZeile(int zeile) { return zeile < 4 ? zeile + 3 : zeile + 5; }

// Readings as typed: their sum and count.
struct Ablesungen {
  double summe = 0;
  int anzahl = 0;

  Ablesungen& operator+=(const Ablesungen& o) {
    summe += o.summe;
    anzahl += o.anzahl;
    return *this;
  }
  std::optional<double> Mittel() const { return anzahl > 0 ? std::optional<double>(summe / anzahl) : std::nullopt; }
};

// The mean of the values formed; none without one.
std::optional<double> MittelDerGebildeten(std::initializer_list<std::optional<double>> werte) {
  Ablesungen a;
  for (const std::optional<double>& w : werte)
    if (w) a += Ablesungen{*w, 1};
  return a.Mittel();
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

  // Every value is computed from the readings as typed and from the unrounded means before it;
  // only what is shown is rounded, once.
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    std::array<Ablesungen, 8> zeilen{};
    static const char* const kPaare[] = {"R1", "R1", "R2", "R2"};
    static const char* const kKanten[] = {"I", "II", "I", "II"};
    for (int z = 0; z < 8; ++z) {
      Ablesungen zeile;
      int leer = 0;
      for (int s = 4; s <= 6; ++s) {
        const std::string id = PolierenZelle(z, s);
        if (const std::optional<double> wert = RundeZelle(blatt, w, id)) zeile += {*wert, 1};
        if (Trim(w[id]).empty()) ++leer;
        aus[id] = w[id];
      }
      // An edge read fewer than three times is incomplete: the mean of the readings it has would
      // pass for the edge's. It counts as not read, and the sheet names it.
      if (leer > 0 && leer < 3) {
        std::string& hinweis = aus[std::string(kBlattHinweis)];
        hinweis += (hinweis.empty() ? "" : "\n") + std::string(z < 4 ? "Kontrollgestein " : "Prüfgestein ") +
                   kPaare[z % 4] + " Kante " + kKanten[z % 4] + " unvollständig: nur " + std::to_string(3 - leer) +
                   " von 3 Ablesungen eingetragen. Die Kante zählt nicht, bis alle drei eingetragen sind.";
        continue;
      }
      zeilen[static_cast<std::size_t>(z)] = zeile;
    }
    const auto zeile = [&zeilen](int z) { return zeilen[static_cast<std::size_t>(z)]; };
    // R of a pair takes the readings of both its edges; MW1 those of its own row.
    Ablesungen r1 = zeile(0), r2 = zeile(2);
    r1 += zeile(1);
    r2 += zeile(3);
    SetzeWert(blatt, aus, PolierenZelle(1, 7), r1.Mittel());
    SetzeWert(blatt, aus, PolierenZelle(3, 7), r2.Mittel());
    const std::optional<double> c = MittelDerGebildeten({r1.Mittel(), r2.Mittel()});
    SetzeWert(blatt, aus, PolierenZelle(3, 8), c);
    SetzeWert(blatt, aus, PolierenZelle(3, 9), c && *c != 0.0 ? std::optional<double>(56 / *c) : std::nullopt);
    for (int z = 4; z < 8; ++z) SetzeWert(blatt, aus, PolierenZelle(z, 7), zeile(z).Mittel());
    const std::optional<double> mw2a = MittelDerGebildeten({zeile(4).Mittel(), zeile(5).Mittel()});
    const std::optional<double> mw2b = MittelDerGebildeten({zeile(6).Mittel(), zeile(7).Mittel()});
    SetzeWert(blatt, aus, PolierenZelle(5, 8), mw2a);
    SetzeWert(blatt, aus, PolierenZelle(7, 8), mw2b);
    const std::optional<double> s = mw2b ? MittelDerGebildeten({mw2a, mw2b}) : std::nullopt;
    SetzeWert(blatt, aus, PolierenZelle(7, 9), s);
    // An empty C counts as 0.
    SetzeWert(blatt, aus, "psv", s ? std::optional<double>(*s - c.value_or(0.0) + 56) : std::nullopt);
    // Their mean is that of the unrounded single values, rounded once as the dialog's actual value.
    Ablesungen einzelwerte;
    for (int i = 1; i <= 4; ++i) {
      const std::optional<double> kontrolle = zeile(i - 1).Mittel();
      const std::optional<double> pruef = zeile(i + 3).Mittel();
      const std::optional<double> ew =
          kontrolle && pruef ? std::optional<double>(*pruef + 56 - *kontrolle) : std::nullopt;
      SetzeWert(blatt, aus, "ew" + std::to_string(i), ew);
      if (ew) einzelwerte += {*ew, 1};
    }
    aus["ewMittel"] = BlattMittel(einzelwerte.summe, einzelwerte.anzahl, 0);
    return aus;
  };
  return b;
}

}  // namespace kalmora
