/*
 * Converts plant record values between their stored one-line form and what the master-data page
 * and the change dialog show. Multi-line texts are stored with the "{{CR}}" escape and shown with
 * "\n". One-line fields have their breaks turned into blanks before writing. The plant address and
 * the recycling plant are "|"-joined field lists that are read by index and built again.
 * BaueStammdatenAnzeige combines these with the client line from AuftraggeberAnzeige into the
 * page's sixteen fields, and LeseAenderAngaben and SchreibeAenderAngaben carry the dialog's values
 * to and from the record map.
 */
#include "werk/stammdaten/Stammdaten.h"

#include "common/Escapes.h"
#include "common/Fields.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "werk/stammdaten/Auftraggeber.h"

namespace kalmora {

std::string EinzeiligerText(std::string_view text) {
  std::string t(text);
  // "\r\n" is replaced first, so a two-character break gives one blank rather than two; the loop
  // then turns any lone "\r" or "\n" into a blank.
  kalmora::ReplaceAll(t, "\r\n", " ");
  for (char& c : t)
    if (c == '\r' || c == '\n') c = ' ';
  return t;
}

namespace {
std::string JaNein(bool ja) { return ja ? "Ja" : "Nein"; }
}  // namespace

std::vector<StammdatenFeld> BaueStammdatenAnzeige(const kalmora::KeyValueMap& werte) {
  auto wert = [&werte](const char* key) { return kalmora::ValueOr(werte, key); };
  std::string umwelt = wert("UMWELTVERTRAEGLICHKEIT_NACH");
  kalmora::ReplaceAll(umwelt, kalmora::kLineBreakEscape, "\n");
  // The two booleans are read differently: RC-Werk shows "Ja" only for "1", while the TP option
  // shows "Ja" for anything but "0", so a missing or odd value ticks it.
  return {
      {"Name des Werks:", wert("NAME"), false},
      {"Petrographischer Typ:", wert("PETROGR_TYP"), false},
      {"Handelsname:", wert("HANDELSNAME"), false},
      {"WPK-Beauftragter:", wert("WBK_BEAUFTRAGTER"), false},
      {"Verantwortlicher/Durchführender der WPK (intern)", wert("WBK_INTERN"), false},
      {"Adresse des internen WPK-Labors:", wert("WBK_INTERN_ADRESSE"), false},
      {"WPK (extern)", wert("WBK_EXTERN"), false},
      {"Adresse des externen WPK-Labors:", wert("WBK_EXTERN_ADRESSE"), false},
      {"Zertifizierungsstelle:", wert("ZERTIFIZIERUNGSSTELLE"), false},
      {"Code der Zertifizierungsstelle:", wert("ZERTIFIZIERUNGSSTELLEN_CODE"), false},
      {"Material (z.B. \"Brechkorn\"):", wert("BRECHRUNDRCETC"), false},
      {"RC-Werk:", JaNein(wert("BOOL_RCWERK") == "1"), false},
      {"Umweltverträglichkeit nach:", umwelt, true},
      {"Prüfberichte ohne Nennung der TP Gestein-Vorschrift drucken:", JaNein(wert("BOOL_NOTPGESTEIN") != "0"), false},
      {"Auftraggeber:", AuftraggeberAnzeige(wert("AUFTRAGGEBERADRESSE")), true},
      {"Werksanschrift:", WerksadresseAnzeige(wert("WERKSADRESSE")), true},
  };
}

Werksadresse LeseWerksadresse(std::string_view wert) {
  Werksadresse felder;
  // A value with fewer fields leaves the remaining ones empty; "A|B|C" gives empty fields 3 and 4.
  for (int i = 0; i < kWerksadresseFelder; ++i) felder[i] = kalmora::GetField(wert, '|', i);
  return felder;
}

std::string BaueWerksadresse(const Werksadresse& felder) {
  std::string wert;
  // Every field, including the last, ends in "|", so five fields give five separators. A "|"
  // inside a field becomes ";" so the field count survives reading back. Example: {"Hart|stein",
  // "", "Am Bruch\n4", "35789", "Hohenfels"} gives "Hart;stein||Am Bruch 4|35789|Hohenfels|".
  for (const std::string& feld : felder) {
    std::string f = EinzeiligerText(feld);
    kalmora::ReplaceAll(f, "|", ";");
    wert += f + "|";
  }
  return wert;
}

std::string WerksadresseAnzeige(std::string_view wert) {
  const Werksadresse f = LeseWerksadresse(wert);
  // Postcode and town share one part, so "35789" and "Hohenfels" show as "35789 Hohenfels"; when
  // both are empty, the lone blank is trimmed away.
  return VerbindeAnzeigeteile({f[0], f[1], f[2], f[3] + " " + f[4]});
}

std::string VerbindeAnzeigeteile(std::initializer_list<std::string> teile) {
  std::string text;
  for (const std::string& teil : teile) {
    // Parts are trimmed before the empty test, so a part holding only blanks adds neither text nor
    // ", ".
    const std::string t = kalmora::Trim(teil);
    if (t.empty()) continue;
    if (!text.empty()) text += ", ";
    text += t;
  }
  return text;
}

std::string MehrzeiligZumBearbeiten(std::string_view gespeichert) {
  std::string text(gespeichert);
  kalmora::ReplaceAll(text, kalmora::kLineBreakEscape, "\n");
  return text;
}

std::string MehrzeiligZumSpeichern(std::string_view text) {
  // Trailing white space is cut before escaping, so trailing empty lines leave no escapes:
  // "a\r\nb\n\n  \n" becomes "a{{CR}}b". "\r\n" must be replaced before the single "\n" and "\r",
  // or one break would give two escapes.
  std::string t = kalmora::TrimRight(text);
  kalmora::ReplaceAll(t, "\r\n", kalmora::kLineBreakEscape);
  kalmora::ReplaceAll(t, "\n", kalmora::kLineBreakEscape);
  kalmora::ReplaceAll(t, "\r", kalmora::kLineBreakEscape);
  return t;
}

AenderAngaben LeseAenderAngaben(const kalmora::KeyValueMap& werte) {
  auto wert = [&werte](const char* key) { return kalmora::ValueOr(werte, key); };
  AenderAngaben a;
  a.name = wert("NAME");
  a.petrogrTyp = wert("PETROGR_TYP");
  a.handelsname = wert("HANDELSNAME");
  a.wbkBeauftragter = wert("WBK_BEAUFTRAGTER");
  a.wbkIntern = wert("WBK_INTERN");
  a.wbkInternAdresse = wert("WBK_INTERN_ADRESSE");
  a.wbkExtern = wert("WBK_EXTERN");
  a.wbkExternAdresse = wert("WBK_EXTERN_ADRESSE");
  a.zertifizierungsstelle = wert("ZERTIFIZIERUNGSSTELLE");
  a.zertifizierungsstellenCode = wert("ZERTIFIZIERUNGSSTELLEN_CODE");
  a.material = wert("BRECHRUNDRCETC");
  // Reads the same way as the page: only "1" marks a recycling plant, and ohneTpGestein holds
  // unless the value is "0".
  a.rcWerk = wert("BOOL_RCWERK") == "1";
  a.umweltvertraeglichkeit = wert("UMWELTVERTRAEGLICHKEIT_NACH");
  a.ohneTpGestein = wert("BOOL_NOTPGESTEIN") != "0";
  return a;
}

void SchreibeAenderAngaben(const AenderAngaben& a, kalmora::KeyValueMap& werte) {
  werte["NAME"] = EinzeiligerText(a.name);
  werte["PETROGR_TYP"] = EinzeiligerText(a.petrogrTyp);
  werte["HANDELSNAME"] = EinzeiligerText(a.handelsname);
  werte["WBK_BEAUFTRAGTER"] = EinzeiligerText(a.wbkBeauftragter);
  werte["WBK_INTERN"] = EinzeiligerText(a.wbkIntern);
  werte["WBK_INTERN_ADRESSE"] = EinzeiligerText(a.wbkInternAdresse);
  werte["WBK_EXTERN"] = EinzeiligerText(a.wbkExtern);
  werte["WBK_EXTERN_ADRESSE"] = EinzeiligerText(a.wbkExternAdresse);
  werte["ZERTIFIZIERUNGSSTELLE"] = EinzeiligerText(a.zertifizierungsstelle);
  werte["ZERTIFIZIERUNGSSTELLEN_CODE"] = EinzeiligerText(a.zertifizierungsstellenCode);
  werte["BRECHRUNDRCETC"] = EinzeiligerText(a.material);
  werte["BOOL_RCWERK"] = kalmora::BoolToText(a.rcWerk);
  werte["BOOL_NOTPGESTEIN"] = kalmora::BoolToText(a.ohneTpGestein);
  // The environmental basis is kept only for a recycling plant; otherwise the key is set to ""
  // rather than erased from the map.
  werte["UMWELTVERTRAEGLICHKEIT_NACH"] = a.rcWerk ? MehrzeiligZumSpeichern(a.umweltvertraeglichkeit) : "";
}

const std::array<const char*, kTexteAnzahl> kTexteTitel = {
    "1. Charakterisierung des Vorkommens",
    "2. Geologisches Alter",
    "3. Petrographische Zusammensetzung",
    "4. Tektonik",
    "5. Verwitterung",
    "6. Abmessungen",
    "7. Abraum",
    "8. Produktionsgang",
    "9. Umweltangaben",
};

// Index 0 gives "TEXT1" and index 8 gives "TEXT9".
std::string TextSchluessel(int index) { return "TEXT" + std::to_string(index + 1); }

// Fields 5, 11 and 16 are zero-based indices into the 17 fields.
bool IstRCAnlageMehrzeilig(int feld) { return feld == 5 || feld == 11 || feld == 16; }

RCAnlage LeseRCAnlage(std::string_view wert) {
  RCAnlage felder;
  for (int i = 0; i < kRCAnlageFelder; ++i) {
    felder[i] = kalmora::GetField(wert, '|', i);
    // Only the multi-line fields turn the escape into "\n"; any other field keeps the escape as
    // text.
    if (IstRCAnlageMehrzeilig(i)) felder[i] = MehrzeiligZumBearbeiten(felder[i]);
  }
  return felder;
}

std::string BaueRCAnlage(const RCAnlage& felder) {
  std::string wert;
  for (int i = 0; i < kRCAnlageFelder; ++i) {
    // Unlike the plant address, "|" separates fields here instead of ending each one, so 17 fields
    // give 16 separators; a "|" inside a field is not replaced.
    if (i > 0) wert += '|';
    wert += IstRCAnlageMehrzeilig(i) ? MehrzeiligZumSpeichern(felder[i]) : EinzeiligerText(felder[i]);
  }
  return wert;
}

}  // namespace kalmora
