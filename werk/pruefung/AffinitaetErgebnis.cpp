#include "werk/pruefung/AffinitaetErgebnis.h"

#include <optional>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/Pruefverfahren.h"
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
  e.bitumen = ErgebnisTextFeld(ergebnis, 1, 4);
  e.additiv = ErgebnisTextFeld(ergebnis, 1, 5);
  return e;
}

namespace {

// The dialog carries test number 0: the range and unit are those of the affinity test's entry.
const PRUEFVERFAHREN& AffinitaetEintrag() {
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog)
    if (e.code == "AFFINITAET") return e;
  return SuchePruefverfahren(0);
}

}  // namespace

AffinitaetWerte UnmoeglicheAffinitaet(const AffinitaetWerte& werte) {
  const PRUEFVERFAHREN& eintrag = AffinitaetEintrag();
  AffinitaetWerte r;
  for (std::size_t k = 0; k < werte.size(); ++k)
    if (const std::optional<double> wert = ReadTypedNumber(Trim(werte[k])))
      r[k] = NenneUnmoeglich(eintrag.bereich, eintrag.einheit, "Einzelwert", werte[k], *wert);
  return r;
}

AffinitaetWerte FormatiereAffinitaet(const AffinitaetWerte& werte) {
  const AffinitaetWerte unmoeglich = UnmoeglicheAffinitaet(werte);
  AffinitaetWerte r;
  // As typed, never rounded: 85.4 stays 85.4; an impossible value is shown as typed too.
  for (std::size_t k = 0; k < werte.size(); ++k)
    r[k] = unmoeglich[k].empty() ? FormatTypedValue(werte[k], 0) : Trim(werte[k]);
  return r;
}

bool IstAffinitaetKomplett(const AffinitaetEingabe& e) {
  if (Trim(e.bitumen).empty()) return false;
  const AffinitaetWerte unmoeglich = UnmoeglicheAffinitaet(e.werte);
  bool einWert = false;
  for (std::size_t k = 0; k < e.werte.size(); ++k) {
    // A typo or an impossible value leaves the whole test unjudged rather than judged without it.
    if (IsNotANumber(e.werte[k]) || !unmoeglich[k].empty()) return false;
    if (!Trim(e.werte[k]).empty()) einWert = true;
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
  // A value that is not a number or that no sample can have is not stored (it would read back as
  // a value).
  AffinitaetWerte gespeichert = FormatiereAffinitaet(e.werte);
  const AffinitaetWerte unmoeglich = UnmoeglicheAffinitaet(e.werte);
  for (std::size_t k = 0; k < gespeichert.size(); ++k)
    if (IsNotANumber(gespeichert[k]) || !unmoeglich[k].empty()) gespeichert[k].clear();
  const std::string werte = BaueAffinitaetWerteText(gespeichert);
  w.wertteil = werte + "|" + GetipptGespeichert(Trim(e.bitumen)) + "|" + GetipptGespeichert(e.additiv);
  // The additive stands last and is stored as typed.
  w.wertteilUngekuerzt = true;
  w.zweiterTeil = werte;
  w.bewertungen.push_back(SollBewertung{&liste, w.komplett ? "1" : "", ""});
  return w;
}

std::string AffinitaetStatus(const PruefWerte& werte, std::string_view listenStatus) {
  bool gefordert = false;
  for (const SollBewertung& b : werte.bewertungen) gefordert = gefordert || (b.liste && b.liste->HatAnforderung());
  // A requirement the values were not judged against leaves the test unjudged.
  return werte.komplett && !(gefordert && listenStatus == "9") ? "0" : "9";
}

PruefErgebnis BaueAffinitaetErgebnis(const PruefKopf& kopf, const PruefWerte& werte) {
  PruefErgebnis r = BauePruefErgebnis(kopf, werte);
  r.status = AffinitaetStatus(werte, r.status);
  return r;
}

}  // namespace kalmora
