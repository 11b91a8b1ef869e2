#include "werk/pruefung/DialogWerte.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

double PunktZahl(std::string_view text) {
  const std::size_t komma = text.find(',');
  return ParseNumber(text.substr(0, komma));
}

std::string EntschaerfeBeschreibung(std::string_view text) {
  std::string s(text);
  ReplaceAll(s, "[", "(");
  ReplaceAll(s, "]", ")");
  ReplaceAll(s, "|", ";");
  return s;
}

PruefErgebnis FuelleBewertungen(std::string ergebnis, const std::vector<SollBewertung>& bewertungen) {
  PruefErgebnis r;
  r.ergebnis = std::move(ergebnis);
  std::string codes;
  for (const SollBewertung& b : bewertungen) {
    if (b.liste == nullptr) continue;
    CSollListe_eineAnford liste = *b.liste;
    liste.Auswerten(b.ist);
    liste.FuelleProVorschrift(r.ergebnis, b.suffix, r.proVorschrift);
    if (liste.HatAnforderung()) codes += liste.ErmittleGesamtStatus();
  }
  r.status = FasseStatusZusammen(codes);
  return r;
}

std::optional<double> GenauBei(const GenauWerte& genau, std::size_t i) {
  return i < genau.size() ? genau[i] : std::nullopt;
}

std::optional<double> UngerundetesMittel(const std::vector<std::string>& werte, const GenauWerte& genau) {
  double summe = 0.0;
  int anzahl = 0;
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (werte[i].empty()) continue;
    summe += GenauBei(genau, i).value_or(ParseNumber(werte[i]));
    ++anzahl;
  }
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
  return NenneUnmoeglich(eintrag.BereichDerZeile(zeile), eintrag.einheit, bezeichnung, text, wert, toleranz);
}

std::string UnmoeglicherEinzelwert(int pruefNr, int zeile, std::string_view text, std::optional<double> genau) {
  if (genau) return Unmoeglichkeit(pruefNr, zeile, "Einzelwert", text, *genau, kRechenToleranz);
  const std::optional<double> wert = ReadTypedNumber(text);
  return wert ? Unmoeglichkeit(pruefNr, zeile, "Einzelwert", text, *wert) : std::string();
}

bool ZaehltEinzelwert(int pruefNr, int zeile, std::string_view getippt, std::optional<double> genau,
                      std::string& gezeigt, std::string& unmoeglich) {
  unmoeglich = UnmoeglicherEinzelwert(pruefNr, zeile, getippt, genau);
  if (!unmoeglich.empty()) gezeigt = Trim(getippt);
  return !IsNotANumber(gezeigt) && unmoeglich.empty();
}

}  // namespace kalmora
