#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/KeyValueFile.h"
#include "common/TextFile.h"
#include "werk/basis/Vorschrift.h"

// Test reports ("Prüfbericht", "Befund"): the record, its file and the values derived from it.

namespace kalmora {

// Extension of report files in "#daten/#zeugnisse".
inline constexpr std::string_view kZeugnisEndung = "zeugn";

// One report: its keys as in the report file and the file's path.
struct ZEUGN_ITEM {
  kalmora::KeyValueMap keys;
  std::filesystem::path pfad;  // empty only while the record is being built

  // Value of `key`; empty when missing.
  std::string Wert(std::string_view key) const;
  void SetzeWert(const std::string& key, const std::string& wert) { keys[key] = wert; }

  // "KEY=VALUE\n" for every non-empty value, then "\n\n".
  std::string ErzeugeText() const;
  // Writes the report file whole (atomic). Nothing happens while the path is empty.
  kalmora::FileResult Speichere(kalmora::FileWriter* writer = nullptr) const;
};

// How a report file read.
enum class ZeugnisLesen {
  Gelesen,
  NichtLesbar,    // missing or unreadable
  Fremd,          // no WERK_ID line, or another plant's
  Abgeschnitten,  // its last line has no line break: cut off, never to be written back
  IdDoppelt,      // names its number or its plant on two lines: which is meant cannot be told
};

// Reads a report file of the plant `werkId`; null unless it has a WERK_ID line with that id
// (reading stops at a foreign id). Lines beginning with ";" and lines without "=" are skipped;
// empty values are kept. `status` (optional) tells why nothing came back.
// A file naming its number ("NR") or its plant on two lines is not taken (written back it would
// lose one of them): `status` IdDoppelt, and `doppelt` (optional) gets which lines, in German, to
// follow "Die Datei ...".
std::unique_ptr<ZEUGN_ITEM> LeseZeugnisDatei(const std::filesystem::path& pfad, std::string_view werkId,
                                             ZeugnisLesen* status = nullptr, std::string* doppelt = nullptr);
// The same on a file's text (after the 1252 decoding).
std::unique_ptr<ZEUGN_ITEM> LeseZeugnisText(std::string_view text, std::string_view werkId);

// The key "V_" + id + suffix of a regulation's report settings.
std::string VorschriftSchluessel(std::string_view id, std::string_view suffix);

// The regulation's report number: NR with every "-#/" replaced by "-" + abbreviation + "/"; the
// abbreviation comes from the record's own VORSCHRIFTENKUERZEL.
std::string BildeZeugnisNummer(const ZEUGN_ITEM& zeugnis, std::string_view vorschriftId);
// "V_<id>_ZEUGNISODERBEFUND": "1" test report, "2" finding, anything else none; empty when absent.
std::string HoleZeugnisOderBefund(const ZEUGN_ITEM& zeugnis, std::string_view vorschriftId);
// True for the kinds that get a PDF ("1", "2").
bool IstDruckbar(std::string_view art);
// TMP_VORSCHRIFTEN: per regulation in list order its abbreviation and a blank when the kind is
// "1" or "2", else "- ".
std::string BildeTmpVorschriften(const ZEUGN_ITEM& zeugnis, const VorschriftenListe& vorschriften);

// The client's address as the new-report dialog shows it: name, street, postcode and town,
// "{{CR}}" as line breaks.
std::string ZeugnisAdressAnzeige(const std::string& adresse);
// The number of a new report from client number, number (blanks cut) and year; empty without a
// number.
std::string NeueZeugnisNummer(const std::string& kunde, const std::string& nummer, const std::string& jahr);
// The German refusal of a typed number (blanks at its ends cut) holding a character outside
// kZeugnisNummerZeichen: a "#" would add a second place for the regulation's abbreviation, and a
// pasted text never met the edit's key filter. Empty when the number may be taken.
std::string ZeugnisNummerFehler(const std::string& nummer);

// Today's local date as "%Y%m%d".
std::string HeuteAlsText();

// The record of a new report: NR, TYP "1", WERK_ID, the abbreviations, and both dates = heute.
ZEUGN_ITEM NeuesZeugnis(const std::string& nr, const std::string& werkId, const std::string& kuerzel,
                        const std::string& heute);

}  // namespace kalmora
