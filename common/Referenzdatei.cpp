#include "common/Referenzdatei.h"

#include <system_error>
#include <vector>

#include "common/NameCheck.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "common/Utf8.h"
#include "common/Zeichensatz.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

std::string Datei(const fs::path& pfad) { return "Die Datei \"" + ShownPath(pfad) + "\""; }

// The byte-order mark EF BB BF as the Windows-1252 reader decodes it.
constexpr std::string_view kBomGelesen = "\xC3\xAF\xC2\xBB\xC2\xBF";

// True when `bytes` is valid UTF-8; *mehrbytig says whether a character of more than one byte is in it.
bool IstUtf8(std::string_view bytes, bool* mehrbytig = nullptr) {
  bool lang = false;
  char32_t cp = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t vorher = i;
    if (!DecodeUtf8(bytes, i, cp)) return false;
    lang = lang || i - vorher > 1;
  }
  if (mehrbytig != nullptr) *mehrbytig = lang;
  return true;
}

std::string Abgeschnitten(const fs::path& pfad) {
  return Datei(pfad) + " ist unvollständig: sie bricht mitten in einem Eintrag ab.";
}

}  // namespace

Referenzdatei LeseReferenzdatei(const fs::path& pfad) {
  Referenzdatei datei;
  datei.pfad = pfad;
  std::error_code ec;
  if (fs::is_directory(pfad, ec)) {
    datei.problem = "Unter \"" + ShownPath(pfad) + "\" liegt ein Ordner statt einer Datei.";
    return datei;
  }
  const TextReadStatus status = ReadTextFileStatus(pfad, datei.text);
  if (status == TextReadStatus::Missing && !fs::is_directory(pfad.parent_path(), ec)) {
    datei.problem = Datei(pfad) + " fehlt: es gibt den Ordner \"" + ShownPath(pfad.parent_path()) + "\" nicht.";
  } else if (status != TextReadStatus::Ok) {
    datei.problem = ReadProblemText(pfad, status);
  } else if (datei.text.empty()) {
    datei.problem = Datei(pfad) + " ist leer.";
  }
  return datei;
}

void PruefeZeilenende(Referenzdatei& datei) {
  if (datei.Brauchbar() && !datei.text.empty() && datei.text.back() != '\n') datei.problem = Abgeschnitten(datei.pfad);
}

void PruefeBloecke(Referenzdatei& datei, std::string_view start, std::string_view stopp, std::string_view kommentar) {
  if (!datei.Brauchbar()) return;
  bool offen = false;
  bool letzteIstStopp = false;
  for (const std::string_view zeile : SplitLineViews(datei.text)) {
    letzteIstStopp = false;
    if (StartsWith(zeile, kommentar)) continue;
    if (StartsWith(zeile, start)) {
      offen = true;
    } else if (StartsWith(zeile, stopp)) {
      offen = false;
      letzteIstStopp = true;
    }
  }
  const bool mittenInDerZeile = !datei.text.empty() && datei.text.back() != '\n';
  if (offen || (mittenInDerZeile && !letzteIstStopp)) datei.problem = Abgeschnitten(datei.pfad);
}

void PruefeEintraege(Referenzdatei& datei, std::size_t eintraege) {
  if (datei.Brauchbar() && eintraege == 0) datei.problem = Datei(datei.pfad) + " enthält keinen Eintrag.";
}

std::string OhneByteOrderMark(const std::string& text) {
  if (!StartsWith(text, kBomGelesen)) return text;
  const std::string rest = text.substr(kBomGelesen.size());
  const std::string bytes = EncodeCp1252(rest);  // the file's bytes again: the decoding is lossless
  return IstUtf8(bytes) ? bytes : rest;
}

bool IstWohlUtf8(std::string_view text) {
  bool mehrbytig = false;
  return IstUtf8(EncodeCp1252(text), &mehrbytig) && mehrbytig;
}

void PruefeZeichensatz(Referenzdatei& datei) {
  if (!datei.Brauchbar()) return;
  if (StartsWith(datei.text, kBomGelesen)) {
    datei.text = OhneByteOrderMark(datei.text);
    if (const std::string zeichen = ErstesZeichenOhneCp1252(datei.text); !zeichen.empty())
      datei.problem = Datei(datei.pfad) + " enthält das Zeichen \u201E" + zeichen +
                      "\u201C, das die Dateien der Programme nicht aufnehmen können: sie kennen nur die Zeichen des "
                      "westeuropäischen Zeichensatzes (Windows-1252).";
    return;
  }
  if (IstWohlUtf8(datei.text))
    datei.problem = Datei(datei.pfad) +
                    " ist im Zeichensatz UTF-8 gespeichert. Gelesen wird sie im westeuropäischen Zeichensatz "
                    "(Windows-1252, in Editoren oft \u201EANSI\u201C), so stünde etwa \u201EMörtel\u201C als "
                    "\u201EMÃ¶rtel\u201C darin. Bitte die Datei in diesem Zeichensatz speichern.";
}

}  // namespace kalmora
