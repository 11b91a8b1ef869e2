/*
 * Works on sieve lists held as blank-separated text: reads sieve values, picks the nearest sieve
 * to a size, maps sizes to nominal names and cuts a sieve tower for d and D out of a base tower.
 * BerechneTurm fills the derived sizes through NaechstesSieb, renders them with
 * AbgeleiteteGroessenText and cuts the base tower between d/2 and the upper size; AlleUeber2DFuer
 * reruns it to recover the check-box state. The composition helpers turn the "sieve passing|..."
 * value into dialog rows and back, and normalise and check typed passings. ZerlegeKategorieText
 * turns category markup into positioned pieces.
 */
#include "sortel/Siebhilfen.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "common/Fields.h"
#include "common/Strings.h"
#include "common/KeyValueFile.h"
#include "common/Numbers.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/Anforderung.h"

namespace kalmora {

// Skips leading blanks and tabs and one "+", then parses with from_chars in fixed format, which
// takes only "." as decimal point and stops at the first other character: "12,5" gives 12, "abc"
// gives 0.
double LeseSiebwert(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  double wert = 0.0;
  const char* anfang = text.data() + i;
  const char* ende = text.data() + text.size();
  if (anfang < ende && *anfang == '+') ++anfang;
  const auto [ptr, ec] = std::from_chars(anfang, ende, wert, std::chars_format::fixed);
  // ptr == anfang means no digit was read; the finite check turns a parsed "inf" or "nan" into 0.
  if (ec != std::errc() || ptr == anfang || !std::isfinite(wert)) return 0.0;
  return wert;
}

std::vector<std::string> SiebElemente(std::string_view siebliste) {
  std::vector<std::string> elemente;
  // A double blank gives an empty field and so ends the list there; "1 2  4" yields only 1 and 2.
  for (int i = 0;; ++i) {
    std::string element = GetField(siebliste, ' ', i);
    if (element.empty()) break;
    elemente.push_back(std::move(element));
  }
  return elemente;
}

std::string NaechstesSieb(std::string_view siebliste, double groesse) {
  std::string ergebnis;
  // An element counts only when it is nearer than 999.9, and the strict < keeps the first of
  // equally near ones: for "10 12" and 11 both are 1 away, so 10 stays.
  double besterAbstand = 999.9;
  for (const std::string& element : SiebElemente(siebliste)) {
    const double abstand = std::fabs(LeseSiebwert(element) - groesse);
    if (abstand < besterAbstand) {
      besterAbstand = abstand;
      ergebnis = element;
    }
  }
  return ergebnis;
}

std::string UebersetzeSiebe(std::string_view siebliste, const std::map<std::string, std::string>& nachWert) {
  // The result always starts with "0 "; TrimRight removes the blank after the last name, so an
  // empty list gives "0".
  std::string ergebnis = "0 ";
  for (const std::string& element : SiebElemente(siebliste)) {
    const auto it = nachWert.find(element);
    if (it != nachWert.end()) ergebnis += it->second + " ";
  }
  return TrimRight(ergebnis);
}

std::string AbgeleiteteGroessenText(const SiebGroessen& groessen) {
  const auto wert = [&groessen](const char* key) { return ValueOr(groessen, key); };
  // The lines follow the dialog order, not the map's key order, so D/d comes before D/1.4.
  return "d/2   = " + wert("d/2") + "\nd     = " + wert("d") + "\nD     = " + wert("D") + "\n1.4D  = " + wert("D*1.4") +
         "\n2D    = " + wert("D*2") + "\nD/d   = " + wert("D/d") + "\nD/1.4 = " + wert("D/1.4") +
         "\nD/2   = " + wert("D/2");
}

Siebturm BerechneTurm(std::string_view basisturm, std::string_view d, std::string_view D, bool alleUeber2D) {
  Siebturm ergebnis;
  ergebnis.groessen["d"] = std::string(d);
  ergebnis.groessen["D"] = std::string(D);
  // Without either size only d and D are stored, and abgeleitet and turm stay empty.
  if (d.empty() || D.empty()) return ergebnis;

  const double kd = LeseSiebwert(d);
  const double gd = LeseSiebwert(D);
  SiebGroessen& g = ergebnis.groessen;
  // For 2/8 on the base tower "0.063 ... 16 31.5 63": d/2 is nearest to 1, giving 1; 1.4D = 11.2
  // is 3.2 from 8 and 4.8 from 16, giving 8; 2D gives 16; D/1.4 is about 5.71, nearer 4 than 8;
  // D/2 and D/d give 4. The text "0" has no d/2, so the cut below starts at the first sieve.
  g["d/2"] = d == "0" ? std::string() : NaechstesSieb(basisturm, kd * 0.5);
  g["D*1.4"] = NaechstesSieb(basisturm, gd * 1.4);
  g["D*2"] = NaechstesSieb(basisturm, gd * 2);
  g["D/1.4"] = NaechstesSieb(basisturm, gd / 1.4);
  g["D/2"] = NaechstesSieb(basisturm, gd * 0.5);
  // d = 0 has no ratio: the division would give an infinite size and "nearest" nothing sensible.
  g["D/d"] = kd == 0.0 ? std::string() : NaechstesSieb(basisturm, gd / kd);
  ergebnis.abgeleitet = AbgeleiteteGroessenText(g);

  // Padding with blanks lets the first and the last sieve be found as " x " too, and only whole
  // elements match.
  const std::string f = " " + std::string(basisturm) + " ";
  std::size_t start = 0;
  if (!g["d/2"].empty()) {
    const std::size_t pos = f.find(" " + g["d/2"] + " ");
    // start is the index of the d/2 sieve's first character; without d/2 it stays 0 on the leading
    // blank, which Trim removes later.
    if (pos != std::string::npos) start = pos + 1;
  }
  // The upper end is the first non-empty one of 2D, 1.4D and D.
  const std::string& oben = !g["D*2"].empty() ? g["D*2"] : (!g["D*1.4"].empty() ? g["D*1.4"] : g["D"]);
  const std::size_t obenPos = f.find(" " + oben + " ");
  // An upper size missing from the base tower cuts nothing off at the top.
  const std::size_t ende = obenPos == std::string::npos ? f.size() : obenPos + 1 + oben.size();
  // ende <= start happens when the upper sieve lies before d/2 in the base tower; the tower then
  // also runs to the end. For 2/8 the cut is "1 2 4 8 16".
  std::string turm = alleUeber2D || ende <= start ? f.substr(start) : f.substr(start, ende - start);
  turm = Trim(turm);
  // Whole elements are compared, so a tower of "0.063" alone does not get a second one.
  const auto hat = [](std::string_view liste, std::string_view sieb) {
    return (" " + std::string(liste) + " ").find(" " + std::string(sieb) + " ") != std::string::npos;
  };
  // 0.063 goes first, then 0.02 in front of it, so a tower starts "0.02 0.063 ..."; for 8/16 the
  // cut "4 8 16 31.5" becomes "0.063 4 8 16 31.5".
  if (!hat(turm, "0.063")) turm = "0.063 " + turm;
  if (!hat(turm, "0.02") && hat(basisturm, "0.02")) turm = "0.02 " + turm;
  ergebnis.turm = Trim(turm);
  return ergebnis;
}

bool AlleUeber2DFuer(std::string_view basisturm, std::string_view d, std::string_view D,
                     std::string_view gespeicherterTurm) {
  // Only the all-sieves variant is compared, so a stored tower matching neither variant also gives
  // false.
  return BerechneTurm(basisturm, d, D, true).turm == gespeicherterTurm;
}

std::map<std::string, std::string> LeseKornzusammensetzung(std::string_view wert) {
  std::map<std::string, std::string> durchgaenge;
  for (int i = 0;; ++i) {
    const std::string element = GetField(wert, '|', i);
    if (element.empty()) break;
    // The first blank field of an element is the sieve and the second its passing; a repeated
    // sieve keeps its later passing, and an empty element ends the reading.
    durchgaenge[GetField(element, ' ', 0)] = GetField(element, ' ', 1);
  }
  return durchgaenge;
}

std::vector<std::pair<std::string, std::string>> KornzusammensetzungZeilen(std::string_view siebturm,
                                                                           std::string_view wert) {
  const std::map<std::string, std::string> durchgaenge = LeseKornzusammensetzung(wert);
  std::vector<std::pair<std::string, std::string>> zeilen;
  for (const std::string& sieb : SiebElemente(siebturm)) {
    const auto it = durchgaenge.find(sieb);
    // Rows follow the tower order, not the value's; passings of sieves outside the tower are
    // dropped here.
    zeilen.emplace_back(sieb, it == durchgaenge.end() ? std::string() : it->second);
  }
  return zeilen;
}

std::string BaueKornzusammensetzung(const std::vector<std::pair<std::string, std::string>>& zeilen) {
  std::string wert;
  for (const auto& [sieb, durchgang] : zeilen) {
    // Rows without passing leave no element, so a table without any passing gives "".
    if (durchgang.empty()) continue;
    if (!wert.empty()) wert += "|";
    wert += sieb + " " + durchgang;
  }
  return wert;
}

std::string NormiereDurchgang(std::string_view text) {
  std::string wert = Trim(text);
  // "," becomes "." so that "  12,5 " is kept as "12.5".
  ReplaceAll(wert, ",", ".");
  for (char& c : wert) {
    // Blanks and "|" separate the fields of the stored value, so they must not stay inside one
    // passing.
    if (c == '|' || c == ' ') c = '_';
  }
  return wert;
}

std::string PruefeDurchgangEingabe(std::string_view wert) {
  if (wert.empty()) return {};
  // The range of the plant-typical tolerance rows: that of every passing.
  const Wertebereich& bereich = MoeglicheWerte("ZWSIEB_B0");
  const std::string bitte =
      "Bitte den Durchgang [%] als Zahl von " + BeschreibeBereich(bereich) + " eingeben, z.B. \"35\" oder \"12.5\"!";
  // Both refusals end with the same request naming the allowed range.
  const std::optional<double> zahl = ReadTypedNumber(wert);
  if (!zahl) return "\"" + std::string(wert) + "\" ist keine Zahl.\n\n" + bitte;
  // Every position other than kInnen is refused with the range stated.
  if (Lage(bereich, *zahl) != BereichsLage::kInnen)
    return "\"" + std::string(wert) + "\": Ein Siebdurchgang beträgt " + BeschreibeBereich(bereich) + " M.-%.\n\n" +
           bitte;
  return {};
}

std::string KornzusammensetzungAnzeige(std::string_view wert) {
  std::string anzeige;
  for (int i = 0;; ++i) {
    std::string element = GetField(wert, '|', i);
    if (element.empty()) break;
    // The blank between sieve and passing becomes "/" and every element gets "%,  "; the loop
    // below cuts the last separator, so "2 35|8 70" gives "2/35%,  8/70%".
    ReplaceAll(element, " ", "/");
    anzeige += element + "%,  ";
  }
  while (!anzeige.empty() && (anzeige.back() == ' ' || anzeige.back() == ',')) anzeige.pop_back();
  return anzeige;
}

std::vector<KategorieTextStueck> ZerlegeKategorieText(std::string_view text) {
  std::string t(text);
  // Each tag is wrapped in "~" so that splitting on "~" gives tags and text as separate fields;
  // "|" becomes "<n>" followed by "<tab>", so a column break also resets the height, and doubled
  // "~" from adjacent tags is collapsed.
  ReplaceAll(t, "<t>", "~<t>~");
  ReplaceAll(t, "<h>", "~<h>~");
  ReplaceAll(t, "<n>", "~<n>~");
  ReplaceAll(t, "|", "~<n>~<tab>~");
  ReplaceAll(t, "~~", "~");
  // The operator codes are replaced only after the tags are set, so they stay inside text pieces:
  // "LE_ 4" is drawn as "<= 4".
  ReplaceAll(t, "LE_", "<=");
  ReplaceAll(t, "GE_", ">=");
  ReplaceAll(t, "LT_", "<");
  ReplaceAll(t, "GT_", ">");
  ReplaceAll(t, "EQ_", "=");

  std::vector<KategorieTextStueck> stuecke;
  int hoehe = 0;
  // Columns after a break start at 130 and step by 50; text before any break sits at 10.
  int spalte = 130;
  bool neueSpalte = false;
  int spalteX = 10;
  for (int i = 0; i < CountFields(t, '~'); ++i) {
    const std::string stueck = GetField(t, '~', i);
    if (stueck == "<n>") {
      hoehe = 0;
    } else if (stueck == "<h>") {
      hoehe = 3;
    } else if (stueck == "<t>") {
      hoehe = -3;
    } else if (stueck == "<tab>") {
      neueSpalte = true;
      spalteX = spalte;
      spalte += 50;
    } else {
      // The first piece always counts as starting a column, so it is placed at spalteX; neueSpalte
      // holds only for the piece right after a "<tab>".
      stuecke.push_back({stueck, neueSpalte || stuecke.empty(), spalteX, hoehe});
      neueSpalte = false;
    }
  }
  return stuecke;
}

}  // namespace kalmora
