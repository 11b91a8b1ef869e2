#include "werk/zeugnis/ZeugnisModell.h"

#include "common/Escapes.h"
#include "common/FolderScan.h"
#include "common/Fields.h"
#include "common/Markup.h"
#include "common/Strings.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/basis/WerkDaten.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/ZeugnisEinstellungen.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

std::string OhneMarkup(std::string_view text) {
  std::string s;
  for (const MarkupRun& run : ParseMarkup(text)) {
    s += run.font == MarkupFont::Symbol ? SymbolTextToUnicode(run.text) : run.text;
  }
  return s;
}

std::vector<std::string> Zeilen(std::string text) {
  kalmora::ReplaceAll(text, "{{CR}}", "\n");
  std::vector<std::string> zeilen;
  for (std::string& z : kalmora::SplitLines(text)) {
    z = kalmora::Trim(z);
    if (!z.empty()) zeilen.push_back(std::move(z));
  }
  return zeilen;
}

std::string UnterschriftZeilen(std::string text) {
  kalmora::ReplaceAll(text, "/", "\n");
  return text;
}

std::string MitZeilenumbruch(std::string text) {
  kalmora::ReplaceAll(text, "{{CR}}", "\n");
  return kalmora::Trim(text);
}

// Labels of the general statements as the dialog shows them (fields 1 .. 15, 19).
const char* const kAngabenTitel[kAllgAngabenFelder] = {
    "Konformitätsnachweis",
    "Konformitätsnachweisverfahren",
    "Codenummer des Zertifizierers/Überwachers",
    "Name der zertifizierenden Institution",
    "Ist die WPK zertifiziert/überwacht?",
    "Nr. des WPK-Zertifikates",
    "WPK-Beauftragter",
    "Verantwortlicher/Durchführender der WPK (intern)",
    "Ort/Adresse des Labors für die WPK (intern)",
    "Wurde die Probenahme entsprechend den Anforderungen der DIN EN 932-1 durchgeführt?",
    "Werden alle verlangten Prüfungen der WPK (intern) im erforderlichen Prüfrhythmus durchgeführt?",
    "Werden die geforderten Aufzeichnungen der WPK ordnungsgemäß geführt?",
    "Enthält der Lieferschein alle verlangten Angaben?",
    "Enthält der Lieferschein alle notwendigen Zeichen?",
    "Entspricht die Lagerung der Gesteinskörnungen den Anforderungen?",
    "Werden die Silos, Halden, Boxen etc. gekennzeichnet?",
    "Beurteilung",
    "Unterschriftentext links",
    "Unterschriftentext rechts",
    "Ausstellungsdatum des WPK-Zertifikates",
    "Bemerkungen",
};

}  // namespace

std::vector<std::pair<std::string, std::string>> Siebdurchgaenge(std::string_view kornsummenlinie,
                                                                 std::string_view siebturm) {
  KeyValueMap satz;
  LeseListeInMap(kornsummenlinie, satz);
  // The passing of row k is the passing through the k-th sieve of the tower.
  const std::string durchgaenge = ValueOr(satz, "SUMPROZ");
  std::vector<std::pair<std::string, std::string>> tabelle;
  for (int k = 0;; ++k) {
    const std::string sieb = kalmora::GetField(siebturm, ' ', k);
    if (sieb.empty()) break;
    const std::string durchgang = kalmora::GetField(durchgaenge, ';', k);
    if (!durchgang.empty()) tabelle.emplace_back(sieb, durchgang);
  }
  return tabelle;
}

namespace {

PdfLabNr BaueLabNr(const CLaborNr& nr, std::string_view id) {
  PdfLabNr l;
  l.labornummer = nr.LaborNummer();
  l.gefunden = true;
  l.probenahmeDatum = DatumLesbar(nr.ProbenahmeDatum());
  l.probenahmeStelle = nr.Wert("PROBENAHME_STELLE");
  l.material = nr.Materialbezeichnung();
  const CMaterialDaten* material = nr.HoleMaterial();
  if (material) {
    l.bezeichnung = material->HoleWert("GESTEINSKOERNUNG_AUSDRUCK");
    l.petrographie = material->HoleWert("PETROGRAPHIE");
    l.siebdurchgaenge = Siebdurchgaenge(nr.Wert("KORNSUMMENLINIE"), material->HoleWert("SIEBTURM"));
  }
  for (const int nummer : PruefverfahrenReihenfolge) {
    const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(nummer);
    if (eintrag.code.empty() || eintrag.IstVersteckt() || !material) continue;
    const std::string code(eintrag.code);
    const std::string anforderung = material->HoleVorschriftWert(std::string(id), code);
    if (anforderung.empty()) continue;
    const std::string bedingung = kalmora::GetField(anforderung, '|', 3);
    if (bedingung.find("keine Anforderung") != std::string::npos) continue;

    PdfPruefZeile z;
    z.pruefung = OhneMarkup(eintrag.langname.empty() ? eintrag.kurzname : eintrag.langname);
    z.norm = OhneMarkup(eintrag.norm);
    z.einheit = OhneMarkup(eintrag.einheit);
    const std::string ergebnis = nr.Wert(std::string(id) + "#PC_" + code);
    const std::string soll = ErgebnisFeld(ergebnis, 4, 0);
    if (!soll.empty()) {
      z.soll = AnforderungLesbar(soll);
    } else {
      const std::string kategorie = AnforderungLesbar(kalmora::GetField(anforderung, '|', 2));
      const std::string wert = AnforderungLesbar(bedingung);
      z.soll = kategorie.empty() || kategorie == wert ? wert : wert.empty() ? kategorie : kategorie + " (" + wert + ")";
    }
    z.ist = OhneMarkup(ErgebnisFeld(ergebnis, 4, 1));
    if (z.ist.empty()) z.ist = OhneMarkup(ErgebnisGruppe(ergebnis, 2));
    z.urteil = UrteilLesbar(ErgebnisFeld(ergebnis, 4, 2));
    l.zeilen.push_back(std::move(z));
  }
  return l;
}

}  // namespace

std::string UrteilLesbar(std::string_view urteil) {
  if (urteil == "ja") return "erfüllt";
  if (urteil == "nein") return "nicht erfüllt";
  if (urteil == "ermittelt") return "ermittelt";
  return "nicht geprüft";
}

std::string AnforderungLesbar(std::string_view text) {
  std::string s = OhneMarkup(text);
  kalmora::ReplaceAll(s, "~", "");
  if (s == "NURERMITTELN") return "nur ermitteln";
  kalmora::ReplaceAll(s, "NURERMITTELN", "nur ermitteln");
  static const char* const kOperatoren[][2] = {
      {"LE_", "≤ "}, {"GE_", "≥ "}, {"LT_", "< "}, {"GT_", "> "}, {"EQ_", "= "}};
  for (const auto& o : kOperatoren) kalmora::ReplaceAll(s, o[0], o[1]);
  // A plain range "a-b" of two numbers.
  const int strich = kalmora::FindChar(s, '-');
  if (strich > 0 && s.find_first_not_of("0123456789.,-") == std::string::npos &&
      kalmora::FindChar(kalmora::Mid(s, strich + 1), '-') < 0)
    s = kalmora::Left(s, strich) + " … " + kalmora::Mid(s, strich + 1);
  return kalmora::Trim(s);
}

std::string DatumLesbar(std::string_view datum) {
  if (datum.size() != 8 || datum.find_first_not_of("0123456789") != std::string_view::npos) return std::string(datum);
  return std::string(datum.substr(6, 2)) + "." + std::string(datum.substr(4, 2)) + "." +
         std::string(datum.substr(0, 4));
}

PdfZeugnis BaueZeugnisModell(const ZEUGN_ITEM& zeugnis, std::string_view id, const kalmora::KeyValueMap& werk,
                             const VorschriftenListe& vorschriften, const std::vector<const CLaborNr*>& labornummern) {
  const auto v = [&](std::string_view suffix) { return zeugnis.Wert(VorschriftSchluessel(id, suffix)); };
  PdfZeugnis m;
  m.werkName = kalmora::ValueOr(werk, "NAME");
  const std::string werksadresse = kalmora::ValueOr(werk, "WERKSADRESSE");
  for (int i = 0; i < 5; ++i) {
    std::string f = kalmora::Trim(kalmora::GetField(werksadresse, '|', i));
    if (i == 2) f = kalmora::Trim(f + " " + kalmora::GetField(werksadresse, '|', 3));
    if (i == 3) continue;
    if (i == 4 && !f.empty()) f = "Tel. " + f;
    for (std::string& z : Zeilen(f)) m.werkAdresse.push_back(std::move(z));
  }
  const std::string auftraggeber = kalmora::ValueOr(werk, "AUFTRAGGEBERADRESSE");
  for (int i = 1; i <= 3; ++i) {
    std::string f = kalmora::GetField(auftraggeber, '|', i);
    if (i == 3) f = kalmora::Trim(f + " " + kalmora::GetField(auftraggeber, '|', 4));
    for (std::string& z : Zeilen(f)) m.auftraggeber.push_back(std::move(z));
  }
  m.nummer = BildeZeugnisNummer(zeugnis, id);
  m.art = HoleZeugnisOderBefund(zeugnis, id) == "2" ? "Befund" : "Prüfbericht";
  m.datum =
      DatumLesbar(zeugnis.Wert("DB_DATUM").empty() ? zeugnis.Wert("ZEITPUNKT_GEAENDERT") : zeugnis.Wert("DB_DATUM"));
  for (const VORSCHRIFT& vorschrift : vorschriften) {
    if (vorschrift.ID != id) continue;
    m.vorschriftNational = vorschrift.NAT_BEZ;
    m.vorschriftEuropaeisch = vorschrift.EURO_BEZ;
    m.anwendungsbereich = vorschrift.ANWENDUNGSBEREICH;
  }
  m.kuerzel = HoleVorschriftenKuerzel(zeugnis.Wert("VORSCHRIFTENKUERZEL"), id);
  m.ueberwachungsart = v("_DB_ART_GUETEUEBERWACHUNG");

  std::string teilnehmer = zeugnis.Wert("DB_TEILNEHMER");
  if (!v("_DB_TEILNEHMER").empty()) teilnehmer += (teilnehmer.empty() ? "" : ", ") + v("_DB_TEILNEHMER");
  const auto deckblatt = [&m](const char* titel, const std::string& text) {
    if (!kalmora::Trim(text).empty()) m.deckblatt.emplace_back(titel, text);
  };
  deckblatt("Ort der Probenahme", zeugnis.Wert("DB_PROBENAHMEORT"));
  deckblatt("Teilnehmer der Probenahme", teilnehmer);
  if (v("_DB_BOOL_ERSTPRUEFUNG") == "1")
    deckblatt("Typprüfung/Eignungsnachweis bzw. 2-jährl. Güteüberwachung", "Dieser Prüfbericht");
  deckblatt("Letzte Typprüfung/Güteüberwachung", v("_DB_ERSTPRUEFUNG"));
  deckblatt("Überwachungszeitraum", v("_DB_ZEITRAUMUEBERW"));
  deckblatt("Zulassungszeitraum", v("_DB_ZEITRAUMZUL"));
  deckblatt("Werksunabhängige Gesteinsart", v("_DB_WERKSUNABH_GESTEINSART"));
  if (!v("_DB_LAGA_DATUM").empty() || !v("_DB_LAGA_PRUEFBERICHTNR").empty())
    deckblatt("Umweltanalytische Untersuchung",
              v("_DB_LAGA_DATUM") + "  Prüfbericht-Nr. " + v("_DB_LAGA_PRUEFBERICHTNR"));
  if (!v("_DB_CHUN_DATUM").empty() || !v("_DB_CHUN_PRUEFBERICHTNR").empty())
    deckblatt("Bewertung der chem. Untersuchung",
              v("_DB_CHUN_DATUM") + "  Prüfbericht-Nr. " + v("_DB_CHUN_PRUEFBERICHTNR"));
  if (v("_DB_BOOL_HWLAENDER") == "1") deckblatt("Lieferabsicht in folgende Bundesländer", v("_DB_HWLAENDER"));
  if (v("_DB_BOOL_HWZUSATZ") == "1") deckblatt("Zusatz", v("_DB_HWZUSATZ"));
  if (v("_DB_BOOL_PRUEFGEGENSTAENDE") == "1")
    deckblatt("Hinweis", "Die Prüfergebnisse beziehen sich ausschließlich auf die Prüfgegenstände.");
  if (FuehrendeZahl(v("_ANZ_ANLAGEN")) > 0) deckblatt("Anzahl Anlagen", v("_ANZ_ANLAGEN"));

  std::string frueheste;
  std::string spaeteste;
  const std::string labNummern = v("_LABNUMMERN");
  for (int i = 0;; ++i) {
    const std::string gruppe = kalmora::GetBracketGroup(labNummern, '[', ']', i);
    if (gruppe.empty()) break;
    const CLaborNr* gefunden = nullptr;
    for (const CLaborNr* nr : labornummern) {
      if (nr && nr->LaborNummer() == gruppe) gefunden = nr;
    }
    if (!gefunden) {
      PdfLabNr fehlt;
      fehlt.labornummer = gruppe;
      m.labornummern.push_back(std::move(fehlt));
      continue;
    }
    const std::string datum = gefunden->ProbenahmeDatum();
    if (datum.size() == 8) {
      if (frueheste.empty() || datum < frueheste) frueheste = datum;
      if (spaeteste.empty() || datum > spaeteste) spaeteste = datum;
    }
    m.labornummern.push_back(BaueLabNr(*gefunden, id));
  }
  if (!frueheste.empty())
    m.probenahmeZeitraum =
        frueheste == spaeteste ? DatumLesbar(frueheste) : DatumLesbar(frueheste) + " bis " + DatumLesbar(spaeteste);

  const std::string angabenWert = v("_ALLG_ANGABEN");
  if (!angabenWert.empty()) {
    const AllgemeineAngaben a = LeseAllgemeineAngaben(angabenWert, {});
    m.allgemeineAngaben.emplace_back(kAngabenTitel[0], a[0] == "1" ? "ja" : "nein");
    for (const int feld : {1, 2, 3, 19, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
      const std::string text = MitZeilenumbruch(a[feld]);
      if (!text.empty()) m.allgemeineAngaben.emplace_back(kAngabenTitel[feld], text);
    }
    m.beurteilung = MitZeilenumbruch(a[16]);
    m.unterschriftLinks = Zeilen(UnterschriftZeilen(a[17]));
    m.unterschriftRechts = Zeilen(UnterschriftZeilen(a[18]));
    m.bemerkung = MitZeilenumbruch(a[20]);
  }
  const std::string chemBemerkung = MitZeilenumbruch(v("_DB_BEMERKUNG"));
  if (!chemBemerkung.empty()) m.bemerkung = m.bemerkung.empty() ? chemBemerkung : m.bemerkung + "\n" + chemBemerkung;

  const std::string verteiler = v("_DB_VERTEILER");
  for (int i = 0; i < kalmora::CountFields(verteiler, '|'); ++i) {
    const std::string eintrag = kalmora::GetField(verteiler, '|', i);
    const std::string name = kalmora::GetField(eintrag, '@', 0);
    if (!kalmora::Trim(name).empty()) m.verteiler.emplace_back(name, kalmora::GetField(eintrag, '@', 1));
  }
  return m;
}

bool LadeZeugnisModell(const fs::path& zeugnisDatei, std::string_view id, const fs::path& datenOrdner,
                       const fs::path& systemDatenOrdner, PdfZeugnis& modell, std::string& fehler) {
  std::string text;
  if (!kalmora::ReadTextFile(zeugnisDatei, text)) {
    fehler = "Die Prüfberichtsdatei \"" + zeugnisDatei.string() + "\" kann nicht gelesen werden.";
    return false;
  }
  kalmora::KeyValueMap keys;
  kalmora::ParseKeyValueText(text, keys);
  const std::string werkId = kalmora::ValueOr(keys, "WERK_ID");
  auto zeugnis = LeseZeugnisText(text, werkId);
  if (werkId.empty() || !zeugnis) {
    fehler = "Die Prüfberichtsdatei \"" + zeugnisDatei.string() + "\" nennt kein Werk.";
    return false;
  }

  CWerkDaten werk;
  bool werkGelesen = false;
  const fs::path werkOrdner = datenOrdner / "#daten" / "#werke";
  // The plant file is usually named after its id; otherwise the one that carries it.
  std::vector<fs::path> kandidaten{werkOrdner / ("#" + werkId + ".werk")};
  for (const fs::path& p : kalmora::FilesWithEnding(werkOrdner, ".werk")) kandidaten.push_back(p);
  for (const fs::path& p : kandidaten) {
    CWerkDaten versuch;
    if (versuch.LeseDatei(p) && versuch.WerkId() == werkId) {
      werk = std::move(versuch);
      werkGelesen = true;
      break;
    }
  }
  if (!werkGelesen) {
    fehler = "Die Werksdatei des Werkes \"" + werkId + "\" ist nicht zu finden.";
    return false;
  }

  VorschriftenListe vorschriften;
  LadeVorschriften(vorschriften, systemDatenOrdner, kVorschriftenDatei);
  CLaborNrBestand bestand(datenOrdner, werkId);
  bestand.LadeLaborNummern(vorschriften);
  std::vector<const CLaborNr*> nummern;
  for (const auto& nr : bestand.LaborNummern()) nummern.push_back(nr.get());
  modell = BaueZeugnisModell(*zeugnis, id, werk.Werte(), vorschriften, nummern);
  // The grading chart's limit marks stand at the nominal sieves.
  NennkornsiebMap nennkornsiebe;
  if (!LadeNennkornsiebe(systemDatenOrdner, nennkornsiebe)) {
    fehler =
        "Die Nennkornsiebe \"" + (systemDatenOrdner / kNennkornsiebeDatei).string() + "\" können nicht gelesen werden.";
    return false;
  }
  ErgaenzeDruckauswahl(modell, id, nummern, nennkornsiebe, datenOrdner);
  return true;
}

}  // namespace kalmora
