#include "werk/pruefung/ProctorAuswertung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/ProctorErgebnis.h"
#include "werk/pruefung/ProctorMathe.h"

namespace kalmora {

namespace {

constexpr double kNichtBerechnet = -999;
constexpr int kSchritte = 320;

double Zahl(std::string_view text) { return ParseNumber(text); }
// A text that is not a number keeps its text, so the page can show and name it, and nothing that
// needs it is computed. A number keeps what was typed, padded to the decimals the page shows: it
// is computed with as typed, never cut to them.
void NormiereGetippt(std::string& text, int dezimalen) { text = FormatTypedValue(text, dezimalen); }
// The number of a value that may be left empty; a typo counts as empty, never as the number it
// begins with.
double Wert(std::string_view text) { return IsNotANumber(text) ? 0 : Zahl(text); }
std::string F(double wert, int dezimalen) { return FormatFixed(wert, dezimalen); }
// Decimals a number text carries after its point, less its exponent ("1,25e-1": 3).
int EigeneStellen(std::string_view text) {
  const std::string t = Trim(text);
  const std::size_t e = t.find_first_of("eE");
  const std::string_view mantisse = std::string_view(t).substr(0, e);
  const std::size_t punkt = mantisse.find_first_of(".,");
  int stellen = punkt == std::string_view::npos ? 0 : static_cast<int>(mantisse.size() - punkt - 1);
  if (e != std::string::npos) stellen -= ParseInt(std::string_view(t).substr(e + 1));
  return std::max(stellen, 0);
}
// A percentage as the record keeps it (× 100, at least 3 decimals, as many as it needs to lose
// no typed digit); a typo is not stored as a number.
std::string Hundertfach(std::string_view text) {
  const std::optional<double> wert = ReadTypedNumber(text);
  if (!wert) return std::string();
  return FormatFixed(*wert * 100, std::max(3, EigeneStellen(text) - 2));
}
// A stored percentage back as typed: at least 1 decimal, no trailing zeros beyond ("850.000" is
// 8.5, "544.000" 5.44); a damaged one keeps its text, never read as 0.
std::string Hundertstel(std::string_view text) {
  if (IsNotANumber(text)) return std::string(text);
  const std::optional<double> wert = ReadTypedNumber(text);
  if (!wert) return std::string();
  std::string s = FormatFixed(*wert / 100, EigeneStellen(text) + 2);
  const std::size_t punkt = s.find('.');
  if (punkt != std::string::npos)
    while (s.size() > punkt + 2 && s.back() == '0') s.pop_back();
  return s;
}

// Whether a value the evaluation uses in column `spalte` was found impossible.
bool SpalteUnmoeglich(const ProctorAuswertung& a, int spalte) {
  for (const ProctorUnmoeglich& u : a.unmoeglich)
    if (u.spalte == spalte) return true;
  return false;
}

std::string Spaltenhinweis(int spalte, std::string_view was) {
  return "Spalte " + std::to_string(spalte + 1) + ": " + std::string(was) + "\n";
}

// "@"-lists are built without a trailing "@"; an empty first element still counts.
struct Liste {
  std::string text;
  bool leer = true;
  void Neu(std::string_view element) {
    if (!leer) text += '@';
    text += element;
    leer = false;
  }
};

}  // namespace

ProctorAuswertung BerechneProctor(ProctorEingabe& e, CProctorDatensatz& datensatz, ProctorDiagrammDaten& diagramm) {
  ProctorAuswertung a;
  ProctorZylinder& z = e.zylinder;

  // The ranges of a water content and a density, as the catalogue gives them for the test.
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(ProctorPruefNr());
  const Wertebereich& wBereich = eintrag.BereichDerZeile(0);
  const Wertebereich& rhoBereich = eintrag.BereichDerZeile(1);
  // A typed value the test cannot give stays as typed (read so, before the rounding could turn
  // -0.04 into 0.0) and is named; nothing that needs it is computed, as for a typo.
  const auto unmoeglich = [&a](ProctorUnmoeglich ort, const Wertebereich& bereich, std::string_view einheit,
                               std::string_view name, std::string_view text, double wert) {
    ort.grund = NenneUnmoeglich(bereich, einheit, name, text, wert);
    if (ort.grund.empty()) return false;
    a.unmoeglich.push_back(std::move(ort));
    return true;
  };
  const auto getippt = [&](std::string ProctorEingabe::*feld, const Wertebereich& bereich, std::string_view einheit,
                           std::string_view name, int dezimalen) {
    std::string& text = e.*feld;
    const std::optional<double> wert = ReadTypedNumber(text);
    if (wert && unmoeglich({-1, nullptr, feld, {}}, bereich, einheit, name, text, *wert)) {
      text = Trim(text);
      return true;
    }
    // As rounded too: a density of 0.0004 shown as 0.000 is none.
    NormiereGetippt(text, dezimalen);
    return wert && unmoeglich({-1, nullptr, feld, {}}, bereich, einheit, name, text, Zahl(text));
  };

  // Inputs normalised as the page shows them.
  for (std::string* t : {&z.masse, &z.d1, &z.h1, &z.fallhoehe, &z.groesstkorn, &z.maxUeberkorn}) NormiereGetippt(*t, 1);
  for (std::string* t : {&z.fallgewicht, &z.schichten, &z.schlaege}) NormiereGetippt(*t, 0);
  const bool abmessungen = !IsNotANumber(z.d1) && !IsNotANumber(z.h1);
  for (int c = 0; c < kProctorSpalten; ++c) {
    ProctorSpalte& s = e.spalten[static_cast<std::size_t>(c)];
    s.mz = z.masse;
    s.h = IsNotANumber(z.h1) ? std::string() : F(Zahl(z.h1) / 10, 1);
    for (std::string* t : {&s.mT, &s.mTmd, &s.mTmf, &s.delta, &s.mzmf}) NormiereGetippt(*t, 1);
    // A typed water content below 0 stays as typed; a computed one is computed anew below.
    const std::optional<double> w = e.manuell ? ReadTypedNumber(s.w) : std::nullopt;
    if (w && unmoeglich({c, &ProctorSpalte::w, nullptr, {}}, wBereich, "M.-%",
                        "Wassergehalt w, Spalte " + std::to_string(c + 1), s.w, *w))
      s.w = Trim(s.w);
    else
      NormiereGetippt(s.w, 1);
  }
  const bool ueUnmoeglich = getippt(&ProctorEingabe::ueberkorn, bereich::kAnteil, "%", "Überkorn Anteil ü", 1);
  const bool wUeUnmoeglich = getippt(&ProctorEingabe::wUeberkorn, wBereich, "M.-%", "Überkorn Wassergehalt wü", 1);
  const bool rhoSUeUnmoeglich =
      getippt(&ProctorEingabe::rhoSUeberkorn, rhoBereich, "Mg/m³", "Überkorn Korndichte ρsü", 3);
  if (!ueUnmoeglich && !IsNotANumber(e.ueberkorn) && Zahl(e.ueberkorn) / 100 < 0.000001) e.ueberkorn.clear();
  // A typo in the oversize leaves open which formulas hold: nothing that needs them is computed,
  // and the uncorrected results are not handed on as if there were no oversize. So does a value
  // there that the test cannot give.
  const bool ueberkornOffen = IsNotANumber(e.ueberkorn) || IsNotANumber(e.wUeberkorn) ||
                              IsNotANumber(e.rhoSUeberkorn) || ueUnmoeglich || wUeUnmoeglich || rhoSUeUnmoeglich;
  a.ueberkorn = !ueberkornOffen && !e.ueberkorn.empty() && !e.wUeberkorn.empty() && !e.rhoSUeberkorn.empty();
  const bool rhoSUnmoeglich = getippt(&ProctorEingabe::rhoS, rhoBereich, "Mg/m³", "Korndichte ρs", 3);
  // An impossible value counts as none, as a typo does.
  const double rhoS = rhoSUnmoeglich ? 0 : Wert(e.rhoS);
  const double wUe = ueberkornOffen ? 0 : Wert(e.wUeberkorn) / 100;
  const double rhoSUe = ueberkornOffen ? 0 : Wert(e.rhoSUeberkorn);
  const double ue = ueberkornOffen ? 0 : Wert(e.ueberkorn) / 100;

  // A column with a typo in a value it uses: leaving its point out would move the optimum, so the
  // curve and its results wait until it is typed right.
  bool spalteOffen = false;
  for (const ProctorSpalte& s : e.spalten) {
    const bool wert =
        e.manuell ? IsNotANumber(s.w) : IsNotANumber(s.mT) || IsNotANumber(s.mTmd) || IsNotANumber(s.mTmf);
    spalteOffen = spalteOffen || wert || IsNotANumber(s.delta) || IsNotANumber(s.mzmf);
  }

  // Every value is computed from the inputs as typed and from the unrounded values before it; only
  // what is shown is rounded, once.
  std::array<double, kProctorSpalten> wassergehalt{};  // w in %, unrounded
  for (int c = 0; c < kProctorSpalten && e.manuell; ++c)
    wassergehalt[static_cast<std::size_t>(c)] = Zahl(e.spalten[static_cast<std::size_t>(c)].w);
  if (!e.manuell) {
    for (int c = 0; c < kProctorSpalten; ++c) {
      ProctorSpalte& s = e.spalten[static_cast<std::size_t>(c)];
      s.w.clear();
      if (s.mT.empty() || s.mTmd.empty() || s.mTmf.empty()) continue;
      if (IsNotANumber(s.mT) || IsNotANumber(s.mTmd) || IsNotANumber(s.mTmf)) continue;
      const double mf = Zahl(s.mTmf) - Zahl(s.mT);
      const double md = Zahl(s.mTmd) - Zahl(s.mT);
      if (md == 0) {
        a.hinweis += Spaltenhinweis(c, "Die Trockenmasse ist 0, der Wassergehalt bleibt leer.");
        continue;
      }
      // A dry mass below 0, or a wet mass below the dry one, is a mix-up of the masses: no water
      // content follows.
      const std::string spalte = ", Spalte " + std::to_string(c + 1);
      if (unmoeglich({c, &ProctorSpalte::mTmd, nullptr, {}}, bereich::kUeberNull, "g", "Trockenmasse md" + spalte,
                     F(md, 1), md))
        continue;
      const double w = (mf / md - 1) * 100;
      if (unmoeglich({c, &ProctorSpalte::mTmf, nullptr, {}}, wBereich, "M.-%", "Wassergehalt w" + spalte, F(w, 1), w))
        continue;
      s.w = F(w, 1);
      wassergehalt[static_cast<std::size_t>(c)] = w;
    }
  }

  // Per column.
  std::array<double, kProctorSpalten> rhoD{};
  std::array<double, kProctorSpalten> rhoDStrich{};
  const double d1 = Zahl(z.d1);
  const double h1 = Zahl(z.h1);
  for (int c = 0; c < kProctorSpalten; ++c) {
    const auto C = static_cast<std::size_t>(c);
    const ProctorSpalte& s = e.spalten[C];
    ProctorSpaltenWerte& r = a.spalten[C];
    rhoD[C] = kNichtBerechnet;
    rhoDStrich[C] = kNichtBerechnet;
    double wStrich = kNichtBerechnet;
    if (s.delta.empty() || IsNotANumber(s.delta) || !abmessungen) continue;
    const std::string spalte = ", Spalte " + std::to_string(c + 1);
    const double volumen = (h1 - 10 * Zahl(s.delta)) * std::numbers::pi * d1 * d1 / 4000;
    // A Δ above the cylinder's height leaves no sample in it.
    if (volumen < 0 && unmoeglich({c, &ProctorSpalte::delta, nullptr, {}}, bereich::kUeberNull, "cm³",
                                  "Probenvolumen V" + spalte, F(volumen, 1), volumen))
      continue;
    r.v = F(volumen, 1);
    if (s.mz.empty() || IsNotANumber(s.mz) || s.mzmf.empty() || IsNotANumber(s.mzmf)) continue;
    // A volume shown as 0.0 gives no density worth the name.
    if (Zahl(r.v) == 0) {
      a.hinweis += Spaltenhinweis(c, "Das Probenvolumen ist 0, die Dichten bleiben leer.");
      continue;
    }
    const double v = volumen;
    const double rhoF = (Zahl(s.mzmf) - Zahl(s.mz)) / v;
    // A cylinder with its sample no heavier than the empty one.
    if (unmoeglich({c, &ProctorSpalte::mzmf, nullptr, {}}, rhoBereich, "Mg/m³", "Feuchtdichte ρf" + spalte, F(rhoF, 3),
                   rhoF))
      continue;
    r.rhoF = F(rhoF, 3);
    const bool wDa = !s.w.empty() && !IsNotANumber(s.w) && !SpalteUnmoeglich(a, c);
    const double w = wassergehalt[C] / 100;
    if (wDa && w + 1 != 0) {
      rhoD[C] = rhoF / (w + 1);
      r.rhoD = F(rhoD[C], 3);
    }
    if (!r.rhoD.empty()) r.trockenmasse = F(v * rhoD[C] + Zahl(s.mz), 1);
    if (a.ueberkorn) {
      if (wDa) {
        wStrich = w - (w - wUe) * ue;
        r.wStrich = F(wStrich * 100, 1);
      }
      if (rhoD[C] > -0.000001) {
        rhoDStrich[C] = 0.9 * ue * rhoSUe + (1 - ue) * rhoD[C];
        r.rhoDStrich = F(rhoDStrich[C], 3);
      }
      double n = kNichtBerechnet;
      if (rhoDStrich[C] > 0.00001 && rhoS > 0.00001) {
        n = 1 - rhoDStrich[C] / rhoS;
        r.n = F(n * 100, 1);
      }
      if (wStrich > 0.00001 && rhoDStrich[C] > 0.00001 && n > 0.00001) r.na = F((n - wStrich * rhoDStrich[C]) * 100, 1);
    } else if (!ueberkornOffen) {
      double n = kNichtBerechnet;
      if (rhoD[C] > 0.00001 && rhoS > 0.00001) {
        n = 1 - rhoD[C] / rhoS;
        r.n = F(n * 100, 1);
      }
      if (wDa && rhoD[C] > 0.00001 && n > 0.00001) r.na = F((n - w * rhoD[C]) * 100, 1);
    }
  }

  // Saturation line.
  constexpr std::array<double, 10> kSaettigungW = {0, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50};
  std::array<double, 10> saettigungRho{};
  for (std::size_t i = 0; i < kSaettigungW.size(); ++i) saettigungRho[i] = rhoS / (1 + rhoS * kSaettigungW[i]);

  // The curve through the points in ascending water content, whatever order the columns were
  // typed in: the spline only holds for ascending x, and the same points give the same curve.
  struct Kurvenpunkt {
    double w;  // fraction
    double rho;
    int spalte;
  };
  std::vector<Kurvenpunkt> punkte;
  double minW = 999;
  double maxW = -999;
  double minRho = 999;
  // ρs feeds the porosities, not the curve.
  bool punktUnmoeglich = false;
  for (const ProctorUnmoeglich& u : a.unmoeglich)
    punktUnmoeglich = punktUnmoeglich || u.einzeln != &ProctorEingabe::rhoS;
  for (int c = 0; c < kProctorSpalten && !spalteOffen && !ueberkornOffen && !punktUnmoeglich; ++c) {
    const auto C = static_cast<std::size_t>(c);
    const ProctorSpalte& s = e.spalten[C];
    const double w = wassergehalt[C];
    if (s.w.empty() || rhoD[C] <= -0.00001 || w / 100 <= -0.00001) continue;
    punkte.push_back({w / 100, rhoD[C], c});
    minW = std::min(minW, w);
    maxW = std::max(maxW, w);
    minRho = std::min(minRho, rhoD[C]);
  }
  std::stable_sort(punkte.begin(), punkte.end(), [](const Kurvenpunkt& l, const Kurvenpunkt& r) { return l.w < r.w; });
  std::vector<double> px;
  std::vector<double> py;
  for (const Kurvenpunkt& p : punkte) {
    px.push_back(p.w);
    py.push_back(p.rho);
  }
  std::vector<double> kx;
  std::vector<double> ky;
  KubischerSpline(px, py, static_cast<int>(px.size()), kSchritte, kx, ky);
  const auto spalten = [&punkte](std::size_t i) {
    return "Spalten " + std::to_string(punkte[i - 1].spalte + 1) + " und " + std::to_string(punkte[i].spalte + 1);
  };
  bool endlich = true;
  for (std::size_t i = 0; i < kx.size(); ++i) endlich = endlich && std::isfinite(kx[i]) && std::isfinite(ky[i]);
  if (!endlich) {
    std::size_t gleich = 0;
    for (std::size_t i = 1; i < px.size() && gleich == 0; ++i)
      if (px[i] == px[i - 1]) gleich = i;
    a.kurve = gleich > 0
                  ? "Zwei Punkte haben denselben Wassergehalt (" + spalten(gleich) +
                        "): die Proctorkurve und ihre Ergebnisse bleiben leer."
                  : "Die Proctorkurve lässt sich aus diesen Punkten nicht berechnen: ihre Ergebnisse bleiben leer.";
  }

  double rhoPr = -999;
  double wPr = 0;
  std::size_t iMax = 0;
  for (std::size_t i = 0; i < ky.size() && endlich; ++i) {
    if (ky[i] > rhoPr) {
      rhoPr = ky[i];
      wPr = kx[i];
      iMax = i;
    }
  }

  // Thresholds and crossings: 98, 97, 95 %; crossings 98 left/right, 97 left/right, 95 left/right.
  // On each side the crossing nearest the maximum: a curve that climbs back above a line further
  // out (a plateau on the wet side) does not move it away from the optimum.
  constexpr std::array<double, 3> kAnteile = {98, 97, 95};
  std::array<double, 3> schwelle = {-999.9, -999.9, -999.9};
  std::array<double, 6> schnitt = {-999, -999, -999, -999, -999, -999};
  if (rhoPr > 0) {
    for (std::size_t t = 0; t < 3; ++t) {
      const double T = schwelle[t] = rhoPr / 100 * kAnteile[t];
      for (std::size_t i = iMax; i >= 1; --i)
        if (T > ky[i - 1] && ky[i] > T) {
          schnitt[2 * t] = InterpoliereSchnitt(T, ky[i - 1], ky[i], kx[i - 1], kx[i]);
          break;
        }
      for (std::size_t i = iMax + 1; i < ky.size(); ++i)
        if (ky[i - 1] > T && T > ky[i]) {
          schnitt[2 * t + 1] = InterpoliereSchnitt(T, ky[i - 1], ky[i], kx[i - 1], kx[i]);
          break;
        }
    }
  }

  // A maximum the measured points do not support is no Proctor density: one above the particle
  // density (a porosity below 0); one that the spline lifts more than kProctorUeberhoehung above
  // every measured point (flat tops rise a few thousandths, more is the spline overshooting between
  // points close in water content or scattered); one far beyond the saturation line, its air voids
  // below kProctorLuftporenGrenze (more than the overshoot allowed and the scatter of the densities
  // and of ρs can explain).
  if (a.kurve.empty() && rhoPr > 0) {
    const double hoechster = *std::max_element(py.begin(), py.end());
    const bool korndichte = rhoS > 0.000001 && !ueberkornOffen;
    const double luftporen = korndichte ? 1 - rhoPr / rhoS - wPr * rhoPr : 0;
    const auto dichte = [](double wert) { return FormatFixed(wert, 3) + " Mg/m³"; };
    const auto prozent = [](double x) { return FormatFixed(x * 100, 1) + " %"; };
    const std::string leer = " Die Proctorkurve und ihre Ergebnisse bleiben leer.";
    if (korndichte && rhoPr > rhoS)
      a.kurve = "Die Proctorkurve ergibt eine Trockendichte von " + dichte(rhoPr) + ", über der Korndichte ρs von " +
                dichte(rhoS) + " (Porenanteil unter 0): die Proctorkurve und ihre Ergebnisse bleiben leer.";
    else if (rhoPr - hoechster > kProctorUeberhoehung + 1e-9)
      a.kurve = "Das Maximum der Kurve liegt " + dichte(rhoPr - hoechster) + " über dem höchsten Messpunkt (" +
                dichte(rhoPr) + " gegenüber " + dichte(hoechster) + ", zulässig sind " + dichte(kProctorUeberhoehung) +
                "): die Punkte stützen es nicht; liegen Punkte im Wassergehalt zu nahe beieinander oder streuen "
                "sie stark?" +
                leer;
    else if (korndichte && luftporen < kProctorLuftporenGrenze)
      a.kurve = "Das Maximum der Kurve (" + dichte(rhoPr) + " bei " + FormatFixed(wPr * 100, 1) +
                " M.-%) liegt mit einem Luftporenanteil von " + prozent(luftporen) +
                " weit jenseits der Sättigungslinie (Grenze " + prozent(kProctorLuftporenGrenze) +
                "): passen die Korndichte ρs von " + dichte(rhoS) + " und die Wassergehalte zu den Punkten?" + leer;
  }
  // A maximum at the first or last point: the curve does not fall on that side inside the points,
  // so the optimum may lie beyond them. The value stands, said to be at the edge.
  if (a.kurve.empty() && rhoPr > 0 && (iMax == 0 || iMax + 1 == ky.size())) {
    const std::string w = FormatFixed(wPr * 100, 1) + " M.-%";
    a.rand = "Das Optimum liegt am Rand des gemessenen Bereichs: " +
             (iMax != 0 ? "die Kurve steigt bis zum nassesten Punkt (" + w +
                              ") an und fällt innerhalb der Punkte nicht wieder ab; es kann bei mehr Wasser liegen."
                        : "die Kurve fällt schon vom trockensten Punkt (" + w +
                              ") an und steigt innerhalb der Punkte nicht an; es kann bei weniger Wasser liegen.");
    a.hinweis += a.rand + "\n";
  }
  if (!a.kurve.empty()) {
    a.hinweis += a.kurve + "\n";
    rhoPr = -999;
    wPr = 0;
    schwelle = {-999.9, -999.9, -999.9};
    schnitt = {-999, -999, -999, -999, -999, -999};
  }

  const double rhoPrOhne = rhoPr;
  const double wPrOhne = wPr;
  if (a.ueberkorn) {
    if (rhoPr > 0) rhoPr = 0.9 * ue * rhoSUe + (1 - ue) * rhoPr;
    for (double& T : schwelle)
      if (T > 0) T = (1 - ue) * T + 0.9 * ue * rhoSUe;
    if (wPr > 0) wPr = (1 - ue) * wPr + wUe * ue;
    for (double& x : schnitt)
      if (x > 0) x = (1 - ue) * x + wUe * ue;
  }

  // The page's result numbers.
  std::array<double, 8>& erg = a.ergebnisse;
  erg = {ue, wUe, rhoSUe, rhoS, 0, 0, 0, 0};
  if (wPr > 0 && rhoPr > 0) {
    if (a.ueberkorn) {
      erg[4] = wPrOhne;
      erg[5] = rhoPrOhne;
      erg[6] = wPr;
      erg[7] = rhoPr;
    } else {
      erg[4] = wPr;
      erg[5] = rhoPr;
      erg[6] = -999;
      erg[7] = -999;
    }
  }

  // The chart page's table.
  ProctorTabelle& tab = a.tabelle;
  if (wPr > 0) tab.w[0] = F(wPr * 100, 1);
  for (std::size_t i = 0; i < 6; ++i)
    if (schnitt[i] > 0) tab.w[i + 1] = F(schnitt[i] * 100, 1);
  if (rhoPr > 0) {
    tab.rho[0] = F(rhoPr, 3);
    for (std::size_t t = 0; t < 3; ++t) tab.rho[t + 1] = F(rhoPr * kAnteile[t] / 100, 3);
    if (rhoS > 0.000001) {
      const double n100 = 1 - rhoPr / rhoS;
      tab.n[0] = F(n100 * 100, 1);
      tab.na[0] = F((n100 - wPr * rhoPr) * 100, 1);
      for (std::size_t t = 0; t < 3; ++t) {
        const double n = 1 - schwelle[t] / rhoS;
        tab.n[t + 1] = F(n * 100, 1);
        for (std::size_t seite = 0; seite < 2; ++seite) {
          const double x = schnitt[2 * t + seite];
          if (x > 0) tab.na[2 * t + seite + 1] = F((n - x * schwelle[t]) * 100, 1);
        }
      }
    }
  }
  if (erg[4] > 0) tab.wOhne = F(erg[4] * 100, 1);
  if (erg[5] > 0) tab.rhoOhne = F(erg[5], 3);

  // Chart data. Without points the lists are emptied, so no earlier points travel on.
  diagramm.zeichenbar = false;
  Liste wOhne, rhoOhne, wMit, rhoMit;
  // In ascending water content, as the curve: the chart draws its curve through them in this order.
  std::array<std::size_t, kProctorSpalten> reihenfolge{};
  for (std::size_t c = 0; c < reihenfolge.size(); ++c) reihenfolge[c] = c;
  std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                   [&](std::size_t l, std::size_t r) { return wassergehalt[l] < wassergehalt[r]; });
  for (const std::size_t C : reihenfolge) {
    if (rhoD[C] > -0.000001) {
      wOhne.Neu(e.spalten[C].w);
      rhoOhne.Neu(F(rhoD[C], 3));
    }
    if (a.ueberkorn && !a.spalten[C].rhoDStrich.empty()) {
      wMit.Neu(a.spalten[C].wStrich);
      rhoMit.Neu(a.spalten[C].rhoDStrich);
    }
  }
  Liste satW, satRho;
  for (std::size_t i = 0; i < kSaettigungW.size(); ++i) {
    satW.Neu(F(kSaettigungW[i] * 100, 1));
    satRho.Neu(F(saettigungRho[i], 3));
  }
  // A refused curve draws nothing either: the chart would draw it through the same points.
  if (px.empty() || !a.kurve.empty()) {
    diagramm.punkteW.clear();
    diagramm.punkteRho.clear();
    diagramm.punkteWOhne.clear();
    diagramm.punkteRhoOhne.clear();
    return a;
  }
  diagramm.punkteWOhne = wOhne.text;
  diagramm.punkteRhoOhne = rhoOhne.text;
  diagramm.saettigungW = satW.text;
  diagramm.saettigungRho = satRho.text;
  diagramm.punkteW = a.ueberkorn ? wMit.text : wOhne.text;
  diagramm.punkteRho = a.ueberkorn ? rhoMit.text : rhoOhne.text;
  double maxRho = rhoPr;
  ErweitereMinMax(wMit.text, minW, maxW);
  ErweitereMinMax(rhoMit.text, minRho, maxRho);
  diagramm.autoX = BildeWasserAchse(minW, maxW);
  diagramm.autoY = BildeDichteAchse(minRho, maxRho);
  diagramm.automatisch = datensatz.HoleFeld(2, 26) != "1";
  if (datensatz.HoleFeld(2, 27).empty()) {
    const auto letztes = [](const std::string& liste) { return GetField(liste, '@', CountFields(liste, '@') - 1); };
    datensatz.SetzeFeld(2, 27, GetField(diagramm.autoX, '@', 0));
    datensatz.SetzeFeld(2, 28, letztes(diagramm.autoX));
    datensatz.SetzeFeld(2, 29, GetField(diagramm.autoY, '@', 0));
    datensatz.SetzeFeld(2, 30, letztes(diagramm.autoY));
  }
  diagramm.manuellX = BildeWasserAchse(Zahl(datensatz.HoleFeld(2, 27)), Zahl(datensatz.HoleFeld(2, 28)));
  diagramm.manuellY = BildeDichteAchse(Zahl(datensatz.HoleFeld(2, 29)), Zahl(datensatz.HoleFeld(2, 30)));
  diagramm.zeichenbar = true;
  return a;
}

ProctorEingabe LadeProctorEingabe(const CProctorDatensatz& d) {
  ProctorEingabe e;
  ProctorZylinder& z = e.zylinder;
  z.form = d.HoleFeld(2, 11);
  z.masse = d.HoleFeld(2, 12);
  z.d1 = d.HoleFeld(2, 13);
  z.h1 = d.HoleFeld(2, 14);
  z.fallhoehe = d.HoleFeld(2, 15);
  z.fallgewicht = d.HoleFeld(2, 16);
  z.schichten = d.HoleFeld(2, 17);
  z.schlaege = d.HoleFeld(2, 18);
  z.groesstkorn = d.HoleFeld(2, 19);
  z.maxUeberkorn = d.HoleFeld(2, 20);
  for (int c = 0; c < kProctorSpalten; ++c) {
    ProctorSpalte& s = e.spalten[static_cast<std::size_t>(c)];
    s.mT = d.HoleElement(2, 0, c);
    s.mTmd = d.HoleElement(2, 1, c);
    s.mTmf = d.HoleElement(2, 2, c);
    s.w = Hundertstel(d.HoleElement(2, 3, c));
    s.delta = d.HoleElement(2, 5, c);
    s.mzmf = d.HoleElement(2, 6, c);
    s.mz = z.masse;
  }
  e.ueberkorn = Hundertstel(d.HoleFeld(2, 7));
  e.wUeberkorn = Hundertstel(d.HoleFeld(2, 8));
  e.rhoSUeberkorn = d.HoleFeld(2, 9);
  e.rhoS = d.HoleFeld(2, 10);
  e.manuell = d.HoleFeld(2, 22) == "1";
  return e;
}

void SpeichereProctor(const ProctorEingabe& eingabe, const ProctorAuswertung& a, CProctorDatensatz& d) {
  const ProctorZylinder& z = eingabe.zylinder;
  d.SetzeFeld(2, 22, eingabe.manuell ? "1" : "0");
  for (int c = 0; c < kProctorSpalten; ++c) {
    ProctorSpalte s = eingabe.spalten[static_cast<std::size_t>(c)];
    if (eingabe.manuell) {
      s.mT.clear();
      s.mTmd.clear();
      s.mTmf.clear();
    }
    d.SetzeElement(2, 0, c, s.mT);
    d.SetzeElement(2, 1, c, s.mTmd);
    d.SetzeElement(2, 2, c, s.mTmf);
    d.SetzeElement(2, 3, c, Hundertfach(s.w));
    d.SetzeElement(2, 4, c, s.mz);
    d.SetzeElement(2, 5, c, s.delta);
    d.SetzeElement(2, 6, c, s.mzmf);
  }
  d.SetzeFeld(2, 7, Hundertfach(eingabe.ueberkorn));
  d.SetzeFeld(2, 8, Hundertfach(eingabe.wUeberkorn));
  d.SetzeFeld(2, 9, eingabe.rhoSUeberkorn);
  d.SetzeFeld(2, 10, eingabe.rhoS);
  const std::array<const std::string*, 10> zyl = {&z.form,        &z.masse,       &z.d1,        &z.h1,
                                                  &z.fallhoehe,   &z.fallgewicht, &z.schichten, &z.schlaege,
                                                  &z.groesstkorn, &z.maxUeberkorn};
  for (int i = 0; i < 10; ++i) d.SetzeFeld(2, 11 + i, *zyl[static_cast<std::size_t>(i)]);

  const std::array<double, 8>& r = a.ergebnisse;
  const std::array<int, 8> dezimalen = {3, 3, 3, 3, 1, 3, 1, 3};
  const std::array<double, 8> faktor = {1, 1, 1, 1, 100, 1, 100, 1};
  for (std::size_t i = 0; i < 8; ++i)
    d.SetzeFeld(3, static_cast<int>(i), r[i] > 0 ? F(r[i] * faktor[i], dezimalen[i]) : std::string());

  for (int c = 0; c < kProctorSpalten; ++c) {
    const auto C = static_cast<std::size_t>(c);
    ProctorSpalte s = eingabe.spalten[C];
    if (eingabe.manuell) {
      s.mT.clear();
      s.mTmd.clear();
      s.mTmf.clear();
    }
    const ProctorSpaltenWerte& w = a.spalten[C];
    d.SetzeElement(4, 0, c, s.mT);
    d.SetzeElement(4, 1, c, s.mTmd);
    d.SetzeElement(4, 2, c, s.mTmf);
    d.SetzeElement(4, 3, c, Hundertfach(s.w));
    d.SetzeElement(4, 4, c, s.mz);
    d.SetzeElement(4, 5, c, s.delta);
    d.SetzeElement(4, 7, c, s.mzmf);
    d.SetzeElement(4, 8, c, w.trockenmasse);
    d.SetzeElement(4, 6, c, w.v);
    d.SetzeElement(4, 9, c, w.rhoF);
    d.SetzeElement(4, 10, c, w.rhoD);
    d.SetzeElement(4, 14, c, w.wStrich);
    d.SetzeElement(4, 15, c, w.rhoDStrich);
    d.SetzeElement(4, 17, c, w.n);
    d.SetzeElement(4, 18, c, w.na);
  }
  d.SetzeFeld(4, 11, Hundertfach(eingabe.ueberkorn));
  d.SetzeFeld(4, 12, Hundertfach(eingabe.wUeberkorn));
  d.SetzeFeld(4, 13, eingabe.rhoSUeberkorn);
  d.SetzeFeld(4, 16, eingabe.rhoS);
  const ProctorTabelle& t = a.tabelle;
  for (int i = 0; i < 7; ++i) d.SetzeElement(4, 19, i, t.w[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 4; ++i) d.SetzeElement(4, 20, i, t.rho[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 4; ++i) d.SetzeElement(4, 21, i, t.n[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 7; ++i) d.SetzeElement(4, 22, i, t.na[static_cast<std::size_t>(i)]);
  d.SetzeFeld(4, 25, z.form);
  d.SetzeFeld(4, 26, z.d1);
  d.SetzeFeld(4, 27, z.h1);
  const double radius = Zahl(z.d1) / 2;
  const bool volumen = !IsNotANumber(z.d1) && !IsNotANumber(z.h1);
  d.SetzeFeld(4, 28, volumen ? F(radius * radius * 3.14159 * Zahl(z.h1) / 1000, 1) : std::string());
  d.SetzeFeld(4, 29, z.masse);
  d.SetzeFeld(4, 30, z.fallhoehe);
  d.SetzeFeld(4, 31, z.fallgewicht);
  d.SetzeFeld(4, 32, z.schichten);
  d.SetzeFeld(4, 33, z.schlaege);
  d.SetzeFeld(4, 34, z.groesstkorn);
  d.SetzeFeld(4, 35, z.maxUeberkorn);
}

std::string BildeProctorDiagrammText(const ProctorDiagrammDaten& g, CProctorDatensatz& datensatz) {
  const std::array<const std::string*, 8> felder = {g.automatisch ? &g.autoX : &g.manuellX,
                                                    g.automatisch ? &g.autoY : &g.manuellY,
                                                    &g.punkteW,
                                                    &g.punkteRho,
                                                    &g.punkteWOhne,
                                                    &g.punkteRhoOhne,
                                                    &g.saettigungW,
                                                    &g.saettigungRho};
  std::string text;
  for (std::size_t i = 0; i < felder.size(); ++i) {
    if (i > 0) text += '|';
    text += *felder[i];
  }
  for (int i = 0; i < 8; ++i) datensatz.SetzeFeld(5, i, GetField(text, '|', i), true);
  return text;
}

ProctorZylinder ZylinderAusGeraetesatz(std::string_view satz) {
  std::string s(satz);
  ReplaceAll(s, ",", ".");
  ProctorZylinder z;
  const std::string form = GetField(s, '|', 14);
  if (form == "0")
    z.form = "A";
  else if (form == "1")
    z.form = "B";
  else if (form == "2")
    z.form = "C";
  z.masse = GetField(s, '|', 10);
  z.d1 = GetField(s, '|', 2);
  z.h1 = GetField(s, '|', 3);
  z.fallhoehe = GetField(s, '|', 4);
  z.fallgewicht = GetField(s, '|', 5);
  z.schichten = GetField(s, '|', 6);
  z.schlaege = GetField(s, '|', 7);
  z.groesstkorn = GetField(s, '|', 8);
  z.maxUeberkorn = GetField(s, '|', 9);
  return z;
}

void UebernehmeZylinder(ProctorEingabe& eingabe, const ProctorZylinder& zylinder) {
  eingabe.zylinder = zylinder;
  for (ProctorSpalte& s : eingabe.spalten) s.mz = zylinder.masse;
}

void SortiereSpaltenNachWassergehalt(ProctorEingabe& eingabe) {
  // A typo sorts with the empty ones, not as 0 to the front.
  const auto schluessel = [](const ProctorSpalte& s) { return s.w.empty() || IsNotANumber(s.w) ? 9999.9 : Zahl(s.w); };
  bool getauscht = true;
  while (getauscht) {
    getauscht = false;
    for (std::size_t i = 0; i + 1 < eingabe.spalten.size(); ++i) {
      ProctorSpalte& l = eingabe.spalten[i];
      ProctorSpalte& r = eingabe.spalten[i + 1];
      if (schluessel(l) > schluessel(r)) {
        std::swap(l.mT, r.mT);
        std::swap(l.mTmd, r.mTmd);
        std::swap(l.mTmf, r.mTmf);
        std::swap(l.w, r.w);
        std::swap(l.delta, r.delta);
        std::swap(l.mzmf, r.mzmf);
        getauscht = true;
      }
    }
  }
}

void SetzeProctorAchsen(CProctorDatensatz& d, ProctorDiagrammDaten& g, int modus,
                        const std::array<std::string, 4>& bereich) {
  d.SetzeFeld(2, 26, FormatInt(modus));
  if (modus != 1) {
    g.automatisch = true;
    return;
  }
  for (int i = 0; i < 4; ++i) d.SetzeFeld(2, 27 + i, bereich[static_cast<std::size_t>(i)]);
  g.automatisch = false;
  g.manuellX = BildeWasserAchse(Zahl(bereich[0]), Zahl(bereich[1]));
  g.manuellY = BildeDichteAchse(Zahl(bereich[2]), Zahl(bereich[3]));
}

std::string PruefeProctorAchsen(const std::array<std::string, 4>& b) {
  const double xVon = Zahl(b[0]);
  const double xBis = Zahl(b[1]);
  const double yVon = Zahl(b[2]);
  const double yBis = Zahl(b[3]);
  if (xVon < -0.00001 || xBis - xVon < 0.02) return "Die Werte für die x-Achse sind unzulässig!";
  if (yVon < -0.00001 || yBis > 10 || yBis - yVon < 0.02) return "Die Werte für die y-Achse sind unzulässig!";
  return {};
}

}  // namespace kalmora
