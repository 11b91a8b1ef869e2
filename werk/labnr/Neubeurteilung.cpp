#include "werk/labnr/Neubeurteilung.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/Fields.h"
#include "common/KeyValueFile.h"
#include "common/Strings.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/kornung/GeoBeurteilung.h"
#include "werk/kornung/GeoSatz.h"
#include "werk/kornung/KornsummenlinieModell.h"
#include "werk/kornung/PlattigkeitBerechnung.h"
#include "werk/kornung/StofflZusammensetzung.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "common/Numbers.h"
#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/Blattverzeichnis.h"
#include "werk/pruefung/GespeicherteBewertung.h"

namespace kalmora {

namespace {

// The fines the frost test adds to its mean 3: the grading's as its dialog computes them from the
// stored masses; none where it refuses the grading or has none (the stored
// KORNSUMMENLINIE_KLEINER0063 is a cache of an earlier OK, never read).
std::string FeinanteilAus(const std::optional<GespeicherteKornung>& kornung) {
  return kornung ? kornung->feinanteil : std::string();
}

// A record nothing could read: its per-regulation verdicts dropped, where asked, and where it has any.
void OhneUrteil(CLaborNr& nr, const std::string& key, const VorschriftenListe& vorschriften,
                UnlesbareUrteile unlesbar) {
  if (unlesbar != UnlesbareUrteile::OhneUrteil) return;
  bool entfernt = false;
  for (const VORSCHRIFT& v : vorschriften) {
    const std::string schluessel = v.ID + "#" + key;
    if (nr.Wert(schluessel).empty()) continue;
    nr.EntferneWert(schluessel);
    entfernt = true;
  }
  if (entfernt || !nr.Wert(key + "_ROT_GRUEN_STATUS").empty()) nr.SetzeRotGruenStatus(key, "9");
}

// Whether test `nummer`'s result takes a value of another record of the lab number: the frost
// tests add the grading's fines to their mean 3.
bool NimmtDieKornung(int nummer) { return SuchePruefDeskriptor(nummer).zusatzeingabe == Zusatzeingabe::kDatumsText; }

void BeurteilePruefungen(CLaborNr& nr, const CMaterialDaten* material, const VorschriftenListe& vorschriften,
                         const std::string& feinanteil, UnlesbareUrteile unlesbar, bool nurDieDerKornung = false) {
  // The tests the hub lists; the hidden ones have no result of their own.
  for (const int nummer : PruefverfahrenReihenfolge) {
    const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(nummer);
    if (eintrag.code.empty() || eintrag.IstVersteckt()) continue;
    if (nurDieDerKornung && !NimmtDieKornung(nummer)) continue;
    const std::string key = "PC_" + std::string(eintrag.code);
    const std::optional<PruefErgebnis> neu =
        BeurteileGespeichertesErgebnis(nummer, nr.Wert(key), material, vorschriften, feinanteil,
                                       {{"PC_PROCTOR_DATA", nr.Wert("PC_PROCTOR_DATA")},
                                        {key + "_BERECHNUNG", nr.Wert(key + "_BERECHNUNG")},
                                        {key + "_BERECHNUNG1", nr.Wert(key + "_BERECHNUNG1")},
                                        {key + "_BERECHNUNG2", nr.Wert(key + "_BERECHNUNG2")}});
    if (neu)
      nr.UebernehmeErgebnis(key, neu->ergebnis, neu->proVorschrift, neu->status);
    else
      OhneUrteil(nr, key, vorschriften, unlesbar);
  }
}

void BeurteileGeoPruefungen(CLaborNr& nr, const CMaterialDaten* material, const VorschriftenListe& vorschriften,
                            UnlesbareUrteile unlesbar) {
  for (const HubKnopf knopf : kGeoKnoepfe) {
    const PRUEFDESKRIPTOR* d = SucheGeoDeskriptor(knopf);
    if (d == nullptr) continue;
    const std::string key(d->geo.StatusSchluessel());
    const std::string satz = nr.Wert(key);
    if (SucheGeoSatzAufbau(d->nummer) == nullptr) {
      // The constituents: the record as their dialog stores it, with its verdict digits judged again.
      if (const std::optional<StofflBeurteilung> stoffl = BeurteileStofflSatz(satz, material, &vorschriften))
        nr.UebernehmeErgebnis(key, stoffl->satz, stoffl->ergebnisListe, stoffl->status);
      else
        OhneUrteil(nr, key, vorschriften, unlesbar);
      continue;
    }
    // The texts the dialog keeps beside its record (the sheets' raw data and flags).
    KeyValueMap nebenwerte;
    for (const std::string_view text : d->geo.texte)
      if (!text.empty()) nebenwerte[std::string(text)] = nr.Wert(std::string(text));
    // A value an older build took from a sheet that gives none is judged as no value.
    const std::size_t wertEnde = satz.find('@');
    const bool veraltet = wertEnde != std::string::npos && !VeralteterGeoWert(d->nummer, satz, nebenwerte).empty();
    const std::optional<GeoBeurteilung> neu =
        BeurteileGeoSatz(d->nummer, veraltet ? satz.substr(wertEnde) : satz, material, vorschriften, nebenwerte);
    // The record stays as stored; each regulation gets it as the dialog would store it.
    if (neu)
      nr.UebernehmeErgebnis(key, satz, neu->ergebnisListe, neu->status);
    else
      OhneUrteil(nr, key, vorschriften, unlesbar);
  }
}

// As the grading dialog judges the stored record.
void BeurteileKornsummenlinie(CLaborNr& nr, const CMaterialDaten& material, const VorschriftenListe& vorschriften,
                              const NennkornsiebMap* nennkornsiebe, const std::optional<GespeicherteKornung>& g) {
  if (nr.Wert("KORNSUMMENLINIE").empty()) return;
  // A grading the dialog refuses is stored as the dialog stores one without a result: the
  // requirements without a value, not judged.
  Siebzeilen ohneErgebnis;
  ohneErgebnis.massen.assign(CKornsummenlinieModell::kZeilen, "");
  ohneErgebnis.anteile = ohneErgebnis.massen;
  ohneErgebnis.durchgaenge = ohneErgebnis.massen;
  const KornBeurteilung b =
      g ? g->beurteilung : BeurteileKornung(ohneErgebnis, &material, &vorschriften, nennkornsiebe, false);
  // Filed as the hub files the dialog's key list.
  for (int i = 0;; ++i) {
    const std::string gruppe = GetBracketGroup(b.ergebnisText, '[', ']', i);
    if (gruppe.empty()) break;
    const std::size_t gleich = gruppe.find('=');
    if (gleich == std::string::npos || gleich == 0) continue;
    nr.SetzeWert(gruppe.substr(0, gleich), gruppe.substr(gleich + 1));
  }
  nr.SetzeRotGruenStatus("KORNSUMMENLINIE", b.status);
}

void Beurteile(CLaborNr& nr, const NennkornsiebMap* nennkornsiebe, UnlesbareUrteile unlesbar, bool mitKornung,
               bool mitStatusTexten) {
  const CMaterialDaten* material = nr.HoleMaterial();
  if (material == nullptr) return;
  const VorschriftenListe& vorschriften = *nr.HoleVorschriften();
  const std::optional<GespeicherteKornung> kornung = BeurteileGespeicherteKornung(
      nr.Wert("KORNSUMMENLINIE"), nr.Wert("KORNSUMMENLINIE_HATDATEN"), *material, &vorschriften, nennkornsiebe);
  BeurteilePruefungen(nr, material, vorschriften, FeinanteilAus(kornung), unlesbar);
  BeurteileGeoPruefungen(nr, material, vorschriften, unlesbar);
  if (mitKornung) BeurteileKornsummenlinie(nr, *material, vorschriften, nennkornsiebe, kornung);
  if (!mitStatusTexten) return;
  // The list draws the geometric status as stored; a record without one keeps showing none.
  if (!nr.Wert("STATUS_GEO_V2").empty() || !nr.Wert("STATUS_GEO").empty())
    nr.SetzeWert("STATUS_GEO_V2", BildeGeoStatus(nr));
  if (!nr.Wert("STATUS_PCFS_V2").empty()) nr.SetzeWert("STATUS_PCFS_V2", nr.ErzeugeStatusTextAlle());
}

}  // namespace

void BeurteileErgebnisseNeu(CLaborNr& nr, const NennkornsiebMap* nennkornsiebe, UnlesbareUrteile unlesbar) {
  Beurteile(nr, nennkornsiebe, unlesbar, true, true);
}

void BeurteileErgebnisseBeimOeffnen(CLaborNr& nr, const NennkornsiebMap* nennkornsiebe) {
  Beurteile(nr, nennkornsiebe, UnlesbareUrteile::Behalten, true, false);
}

std::string VeralteterGeoWert(int pruefNr, std::string_view satz, const KeyValueMap& nebenwerte) {
  const std::string wert = Trim(EinzelwertAusSatz(satz));
  if (wert.empty()) return {};
  if (pruefNr == GeoPruefNummer(HubKnopf::Muschelschalengehalt)) {
    // The raw data keep the share the sheet showed beside its masses.
    const std::string roh = ValueOr(nebenwerte, "MUSCHELSCHALENGEHALT_BERECHNUNG");
    const std::optional<BlattBeschreibung> blatt = SucheBlattBeschreibung("C_B_PCDlg_Muschelgehalt", pruefNr, 0);
    if (!blatt || roh.empty() || !RohdatenLesbar(*blatt, roh)) return {};
    const EinzelberechnungsAusgabe gegeben = RechneRohdaten(*blatt, roh);
    if (!gegeben.keinErgebnis &&
        std::any_of(gegeben.werte.begin(), gegeben.werte.end(), [](const std::string& w) { return !Trim(w).empty(); }))
      return {};
    const BlattWerte zellen = LeseRohdaten(*blatt, roh);
    for (const std::string& id : blatt->einzelwerte) {
      const std::optional<double> vomBlatt = ReadTypedNumber(Trim(ZellText(zellen, id)));
      const std::optional<double> gespeichert = ReadTypedNumber(wert);
      if (vomBlatt && gespeichert && *vomBlatt == *gespeichert) return wert;
    }
    return {};
  }
  if (pruefNr == GeoPruefNummer(HubKnopf::Plattigkeit)) {
    if (ValueOr(nebenwerte, "PLATTIGKEITSKENNZAHL_B_BOOL") != "1") return {};
    PlattigkeitBlatt blatt = LesePlattigkeit(ValueOr(nebenwerte, "PLATTIGKEITSKENNZAHL_B"));
    bool eingegeben = false;
    for (int i = 0; i < kPlattigkeitZeilen; ++i) {
      const auto z = static_cast<std::size_t>(i);
      eingegeben = eingegeben || !Trim(blatt.r[z]).empty() || !Trim(blatt.m[z]).empty();
    }
    if (!eingegeben) return {};
    BerechnePlattigkeit(blatt);
    return blatt.fi.empty() ? wert : std::string();
  }
  return {};
}

void BeurteileNutzerDerKornungNeu(CLaborNr& nr, const NennkornsiebMap* nennkornsiebe) {
  const CMaterialDaten* material = nr.HoleMaterial();
  if (material == nullptr) return;
  BeurteilePruefungen(nr, material, *nr.HoleVorschriften(), FeinanteilDerKornung(nr, nennkornsiebe),
                      UnlesbareUrteile::Behalten, true);
}

std::string FeinanteilDerKornung(const CLaborNr& nr, const NennkornsiebMap* nennkornsiebe) {
  const CMaterialDaten* material = nr.HoleMaterial();
  if (material == nullptr) return {};
  return FeinanteilAus(BeurteileGespeicherteKornung(nr.Wert("KORNSUMMENLINIE"), nr.Wert("KORNSUMMENLINIE_HATDATEN"),
                                                    *material, nr.HoleVorschriften(), nennkornsiebe));
}

std::unique_ptr<CLaborNr> BeurteilteKopie(const CLaborNr& nr, const NennkornsiebMap* nennkornsiebe) {
  auto kopie = std::make_unique<CLaborNr>();
  kopie->StelleWiederHer(nr.HoleStand());
  Beurteile(*kopie, nennkornsiebe, UnlesbareUrteile::OhneUrteil, true, true);
  return kopie;
}

}  // namespace kalmora
