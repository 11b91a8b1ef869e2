#include "werk/pruefung/StandardErgebnis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/WerteHilfen.h"
#include "werk/pruefung/BlattUebergabe.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

const std::string_view kStandardBemerkungenTest80 =
    "Keine Trübung des Wassers,keine nicht mit Bitumen umhüllte Füllerpartikel,;kein Verdacht auf quellfähige "
    "Bestandteile|Leichte Trübung des Wassers, keine nicht mit Bitumen umhüllte Füllerpartikel,;kein Verdacht "
    "auf quellfähige Bestandteile|Starke Trübung des Wassers";

namespace {

// Group 5 is the first group after the frame's five.
constexpr int kSuffixGruppe = 5;

std::string KatalogFormat(std::string_view pruefverfahren, int welches) {
  return GetField(GetField(pruefverfahren, '|', 6 + welches), ',', 1);
}

// The test that the line names in field 2.
int NummerDerZeile(std::string_view pruefverfahren) { return ParseInt(GetField(pruefverfahren, '|', 2)); }

}  // namespace

int AnzahlEinzelwerte(std::string_view pruefverfahren) {
  const int n = ParseInt(GetField(GetField(pruefverfahren, '|', 6), ',', 0));
  return std::clamp(n, 1, kStandardEinzelwerte);
}

std::string FormatiereNachKatalog(std::string_view pruefverfahren, std::string_view wert, int welches) {
  std::string text(wert);
  FormatiereWert(KatalogFormat(pruefverfahren, welches), text);
  return text;
}

std::string FormatiereGetipptNachKatalog(std::string_view pruefverfahren, std::string_view wert) {
  const std::string code = Trim(KatalogFormat(pruefverfahren, 0));
  if (!code.empty() && (code.front() == 'g' || code.front() == 'e')) {
    // As typed, with "." for ",": "9,996e-6" is never shown or stored as 1.0E-5.
    if (!ReadTypedNumber(wert)) return FormatTypedValue(wert, 0);
    std::string t = Trim(wert);
    ReplaceAll(t, ",", ".");
    return t;
  }
  return FormatTypedValue(wert, ParseInt(code));
}

std::string FormatiereZahlNachKatalog(std::string_view pruefverfahren, double wert, int welches) {
  return FormatiereZahl(KatalogFormat(pruefverfahren, welches), wert);
}

std::string KleinerAls(std::string_view grenze) { return "<" + Trim(grenze); }

bool HatKleinerModus(int pruefNr) { return SuchePruefDeskriptor(pruefNr).kleinerModus; }

bool HatKornformFelder(int pruefNr) { return SuchePruefDeskriptor(pruefNr).kornformFelder; }

std::string ZusatzComboPraefix(int pruefNr) { return std::string(SuchePruefDeskriptor(pruefNr).zusatzCombo); }

std::string ZusatzComboBeschriftung(int pruefNr) {
  const std::string_view label = SuchePruefDeskriptor(pruefNr).zusatzComboLabel;
  // The label's own caption where the test has no combo.
  return label.empty() ? "Prüfflüssigkeit:" : std::string(label);
}

StandardEingabe LeseStandardErgebnis(int pruefNr, std::string_view /*pruefverfahren*/, std::string_view ergebnis) {
  StandardEingabe e;
  // Values past the count a record holds from elsewhere are kept: an OK must not drop them unseen.
  const std::string wertteil = ErgebnisFeld(ergebnis, 1, 3);
  for (int i = 0; i < kStandardEinzelwerte; ++i)
    e.einzelwerte[static_cast<std::size_t>(i)] = GetField(wertteil, ' ', i);
  e.weitere = WerteNachDemFuenften(wertteil);

  const std::string suffix = ErgebnisGruppe(ergebnis, kSuffixGruppe);
  if (HatKornformFelder(pruefNr)) {
    e.rohdichte = GetipptGelesen(GetField(suffix, '|', 0));
    e.kornform = GetipptGelesen(GetField(suffix, '|', 1));
  } else if (!ZusatzComboPraefix(pruefNr).empty()) {
    e.zusatzText = GetipptGelesen(suffix);
  } else if (HatKleinerModus(pruefNr)) {
    e.kleiner = suffix != "_NULL_";
  }
  return e;
}

std::string WerteNachDemFuenften(std::string_view wertteil) {
  std::size_t pos = 0;
  for (int i = 0; i < kStandardEinzelwerte; ++i) {
    pos = wertteil.find(' ', pos);
    if (pos == std::string_view::npos) return {};
    ++pos;
  }
  return std::string(wertteil.substr(pos));
}

std::vector<std::string> WerteNachDerAnzahl(const StandardEinzelwerte& werte, int n, std::string_view weitere) {
  std::vector<std::string> liste(werte.begin() + n, werte.end());
  for (int i = 0; i < CountFields(weitere, ' '); ++i) liste.push_back(GetField(weitere, ' ', i));
  return liste;
}

std::string AnzahlEinzelwerteText(int n) {
  return n == 1 ? std::string("einen Einzelwert") : FormatInt(n) + " Einzelwerte";
}

std::string UeberzaehligeEinzelwerte(std::string_view pruefverfahren, const StandardEinzelwerte& werte,
                                     std::string_view weitere) {
  const int n = AnzahlEinzelwerte(pruefverfahren);
  return NichtGezaehlteEinzelwerte(WerteNachDerAnzahl(werte, n, weitere),
                                   "Der Prüfkatalog sieht " + AnzahlEinzelwerteText(n) + " vor.");
}

StandardIstwert BerechneStandardIstwert(int pruefNr, std::string_view pruefverfahren, const StandardEinzelwerte& werte,
                                        bool kleiner, const StandardGenau& genau) {
  StandardIstwert r;
  const int n = AnzahlEinzelwerte(pruefverfahren);
  int anzahl = 0;
  double summe = 0.0;
  bool keinIstwert = false;
  const int nummer = NummerDerZeile(pruefverfahren);
  std::optional<double> erster;
  for (int i = 0; i < n; ++i) {
    const std::size_t j = static_cast<std::size_t>(i);
    const std::string& roh = werte[j];
    std::string& wert = r.einzelwerte[j];
    wert = kleiner ? NormiereZahlText(roh) : FormatiereGetipptNachKatalog(pruefverfahren, roh);
    // A sheet's value is rounded once, from its unrounded value, for the field and the mean.
    if (!kleiner && genau[j]) wert = FormatiereZahlNachKatalog(pruefverfahren, *genau[j], 0);
    const std::optional<double> zahl = ReadTypedNumber(wert);
    if (!zahl) {
      keinIstwert = keinIstwert || IsNotANumber(wert);
      continue;
    }
    // Counted as typed, whatever the field shows.
    const double x = !kleiner && genau[j] ? *genau[j] : ReadTypedNumber(roh).value_or(*zahl);
    r.unmoeglich[j] = UnmoeglicherEinzelwert(nummer, 0, roh, kleiner ? std::nullopt : genau[j]);
    if (!r.unmoeglich[j].empty()) {
      wert = Trim(roh);
      keinIstwert = true;
      continue;
    }
    if (i == 0) erster = x;
    ++anzahl;
    summe += x;
  }
  if (keinIstwert) return r;

  if (anzahl > 0) {
    if (kleiner) {
      r.istwert = r.einzelwerte[0];
    } else {
      r.ungerundet = summe / anzahl;
      r.istwert = FormatiereZahlNachKatalog(pruefverfahren, *r.ungerundet, 1);
    }
  }
  if (pruefNr == 80 && erster && !kleiner) {
    r.istwert = FormatFixed(*erster + 0.499, 0);
    r.ungerundet.reset();
  }

  r.auswertung = r.istwert;
  // Judged just below the limit typed, never rounded onto it.
  if (!r.auswertung.empty() && kleiner) r.auswertung = KleinerAls(r.auswertung);
  return r;
}

std::string BaueStandardWertteil(const StandardEinzelwerte& werte, std::string_view weitere) {
  std::string teil;
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (i > 0) teil += ' ';
    teil += werte[i];
  }
  if (!weitere.empty()) teil += " " + std::string(weitere);
  return teil;
}

std::string BaueStandardSuffix(int pruefNr, bool kleiner, std::string_view rohdichte, std::string_view kornform,
                               std::string_view zusatzText) {
  if (HatKornformFelder(pruefNr)) {
    std::string dichte(rohdichte);
    std::string form(kornform);
    ReplaceAll(dichte, ",", ".");
    ReplaceAll(form, ",", ".");
    return "[" + GetipptGespeichert(dichte) + "|" + GetipptGespeichert(form) + "]";
  }
  if (!ZusatzComboPraefix(pruefNr).empty()) return "[" + GetipptGespeichert(zusatzText) + "]";
  if (HatKleinerModus(pruefNr)) return kleiner ? "[_KLEINER_]" : "[_NULL_]";
  return "[]";
}

PruefWerte BaueStandardWerte(int pruefNr, std::string_view pruefverfahren, const StandardWerte& werte,
                             const CSollListe_eineAnford& liste) {
  const StandardIstwert ist =
      BerechneStandardIstwert(pruefNr, pruefverfahren, werte.einzelwerte, werte.kleiner, werte.genau);
  PruefWerte w;
  w.komplett = !ist.istwert.empty();
  // Fields past the test's count keep what they hold; a text that is not a number is no value to
  // keep (it would stand on the report).
  StandardEinzelwerte einzelwerte = werte.einzelwerte;
  for (int i = 0; i < AnzahlEinzelwerte(pruefverfahren); ++i) {
    const std::size_t j = static_cast<std::size_t>(i);
    const std::string& wert = ist.einzelwerte[j];
    einzelwerte[j] = IsNotANumber(wert) || !ist.unmoeglich[j].empty() ? std::string() : wert;
  }
  w.wertteil = BaueStandardWertteil(einzelwerte, werte.weitere);
  w.suffix = BaueStandardSuffix(pruefNr, werte.kleiner, werte.rohdichte, werte.kornform, werte.zusatzText);
  if (werte.kleiner) {
    w.zweiterTeil = ist.istwert;
    w.bewertungen.push_back(Bewertung(liste, ist.auswertung, ist.ungerundet, ""));
  } else {
    w.zweiterTeil = AnzeigeMitUrteilsStellen(liste, ist.istwert, ist.ungerundet);
    w.bewertungen.push_back(Bewertung(liste, w.zweiterTeil, ist.ungerundet, ""));
  }
  return w;
}

StandardEinzelwerte StandardUebergabe(int pruefNr, std::string_view pruefverfahren, const StandardWerte& werte,
                                      const CSollListe_eineAnford& liste) {
  if (werte.kleiner) return werte.einzelwerte;
  const std::size_t n = static_cast<std::size_t>(AnzahlEinzelwerte(pruefverfahren));
  std::vector<std::string> texte(werte.einzelwerte.begin(), werte.einzelwerte.begin() + static_cast<std::ptrdiff_t>(n));
  const GenauWerte genau(werte.genau.begin(), werte.genau.begin() + static_cast<std::ptrdiff_t>(n));
  const std::string code = Trim(KatalogFormat(pruefverfahren, 0));
  const bool exponent = !code.empty() && (code.front() == 'g' || code.front() == 'e');
  std::vector<int> stellen(n, exponent ? -1 : ParseInt(code));
  // At least the decimals the sheet showed.
  for (std::size_t i = 0; i < n && !exponent; ++i)
    if (const std::optional<int> s = Nachkommastellen(texte[i])) stellen[i] = std::max(stellen[i], *s);
  const auto bild = [&](const std::vector<std::string>& t, const GenauWerte& g) {
    StandardWerte w = werte;
    for (std::size_t i = 0; i < n; ++i) {
      w.einzelwerte[i] = t[i];
      w.genau[i] = GenauBei(g, i);
    }
    return Urteilsbild(BaueStandardWerte(pruefNr, pruefverfahren, w, liste));
  };
  const std::vector<std::string> uebergabe = UebergabeTexte(texte, genau, stellen, bild);
  StandardEinzelwerte r = werte.einzelwerte;
  for (std::size_t i = 0; i < n; ++i) r[i] = uebergabe[i];
  return r;
}

PruefErgebnis BerechneStandardErgebnis(int pruefNr, std::string_view pruefverfahren, const PruefKopf& kopf,
                                       const StandardWerte& werte, const CSollListe_eineAnford& liste) {
  return BauePruefErgebnis(kopf, BaueStandardWerte(pruefNr, pruefverfahren, werte, liste));
}

}  // namespace kalmora
