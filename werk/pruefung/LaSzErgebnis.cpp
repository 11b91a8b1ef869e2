#include "werk/pruefung/LaSzErgebnis.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

namespace {

// ",", ";" and ":" read as the decimal point, "." the only one after that; none for an empty
// text and one that is not a number (never 0).
std::optional<double> LeseZahl(std::string_view text) {
  std::string s(text);
  ReplaceAll(s, ",", ".");
  ReplaceAll(s, ";", ".");
  ReplaceAll(s, ":", ".");
  return ReadTypedNumber(s);
}

// As typed, at least `stellen` decimals (FormatTypedValue); an empty text stays empty; a text
// that is not a number stays as typed.
std::string FormatiereMitStellen(std::string_view text, int stellen) {
  if (Trim(text).empty()) return {};
  std::string s(text);
  ReplaceAll(s, ";", ".");
  ReplaceAll(s, ":", ".");
  return LeseZahl(text) ? FormatTypedValue(s, stellen) : std::string(text);
}

// Fixed decimals; a change that only rounding made "-0.0" has no sign.
std::string FormatiereAenderung(double wert, int stellen) {
  std::string s = FormatFixed(wert, stellen);
  if (!s.empty() && s.front() == '-' && ParseNumber(s) == 0.0) s.erase(0, 1);
  return s;
}

}  // namespace

bool IstLaSzEinzelwertModus(int pruefNr) { return SuchePruefDeskriptor(pruefNr).einzelwertModus; }

int LaSzStellen(int pruefNr, int zeile) { return zeile == 0 ? 1 : (IstLaSzEinzelwertModus(pruefNr) ? 0 : 2); }

LaSzWerte LeseLaSzErgebnis(std::string_view ergebnis) {
  LaSzWerte w;
  const std::string teil = ErgebnisFeld(ergebnis, 1, 3);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = GetField(teil, ' ', static_cast<int>(i));
  return w;
}

LaSzIstwerte BerechneLaSz(int pruefNr, const LaSzWerte& werte, const GenauWerte& genau) {
  LaSzIstwerte r;
  // The rows' means unrounded: the change of strength is rounded once, from them.
  std::array<std::optional<double>, 3>& ungerundet = r.ungerundet;
  const bool einzeln = IstLaSzEinzelwertModus(pruefNr);
  const int proZeile = einzeln ? 1 : 3;
  for (int zeile = 0; zeile < 3; ++zeile) {
    const int stellen = LaSzStellen(pruefNr, zeile);
    std::vector<std::string> vorhanden;
    GenauWerte vorhandenGenau;
    bool keinMittel = false;
    for (int i = 0; i < 3; ++i) {
      const std::size_t j = static_cast<std::size_t>(zeile * 3 + i);
      // The fields single-value mode does not use keep what they hold ("-" as stored).
      if (i >= proZeile) {
        r.werte[j] = werte[j];
        continue;
      }
      r.werte[j] = werte[j] == "-" ? std::string() : FormatiereMitStellen(werte[j], stellen);
      // Judged as typed (or by a sheet's unrounded value), before the rounding could hide a sign.
      const std::optional<double> vomBlatt = GenauBei(genau, j);
      const std::optional<double> zahl = vomBlatt || werte[j] == "-" ? vomBlatt : LeseZahl(werte[j]);
      if (zahl)
        r.unmoeglich[j] =
            Unmoeglichkeit(pruefNr, zeile, "Einzelwert", werte[j], *zahl, vomBlatt ? kRechenToleranz : 0.0);
      if (!r.unmoeglich[j].empty()) r.werte[j] = Trim(werte[j]);
      keinMittel = keinMittel || IsNotANumber(r.werte[j]) || !r.unmoeglich[j].empty();
      vorhanden.push_back(r.werte[j]);
      vorhandenGenau.push_back(vomBlatt);
    }
    // A value that is not a number or that its test cannot give leaves its row without a mean
    // (and so without a result or verdict).
    if (keinMittel) continue;
    // Single-value mode shows the value itself as the mean, with the row's decimals.
    r.mittel[static_cast<std::size_t>(zeile)] = MittelDerVorhandenen(vorhanden, einzeln ? stellen : 1, vorhandenGenau);
    ungerundet[static_cast<std::size_t>(zeile)] = UngerundetesMittel(vorhanden, vorhandenGenau);
  }

  const std::string& m2 = r.mittel[1];
  const std::string& m3 = r.mittel[2];
  if (!m2.empty() && !m3.empty() && PunktZahl(m2) > 0.0001 && PunktZahl(m3) > 0.0001 && ungerundet[1] &&
      ungerundet[2]) {
    const double a = *ungerundet[1];
    const double b = *ungerundet[2];
    const bool relativ = einzeln && SuchePruefDeskriptor(pruefNr).relativeZunahme;
    r.ergebnisUngerundet = relativ ? (a - b) / b * 100.0 : a - b;
    r.ergebnis = FormatiereAenderung(*r.ergebnisUngerundet, einzeln ? 0 : 1);
  }
  return r;
}

std::string UeberzaehligeLaSzWerte(int pruefNr, const LaSzWerte& werte) {
  if (!IstLaSzEinzelwertModus(pruefNr)) return {};
  std::vector<std::string> ungenutzt;
  for (std::size_t i = 0; i < werte.size(); ++i)
    if (i % 3 != 0) ungenutzt.push_back(werte[i]);
  return NichtGezaehlteEinzelwerte(ungenutzt, "Die Prüfung hat einen Einzelwert je Zeile.");
}

PruefWerte BaueLaSzWerte(int pruefNr, const LaSzWerte& werte, const CSollListe_eineAnford& eigene,
                         const CSollListe_eineAnford& partner, const GenauWerte& genau) {
  const LaSzIstwerte ist = BerechneLaSz(pruefNr, werte, genau);
  const bool einzeln = IstLaSzEinzelwertModus(pruefNr);
  PruefWerte w;
  w.komplett = !ist.mittel[0].empty();
  std::string teil;
  for (std::size_t i = 0; i < ist.werte.size(); ++i) {
    if (i > 0) teil += ' ';
    // A text that is not a number, or a value its test cannot give, is no value to store. The
    // fields single-value mode does not use keep what a record holds there.
    const bool kein = IsNotANumber(ist.werte[i]) || !ist.unmoeglich[i].empty();
    const std::string ungenutzt = Trim(ist.werte[i]);
    teil += einzeln && i % 3 != 0 ? (ungenutzt.empty() ? std::string("-") : ungenutzt)
                                  : (kein ? std::string() : ist.werte[i]);
  }
  // The two values judged are shown with the digits their verdicts rest on.
  const std::string mittel1 = AnzeigeMitUrteilsStellen(partner, ist.mittel[0], ist.ungerundet[0]);
  teil += " " + mittel1 + " " + ist.mittel[1] + " " + ist.mittel[2];
  w.wertteil = teil;
  w.zweiterTeil = AnzeigeMitUrteilsStellen(eigene, ist.ergebnis, ist.ergebnisUngerundet);
  w.bewertungen.push_back(Bewertung(eigene, w.zweiterTeil, ist.ergebnisUngerundet, ""));
  w.bewertungen.push_back(Bewertung(partner, mittel1, ist.ungerundet[0], "P"));
  return w;
}

PruefErgebnis BaueLaSzErgebnis(const PruefKopf& kopf, const PruefWerte& werte, const CSollListe_eineAnford& eigene,
                               const CSollListe_eineAnford& partner) {
  SollBewertung eigen;
  SollBewertung partnerWert;
  for (const SollBewertung& b : werte.bewertungen) (b.liste == &partner ? partnerWert : eigen) = b;
  return FuelleLaSzErgebnis(BaueErgebnisText(BaueErgebnisTeile(kopf, werte)), eigene, eigen.ist, partner,
                            partnerWert.ist, eigen.anzeige, partnerWert.anzeige);
}

PruefErgebnis FuelleLaSzErgebnis(std::string ergebnis, const CSollListe_eineAnford& eigene, std::string_view istEigen,
                                 const CSollListe_eineAnford& partner, std::string_view istPartner,
                                 std::string_view anzeigeEigen, std::string_view anzeigePartner) {
  PruefErgebnis r;
  r.ergebnis = std::move(ergebnis);
  CSollListe_eineAnford e = eigene;
  e.Auswerten(istEigen, anzeigeEigen);
  e.FuelleProVorschrift(r.ergebnis, "", r.proVorschrift);
  CSollListe_eineAnford p = partner;
  p.Auswerten(istPartner, anzeigePartner);
  ProVorschrift partnerTexte;
  p.FuelleProVorschrift("{{SOLL}}|{{IST}}|{{ERFUELLT}}", "", partnerTexte);
  // A regulation that asks only for the mass loss gets its text too, the own placeholders empty:
  // its verdict is stored and printed like that of any other.
  for (const auto& [id, text] : partnerTexte) {
    if (r.proVorschrift.count(id) != 0) continue;
    std::string ohneEigene = r.ergebnis;
    for (const char* platzhalter : {"{{SOLL}}", "{{IST}}", "{{ERFUELLT}}"}) ReplaceAll(ohneEigene, platzhalter, "");
    const CMaterialDaten* material = p.Material();
    ReplaceAll(ohneEigene, std::string(kErgaenzendeBezPlatzhalter),
               " " + (material != nullptr ? material->HoleVorschriftWert(id, "ERGAENZENDE_BEZ") : std::string()));
    r.proVorschrift.emplace(id, std::move(ohneEigene));
  }
  for (auto& [id, text] : r.proVorschrift) {
    const auto gefunden = partnerTexte.find(id);
    text += "[" + (gefunden != partnerTexte.end() ? gefunden->second : std::string("||")) + "]";
  }

  const std::string statusEigen = e.ErmittleGesamtStatus();
  const std::string statusPartner = p.ErmittleGesamtStatus();
  r.status = statusPartner == "2" || statusEigen == "9" ? statusPartner : statusEigen;
  // A list that asks something and has a row without a verdict: the test is not fully judged.
  if (r.status != "2" && ((e.HatAnforderung() && statusEigen == "9") || (p.HatAnforderung() && statusPartner == "9")))
    r.status = "9";
  return r;
}

}  // namespace kalmora
