#include "werk/pruefung/EigenstaendigeBlaetter.h"

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"
#include "werk/pruefung/Einzelberechnung.h"

namespace kalmora {

namespace {

// The typed cell into `aus`, as the sheet keeps it (GetippteZahl); true when it holds a number (a
// text that is not one stays as typed and counts as not given).
bool Eingabe(const BlattWerte& ein, BlattWerte& aus, const std::string& id, int stellen) {
  aus[id] = GetippteZahl(ZellText(ein, id), stellen);
  return ReadTypedNumber(aus[id]).has_value();
}

double Zahl(const BlattWerte& w, const std::string& id) { return ParseNumber(ZellText(w, id)); }

BlattWerte RechneFueller(const BlattBeschreibung& blatt, const BlattWerte& ein) {
  BlattWerte aus;
  // The masses keep the digits typed: they tell how finely the balance weighs.
  const bool feuchtMit = Eingabe(ein, aus, "feuchtMitSchale", 0);
  const bool trockenMit = Eingabe(ein, aus, "trockenMitSchale", 0);
  const bool schale = Eingabe(ein, aus, "schale", 0);
  for (const char* id : {"feucht", "trocken", "wassergehalt"}) SetzeWert(blatt, aus, id, std::nullopt);
  // With the unrounded values behind them: a value just below 0 that rounds to "0.0" is named.
  if (schale) {
    if (feuchtMit) SetzeWert(blatt, aus, "feucht", Zahl(aus, "feuchtMitSchale") - Zahl(aus, "schale"));
    if (trockenMit) SetzeWert(blatt, aus, "trocken", Zahl(aus, "trockenMitSchale") - Zahl(aus, "schale"));
  }
  // The water content of the net masses as weighed, not as shown; the dish is in both weighings,
  // and wet lighter than dry within their digits has lost nothing.
  const double feucht = Zahl(aus, "feuchtMitSchale") - Zahl(aus, "schale");
  const double trocken = Zahl(aus, "trockenMitSchale") - Zahl(aus, "schale");
  const double wasser = GewogeneZunahme({aus["feuchtMitSchale"]}, {aus["trockenMitSchale"]}).value_or(feucht - trocken);
  if (!aus["feucht"].empty() && !aus["trocken"].empty() && trocken > 0.0001)
    SetzeWert(blatt, aus, "wassergehalt", wasser * (100 / trocken));
  return aus;
}

BlattWerte RechneGlueverlust(const BlattBeschreibung& blatt, const BlattWerte& ein) {
  BlattWerte aus;
  int gegeben = 0;
  // The masses keep the digits typed: they tell how finely the balance weighs.
  for (const char* id : {"behaelter", "vorGluehen", "nachGluehen"}) gegeben += Eingabe(ein, aus, id, 0) ? 1 : 0;
  const bool alle = gegeben == 3;
  for (const char* id : {"gluehverlust", "probeVor", "probeNach"}) SetzeWert(blatt, aus, id, std::nullopt);
  if (alle) {
    const double vor = Zahl(aus, "vorGluehen") - Zahl(aus, "behaelter");
    const double nach = Zahl(aus, "nachGluehen") - Zahl(aus, "behaelter");
    // A sample of 0 mg or less before or after ignition is named, not passed over.
    SetzeWert(blatt, aus, "probeVor", vor);
    SetzeWert(blatt, aus, "probeNach", nach);
    // Heavier after ignition within the digits of the two weighings: nothing lost.
    const double verlust = GewogeneZunahme({aus["vorGluehen"]}, {aus["nachGluehen"]}).value_or(vor - nach);
    if (vor > 0 && nach > 0) SetzePositiv(blatt, aus, "gluehverlust", verlust * 100 / vor);
  }
  return aus;
}

std::string Nr(const char* name, int i) { return name + std::to_string(i); }

BlattWerte RechneHohlraum(const BlattBeschreibung& blatt, const BlattWerte& ein) {
  BlattWerte aus;
  const bool dichte = Eingabe(ein, aus, "dichte1", 2);
  aus["dichte2"] = aus["dichte3"] = aus["dichte1"];
  double summe = 0;
  int n = 0;
  for (int i = 1; i <= 3; ++i) {
    const bool hoehe = Eingabe(ein, aus, Nr("hoehe", i), 2);
    const bool masse = Eingabe(ein, aus, Nr("masse", i), 2);
    SetzeWert(blatt, aus, Nr("hohlraum", i), std::nullopt);
    if (!hoehe || !masse || !dichte) continue;
    // The mould's cross-section is 5.064 cm², the height goes from mm to cm.
    const double volumen = Zahl(aus, "dichte1") * (Zahl(aus, Nr("hoehe", i)) * 5.064 * 0.1);
    if (volumen <= 0.0001) continue;
    const double gehalt = (1 - Zahl(aus, Nr("masse", i)) / volumen) * 100;
    SetzeWert(blatt, aus, Nr("hohlraum", i), gehalt);
    // Of the unrounded contents: the mean is rounded once, as the dialog's actual value.
    summe += gehalt;
    ++n;
  }
  aus["mittel"] = n == 3 ? BlattMittel(summe, 3, 1) : "";
  return aus;
}

BlattWerte RechneRingKugel(const BlattBeschreibung&, const BlattWerte& ein) {
  BlattWerte aus;
  int zeilen = 0;
  // The unrounded row means: the increase is rounded once, not from means already rounded.
  double mittelwerte[2] = {0, 0};
  for (const char* z : {"a", "b"}) {
    const bool t1 = Eingabe(ein, aus, std::string(z) + "1", 1);
    const bool t2 = Eingabe(ein, aus, std::string(z) + "2", 1);
    std::string& mittel = aus[std::string(z) + "Mittel"];
    mittel.clear();
    if (!t1 || !t2) continue;
    const double wert = (Zahl(aus, std::string(z) + "1") + Zahl(aus, std::string(z) + "2")) * 0.5;
    mittel = FormatFixed(wert, 1);
    mittelwerte[z[0] == 'a' ? 0 : 1] = wert;
    ++zeilen;
  }
  aus["erhoehung"] = "";
  if (zeilen == 2) {
    // To the nearest 0.5 °C: the number of half degrees, rounded once as every value is.
    double halbe = ParseNumber(FormatFixed(2 * (mittelwerte[1] - mittelwerte[0]), 0));
    if (halbe == 0) halbe = 0.0;  // no "-0.0" for a fall of less than a quarter degree
    aus["erhoehung"] = FormatFixed(halbe * 0.5, 1);
  }
  return aus;
}

BlattWerte RechneKornform(const BlattBeschreibung& blatt, const BlattWerte& ein) {
  BlattWerte aus;
  const bool s = Eingabe(ein, aus, "schlecht", 1);
  const bool g = Eingabe(ein, aus, "gut", 1);
  aus["schlechtProzent"] = aus["gutProzent"] = aus["summe"] = "";
  if (s && g) {
    const double summe = Zahl(aus, "schlecht") + Zahl(aus, "gut");
    aus["summe"] = FormatFixed(summe, 1);
    if (summe > 0.000001) {
      SetzeWert(blatt, aus, "schlechtProzent", 100 / summe * Zahl(aus, "schlecht"));
      // The two shares always add up to 100.
      aus["gutProzent"] = FormatFixed(100 - ParseInt(aus["schlechtProzent"]), 0);
    }
  }
  return aus;
}

// Caption in column 0, the cell in column 1, one row each.
void Zeile(BlattBeschreibung& b, int zeile, const char* text, const char* id, ZellArt art, int stellen) {
  b.beschriftungen.push_back({zeile, 0, text});
  b.zellen.push_back({id, art, zeile, 1, stellen, 0});
}

}  // namespace

BlattBeschreibung FuellerWassergehaltBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.rohdaten = RohdatenForm::kKlammer;
  Zeile(b, 0, "Masse feucht mit Schale [g]:", "feuchtMitSchale", ZellArt::kEingabe, 1);
  Zeile(b, 1, "Masse trocken mit Schale [g]:", "trockenMitSchale", ZellArt::kEingabe, 1);
  Zeile(b, 2, "Masse Schale [g]:", "schale", ZellArt::kEingabe, 1);
  Zeile(b, 3, "Masse feucht [g]:", "feucht", ZellArt::kErgebnis, 1);
  Zeile(b, 4, "Masse trocken [g]:", "trocken", ZellArt::kErgebnis, 1);
  Zeile(b, 5, "Wassergehalt [M.-%]:", "wassergehalt", ZellArt::kErgebnis, 1);
  SetzeBereich(b, {"feucht"}, bereich::UeberNull("Masse feucht mit Schale nicht größer als die Schale"));
  SetzeBereich(b, {"trocken"}, bereich::UeberNull("Masse trocken mit Schale nicht größer als die Schale"));
  SetzeBereich(b, {"wassergehalt"}, bereich::AbNull("Masse feucht kleiner als Masse trocken"));
  SetzeBereich(b, {"feuchtMitSchale"}, bereich::UeberNull("Masse feucht mit Schale 0 oder kleiner"));
  SetzeBereich(b, {"trockenMitSchale"}, bereich::UeberNull("Masse trocken mit Schale 0 oder kleiner"));
  // A dish tared away weighs 0.
  SetzeBereich(b, {"schale"}, bereich::AbNull("Masse Schale kleiner als 0"));
  b.einzelwerte = {"wassergehalt"};
  b.rechne = RechneFueller;
  return b;
}

BlattBeschreibung GlueverlustBlatt() {
  BlattBeschreibung b;
  b.titel = "Berechnung Glühverlust";
  Zeile(b, 0, "Masse Behälter [mg]", "behaelter", ZellArt::kEingabe, 2);
  Zeile(b, 1, "Versuch Masse vor Glühen [mg]", "vorGluehen", ZellArt::kEingabe, 2);
  Zeile(b, 2, "Masse nach Glühen [mg]", "nachGluehen", ZellArt::kEingabe, 2);
  Zeile(b, 3, "Glühverlust [M.-%]", "gluehverlust", ZellArt::kErgebnis, 1);
  SetzeBereich(b, {"gluehverlust"}, bereich::Anteil("Masse nach Glühen größer als vor Glühen"));
  SetzeBereich(b, {"behaelter"}, bereich::AbNull("Masse Behälter kleiner als 0"));
  SetzeBereich(b, {"vorGluehen"}, bereich::UeberNull("Masse vor Glühen 0 oder kleiner"));
  SetzeBereich(b, {"nachGluehen"}, bereich::UeberNull("Masse nach Glühen 0 oder kleiner"));
  b.zellen.push_back(PruefZelle("probeVor", bereich::UeberNull("Masse vor Glühen nicht größer als der Behälter")));
  b.zellen.push_back(PruefZelle("probeNach", bereich::UeberNull("Masse nach Glühen nicht größer als der Behälter")));
  // The raw data keeps the result too ("[a;b;c;r]"); it is computed again on reading.
  b.rohdaten = RohdatenForm::kKlammer;
  int feld = 0;
  for (BlattZelle& z : b.zellen)
    if (z.art == ZellArt::kEingabe || z.art == ZellArt::kErgebnis) z.feld = feld++;
  b.einzelwerte = {"gluehverlust"};
  b.rechne = RechneGlueverlust;
  return b;
}

BlattBeschreibung HohlraumgehaltBlatt() {
  BlattBeschreibung b;
  b.titel = "Hohlraumgehalt";
  b.rohdaten = RohdatenForm::kKlammer;
  b.beschriftungen = {{0, 1, "Versuch 1"},
                      {0, 2, "Versuch 2"},
                      {0, 3, "Versuch 3"},
                      {1, 0, "Höhe [mm]"},
                      {2, 0, "Gewicht [g]"},
                      {3, 0, "Rohdichte [Mg/m³]"},
                      {4, 0, "Hohlraumgehalt (V.-%)"},
                      {5, 0, "Mittelwert"}};
  for (int i = 1; i <= 3; ++i) {
    b.zellen.push_back({Nr("hoehe", i), ZellArt::kEingabe, 1, i, 2, 0});
    b.zellen.push_back({Nr("masse", i), ZellArt::kEingabe, 2, i, 2, 1});
    b.zellen.push_back({Nr("dichte", i), i == 1 ? ZellArt::kEingabe : ZellArt::kErgebnis, 3, i, 2, 2});
    b.zellen.push_back({Nr("hohlraum", i), ZellArt::kErgebnis, 4, i, 1, 0});
  }
  b.zellen.push_back({"mittel", ZellArt::kErgebnis, 5, 1, 1, 0});
  SetzeBereich(b, {"hohlraum1", "hohlraum2", "hohlraum3"},
               bereich::Anteil("Gewicht größer als Rohdichte mal Volumen", "Gewicht kleiner als 0"));
  SetzeBereich(b, {"hoehe1", "hoehe2", "hoehe3"}, bereich::UeberNull("Höhe 0 oder kleiner"));
  SetzeBereich(b, {"masse1", "masse2", "masse3"}, bereich::UeberNull("Gewicht 0 oder kleiner"));
  SetzeBereich(b, {"dichte1"}, bereich::UeberNull("Rohdichte 0 oder kleiner"));
  b.mittelwerte = {"mittel"};
  // The mean of all three trials is the result: without it the trials left are none.
  b.ergebnis = {"mittel"};
  b.einzelwerte = {"hohlraum1", "hohlraum2", "hohlraum3"};
  b.rechne = RechneHohlraum;
  return b;
}

BlattBeschreibung RingKugelBlatt() {
  BlattBeschreibung b;
  b.titel = "Versteifende Eigenschaft von Füller";
  b.rohdaten = RohdatenForm::kKlammer;
  b.beschriftungen = {{0, 1, "Versuch 1"},
                      {0, 2, "Versuch 2"},
                      {0, 3, "Mittelwert"},
                      {1, 0, "Mischung 0:100"},
                      {2, 0, "Mischung 37,5:62,5"},
                      {3, 0, "Erhöhung [°C]"},
                      {4, 0, "Erweichungspunkte in °C"}};
  b.zellen = {{"a1", ZellArt::kEingabe, 1, 1, 1, 0},        {"a2", ZellArt::kEingabe, 1, 2, 1, 0},
              {"aMittel", ZellArt::kErgebnis, 1, 3, 1, 0},  {"b1", ZellArt::kEingabe, 2, 1, 1, 1},
              {"b2", ZellArt::kEingabe, 2, 2, 1, 1},        {"bMittel", ZellArt::kErgebnis, 2, 3, 1, 0},
              {"erhoehung", ZellArt::kErgebnis, 3, 3, 1, 0}};
  b.einzelwerte = {"erhoehung"};
  b.rechne = RechneRingKugel;
  return b;
}

BlattBeschreibung KornformBlatt() {
  BlattBeschreibung b;
  b.titel = "Kornform";
  b.rohdaten = RohdatenForm::kKlammer;
  b.beschriftungen = {{0, 0, "Anteil an geformten Korn"},
                      {1, 0, "schlecht [g]"},
                      {1, 1, "schlecht [%]"},
                      {1, 2, "gut [g]"},
                      {1, 3, "gut [%]"},
                      {1, 4, "Summe [g]"},
                      {1, 5, "Soll\nschlecht\ngeformt [%]"}};
  b.zellen = {{"schlecht", ZellArt::kEingabe, 2, 0, 1, 0}, {"schlechtProzent", ZellArt::kErgebnis, 2, 1, 0, 0},
              {"gut", ZellArt::kEingabe, 2, 2, 1, 0},      {"gutProzent", ZellArt::kErgebnis, 2, 3, 0, 0},
              {"summe", ZellArt::kErgebnis, 2, 4, 1, 0},   {"soll", ZellArt::kErgebnis, 2, 5, 0, 0}};
  SetzeBereich(b, {"schlechtProzent", "gutProzent"}, bereich::Anteil("Masse kleiner als 0", "Masse kleiner als 0"));
  SetzeBereich(b, {"summe"}, bereich::UeberNull("Summe der Massen 0 oder kleiner"));
  SetzeBereich(b, {"schlecht"}, bereich::AbNull("Masse schlecht geformt kleiner als 0"));
  SetzeBereich(b, {"gut"}, bereich::AbNull("Masse gut geformt kleiner als 0"));
  // The badly shaped share is the particle shape of the result dialog.
  b.uebergabe = [](const BlattBeschreibung&, const BlattWerte& z, EinzelberechnungsAusgabe& aus) {
    aus.kornform = ZellText(z, "schlechtProzent");
  };
  b.rechne = RechneKornform;
  return b;
}

}  // namespace kalmora
