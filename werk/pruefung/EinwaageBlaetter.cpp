#include "werk/pruefung/EinwaageBlaetter.h"

#include <optional>
#include <string>

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"

namespace kalmora {

namespace {

std::string Id(const char* name, int zeile) { return std::string(name) + std::to_string(zeile); }

bool IstMethylenblau(int pruefNr) { return pruefNr == 2 || pruefNr == 74 || pruefNr == 94; }

}  // namespace

BlattBeschreibung EinwaageRueckwaageBlatt(int pruefNr, int portionen) {
  const int zeilen = portionen >= 1 && portionen <= 3 ? portionen : 3;
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  b.rohdaten = RohdatenForm::kKlammerFlach;
  b.beschriftungen = {{0, 0, "Berechnung:"},
                      {1, 0, "Einwaage\n[g]"},
                      {1, 1, "Rückwaage\n[g]"},
                      {1, 2, "Einzelwerte\n[M-%]"},
                      {1, 3, "Mittelwert\n[M-%]"}};
  const int mittelNachkomma = pruefNr == 40 ? 0 : 1;
  for (int z = 1; z <= zeilen; ++z) {
    b.zellen.push_back(EingabeZelle(Id("E", z), z + 1, 0, 1, 0, 2 * (z - 1)));
    b.zellen.push_back(EingabeZelle(Id("R", z), z + 1, 1, 1, 0, 2 * (z - 1) + 1));
    b.zellen.push_back(ErgebnisZelle(Id("ew", z), z + 1, 2, 1));
    b.einzelwerte.push_back(Id("ew", z));
  }
  // The mean stands in the last row in use.
  b.zellen.push_back(ErgebnisZelle(Id("mw", zeilen), zeilen + 1, 3, mittelNachkomma));
  for (int z = 1; z <= zeilen; ++z) {
    SetzeBereich(b, {Id("ew", z)}, bereich::Anteil("Rückwaage größer als die Einwaage", "Rückwaage kleiner als 0"));
    SetzeBereich(b, {Id("E", z)}, bereich::UeberNull("Einwaage 0 oder kleiner"));
    SetzeBereich(b, {Id("R", z)}, bereich::AbNull("Rückwaage kleiner als 0"));
  }
  b.mittelwerte = {"mw1", "mw2", "mw3"};
  // The mean of every row in use is the result: the rows left are none.
  b.ergebnis = {Id("mw", zeilen)};
  b.rechne = [zeilen, mittelNachkomma](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte aus;
    int gueltig = 0;
    // Of the unrounded single values: the mean is rounded once, as the dialog's actual value.
    double summe = 0;
    for (int z = 1; z <= zeilen; ++z) {
      const std::string e = GetippteZahl(ZellText(ein, Id("E", z)), 1);
      const std::string r = GetippteZahl(ZellText(ein, Id("R", z)), 1);
      aus[Id("E", z)] = e;
      aus[Id("R", z)] = r;
      SetzeWert(blatt, aus, Id("ew", z), std::nullopt);
      const std::optional<double> einwaage = ReadTypedNumber(e);
      const std::optional<double> rueckwaage = ReadTypedNumber(r);
      if (einwaage && rueckwaage && *einwaage > 0.0001) {
        // No bias: the one rounding of FormatFixed rounds a tie held just below up.
        const double verlust = (*einwaage - *rueckwaage) * (100 / *einwaage);
        SetzeWert(blatt, aus, Id("ew", z), verlust);
        ++gueltig;
        summe += verlust;
      }
    }
    const std::string mittel = gueltig == zeilen ? BlattMittel(summe, zeilen, mittelNachkomma) : std::string();
    for (int z = 1; z <= 3; ++z) aus[Id("mw", z)] = mittel;
    return aus;
  };
  return b;
}

BlattBeschreibung LASplittSchotterBlatt(int pruefNr, int /*portionen*/) {
  const bool methylenblau = IstMethylenblau(pruefNr);
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  b.rohdaten = RohdatenForm::kKlammer;
  b.beschriftungen = {{0, 0, "Berechnung:"},
                      {1, 1, methylenblau ? "Eingabewert E [g]" : "Einwaage [g]"},
                      {1, 2, methylenblau ? "" : "> 1,6mm [g]"},
                      {1, 3, methylenblau ? "Einzelwert  [g/kg]" : ""},
                      {1, 4, methylenblau ? "" : "Istwert"},
                      {2, 0, " Bezeichnung:"},
                      {3, 0, " Formel:"}};
  if (methylenblau) b.beschriftungen.push_back({3, 3, pruefNr == 2 ? "E/20" : "E/3"});
  b.zellen = {EingabeZelle("E", 2, 1, 1, 0, 0),
              // The methylene-blue tests have one input; the second is kept but not typed.
              methylenblau ? ErgebnisZelle("R", 2, 2, 1, 0, 1) : EingabeZelle("R", 2, 2, 1, 0, 1),
              ErgebnisZelle("ew", 2, 3, 1), ErgebnisZelle("ist", 2, 4, 0)};
  if (methylenblau) {
    SetzeBereich(b, {"ew"}, bereich::kAbNull);
    SetzeBereich(b, {"E"}, bereich::AbNull("Eingabewert kleiner als 0"));
  } else {
    SetzeBereich(b, {"ew", "ist"},
                 bereich::Anteil("Rückstand > 1,6 mm größer als die Einwaage", "Rückstand > 1,6 mm kleiner als 0"));
    SetzeBereich(b, {"E"}, bereich::UeberNull("Einwaage 0 oder kleiner"));
    SetzeBereich(b, {"R"}, bereich::AbNull("Rückstand > 1,6 mm kleiner als 0"));
  }
  b.einzelwerte = {"ew"};
  b.rechne = [pruefNr, methylenblau](const BlattBeschreibung&, const BlattWerte& ein) {
    BlattWerte aus;
    // The methylene-blue input is shown without decimals of its own, but counts and is kept as
    // typed: 30,9 gives 30.9 / 20 = 1.545, shown 1.5, never 31 / 20 = 1.6.
    const std::string e = GetippteZahl(ZellText(ein, "E"), methylenblau ? 0 : 1);
    const std::string r = GetippteZahl(ZellText(ein, "R"), 1);
    aus["ew"].clear();
    aus["ist"].clear();
    if (methylenblau) {
      // A value of 0 is one the test can give.
      const std::optional<double> wert = ReadTypedNumber(e);
      if (wert && *wert >= 0) {
        const double mb = *wert / (pruefNr == 2 ? 20 : 3);
        aus["ew"] = FormatDouble(mb, 1);
        aus[GenauId("ew")] = GenauText(mb);
      }
    } else {
      const std::optional<double> einwaage = ReadTypedNumber(e);
      const std::optional<double> rueckwaage = ReadTypedNumber(r);
      if (einwaage && rueckwaage && *einwaage > 0.0001) {
        const double la = (*einwaage - *rueckwaage) * (100 / *einwaage);
        aus["ew"] = FormatDouble(la, 1);
        // Handed back unrounded: the dialog's actual value is rounded from it, as "ist" is.
        aus[GenauId("ew")] = GenauText(la);
        aus["ist"] = FormatDouble(la, 0);
        aus[GenauId("ist")] = GenauText(la);
      }
    }
    aus["E"] = e;
    aus["R"] = r;
    return aus;
  };
  return b;
}

}  // namespace kalmora
