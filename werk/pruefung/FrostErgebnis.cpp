/*
 * Reads and writes the stored result of the frost resistance dialog. LeseFrostErgebnis and
 * FrostWerteNachDenFeldern take a stored text apart. BaueFrostErgebnis runs BaueFrostWerte, which
 * uses BerechneFrost for values, row means and the sum with sieved fines. It then lays out the
 * groups with one numbered placeholder set per list for FuelleBewertungen. UeberzaehligeFrostWerte
 * and VeralteteFrostWerte judge stored values that no field or mean takes.
 */
#include "werk/pruefung/FrostErgebnis.h"

#include <optional>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/Einzelberechnung.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

FrostEingabe LeseFrostErgebnis(std::string_view ergebnis) {
  FrostEingabe e;
  // In a two-row result, whose value part starts with "||", fields 3 and 4 are empty.
  e.datum2 = ErgebnisTextFeld(ergebnis, 1, 3);
  e.koernung2 = ErgebnisTextFeld(ergebnis, 1, 4);
  const std::string teil = ErgebnisFeld(ergebnis, 1, 5);
  // Slot i takes the i-th blank-separated word of field 5. Words past the ninth are left for
  // FrostWerteNachDenFeldern.
  for (std::size_t i = 0; i < e.werte.size(); ++i) e.werte[i] = GetField(teil, ' ', static_cast<int>(i));
  e.pruefFluessigkeit = GetipptGelesen(ErgebnisGruppe(ergebnis, 5));
  return e;
}

std::string FrostWerteNachDenFeldern(std::string_view ergebnis, int zeilen) {
  // Asks for what follows the first zeilen * 3 values, which is 9 with three rows and 6 with two.
  return WerteNachDemNten(ErgebnisFeld(ergebnis, 1, 5), zeilen * 3);
}

std::string FeinanteilSiebung(std::string_view feinText) {
  const std::string feld = Trim(GetField(feinText, '|', 1));
  // A damaged stored passing adds nothing: not 0, not its leading digits.
  if (feld.empty() || IsNotANumber(feld) || PunktZahl(feld) < 0.0) return {};
  return feld;
}

FrostIstwerte BerechneFrost(int pruefNr, const FrostWerte& werte, int zeilen, bool ohneZeile2,
                            std::string_view feinText, const GenauWerte& genau) {
  FrostIstwerte r;
  for (int zeile = 0; zeile < zeilen; ++zeile) {
    std::vector<std::string> reihe;
    GenauWerte reiheGenau;
    bool keinMittel = false;
    for (int k = 0; k < 3; ++k) {
      // Row r, portion k sits at index 3r + k, so the third row's second portion is index 7.
      const std::size_t i = static_cast<std::size_t>(zeile * 3 + k);
      // "-" marks an empty value in the stored text. The row a test without a second fraction
      // does not use keeps what a record holds there, never counted.
      if (ohneZeile2 && zeile == 1) {
        r.werte[i] = werte[i] == "-" ? std::string() : Trim(werte[i]);
        continue;
      }
      const bool leer = werte[i] == "-";
      r.werte[i] = leer ? std::string() : FormatTypedValue(werte[i], 1);
      // A value that ZaehltEinzelwert refuses still shows, but keinMittel drops its row's mean.
      if (!leer && !ZaehltEinzelwert(pruefNr, zeile, werte[i], GenauBei(genau, i), r.werte[i], r.unmoeglich[i]))
        keinMittel = true;
      reihe.push_back(r.werte[i]);
      reiheGenau.push_back(GenauBei(genau, i));
    }
    // A value that is not a number or that its test cannot give stays as typed and leaves its row
    // without a mean.
    if (keinMittel || (ohneZeile2 && zeile == 1)) continue;
    r.mittel[static_cast<std::size_t>(zeile)] = MittelDerVorhandenen(reihe, 1, reiheGenau);
    r.ungerundet[static_cast<std::size_t>(zeile)] = UngerundetesMittel(reihe, reiheGenau);
  }
  const std::string fein = FeinanteilSiebung(feinText);
  // Example: an unrounded mean 3 of 2.46 plus fines of 0.26 gives 2.72, shown as "2.7". Adding the
  // fines to the rounded "2.5" would give 2.76 and "2.8".
  if (zeilen == 3 && !r.mittel[2].empty() && !fein.empty()) {
    // Rounded once, from the unrounded mean: never a sum of a rounded mean.
    r.summeUngerundet = *r.ungerundet[2] + PunktZahl(fein);
    r.summe = FormatFixed(*r.summeUngerundet, 1);
  }
  return r;
}

std::string UeberzaehligeFrostWerte(bool ohneZeile2, const FrostWerte& werte, std::string_view weitere) {
  const auto Gegeben = [](std::string_view wert) { return !Trim(wert).empty() && Trim(wert) != "-"; };
  std::vector<std::string> liste;
  bool inZeile2 = false;
  // Row 2 (indices 3 to 5) is listed only for a test without a second fraction. Every word of
  // weitere follows it.
  if (ohneZeile2)
    for (std::size_t i = 3; i < 6; ++i) {
      liste.push_back(werte[i]);
      inZeile2 = inZeile2 || Gegeben(werte[i]);
    }
  bool nachDenFeldern = false;
  for (int i = 0; i < CountFields(weitere, ' '); ++i) {
    liste.push_back(GetField(weitere, ' ', i));
    nachDenFeldern = nachDenFeldern || Gegeben(liste.back());
  }
  std::string grund = inZeile2 ? "Die Prüfung hat keine zweite Fraktion." : "";
  // When both kinds are present, the two sentences are joined by one blank.
  if (nachDenFeldern) grund += std::string(inZeile2 ? " " : "") + "Die Prüfung hat drei Einzelwerte je Fraktion.";
  return NichtGezaehlteEinzelwerte(liste, grund);
}

std::array<bool, 9> VeralteteFrostWerte(int pruefNr, const FrostWerte& werte, int zeilen, bool ohneZeile2,
                                        const FrostRohdaten& rohdaten) {
  std::array<bool, 9> veraltet{};
  struct Teil {
    std::string_view blatt;
    int portionen;
    std::size_t von;
    std::size_t anzahl;
  };
  // With ohneZeile2, row 1 (indices 0-2) comes from the weigh-in sheet with 3 portions. Otherwise
  // rows 1-2 (indices 0-5) come from the frost sheet. Part t reads rohdaten[t], so row 3 always
  // reads rohdaten[1].
  std::vector<Teil> teile = {ohneZeile2 ? Teil{kFrostEinwaageBlatt, 3, 0, 3} : Teil{kFrostBlatt, 0, 0, 6}};
  if (zeilen == 3) teile.push_back(Teil{kFrostEinwaageBlatt, 3, 6, 3});
  const auto Gezeigt = [](std::string_view wert) {
    const std::string t = Trim(wert);
    // Both sides pass through this, so stored and sheet values compare in the form the dialog
    // shows them, with "-" read as empty.
    return t == "-" ? std::string() : FormatTypedValue(t, 1);
  };
  for (std::size_t t = 0; t < teile.size(); ++t) {
    const Teil& teil = teile[t];
    const std::optional<std::vector<std::string>> blatt =
        BlattwerteOhneErgebnis(teil.blatt, pruefNr, teil.portionen, rohdaten[t]);
    if (!blatt) continue;
    bool gleich = true;
    bool einer = false;
    for (std::size_t k = 0; k < teil.anzahl; ++k) {
      const std::string gespeichert = Gezeigt(werte[teil.von + k]);
      // Values the sheet does not give compare as empty.
      gleich = gleich && gespeichert == Gezeigt(k < blatt->size() ? (*blatt)[k] : std::string());
      einer = einer || !gespeichert.empty();
    }
    // A part is marked whole or not at all: only when every value matches and at least one is
    // present. A part that is all empty is never marked.
    if (gleich && einer)
      for (std::size_t k = 0; k < teil.anzahl; ++k) veraltet[teil.von + k] = true;
  }
  return veraltet;
}

PruefWerte BaueFrostWerte(const FrostErgebnisEingabe& e, const FrostListen& listen) {
  const FrostIstwerte ist = BerechneFrost(e.pruefNr, e.werte, e.zeilen, e.ohneZeile2, e.feinText, e.genau);
  PruefWerte w;
  // Three rows are complete once there is a sum, which needs mean 3 and the fines. Two rows need
  // both means.
  w.komplett = e.zeilen == 3 ? !ist.summe.empty() : !ist.mittel[0].empty() && !ist.mittel[1].empty();
  std::string werte;
  for (int i = 0; i < e.zeilen * 3; ++i) {
    const std::size_t j = static_cast<std::size_t>(i);
    const std::string& wert = ist.werte[j];
    // A text that is not a number, or a value its test cannot give, is no value to store; the
    // unused row keeps what it holds.
    const bool ungenutzt = e.ohneZeile2 && i / 3 == 1;
    // Example: "2.0", "" and "abc" in a counted row give "2.0 - - ". In the unused row, only an
    // empty value becomes "-".
    const bool kein = wert.empty() || (!ungenutzt && (IsNotANumber(wert) || !ist.unmoeglich[j].empty()));
    werte += (kein ? std::string("-") : wert) + " ";
  }
  // Two rows write "||" before the values, which leaves date 2 and grading 2 empty for
  // LeseFrostErgebnis.
  w.wertteil = (e.zeilen == 3 ? GetipptGespeichert(e.datum2) + "|" + GetipptGespeichert(e.koernung2) : "|") + "|" +
               TrimRight(werte);
  // Values stored past the fields go back where they stood.
  if (!e.weitere.empty()) w.wertteil += " " + e.weitere;
  // Each value judged is shown with the digits its verdict rests on.
  std::array<std::string, 4> istwerte = {ist.mittel[0], ist.mittel[1], ist.mittel[2], ist.summe};
  const std::array<std::optional<double>, 4> ungerundet = {ist.ungerundet[0], ist.ungerundet[1], ist.ungerundet[2],
                                                           ist.summeUngerundet};
  // List i judges istwerte[i], and its Bewertung gets the suffix i used in its placeholders. Where
  // a list is null, the plain value is kept and no verdict is added.
  for (std::size_t i = 0; i < listen.size(); ++i) {
    if (listen[i] == nullptr) continue;
    istwerte[i] = AnzeigeMitUrteilsStellen(*listen[i], istwerte[i], ungerundet[i]);
    w.bewertungen.push_back(Bewertung(*listen[i], istwerte[i], ungerundet[i], std::to_string(i)));
  }
  // The second group thus reads mean 1|mean 2, or mean 1|mean 2|mean 3|sum.
  for (int zeile = 0; zeile < e.zeilen; ++zeile) {
    if (zeile > 0) w.zweiterTeil += '|';
    w.zweiterTeil += istwerte[static_cast<std::size_t>(zeile)];
  }
  if (e.zeilen == 3) w.zweiterTeil += "|" + istwerte[3];
  w.suffix = "[" + GetipptGespeichert(e.pruefFluessigkeit) + "]";
  return w;
}

PruefErgebnis BaueFrostErgebnis(const PruefKopf& kopf, const FrostErgebnisEingabe& e, const FrostListen& listen) {
  const PruefWerte w = BaueFrostWerte(e, listen);
  std::string text = w.komplett ? "[1]" : "[0]";
  text += "[" + GetipptGespeichert(kopf.ausdruck) + std::string(kErgaenzendeBezPlatzhalter) + "|" +
          GetipptGespeichert(kopf.datum) + "|" + GetipptGespeichert(kopf.koernung) + "|" + w.wertteil;
  // TrimRight covers the whole text so far, cutting trailing blanks of the value part and of
  // weitere before "][".
  text = TrimRight(text);
  text += "][" + w.zweiterTeil + "][" + kopf.bemerkung + "][";
  // Two rows get only placeholder sets 0 and 1.
  const int listenAnzahl = e.zeilen == 3 ? 4 : 2;
  for (int i = 0; i < listenAnzahl; ++i) {
    const std::string n = std::to_string(i);
    if (i > 0) text += '|';
    text += "{{SOLL" + n + "}}|{{IST" + n + "}}|{{ERFUELLT" + n + "}}";
  }
  text += "]" + w.suffix;
  return FuelleBewertungen(std::move(text), w.bewertungen);
}

}  // namespace kalmora
