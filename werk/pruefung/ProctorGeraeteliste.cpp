/*
 * Reads, writes and edits the shared list of Proctor cylinders, a text file with one bracketed
 * "|"-separated record per line, and builds and checks a single cylinder record for the editor.
 * LadeGeraeteliste and SpeichereGeraeteliste move the whole record list at once.
 * AendereGeraeteliste rereads the file under its lock and applies one change through
 * AendereGeraetelisteText, which keeps non-record lines in place. Both writers first check that
 * the list and its "~" copy may be replaced, then write the copy, and write the list only after
 * the copy succeeded.
 */
#include "werk/pruefung/ProctorGeraeteliste.h"

#include <optional>
#include <system_error>

#include "common/Escapes.h"
#include "common/Fields.h"
#include "common/NameCheck.h"
#include "common/Numbers.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

fs::path GeraetelistePfad(const fs::path& datenOrdner) { return datenOrdner / "#daten" / "gd_proctor.db"; }

namespace {

// The record of one line "[...]"; empty when the line holds none.
std::string_view SatzDerZeile(std::string_view zeile) {
  // Only a line whose very first character is "[" can hold a record, so a line with text or blanks
  // before the bracket is never a record.
  if (zeile.empty() || zeile.front() != '[') return {};
  // The record ends at the first "]" after the opening one, so "[999|B]rest" gives "999|B"; a line
  // with no "]", such as "[offen", holds none.
  const std::size_t ende = zeile.find(']', 1);
  if (ende == std::string_view::npos) return {};
  // An empty pair "[]" yields an empty view, which every caller here treats as no record.
  return zeile.substr(1, ende - 1);
}

}  // namespace

std::vector<std::string> LeseGeraeteliste(std::string_view text) {
  std::vector<std::string> saetze;
  // Lines holding no record are dropped here; AendereGeraetelisteText keeps them instead.
  for (const std::string_view zeile : SplitLineViews(text)) {
    const std::string_view satz = SatzDerZeile(zeile);
    if (!satz.empty()) saetze.emplace_back(satz);
  }
  return saetze;
}

std::string SchreibeGeraeteliste(const std::vector<std::string>& saetze) {
  std::string text;
  // Line breaks inside a record are escaped so the record stays on one line and LeseGeraeteliste
  // finds it again.
  for (const std::string& satz : saetze) text += "\n[" + EscapeValueLineBreaks(satz) + "]";
  // Even an empty list yields "\n\n".
  text += "\n\n";
  return text;
}

GeraetelisteLesen LadeGeraeteliste(const fs::path& datei) {
  GeraetelisteLesen r;
  std::error_code ec;
  // A missing file gives an ok, empty list; fs::exists with an error code also returns false when
  // the check itself fails, which likewise gives an empty list.
  if (!fs::exists(datei, ec)) return r;
  std::string text;
  TextReadStatus status = ReadTextFileStatus(datei, text);
  // A list cut off in a line would lose the record there and those after it with the next change.
  if (status == TextReadStatus::Ok && EndsMidLine(text)) status = TextReadStatus::Cut;
  // Any status but Ok, a cut-off text included, leaves saetze empty with ok false, so the caller
  // gets no records to save back over the file.
  if (status != TextReadStatus::Ok) {
    r.ok = false;
    r.problem = ReadProblemText(datei, status) + " Die Liste wird nicht gezeigt und nicht verändert.";
    return r;
  }
  r.saetze = LeseGeraeteliste(text);
  return r;
}

FileResult SpeichereGeraeteliste(const fs::path& datei, const std::vector<std::string>& saetze, FileWriter* schreiber) {
  fs::path tilde = datei;
  tilde += "~";
  const std::string text = SchreibeGeraeteliste(saetze);
  // Both paths are checked before either is written, so a write-protected copy or list stops the
  // save with neither file touched.
  if (FileResult erlaubt = CheckReplaceable({tilde, datei}); !erlaubt) return erlaubt;
  FileResult r = WriteTextFile(tilde, text, schreiber);
  // The list is written only when the "~" copy was written whole; otherwise the list keeps its old
  // content and the copy's failure is returned.
  if (r) r = WriteTextFile(datei, text, schreiber);
  return r;
}

namespace {

// One non-empty line of the file: a record "[...]" or a line kept as it stands.
struct GeraeteZeile {
  // The line as read, written back verbatim unless this entry is replaced.
  std::string zeile;
  bool istSatz = false;
  // The text between the brackets; set only when istSatz.
  std::string satz;
};

std::vector<GeraeteZeile> LeseGeraeteZeilen(std::string_view text) {
  std::vector<GeraeteZeile> zeilen;
  for (const std::string_view zeile : SplitLineViews(text)) {
    // Blank and whitespace-only lines are dropped, so a rewritten file loses its empty lines while
    // every other line keeps its order.
    if (TrimView(zeile).empty()) continue;
    GeraeteZeile z;
    const std::string_view satz = SatzDerZeile(zeile);
    if (!satz.empty()) {
      z.istSatz = true;
      z.satz = satz;
    }
    // The raw line is kept for records too, so text after "]" as in "[a]rest" survives a rewrite.
    z.zeile = zeile;
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

// As SchreibeGeraeteliste, with the kept lines at their places.
std::string SchreibeGeraeteZeilen(const std::vector<GeraeteZeile>& zeilen) {
  std::string text = "\n";
  for (const GeraeteZeile& z : zeilen) text += z.zeile + "\n";
  return text + "\n";
}

std::vector<std::string> Saetze(const std::vector<GeraeteZeile>& zeilen) {
  std::vector<std::string> saetze;
  for (const GeraeteZeile& z : zeilen) {
    if (z.istSatz) saetze.push_back(z.satz);
  }
  return saetze;
}

GeraeteZeile SatzZeile(const std::string& satz) { return {"[" + satz + "]", true, satz}; }

}  // namespace

GeraetelisteErgebnis AendereGeraetelisteText(std::string_view text, const GeraetelisteAenderung& aenderung,
                                             std::string& neuerText) {
  using Art = GeraetelisteAenderung::Art;
  std::vector<GeraeteZeile> zeilen = LeseGeraeteZeilen(text);
  // The record referred to: its `vorkommen`-th copy, or the last one when fewer are left.
  std::size_t treffer = zeilen.size();
  int gefunden = 0;
  if (!aenderung.bezug.empty()) {
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      if (!zeilen[i].istSatz || zeilen[i].satz != aenderung.bezug) continue;
      treffer = i;
      if (gefunden++ == aenderung.vorkommen) break;
    }
  }
  // An empty bezug always leaves da false.
  const bool da = treffer < zeilen.size();
  GeraetelisteErgebnis ergebnis;
  ergebnis.gelesen = true;
  std::size_t stelle = treffer;
  switch (aenderung.art) {
    case Art::Einfuegen:
      // When nothing was found, stelle equals the size, so the insert appends.
      zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(stelle), SatzZeile(aenderung.satz));
      break;
    case Art::Ersetzen:
      if (da)
        zeilen[stelle] = SatzZeile(aenderung.satz);
      else
        zeilen.push_back(SatzZeile(aenderung.satz));
      break;
    case Art::Loeschen:
      if (!da) {
        // The input text is returned as it came, not rewritten, so AendereGeraeteliste sees no
        // difference and writes nothing; zeile stays -1.
        neuerText = std::string(text);
        ergebnis.saetze = Saetze(zeilen);
        return ergebnis;
      }
      zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(stelle));
      break;
  }
  // An appended replacement sits on the last line; an appending insert already has stelle pointing
  // there.
  if (aenderung.art == Art::Ersetzen && !da) stelle = zeilen.size() - 1;
  int index = 0;
  // zeile counts only record lines above stelle: deleting "b" from "[a]" "[b]" gives 1, the index
  // b had.
  for (std::size_t i = 0; i < stelle && i < zeilen.size(); ++i) index += zeilen[i].istSatz ? 1 : 0;
  ergebnis.zeile = index;
  ergebnis.saetze = Saetze(zeilen);
  neuerText = SchreibeGeraeteZeilen(zeilen);
  return ergebnis;
}

GeraetelisteErgebnis AendereGeraeteliste(const fs::path& datei, const GeraetelisteAenderung& aenderung,
                                         FileWriter* schreiber) {
  GeraetelisteErgebnis ergebnis;
  // The lock is the one the extendable lists take; the first change creates the file under it.
  ergebnis.datei = WithFileLockCreating(datei, [&]() -> FileResult {
    std::string text;
    TextReadStatus status = ReadTextFileStatus(datei, text);
    if (status == TextReadStatus::Ok && EndsMidLine(text)) status = TextReadStatus::Cut;
    // A missing file is read as an empty list; any other failure leaves the file untouched and
    // ergebnis with gelesen false.
    if (status != TextReadStatus::Ok && status != TextReadStatus::Missing) {
      FileResult unlesbar;
      unlesbar.ok = false;
      unlesbar.error = status == TextReadStatus::Cut
                           ? ReadProblemText(datei, status)
                           : "Die Datei \"" + ShownPath(datei) + "\" konnte nicht gelesen werden.";
      return unlesbar;
    }
    std::string neuerText;
    ergebnis = AendereGeraetelisteText(text, aenderung, neuerText);
    // Nothing is written when the text is unchanged, such as for a delete of a record that is
    // gone.
    if (neuerText == text) return {};
    fs::path tilde = datei;
    tilde += "~";
    // The copy and the list hold the same text: a list that may not be written leaves both alone.
    if (FileResult erlaubt = CheckReplaceable({tilde, datei}); !erlaubt) {
      ergebnis.saetze = LeseGeraeteliste(text);
      ergebnis.zeile = -1;
      return erlaubt;
    }
    // As in SpeichereGeraeteliste, the list is written only after its "~" copy succeeded.
    FileResult r = WriteTextFile(tilde, neuerText, schreiber);
    if (r) r = WriteTextFile(datei, neuerText, schreiber);
    if (!r) {
      // The file keeps what it held: so does the list.
      ergebnis.saetze = LeseGeraeteliste(text);
      ergebnis.zeile = -1;
    }
    return r;
  });
  return ergebnis;
}

std::string ReinigeGeraetewert(std::string_view wert) {
  std::string s(wert);
  // Brackets and "|" are replaced, not dropped, so a value can neither end a record line early nor
  // shift later fields.
  ReplaceAll(s, "[", "(");
  ReplaceAll(s, "]", ")");
  ReplaceAll(s, "|", ";");
  ReplaceAll(s, "@", "");
  // "\r\n" goes before its single characters so it becomes one space: "Zyl\r\n1\n2\r3" gives "Zyl
  // 1 2 3".
  ReplaceAll(s, "\r\n", " ");
  ReplaceAll(s, "\r", " ");
  ReplaceAll(s, "\n", " ");
  return Trim(s);
}

std::string FormBuchstabe(std::string_view satz) {
  const std::string form = GetField(satz, '|', 14);
  // Only "0" and "1" give A and B; "2", an empty field or anything else, such as "-1", gives C.
  if (form == "0") return "A";
  if (form == "1") return "B";
  return "C";
}

ZylinderWerte ZylinderWerteAusSatz(std::string_view satz) {
  ZylinderWerte w;
  // Field 0 is skipped: value i comes from record field i + 1.
  for (int i = 0; i < 10; ++i) w[static_cast<std::size_t>(i)] = GetField(satz, '|', i + 1);
  return w;
}

std::string BaueZylinderSatz(const ZylinderWerte& werte, int formIndex) {
  // After the ten values and their separators, "|||" leaves fields 11 to 13 empty so the form
  // index lands in field 14; it is written as given, even outside 0 to 2.
  std::string satz = "999|";
  for (const std::string& w : werte) satz += ReinigeGeraetewert(w) + "|";
  satz += "|||" + FormatInt(formIndex);
  return satz;
}

void SetzeFormVorgabe(ZylinderWerte& werte, int formIndex) {
  // d1, h1, drop height, rammer mass, layers, blows, largest grain; oversize share empty.
  static constexpr std::array<std::array<std::string_view, 7>, 3> kVorgaben = {{
      {"100", "120", "300", "2500", "3", "25", "20"},
      {"150", "125", "450", "4500", "3", "22", "31.5"},
      {"250", "200", "600", "15000", "3", "22", "63"},
  }};
  // Any other form index leaves the values untouched.
  if (formIndex < 0 || formIndex > 2) return;
  const auto& v = kVorgaben[static_cast<std::size_t>(formIndex)];
  // Presets fill values 1 to 7; the name at 0 and the cylinder mass at 9 keep what was typed.
  for (std::size_t i = 0; i < 7; ++i) werte[i + 1] = std::string(v[i]);
  werte[8].clear();
}

void FormatiereZylinderWerte(ZylinderWerte& w) {
  // Padded to the decimals shown, never cut: the worksheet computes with the sizes as typed.
  for (std::size_t i : {1u, 2u, 3u, 7u, 8u}) w[i] = FormatTypedValue(w[i], 1);
  for (std::size_t i : {4u, 5u, 6u, 9u}) w[i] = FormatTypedValue(w[i], 0);
}

std::vector<ZylinderFehler> PruefeZylinderWerte(const ZylinderWerte& w) {
  constexpr std::size_t kUeberkornAnteil = 8;
  std::vector<ZylinderFehler> fehler;
  for (std::size_t i = 1; i < w.size(); ++i) {
    // The name at 0 is never checked; the oversize share at 8 may be empty, zero or negative, but
    // if present it must still read as a number.
    const bool mussMass = i != kUeberkornAnteil;
    // Whitespace alone counts as empty, so a blank cylinder mass is Leer.
    if (Trim(w[i]).empty()) {
      if (mussMass) fehler.push_back({i, ZylinderMangel::Leer});
      continue;
    }
    const std::optional<double> zahl = ReadTypedNumber(w[i]);
    if (!zahl)
      fehler.push_back({i, ZylinderMangel::KeineZahl});
    else if (mussMass && *zahl <= 0)
      fehler.push_back({i, ZylinderMangel::NichtUeberNull});
  }
  return fehler;
}

}  // namespace kalmora
