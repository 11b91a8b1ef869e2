/*
 * Connects a lab-number record to the hub's dialogs. The free functions map test numbers and hub
 * buttons to catalogue descriptors, build the list rows and build the geo status digits.
 * CHubDispatch opens one dialog at a time through IHubDialogFabrik, hands it values read from the
 * record and writes the dialog's output back through AendereUndSpeichere. Oeffne must run first:
 * it judges the results, reads the page IDs into m_geoIds and records the stored status texts that
 * Schliesse later compares with.
 */
#include "werk/labnr/HubDispatch.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/labnr/AendereUndSpeichere.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/kornung/StofflZusammensetzung.h"

namespace kalmora {

namespace {

std::string Wert(const CLaborNr& nr, const std::string& key) { return nr.Wert(key); }

// Zero-padded decimal ("%0*d").
std::string Ziffern(int wert, int stellen) { return kalmora::FormatIntZeroPadded(wert, stellen); }

// Keys ending in "_BOOL" go to geo dialogs as flags and are written back as "1" or "0".
bool IstBoolSchluessel(const std::string& key) { return kalmora::EndsWith(key, "_BOOL"); }

}  // namespace

// pruefNr is the test number only when the descriptor asks for it, else 0. A raw-data text
// starting with '_' is a suffix appended to the key, e.g. key "PC_X" and text "_A" give "PC_X_A".
// Empty texts are dropped.
PruefDialogWahl WaehlePruefDialog(int nr, const std::string& key) {
  const kalmora::PRUEFDESKRIPTOR& d = kalmora::SuchePruefDeskriptor(nr);
  PruefDialogWahl w;
  w.art = d.dialog;
  w.dialogId = d.dialogId;
  w.pruefNr = d.mitPruefNr ? nr : 0;
  w.partnerNr = d.partner;
  w.flag = d.einzelSerie;
  w.mitHub = d.mitHub;
  for (const std::string_view text : d.rohdaten) {
    if (text.empty()) continue;
    w.texte.push_back(text.front() == '_' ? key + std::string(text) : std::string(text));
  }
  w.nurNichtLeereZurueck = d.rueckgabe == kalmora::RohdatenRueckgabe::kNurNichtLeer;
  w.datumsText = d.zusatzeingabe == kalmora::Zusatzeingabe::kDatumsText;
  w.auswaagen = d.zusatzeingabe == kalmora::Zusatzeingabe::kAuswaagen;
  return w;
}

// Gives an empty view for a button without a geo descriptor; IstGefordert counts an empty code as
// always required.
std::string_view LeseCode(HubKnopf knopf) {
  const kalmora::PRUEFDESKRIPTOR* d = kalmora::SucheGeoDeskriptor(knopf);
  return d != nullptr ? d->geo.code : std::string_view();
}

std::string_view StatusSchluessel(HubKnopf knopf) {
  if (const kalmora::PRUEFDESKRIPTOR* d = kalmora::SucheGeoDeskriptor(knopf)) return d->geo.StatusSchluessel();
  // The buttons of no catalogue test; the remark has no status.
  if (knopf == HubKnopf::Allgemeines) return "ALLGEMEINES";
  if (knopf == HubKnopf::Korngroessenverteilung) return "KORNSUMMENLINIE";
  return {};
}

std::vector<std::string> GeoTexte(HubKnopf knopf) {
  std::vector<std::string> texte;
  if (const kalmora::PRUEFDESKRIPTOR* d = kalmora::SucheGeoDeskriptor(knopf))
    for (const std::string_view text : d->geo.texte)
      if (!text.empty()) texte.emplace_back(text);
  return texte;
}

// Gives 0 for a button without a geo descriptor.
int GeoPruefNr(HubKnopf knopf) {
  const kalmora::PRUEFDESKRIPTOR* d = kalmora::SucheGeoDeskriptor(knopf);
  return d != nullptr ? d->nummer : 0;
}

// The year is bounded first so std::chrono::year gets an in-range value. A negative month or day
// is clamped to 0 only to build the object and is then rejected by the explicit checks. ymd.ok()
// rejects a day past the month's end, such as February 29 in a non-leap year.
bool IstGueltig(const Datum& datum) {
  if (datum.jahr < 1 || datum.jahr > 9999) return false;
  const std::chrono::year_month_day ymd{std::chrono::year(datum.jahr),
                                        std::chrono::month(static_cast<unsigned>(datum.monat < 0 ? 0 : datum.monat)),
                                        std::chrono::day(static_cast<unsigned>(datum.tag < 0 ? 0 : datum.tag))};
  return datum.monat >= 1 && datum.monat <= 12 && datum.tag >= 1 && ymd.ok();
}

// tm_year counts from 1900 and tm_mon from 0, hence the offsets.
Datum Heute() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm lokal{};
  localtime_r(&jetzt, &lokal);
  return Datum{lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday};
}

// Status 9 becomes kHubMarkeOhneUrteil when WertBeginntMitEins holds for the key; every other
// status passes through unchanged.
int HubMarke(const CLaborNr& nr, const std::string& key) {
  const int status = nr.HoleRotGruenStatus(key);
  return status == 9 && nr.WertBeginntMitEins(key) ? kHubMarkeOhneUrteil : status;
}

// Walks the tests in PruefverfahrenReihenfolge and skips hidden ones. A descriptor with a
// non-negative hubListe switches the target list, and the rows after it stay there until the next
// switch; rows before any switch go to list 0. status is -1 for entries not relevant to the
// record. verfuegbar says whether the factory can build the row's dialog.
HubListen BaueHubListen(const CLaborNr& nr, const IHubDialogFabrik& fabrik) {
  HubListen listen;
  std::size_t gruppe = 0;
  for (const int nummer : kalmora::PruefverfahrenReihenfolge) {
    const kalmora::PRUEFVERFAHREN& eintrag = kalmora::SuchePruefverfahren(nummer);
    if (eintrag.IstVersteckt()) continue;
    const int start = kalmora::SuchePruefDeskriptor(nummer).hubListe;
    if (start >= 0) gruppe = static_cast<std::size_t>(start);
    HubZeile zeile;
    zeile.zeile = kalmora::FormatierePruefverfahren(eintrag);
    zeile.nummer = nummer;
    const std::string key = "PC_" + std::string(eintrag.code);
    zeile.status = nr.IstEintragRelevant(eintrag) ? HubMarke(nr, key) : -1;
    zeile.verfuegbar = fabrik.HatPruefDialog(WaehlePruefDialog(nummer, key).art);
    listen[gruppe].push_back(std::move(zeile));
  }
  return listen;
}

// Builds a string framed by spaces: a leading space, then each regulation's GEOSEITE_IDS value
// followed by a space. For example, the values "A B" and "C" give " A B C ". Without material only
// the spaces remain. The framing lets GeoIdsEnthalten match whole codes.
std::string LeseGeoSeitenIds(const CLaborNr& nr) {
  std::string ids = " ";
  const CMaterialDaten* material = nr.HoleMaterial();
  for (const VORSCHRIFT& vorschrift : *nr.HoleVorschriften()) {
    if (material != nullptr) ids += material->HoleVorschriftWert(vorschrift.ID, "GEOSEITE_IDS");
    ids += ' ';
  }
  return ids;
}

// Whole-code match: " A " in " AB A " matches only the second entry, never the "A" inside "AB". An
// empty code is never contained.
bool GeoIdsEnthalten(std::string_view geoIds, std::string_view code) {
  if (code.empty()) return false;
  const std::string gesucht = " " + std::string(code) + " ";
  return geoIds.find(gesucht) != std::string_view::npos;
}

std::string HubTitel(const CLaborNr& nr) {
  return "[" + Wert(nr, "LABORNUMMER") + "] " + Wert(nr, "MATERIALBEZEICHNUNG");
}

namespace {

// Whether the material's regulations ask for the button's test (always for 1028, 1029, 1031).
bool IstGefordert(std::string_view geoIds, HubKnopf knopf) {
  const std::string_view code = LeseCode(knopf);
  return code.empty() || GeoIdsEnthalten(geoIds, code);
}

// True only when the Bruchflaechigkeit button is required, material exists and any regulation's
// BRUCHFLAECHIGKEIT_KAT text contains "ohne Prüfung".
bool BruchflaechigkeitOhnePruefung(const CLaborNr& nr, std::string_view geoIds) {
  if (!IstGefordert(geoIds, HubKnopf::Bruchflaechigkeit) || nr.HoleMaterial() == nullptr) return false;
  for (const VORSCHRIFT& vorschrift : *nr.HoleVorschriften()) {
    const std::string kat = nr.HoleMaterial()->HoleVorschriftWert(vorschrift.ID, "BRUCHFLAECHIGKEIT_KAT");
    if (kat.find("ohne Prüfung") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// This public form reads the page IDs itself; BildeGeoStatus calls the inner form so the IDs are
// read only once.
bool BruchflaechigkeitOhnePruefung(const CLaborNr& nr) {
  return BruchflaechigkeitOhnePruefung(nr, LeseGeoSeitenIds(nr));
}

// Builds one status per required button in kStatusKnoepfe order and joins them into one text. A
// button that is not required adds nothing to the text and gets icon -1.
std::string BildeGeoStatus(const CLaborNr& nr, std::array<int, kStatusKnoepfe.size()>* icons) {
  const std::string geoIds = LeseGeoSeitenIds(nr);
  const bool ohnePruefung = BruchflaechigkeitOhnePruefung(nr, geoIds);
  std::string status;
  for (std::size_t i = 0; i < kStatusKnoepfe.size(); ++i) {
    const HubKnopf knopf = kStatusKnoepfe[i];
    if (icons) (*icons)[i] = -1;
    // Counted by the material's requirements, not by Alt: the stored text must not depend on
    // whether Alt happened to be held.
    if (!IstGefordert(geoIds, knopf)) continue;
    int s = nr.HoleRotGruenStatus(std::string(StatusSchluessel(knopf)));
    // The icon is the status when it lies in 0..4 and 3 otherwise: status 9 is stored as "9" but
    // shown with icon 3.
    int icon = (s == 4 || (s >= 0 && s <= 3)) ? s : 3;
    if (knopf == HubKnopf::Bruchflaechigkeit && ohnePruefung) {
      s = 1;
      icon = 1;
    }
    // Constituents whose masses are all there but that no regulation judges (its requirement asks
    // for other classes than those stored): done, not untouched.
    if (knopf == HubKnopf::StofflZusammensetzung && s == 9 &&
        StofflErledigtOhneUrteil(Wert(nr, "STOFFL_ZUSAMMENSETZUNG"), nr.HoleMaterial(), nr.HoleVorschriften()))
      icon = kHubMarkeOhneUrteil;
    status += kalmora::FormatInt(s);
    if (icons) (*icons)[i] = icon;
  }
  return status;
}

// Holds references only, so the record and the factory must outlive the dispatcher.
CHubDispatch::CHubDispatch(CLaborNr& nr, IHubDialogFabrik& fabrik) : m_nr(nr), m_fabrik(fabrik) {}

// The verdict runs only on this object's first Oeffne; later calls only re-read the page IDs,
// leave Alt mode and rebuild the status. The stored texts are read after ErneuereGeoStatus, so a
// status computed here that differs from the stored one counts as unsaved when Schliesse runs.
void CHubDispatch::Oeffne() {
  if (!m_beurteilt) {
    // A stored verdict is a cache: the marks show what the stored values give against the
    // material. In memory; the record's next write (at the latest closing, when a status text
    // changed) takes it along.
    BeurteileErgebnisseBeimOeffnen(m_nr, m_nennkornsiebe);
    m_beurteilt = true;
  }
  m_geoIds = LeseGeoSeitenIds(m_nr);
  m_altModus = false;
  ErneuereGeoStatus();
  m_gespeicherterGeoStatus = Wert(m_nr, "STATUS_GEO_V2");
  m_gespeicherterPruefStatus = Wert(m_nr, "STATUS_PCFS_V2");
}

bool CHubDispatch::IstGefordert(HubKnopf knopf) const { return kalmora::IstGefordert(m_geoIds, knopf); }

// A button the factory cannot serve is never active. Otherwise it is active when required, or in
// Alt mode for any button.
bool CHubDispatch::IstKnopfAktiv(HubKnopf knopf) const {
  if (!m_fabrik.HatKnopfDialog(knopf)) return false;
  return IstGefordert(knopf) || m_altModus;
}

// Read-only applies only in Alt mode, to a button whose code is not among the page IDs.
bool CHubDispatch::IstNurLesend(std::string_view code) const { return m_altModus && !GeoIdsEnthalten(m_geoIds, code); }

bool CHubDispatch::BruchflaechigkeitOhnePruefung() const { return kalmora::BruchflaechigkeitOhnePruefung(m_nr); }

// Changes only the record in memory; no file is written here.
void CHubDispatch::SetzeBruchflaechigkeitOhnePruefungImSpeicher() {
  if (BruchflaechigkeitOhnePruefung())
    m_nr.SetzeRotGruenStatus(std::string(StatusSchluessel(HubKnopf::Bruchflaechigkeit)), "1");
}

// Refreshes m_geoStatus and m_geoIcons together from the record.
const std::string& CHubDispatch::AktualisiereGeoStatus() {
  m_geoStatus = BildeGeoStatus(m_nr, &m_geoIcons);
  return m_geoStatus;
}

void CHubDispatch::ErneuereGeoStatus() {
  SetzeBruchflaechigkeitOhnePruefungImSpeicher();
  AktualisiereGeoStatus();
}

// Every write goes through AendereUndSpeichere with the dispatcher's writer and report callback,
// so a failed write leaves the record as before and maps to Schreibfehler.
HubErgebnis CHubDispatch::Speichere(const std::function<void(CLaborNr&)>& aendere) {
  return AendereUndSpeichere(m_nr, aendere, m_schreiber, m_melde) ? HubErgebnis::Gespeichert
                                                                  : HubErgebnis::Schreibfehler;
}

// zeile is a '|'-separated row: field 2 holds the test number and field 3 the result key. Status
// -1 opens nothing unless alt is set, and then opens the dialog read-only.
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
  if (wahl.datumsText) eingabe.datumsText = "?datum?|" + FeinanteilDerKornung(m_nr, m_nennkornsiebe);
  if (wahl.auswaagen) eingabe.auswaagen = m_nr.HoleAuswaagen();

  PruefDialogAusgabe ausgabe;
  const bool ok = dialog->Ausfuehren(eingabe, ausgabe);
  // A dialog opened read-only never hands back a result, however it ended.
  if (nurLesen) return HubErgebnis::NurGelesen;
  if (!ok) return HubErgebnis::Abgebrochen;

  // A text handed back empty overwrites the stored one unless nurNichtLeereZurueck is set. The
  // texts, the result, its per-regulation values and the status all go into one write.
  return Speichere([&](CLaborNr& nr) {
    for (const std::string& text : wahl.texte) {
      const std::string wert = kalmora::ValueOr(ausgabe.texte, text);
      if (!wahl.nurNichtLeereZurueck || !wert.empty()) nr.SetzeWert(text, wert);
    }
    nr.UebernehmeErgebnis(key, ausgabe.ergebnis, ausgabe.proVorschrift, ausgabe.status);
  });
}

HubErgebnis CHubDispatch::OeffneGeoDialog(HubKnopf knopf) {
  const std::vector<std::string> texte = GeoTexte(knopf);
  // A button without descriptor texts opens nothing.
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

  const HubErgebnis ergebnis = Speichere([&](CLaborNr& nr) {
    for (const std::string& text : texte) {
      if (IstBoolSchluessel(text)) {
        const auto it = ausgabe.flags.find(text);
        // A flag missing from the output is written as "0".
        nr.SetzeWert(text, it != ausgabe.flags.end() && it->second ? "1" : "0");
      } else {
        nr.SetzeWert(text, kalmora::ValueOr(ausgabe.texte, text));
      }
    }
    // The record key is the first key text; the result store files the per-regulation values
    // and the status under it.
    const std::string key(StatusSchluessel(knopf));
    // The key's value is read from `nr` after the loop, so a key among the texts passes the value
    // just written.
    nr.UebernehmeErgebnis(key, Wert(nr, key), ausgabe.ergebnisListe, ausgabe.status);
  });
  if (ergebnis == HubErgebnis::Gespeichert) ErneuereGeoStatus();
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

  const HubErgebnis ergebnis = Speichere([&](CLaborNr& nr) {
    nr.SetzeWert("KORNSUMMENLINIE", ausgabe.kornsummenlinie);
    nr.SetzeWert("KORNSUMMENLINIE_KENNWERTE", ausgabe.kennwerte);
    nr.SetzeWert("KORNSUMMENLINIE_KENNWERTAUSWAHL", ausgabe.kennwertAuswahl);
    // "[1]" when the dialog handed back any data, "[0]" otherwise.
    nr.SetzeWert("KORNSUMMENLINIE_HATDATEN", ausgabe.daten.empty() ? "[0]" : "[1]");
    nr.SetzeWert("STS_TABELLE", ausgabe.stsTabelle);
    for (const auto& [id, text] : ausgabe.dreiecke) nr.SetzeWert(id + "#KORNSUMMENLINIE_DREIECKE", text);
    // Each group "[NAME=text]" sets NAME to text and is split at the first '=', so the text may
    // hold '='. For example, "[A=1][B=x=y]" sets A to "1" and B to "x=y". Reading stops at the
    // first empty group.
    for (int i = 0;; ++i) {
      const std::string gruppe = kalmora::GetBracketGroup(ausgabe.schluesselListe, '[', ']', i);
      if (gruppe.empty()) break;
      const std::size_t gleich = gruppe.find('=');
      // A group without a name would file its text under the empty key: a line "=..." in the file.
      if (gleich == std::string::npos || gleich == 0) continue;
      nr.SetzeWert(gruppe.substr(0, gleich), gruppe.substr(gleich + 1));
    }
    nr.SetzeWert("KORNSUMMENLINIE_KLEINER0063", ausgabe.kleiner0063);
    nr.SetzeRotGruenStatus("KORNSUMMENLINIE", ausgabe.status);
    // The frost sums add the fines of this grading: their verdicts go into the same write.
    BeurteileNutzerDerKornungNeu(nr, m_nennkornsiebe);
  });
  if (ergebnis == HubErgebnis::Gespeichert) ErneuereGeoStatus();
  return ergebnis;
}

HubErgebnis CHubDispatch::OeffneAllgemeines(bool recyclingWerk) {
  std::unique_ptr<IAllgemeinesDialog> dialog = m_fabrik.ErzeugeAllgemeinesDialog();
  if (!dialog) return HubErgebnis::Nichts;

  AllgemeinesEingabe eingabe;
  const std::string datum = Wert(m_nr, "PROBENAHME_DATUM");
  // PROBENAHME_DATUM is parsed as year, month and day only when it is exactly 8 characters long. A
  // date that IstGueltig then rejects is replaced by m_heute's result when that is set, else by
  // Heute().
  if (datum.size() == 8)
    eingabe.probenahme = Datum{kalmora::ParseInt(kalmora::Left(datum, 4)), kalmora::ParseInt(kalmora::Mid(datum, 4, 2)),
                               kalmora::ParseInt(kalmora::Right(datum, 2))};
  if (!IstGueltig(eingabe.probenahme)) eingabe.probenahme = m_heute ? m_heute() : Heute();
  eingabe.stelle = Wert(m_nr, "PROBENAHME_STELLE");
  eingabe.deklaration = Wert(m_nr, "DEKLARATION");
  eingabe.wiederholung = Wert(m_nr, "WIEDERHOLUNGSPRUEFUNG") == "1";
  eingabe.recyclingWerk = recyclingWerk;
  AllgemeinesAusgabe daten;
  if (!dialog->Ausfuehren(eingabe, daten)) return HubErgebnis::Abgebrochen;

  const HubErgebnis ergebnis = Speichere([&](CLaborNr& nr) {
    const Datum& d = daten.probenahme;
    // Written back zero-padded: jahr 7, monat 3 and tag 9 give "00070309", and PROBENAHME_JAHR
    // becomes "07".
    nr.SetzeWert("PROBENAHME_DATUM", Ziffern(d.jahr, 4) + Ziffern(d.monat, 2) + Ziffern(d.tag, 2));
    nr.SetzeWert("PROBENAHME_JAHR", Ziffern(d.jahr % 100, 2));
    nr.SetzeWert("PROBENAHME_STELLE", daten.stelle);
    nr.SetzeWert("DEKLARATION", daten.deklaration);
    nr.SetzeWert("WIEDERHOLUNGSPRUEFUNG", daten.wiederholung ? "1" : "0");
    nr.SetzeRotGruenStatus("ALLGEMEINES", daten.status);
  });
  if (ergebnis == HubErgebnis::Gespeichert) ErneuereGeoStatus();
  return ergebnis;
}

HubErgebnis CHubDispatch::OeffneBemerkung() {
  std::unique_ptr<IBemerkungDialog> dialog = m_fabrik.ErzeugeBemerkungDialog();
  if (!dialog) return HubErgebnis::Nichts;
  std::string text;
  if (!dialog->Ausfuehren(Wert(m_nr, "GEO_BEMERKUNG"), text)) return HubErgebnis::Abgebrochen;
  // Unlike the geo, grading-curve and general dialogs, this write does not rebuild the geo status.
  return Speichere([&](CLaborNr& nr) { nr.SetzeWert("GEO_BEMERKUNG", text); });
}

HubErgebnis CHubDispatch::SetzeEingabeKomplett(bool komplett) {
  return Speichere([&](CLaborNr& nr) { nr.SetzeWert("BOOL_EINGABE_KOMPLETT", komplett ? "1" : "0"); });
}

// The test status text is built fresh from the record. Nothing is written when both texts equal
// the copies recorded by Oeffne or by the last successful close. Those copies move forward only on
// success, so after a failed write the next Schliesse tries again.
HubErgebnis CHubDispatch::Schliesse() {
  const std::string pruefStatus = m_nr.ErzeugeStatusTextAlle();
  if (m_geoStatus == m_gespeicherterGeoStatus && pruefStatus == m_gespeicherterPruefStatus) return HubErgebnis::Nichts;
  const HubErgebnis ergebnis = Speichere([&](CLaborNr& nr) {
    nr.SetzeWert("STATUS_GEO_V2", m_geoStatus);
    nr.SetzeWert("STATUS_PCFS_V2", pruefStatus);
  });
  if (ergebnis == HubErgebnis::Gespeichert) {
    m_gespeicherterGeoStatus = m_geoStatus;
    m_gespeicherterPruefStatus = pruefStatus;
  }
  return ergebnis;
}

}  // namespace kalmora
