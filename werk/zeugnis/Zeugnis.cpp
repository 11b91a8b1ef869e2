/*
 * Reads and writes a report's key=value file and builds texts derived from it: the number per
 * regulation, the regulation abbreviation line, the address display, a new number and its check,
 * and today's date. LeseZeugnisDatei rejects a file that cannot be read, belongs to another plant,
 * ends mid-line, or names NR or WERK_ID twice. It sets `pfad` only on a whole read, and Speichere
 * writes nothing while `pfad` is empty.
 */
#include "werk/zeugnis/Zeugnis.h"

#include <algorithm>
#include <ctime>

#include "common/ErlaubteZeichen.h"
#include "common/ErsteDoppelte.h"
#include "common/Fields.h"
#include "common/NameCheck.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

std::string ZEUGN_ITEM::Wert(std::string_view key) const { return kalmora::ValueOr(keys, std::string(key)); }

std::string ZEUGN_ITEM::ErzeugeText() const { return kalmora::FormatKeyValueFile(keys); }

kalmora::FileResult ZEUGN_ITEM::Speichere(kalmora::FileWriter* writer) const {
  if (pfad.empty()) return {};
  return kalmora::WriteTextFile(pfad, ErzeugeText(), writer);
}

// Lines that are not key=value are skipped. A foreign WERK_ID rejects the text at once, and a text
// with no WERK_ID at all is rejected at the end. A key seen twice keeps its last value.
std::unique_ptr<ZEUGN_ITEM> LeseZeugnisText(std::string_view text, std::string_view werkId) {
  auto zeugnis = std::make_unique<ZEUGN_ITEM>();
  bool gehoertZumWerk = false;
  for (const std::string_view zeile : kalmora::SplitLineViews(text)) {
    std::string key;
    std::string wert;
    if (!kalmora::SplitKeyValueLine(zeile, key, wert)) continue;
    if (key == "WERK_ID") {
      if (wert != werkId) return nullptr;
      gehoertZumWerk = true;
    } else {
      // A report holds typed texts: a blank typed at the end is kept, only control characters
      // at the end of the line are cut.
      std::string_view roh = zeile;
      while (!roh.empty() && (roh.back() == '\t' || roh.back() == '\r' || roh.back() == '\n' || roh.back() == '\v' ||
                              roh.back() == '\f'))
        roh.remove_suffix(1);
      // The value is cut from the raw line after the key and its one separator character. Example:
      // "TEXT=ab \r" keeps "ab ". The min guards a line that trimming made shorter than the key.
      wert.assign(roh.substr(std::min(roh.size(), key.size() + 1)));
    }
    zeugnis->keys[key] = wert;
  }
  if (!gehoertZumWerk) return nullptr;
  return zeugnis;
}

namespace {

// Which of the report's IDs (its number, its plant) stands on two lines, as the end of a sentence
// about the file; "" when each stands once.
std::string DoppelteZeugnisId(std::string_view text) {
  kalmora::ErsteDoppelte doppelt;
  std::size_t nummer = 0;
  std::string key, wert;
  for (const std::string_view zeile : kalmora::SplitLineViews(text)) {
    // Counts every line, including those skipped below, so the number matches the file's own line.
    ++nummer;
    if (!kalmora::SplitKeyValueLine(zeile, key, wert) || (key != "NR" && key != "WERK_ID")) continue;
    if (doppelt.Sieh(key, nummer))
      return std::string("nennt ") + (key == "NR" ? "die Nummer des Prüfberichts" : "die Werks-ID") + " " +
             doppelt.Zweimal() + ".";
  }
  return {};
}

}  // namespace

std::unique_ptr<ZEUGN_ITEM> LeseZeugnisDatei(const fs::path& pfad, std::string_view werkId, ZeugnisLesen* status,
                                             std::string* doppelt) {
  std::string text;
  const kalmora::TextReadStatus gelesen = kalmora::ReadTextFileStatus(pfad, text);
  if (gelesen != kalmora::TextReadStatus::Ok) {
    // A file with binary bytes in it is there but damaged, not missing.
    if (status) *status = gelesen == kalmora::TextReadStatus::NotText ? ZeugnisLesen::Fremd : ZeugnisLesen::NichtLesbar;
    return nullptr;
  }
  auto zeugnis = LeseZeugnisText(text, werkId);
  // Its last value may be a fragment, and every key after it is lost; the next save would keep it so.
  if (zeugnis && kalmora::EndsMidLine(text)) {
    if (status) *status = ZeugnisLesen::Abgeschnitten;
    return nullptr;
  }
  if (zeugnis) {
    if (const std::string id = DoppelteZeugnisId(text); !id.empty()) {
      if (status) *status = ZeugnisLesen::IdDoppelt;
      if (doppelt) *doppelt = id;
      return nullptr;
    }
  }
  // Here `zeugnis` is null only when LeseZeugnisText rejected it, because of another plant or a
  // missing WERK_ID.
  if (status) *status = zeugnis ? ZeugnisLesen::Gelesen : ZeugnisLesen::Fremd;
  if (zeugnis) zeugnis->pfad = pfad;
  return zeugnis;
}

std::string VorschriftSchluessel(std::string_view id, std::string_view suffix) {
  return "V_" + std::string(id) + std::string(suffix);
}

std::string BildeZeugnisNummer(const ZEUGN_ITEM& zeugnis, std::string_view vorschriftId) {
  std::string nummer = zeugnis.Wert("NR");
  const std::string kuerzel = HoleVorschriftenKuerzel(zeugnis.Wert("VORSCHRIFTENKUERZEL"), vorschriftId);
  // Example: NR "K1/17-#/24" with abbreviation "T" gives "K1/17-T/24"; a number without "-#/"
  // stays unchanged.
  kalmora::ReplaceAll(nummer, "-#/", "-" + kuerzel + "/");
  return nummer;
}

std::string HoleZeugnisOderBefund(const ZEUGN_ITEM& zeugnis, std::string_view vorschriftId) {
  return zeugnis.Wert(VorschriftSchluessel(vorschriftId, "_ZEUGNISODERBEFUND"));
}

// Only "1" and "2" count as printable; an empty or other value does not.
bool IstDruckbar(std::string_view art) { return art == "1" || art == "2"; }

std::string BildeTmpVorschriften(const ZEUGN_ITEM& zeugnis, const VorschriftenListe& vorschriften) {
  std::string text;
  const std::string kuerzel = zeugnis.Wert("VORSCHRIFTENKUERZEL");
  for (const VORSCHRIFT& v : vorschriften) {
    // One token per regulation in list order, each followed by a blank, with "-" where the
    // regulation is not printed.
    if (IstDruckbar(HoleZeugnisOderBefund(zeugnis, v.ID)))
      text += HoleVorschriftenKuerzel(kuerzel, v.ID) + " ";
    else
      text += "- ";
  }
  return text;
}

std::string ZeugnisAdressAnzeige(const std::string& adresse) {
  // Shows fields 1 to 4 of the "|"-separated address, with fields 3 and 4 on one line; field 0 is
  // not shown.
  std::string text = kalmora::GetField(adresse, '|', 1) + "\n" + kalmora::GetField(adresse, '|', 2) + "\n" +
                     kalmora::GetField(adresse, '|', 3) + " " + kalmora::GetField(adresse, '|', 4) + "\n";
  kalmora::ReplaceAll(text, "{{CR}}", "\n");
  return text;
}

std::string NeueZeugnisNummer(const std::string& kunde, const std::string& nummer, const std::string& jahr) {
  const std::string n = kalmora::Trim(nummer);
  if (n.empty()) return {};
  // Example: "K1", " 17 ", "2024" gives "K1/17-#/24". "-#/" is the placeholder that
  // BildeZeugnisNummer replaces; a blank number gives "".
  return kunde + "/" + n + "-#/" + kalmora::Right(jahr, 2);
}

std::string ZeugnisNummerFehler(const std::string& nummer) {
  const std::string n = kalmora::Trim(nummer);
  // An empty result means every character is allowed, so no message is returned.
  const std::string fremd = ErstesFremdesZeichen(n, kZeugnisNummerZeichen);
  if (fremd.empty()) return {};
  return "Die Nummer \"" + kalmora::ShownName(n) + "\" enthält " + ZeichenFuerMeldung(fremd) +
         ".\n\nDie Nummer eines Prüfberichts besteht aus Ziffern, Buchstaben ohne Umlaute, \"-\", \"_\", \".\" "
         "und \"/\".";
}

std::string HeuteAlsText() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm lokal{};
  // localtime_r fills the caller's struct, and the "%Y%m%d" result is eight digits, which fits in
  // the buffer.
  localtime_r(&jetzt, &lokal);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d", &lokal);
  return text;
}

ZEUGN_ITEM NeuesZeugnis(const std::string& nr, const std::string& werkId, const std::string& kuerzel,
                        const std::string& heute) {
  ZEUGN_ITEM z;
  z.keys["NR"] = nr;
  z.keys["TYP"] = "1";
  z.keys["WERK_ID"] = werkId;
  z.keys["VORSCHRIFTENKUERZEL"] = kuerzel;
  // Created and changed times both start as `heute`.
  z.keys["ZEITPUNKT_ANGELEGT"] = heute;
  z.keys["ZEITPUNKT_GEAENDERT"] = heute;
  return z;
}

}  // namespace kalmora
