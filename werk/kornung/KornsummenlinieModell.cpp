#include "werk/kornung/KornsummenlinieModell.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/Achse.h"
#include "werk/kornung/KornKennwerte.h"
#include "werk/kornung/StsTabelle.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kXBeschriftungen = "0.02 0.06 0.1 0.2 0.6 1 2 6 10 20 60";

// The dry mass as typed, beside the stored rows.
const char* const kTrockenmasseSchluessel = "TROCKENMASSE";

// All 25 rows, each followed by ";", then every trailing ";" cut: the empty rows at the end leave
// no trace, as in the lists the earlier program stored, so an unchanged analysis keeps its bytes.
// Each text escaped where it holds a separator of the list or of the record around it.
std::string Liste25(const std::array<std::string, CKornsummenlinieModell::kZeilen>& texte) {
  std::string liste;
  for (const std::string& t : texte) liste += MaskiereText(t) + ";";
  while (!liste.empty() && liste.back() == ';') liste.pop_back();
  return liste;
}

// The sum of the stored rows 0 to n-1 (the rest included), the dry mass they were computed from
// to a twentieth of a gram; none without a stored rest (no dry mass was kept).
std::optional<double> SummeDerZeilen(const std::array<std::string, CKornsummenlinieModell::kZeilen>& massen, int n) {
  if (!ReadTypedNumber(massen[0])) return std::nullopt;
  double summe = 0;
  for (int i = 0; i < n; ++i) summe += ReadTypedNumber(massen[static_cast<std::size_t>(i)]).value_or(0.0);
  if (!std::isfinite(summe)) return std::nullopt;
  return summe;
}

// The dry mass shown for stored rows without the typed one: their sum; "" without one.
std::string TrockenmasseAusZeilen(const std::array<std::string, CKornsummenlinieModell::kZeilen>& massen, int n) {
  const std::optional<double> summe = SummeDerZeilen(massen, n);
  return summe && *summe != 0 ? FormatFixed(*summe, 1) : std::string();
}

// The dry mass of stored rows: as typed while the rows still add up to it (the rest is stored to
// one decimal; an earlier build that changed the rows left it behind), else their sum.
std::string GespeicherteTrockenmasse(const KeyValueMap& satz,
                                     const std::array<std::string, CKornsummenlinieModell::kZeilen>& massen, int n) {
  const std::optional<double> summe = SummeDerZeilen(massen, n);
  if (!summe) return {};
  const std::string getippt = DemaskiereText(HoleMapWert(satz, kTrockenmasseSchluessel));
  const std::optional<double> wert = ReadTypedNumber(getippt);
  return wert && std::fabs(*wert - *summe) <= 0.05 + 1e-9 * std::fabs(*summe) ? getippt
                                                                              : TrockenmasseAusZeilen(massen, n);
}

// A stored list that holds the same rows keeps its text: earlier builds left the empty fields of
// all 25 rows behind the last filled one, and an OK without a change must not rewrite them.
void SetzeListe(KeyValueMap& satz, const std::string& schluessel, const std::string& liste) {
  const auto alt = satz.find(schluessel);
  if (alt != satz.end()) {
    std::string_view gespeichert = alt->second;
    while (!gespeichert.empty() && gespeichert.back() == ';') gespeichert.remove_suffix(1);
    if (gespeichert == liste) return;
  }
  satz[schluessel] = liste;
}

}  // namespace

fs::path KennwertVorgabeDatei(const fs::path& datenOrdner) {
  return datenOrdner / "#daten" / "#meta" / "#vorgabe_kennwerte_im_druck";
}

int CKornsummenlinieModell::AnzahlSiebe(const CMaterialDaten* material) {
  if (material == nullptr) return 0;
  const std::string turm = material->HoleWert("SIEBTURM");
  int n = 0;
  while (!GetField(turm, ' ', n).empty()) ++n;
  return n;
}

void CKornsummenlinieModell::Starte(const KornsummenlinieModellEingabe& eingabe) {
  m_eingabe = eingabe;
  m_auswahl = eingabe.kennwertAuswahl;
  // Without a data folder there is no defaults file to read (never one beside the program).
  if (m_auswahl.empty() && !eingabe.datenOrdner.empty()) {
    std::string text;
    if (ReadTextFile(KennwertVorgabeDatei(eingabe.datenOrdner), text)) m_auswahl = GetField(text, '\n', 0);
  }

  m_liste.SetzeMaterial(eingabe.material);
  m_liste.SetzeVorschriften(eingabe.vorschriften);
  m_liste.SetzeOhneUeberkorn(false);
  m_vorschriftIndex = -1;
  m_vorschriftId.clear();

  // Row labels from the tower.
  for (auto* texte : {&beschriftung, &masse, &anteil, &durchgang})
    for (std::string& t : *texte) t.clear();
  const std::string turm = eingabe.material ? eingabe.material->HoleWert("SIEBTURM") : "";
  const int n = std::min(AnzahlSiebe(eingabe.material), kMaxSiebe);
  if (n > 0) beschriftung[0] = "< " + GetField(turm, ' ', 0);
  for (int k = 1; k < n; ++k)
    beschriftung[static_cast<std::size_t>(k)] = GetField(turm, ' ', k - 1) + " - " + GetField(turm, ' ', k);
  const std::string letztes = n > 0 ? GetField(turm, ' ', n - 1) : "";
  const std::string basis = eingabe.material && n > 0 ? eingabe.material->HoleBasisturmEintrag(letztes) : "";
  if (n == 0) {
    beschriftung[0] = "< ";
    beschriftung[1] = "> ";
  } else {
    beschriftung[static_cast<std::size_t>(n)] = basis.empty() ? "> " + letztes : letztes + " - " + basis + "*";
  }
  m_zeilenAnzahl = std::max(n, 1) + 1;
  beschriftung[static_cast<std::size_t>(m_zeilenAnzahl)] = "Summe:";

  // The stored record.
  m_satz.clear();
  LeseListeInMap(eingabe.kornsummenlinie, m_satz);
  m_ohneUeberkorn = HoleMapWert(m_satz, "NOUEBERKORN") == "1";
  m_liste.SetzeOhneUeberkorn(m_ohneUeberkorn);
  const std::string auswaagen = HoleMapWert(m_satz, "AUSWAAGEN");
  for (int i = 0; i < kZeilen; ++i) masse[static_cast<std::size_t>(i)] = DemaskiereText(GetField(auswaagen, ';', i));
  for (int i = m_zeilenAnzahl + 1; i < kZeilen; ++i) masse[static_cast<std::size_t>(i)].clear();

  // The stored rest is what the dry mass left after the residues, so the dry mass is the sum of
  // the rows; a refused analysis keeps a negative rest for it. Without a rest no dry mass was kept.
  // The dry mass as typed is kept beside them; it counts while the rows still add up to it (the
  // rest is stored to one decimal), and an earlier build that changed the rows left it behind.
  trockenmasse.clear();
  gewaschen.clear();
  if (SummeDerZeilen(masse, m_zeilenAnzahl)) trockenmasse = GespeicherteTrockenmasse(m_satz, masse, m_zeilenAnzahl);
  m_tabelle.Initialisiere(m_zeilenAnzahl, false);
  Neuberechnung();
  // Stored without a result (the rest row has no share), yet the masses give one: an earlier build
  // kept the rest it had shown before, not the dry mass typed. That mass is lost; nothing is
  // computed until it is typed again.
  const auto anteile = m_satz.find("PROZ");
  if (anteile != m_satz.end() && Trim(GetField(anteile->second, ';', 0)).empty() && HatErgebnis()) {
    trockenmasse.clear();
    masse[0].clear();
    Neuberechnung();
  }

  const auto gui = m_satz.find("GUI_VORSCHRIFT");
  int index = -1;
  if (gui != m_satz.end() && !gui->second.empty()) index = ParseInt(gui->second);
  WaehleVorschrift(index);
}

void CKornsummenlinieModell::Neuberechnung() {
  const int n = m_zeilenAnzahl;
  auto z = [](int i) { return static_cast<std::size_t>(i); };
  for (int i = 0; i < n; ++i) {
    anteil[z(i)].clear();
    durchgang[z(i)].clear();
  }
  masse[z(n)].clear();
  anteil[z(n)].clear();
  // A mass typed as no number keeps its text and leaves the whole analysis empty: every share,
  // passing and verdict hangs on the sum of all masses.
  m_keineZahl = IsNotANumber(trockenmasse);
  for (int i = 1; i < n; ++i) m_keineZahl = m_keineZahl || IsNotANumber(masse[z(i)]);
  // So does a mass below 0, which no sieve holds back: it would make a share negative and the
  // curve fall. It is read as typed, before the rounding could turn -0.04 into 0.0.
  // The masses stay as typed; they count as typed and are never rewritten.
  m_unmoeglich.clear();
  const auto pruefe = [this](int zeile, const std::string& text, const std::string& name) {
    const std::optional<double> wert = ReadTypedNumber(text);
    const std::string grund = wert ? NenneUnmoeglich(bereich::kAbNull, "g", name, text, *wert) : std::string();
    if (grund.empty()) return false;
    m_unmoeglich.emplace_back(zeile, grund);
    return true;
  };
  const auto leer = [](const std::string& text) { return Trim(text).empty(); };
  pruefe(-1, trockenmasse, "getrocknete Probe");
  for (int i = 0; i < n; ++i) {
    if (i >= 1 && pruefe(i, masse[z(i)], "Rückstand " + beschriftung[z(i)])) continue;
    if (LeseZahlMitPunkt(beschriftung[z(i)]) < 4 && leer(masse[z(i)])) masse[z(i)] = "0.0";
  }
  // Residues above the dry mass leave a negative rest: no analysis, named like a negative mass.
  if (!m_keineZahl && m_unmoeglich.empty()) {
    const std::optional<double> gesamt = ReadTypedNumber(trockenmasse);
    const double rueckstaende = SummeDerRueckstaende();
    if (gesamt && *gesamt - rueckstaende < -0.0001)
      m_unmoeglich.emplace_back(-1, "Summe der Rückstände „" + FormatFixed(rueckstaende, 1) +
                                        " g“ größer als die getrocknete Probe „" + trockenmasse + " g“");
  }
  if (m_keineZahl || !m_unmoeglich.empty()) {
    masse[0].clear();  // the rest row is computed
    gewaschen.clear();
    Aktualisiere();
    return;
  }
  bool gefuellt = false;
  for (int i = n - 1; i >= 0; --i) {
    if (!leer(masse[z(i)]))
      gefuellt = true;
    else if (gefuellt)
      masse[z(i)] = "0.0";
  }
  // The values as typed, in a form the table reads whatever was typed ("1e3", "12,5").
  const auto zahl = [](const std::string& text) {
    const std::optional<double> wert = ReadTypedNumber(text);
    return wert ? FormatDecimalValue(*wert) : std::string();
  };
  std::string liste;
  for (int i = 0; i < n; ++i) liste += zahl(masse[z(i)]) + ";";
  m_tabelle.SetzeEingaben(liste, zahl(trockenmasse));

  if (m_tabelle.HatErgebnis()) {
    const SiebanalyseTabelle::Ergebnisse e = m_tabelle.HoleErgebnisse();
    masse[0] = GetField(e.massen, ';', 0);
    for (int i = 0; i < n; ++i) {
      anteil[z(i)] = GetField(e.anteile, ';', i);
      durchgang[z(i)] = GetField(e.durchgaenge, ';', i);
    }
    masse[z(n)] = e.gesamt;
    anteil[z(n)] = e.anteilSumme;
    anteil[0] = e.restAnteil;
    durchgang[0] = e.restAnteil;
    for (int i = n - 1; i >= 0 && masse[z(i)].empty(); --i) {
      anteil[z(i)].clear();
      durchgang[z(i)].clear();
    }
    // The dry mass less the rest is the sum of the residues, as typed.
    gewaschen = FormatFixed(SummeDerRueckstaende(), 1);
  } else {
    // Without a dry mass nothing is left over: no rest or washed sample stays from an earlier one.
    masse[0].clear();
    gewaschen.clear();
  }
  Aktualisiere();
}

void CKornsummenlinieModell::WaehleVorschrift(int index) {
  m_vorschriftId.clear();
  const int anzahl = m_eingabe.vorschriften ? static_cast<int>(m_eingabe.vorschriften->size()) : 0;
  m_vorschriftIndex = index >= 0 && index < anzahl ? index : -1;
  if (m_vorschriftIndex >= 0) {
    m_vorschriftId = (*m_eingabe.vorschriften)[static_cast<std::size_t>(m_vorschriftIndex)].ID;
    m_liste.SetzeVorschrift(m_vorschriftId, false);
  }
  Aktualisiere();
}

void CKornsummenlinieModell::SetzeOhneUeberkorn(bool ohne) {
  m_ohneUeberkorn = ohne;
  m_liste.SetzeOhneUeberkorn(ohne);
}

Siebzeilen CKornsummenlinieModell::Zeilen() const {
  Siebzeilen z;
  z.massen.assign(masse.begin(), masse.end());
  z.anteile.assign(anteil.begin(), anteil.end());
  z.durchgaenge.assign(durchgang.begin(), durchgang.end());
  z.anzahl = m_zeilenAnzahl;
  if (HatErgebnis()) z.gesamt = trockenmasse;
  return z;
}

void CKornsummenlinieModell::Werte(const std::string& id, CSollListe_eineVorsch& liste, CLogDia_generic& diagramm) {
  const Siebzeilen zeilen = Zeilen();
  KornauswertungEingabe e;
  e.vorschriftId = id;
  e.material = m_eingabe.material;
  e.nennkornsiebe = m_eingabe.nennkornsiebe;
  e.zeilen = &zeilen;
  WerteVorschriftAus(e, liste, diagramm, m_kurve, m_dreiecke);
}

void CKornsummenlinieModell::Aktualisiere() {
  m_diagramm = CLogDia_generic();
  Werte(m_vorschriftId, m_liste, m_diagramm);
  for (int i = 0;; ++i) {
    const std::string text = GetField(kXBeschriftungen, ' ', i);
    if (text.empty()) break;
    m_diagramm.FuegeXAchsenTextHinzu(LeseZahlMitPunkt(text), text);
  }
  for (int w = 10; w <= 90; w += 10) m_diagramm.FuegeYAchsenTextHinzu(w, FormatInt(w));

  KornKennwerte k;
  m_kurve.KorngroesseBeiDurchgang(10, k.d10);
  m_kurve.KorngroesseBeiDurchgang(15, k.d15);
  m_kurve.KorngroesseBeiDurchgang(30, k.d30);
  m_kurve.KorngroesseBeiDurchgang(50, k.d50);
  m_kurve.KorngroesseBeiDurchgang(85, k.d85);
  m_kurve.KorngroesseBeiDurchgang(60, k.d60);
  m_kurve.DurchgangBeiKorngroesse(0.063, k.p0063);
  m_kurve.DurchgangBeiKorngroesse(2, k.p2);
  k.Berechne();
  m_kennwerte.Leere();
  m_kennwerte.SetzeKennwertZahl("kw_d10", k.d10);
  m_kennwerte.SetzeKennwertZahl("kw_d15", k.d15);
  m_kennwerte.SetzeKennwertZahl("kw_d30", k.d30);
  m_kennwerte.SetzeKennwertZahl("kw_d50", k.d50);
  m_kennwerte.SetzeKennwertZahl("kw_d60", k.d60);
  m_kennwerte.SetzeKennwertZahl("kw_d85", k.d85);
  m_kennwerte.SetzeKennwertZahl("kw_U", k.U);
  m_kennwerte.SetzeKennwertZahl("kw_C", k.C);
  m_kennwerte.SetzeKennwertZahl("kw_Marquen", k.kMarquen);
  m_kennwerte.SetzeKennwertText("kw_Hazen", k.kHazenText);
  m_kennwerte.SetzeKennwertText("kw_Bodengruppe", k.bodengruppeText);
  m_feinanteil = FormatFixed(k.p0063, 1);

  m_dreieckTexte[m_vorschriftId] = BildeDreieckText(m_diagramm);
}

void CKornsummenlinieModell::KennwertAuswahl(int zeile, bool gesetzt) {
  const std::string marke = "#" + std::string(HoleKennwertDef(zeile).schluessel) + "#";
  if (m_auswahl.empty()) m_auswahl = "#";
  if (gesetzt) {
    if (m_auswahl.find(marke) == std::string::npos) m_auswahl += marke.substr(1);
  } else {
    ReplaceAll(m_auswahl, marke, "#");
  }
}

bool CKornsummenlinieModell::KennwertGewaehlt(int zeile) const {
  return m_auswahl.find("#" + std::string(HoleKennwertDef(zeile).schluessel) + "#") != std::string::npos;
}

kalmora::FileResult CKornsummenlinieModell::SpeichereAlsStandard(kalmora::FileWriter* schreiber) const {
  const fs::path datei = KennwertVorgabeDatei(m_eingabe.datenOrdner);
  std::error_code fehler;
  fs::create_directories(datei.parent_path(), fehler);
  return WriteTextFile(datei, m_auswahl, schreiber);
}

std::string CKornsummenlinieModell::EditorText() const {
  const std::string turm = m_eingabe.material ? m_eingabe.material->HoleWert("SIEBTURM") : "";
  std::string text;
  for (int v = 0; v < kZeilen; ++v) {
    const std::string sieb = GetField(turm, ' ', v);
    if (sieb.empty()) break;
    const std::string& p = durchgang[static_cast<std::size_t>(v)];
    const bool weiter = v + 1 < kZeilen && !GetField(turm, ' ', v + 1).empty();
    text += "[" + sieb + ";" + (p.empty() ? std::string("100.0") : p) + ";" + (weiter ? "1" : "0") + "]";
  }
  return text;
}

void CKornsummenlinieModell::UebernimmEditorText(std::string_view text) {
  const double m = LeseZahlMitPunkt(trockenmasse);
  double vorher = 0;
  for (int b = 0; b < kZeilen; ++b) {
    const std::string gruppe = GetBracketGroup(text, '[', ']', b);
    if (gruppe.empty()) break;
    const double p = LeseZahlMitPunkt(GetField(gruppe, ';', 1));
    // Row b holds the fraction between sieves b-1 and b; the rows stop before the sum row.
    if (b >= 1 && b < m_zeilenAnzahl) masse[static_cast<std::size_t>(b)] = FormatDouble(m * (p - vorher) / 100.0, 1);
    vorher = p;
  }
  Neuberechnung();
}

KornsummenlinieModellAusgabe CKornsummenlinieModell::OK() {
  Neuberechnung();
  KornsummenlinieModellAusgabe a;
  // An analysis without a result keeps the dry mass typed: as its rest, negative when the residues
  // exceed it, so that the rows add up to it as in every stored analysis.
  std::array<std::string, kZeilen> auswaagen = masse;
  if (!HatErgebnis()) {
    const std::optional<double> gesamt = m_keineZahl ? std::nullopt : ReadTypedNumber(trockenmasse);
    auswaagen[0] = gesamt ? FormatFixed(*gesamt - SummeDerRueckstaende(), 1) : std::string();
  }
  SetzeListe(m_satz, "AUSWAAGEN", Liste25(auswaagen));
  SetzeListe(m_satz, "PROZ", Liste25(anteil));
  SetzeListe(m_satz, "SUMPROZ", Liste25(durchgang));
  // Only a dry mass the rows do not give as typed is kept beside them: an analysis stored by an
  // earlier build keeps its bytes through an OK without a change.
  if (trockenmasse == TrockenmasseAusZeilen(auswaagen, m_zeilenAnzahl))
    m_satz.erase(kTrockenmasseSchluessel);
  else
    m_satz[kTrockenmasseSchluessel] = MaskiereText(trockenmasse);
  m_satz["GUI_VORSCHRIFT"] = FormatDouble(m_vorschriftIndex, 0);
  m_satz["NOUEBERKORN"] = m_ohneUeberkorn ? "1" : "";
  a.kornsummenlinie = BaueListeAusMap(m_satz);
  a.kennwerte = m_kennwerte.BildeKennwertListe(m_auswahl);
  a.kennwertAuswahl = m_auswahl;
  a.hatDaten = HatErgebnis();
  a.dreiecke = m_dreieckTexte;
  a.kleiner0063 = m_feinanteil;

  const KornBeurteilung beurteilung =
      BeurteileKornung(Zeilen(), m_eingabe.material, m_eingabe.vorschriften, m_eingabe.nennkornsiebe, m_ohneUeberkorn);
  a.ergebnisText = beurteilung.ergebnisText;
  a.status = beurteilung.status;
  std::string stsVorschrift = beurteilung.stsVorschrift;

  // The table follows the regulation shown when it has target curves, else the first that has.
  if (m_eingabe.material && !m_vorschriftId.empty() && !HoleSollkurven(*m_eingabe.material, m_vorschriftId).empty())
    stsVorschrift = m_vorschriftId;
  if (m_eingabe.material && !stsVorschrift.empty())
    a.stsTabelle =
        BildeStsTabelle(HoleSollkurven(*m_eingabe.material, stsVorschrift), *m_eingabe.material, m_satz["SUMPROZ"],
                        m_satz["PROZ"], m_satz["AUSWAAGEN"], HatErgebnis() ? trockenmasse : std::string());
  return a;
}

double CKornsummenlinieModell::SummeDerRueckstaende() const {
  double summe = 0;
  for (int i = 1; i < m_zeilenAnzahl; ++i) summe += ReadTypedNumber(masse[static_cast<std::size_t>(i)]).value_or(0.0);
  return summe;
}

std::string CKornsummenlinieModell::ErsteKeineZahl() const {
  if (IsNotANumber(trockenmasse)) return "getr. Probe [g]";
  for (int i = 1; i < m_zeilenAnzahl; ++i)
    if (IsNotANumber(masse[static_cast<std::size_t>(i)]))
      return "Rückst. [g] " + beschriftung[static_cast<std::size_t>(i)];
  return {};
}

std::string SetzeEditorDurchgaenge(std::string_view text, const std::vector<double>& durchgaenge) {
  std::string neu;
  for (std::size_t i = 0; i < durchgaenge.size(); ++i) {
    const std::string gruppe = GetBracketGroup(text, '[', ']', static_cast<int>(i));
    neu += "[" + GetField(gruppe, ';', 0) + ";" + FormatFixed(durchgaenge[i], 1) + ";" + GetField(gruppe, ';', 2) + "]";
  }
  return neu;
}

KornBeurteilung BeurteileKornung(const Siebzeilen& zeilen, const CMaterialDaten* material,
                                 const VorschriftenListe* vorschriften, const NennkornsiebMap* nennkornsiebe,
                                 bool ohneUeberkorn) {
  KornBeurteilung b;
  std::string stati;
  if (vorschriften) {
    for (const VORSCHRIFT& v : *vorschriften) {
      CSollListe_eineVorsch liste;
      liste.SetzeMaterial(material);
      liste.SetzeVorschriften(vorschriften);
      liste.SetzeOhneUeberkorn(ohneUeberkorn);
      liste.SetzeVorschrift(v.ID, true);
      CLogDia_generic diagramm;
      std::vector<VSE_DREIECK> dreiecke;
      KornauswertungEingabe e{v.ID, material, nennkornsiebe, &zeilen};
      CSiebkurve kurve;
      WerteVorschriftAus(e, liste, diagramm, kurve, dreiecke);
      b.ergebnisText += liste.ErzeugeErgebnisText();
      if (liste.HatAnforderung()) stati += liste.ErmittleGesamtStatus();
      if (b.stsVorschrift.empty() && material && !HoleSollkurven(*material, v.ID).empty()) b.stsVorschrift = v.ID;
    }
  }
  b.status = FasseStatusZusammen(stati);
  if (b.status == "2" && ohneUeberkorn) b.status = "4";
  return b;
}

bool OeffneGespeicherteKornung(const KornsummenlinieModellEingabe& eingabe, std::string_view hatDaten,
                               CKornsummenlinieModell& modell) {
  if (eingabe.material == nullptr || eingabe.kornsummenlinie.empty() || Trim(hatDaten) == "[0]") return false;
  modell.Starte(eingabe);
  return modell.HatErgebnis();
}

std::optional<GespeicherteKornung> BeurteileGespeicherteKornung(std::string_view kornsummenlinie,
                                                                std::string_view hatDaten,
                                                                const CMaterialDaten& material,
                                                                const VorschriftenListe* vorschriften,
                                                                const NennkornsiebMap* nennkornsiebe) {
  KornsummenlinieModellEingabe eingabe;
  eingabe.material = &material;
  eingabe.vorschriften = vorschriften;
  eingabe.nennkornsiebe = nennkornsiebe;
  eingabe.kornsummenlinie = std::string(kornsummenlinie);
  CKornsummenlinieModell dialog;
  if (!OeffneGespeicherteKornung(eingabe, hatDaten, dialog)) return std::nullopt;
  GespeicherteKornung g;
  // The shares and passings as the dialog computes them from the stored masses: those stored
  // beside them are a cache an older build may have left stale.
  g.zeilen = dialog.Zeilen();
  g.beurteilung = BeurteileKornung(g.zeilen, &material, vorschriften, nennkornsiebe, dialog.OhneUeberkorn());
  g.feinanteil = dialog.Feinanteil();
  return g;
}

}  // namespace kalmora
