#include "werk/pruefung/AffinitaetErgebnis.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

AffinitaetEingabe LeseAffinitaetErgebnis(std::string_view ergebnis) {
  AffinitaetEingabe e;
  const std::string teil = ErgebnisFeld(ergebnis, 1, 3);
  for (std::size_t k = 0; k < e.werte.size(); ++k) {
    const std::string token = GetField(teil, ' ', static_cast<int>(k));
    const std::size_t strich = token.find('/');
    if (strich != std::string::npos) e.werte[k] = token.substr(strich + 1);
  }
  e.bitumen = ErgebnisFeld(ergebnis, 1, 4);
  e.additiv = ErgebnisFeld(ergebnis, 1, 5);
  return e;
}

AffinitaetWerte FormatiereAffinitaet(const AffinitaetWerte& werte) {
  AffinitaetWerte r;
  for (std::size_t k = 0; k < werte.size(); ++k) r[k] = FormatTypedNumber(werte[k], 0);
  return r;
}

bool IstAffinitaetKomplett(const AffinitaetEingabe& e) {
  if (Trim(e.bitumen).empty()) return false;
  bool einWert = false;
  for (const std::string& w : e.werte) {
    // A typo leaves the whole test unjudged rather than judged without it.
    if (IsNotANumber(w)) return false;
    if (!Trim(w).empty()) einWert = true;
  }
  return einWert;
}

std::string BaueAffinitaetWerteText(const AffinitaetWerte& werte) {
  std::string text;
  for (std::size_t k = 0; k < werte.size(); ++k) text += std::string(kAffinitaetStunden[k]) + "/" + werte[k] + " ";
  return text;
}

PruefWerte BaueAffinitaetWerte(const AffinitaetEingabe& e, const CSollListe_eineAnford& liste) {
  PruefWerte w;
  w.komplett = IstAffinitaetKomplett(e);
  // A value that is not a number is not stored (it would read back as a value).
  AffinitaetWerte gespeichert = FormatiereAffinitaet(e.werte);
  for (std::string& g : gespeichert)
    if (IsNotANumber(g)) g.clear();
  const std::string werte = BaueAffinitaetWerteText(gespeichert);
  w.wertteil = werte + "|" + EntschaerfeBeschreibung(Trim(e.bitumen)) + "|" + EntschaerfeBeschreibung(e.additiv);
  // The additive stands last and is stored as typed.
  w.wertteilUngekuerzt = true;
  w.zweiterTeil = werte;
  w.bewertungen.push_back(SollBewertung{&liste, w.komplett ? "1" : "", ""});
  return w;
}

PruefErgebnis BaueAffinitaetErgebnis(const PruefKopf& kopf, const PruefWerte& werte) {
  PruefErgebnis r = BauePruefErgebnis(kopf, werte);
  r.status = werte.komplett ? "0" : "9";
  return r;
}

}  // namespace kalmora
