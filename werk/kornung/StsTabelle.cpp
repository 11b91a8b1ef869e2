/*
 * Builds the plant-typical grading table for the mixtures 0/32, 0/45 and 0/56 as one string of
 * kSepBF-separated fields, each "NAME;values". BildeStsTabelle reads the type and material name
 * from the first target-curve entry and takes the check sieves and sieve pairs from kTypen. It
 * then appends fixed target ranges and four computed rows. The computed rows find sieves by a
 * normalized key (FormatiereSiebSchluessel), so "0,5" in a check list and "0.5" in the sieve tower
 * reach the same passing. Each list helper walks its list to the first empty field, appends a
 * value or nothing plus ";" per position, then drops the last ";".
 */
#include "werk/kornung/StsTabelle.h"

#include <map>
#include <optional>
#include <vector>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/Achse.h"
#include "werk/kornung/SiebanalyseTabelle.h"

namespace kalmora {

namespace {

// One mixture: the type as the entry names it, the six check sieves of table 1 and the four sieve
// pairs of table 2, each list ";"-separated.
struct StsTyp {
  std::string_view typ;
  std::string_view siebe;
  std::string_view paare;
};

constexpr StsTyp kTypen[] = {
    {"0/32", "0,5;1;2;4;8;16", "1/2;2/4;4/8;8/16"},
    {"0/45", "0,5;1;2;5,6;11,2;22,4", "1/2;2/5,6;5,6/11,2;11,2/22,4"},
    {"0/56", "1;2;4;8;16;31,5", "2/4;4/8;8/16;16/31,5"},
};

// Pairs the space-separated sieve tower with the ";"-separated passings by position, so the i-th
// sieve gets the i-th passing. The walk stops at the first empty sieve field, so an empty tower
// gives an empty map.
std::map<std::string, std::string> TurmKarte(std::string_view turm, std::string_view durchgaenge) {
  std::map<std::string, std::string> karte;
  for (int i = 0;; ++i) {
    const std::string sieb = GetField(turm, ' ', i);
    if (sieb.empty()) break;
    karte[FormatiereSiebSchluessel(sieb)] = GetField(durchgaenge, ';', i);
  }
  return karte;
}

// A plant-typical passing: a number ("," or "." as the decimal point) that a passing can be.
std::optional<double> MoeglicherDurchgang(std::string_view text) { return MoeglicherMesswert(text, "ZWSIEB_B0"); }

// Drops the ";" the loops append after their last position; an empty text stays empty, so an empty
// list gives "" rather than a lone separator.
void OhneLetztes(std::string& text) {
  if (!text.empty()) text.pop_back();
}

// The values of `karte` at the ";"-separated sieves, ";"-separated; a sieve not in it stays empty.
std::string WerteAnSieben(std::string_view siebe, const std::map<std::string, std::string>& karte) {
  std::string text;
  for (int i = 0;; ++i) {
    const std::string sieb = GetField(siebe, ';', i);
    if (sieb.empty()) break;
    const auto it = karte.find(FormatiereSiebSchluessel(sieb));
    if (it != karte.end()) text += it->second;
    // The separator follows every position, found or not, so each value keeps its place: "0,5;1;2"
    // against a tower without 0,5 gives ";20;31".
    text += ";";
  }
  OhneLetztes(text);
  return text;
}

}  // namespace

std::string HoleSollkurven(const CMaterialDaten& material, const std::string& vorschriftId) {
  return material.HoleVorschriftWert(vorschriftId, "SOLLKURVEN");
}

std::string HoleSollkurvenEintrag(std::string_view liste, int index) {
  return GetFieldBySeparator(liste, kSepBF, index);
}

std::string FormatiereSiebSchluessel(std::string_view groesse) {
  const double wert = ParseNumber(groesse);
  // The magnitude is padded and the sign goes in front of the padding: -2 gives "2.000", then
  // "02.000", then "-02.000", seven characters like a positive "031.500".
  std::string ziffern = FormatFixed(wert < 0 ? -wert : wert, 3);
  // "%07.3f": the width counts the sign.
  const std::size_t breite = wert < 0 ? 6 : 7;
  if (ziffern.size() < breite) ziffern.insert(0, breite - ziffern.size(), '0');
  return (wert < 0 ? "-" : "") + ziffern;
}

std::string BildeWerktypischeSieblinie(std::string_view zusammensetzung, std::string_view siebe) {
  std::map<std::string, std::string> karte;
  for (int i = 0;; ++i) {
    const std::string item = GetField(zusammensetzung, '|', i);
    if (item.empty()) break;
    // A stored passing that is no number ("12a") or no passing ("101", "-3") is no value: its
    // position stays empty rather than showing a plant-typical grading nobody entered.
    const std::string durchgang = GetField(item, ' ', 1);
    if (MoeglicherDurchgang(durchgang)) karte[FormatiereSiebSchluessel(GetField(item, ' ', 0))] = durchgang;
  }
  return WerteAnSieben(siebe, karte);
}

// The tolerance list sets the count of positions. Each range is value minus and plus its
// tolerance, rounded to whole numbers: 35 with 5 gives "30-40", and 12.5 with 5 gives "8-18". A
// value that is no possible passing, or a tolerance that is no number, leaves its position empty.
std::string BildeToleranzbereiche(std::string_view werte, std::string_view toleranzen) {
  std::string text;
  for (int i = 0;; ++i) {
    const std::string t = GetField(toleranzen, ';', i);
    if (t.empty()) break;
    const std::optional<double> wert = MoeglicherDurchgang(GetField(werte, ';', i));
    const std::optional<double> tol = ReadTypedNumber(t);
    if (wert && tol) text += FormatFixed(*wert - *tol, 0) + "-" + FormatFixed(*wert + *tol, 0);
    text += ";";
  }
  OhneLetztes(text);
  return text;
}

std::string BildeIstDurchgaenge(std::string_view siebe, std::string_view turm, std::string_view durchgaenge) {
  return WerteAnSieben(siebe, TurmKarte(turm, durchgaenge));
}

std::string BildeSiebdifferenzen(std::string_view paare, std::string_view turm, std::string_view durchgaenge,
                                 std::string_view anteile, std::string_view massen, std::string_view gesamt) {
  const std::map<std::string, std::string> karte = TurmKarte(turm, durchgaenge);
  // With the shares: each passing before its display rounding, so that a difference is rounded once.
  std::map<std::string, double> genau;
  // Exact passings are computed only when shares or masses are given; without them every
  // difference below uses whole-number parts.
  if (!anteile.empty() || !massen.empty()) {
    std::vector<std::string> schluessel, a, d, m;
    for (int i = 0;; ++i) {
      const std::string sieb = GetField(turm, ' ', i);
      if (sieb.empty()) break;
      schluessel.push_back(FormatiereSiebSchluessel(sieb));
      a.push_back(GetField(anteile, ';', i));
      d.push_back(GetField(durchgaenge, ';', i));
    }
    // Every fraction row, the one above the last sieve included.
    if (!massen.empty())
      for (std::size_t i = 0; i <= schluessel.size(); ++i)
        m.push_back(DemaskiereText(GetField(massen, ';', static_cast<int>(i))));
    const std::vector<std::optional<double>> werte = UngerundeteDurchgaenge(m, a, d, gesamt);
    for (std::size_t i = 0; i < werte.size(); ++i)
      if (werte[i]) genau[schluessel[i]] = *werte[i];
  }
  std::string text;
  for (int i = 0;; ++i) {
    const std::string paar = GetField(paare, ';', i);
    if (paar.empty()) break;
    // A pair "1/2" names the lower and the upper sieve, and the difference is the upper passing
    // minus the lower: 31 at 2 minus 20 at 1 gives 11.
    const auto a = karte.find(FormatiereSiebSchluessel(GetField(paar, '/', 0)));
    const auto b = karte.find(FormatiereSiebSchluessel(GetField(paar, '/', 1)));
    // A damaged passing ("abc", "12a") is no 0 and no leading digits: its difference stays empty.
    if (a != karte.end() && b != karte.end() && !IsNotANumber(a->second) && !IsNotANumber(b->second)) {
      const auto ga = genau.find(a->first);
      const auto gb = genau.find(b->first);
      if (ga != genau.end() && gb != genau.end()) {
        const std::string differenz = FormatFixed(gb->second - ga->second, 0);
        // A small negative difference such as -0.3 rounds to "-0", which is shown as "0".
        text += differenz == "-0" ? "0" : differenz;
      } else {
        // Only the whole-number parts are subtracted here: 45.8 and 31.9 give 45 - 31 = 14.
        text += FormatInt(ParseInt(b->second) - ParseInt(a->second));
      }
    }
    text += ";";
  }
  OhneLetztes(text);
  return text;
}

std::string BildeStsTabelle(std::string_view sollkurven, const CMaterialDaten& material, std::string_view sumProz,
                            std::string_view proz, std::string_view auswaagen, std::string_view gesamt) {
  if (sollkurven.empty()) return {};
  const std::string t = HoleSollkurvenEintrag(sollkurven, 0);
  // The type and the marker sit at fixed places of the entry; a shorter entry gives no table.
  if (t.size() < 9) return {};
  // An entry such as "[0/32][Schotter TL SoB]..." gives "0/32" from positions 1 to 4. The marker
  // is the character at position 9, as in "[0/32]   u[...]". Only the first entry of the list is
  // read.
  const std::string typ = t.substr(1, 4);
  const char marker = t.size() > 9 ? t[9] : '\0';
  const StsTyp* gewaehlt = nullptr;
  // A type not in kTypen, such as 0/16, leaves gewaehlt null and gives no table; the marker u
  // excludes 0/32 only.
  for (const StsTyp& s : kTypen)
    if (s.typ == typ) gewaehlt = &s;
  if (gewaehlt == nullptr || (typ == "0/32" && marker == 'u')) return {};

  // The material name is the second bracket group without its regulation suffix, so "Schotter TL
  // SoB" becomes "Schotter".
  std::string name = GetBracketGroup(t, '[', ']', 1);
  ReplaceAll(name, " TL SoB", "");
  ReplaceAll(name, " ZTV SoB", "");
  std::string typText = typ;
  ReplaceAll(typText, "/", "_");
  const std::string sep(kSepBF);
  const std::string siebe(gewaehlt->siebe);
  const std::string tol = "5;5;7;8;8;8";
  const std::string wt = BildeWerktypischeSieblinie(material.HoleWert("WERKTYP_KORNZUSAMMENSETZUNG"), siebe);
  const std::string turm = material.HoleWert("SIEBTURM");

  // Every field, the last one included, ends with the separator. The target ranges and tolerances
  // are the same for all three types; only the sieves and the pairs differ.
  std::string text = "TYP;" + typText + sep + "MATERIAL;" + name + sep + "T1_SIEBE;" + siebe + sep +
                     "T1_SDV;10-30;14-35;23-40;30-52;43-60;63-77" + sep + "T1_TOLERANZ;" + tol + sep + "T2_SIEBE;" +
                     std::string(gewaehlt->paare) + sep + "T2_SOLL_DIFF;4-15;7-20;10-25;10-25" + sep;
  text += "T1_WT_SIEBLINIE;" + wt + sep;
  text += "T1_WT_TOLERANZ;" + BildeToleranzbereiche(wt, tol) + sep;
  text += "T1_IST_WERT;" + BildeIstDurchgaenge(siebe, turm, sumProz) + sep;
  text += "T2_IST_DIFF;" + BildeSiebdifferenzen(gewaehlt->paare, turm, sumProz, proz, auswaagen, gesamt) + sep;
  return text;
}

}  // namespace kalmora
