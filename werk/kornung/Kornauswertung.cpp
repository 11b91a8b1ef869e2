/*
 * Evaluates one sieve analysis against one regulation. WerteVorschriftAus draws the chart curve
 * from the passings as shown, but reads every measured value off a second curve through the
 * unrounded passings of the masses. It writes undersize and oversize, coarseness at 0.5 mm,
 * fineness modulus, fines and intermediate sieves into the requirement list, then draws the target
 * curves and adds requirement triangles. The helpers above it turn requirement texts into
 * triangles, and the class functions map a shown value to its class.
 */
#include "werk/kornung/Kornauswertung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/LogDiaGeneric.h"
#include "werk/kornung/SiebanalyseTabelle.h"
#include "werk/kornung/Siebkurve.h"
#include "werk/kornung/StsTabelle.h"

namespace kalmora {

namespace {

// An index outside the texts gives "", so a list shorter than the row count reads as empty rows.
std::string Zeile(const std::vector<std::string>& texte, int i) {
  return i >= 0 && i < static_cast<int>(texte.size()) ? texte[static_cast<std::size_t>(i)] : std::string();
}

// A null map and an unknown name both give "", which later steps treat as no sieve.
std::string Nennsieb(const NennkornsiebMap* siebe, const std::string& name) {
  if (siebe == nullptr) return {};
  const auto it = siebe->find(name);
  return it == siebe->end() ? std::string() : it->second;
}

// "SP" is a span: the lower limit gets an upward triangle unless it is about 0, the upper a
// downward one unless it is about 100. LE/LT and GE/GT take their value from `oben`, downward and
// upward. Any other operator adds nothing.
void TrageAnforderungsDreieckEin(CLogDia_generic& diagramm, double groesse, std::string_view unten, std::string_view op,
                                 std::string_view oben, unsigned char umriss) {
  const double l = LeseZahlMitPunkt(unten);
  const double h = LeseZahlMitPunkt(oben);
  if (op == "SP") {
    if (l > 0.01) diagramm.FuegeDreieckHinzu(groesse, l, 1, umriss);
    if (h < 99.9) diagramm.FuegeDreieckHinzu(groesse, h, 0, umriss);
  } else if (op == "LE" || op == "LT") {
    diagramm.FuegeDreieckHinzu(groesse, h, 0, umriss);
  } else if (op == "GE" || op == "GT") {
    diagramm.FuegeDreieckHinzu(groesse, h, 1, umriss);
  }
}

// Adds the triangle to the chart and, where the chart has room for it, to the editor's marks.
void Dreieck(CLogDia_generic& diagramm, double groesse, double durchgang, unsigned char richtung,
             std::vector<VSE_DREIECK>& dreiecke) {
  // The editor's list only gets a triangle when the chart's list grew, so the two stay in step
  // when the chart refuses one.
  const std::size_t vorher = diagramm.dreiecke.size();
  diagramm.FuegeDreieckHinzu(groesse, durchgang, richtung, 0);
  if (diagramm.dreiecke.size() != vorher) dreiecke.push_back({richtung, groesse, durchgang});
}

}  // namespace

// Row i is the first whose size reaches a, row j the first from i on whose size reaches b. Fewer
// than two rows, or a size beyond the last row, gives false with diff 0.
bool KornTab::DurchgangsDifferenz(double a, double b, double& diff) const {
  diff = 0;
  if (items.size() < 2) return false;
  std::size_t i = 0;
  while (i < items.size() && items[i].groesse < a) ++i;
  if (i == items.size()) return false;
  std::size_t j = i;
  while (j < items.size() && items[j].groesse < b) ++j;
  if (j == items.size()) return false;
  // A row without a passing (masses above the dry mass, a typo) gives no difference, never one from 0.
  if (std::isnan(items[i].durchgang) || std::isnan(items[j].durchgang)) return false;
  diff = items[j].durchgang - items[i].durchgang;
  return true;
}

// Upper bounds are inclusive: 30 is CP, 30.1 is CP/MP; up to 5 gives no class.
std::string GrobFeinKlasse(double p) {
  if (p <= 5) return "";
  if (p <= 30) return "CP";
  if (p <= 45) return "CP/MP";
  if (p <= 55) return "MP";
  if (p <= 70) return "MP/FP";
  return "FP";
}

// Lower bounds are inclusive: 2.8 is CF, 2.79 is CF/MF; 4 or more and below 0.6 give no class.
std::string FeinheitsmodulKlasse(double fm) {
  if (fm >= 4) return "";
  if (fm >= 2.8) return "CF";
  if (fm >= 2.4) return "CF/MF";
  if (fm >= 2.1) return "MF";
  if (fm >= 1.5) return "MF/FF";
  if (fm >= 0.6) return "FF";
  return "";
}

void TrageKornbereichDreieckeEin(CLogDia_generic& diagramm, std::string_view groesse, std::string_view anforderung,
                                 std::vector<VSE_DREIECK>& dreiecke) {
  // Blanks and dashes are stripped from both ends, e.g. " 85-99 -" becomes "85-99".
  std::string text(anforderung);
  while (!text.empty() && (text.front() == ' ' || text.front() == '-')) text.erase(0, 1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '-')) text.pop_back();
  if (text.empty()) return;
  const double g = LeseZahlMitPunkt(groesse);
  // A range gives a lower triangle above 0.1 and an upper one below 99.9. A single value is drawn
  // only when it starts with "100", as a lower bound; other single values add nothing.
  if (text.find('-', 1) != std::string::npos) {
    const double lo = LeseZahlMitPunkt(GetField(text, '-', 0));
    const double hi = LeseZahlMitPunkt(GetField(text, '-', 1));
    if (lo > 0.1) Dreieck(diagramm, g, lo, 1, dreiecke);
    if (hi < 99.9) Dreieck(diagramm, g, hi, 0, dreiecke);
  } else if (text.rfind("100", 0) == 0) {
    Dreieck(diagramm, g, LeseZahlMitPunkt(text), 1, dreiecke);
  }
}

void TrageFeinanteilDreieckEin(CLogDia_generic& diagramm, std::string_view groesse, std::string_view anforderung,
                               std::vector<VSE_DREIECK>& dreiecke) {
  // Field 3 holds "operator_value": GE/GT point up, LE/LT down; any other operator or an empty
  // value adds no triangle.
  const std::string feld = GetField(anforderung, '|', 3);
  const std::string op = GetField(feld, '_', 0);
  const std::string wert = GetField(feld, '_', 1);
  unsigned char richtung = 0;
  if (op == "GE" || op == "GT")
    richtung = 1;
  else if (op != "LE" && op != "LT")
    return;
  if (wert.empty()) return;
  Dreieck(diagramm, LeseZahlMitPunkt(groesse), LeseZahlMitPunkt(wert), richtung, dreiecke);
}

void TrageZwischensiebDreieckEin(CLogDia_generic& diagramm, std::string_view groesse, std::string_view anforderung) {
  // Only active requirements (field 0 "1") on a single sieve (field 2 empty) are drawn. The sieve
  // comes from `groesse`, or from field 1 when that is empty; fields 3 to 5 are lower limit,
  // operator and upper limit.
  if (GetField(anforderung, '|', 0) != "1" || !GetField(anforderung, '|', 2).empty()) return;
  const std::string sieb = groesse.empty() ? GetField(anforderung, '|', 1) : std::string(groesse);
  const unsigned char umriss = GetField(anforderung, '|', 7) == "1" ? 1 : 0;
  TrageAnforderungsDreieckEin(diagramm, LeseZahlMitPunkt(sieb), GetField(anforderung, '|', 3),
                              GetField(anforderung, '|', 4), GetField(anforderung, '|', 5), umriss);
}

std::string BildeDreieckText(const CLogDia_generic& diagramm) {
  std::string text;
  for (const LDG_DREIECK& d : diagramm.dreiecke) {
    // Only filled triangles are written, as "[h|size|passing]" for upward ones and "[r|…]"
    // otherwise, each number to three decimals.
    if (d.umriss != 0) continue;
    text += std::string("[") + (d.richtung == 1 ? "h" : "r") + "|" + FormatFixed(d.groesse, 3) + "|" +
            FormatFixed(d.durchgang, 3) + "]";
  }
  return text;
}

void WerteVorschriftAus(const KornauswertungEingabe& e, CSollListe_eineVorsch& liste, CLogDia_generic& diagramm,
                        CSiebkurve& kurve, std::vector<VSE_DREIECK>& dreiecke) {
  // Static empty material and rows let a null input evaluate to empty values instead of failing.
  static const CMaterialDaten kLeer;
  const CMaterialDaten& m = e.material ? *e.material : kLeer;
  static const Siebzeilen kKeineZeilen;
  const Siebzeilen& z = e.zeilen ? *e.zeilen : kKeineZeilen;
  const std::string& id = e.vorschriftId;

  // 1. Base: axes, curve, the table of rows.
  diagramm.SetzeStandardAchsen(0.02, 100);
  std::string groessen = m.HoleWert("SIEBTURM");
  // The tower is stored blank-separated; the curves take ";"-separated sizes.
  ReplaceAll(groessen, " ", ";");
  std::string durchgaenge;
  // Every row but the last gives a passing to the chart curve.
  for (int i = 0; i + 1 < z.anzahl; ++i) durchgaenge += Zeile(z.durchgaenge, i) + ";";
  while (!durchgaenge.empty() && durchgaenge.back() == ';') durchgaenge.pop_back();
  // Every value is taken of the passings of the masses, before their display rounding, and
  // rounded once.
  std::vector<std::string> gezeigt, massen;
  for (int k = 0; k < z.anzahl; ++k) {
    gezeigt.push_back(Zeile(z.durchgaenge, k));
    massen.push_back(Zeile(z.massen, k));
  }
  // A row without an unrounded passing falls back to its shown passing in the curve text below.
  const std::vector<std::optional<double>> genau = UngerundeteDurchgaenge(massen, z.anteile, gezeigt, z.gesamt);
  std::string genaueDurchgaenge;
  for (std::size_t k = 0; k + 1 < genau.size(); ++k)
    genaueDurchgaenge += (genau[k] ? FormatDecimalValue(*genau[k]) : gezeigt[k]) + ";";
  while (!genaueDurchgaenge.empty() && genaueDurchgaenge.back() == ';') genaueDurchgaenge.pop_back();
  KornTab tab;
  double vorher = 0;
  // The table stops at the first row without a mass. Each item spans from the previous size to its
  // own, and a missing unrounded passing becomes NaN, so DurchgangsDifferenz refuses that row.
  for (int k = 0; k < z.anzahl && !Zeile(z.massen, k).empty(); ++k) {
    const double g = ParseNumber(GetField(groessen, ';', k));
    tab.items.push_back({vorher, g, ParseNumber(Zeile(z.massen, k)), ParseNumber(Zeile(z.anteile, k)),
                         genau[static_cast<std::size_t>(k)].value_or(std::numeric_limits<double>::quiet_NaN())});
    vorher = g;
  }
  diagramm.SetzeKurve(groessen, durchgaenge);
  kurve.Fuelle(groessen, genaueDurchgaenge);

  auto durchgangBei = [&kurve](double groesse, double& p) { return kurve.DurchgangBeiKorngroesse(groesse, p); };

  // 2. Undersize and oversize.
  const std::array<std::pair<const char*, std::string>, 5> siebe = {{
      {"UNTERK_KL_D_DURCH_2", m.HoleWert("KL_D_DURCH_2")},
      {"UNTERK_KL_D", Nennsieb(e.nennkornsiebe, m.HoleWert("KL_D"))},
      {"UEBERK_GR_D", Nennsieb(e.nennkornsiebe, m.HoleWert("GR_D"))},
      {"UEBERK_GR_D_MAL_14", m.HoleWert("GR_D_MAL_14")},
      {"UEBERK_GR_D_MAL_2", m.HoleWert("GR_D_MAL_2")},
  }};
  for (const auto& [key, sieb] : siebe) {
    double p = 0;
    // An empty sieve, or a size the curve cannot answer, sets an empty value for that key.
    liste.SetzeIstwert(key, !sieb.empty() && durchgangBei(LeseZahlMitPunkt(sieb), p) ? FormatFixed(p, 0) : "");
  }

  // 3. Coarseness or fineness at 0.5 mm.
  double p05 = 0;
  // A class is that of the value as shown.
  liste.SetzeIstwert("GROBFEIN", durchgangBei(0.5, p05)
                                     ? FormatFixed(p05, 0) + "|" + GrobFeinKlasse(LeseZahlMitPunkt(FormatFixed(p05, 0)))
                                     : "");

  // 4. Fineness modulus.
  {
    // Modulus = sum of the residues on 4 to 0.125 mm / 100; passings 90, 70, 50, 30, 15, 5 give
    // 340 / 100 = 3.4, class CF. One sieve off the curve leaves the whole value empty.
    double summe = 0;
    bool alle = true;
    for (const double s : {4.0, 2.0, 1.0, 0.5, 0.25, 0.125}) {
      double p = 0;
      if (!durchgangBei(s, p)) {
        alle = false;
        break;
      }
      summe += 100.0 - p;
    }
    const double fm = summe / 100.0;
    liste.SetzeIstwert(
        "FEINHEITSIEBLINIE",
        alle ? FormatFixed(fm, 1) + "|" + FeinheitsmodulKlasse(LeseZahlMitPunkt(FormatFixed(fm, 1))) : "");
  }

  // 5. Fines.
  liste.SetzeIstwert("MIN_FEINANTEILE", "");
  liste.SetzeIstwert("MAX_FEINANTEILE", "");
  double p0063 = 0;
  // Both fines values were emptied just above, so a curve that does not reach 0.063 mm leaves them
  // empty. Otherwise each is stored as its shown tenth together with its full-precision value.
  if (durchgangBei(0.063, p0063)) {
    // Shown to a tenth, judged as it is against a limit of whole percents.
    liste.SetzeIstwert("MIN_FEINANTEILE", FormatFixed(p0063, 1), FormatDecimalValue(p0063));
    liste.SetzeIstwert("MAX_FEINANTEILE", FormatFixed(p0063, 1), FormatDecimalValue(p0063));
  }

  // 6. Intermediate sieves.
  for (const char gruppe : {'A', 'B'}) {
    // Six requirements per group, keys ZWSIEB_A0 to ZWSIEB_B5; inactive ones keep whatever value
    // the list holds.
    for (int i = 0; i < 6; ++i) {
      const std::string key = std::string("ZWSIEB_") + gruppe + std::to_string(i);
      const std::string anf = m.HoleVorschriftWert(id, key);
      if (GetField(anf, '|', 0) != "1") continue;
      const std::string s1 = GetField(anf, '|', 1);
      const std::string s2 = GetField(anf, '|', 2);
      double p1 = 0;
      double p2 = 0;
      std::string ist;
      // One sieve gives the passing there; two give the passing difference p2 - p1, both read off
      // the unrounded curve.
      if (s2.empty()) {
        if (durchgangBei(LeseZahlMitPunkt(s1), p1)) ist = FormatFixed(p1, 0);
      } else if (kurve.DurchgangBeiKorngroesse(LeseZahlMitPunkt(s1), p1) &&
                 kurve.DurchgangBeiKorngroesse(LeseZahlMitPunkt(s2), p2)) {
        ist = FormatFixed(p2 - p1, 0);
      }
      liste.SetzeIstwert(key, ist);
    }
  }
  // Group C takes its difference from the table rows instead of the curve, so it follows the rows'
  // sizes and refuses rows without a passing.
  for (int i = 0; i < 6; ++i) {
    const std::string key = "ZWSIEB_C" + std::to_string(i);
    const std::string anf = m.HoleVorschriftWert(id, key);
    if (GetField(anf, '|', 0) != "1") continue;
    const std::string s1 = GetField(anf, '|', 1);
    const std::string s2 = GetField(anf, '|', 2);
    double diff = 0;
    std::string ist;
    if (!s1.empty() && !s2.empty() && tab.DurchgangsDifferenz(LeseZahlMitPunkt(s1), LeseZahlMitPunkt(s2), diff))
      ist = FormatFixed(diff, 0);
    liste.SetzeIstwert(key, ist);
  }

  // 7. Target curves.
  const std::string soll = HoleSollkurven(m, id);
  // Entries are read until the first empty one.
  for (int i = 0;; ++i) {
    const std::string eintrag = HoleSollkurvenEintrag(soll, i);
    if (eintrag.empty()) break;
    diagramm.SetzeSollKurven(eintrag);
  }

  // 8. Triangles.
  dreiecke.clear();
  // Triangles for undersize and oversize sit on the same sieves as step 2. The list was cleared
  // above, so it holds only this evaluation's marks.
  for (const auto& [key, sieb] : siebe)
    TrageKornbereichDreieckeEin(diagramm, sieb, m.HoleVorschriftWert(id, key), dreiecke);
  for (const char* key : {"MIN_FEINANTEILE", "MAX_FEINANTEILE"})
    TrageFeinanteilDreieckEin(diagramm, "0.063", m.HoleVorschriftWert(id, key), dreiecke);
  // An empty size makes each requirement's field 1 the sieve. Two-sieve requirements, group C's
  // among them, add no triangle.
  for (const char gruppe : {'A', 'B', 'C'})
    for (int i = 0; i < 6; ++i)
      TrageZwischensiebDreieckEin(diagramm, "",
                                  m.HoleVorschriftWert(id, std::string("ZWSIEB_") + gruppe + std::to_string(i)));
}

}  // namespace kalmora
