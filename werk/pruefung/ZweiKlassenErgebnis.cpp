/*
 * Reads and builds the result of a two-row test: a first row handled by the standard dialog's
 * helpers and a second row of single values stored in group 6. LeseZweiKlassenErgebnis splits a
 * stored result into both rows. BerechneZweiKlassen formats and averages both rows and forms the
 * difference of the means. BaueZweiKlassenWerte builds on that to write the stored text and judge
 * the difference against the second requirement list. AnzahlZweiteReihe bounds the counted part of
 * the second row in every step.
 */
#include "werk/pruefung/ZweiKlassenErgebnis.h"

#include <algorithm>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

namespace {

// Group of the stored result that holds the second row, read back from field 0 and written by
// BaueZweiKlassenWerte after the empty "[]" group.
constexpr int kZweiteReiheGruppe = 6;

}  // namespace

int AnzahlZweiteReihe(int zweitePruefNr) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(zweitePruefNr);
  // Only the first comma-separated field of the second test's catalogue text counts; the clamp
  // turns 0 or less into 1 and caps at kStandardEinzelwerte.
  const int n = ParseInt(GetField(eintrag.text1, ',', 0));
  return std::clamp(n, 1, kStandardEinzelwerte);
}

ZweiKlassenWerte LeseZweiKlassenErgebnis(std::string_view pruefverfahren, int /*zweitePruefNr*/,
                                         std::string_view ergebnis) {
  ZweiKlassenWerte w;
  const StandardEingabe erste = LeseStandardErgebnis(0, pruefverfahren, ergebnis);
  w.reihe1 = erste.einzelwerte;
  w.weitere1 = erste.weitere;
  // Every value stored stays: those past the count are shown, never counted.
  const std::string reihe2 = ErgebnisFeld(ergebnis, kZweiteReiheGruppe, 0);
  // Every slot is filled regardless of the second test's count; splitting on single blanks makes
  // "10 11 12  " give "10", "11", "12" and two empty slots.
  for (int i = 0; i < kStandardEinzelwerte; ++i) w.reihe2[static_cast<std::size_t>(i)] = GetField(reihe2, ' ', i);
  w.weitere2 = WerteNachDemFuenften(reihe2);
  return w;
}

std::string UeberzaehligeZweiKlassenWerte(std::string_view pruefverfahren, int zweitePruefNr,
                                          const ZweiKlassenWerte& werte) {
  const int n1 = AnzahlEinzelwerte(pruefverfahren);
  const int n2 = AnzahlZweiteReihe(zweitePruefNr);
  std::vector<std::string> liste = WerteNachDerAnzahl(werte.reihe1, n1, werte.weitere1);
  const std::vector<std::string> liste2 = WerteNachDerAnzahl(werte.reihe2, n2, werte.weitere2);
  // The first row's uncounted values come before the second row's, so the message lists them row
  // by row.
  liste.insert(liste.end(), liste2.begin(), liste2.end());
  return NichtGezaehlteEinzelwerte(liste, "Der Prüfkatalog sieht " +
                                              (n1 == n2 ? AnzahlEinzelwerteText(n1) + " je Reihe"
                                                        : AnzahlEinzelwerteText(n1) + " in der ersten, " +
                                                              AnzahlEinzelwerteText(n2) + " in der zweiten Reihe") +
                                              " vor.");
}

ZweiKlassenIstwerte BerechneZweiKlassen(std::string_view pruefverfahren, int zweitePruefNr,
                                        const ZweiKlassenWerte& werte) {
  ZweiKlassenIstwerte r;
  const StandardIstwert erste = BerechneStandardIstwert(0, pruefverfahren, werte.reihe1, false);
  r.reihe1 = erste.einzelwerte;
  r.mittel1 = erste.istwert;
  r.unmoeglich1 = erste.unmoeglich;

  // The second row holds values of the same kind as the first, after 28 days.
  const int nummer = ParseInt(GetField(pruefverfahren, '|', 2));
  double summe = 0.0;
  int anzahl = 0;
  bool keinMittel = false;
  // Only the counted slots are formatted and averaged; slots past the count stay empty in
  // r.reihe2.
  for (int i = 0; i < AnzahlZweiteReihe(zweitePruefNr); ++i) {
    const std::size_t j = static_cast<std::size_t>(i);
    std::string& wert = r.reihe2[j];
    wert = FormatiereGetipptNachKatalog(pruefverfahren, werte.reihe2[j]);
    // A value that is not a number or that no test can give stays as typed and leaves the mean
    // empty.
    if (!ZaehltEinzelwert(nummer, 1, werte.reihe2[j], std::nullopt, wert, r.unmoeglich2[j])) keinMittel = true;
    if (wert.empty()) continue;
    summe += ReadTypedNumber(werte.reihe2[j]).value_or(ParseNumber(wert));  // counted as typed
    ++anzahl;
  }
  // With values 10, 11, 12 the sum is 33 and anzahl 3, giving the mean 11; one rejected value or
  // no value at all leaves mittel2 empty.
  if (anzahl > 0 && !keinMittel) r.mittel2 = FormatiereZahlNachKatalog(pruefverfahren, summe / anzahl, 1);
  // A difference against a missing mean would judge the other mean alone. It is the difference
  // of the unrounded means, rounded once, never one of means already rounded.
  if (!r.mittel1.empty() && !r.mittel2.empty()) {
    // mittel2 is non-empty only when anzahl > 0, so the division below cannot be by zero; means 12
    // and 12.5 give an unrounded difference of 0.5.
    const double mittel1 = erste.ungerundet.value_or(ParseNumber(r.mittel1));
    r.differenzUngerundet = summe / anzahl - mittel1;
    r.differenz = FormatiereZahlNachKatalog(pruefverfahren, *r.differenzUngerundet, 1);
  }
  return r;
}

PruefWerte BaueZweiKlassenWerte(int pruefNr, std::string_view pruefverfahren, int zweitePruefNr,
                                const ZweiKlassenWerte& werte, const CSollListe_eineAnford& liste1,
                                const CSollListe_eineAnford& liste2) {
  const ZweiKlassenIstwerte ist = BerechneZweiKlassen(pruefverfahren, zweitePruefNr, werte);
  StandardWerte erste;
  erste.einzelwerte = werte.reihe1;
  erste.weitere = werte.weitere1;
  PruefWerte w = BaueStandardWerte(pruefNr, pruefverfahren, erste, liste1);
  // A first row alone, or a second row with a rejected value, leaves the result incomplete.
  w.komplett = !ist.mittel1.empty() && !ist.mittel2.empty();

  StandardEinzelwerte reihe2 = werte.reihe2;
  for (int i = 0; i < AnzahlZweiteReihe(zweitePruefNr); ++i) {
    const std::size_t j = static_cast<std::size_t>(i);
    const std::string& wert = ist.reihe2[j];
    // Counted slots that hold no number or an impossible value are stored empty; slots past the
    // count keep the values as typed.
    reihe2[j] = IsNotANumber(wert) || !ist.unmoeglich2[j].empty() ? std::string() : wert;
  }
  // The difference is shown with as many digits as the second list's condition needs, so 0.5 stays
  // "0.5" under a condition of at most 0.5.
  const std::string differenz = AnzeigeMitUrteilsStellen(liste2, ist.differenz, ist.differenzUngerundet);
  // With second-row values 10 11 12, mean 11 and difference -2, this gives "[][10 11 12
  // |11|-2][{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}]".
  w.suffix = "[][" + BaueStandardWertteil(reihe2, werte.weitere2) + "|" + ist.mittel2 + "|" + differenz +
             "][{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}]";
  // Without a difference the second list still gets an entry under key "2", but it carries an
  // empty value and no verdict.
  w.bewertungen.push_back(differenz.empty() ? SollBewertung{&liste2, differenz, "2"}
                                            : Bewertung(liste2, differenz, ist.differenzUngerundet, "2"));
  return w;
}

}  // namespace kalmora
