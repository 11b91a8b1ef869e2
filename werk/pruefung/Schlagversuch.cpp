#include "werk/pruefung/Schlagversuch.h"

#include "common/Numbers.h"
#include "werk/pruefung/BlattBau.h"
#include "werk/pruefung/Einzelberechnung.h"

namespace kalmora {

namespace {

constexpr int kVersuche = 3;
constexpr int kSiebe = 5;         // 8, 5, 2, 0.63, 0.2 mm
constexpr int kMassenZeilen = 6;  // the sieves and the rest
constexpr int kSummenZeile = 6;

std::string Id(const char* name, int t) { return name + std::to_string(t); }
std::string Id(const char* name, int t, int r) { return Id(name, t) + "_" + std::to_string(r); }

// A typed mass rounded to one decimal; a text that is not a number stays as typed.
std::string Fsn(const BlattWerte& ein, const std::string& id) { return GetippteZahl(ZellText(ein, id), 1); }
bool IstZahl(const std::string& text) { return ReadTypedNumber(text).has_value(); }
double Wert(const std::string& text) { return ReadTypedNumber(text).value_or(0.0); }

// A computed cell with the unrounded value behind it: a value just below 0 that rounds to "0.00"
// is still named as impossible.
void Setze(BlattWerte& aus, const std::string& id, double wert, int stellen) {
  aus[id] = FormatFixed(wert, stellen);
  aus[GenauId(id)] = GenauText(wert);
}

void Einwaagen(const BlattWerte& ein, BlattWerte& aus, int t) {
  const std::string p = aus[Id("einwaage", t)] = Fsn(ein, Id("einwaage", t));
  const std::string w = aus[Id("siebung", t)] = Fsn(ein, Id("siebung", t));
  std::string& verlust = aus[Id("verlust", t)];
  verlust.clear();
  if (IstZahl(p) && IstZahl(w)) Setze(aus, Id("verlust", t), Wert(p) - Wert(w), 1);
  std::string& pp = aus[Id("einwaageProzent", t)];
  std::string& wp = aus[Id("siebungProzent", t)];
  std::string& vp = aus[Id("verlustProzent", t)];
  pp = wp = vp = "";
  const double pv = Wert(p);
  if (!IstZahl(p) || pv <= 0.0001) return;
  pp = FormatFixed(100, 2);
  if (IstZahl(w)) Setze(aus, Id("siebungProzent", t), 100 / pv * Wert(w), 2);
  if (!verlust.empty()) Setze(aus, Id("verlustProzent", t), 100 / pv * (Wert(p) - Wert(w)), 2);
}

// The impact value of one trial. A sieve row left empty among rows with masses leaves the trial
// incomplete: read as 0 g it would pass for a mass retained of 0 and move the trial's value and
// the mean, so the trial gets no value and the sheet names the row (0 g is typed as 0). A text
// that is not a number gives no result either.
void Versuch(const BlattWerte& ein, BlattWerte& aus, int t) {
  static const char* const kZeilen[] = {"8 mm", "5 mm", "2 mm", "0,63 mm", "0,2 mm", "Rest < 0,2 mm"};
  double summe = 0;
  bool keineZahl = false;
  int gegeben = 0;
  std::string leer;
  for (int r = 0; r < kMassenZeilen; ++r) {
    const std::string m = aus[Id("masse", t, r)] = Fsn(ein, Id("masse", t, r));
    summe += Wert(m);
    keineZahl = keineZahl || IsNotANumber(m);
    if (!m.empty()) {
      ++gegeben;
    } else {
      leer += (leer.empty() ? "" : ", ") + std::string(kZeilen[r]);
    }
  }
  const bool unvollstaendig = gegeben > 0 && !leer.empty();
  if (unvollstaendig) {
    std::string& hinweis = aus[std::string(kBlattHinweis)];
    hinweis += (hinweis.empty() ? "" : "\n") + std::string("Versuch ") + std::to_string(t) +
               " unvollständig: kein Rückstand [g] bei " + leer +
               " eingetragen (0 g bitte als 0 eintragen). Der Versuch gibt keinen Schlagzertrümmerungswert, "
               "und es wird kein Mittelwert gebildet.";
  }
  aus[Id("masse", t, kSummenZeile)] = "";
  for (int r = 0; r <= kSummenZeile; ++r) aus[Id("rueckstand", t, r)] = aus[Id("durchgang", t, r)] = "";
  aus[Id("sz", t)] = "";
  if (keineZahl || unvollstaendig || summe <= 0.00001) return;

  aus[Id("masse", t, kSummenZeile)] = FormatFixed(summe, 1);
  double kumuliert = 0;
  double durchgaenge = 0;
  for (int r = 0; r <= kSummenZeile; ++r) {
    const std::string& m = aus[Id("masse", t, r)];
    const double anteil = 100 / summe * Wert(m);
    Setze(aus, Id("rueckstand", t, r), anteil, 2);
    kumuliert += anteil;
    if (r < kSiebe) {
      const double durchgang = 100 - kumuliert;
      Setze(aus, Id("durchgang", t, r), durchgang, 2);
      durchgaenge += durchgang;
    }
  }
  Setze(aus, Id("durchgang", t, kSummenZeile), durchgaenge, 2);
  Setze(aus, Id("sz", t), durchgaenge / kSiebe, 2);
}

BlattWerte RechneSchlagversuch(const BlattBeschreibung&, const BlattWerte& ein) {
  BlattWerte aus;
  // Of the unrounded impact values: the mean is rounded once, as the dialog's actual value.
  double summe = 0;
  int n = 0;
  for (int t = 1; t <= kVersuche; ++t) {
    Einwaagen(ein, aus, t);
    Versuch(ein, aus, t);
    if (!aus[Id("sz", t)].empty()) {
      summe += ReadTypedNumber(aus[GenauId(Id("sz", t))]).value_or(0.0);
      ++n;
    }
  }
  // Three impact values of 0 are a mean of 0, not none.
  aus["mittel"] = n == kVersuche ? BlattMittel(summe, kVersuche, 1) : "";
  return aus;
}

BlattWerte RechneSchotterschlag(const BlattBeschreibung&, const BlattWerte& ein) {
  BlattWerte aus;
  double einwaagen = 0, kornformen = 0, sds = 0;
  int nE = 0, nK = 0, nSd = 0;
  for (int t = 1; t <= kVersuche; ++t) {
    const std::string e = aus[Id("einwaage", t)] = Fsn(ein, Id("einwaage", t));
    const std::string k = aus[Id("kornform", t)] = Fsn(ein, Id("kornform", t));
    const std::string g = aus[Id("ueber8", t)] = Fsn(ein, Id("ueber8", t));
    std::string& sd = aus[Id("sd", t)];
    sd.clear();
    const double ev = Wert(e);
    if (IstZahl(e)) {
      einwaagen += ev;
      ++nE;
    }
    if (IstZahl(e) && IstZahl(g) && ev > 0.0001) {
      const double wert = 100 * (ev - Wert(g)) / ev;
      sd = FormatFixed(wert, 1);
      aus[GenauId(Id("sd", t))] = GenauText(wert);
      sds += wert;
      ++nSd;
    }
    if (IstZahl(k)) {
      kornformen += Wert(k);
      ++nK;
    }
  }
  aus["summeEinwaage"] = nE == kVersuche ? FormatFixed(einwaagen, 1) : "";
  aus["summeKornform"] = nK == kVersuche ? FormatFixed(kornformen, 1) : "";
  aus["mittel"] = nSd == kVersuche ? FormatFixed(sds / kVersuche, 0) : "";
  aus["kornformAnteil"] = "";
  // Of the sums as weighed, not as shown.
  if (nE == kVersuche && nK == kVersuche && einwaagen > 0.0001)
    Setze(aus, "kornformAnteil", 100 * kornformen / einwaagen, 0);
  return aus;
}

}  // namespace

BlattBeschreibung SchlagversuchBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  // Portions: rows 1..3, trial t in columns 2t-1 (g) and 2t (M.-%).
  b.beschriftungen = {{0, 1, "1. Versuch g"},
                      {0, 2, "M.-%"},
                      {0, 3, "2. Versuch g"},
                      {0, 4, "M.-%"},
                      {0, 5, "3. Versuch g"},
                      {0, 6, "M.-%"},
                      {1, 0, "Einwaage für den\nSchlagversuch"},
                      {2, 0, "Einwaage für die\nSiebung"},
                      {3, 0, "Verlust durch den\nSchlagversuch"}};
  const char* gramm[] = {"einwaage", "siebung", "verlust"};
  const char* prozent[] = {"einwaageProzent", "siebungProzent", "verlustProzent"};
  for (int t = 1; t <= kVersuche; ++t) {
    for (int z = 0; z < 3; ++z) {
      b.zellen.push_back({Id(gramm[z], t), z < 2 ? ZellArt::kEingabe : ZellArt::kErgebnis, 1 + z, 2 * t - 1, 1, 0});
      b.zellen.push_back({Id(prozent[z], t), ZellArt::kErgebnis, 1 + z, 2 * t, 2, 0});
    }
  }
  // Sieve table: rows 5..11, trial t in three columns from 3t-2: retained g, retained %, passing %.
  const char* siebe[] = {"8 mm", "5 mm", "2 mm", "0,63 mm", "0,2 mm", "Rest < 0,2", "Summe"};
  // Heads on two lines: on one, the nine columns leave no room on a 1024 pixel wide screen.
  for (int t = 1; t <= kVersuche; ++t) {
    b.beschriftungen.push_back({4, 3 * t - 2, "Rückstand\n[g]"});
    b.beschriftungen.push_back({4, 3 * t - 1, "Rückstand\n[M.-%]"});
    b.beschriftungen.push_back({4, 3 * t, "Durchgang\n[M.-%]"});
  }
  for (int r = 0; r <= kSummenZeile; ++r) {
    b.beschriftungen.push_back({5 + r, 0, siebe[r]});
    for (int t = 1; t <= kVersuche; ++t) {
      b.zellen.push_back(
          {Id("masse", t, r), r < kMassenZeilen ? ZellArt::kEingabe : ZellArt::kErgebnis, 5 + r, 3 * t - 2, 1, 0});
      b.zellen.push_back({Id("rueckstand", t, r), ZellArt::kErgebnis, 5 + r, 3 * t - 1, 2, 0});
      b.zellen.push_back({Id("durchgang", t, r), ZellArt::kErgebnis, 5 + r, 3 * t, 2, 0});
    }
  }
  b.beschriftungen.push_back({12, 0, "Schlagzertrümmerungswert"});
  for (int t = 1; t <= kVersuche; ++t) b.zellen.push_back({Id("sz", t), ZellArt::kErgebnis, 12, 3 * t, 2, 0});
  b.beschriftungen.push_back({13, 0, "Schlagzertrümmerungswert SD"});
  b.zellen.push_back({"mittel", ZellArt::kErgebnis, 13, 3, 1, 0});
  constexpr const char* kSiebung = "Einwaage für die Siebung größer als die für den Schlagversuch";
  constexpr const char* kSiebungNegativ = "Einwaage für die Siebung kleiner als 0";
  for (int t = 1; t <= kVersuche; ++t) {
    SetzeBereich(b, {Id("verlust", t)}, bereich::AbNull(kSiebung));
    SetzeBereich(b, {Id("siebungProzent", t)}, bereich::Anteil(kSiebungNegativ, kSiebung));
    SetzeBereich(b, {Id("verlustProzent", t)}, bereich::Anteil(kSiebung, kSiebungNegativ));
    SetzeBereich(b, {Id("masse", t, kSummenZeile)}, bereich::UeberNull("Summe der Rückstände 0 oder kleiner"));
    for (int r = 0; r < kSummenZeile; ++r)
      SetzeBereich(b, {Id("rueckstand", t, r), Id("durchgang", t, r)}, bereich::Anteil("Rückstand kleiner als 0"));
    SetzeBereich(b, {Id("rueckstand", t, kSummenZeile), Id("sz", t)}, bereich::Anteil("Rückstand kleiner als 0"));
    SetzeBereich(b, {Id("einwaage", t)}, bereich::UeberNull("Einwaage für den Schlagversuch 0 oder kleiner"));
    SetzeBereich(b, {Id("siebung", t)}, bereich::UeberNull("Einwaage für die Siebung 0 oder kleiner"));
    for (int r = 0; r < kMassenZeilen; ++r)
      SetzeBereich(b, {Id("masse", t, r)}, bereich::AbNull("Rückstand [g] kleiner als 0"));
  }
  // Raw data "[portions;][masses;]": trial by trial, impact-test portion then sieving portion, and
  // the six retained masses.
  b.rohdaten = RohdatenForm::kKlammerGruppen;
  for (int t = 1; t <= kVersuche; ++t) {
    for (BlattZelle& z : b.zellen) {
      if (z.id == Id("einwaage", t) || z.id == Id("siebung", t)) {
        z.gruppe = 0;
        z.feld = 2 * (t - 1) + (z.id == Id("siebung", t) ? 1 : 0);
      }
      for (int r = 0; r < kMassenZeilen; ++r)
        if (z.id == Id("masse", t, r)) {
          z.gruppe = 1;
          z.feld = kMassenZeilen * (t - 1) + r;
        }
    }
  }
  b.einzelwerte = {"sz1", "sz2", "sz3"};
  b.mittelwerte = {"mittel"};
  // The mean of all three trials is the result: the trials left are none.
  b.ergebnis = {"mittel"};
  b.rechne = RechneSchlagversuch;
  return b;
}

BlattBeschreibung SchotterschlagBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.rohdaten = RohdatenForm::kKlammer;
  b.beschriftungen = {{0, 1, "Einwaage"},  {0, 2, "Kornform > 3:1"}, {0, 3, "> 8 mm"},    {0, 4, "SD"},
                      {1, 0, "Versuch 1"}, {2, 0, "Versuch 2"},      {3, 0, "Versuch 3"}, {5, 0, "Kornform:"}};
  for (int t = 1; t <= kVersuche; ++t) {
    b.zellen.push_back({Id("einwaage", t), ZellArt::kEingabe, t, 1, 1, t - 1});
    b.zellen.push_back({Id("kornform", t), ZellArt::kEingabe, t, 2, 1, t - 1});
    b.zellen.push_back({Id("ueber8", t), ZellArt::kEingabe, t, 3, 1, t - 1});
    b.zellen.push_back({Id("sd", t), ZellArt::kErgebnis, t, 4, 1, 0});
  }
  b.zellen.push_back({"summeEinwaage", ZellArt::kErgebnis, 4, 1, 1, 0});
  b.zellen.push_back({"summeKornform", ZellArt::kErgebnis, 4, 2, 1, 0});
  b.zellen.push_back({"mittel", ZellArt::kErgebnis, 4, 4, 0, 0});
  b.zellen.push_back({"kornformAnteil", ZellArt::kErgebnis, 5, 1, 0, 0});
  constexpr const char* kUeber8 = "Masse > 8 mm größer als die Einwaage";
  SetzeBereich(b, {"sd1", "sd2", "sd3"}, bereich::Anteil(kUeber8, "Masse > 8 mm kleiner als 0"));
  SetzeBereich(b, {"summeEinwaage"}, bereich::UeberNull("Summe der Einwaagen 0 oder kleiner"));
  SetzeBereich(b, {"einwaage1", "einwaage2", "einwaage3"}, bereich::UeberNull("Einwaage 0 oder kleiner"));
  SetzeBereich(b, {"kornform1", "kornform2", "kornform3"}, bereich::AbNull("Masse Kornform > 3:1 kleiner als 0"));
  SetzeBereich(b, {"ueber81", "ueber82", "ueber83"}, bereich::AbNull("Masse > 8 mm kleiner als 0"));
  SetzeBereich(b, {"summeKornform"}, bereich::AbNull("Masse Kornform > 3:1 kleiner als 0"));
  SetzeBereich(b, {"kornformAnteil"},
               bereich::Anteil("Masse Kornform > 3:1 kleiner als 0", "Kornform > 3:1 schwerer als die Einwaage"));
  b.mittelwerte = {"mittel"};
  b.uebergabe = [](const BlattBeschreibung&, const BlattWerte& z, EinzelberechnungsAusgabe& aus) {
    // The mean of all three trials is the impact value: without it the trials left are none. The
    // shape share stands on its own.
    const bool mittel = !ZellText(z, "mittel").empty();
    for (int t = 1; t <= kVersuche; ++t) GibZurueck(mittel ? z : BlattWerte{}, Id("sd", t), aus);
    aus.kornform = ZellText(z, "kornformAnteil");
  };
  b.rechne = RechneSchotterschlag;
  return b;
}

}  // namespace kalmora
