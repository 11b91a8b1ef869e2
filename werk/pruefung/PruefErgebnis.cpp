#include "werk/pruefung/PruefErgebnis.h"

#include <utility>

#include "werk/anforderung/SollListe.h"

namespace kalmora {

ErgebnisTeile BaueErgebnisTeile(const PruefKopf& kopf, const PruefWerte& werte) {
  ErgebnisTeile teile;
  teile.komplett = werte.komplett;
  teile.ausdruck = kopf.ausdruck;
  teile.datum = kopf.datum;
  teile.koernung = kopf.koernung;
  teile.bemerkung = kopf.bemerkung;
  teile.wertteil = werte.wertteil;
  teile.zweiterTeil = werte.zweiterTeil;
  teile.suffix = werte.suffix;
  teile.ohneWertteil = werte.ohneWertteil;
  teile.wertteilUngekuerzt = werte.wertteilUngekuerzt;
  return teile;
}

PruefErgebnis BauePruefErgebnis(const PruefKopf& kopf, const PruefWerte& werte) {
  return FuellePruefErgebnis(BaueErgebnisText(BaueErgebnisTeile(kopf, werte)), werte);
}

PruefErgebnis FuellePruefErgebnis(std::string ergebnis, const PruefWerte& werte) {
  PruefErgebnis r;
  r.ergebnis = std::move(ergebnis);
  std::string stati;
  for (const SollBewertung& b : werte.bewertungen) {
    if (b.liste == nullptr) continue;
    CSollListe_eineAnford liste = *b.liste;
    if (b.auswerten) liste.Auswerten(b.ist);
    liste.FuelleProVorschrift(r.ergebnis, b.suffix, r.proVorschrift);
    if (liste.HatAnforderung()) stati += liste.ErmittleGesamtStatus();
  }
  r.status = werte.status ? *werte.status : FasseStatusZusammen(stati);
  return r;
}

}  // namespace kalmora
