#include "werk/pruefung/DialogWerte.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "werk/anforderung/SollListe.h"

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

std::string FasseStatusZusammen(std::string_view codes) {
  for (const char c : {'2', '1', '0'})
    if (codes.find(c) != std::string_view::npos) return std::string(1, c);
  return "9";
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
    codes += liste.ErmittleGesamtStatus();
  }
  r.status = FasseStatusZusammen(codes);
  return r;
}

std::optional<double> GenauBei(const GenauWerte& genau, std::size_t i) {
  return i < genau.size() ? genau[i] : std::nullopt;
}

std::string MittelDerVorhandenen(const std::vector<std::string>& werte, int stellen, const GenauWerte& genau) {
  double summe = 0.0;
  int anzahl = 0;
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (werte[i].empty()) continue;
    summe += GenauBei(genau, i).value_or(ParseNumber(werte[i]));
    ++anzahl;
  }
  return anzahl > 0 ? FormatFixed(summe / anzahl, stellen) : std::string();
}

}  // namespace kalmora
