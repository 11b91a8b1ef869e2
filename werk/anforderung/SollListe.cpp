/*
 * Holds the rows of two requirement lists and judges measured values against them:
 * CSollListe_eineAnford has one row per regulation for a single test, and CSollListe_eineVorsch
 * has one row per sieve key for a single regulation. Each list reads its requirement strings from
 * the material set on it, so the material must be set before the rows are filled. Values then go
 * through PruefeAnforderung or PruefeSiebAnforderung, and the verdict text and the category land
 * in the row's cells. The status digits of all rows fold into one overall status, and the rows are
 * rendered into templates or a bracketed result text, with every cell read through one
 * bounds-checked accessor.
 */
#include "werk/anforderung/SollListe.h"

#include <algorithm>

#include "common/Fields.h"
#include "common/Markup.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

// Puts the regulation id and its text between "<" kSepBF "<" and ">" kSepBF ">", with kSepBF also
// between id and text, giving one such block per row.
std::string UmschliesseErgebnisZeile(std::string_view id, std::string_view text) {
  std::string teil;
  teil.append("<").append(kalmora::kSepBF).append("<");
  teil.append(id).append(kalmora::kSepBF).append(text);
  teil.append(">").append(kalmora::kSepBF).append(">");
  return teil;
}

// Maps a verdict text to a status digit; any other text, including the empty one of a row without
// a verdict, gives '9'.
char StatusZiffer(std::string_view urteil) {
  if (urteil == "nein") return '2';
  if (urteil == "ja") return '1';
  if (urteil == "ermittelt") return '0';
  return '9';
}

// The first digit found in the order 2, 9, 1, 0 wins. One failed row makes the whole fail, a
// missing verdict outranks fulfilled rows, and '0' shows only when nothing else is present. "1190"
// gives "9" and "110" gives "1"; no digits at all give "9".
std::string FasseStatusZusammen(std::string_view ziffern) {
  for (const char c : {'2', '9', '1', '0'})
    if (ziffern.find(c) != std::string_view::npos) return std::string(1, c);
  return "9";
}

namespace {

// A static empty string, so that out-of-range cells can still be returned by reference.
const std::string kLeer;

bool Enthaelt(std::string_view text, std::string_view teil) { return text.find(teil) != std::string_view::npos; }

std::string Platzhalter(std::string_view name, std::string_view suffix) {
  std::string p = "{{";
  p.append(name).append(suffix).append("}}");
  return p;
}

// "[@@@" opens the groups of the second category table.
std::string ZweiteKategorieTabelle(std::string_view soll) {
  // The groups of the second table in field 5 begin with three empty fields; replacing "[@@@" with
  // "[" puts class and condition first, so "[@@@K@GE_5]" becomes "[K@GE_5]".
  std::string tabelle = kalmora::GetField(soll, '|', 5);
  kalmora::ReplaceAll(tabelle, "[@@@", "[");
  return tabelle;
}

// Checks the index against the row count and the row array's fixed column count. Any out-of-range
// row or column, negative ones included, gives the empty string instead of throwing.
template <typename Zeile>
const std::string& ZellText(const std::vector<Zeile>& zeilen, int zeile, int spalte) {
  if (zeile < 0 || zeile >= static_cast<int>(zeilen.size()) || spalte < 0 ||
      spalte >= static_cast<int>(std::tuple_size_v<Zeile>))
    return kLeer;
  return zeilen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CSollListe_eineAnford

void CSollListe_eineAnford::FuelleVorschriften(const VorschriftenListe& liste) {
  // Appends rather than replaces, so rows from an earlier call stay. Each row starts with only its
  // display text and id; the requirement cell is filled by SetzeAnforderung.
  for (const VORSCHRIFT& v : liste) {
    Zeile zeile;
    zeile[kSpalteVorschrift] = v.ErzeugeAnzeigeText();
    zeile[kSpalteVorschriftId] = v.ID;
    m_zeilen.push_back(std::move(zeile));
  }
}

void CSollListe_eineAnford::SetzeAnforderung(std::string_view key, int pruefNr) {
  m_schluessel = std::string(key);
  m_pruefNr = pruefNr;
  for (Zeile& zeile : m_zeilen)
    zeile[kSpalteSoll] = m_material ? m_material->HoleVorschriftWert(zeile[kSpalteVorschriftId], m_schluessel) : "";
  // Rows of regulations that do not ask for this key are dropped for good. A later call with
  // another key sees only the rows left, so the list has to be filled again first.
  std::erase_if(m_zeilen, [](const Zeile& zeile) { return zeile[kSpalteSoll].empty(); });
}

void CSollListe_eineAnford::SetzePruefverfahren(int pruefNr) {
  SetzeAnforderung(kalmora::SuchePruefverfahren(pruefNr).code, pruefNr);
}

void CSollListe_eineAnford::Auswerten(std::string_view ist, std::string_view anzeige) {
  const kalmora::PRUEFDESKRIPTOR& d = kalmora::SuchePruefDeskriptor(m_pruefNr);
  // A value below a limit ("<0.015") takes the category of a value just below it, named as shown.
  const std::optional<double> kleiner = KleinerGrenze(ist);
  // Trace: "<0.015" gives 0.015, minus 0.000001 at six decimals gives "0.014999", which falls into
  // the category of values below 0.015. The verdict still uses the text as entered.
  const std::string zahl = kleiner ? kalmora::FormatFixed(*kleiner - 0.000001, 6) : std::string(ist);
  // With no display text given, the entered "<0.015" is what replaces the shifted number at the
  // end of the loop.
  if (kleiner && anzeige.empty()) anzeige = ist;
  for (Zeile& zeile : m_zeilen) {
    const std::string& soll = zeile[kSpalteSoll];
    int urteil = kKeinUrteil;
    // No requirement or no value leaves kKeinUrteil, whose text is written all the same, so an
    // earlier verdict in the cell is always overwritten.
    if (!soll.empty() && !ist.empty()) PruefeAnforderung(soll, ist, m_schluessel, urteil);
    zeile[kSpalteErfuellt] = UrteilText(urteil);

    // Field 4 of the requirement is its first category table.
    std::string tabelle = kalmora::GetField(soll, '|', 4);
    std::string& kategorie = zeile[kSpalteIstKategorie];
    // Strength classes of the paired tests are named by the test when fulfilled, else by the
    // value, unless it is none its test can give.
    auto klasseOderWert = [&](std::string_view klasse) {
      kategorie = urteil == kErfuellt                      ? std::string(klasse)
                  : MoeglicherMesswert(zahl, m_schluessel) ? std::string(ist)
                                                           : std::string();
    };
    switch (d.kategorie) {
      case kalmora::KategorieRegel::kKlasseWennErfuellt:
        klasseOderWert(d.kategorieKlasse);
        break;
      case kalmora::KategorieRegel::kZweiteTabelle:
        // The second table from field 5 is used only when the first one is empty.
        if (tabelle.empty()) tabelle = ZweiteKategorieTabelle(soll);
        kategorie = ErmittleIstwertKategorie(zahl, tabelle, m_schluessel);
        break;
      case kalmora::KategorieRegel::kAugenschein:
        // A condition containing "augenscheinlich" takes field 2 as its category without looking
        // the value up in a table.
        if (Enthaelt(kalmora::GetField(soll, '|', 3), "augenscheinlich"))
          kategorie = kalmora::GetField(soll, '|', 2);
        else
          kategorie = ErmittleIstwertKategorie(zahl, tabelle, m_schluessel);
        break;
      case kalmora::KategorieRegel::kBruchflaechigkeit:
        // Crushed particles are looked up with the raw multi-field value, not with the shifted
        // number.
        kategorie = ErmittleBruchflaechigkeitKategorie(ist, tabelle);
        break;
      case kalmora::KategorieRegel::kIstwert:
        kategorie = ErmittleIstwertKategorie(zahl, tabelle, m_schluessel);
        break;
    }
    // A value judged unrounded is named as it is shown, never by its binary digits.
    if (!anzeige.empty() && kategorie == zahl) kategorie = std::string(anzeige);
  }
}

std::string CSollListe_eineAnford::ErmittleGesamtStatus() const {
  std::string urteile;
  // Every row counts, including a row without a verdict, whose '9' outranks the fulfilled rows.
  for (const Zeile& zeile : m_zeilen) urteile += StatusZiffer(zeile[kSpalteErfuellt]);
  return FasseStatusZusammen(urteile);
}

std::string CSollListe_eineAnford::ErzeugeErgebnisListe(std::string_view vorlage) const {
  std::string liste;
  for (const Zeile& zeile : m_zeilen) {
    std::string text(vorlage);
    // The requirement shows as its field 2, and the category only up to its first '|'.
    kalmora::ReplaceAll(text, "{{SOLL}}", kalmora::GetField(zeile[kSpalteSoll], '|', 2));
    kalmora::ReplaceAll(text, "{{IST}}", kalmora::GetField(zeile[kSpalteIstKategorie], '|', 0));
    kalmora::ReplaceAll(text, "{{ERFUELLT}}", zeile[kSpalteErfuellt]);
    liste += UmschliesseErgebnisZeile(zeile[kSpalteVorschriftId], text);
  }
  return liste;
}

std::string CSollListe_eineAnford::ErzeugeErgebnisListeMitSuffix(std::string_view vorlage,
                                                                 std::string_view suffix) const {
  std::string liste;
  for (const Zeile& zeile : m_zeilen)
    liste += UmschliesseErgebnisZeile(zeile[kSpalteVorschriftId], FuelleVorlage(zeile, vorlage, suffix));
  return liste;
}

void CSollListe_eineAnford::FuelleProVorschrift(std::string_view vorlage, std::string_view suffix,
                                                std::map<std::string, std::string, std::less<>>& texte) const {
  // The first row of a regulation fills the template. Further rows with the same id fill the text
  // already stored, so successive calls with different suffixes build one text per regulation,
  // each call replacing only the placeholders that carry its own suffix.
  for (const Zeile& zeile : m_zeilen) {
    const std::string& id = zeile[kSpalteVorschriftId];
    const auto bisher = texte.find(id);
    if (bisher == texte.end())
      texte.emplace(id, FuelleVorlage(zeile, vorlage, suffix));
    else
      bisher->second = FuelleVorlage(zeile, bisher->second, suffix);
  }
}

std::string CSollListe_eineAnford::FuelleVorlage(const Zeile& zeile, std::string_view vorlage,
                                                 std::string_view suffix) const {
  // With the suffix "_2" the placeholders become "{{SOLL_2}}", "{{IST_2}}" and "{{ERFUELLT_2}}".
  const std::string sollPlatzhalter = Platzhalter("SOLL", suffix);
  const std::string istPlatzhalter = Platzhalter("IST", suffix);
  const std::string erfuelltPlatzhalter = Platzhalter("ERFUELLT", suffix);
  const kalmora::PRUEFDESKRIPTOR& d = kalmora::SuchePruefDeskriptor(m_pruefNr);

  const std::string& soll = zeile[kSpalteSoll];
  const std::string bedingung = kalmora::GetField(soll, '|', 3);

  std::string sollText;
  // The test's descriptor picks the requirement text: the condition with its operator prefixes
  // replaced, the bare condition, or the required value from field 2.
  switch (d.sollText) {
    case kalmora::SollTextRegel::kBedingungMitOperatoren:
      sollText = kalmora::ReplaceOperatorPrefixes(bedingung);
      break;
    case kalmora::SollTextRegel::kBedingung:
      sollText = bedingung;
      break;
    case kalmora::SollTextRegel::kSollwert:
      sollText = kalmora::GetField(soll, '|', 2);
      break;
  }

  std::string istText = kalmora::GetField(zeile[kSpalteIstKategorie], '|', 0);
  // For coarse organic impurities judged by eye, the marker is appended to the category name in
  // the output.
  if (m_schluessel == "GROBE_ORG_VERUNR" && Enthaelt(bedingung, "augenscheinlich")) istText += "_AUGENSCHEINLICH_";

  std::string text(vorlage);
  kalmora::ReplaceAll(text, sollPlatzhalter, sollText);
  kalmora::ReplaceAll(text, istPlatzhalter, istText);
  kalmora::ReplaceAll(text, erfuelltPlatzhalter, zeile[kSpalteErfuellt]);
  const std::string bez =
      m_material ? m_material->HoleVorschriftWert(zeile[kSpalteVorschriftId], "ERGAENZENDE_BEZ") : "";
  // The placeholder gets a leading space even without a supplementary name, so it then becomes a
  // single space.
  kalmora::ReplaceAll(text, "{{ERGAENZENDE_BEZ}}", " " + bez);
  return text;
}

const std::string& CSollListe_eineAnford::Text(int zeile, int spalte) const {
  return ZellText(m_zeilen, zeile, spalte);
}

// ---------------------------------------------------------------------------------------------
// CSollListe_eineVorsch

const std::string_view CSollListe_eineVorsch::kSchluessel =
    "UNTERK_KL_D_DURCH_2 UNTERK_KL_D UEBERK_GR_D UEBERK_GR_D_MAL_14 UEBERK_GR_D_MAL_2 "
    "ZWSIEB_A0 ZWSIEB_A1 ZWSIEB_A2 ZWSIEB_A3 ZWSIEB_A4 ZWSIEB_A5 "
    "ZWSIEB_B0 ZWSIEB_B1 ZWSIEB_B2 ZWSIEB_B3 ZWSIEB_B4 ZWSIEB_B5 "
    "ZWSIEB_C0 ZWSIEB_C1 ZWSIEB_C2 ZWSIEB_C3 ZWSIEB_C4 ZWSIEB_C5 "
    "GROBFEIN FEINHEITSIEBLINIE MIN_FEINANTEILE MAX_FEINANTEILE ";

// Labels go by position: the n-th '|' field names the n-th key of kSchluessel, and there are 27 of
// each. A key added there needs its label at the same place here.
const std::string_view CSollListe_eineVorsch::kBeschriftungen =
    "Unterkorn bei d/2|Unterkorn bei d|Überkorn bei D|Überkorn bei 1.4D|Überkorn bei 2D|"
    "Zwischensieb|Zwischensieb|Zwischensieb|Zwischensieb|Zwischensieb|Zwischensieb|"
    "Werktypische Toleranz|Werktypische Toleranz|Werktypische Toleranz|Werktypische Toleranz|"
    "Werktypische Toleranz|Werktypische Toleranz|"
    "Differenz der Siebdurchgänge|Differenz der Siebdurchgänge|Differenz der Siebdurchgänge|"
    "Differenz der Siebdurchgänge|Differenz der Siebdurchgänge|Differenz der Siebdurchgänge|"
    "Grobheit/Feinheit bei 0.5mm |Feinheitsmodul aus Sieblinie|"
    "min. Feinanteile <= 0.063|max. Feinanteile <= 0.063|";

void CSollListe_eineVorsch::FuelleZeilen(std::string_view schluessel, std::string_view texte) {
  // Rebuilding the rows also drops every exact value, since those are held per key.
  m_zeilen.clear();
  m_genau.clear();
  for (int n = 0;; ++n) {
    std::string key = kalmora::GetField(schluessel, ' ', n);
    // The trailing space of kSchluessel yields an empty field, which ends the loop.
    if (key.empty()) break;
    // Labels are overwritten per key but never cleared.
    m_beschriftungen[key] = kalmora::GetField(texte, '|', n);
    Zeile zeile;
    zeile[kSpalteArt] = std::move(key);
    m_zeilen.push_back(std::move(zeile));
  }
}

void CSollListe_eineVorsch::SetzeVorschrift(std::string_view vorschriftId, bool alleZeilen) {
  // Every call starts again from all 27 rows, so rows dropped for an earlier regulation come back
  // and values entered before are lost.
  FuelleZeilen(kSchluessel, kBeschriftungen);
  m_vorschriftId = std::string(vorschriftId);
  for (Zeile& zeile : m_zeilen)
    zeile[kSpalteSoll] = m_material ? m_material->HoleVorschriftWert(m_vorschriftId, zeile[kSpalteArt]) : "";

  if (m_vorschriften) {
    const auto gefunden = std::find_if(m_vorschriften->begin(), m_vorschriften->end(),
                                       [&](const VORSCHRIFT& v) { return v.ID == m_vorschriftId; });
    // An id that is not in the list leaves the previously found regulation, and with it its fines
    // flag, in place.
    if (gefunden != m_vorschriften->end()) m_vorschrift = *gefunden;
  }

  if (!alleZeilen) {
    // Drops rows with no requirement or an inactive one ("0|..."). With alleZeilen they stay, and
    // ErmittleGesamtStatus then skips them.
    std::erase_if(m_zeilen, [](const Zeile& zeile) {
      const std::string soll = kalmora::Trim(zeile[kSpalteSoll]);
      return soll.empty() || kalmora::StartsWith(soll, "0|");
    });
  }
}

bool CSollListe_eineVorsch::SetzeIstwert(std::string_view key, std::string_view wert) {
  const auto zeile =
      std::find_if(m_zeilen.begin(), m_zeilen.end(), [&](const Zeile& z) { return z[kSpalteArt] == key; });
  // A key whose row was dropped or never existed is refused with false.
  if (zeile == m_zeilen.end()) return false;
  (*zeile)[kSpalteIstwert] = std::string(wert);
  // A plain value replaces any exact one held for the key, and then every row is judged again.
  m_genau.erase(std::string(key));
  Auswerten();
  return true;
}

bool CSollListe_eineVorsch::SetzeIstwert(std::string_view key, std::string_view wert, std::string_view genau) {
  if (!SetzeIstwert(key, wert)) return false;
  // A blank value or an empty exact text keeps the plain value alone. Otherwise the exact text is
  // stored and all rows are judged once more, now with it.
  if (kalmora::Trim(wert).empty() || genau.empty()) return true;
  m_genau[std::string(key)] = std::string(genau);
  Auswerten();
  return true;
}

std::string CSollListe_eineVorsch::GenauerIstwert(std::string_view key) const {
  const auto genau = m_genau.find(key);
  return genau == m_genau.end() ? std::string() : genau->second;
}

void CSollListe_eineVorsch::Auswerten() {
  for (Zeile& zeile : m_zeilen) {
    const std::string& key = zeile[kSpalteArt];
    const std::string soll = kalmora::TrimLeft(zeile[kSpalteSoll]);
    const auto genau = m_genau.find(key);
    // Where an exact value is held, it is judged in place of the shown one.
    const std::string ist = kalmora::TrimLeft(genau != m_genau.end() ? genau->second : zeile[kSpalteIstwert]);
    int urteil = kKeinUrteil;
    // "0|..." is an inactive requirement: judged it would fail every collected regulation.
    const bool inaktiv = kalmora::StartsWith(soll, "0|");
    if (!soll.empty() && !ist.empty() && !inaktiv) PruefeSiebAnforderung(soll, ist, key, urteil);
    zeile[kSpalteErfuellt] = UrteilText(urteil);

    // Only the fines rows carry a category.
    if (ErmittleSiebGruppe(key) != SiebGruppe::Feinanteile) continue;
    // When the regulation's flag is "1", a fulfilled share is named by its requirement's fields 2
    // and 3 rather than looked up in the table from field 4. A failed share is always looked up.
    const bool ohneVergleich = m_vorschrift.FEINANTEILE_KEIN_SOLLIST_VERGLEICH == "1";
    // A determine-only requirement, or a share that is none (nothing, a typo, above 100), has no
    // category to show or store: not even the one an earlier value left.
    if (kalmora::GetField(soll, '|', 3) == "NURERMITTELN" || !MoeglicherMesswert(ist, key))
      zeile[kSpalteIstKategorie].clear();
    else if (urteil == kNichtErfuellt || (urteil == kErfuellt && !ohneVergleich))
      zeile[kSpalteIstKategorie] = ErmittleSiebKategorie(ist, kalmora::GetField(soll, '|', 4), key);
    else if (urteil == kErfuellt || urteil == kErmittelt)
      zeile[kSpalteIstKategorie] = kalmora::GetField(soll, '|', 2) + "|" + kalmora::GetField(soll, '|', 3);
    // Without a verdict the category stays as it was.
  }
}

bool CSollListe_eineVorsch::IstUeberkornAusnahme(int zeile) const {
  // Counts a failed row as fulfilled only when m_ohneUeberkorn is set and the value is exactly the
  // text "100"; "100.0" does not match.
  return m_ohneUeberkorn && Text(zeile, kSpalteErfuellt) == "nein" && Text(zeile, kSpalteIstwert) == "100";
}

std::string CSollListe_eineVorsch::ErmittleGesamtStatus() const {
  std::string urteile;
  for (int i = 0; i < AnzahlZeilen(); ++i) {
    // A row without a requirement (kept when all rows are collected) asks nothing.
    if (!IstGefordert(i)) continue;
    urteile += IstUeberkornAusnahme(i) ? '1' : StatusZiffer(Text(i, kSpalteErfuellt));
  }
  // When no row is required, the digit string stays empty, which gives "9".
  return FasseStatusZusammen(urteile);
}

bool CSollListe_eineVorsch::IstGefordert(int zeile) const {
  const std::string soll = kalmora::Trim(Text(zeile, kSpalteSoll));
  // Applies the same test as the row filter in SetzeVorschrift.
  return !soll.empty() && !kalmora::StartsWith(soll, "0|");
}

bool CSollListe_eineVorsch::HatAnforderung() const {
  for (int i = 0; i < AnzahlZeilen(); ++i)
    if (IstGefordert(i)) return true;
  return false;
}

std::string CSollListe_eineVorsch::ErzeugeErgebnisText() const {
  std::string text;
  for (const Zeile& zeile : m_zeilen) {
    const std::string& key = zeile[kSpalteArt];
    const std::string& soll = zeile[kSpalteSoll];
    const std::string& ist = zeile[kSpalteIstwert];
    // Only "ja" writes 1; "ermittelt", "nein" and no verdict all write 0.
    const std::string v = zeile[kSpalteErfuellt] == "ja" ? "1" : "0";
    const std::string anfang = "[" + m_vorschriftId + "#" + key + "=";

    switch (ErmittleSiebGruppe(key)) {
      case SiebGruppe::UnterUeberkorn: {
        if (soll.empty()) break;
        // The characteristic sieve of each undersize/oversize key, from the material's tower.
        static const std::map<std::string_view, std::string> kSiebe = {{"UNTERK_KL_D_DURCH_2", "KL_D_DURCH_2"},
                                                                       {"UNTERK_KL_D", "KL_D"},
                                                                       {"UEBERK_GR_D", "GR_D"},
                                                                       {"UEBERK_GR_D_MAL_14", "GR_D_MAL_14"},
                                                                       {"UEBERK_GR_D_MAL_2", "GR_D_MAL_2"}};
        // at() throws for a key missing from the map; the five undersize and oversize keys of
        // kSchluessel are all in it.
        const std::string sieb = m_material ? m_material->HoleWert(kSiebe.at(key)) : "";
        text += anfang + sieb + "@" + kalmora::TrimLeft(soll) + "@" + ist + "@" + v + "]";
        break;
      }
      case SiebGruppe::Zwischensieb: {
        // Only requirements that are active and whose field 6 is "1" are written.
        if (kalmora::GetField(soll, '|', 0) != "1" || kalmora::GetField(soll, '|', 6) != "1") break;
        std::string siebe = kalmora::GetField(soll, '|', 1);
        const std::string sieb2 = kalmora::GetField(soll, '|', 2);
        // Sieves "4" and "8" give "4 - 8"; a single sieve stands alone.
        if (!sieb2.empty()) siebe += " - " + sieb2;
        // The left trim drops the space that an empty field 3 leaves before the operator.
        const std::string bedingung = kalmora::TrimLeft(kalmora::GetField(soll, '|', 3) + " " +
                                                        kalmora::ConvertOperatorCode(kalmora::GetField(soll, '|', 4)) +
                                                        " " + kalmora::GetField(soll, '|', 5));
        text += anfang + siebe + "@" + bedingung + "@" + ist + "@" + v + "]";
        break;
      }
      case SiebGruppe::Feinanteile:
        // Fines rows are written even without a requirement, with the fixed sieve 0.063 and the
        // stored category.
        text += anfang + "0.063@" + kalmora::Trim(kalmora::GetField(soll, '|', 2)) + "|" +
                kalmora::Trim(kalmora::GetField(soll, '|', 3)) + "@" + ist + "@" + v + "@" +
                zeile[kSpalteIstKategorie] + "]";
        break;
      case SiebGruppe::Klasse:
        // A class is written only when its requirement is exactly "1", as the value followed by an
        // empty tail.
        if (soll == "1") text += anfang + ist + "@]";
        break;
      case SiebGruppe::Keine:
        break;
    }
  }
  return text;
}

std::string CSollListe_eineVorsch::Beschriftung(std::string_view key) const {
  const auto it = m_beschriftungen.find(key);
  return it == m_beschriftungen.end() ? std::string() : it->second;
}

const std::string& CSollListe_eineVorsch::Text(int zeile, int spalte) const {
  return ZellText(m_zeilen, zeile, spalte);
}

}  // namespace kalmora
