#include "werk/labnr/HubDispatch.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/labnr/LaborNr.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"

namespace {

std::string Wert(const CLaborNr& nr, const std::string& key) { return nr.Wert(key); }

// Zero-padded decimal ("%0*d").
std::string Ziffern(int wert, int stellen) {
  std::string text = kalmora::FormatInt(wert < 0 ? -wert : wert);
  if (static_cast<int>(text.size()) < stellen) text.insert(0, static_cast<std::size_t>(stellen) - text.size(), '0');
  return wert < 0 ? "-" + text : text;
}

bool IstBoolSchluessel(const std::string& key) { return kalmora::EndsWith(key, "_BOOL"); }

// Gives the record back exactly the values it held before.
void StelleWerteWiederHer(CLaborNr& nr, const kalmora::KeyValueMap& vorher) {
  const kalmora::KeyValueMap jetzt = nr.Werte();
  for (const auto& [key, wert] : jetzt) {
    if (vorher.count(key) == 0) nr.EntferneWert(key);
  }
  for (const auto& [key, wert] : vorher) nr.SetzeWert(key, wert);
}

}  // namespace

PruefDialogWahl WaehlePruefDialog(int nr, const std::string& key) {
  PruefDialogWahl w;
  w.pruefNr = nr;
  const std::string b = key + "_BERECHNUNG";
  switch (nr) {
    case 52:
      w.art = PruefDialogArt::Affinitaet;
      w.dialogId = 171;
      w.pruefNr = 0;
      w.mitHub = false;
      break;
    case 10:
      w.art = PruefDialogArt::Proctor;
      w.dialogId = 174;
      w.pruefNr = 0;
      w.mitHub = false;
      w.texte = {"PC_PROCTOR_DATA", "PC_PROCTOR_DIA"};
      break;
    case 11:
      w.art = PruefDialogArt::Cbr;
      w.dialogId = 184;
      break;
    case 7:
    case 8:
      w.art = PruefDialogArt::DreiRohWasser;
      w.dialogId = 181;
      w.texte = {b};
      break;
    case 92:
      w.art = PruefDialogArt::ABeachafFueller;
      w.dialogId = 5004;
      break;
    case 83:
    case 99:
    case 100:
      w.art = PruefDialogArt::Schuettelabrieb;
      w.dialogId = 182;
      w.flag = nr != 99;
      w.texte = {b + "1", b + "2"};
      break;
    case 47:
    case 51:
      w.art = PruefDialogArt::WiderstandFrost;
      w.dialogId = 172;
      w.texte = {b + "1", b + "2"};
      w.datumsText = true;
      break;
    case 42:
      w.art = PruefDialogArt::WiderstandFrostSts;
      w.dialogId = 207;
      w.texte = {b};
      w.datumsText = true;
      break;
    case 78:
      w.art = PruefDialogArt::StabiIndexFueller;
      w.dialogId = 5027;
      break;
    case 70:
    case 69:
    case 61:
    case 62:
    case 98:
      w.art = PruefDialogArt::JaNein;
      w.dialogId = 176;
      break;
    case 64:
    case 65:
      w.art = PruefDialogArt::Alkali;
      w.dialogId = 177;
      w.auswaagen = nr == 64;
      break;
    case 17:
    case 22:
    case 19:
    case 24:
    case 27:
    case 30:
      w.art = PruefDialogArt::LaSz;
      w.dialogId = 170;
      w.partnerNr = nr - 1;
      w.texte = {b, b + "1", b + "2"};
      w.nurNichtLeereZurueck = true;
      break;
    case 12:
      w.art = PruefDialogArt::Std2Klassen;
      w.dialogId = 5042;
      w.partnerNr = 13;
      w.texte = {b};
      w.nurNichtLeereZurueck = true;
      break;
    default:
      w.art = PruefDialogArt::Standard;
      w.dialogId = 145;
      w.texte = {b};
      if (nr == 20 || nr == 28) w.texte.push_back(b + "_KORNFORM");
      w.nurNichtLeereZurueck = true;
      break;
  }
  return w;
}

std::string_view LeseCode(HubKnopf knopf) {
  switch (knopf) {
    case HubKnopf::Fliesskoeffizient: return "FLIESSKOEFF";
    case HubKnopf::Plattigkeit: return "KORNFORM_PLATT";
    case HubKnopf::Kornform: return "KORNFORM_KORNFORM";
    case HubKnopf::Bruchflaechigkeit: return "BRUCHFLAECHIGKEIT";
    case HubKnopf::Muschelschalengehalt: return "MUSCHELSCHALENGEHALT";
    case HubKnopf::StofflZusammensetzung: return "STOFFL_ZUSAMMENSETZUNG";
    default: return {};
  }
}

std::string_view StatusSchluessel(HubKnopf knopf) {
  switch (knopf) {
    case HubKnopf::Allgemeines: return "ALLGEMEINES";
    case HubKnopf::Korngroessenverteilung: return "KORNSUMMENLINIE";
    case HubKnopf::Fliesskoeffizient: return "FLIESSKOEFFIZIENT";
    case HubKnopf::Plattigkeit: return "PLATTIGKEITSKENNZAHL";
    case HubKnopf::Kornform: return "KORNFORM";
    case HubKnopf::Bruchflaechigkeit: return "BRUCHFLAECHIGKEIT";
    case HubKnopf::Muschelschalengehalt: return "MUSCHELSCHALENGEHALT";
    case HubKnopf::StofflZusammensetzung: return "STOFFL_ZUSAMMENSETZUNG";
    case HubKnopf::Bemerkung: return {};
  }
  return {};
}

std::vector<std::string> GeoTexte(HubKnopf knopf) {
  switch (knopf) {
    case HubKnopf::Kornform: return {"KORNFORM", "KORNFORM_B", "KORNFORM_B_BOOL"};
    case HubKnopf::Plattigkeit:
      return {"PLATTIGKEITSKENNZAHL", "PLATTIGKEITSKENNZAHL_B", "PLATTIGKEITSKENNZAHL_B_BOOL"};
    case HubKnopf::Bruchflaechigkeit:
      return {"BRUCHFLAECHIGKEIT", "BRUCHFLAECHIGKEIT_B1", "BRUCHFLAECHIGKEIT_B2", "BRUCHFLAECHIGKEIT_B1_BOOL",
              "BRUCHFLAECHIGKEIT_B2_BOOL"};
    case HubKnopf::Fliesskoeffizient: return {"FLIESSKOEFFIZIENT"};
    case HubKnopf::Muschelschalengehalt: return {"MUSCHELSCHALENGEHALT", "MUSCHELSCHALENGEHALT_BERECHNUNG"};
    case HubKnopf::StofflZusammensetzung: return {"STOFFL_ZUSAMMENSETZUNG"};
    default: return {};
  }
}

int GeoPruefNr(HubKnopf knopf) {
  switch (knopf) {
    case HubKnopf::Fliesskoeffizient: return 237;
    case HubKnopf::Plattigkeit: return 238;
    case HubKnopf::Kornform: return 239;
    case HubKnopf::Bruchflaechigkeit: return 240;
    case HubKnopf::Muschelschalengehalt: return 241;
    case HubKnopf::StofflZusammensetzung: return 242;
    default: return 0;
  }
}

bool IstGueltig(const Datum& datum) {
  if (datum.jahr < 1 || datum.jahr > 9999) return false;
  const std::chrono::year_month_day ymd{std::chrono::year(datum.jahr),
                                        std::chrono::month(static_cast<unsigned>(datum.monat < 0 ? 0 : datum.monat)),
                                        std::chrono::day(static_cast<unsigned>(datum.tag < 0 ? 0 : datum.tag))};
  return datum.monat >= 1 && datum.monat <= 12 && datum.tag >= 1 && ymd.ok();
}

Datum Heute() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm lokal{};
  localtime_r(&jetzt, &lokal);
  return Datum{lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday};
}

HubListen BaueHubListen(const CLaborNr& nr, const IHubDialogFabrik& fabrik) {
  HubListen listen;
  std::size_t gruppe = 0;
  for (const int nummer : kalmora::PruefverfahrenReihenfolge) {
    const kalmora::PRUEFVERFAHREN& eintrag = kalmora::SuchePruefverfahren(nummer);
    if (eintrag.IstVersteckt()) continue;
    if (nummer == 40) gruppe = 1;
    if (nummer == 54) gruppe = 2;
    if (nummer == 74) gruppe = 3;
    if (nummer == 94) gruppe = 4;
    HubZeile zeile;
    zeile.zeile = kalmora::FormatierePruefverfahren(eintrag);
    zeile.nummer = nummer;
    const std::string key = "PC_" + std::string(eintrag.code);
    zeile.status = nr.IstEintragRelevant(eintrag) ? nr.HoleRotGruenStatus(key) : -1;
    zeile.verfuegbar = fabrik.HatPruefDialog(WaehlePruefDialog(nummer, key).art);
    listen[gruppe].push_back(std::move(zeile));
  }
  return listen;
}

std::string LeseGeoSeitenIds(const CLaborNr& nr) {
  std::string ids = " ";
  const CMaterialDaten* material = nr.HoleMaterial();
  for (const VORSCHRIFT& vorschrift : *nr.HoleVorschriften()) {
    if (material != nullptr) ids += material->HoleVorschriftWert(vorschrift.ID, "GEOSEITE_IDS");
    ids += ' ';
  }
  return ids;
}

bool GeoIdsEnthalten(std::string_view geoIds, std::string_view code) {
  if (code.empty()) return false;
  const std::string gesucht = " " + std::string(code) + " ";
  return geoIds.find(gesucht) != std::string_view::npos;
}

std::string GeoDialogTitel(int pruefNr, std::string_view hubTitel) {
  const kalmora::PRUEFVERFAHREN& eintrag = kalmora::SuchePruefverfahren(pruefNr);
  std::string titel(eintrag.kurzname);
  if (!eintrag.norm.empty()) titel += " " + std::string(eintrag.norm);
  if (!eintrag.einheit.empty()) titel += " [" + std::string(eintrag.einheit) + "]";
  titel += " :  ";
  titel += hubTitel;
  return titel;
}

std::string HubTitel(const CLaborNr& nr) {
  return "[" + Wert(nr, "LABORNUMMER") + "] " + Wert(nr, "MATERIALBEZEICHNUNG");
}

CHubDispatch::CHubDispatch(CLaborNr& nr, IHubDialogFabrik& fabrik) : m_nr(nr), m_fabrik(fabrik) {}

void CHubDispatch::Oeffne() {
  m_geoIds = LeseGeoSeitenIds(m_nr);
  m_altModus = false;
  AktualisiereGeoStatus();
  m_gespeicherterGeoStatus = Wert(m_nr, "STATUS_GEO_V2");
  m_gespeicherterPruefStatus = Wert(m_nr, "STATUS_PCFS_V2");
}

bool CHubDispatch::IstGefordert(HubKnopf knopf) const {
  const std::string_view code = LeseCode(knopf);
  return code.empty() || GeoIdsEnthalten(m_geoIds, code);
}

bool CHubDispatch::IstKnopfAktiv(HubKnopf knopf) const {
  if (!m_fabrik.HatKnopfDialog(knopf)) return false;
  return IstGefordert(knopf) || m_altModus;
}

bool CHubDispatch::IstNurLesend(std::string_view code) const { return m_altModus && !GeoIdsEnthalten(m_geoIds, code); }

const std::string& CHubDispatch::AktualisiereGeoStatus() {
  m_geoStatus.clear();
  for (std::size_t i = 0; i < kStatusKnoepfe.size(); ++i) {
    const HubKnopf knopf = kStatusKnoepfe[i];
    m_geoIcons[i] = -1;
    // Counted by the material's requirements, not by Alt: the stored text must not depend on
    // whether Alt happened to be held.
    if (!IstGefordert(knopf)) continue;
    int s = m_nr.HoleRotGruenStatus(std::string(StatusSchluessel(knopf)));
    int icon = (s == 4 || (s >= 0 && s <= 3)) ? s : 3;
    if (knopf == HubKnopf::Bruchflaechigkeit && m_nr.HoleMaterial() != nullptr) {
      for (const VORSCHRIFT& vorschrift : *m_nr.HoleVorschriften()) {
        const std::string kat = m_nr.HoleMaterial()->HoleVorschriftWert(vorschrift.ID, "BRUCHFLAECHIGKEIT_KAT");
        if (kat.find("ohne Prüfung") != std::string::npos) {
          m_nr.SetzeRotGruenStatus("BRUCHFLAECHIGKEIT", "1");
          s = 1;
          icon = 1;
          break;
        }
      }
    }
    m_geoStatus += kalmora::FormatInt(s);
    m_geoIcons[i] = icon;
  }
  return m_geoStatus;
}

HubErgebnis CHubDispatch::Ergebnis(const kalmora::KeyValueMap& vorher, const kalmora::FileResult& geschrieben) {
  if (geschrieben.ok) return HubErgebnis::Gespeichert;
  StelleWerteWiederHer(m_nr, vorher);
  if (m_melde) m_melde(geschrieben);
  return HubErgebnis::Schreibfehler;
}

HubErgebnis CHubDispatch::Schreibe(const kalmora::KeyValueMap& vorher) {
  return Ergebnis(vorher, m_nr.SchreibeDatei(m_schreiber));
}

HubErgebnis CHubDispatch::OeffnePruefung(const std::string& zeile, int status, bool alt) {
  bool nurLesen = false;
  if (status == -1) {
    if (!alt) return HubErgebnis::Nichts;
    nurLesen = true;
  }
  const std::string key = kalmora::GetField(zeile, '|', 3);
  const int nummer = kalmora::ParseInt(kalmora::GetField(zeile, '|', 2));
  const PruefDialogWahl wahl = WaehlePruefDialog(nummer, key);
  std::unique_ptr<IPruefDialog> dialog = m_fabrik.ErzeugePruefDialog(wahl);
  if (!dialog) return HubErgebnis::Nichts;

  PruefDialogEingabe eingabe;
  eingabe.zeile = zeile;
  eingabe.schluessel = key;
  eingabe.nurLesen = nurLesen;
  eingabe.ergebnis = Wert(m_nr, key);
  eingabe.material = m_nr.HoleMaterial();
  eingabe.vorschriften = m_nr.HoleVorschriften();
  for (const std::string& text : wahl.texte) eingabe.texte[text] = Wert(m_nr, text);
  if (wahl.datumsText) eingabe.datumsText = "?datum?|" + Wert(m_nr, "KORNSUMMENLINIE_KLEINER0063");
  if (wahl.auswaagen) eingabe.auswaagen = m_nr.HoleAuswaagen();

  PruefDialogAusgabe ausgabe;
  const bool ok = dialog->Ausfuehren(eingabe, ausgabe);
  // A dialog opened read-only never hands back a result, however it ended.
  if (nurLesen) return HubErgebnis::NurGelesen;
  if (!ok) return HubErgebnis::Abgebrochen;

  const kalmora::KeyValueMap vorher = m_nr.Werte();
  for (const std::string& text : wahl.texte) {
    const std::string wert = kalmora::ValueOr(ausgabe.texte, text);
    if (!wahl.nurNichtLeereZurueck || !wert.empty()) m_nr.SetzeWert(text, wert);
  }
  return Ergebnis(vorher,
                  m_nr.SpeichereErgebnis(key, ausgabe.ergebnis, ausgabe.ergebnisListe, ausgabe.status, m_schreiber));
}

HubErgebnis CHubDispatch::OeffneGeoDialog(HubKnopf knopf) {
  const std::vector<std::string> texte = GeoTexte(knopf);
  if (texte.empty()) return HubErgebnis::Nichts;
  const bool nurLesen = IstNurLesend(LeseCode(knopf));
  std::unique_ptr<IGeoDialog> dialog = m_fabrik.ErzeugeGeoDialog(knopf, nurLesen);
  if (!dialog) return HubErgebnis::Nichts;

  GeoDialogEingabe eingabe;
  eingabe.nurLesen = nurLesen;
  for (const std::string& text : texte) {
    if (IstBoolSchluessel(text))
      eingabe.flags[text] = Wert(m_nr, text) == "1";
    else
      eingabe.texte[text] = Wert(m_nr, text);
  }
  eingabe.material = m_nr.HoleMaterial();
  eingabe.vorschriften = m_nr.HoleVorschriften();

  GeoDialogAusgabe ausgabe;
  const bool ok = dialog->Ausfuehren(eingabe, ausgabe);
  if (nurLesen) return HubErgebnis::NurGelesen;
  if (!ok) return HubErgebnis::Abgebrochen;

  const kalmora::KeyValueMap vorher = m_nr.Werte();
  for (const std::string& text : texte) {
    if (IstBoolSchluessel(text)) {
      const auto it = ausgabe.flags.find(text);
      m_nr.SetzeWert(text, it != ausgabe.flags.end() && it->second ? "1" : "0");
    } else {
      m_nr.SetzeWert(text, kalmora::ValueOr(ausgabe.texte, text));
    }
  }
  // The record key is the first key text; the result store files the per-regulation values and
  // the status under it and writes the file.
  const std::string key(StatusSchluessel(knopf));
  const HubErgebnis ergebnis = Ergebnis(
      vorher, m_nr.SpeichereErgebnis(key, Wert(m_nr, key), ausgabe.ergebnisListe, ausgabe.status, m_schreiber));
  if (ergebnis == HubErgebnis::Gespeichert) AktualisiereGeoStatus();
  return ergebnis;
}

HubErgebnis CHubDispatch::OeffneKornsummenlinie() {
  std::unique_ptr<IKornsummenlinieDialog> dialog = m_fabrik.ErzeugeKornsummenlinieDialog();
  if (!dialog) return HubErgebnis::Nichts;

  KornsummenlinieEingabe eingabe;
  eingabe.kornsummenlinie = Wert(m_nr, "KORNSUMMENLINIE");
  eingabe.kennwertAuswahl = Wert(m_nr, "KORNSUMMENLINIE_KENNWERTAUSWAHL");
  eingabe.material = m_nr.HoleMaterial();
  eingabe.vorschriften = m_nr.HoleVorschriften();

  KornsummenlinieAusgabe ausgabe;
  if (!dialog->Ausfuehren(eingabe, ausgabe)) return HubErgebnis::Abgebrochen;

  const kalmora::KeyValueMap vorher = m_nr.Werte();
  m_nr.SetzeWert("KORNSUMMENLINIE", ausgabe.kornsummenlinie);
  m_nr.SetzeWert("KORNSUMMENLINIE_KENNWERTE", ausgabe.kennwerte);
  m_nr.SetzeWert("KORNSUMMENLINIE_KENNWERTAUSWAHL", ausgabe.kennwertAuswahl);
  m_nr.SetzeWert("KORNSUMMENLINIE_HATDATEN", ausgabe.daten.empty() ? "[0]" : "[1]");
  m_nr.SetzeWert("STS_TABELLE", ausgabe.stsTabelle);
  for (const auto& [id, text] : ausgabe.dreiecke) m_nr.SetzeWert(id + "#KORNSUMMENLINIE_DREIECKE", text);
  for (int i = 0;; ++i) {
    const std::string gruppe = kalmora::GetBracketGroup(ausgabe.schluesselListe, '[', ']', i);
    if (gruppe.empty()) break;
    const std::size_t gleich = gruppe.find('=');
    // A group without a name would file its text under the empty key: a line "=..." in the file.
    if (gleich == std::string::npos || gleich == 0) continue;
    m_nr.SetzeWert(gruppe.substr(0, gleich), gruppe.substr(gleich + 1));
  }
  m_nr.SetzeWert("KORNSUMMENLINIE_KLEINER0063", ausgabe.kleiner0063);
  m_nr.SetzeRotGruenStatus("KORNSUMMENLINIE", ausgabe.status);
  const HubErgebnis ergebnis = Schreibe(vorher);
  if (ergebnis == HubErgebnis::Gespeichert) AktualisiereGeoStatus();
  return ergebnis;
}

HubErgebnis CHubDispatch::OeffneAllgemeines(bool recyclingWerk) {
  std::unique_ptr<IAllgemeinesDialog> dialog = m_fabrik.ErzeugeAllgemeinesDialog();
  if (!dialog) return HubErgebnis::Nichts;

  AllgemeinesDaten daten;
  const std::string datum = Wert(m_nr, "PROBENAHME_DATUM");
  if (datum.size() == 8)
    daten.probenahme = Datum{kalmora::ParseInt(kalmora::Left(datum, 4)), kalmora::ParseInt(kalmora::Mid(datum, 4, 2)),
                             kalmora::ParseInt(kalmora::Right(datum, 2))};
  if (!IstGueltig(daten.probenahme)) daten.probenahme = m_heute ? m_heute() : Heute();
  daten.stelle = Wert(m_nr, "PROBENAHME_STELLE");
  daten.deklaration = Wert(m_nr, "DEKLARATION");
  daten.wiederholung = Wert(m_nr, "WIEDERHOLUNGSPRUEFUNG") == "1";
  daten.recyclingWerk = recyclingWerk;
  if (!dialog->Ausfuehren(daten)) return HubErgebnis::Abgebrochen;

  const kalmora::KeyValueMap vorher = m_nr.Werte();
  const Datum& d = daten.probenahme;
  m_nr.SetzeWert("PROBENAHME_DATUM", Ziffern(d.jahr, 4) + Ziffern(d.monat, 2) + Ziffern(d.tag, 2));
  m_nr.SetzeWert("PROBENAHME_JAHR", Ziffern(d.jahr % 100, 2));
  m_nr.SetzeWert("PROBENAHME_STELLE", daten.stelle);
  m_nr.SetzeWert("DEKLARATION", daten.deklaration);
  m_nr.SetzeWert("WIEDERHOLUNGSPRUEFUNG", daten.wiederholung ? "1" : "0");
  m_nr.SetzeRotGruenStatus("ALLGEMEINES", daten.status);
  const HubErgebnis ergebnis = Schreibe(vorher);
  if (ergebnis == HubErgebnis::Gespeichert) AktualisiereGeoStatus();
  return ergebnis;
}

HubErgebnis CHubDispatch::OeffneBemerkung() {
  std::unique_ptr<IBemerkungDialog> dialog = m_fabrik.ErzeugeBemerkungDialog();
  if (!dialog) return HubErgebnis::Nichts;
  std::string text = Wert(m_nr, "GEO_BEMERKUNG");
  if (!dialog->Ausfuehren(text)) return HubErgebnis::Abgebrochen;
  const kalmora::KeyValueMap vorher = m_nr.Werte();
  m_nr.SetzeWert("GEO_BEMERKUNG", text);
  return Schreibe(vorher);
}

HubErgebnis CHubDispatch::SetzeEingabeKomplett(bool komplett) {
  const kalmora::KeyValueMap vorher = m_nr.Werte();
  m_nr.SetzeWert("BOOL_EINGABE_KOMPLETT", komplett ? "1" : "0");
  return Schreibe(vorher);
}

HubErgebnis CHubDispatch::Schliesse() {
  const std::string pruefStatus = m_nr.ErzeugeStatusTextAlle();
  if (m_geoStatus == m_gespeicherterGeoStatus && pruefStatus == m_gespeicherterPruefStatus) return HubErgebnis::Nichts;
  const kalmora::KeyValueMap vorher = m_nr.Werte();
  m_nr.SetzeWert("STATUS_GEO_V2", m_geoStatus);
  m_nr.SetzeWert("STATUS_PCFS_V2", pruefStatus);
  const HubErgebnis ergebnis = Schreibe(vorher);
  if (ergebnis == HubErgebnis::Gespeichert) {
    m_gespeicherterGeoStatus = m_geoStatus;
    m_gespeicherterPruefStatus = pruefStatus;
  }
  return ergebnis;
}
