/*
 * Reads, writes and filters the list of regulations kept as VORSCHRIFT_START/VORSCHRIFT_STOPP
 * blocks of key=value lines, and reads the separate abbreviation file of "ID=Kürzel" lines.
 * LadeVorschriften reads a reference file and parses it with LeseBloecke. It replaces the caller's
 * list only when the file passes its block and entry checks, then reports repeated IDs as a hint.
 * LadeVorschriftenKuerzel turns the abbreviation file into one string of "[id=abbreviation]"
 * groups through LeseVorschriftenKuerzelText, and HoleVorschriftenKuerzel later looks an ID up in
 * that string. Each loader clears its optional message strings first, so an empty string
 * afterwards means there is nothing to report.
 */
#include "werk/basis/Vorschrift.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <system_error>

#include "common/ErsteDoppelte.h"
#include "common/KeyValueFile.h"
#include "common/NameCheck.h"
#include "common/Referenzdatei.h"
#include "common/Strings.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// No regulations list comes near this; a larger file is not read into memory.
constexpr std::uintmax_t kMaxVorschriftenDateiGroesse = 4026531840u;

// Keys other than these five are ignored, so unknown lines inside a block change nothing; a
// repeated key overwrites the earlier value.
void SetzeFeld(VORSCHRIFT& v, const std::string& key, const std::string& value) {
  if (key == "ID")
    v.ID = value;
  else if (key == "NAT_BEZ")
    v.NAT_BEZ = value;
  else if (key == "EURO_BEZ")
    v.EURO_BEZ = value;
  else if (key == "ANWENDUNGSBEREICH")
    v.ANWENDUNGSBEREICH = value;
  else if (key == "FEINANTEILE_KEIN_SOLLIST_VERGLEICH")
    v.FEINANTEILE_KEIN_SOLLIST_VERGLEICH = value;
}

}  // namespace

std::string VORSCHRIFT::ErzeugeAnzeigeText() const { return NAT_BEZ + " / " + EURO_BEZ + " / " + ANWENDUNGSBEREICH; }

// Returns false with the reason in meldung and leaves liste as it was; on success liste is
// replaced whole. The duplicate hint is computed only when hinweis is given, and duplicates never
// make the load fail.
bool LadeVorschriften(VorschriftenListe& liste, const fs::path& systemDataFolder, std::string_view name,
                      std::string* meldung, std::string* hinweis) {
  if (meldung) meldung->clear();
  if (hinweis) hinweis->clear();
  const fs::path pfad = systemDataFolder / fs::path(std::string(name));
  const auto abgelehnt = [meldung](std::string grund) {
    if (meldung) *meldung = std::move(grund);
    return false;
  };
  std::error_code ec;
  // The size test applies only when the path is a regular file; otherwise reading it and the later
  // checks decide.
  if (fs::is_regular_file(pfad, ec) && fs::file_size(pfad, ec) > kMaxVorschriftenDateiGroesse)
    return abgelehnt("Die Datei \"" + kalmora::ShownPath(pfad) + "\" ist zu groß für eine Liste der Vorschriften.");
  kalmora::Referenzdatei datei = kalmora::LeseReferenzdatei(pfad);
  VorschriftenListe gelesen;
  // The text is parsed before the checks because PruefeEintraege needs the count of regulations
  // read.
  if (datei.Brauchbar()) LeseVorschriftenText(gelesen, datei.text);
  // A list cut off would pass for a shorter one: nothing of it is taken.
  kalmora::PruefeBloecke(datei, "VORSCHRIFT_START", "VORSCHRIFT_STOPP", ";");
  kalmora::PruefeEintraege(datei, gelesen.size());
  if (!datei.Brauchbar()) return abgelehnt(datei.problem);
  liste = std::move(gelesen);
  if (hinweis == nullptr) return true;
  if (const DoppelteVorschriftId doppelt = SucheDoppelteVorschrift(datei.text); doppelt.zweiteZeile != 0)
    *hinweis = "Die Datei \"" + kalmora::ShownPath(pfad) + "\" nennt die Vorschrift \"" + doppelt.id +
               "\" zweimal (Zeilen " + std::to_string(doppelt.ersteZeile) + " und " +
               std::to_string(doppelt.zweiteZeile) +
               "). Beide Einträge bleiben in der Liste der Vorschriften; bitte die Datei in Ordnung bringen.";
  return true;
}

// Lines count from 1, comment lines included. Only blocks that reach a stop line are passed to
// doppelt; a block without an ID line goes in under an empty ID with the line of its start. The
// search stops at the first repetition ErsteDoppelte reports. The default result has zweiteZeile
// 0, which the caller reads as no duplicate.
DoppelteVorschriftId SucheDoppelteVorschrift(std::string_view text) {
  kalmora::ErsteDoppelte doppelt;
  std::string id;
  std::size_t idZeile = 0;
  std::size_t nummer = 0;
  bool imBlock = false;
  std::string key, value;
  for (const std::string_view zeile : kalmora::SplitLineViews(text)) {
    ++nummer;
    if (zeile.starts_with(';')) continue;
    if (kalmora::IsBlockStart(zeile, "VORSCHRIFT")) {
      imBlock = true;
      id.clear();
      // Until an ID line appears, the block's start line stands for it.
      idZeile = nummer;
    } else if (kalmora::IsBlockStop(zeile, "VORSCHRIFT")) {
      if (imBlock && doppelt.Sieh(id, idZeile)) return {id, doppelt.ErsteZeile(), doppelt.ZweiteZeile()};
      imBlock = false;
    } else if (imBlock && kalmora::SplitKeyValueLine(zeile, key, value) && key == "ID") {
      id = value;
      idZeile = nummer;
    }
  }
  return {};
}

namespace {

// Stop lines and key lines outside a block are ignored. With unfertigeBehalten false, only blocks
// closed by VORSCHRIFT_STOPP are kept. With true, a block cut off by a new start or by the end of
// the text is also kept if it has an ID. Example: "START, ID=5, START, ID=6, STOPP" gives [6] when
// false and [5, 6] when true.
void LeseBloecke(VorschriftenListe& liste, std::string_view text, bool unfertigeBehalten) {
  liste.clear();
  VORSCHRIFT aktuell;
  bool imBlock = false;
  std::string key, value;
  for (const std::string& zeile : kalmora::SplitLines(text)) {
    if (kalmora::StartsWith(zeile, ";")) continue;
    if (kalmora::IsBlockStart(zeile, "VORSCHRIFT")) {
      if (unfertigeBehalten && imBlock && !aktuell.ID.empty()) liste.push_back(aktuell);
      aktuell = VORSCHRIFT{};  // a second start drops the unfinished regulation
      imBlock = true;
    } else if (kalmora::IsBlockStop(zeile, "VORSCHRIFT")) {
      if (imBlock) liste.push_back(aktuell);
      aktuell = VORSCHRIFT{};
      imBlock = false;
    } else if (imBlock && kalmora::SplitKeyValueLine(zeile, key, value)) {
      SetzeFeld(aktuell, key, value);
    }
  }
  // The text can end inside a block; this keeps that last block under the same rule.
  if (unfertigeBehalten && imBlock && !aktuell.ID.empty()) liste.push_back(aktuell);
}

}  // namespace

// Always returns true; this function never signals unfinished blocks, the checks in
// LadeVorschriften do.
bool LeseVorschriftenText(VorschriftenListe& liste, std::string_view text) {
  LeseBloecke(liste, text, false);
  return true;
}

void LeseGespeicherteVorschriften(VorschriftenListe& liste, std::string_view text) { LeseBloecke(liste, text, true); }

// Keeps the order of the remaining entries. An entry stays if its ID equals any of ids exactly, so
// an empty ids empties the list.
void BehalteVorschriften(VorschriftenListe& liste, const std::vector<std::string>& ids) {
  std::erase_if(liste, [&ids](const VORSCHRIFT& v) { return std::find(ids.begin(), ids.end(), v.ID) == ids.end(); });
}

// Every block begins with a newline and all five keys are written even when empty; an empty list
// gives an empty string.
std::string SchreibeVorschriftenText(const VorschriftenListe& liste) {
  std::string text;
  for (const VORSCHRIFT& v : liste) {
    text += "\nVORSCHRIFT_START\nID=" + v.ID + "\nNAT_BEZ=" + v.NAT_BEZ + "\nEURO_BEZ=" + v.EURO_BEZ +
            "\nANWENDUNGSBEREICH=" + v.ANWENDUNGSBEREICH +
            "\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=" + v.FEINANTEILE_KEIN_SOLLIST_VERGLEICH + "\nVORSCHRIFT_STOPP\n";
  }
  return text;
}

// Returns a copy; throws std::invalid_argument for a negative index or one at or past the end.
VORSCHRIFT HoleVorschrift(const VorschriftenListe& liste, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
    throw std::invalid_argument("HoleVorschrift: Index außerhalb der Liste");
  return liste[static_cast<std::size_t>(index)];
}

namespace {

// The byte-order mark as UTF-8 text, and as Windows-1252 text read it.
constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kBomGelesen = "\xC3\xAF\xC2\xBB\xC2\xBF";

// Flags C0 controls and DEL. It also flags a 0xC2 byte followed by a byte of at most 0x9F, the
// UTF-8 form of U+0080..U+009F.
bool HatSteuerzeichen(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // U+0080 .. U+009F, as the five bytes Windows-1252 leaves undefined are read.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
  }
  return false;
}

// Why an entry can never be looked up, or spoils the abbreviation text it would go into; "" when
// it is usable.
std::string KuerzelFehler(std::string_view id, std::string_view kuerzel) {
  // The mark is checked first and anywhere in the ID, so an ID made only of a mark is reported as
  // a mark rather than as empty.
  if (id.find(kBomUtf8) != std::string_view::npos || id.find(kBomGelesen) != std::string_view::npos)
    return "vor der ID steht eine Byte-Order-Markierung";
  if (id.empty()) return "vor dem Gleichheitszeichen steht keine ID";
  if (id.front() == ' ' || id.back() == ' ') return "die ID hat Leerzeichen am Rand";
  if (HatSteuerzeichen(id)) return "die ID enthält ein Steuerzeichen";
  if (HatSteuerzeichen(kuerzel)) return "das Kürzel enthält ein Steuerzeichen";
  // Square brackets would break the "[id=abbreviation]" groups that HoleVorschriftenKuerzel scans.
  if (id.find_first_of("[]") != std::string_view::npos || kuerzel.find_first_of("[]") != std::string_view::npos)
    return "ID oder Kürzel enthalten eine eckige Klammer";
  return {};
}

}  // namespace

// Line numbers count every line, blank ones too. Text after a second '=' is dropped: "12=AB=x"
// gives ID "12" and abbreviation "AB". An empty abbreviation is skipped without a report. A
// repeated ID appends another group: the same abbreviation repeated stays silent, while a
// different one goes into doppelt. Lookup takes the last matching group, so "7=AB" then "7=CD"
// build "[7=AB][7=CD]" and "7" gives "CD".
std::string LeseVorschriftenKuerzelText(std::string_view dateiText, std::vector<std::string>* unbrauchbar,
                                        std::vector<std::string>* doppelt) {
  std::string kuerzelText;
  std::map<std::string, std::pair<int, std::string>> gesehen;  // id -> line and abbreviation
  int nummer = 0;
  for (const std::string& roh : kalmora::SplitLines(dateiText)) {
    ++nummer;
    const std::string zeile = kalmora::TrimRight(roh);
    if (zeile.empty()) continue;
    const auto melde = [&](const std::string& grund) {
      if (unbrauchbar) unbrauchbar->push_back("Zeile " + std::to_string(nummer) + ": " + grund);
    };
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos) {
      melde("sie enthält kein Gleichheitszeichen");
      continue;
    }
    const std::size_t zweites = zeile.find('=', gleich + 1);
    const std::string id = zeile.substr(0, gleich);
    const std::string kuerzel =
        zweites == std::string::npos ? zeile.substr(gleich + 1) : zeile.substr(gleich + 1, zweites - gleich - 1);
    if (kuerzel.empty()) continue;
    if (const std::string fehler = KuerzelFehler(id, kuerzel); !fehler.empty()) {
      melde(fehler);
      continue;
    }
    // Which of two abbreviations is meant cannot be told: the user learns of both.
    const auto [frueher, neu] = gesehen.try_emplace(id, nummer, kuerzel);
    if (!neu) {
      if (frueher->second.second != kuerzel && doppelt)
        doppelt->push_back("Zeile " + std::to_string(nummer) + ": die ID \"" + id + "\" hat in Zeile " +
                           std::to_string(frueher->second.first) + " schon das Kürzel \"" + frueher->second.second +
                           "\"; es gilt \"" + kuerzel + "\" aus der späteren Zeile");
      // Keeps the latest line so that a third entry is compared with the one that now applies.
      frueher->second = {nummer, kuerzel};
    }
    kuerzelText += "[" + id + "=" + kuerzel + "]";
  }
  return kuerzelText;
}

std::string LadeVorschriftenKuerzel(const fs::path& dataFolder, std::string* problem, std::string* hinweis) {
  if (problem) problem->clear();
  if (hinweis) hinweis->clear();
  const fs::path pfad = dataFolder / std::string(kVorschriftenKuerzelDatei);
  std::error_code ec;
  // An installation without abbreviations has no such file.
  if (!fs::exists(fs::symlink_status(pfad, ec))) return {};
  kalmora::Referenzdatei datei = kalmora::LeseReferenzdatei(pfad);
  // Users keep this file with an editor: a mark in front or another character set would change
  // the abbreviations of every new report for good.
  kalmora::PruefeZeichensatz(datei);
  // A cut-off last line would give a cut-off abbreviation.
  kalmora::PruefeZeilenende(datei);
  std::vector<std::string> unbrauchbar, doppelt;
  std::string kuerzel =
      datei.Brauchbar() ? LeseVorschriftenKuerzelText(datei.text, &unbrauchbar, &doppelt) : std::string();
  // Passes only 0 or 1: whether any abbreviation was gathered, not how many.
  kalmora::PruefeEintraege(datei, kuerzel.empty() ? 0 : 1);
  std::string zeilen;
  for (const std::string& z : unbrauchbar) zeilen += "\n" + z;
  // A failing file yields no abbreviations at all, and the unusable lines are appended to the
  // reason.
  if (!datei.Brauchbar()) {
    if (problem) *problem = datei.problem + zeilen;
    return {};
  }
  // The regulations of these lines would print their number in new reports instead of an abbreviation.
  if (hinweis && !unbrauchbar.empty())
    *hinweis = "In der Datei \"" + kalmora::ShownPath(pfad) + "\" sind nicht alle Zeilen zu gebrauchen:" + zeilen +
               "\n\nDiese Zeilen geben keiner Vorschrift ein Kürzel; neue Prüfberichte nennen eine Vorschrift ohne "
               "Kürzel mit ihrer Nummer. Bitte die Datei in Ordnung bringen (je Zeile \"ID=Kürzel\") und das Werk "
               "neu öffnen.";
  // Appended after a blank line when the first hint is already set.
  if (hinweis && !doppelt.empty()) {
    std::string zeilenDoppelt;
    for (const std::string& z : doppelt) zeilenDoppelt += "\n" + z;
    *hinweis += std::string(hinweis->empty() ? "" : "\n\n") + "In der Datei \"" + kalmora::ShownPath(pfad) +
                "\" steht dieselbe ID mit verschiedenen Kürzeln:" + zeilenDoppelt +
                "\n\nNeue Prüfberichte nehmen das Kürzel der späteren Zeile. Bitte die Datei in Ordnung bringen "
                "(je ID eine Zeile \"ID=Kürzel\") und das Werk neu öffnen.";
  }
  return kuerzel;
}

// Without a matching group, the ID is returned without its leading zeros: "0042" gives "42", and
// "000" or "" gives "". Matching compares the raw ID, so "0042" finds only a group written as
// "0042=". The last matching group wins, and an unclosed '[' ends the scan.
std::string HoleVorschriftenKuerzel(std::string_view kuerzelText, std::string_view id) {
  const std::size_t ersteNichtNull = id.find_first_not_of('0');
  std::string ergebnis(ersteNichtNull == std::string_view::npos ? std::string_view{} : id.substr(ersteNichtNull));
  std::size_t pos = 0;
  while ((pos = kuerzelText.find('[', pos)) != std::string_view::npos) {
    const std::size_t ende = kuerzelText.find(']', pos + 1);
    if (ende == std::string_view::npos) break;
    const std::string_view gruppe = kuerzelText.substr(pos + 1, ende - pos - 1);
    const std::size_t gleich = gruppe.find('=');
    if (gleich != std::string_view::npos && gruppe.substr(0, gleich) == id) {
      const std::string_view rest = gruppe.substr(gleich + 1);
      // Cuts at a further '=', the same way LeseVorschriftenKuerzelText cut the line.
      ergebnis = std::string(rest.substr(0, rest.find('=')));
    }
    pos = ende + 1;
  }
  return ergebnis;
}

}  // namespace kalmora
