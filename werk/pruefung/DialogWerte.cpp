/*
 * Helpers shared by the result dialogs for judging typed values against a requirement list,
 * rounding, averaging and wording notes for the user. FuelleBewertungen runs each SollBewertung
 * through a copy of its list and joins the status codes of the lists that have a requirement.
 * Bewertung and Auswertungswert decide whether the judge sees the shown text or the unrounded
 * value, by comparing the resolution of the shown text with the resolution of the numbers in each
 * condition. AnzeigeMitUrteilsStellen then widens the shown digits until the shown text gives the
 * same verdicts as the judged value.
 */
#include "werk/pruefung/DialogWerte.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/Fields.h"
#include "common/Markup.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/basis/WerteHilfen.h"

namespace kalmora {

// Only the part before the first comma is parsed: "2,5" gives 2, and a text without a comma is
// parsed whole.
double PunktZahl(std::string_view text) {
  const std::size_t komma = text.find(',');
  return ParseNumber(text.substr(0, komma));
}

// Entries without a list are skipped, and with no entries the codes passed to FasseStatusZusammen
// stay empty.
PruefErgebnis FuelleBewertungen(std::string ergebnis, const std::vector<SollBewertung>& bewertungen) {
  PruefErgebnis r;
  r.ergebnis = std::move(ergebnis);
  std::string codes;
  for (const SollBewertung& b : bewertungen) {
    if (b.liste == nullptr) continue;
    // A copy is judged, so the caller's list keeps its own state.
    CSollListe_eineAnford liste = *b.liste;
    liste.Auswerten(b.ist, b.anzeige);
    liste.FuelleProVorschrift(r.ergebnis, b.suffix, r.proVorschrift);
    if (liste.HatAnforderung()) codes += liste.ErmittleGesamtStatus();
  }
  r.status = FasseStatusZusammen(codes);
  return r;
}

namespace {

// The power of ten of the last digit a number text names: "0.71" -2, "30" 0, "1.23E-05" -7.
int Aufloesung(std::string_view zahl) {
  const std::size_t e = zahl.find_first_of("eE");
  const std::string_view mantisse = zahl.substr(0, e);
  const std::size_t punkt = mantisse.find('.');
  // A trailing point as in "5." counts as zero decimals. Commas are not read as points, which is
  // why HalbeEinheit and FeinsteAufloesung replace them before calling.
  const int stellen = punkt == std::string_view::npos ? 0 : static_cast<int>(mantisse.size() - punkt - 1);
  return (e == std::string_view::npos ? 0 : ParseInt(zahl.substr(e + 1))) - stellen;
}

bool IstZiffer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The finest resolution of the numbers of a condition ("LE_0.71", "0.5-2.0", "GE_1.234e-5"), in
// either way of writing them; none for a condition without a number.
std::optional<int> FeinsteAufloesung(std::string_view bedingung) {
  std::string b = Trim(bedingung);
  ReplaceAll(b, ",", ".");
  std::optional<int> feinste;
  for (std::size_t i = 0; i < b.size();) {
    // Letters, "_" and a "-" between numbers are separators: in "0.5-2.0" the runs "0.5" and "2.0"
    // both give -1, so the result is -1.
    if (!IstZiffer(b[i]) && b[i] != '.') {
      ++i;
      continue;
    }
    std::size_t ende = b.find_first_not_of("0123456789.", i);
    if (ende == std::string::npos) ende = b.size();
    // An exponent belongs to the number: "e", a sign, digits.
    if (ende < b.size() && (b[ende] == 'e' || b[ende] == 'E')) {
      std::size_t j = ende + 1;
      if (j < b.size() && (b[j] == '-' || b[j] == '+')) ++j;
      // The exponent is taken only when digits follow. "2e" ends before the "e", while "1.234e-5"
      // is read whole and gives -5-3 = -8.
      if (j < b.size() && IstZiffer(b[j])) {
        while (j < b.size() && IstZiffer(b[j])) ++j;
        ende = j;
      }
    }
    const int aufloesung = Aufloesung(std::string_view(b).substr(i, ende - i));
    feinste = feinste ? std::min(*feinste, aufloesung) : aufloesung;
    i = ende;
  }
  return feinste;
}

}  // namespace

std::string Auswertungswert(const CSollListe_eineAnford& liste, const std::string& anzeige,
                            std::optional<double> ungerundet) {
  // Without an unrounded value, or when the shown text is no number, the judge gets the shown
  // text.
  if (!ungerundet || !ReadTypedNumber(anzeige)) return anzeige;
  // A value shown in exponent form is rounded to significant digits, not to the decimals a
  // condition names: the judge takes it unrounded (9.996e-6, shown 1.0E-5, fails "GE_1e-5").
  if (anzeige.find_first_of("eE") != std::string::npos) return FormatDecimalValue(*ungerundet);
  // A bound with other decimals than the value shown rounds the measured value itself, once: the
  // shown text rounded again could cross it (5.45 shown 5.5 meets "LE_5").
  const int gezeigt = Aufloesung(Trim(anzeige));
  // Any single row whose condition resolves differently from the shown text switches to the
  // unrounded value. Shown "5.5" (-1) against "LE_5" (0) judges 5.45. Conditions without a number
  // give none and never switch.
  for (const CSollListe_eineAnford::Zeile& zeile : liste.Zeilen()) {
    const std::optional<int> bedingung = FeinsteAufloesung(GetField(zeile[CSollListe_eineAnford::kSpalteSoll], '|', 3));
    if (bedingung && *bedingung != gezeigt) return FormatDecimalValue(*ungerundet);
  }
  return anzeige;
}

SollBewertung Bewertung(const CSollListe_eineAnford& liste, const std::string& anzeige,
                        std::optional<double> ungerundet, std::string suffix) {
  SollBewertung b{&liste, Auswertungswert(liste, anzeige, ungerundet), std::move(suffix)};
  // anzeige is set only when the judged text differs, so the list can still draw the text the user
  // saw.
  if (b.ist != anzeige) b.anzeige = anzeige;
  return b;
}

namespace {

// The verdicts of `liste` for a value, row by row.
std::vector<std::string> Urteile(const CSollListe_eineAnford& liste, const std::string& ist) {
  CSollListe_eineAnford kopie = liste;
  kopie.Auswerten(ist, ist);
  std::vector<std::string> urteile;
  for (const CSollListe_eineAnford::Zeile& zeile : kopie.Zeilen())
    urteile.push_back(zeile[CSollListe_eineAnford::kSpalteErfuellt]);
  return urteile;
}

}  // namespace

std::string AnzeigeMitUrteilsStellen(const CSollListe_eineAnford& liste, const std::string& anzeige,
                                     std::optional<double> ungerundet) {
  if (!ungerundet || !ReadTypedNumber(anzeige)) return anzeige;
  const std::vector<std::string> geurteilt = Urteile(liste, Auswertungswert(liste, anzeige, ungerundet));
  // If the shown text already gives the same row-by-row verdicts as the judged value, it stays.
  if (Urteile(liste, anzeige) == geurteilt) return anzeige;
  const bool exponent = anzeige.find_first_of("eE") != std::string::npos;
  // The search starts one decimal finer than shown. "5.5" with 5.45 tries "5.45" first, which
  // matches the judged verdicts. Exponent texts start at one digit. After nine digits it falls
  // back to the full decimal form.
  for (int stellen = exponent ? 1 : std::max(0, -Aufloesung(Trim(anzeige))) + 1; stellen <= 9; ++stellen) {
    const std::string text =
        exponent ? FormatiereZahl("e" + std::to_string(stellen), *ungerundet) : FormatFixed(*ungerundet, stellen);
    if (Urteile(liste, text) == geurteilt) return text;
  }
  return FormatDecimalValue(*ungerundet);
}

std::string OhneUrteilHinweis(const CSollListe_eineAnford& liste, bool komplett) {
  // Only a complete result of a test that is only determined gets a note.
  if (!komplett || !IstNurErmittelndePruefung(liste.Schluessel())) return {};
  std::string grenzen;
  for (const CSollListe_eineAnford::Zeile& zeile : liste.Zeilen()) {
    const std::string& soll = zeile[CSollListe_eineAnford::kSpalteSoll];
    const std::string bedingung = Trim(GetField(soll, '|', 3));
    // Rows without a real bound name nothing to leave uncompared.
    if (bedingung.empty() || bedingung.find("NURERMITTELN") != std::string::npos ||
        bedingung.find("keine Anforderung") != std::string::npos)
      continue;
    // The category as the list draws it, without its markup.
    std::string kategorie;
    // When the category's text is empty, the condition itself is quoted instead.
    for (const MarkupRun& teil : ParseMarkup(Trim(GetField(soll, '|', 2)))) kategorie += teil.text;
    grenzen += (grenzen.empty() ? "„" : ", „") + (kategorie.empty() ? bedingung : kategorie) + "“";
  }
  if (grenzen.empty()) return {};
  return "Kein Urteil: die Werte dieser Prüfung werden nur ermittelt und nicht mit der Anforderung " + grenzen +
         " verglichen. Der Prüfbericht druckt sie mit „nicht geprüft“.";
}

double HalbeEinheit(std::string_view zahl) {
  std::string text = Trim(zahl);
  ReplaceAll(text, ",", ".");
  // Half a unit of the last digit: "2,35" becomes "2.35", with resolution -2, giving 0.005.
  return 0.5 * std::pow(10.0, Aufloesung(text));
}

std::string NichtGezaehlteEinzelwerte(const std::vector<std::string>& werte, std::string_view grund) {
  std::string liste;
  int anzahl = 0;
  for (const std::string& w : werte) {
    const std::string wert = Trim(w);
    // Empty fields and "-" placeholders are not listed. If none remain, there is no note.
    if (wert.empty() || wert == "-") continue;
    liste += (anzahl++ > 0 ? ", „" : "„") + wert + "“";
  }
  if (anzahl == 0) return {};
  return "Gespeichert " + std::string(anzahl == 1 ? "ist ein weiterer Einzelwert " : "sind weitere Einzelwerte ") +
         liste + ": " + std::string(grund) + " " + (anzahl == 1 ? "Er zählt" : "Sie zählen") +
         " nicht zum Istwert und " + (anzahl == 1 ? "bleibt" : "bleiben") + " beim OK gespeichert.";
}

std::string EinmalGerundet(std::string_view getippt, int stellen) {
  const std::optional<double> zahl = ReadTypedNumber(getippt);
  // The typed text is parsed and rounded exactly once, to `stellen` decimals. A text that is no
  // number gives "".
  return zahl ? FormatFixed(*zahl, stellen) : std::string();
}

std::string WerteNachDemNten(std::string_view wertteil, int n) {
  std::size_t pos = 0;
  // Each blank counts, so doubled blanks skip an empty value. For "a b c", n=1 gives "b c" and n=0
  // gives the whole text. Fewer than n blanks give "".
  for (int i = 0; i < n; ++i) {
    pos = wertteil.find(' ', pos);
    if (pos == std::string_view::npos) return {};
    ++pos;
  }
  return std::string(wertteil.substr(pos));
}

std::optional<double> GenauBei(const GenauWerte& genau, std::size_t i) {
  // An index beyond the unrounded values means there is none for that position.
  return i < genau.size() ? genau[i] : std::nullopt;
}

std::optional<double> UngerundetesMittel(const std::vector<std::string>& werte, const GenauWerte& genau) {
  double summe = 0.0;
  int anzahl = 0;
  for (std::size_t i = 0; i < werte.size(); ++i) {
    // Empty texts are neither added nor counted, and an unrounded value replaces the parsed text
    // where one exists. For {"1.0", "", "2.0"} the mean is 1.5 over two values.
    if (werte[i].empty()) continue;
    summe += GenauBei(genau, i).value_or(ParseNumber(werte[i]));
    ++anzahl;
  }
  // With no value present the mean is none, so MittelDerVorhandenen returns "".
  if (anzahl == 0) return std::nullopt;
  return summe / anzahl;
}

std::string MittelDerVorhandenen(const std::vector<std::string>& werte, int stellen, const GenauWerte& genau) {
  const std::optional<double> mittel = UngerundetesMittel(werte, genau);
  return mittel ? FormatFixed(*mittel, stellen) : std::string();
}

std::string Unmoeglichkeit(int pruefNr, int zeile, std::string_view bezeichnung, std::string_view text, double wert,
                           double toleranz) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(pruefNr);
  // The range is that of the given row of the test's catalogue entry.
  return NenneUnmoeglich(eintrag.BereichDerZeile(zeile), eintrag.einheit, bezeichnung, text, wert, toleranz);
}

std::string UnmoeglicherEinzelwert(int pruefNr, int zeile, std::string_view text, std::optional<double> genau) {
  // An unrounded value is checked with kRechenToleranz in place of the typed text. The typed text
  // still names the value in the message.
  if (genau) return Unmoeglichkeit(pruefNr, zeile, "Einzelwert", text, *genau, kRechenToleranz);
  const std::optional<double> wert = ReadTypedNumber(text);
  return wert ? Unmoeglichkeit(pruefNr, zeile, "Einzelwert", text, *wert) : std::string();
}

bool ZaehltEinzelwert(int pruefNr, int zeile, std::string_view getippt, std::optional<double> genau,
                      std::string& gezeigt, std::string& unmoeglich) {
  unmoeglich = UnmoeglicherEinzelwert(pruefNr, zeile, getippt, genau);
  // An impossible value is shown trimmed, as typed. Otherwise gezeigt keeps what the caller put
  // there. The value counts only when the shown text is a number and it is possible.
  if (!unmoeglich.empty()) gezeigt = Trim(getippt);
  return !IsNotANumber(gezeigt) && unmoeglich.empty();
}

}  // namespace kalmora
