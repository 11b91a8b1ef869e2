/*
 * Builds the calculation sheets that turn weighings into a percentage. Each sheet is a
 * BlattBeschreibung of labels, cells, allowed ranges with their messages, the ids of single and
 * mean values, and a rechne closure. The closure gets the sheet and the typed values and returns a
 * fresh BlattWerte. Unless it returns at once for test 34, it copies the input and passes the
 * masses through RundeEingaben before reading them. It sets result cells to no value first and
 * fills them only when the masses allow a result. Column means add the unrounded values of the
 * counted columns and hand sum and count to BlattMittel.
 */
#include "werk/pruefung/Prozentblaetter.h"

#include <algorithm>
#include <string>

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"

namespace kalmora {

BlattBeschreibung GrobeOrgVerunrBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  b.rohdaten = RohdatenForm::kFlach;
  b.beschriftungen = {{0, 0, "Berechnung:"},
                      {1, 0, "Einwaage\n[g]"},
                      {1, 1, "grobe org. Bestandteile\n[g]"},
                      {1, 2, "Einzelwerte\n[M-%]"},
                      {1, 3, "Istwert\n[M-%]"}};
  b.zellen = {EingabeZelle("M", 2, 0, 1, 0, 0), EingabeZelle("m", 2, 1, 2, 0, 1), ErgebnisZelle("p", 2, 2, 3, 0, 2),
              ErgebnisZelle("ist", 2, 3, 2, 0, 3)};
  SetzeBereich(b, {"p", "ist"},
               bereich::Anteil("Masse kleiner als 0", "grobe org. Bestandteile schwerer als die Einwaage"));
  SetzeBereich(b, {"M"}, bereich::UeberNull("Einwaage 0 oder kleiner"));
  SetzeBereich(b, {"m"}, bereich::AbNull("grobe org. Bestandteile kleiner als 0"));
  b.einzelwerte = {"ist"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    // Rounding comes before Wert reads M and m, so p is computed from what RundeEingaben leaves in
    // w.
    RundeEingaben(blatt, w, aus, {"M", "m"});
    aus["p"].clear();
    aus["ist"].clear();
    const double masse = Wert(w, "M");
    // p = m · 100 / M goes to both p and ist: M 200 g and m 3 g give 1.5. An empty mass or an M of
    // 0 leaves both empty.
    if (IstZahl(w, "M") && IstZahl(w, "m") && masse != 0.0) {
      const double p = Wert(w, "m") * 100 / masse;
      SetzeWert(blatt, aus, "p", p);
      SetzeWert(blatt, aus, "ist", p);
    }
    return aus;
  };
  return b;
}

BlattBeschreibung MuschelgehaltBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  b.rohdaten = RohdatenForm::kFlach;
  b.beschriftungen = {{0, 0, "Berechnung:"},
                      {1, 0, "Gesamteinwaage\nM1\n[g]"},
                      {1, 1, "Anteil an Muschelschalen\nM2\n[g]"},
                      {1, 2, "Einzelwert\n\n[M-%]"}};
  b.zellen = {EingabeZelle("M1", 2, 0, 0, 0, 0), EingabeZelle("M2", 2, 1, 0, 0, 1), ErgebnisZelle("ew", 2, 2, 0, 0, 2)};
  SetzeBereich(b, {"ew"}, bereich::Anteil("Masse kleiner als 0", "Muschelschalen schwerer als die Gesamteinwaage"));
  SetzeBereich(b, {"M1"}, bereich::UeberNull("Gesamteinwaage 0 oder kleiner"));
  SetzeBereich(b, {"M2"}, bereich::AbNull("Anteil an Muschelschalen kleiner als 0"));
  b.einzelwerte = {"ew"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    RundeEingaben(blatt, w, aus, {"M1", "M2"});
    aus["ew"].clear();
    const double m1 = Wert(w, "M1");
    // ew is written straight through FormatDouble, not SetzeWert: M1 500 g and M2 25 g give 5.
    if (IstZahl(w, "M1") && IstZahl(w, "M2") && m1 != 0.0) aus["ew"] = FormatDouble(Wert(w, "M2") * 100 / m1, 0);
    return aus;
  };
  return b;
}

BlattBeschreibung VerschleissBlatt(int pruefNr, int /*portionen*/) {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  Zeilenbeschriftung(
      b, {{" Masse der Einwaage", "M", "[g]"}, {" Masse nach Versuch", "M1", "[g]"}, {" Einzelwerte", "", "[M.-%]"}},
      {"I", "II", "Mittelwert"});
  for (int g = 0; g < 2; ++g) {
    const std::string s = Roemisch(g);
    // rechne reaches these cells again through SpaltenId with "I" and "II".
    b.zellen.push_back(EingabeZelle(SpaltenId("M", s), 1, g + 3, 0, g, 0));
    b.zellen.push_back(EingabeZelle(SpaltenId("M1", s), 2, g + 3, 0, g, 1));
    b.zellen.push_back(ErgebnisZelle(SpaltenId("v", s), 3, g + 3, 1, g, 2));
  }
  b.zellen.push_back(ErgebnisZelle("mittel", 3, 5, 0));
  // Only v_I and v_II are range-checked as shares; mittel gets no range.
  SetzeBereich(b, {"v_I", "v_II"}, bereich::Anteil("Masse nach Versuch größer als die Einwaage"));
  SetzeBereich(b, {"M_I", "M_II"}, bereich::UeberNull("Masse der Einwaage 0 oder kleiner"));
  SetzeBereich(b, {"M1_I", "M1_II"}, bereich::UeberNull("Masse nach Versuch 0 oder kleiner"));
  b.einzelwerte = {"v_I", "v_II"};
  b.mittelwerte = {"mittel"};
  // pruefNr is captured by value, so the closure keeps it after the builder returns.
  b.rechne = [pruefNr](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte aus;
    aus["mittel"].clear();
    // Test 34 is only typed: inputs and single values stay as they are.
    if (pruefNr == 34) return aus;
    BlattWerte w = ein;
    int anzahl = 0;
    double summe = 0;
    for (const std::string s : {"I", "II"}) {
      RundeEingaben(blatt, w, aus, {SpaltenId("M", s), SpaltenId("M1", s)});
      const double m = Wert(w, SpaltenId("M", s));
      const double m1 = Wert(w, SpaltenId("M1", s));
      // Each column's v starts as no value, so masses that are not both above 0 leave it empty.
      SetzeWert(blatt, aus, SpaltenId("v", s), std::nullopt);
      // Heavier after the test within the digits of the two weighings: nothing worn off.
      const double verlust =
          GewogeneZunahme({ZellText(w, SpaltenId("M", s))}, {ZellText(w, SpaltenId("M1", s))}).value_or(m - m1);
      // v is a fifth of the loss: M 500 g and M1 450 g lose 50 g and give 10. Only a v that
      // SetzePositiv left as text joins the mean, which adds the unrounded fifth.
      if (m > 0 && m1 > 0) {
        SetzePositiv(blatt, aus, SpaltenId("v", s), verlust / 5);
        // No wear at all (0.0) counts as the dialog counts it.
        if (!ZellText(aus, SpaltenId("v", s)).empty()) {
          ++anzahl;
          summe += verlust / 5;
        }
      }
    }
    // With no counted column, the count passed to BlattMittel is 0.
    aus["mittel"] = BlattMittel(summe, anzahl, 0);
    return aus;
  };
  return b;
}

BlattBeschreibung WasseraufnVerwitterungBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  Zeilenbeschriftung(b,
                     {{" Masse trocken", "M", "[g]"},
                      {" Masse feucht", "M1", "[g]"},
                      {" Wasseraufnahme", "", "[g]"},
                      {" Wasseraufnahme", "", "[%]"}},
                     {"I", "II", "III", "IV", "Mittelwert"});
  for (int g = 0; g < 5; ++g) {
    // The fifth column, MW, carries the means in d_MW and p_MW.
    const std::string s = g < 4 ? Roemisch(g) : "MW";
    // The mean column's masses are never computed, only kept.
    // The masses keep the digits typed: they tell how finely the balance weighs (a wet mass just
    // lighter than the dry one within them has taken up nothing).
    b.zellen.push_back(g < 4 ? EingabeZelle(SpaltenId("M", s), 1, g + 3, 0, g, 0)
                             : ErgebnisZelle(SpaltenId("M", s), 1, g + 3, 2, g, 0));
    b.zellen.push_back(g < 4 ? EingabeZelle(SpaltenId("M1", s), 2, g + 3, 0, g, 1)
                             : ErgebnisZelle(SpaltenId("M1", s), 2, g + 3, 2, g, 1));
    b.zellen.push_back(ErgebnisZelle(SpaltenId("d", s), 3, g + 3, 2, g, 2));
    b.zellen.push_back(ErgebnisZelle(SpaltenId("p", s), 4, g + 3, 1, g, 3));
  }
  for (const std::string s : {"I", "II", "III", "IV"}) {
    // Ranges are set for the typed columns only; MW gets none.
    SetzeBereich(b, {SpaltenId("d", s), SpaltenId("p", s)}, bereich::AbNull("Masse feucht kleiner als Masse trocken"));
    SetzeBereich(b, {SpaltenId("M", s)}, bereich::UeberNull("Masse trocken 0 oder kleiner"));
    SetzeBereich(b, {SpaltenId("M1", s)}, bereich::UeberNull("Masse feucht 0 oder kleiner"));
  }
  b.einzelwerte = {"p_I", "p_II", "p_III", "p_IV"};
  b.mittelwerte = {"d_MW", "p_MW"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    int anzahl = 0;
    // Of the unrounded values: each mean is rounded once, as the dialog's actual value.
    double summeD = 0;
    double summeP = 0;
    for (const std::string s : {"I", "II", "III", "IV"}) {
      RundeEingaben(blatt, w, aus, {SpaltenId("M", s), SpaltenId("M1", s)});
      const double m = Wert(w, SpaltenId("M", s));
      const double m1 = Wert(w, SpaltenId("M1", s));
      // Lighter wet than dry within the digits of the two weighings: nothing taken up.
      const double d =
          GewogeneZunahme({ZellText(w, SpaltenId("M1", s))}, {ZellText(w, SpaltenId("M", s))}).value_or(m1 - m);
      const std::string dId = SpaltenId("d", s);
      const std::string pId = SpaltenId("p", s);
      // d and p start as no value, so a column with a mass not above 0 shows neither.
      SetzeWert(blatt, aus, dId, std::nullopt);
      SetzeWert(blatt, aus, pId, std::nullopt);
      if (m > 0 && m1 > 0) {
        // d is the gain and p the gain per dry mass: M 1000 g and M1 1012 g give d 12 g and p 1.2
        // %.
        const double p = d * 100 / m;
        SetzePositiv(blatt, aus, dId, d);
        SetzePositiv(blatt, aus, pId, p);
        // A column counts when it shows a water absorption, also one of 0 (no mass gained) or
        // one that shows as 0.0: the dialog takes that as a value too.
        if (!ZellText(aus, dId).empty() && !ZellText(aus, pId).empty()) {
          ++anzahl;
          summeD += d;
          summeP += p;
        }
      }
    }
    // Both means share one count: the columns that show both d and p.
    aus["d_MW"] = BlattMittel(summeD, anzahl, 2);
    aus["p_MW"] = BlattMittel(summeP, anzahl, 1);
    return aus;
  };
  return b;
}

BlattBeschreibung FuellerWasserloesBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  Zeilenbeschriftung(b,
                     {{" Filter+Glas (leer)", "M", "[g]"},
                      {" Füller-Einwaage", "M1", "[g]"},
                      {" Filter+Glas nach Eindampfen", "M2", "[g]"},
                      {" Rückwaage", "", "[g]"},
                      {" Wasserlöslichkeit", "", "[M.-%]"},
                      {" Mittelwert", "", "[M.-%]"}},
                     {"I", "II"});
  for (int g = 0; g < 2; ++g) {
    const std::string s = Roemisch(g);
    b.zellen.push_back(EingabeZelle(SpaltenId("M", s), 1, g + 3, 4, g, 0));
    b.zellen.push_back(EingabeZelle(SpaltenId("M1", s), 2, g + 3, 4, g, 1));
    b.zellen.push_back(EingabeZelle(SpaltenId("M2", s), 3, g + 3, 4, g, 2));
    b.zellen.push_back(ErgebnisZelle(SpaltenId("r", s), 4, g + 3, 4, g, 3));
    b.zellen.push_back(ErgebnisZelle(SpaltenId("s", s), 5, g + 3, 2, g, 4));
  }
  // The mean cell sits outside the I/II loop and is filled only from BlattMittel.
  b.zellen.push_back(ErgebnisZelle("mittel", 6, 4, 1));
  constexpr const char* kLeichter = "Filter+Glas nach Eindampfen leichter als leer";
  // A negative rest makes r negative and raises s above 100, so both ranges carry kLeichter.
  SetzeBereich(b, {"r_I", "r_II"}, bereich::AbNull(kLeichter));
  SetzeBereich(b, {"s_I", "s_II"}, bereich::Anteil("Rückstand größer als die Füller-Einwaage", kLeichter));
  SetzeBereich(b, {"M_I", "M_II"}, bereich::UeberNull("Filter+Glas (leer) 0 oder kleiner"));
  SetzeBereich(b, {"M1_I", "M1_II"}, bereich::UeberNull("Füller-Einwaage 0 oder kleiner"));
  SetzeBereich(b, {"M2_I", "M2_II"}, bereich::UeberNull("Filter+Glas nach Eindampfen 0 oder kleiner"));
  b.einzelwerte = {"s_I", "s_II"};
  b.mittelwerte = {"mittel"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    int anzahl = 0;
    double summe = 0;
    for (const std::string s : {"I", "II"}) {
      RundeEingaben(blatt, w, aus, {SpaltenId("M", s), SpaltenId("M1", s), SpaltenId("M2", s)});
      const double m = Wert(w, SpaltenId("M", s));
      const double m1 = Wert(w, SpaltenId("M1", s));
      const double m2 = Wert(w, SpaltenId("M2", s));
      SetzeWert(blatt, aus, SpaltenId("r", s), std::nullopt);
      SetzeWert(blatt, aus, SpaltenId("s", s), std::nullopt);
      // A column is computed only with all three masses above 0, and it then counts for the mean
      // whatever SetzePositiv shows.
      if (m > 0 && m1 > 0 && m2 > 0) {
        // Typed masses differ by a number of their decimals: taken so, a solubility near 0 keeps
        // no binary error of the subtraction that its rounding could meet.
        const std::string tm = ZellText(w, SpaltenId("M", s)), tm1 = ZellText(w, SpaltenId("M1", s)),
                          tm2 = ZellText(w, SpaltenId("M2", s));
        const double rest = GetippteDifferenz(m2, m, tm2, tm, 4);
        // The filler less the rest is rounded to at least 4 decimals, or more when any mass was
        // typed with more. Example: 10 g of filler and a rest of 9.95 g give 0.05 / 10 · 100 = 0.5
        // %.
        const int stellen = std::max({4, GetippteStellen(tm), GetippteStellen(tm1), GetippteStellen(tm2)});
        const double loeslich = ParseNumber(FormatFixed(m1 - rest, stellen)) / m1 * 100;
        ++anzahl;
        summe += loeslich;
        SetzePositiv(blatt, aus, SpaltenId("r", s), rest);
        SetzePositiv(blatt, aus, SpaltenId("s", s), loeslich);
      }
    }
    aus["mittel"] = BlattMittel(summe, anzahl, 1);
    return aus;
  };
  return b;
}

BlattBeschreibung WasserempfFuellerBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 9;
  Zeilenbeschriftung(b,
                     {{" Masse der Messprobe", "M", "[g]"},
                      {" Masse des Filterpapiers", "M1", "[g]"},
                      {" Masse von Filterpapier und Füller", "M2", "[g]"},
                      {" Wasserempfindlichkeit", "Ws", "[M.-%]"},
                      {" Wasserempfindlichkeit aufgerundet", "", ""}},
                     {});
  b.zellen = {EingabeZelle("M", 1, 3, 3, 0, 0), EingabeZelle("M1", 2, 3, 3, 0, 1), EingabeZelle("M2", 3, 3, 3, 0, 2),
              ErgebnisZelle("Ws", 4, 3, 2, 0, 3), ErgebnisZelle("auf", 5, 3, 0)};
  // Ws and its rounded-up copy share one range.
  SetzeBereich(b, {"Ws", "auf"},
               bereich::Anteil("Filterpapier und Füller leichter als das Filterpapier",
                               "Füller auf dem Filter schwerer als die Messprobe"));
  SetzeBereich(b, {"M"}, bereich::UeberNull("Masse der Messprobe 0 oder kleiner"));
  // A filter paper tared away weighs 0, and so may then what is left on it.
  SetzeBereich(b, {"M1"}, bereich::AbNull("Masse des Filterpapiers kleiner als 0"));
  SetzeBereich(b, {"M2"}, bereich::AbNull("Masse von Filterpapier und Füller kleiner als 0"));
  b.einzelwerte = {"Ws"};
  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    BlattWerte aus;
    RundeEingaben(blatt, w, aus, {"M", "M1", "M2"});
    const double m = Wert(w, "M");
    // Of typed masses: exact at their decimals (see the solubility above).
    const double differenz = GetippteDifferenz(Wert(w, "M2"), Wert(w, "M1"), ZellText(w, "M2"), ZellText(w, "M1"), 3);
    SetzeWert(blatt, aus, "Ws", std::nullopt);
    // auf is cleared here and set only below, so a missing or negative Ws leaves it empty.
    aus["auf"].clear();
    // Both masses typed: filler on a filter of no known mass is no measurement.
    if (m > 0 && IstZahl(w, "M1") && IstZahl(w, "M2")) {
      // A difference of 1.15 g on M 50 g gives Ws 2.3.
      const double ws = differenz * 100 / m;
      SetzePositiv(blatt, aus, "Ws", ws);
      // Rounded up; the bias is no part of the value, so none is kept beside it.
      if (!ZellText(aus, "Ws").empty() && ws > -1e-9) aus["auf"] = BlattZahl(blatt, "auf", std::max(ws, 0.0) + 0.499);
    }
    return aus;
  };
  return b;
}

}  // namespace kalmora
