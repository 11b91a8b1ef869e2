/*
 * Maps the report-settings dialog's values to and from the report record, whose keys are built
 * from the regulation id and a suffix. Plain texts and yes/no flags go through member-pointer
 * tables, so reading and writing share one list of suffixes. Reading falls back to the plant's
 * values the first time or when a flag is empty. Writing stores the remark on one line. It also
 * reorders the lab-number groups of a selection and reads or stores the cover page, stamping the
 * change date only when a field differs.
 */
#include "werk/zeugnis/ZeugnisEinstellungen.h"

#include "common/Escapes.h"
#include "common/Fields.h"
#include "common/Strings.h"
#include "werk/labnr/Auswahl.h"

namespace kalmora {

namespace {

// Pairs a key suffix with a member pointer, so one table row serves both LeseEinstellungen and
// SchreibeEinstellungen; a new row is read and written alike.
struct TextFeld {
  const char* suffix;
  std::string ZeugnisEinstellungen::*feld;
};

// The texts stored as they are (the remark and the distribution list have their own rules).
constexpr TextFeld kTexte[] = {
    {"_DB_ART_GUETEUEBERWACHUNG", &ZeugnisEinstellungen::artGueteueberwachung},
    {"_DB_TEILNEHMER", &ZeugnisEinstellungen::teilnehmer},
    {"_DB_ERSTPRUEFUNG", &ZeugnisEinstellungen::erstpruefung},
    {"_DB_ZEITRAUMUEBERW", &ZeugnisEinstellungen::zeitraumUeberw},
    {"_DB_ZEITRAUMZUL", &ZeugnisEinstellungen::zeitraumZul},
    {"_DB_HWLAENDER", &ZeugnisEinstellungen::hwLaender},
    {"_DB_HWZUSATZ", &ZeugnisEinstellungen::hwZusatz},
    {"_DB_LAGA_DATUM", &ZeugnisEinstellungen::lagaDatum},
    {"_DB_CHUN_DATUM", &ZeugnisEinstellungen::chunDatum},
    {"_DB_LAGA_PRUEFBERICHTNR", &ZeugnisEinstellungen::lagaPruefberichtNr},
    {"_DB_CHUN_PRUEFBERICHTNR", &ZeugnisEinstellungen::chunPruefberichtNr},
    {"_DB_WERKSUNABH_GESTEINSART", &ZeugnisEinstellungen::werksunabhGesteinsart},
    {"_LABNUMMERN", &ZeugnisEinstellungen::labNummern},
    {"_ALLG_ANGABEN", &ZeugnisEinstellungen::allgAngaben},
};

struct Flag {
  const char* suffix;
  bool ZeugnisEinstellungen::*feld;
};

constexpr Flag kFlags[] = {
    {"_DB_BOOL_PRUEFGEGENSTAENDE", &ZeugnisEinstellungen::pruefgegenstaende},
    {"_DB_BOOL_HWLAENDER", &ZeugnisEinstellungen::hwLaenderAn},
    {"_DB_BOOL_HWZUSATZ", &ZeugnisEinstellungen::hwZusatzAn},
    {"_DB_BOOL_ERSTPRUEFUNG", &ZeugnisEinstellungen::erstpruefungAn},
    {"_GEOSEITE_BOOL_SIEBTURMERKENNUNG", &ZeugnisEinstellungen::siebturmErkennung},
    {"_DB_BOOL_NODRTPGESTEIN", &ZeugnisEinstellungen::ohneTpGestein},
};

}  // namespace

int FuehrendeZahl(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negativ = false;
  // Only one sign is consumed; "+" gives a positive value, and a sign without digits gives 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
  long long wert = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && wert < 1000000000) wert = wert * 10 + (text[i++] - '0');
  return static_cast<int>(negativ ? -wert : wert);
}

// The kind is read through HoleZeugnisOderBefund; an empty text for this id counts as the first
// opening.
bool IstErsteEinrichtung(const ZEUGN_ITEM& zeugnis, std::string_view id) {
  return HoleZeugnisOderBefund(zeugnis, id).empty();
}

ZeugnisEinstellungen LeseEinstellungen(const ZEUGN_ITEM& zeugnis, std::string_view id,
                                       const kalmora::KeyValueMap& werk) {
  const auto wert = [&](std::string_view suffix) { return zeugnis.Wert(VorschriftSchluessel(id, suffix)); };
  ZeugnisEinstellungen e;
  e.art = FuehrendeZahl(wert("_ZEUGNISODERBEFUND"));
  for (const TextFeld& t : kTexte) e.*t.feld = wert(t.suffix);
  // The first time, a stored V_..._DB_VERTEILER is ignored and the plant's VERTEILER is used.
  e.verteiler = IstErsteEinrichtung(zeugnis, id) ? kalmora::ValueOr(werk, "VERTEILER") : wert("_DB_VERTEILER");
  e.bemerkung = kalmora::ToggleLineBreakEscape(wert("_DB_BEMERKUNG"));
  for (const Flag& f : kFlags) e.*f.feld = kalmora::TextToBool(wert(f.suffix));
  // The flag loop has already read an empty text; only then does the plant's BOOL_NOTPGESTEIN
  // apply, and "1" when that is empty too, so a stored "0" wins.
  if (wert("_DB_BOOL_NODRTPGESTEIN").empty()) {
    std::string werkWert = kalmora::ValueOr(werk, "BOOL_NOTPGESTEIN");
    e.ohneTpGestein = kalmora::TextToBool(werkWert.empty() ? "1" : werkWert);
  }
  e.leerseiten = FuehrendeZahl(wert("_ANZ_LEERSEITEN"));
  // Only the leading number is kept: "12 Blatt" reads as "12" and an empty value as "0", while
  // writing stores the text as typed.
  e.anlagen = std::to_string(FuehrendeZahl(wert("_ANZ_ANLAGEN")));
  return e;
}

void SchreibeEinstellungen(ZEUGN_ITEM& zeugnis, std::string_view id, const ZeugnisEinstellungen& e) {
  const auto setze = [&](std::string_view suffix, const std::string& w) {
    zeugnis.SetzeWert(VorschriftSchluessel(id, suffix), w);
  };
  setze("_ZEUGNISODERBEFUND", std::to_string(e.art));
  for (const TextFeld& t : kTexte) setze(t.suffix, e.*t.feld);
  setze("_DB_VERTEILER", e.verteiler);
  // A stored value is one line: line breaks always as "{{CR}}".
  std::string bemerkung = kalmora::TrimRight(e.bemerkung);
  // "\r\n" is replaced before "\n", so a CRLF break becomes one "{{CR}}" and leaves no stray '\r'.
  kalmora::ReplaceAll(bemerkung, "\r\n", "{{CR}}");
  kalmora::ReplaceAll(bemerkung, "\n", "{{CR}}");
  setze("_DB_BEMERKUNG", bemerkung);
  for (const Flag& f : kFlags) setze(f.suffix, kalmora::BoolToText(e.*f.feld));
  setze("_ANZ_LEERSEITEN", std::to_string(e.leerseiten));
  setze("_ANZ_ANLAGEN", e.anlagen);
}

std::vector<std::string> LabNrGruppen(std::string_view auswahl) { return AuswahlNummern(auswahl); }

std::string BaueLabNrAuswahl(const std::vector<std::string>& gruppen) { return AuswahlText(gruppen); }

int VerschiebeLabNr(std::string& auswahl, int zeile, int schritt) {
  std::vector<std::string> gruppen = LabNrGruppen(auswahl);
  const int ziel = zeile + schritt;
  // An out-of-range row or target leaves auswahl untouched and returns the same row; "[A][B][C]"
  // with row 1 and +1 becomes "[A][C][B]" and returns 2.
  if (zeile < 0 || zeile >= static_cast<int>(gruppen.size())) return zeile;
  if (ziel < 0 || ziel > static_cast<int>(gruppen.size()) - 1) return zeile;
  std::swap(gruppen[zeile], gruppen[ziel]);
  auswahl = BaueLabNrAuswahl(gruppen);
  return ziel;
}

Deckblatt LeseDeckblatt(const ZEUGN_ITEM& zeugnis, const std::string& heute) {
  Deckblatt d{zeugnis.Wert("DB_TEILNEHMER"), zeugnis.Wert("DB_PROBENAHMEORT"), zeugnis.Wert("DB_DATUM")};
  // Utf8Length counts characters, so "2025031" (seven) is replaced by heute.
  if (kalmora::Utf8Length(d.datum) != 8) d.datum = heute;
  return d;
}

bool UebernehmeDeckblatt(ZEUGN_ITEM& zeugnis, const Deckblatt& neu, const std::string& heute) {
  // Fields are compared one by one, so "ab"+"c" against "a"+"bc" counts as a change; with no
  // change, ZEITPUNKT_GEAENDERT stays untouched.
  if (neu.teilnehmer == zeugnis.Wert("DB_TEILNEHMER") && neu.ort == zeugnis.Wert("DB_PROBENAHMEORT") &&
      neu.datum == zeugnis.Wert("DB_DATUM"))
    return false;
  zeugnis.SetzeWert("DB_TEILNEHMER", neu.teilnehmer);
  zeugnis.SetzeWert("DB_PROBENAHMEORT", neu.ort);
  zeugnis.SetzeWert("DB_DATUM", neu.datum);
  zeugnis.SetzeWert("ZEITPUNKT_GEAENDERT", heute);
  return true;
}

}  // namespace kalmora
