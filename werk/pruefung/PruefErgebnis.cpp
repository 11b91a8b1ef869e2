#include "werk/pruefung/PruefErgebnis.h"

#include <algorithm>
#include <utility>

#include "werk/anforderung/SollListe.h"

namespace kalmora {

namespace {

// The overall status orders the lists' statuses "9" < "0" < "1" < "2".
constexpr std::string_view kStatusNachRang[] = {"9", "0", "1", "2"};

int Rang(std::string_view status) {
  for (int i = 3; i > 0; --i)
    if (status == kStatusNachRang[i]) return i;
  return 0;
}

}  // namespace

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
  int rang = 0;
  for (const SollBewertung& b : werte.bewertungen) {
    if (b.liste == nullptr) continue;
    CSollListe_eineAnford liste = *b.liste;
    if (b.auswerten) liste.Auswerten(b.ist);
    liste.FuelleProVorschrift(r.ergebnis, b.suffix, r.proVorschrift);
    rang = std::max(rang, Rang(liste.ErmittleGesamtStatus()));
  }
  r.status = werte.status ? *werte.status : std::string(kStatusNachRang[rang]);
  return r;
}

}  // namespace kalmora
