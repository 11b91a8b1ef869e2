/*
 * Reads, checks and builds lines of the address file. LeseZeile splits a fitting line into six
 * trimmed fields and keeps only the leading number of an unfitting one. LeseLangeZeile keeps an
 * oversized line whole, and HaengeZeileAn writes back whichever form was kept. BildeAdressZeile
 * cleans every field, so a line it builds always passes AdressZeilePasst.
 */
#include "kontabu/Adresse.h"

#include <regex>

#include "common/ErlaubteZeichen.h"
#include "common/Fields.h"
#include "common/NameCheck.h"
#include "common/Strings.h"

namespace kalmora {

void CAdresse::LeseZeile(const std::string& zeile) {
  // Coming from a long line counts as a change even when the new text equals the last short line.
  if (IstZuLang() || zeile != m_strZeile) ++m_aenderungen;
  m_lang = {};
  m_strZeile = zeile;
  m_unpassend = !AdressZeilePasst(zeile);
  if (m_unpassend) {
    for (std::string* feld : {&m_strName, &m_strStrasse, &m_strPLZ, &m_strOrt, &m_strZeitstempel}) feld->clear();
    const std::string text = kalmora::Trim(zeile);
    // Skips an opening bracket and the blanks after it, then takes the digits that follow.
    // "[1|A|B|C|D|E]|F]" gives anfang 1, ende 2 and the number "1". "Text ohne Klammern" gives
    // ende equal to anfang and so an empty number.
    const std::size_t anfang = text.find_first_not_of(" \t", text.starts_with('[') ? 1 : 0);
    const std::size_t ende = anfang == std::string::npos ? anfang : text.find_first_not_of("0123456789", anfang);
    m_strNummer = anfang == std::string::npos ? std::string() : text.substr(anfang, ende - anfang);
    return;
  }
  const std::string inhalt = kalmora::GetBracketGroup(zeile, '[', ']', 0);
  auto feld = [&inhalt](int index) { return kalmora::Trim(kalmora::GetField(inhalt, '|', index)); };
  m_strNummer = feld(0);
  m_strName = feld(1);
  m_strStrasse = feld(2);
  m_strPLZ = feld(3);
  m_strOrt = feld(4);
  m_strZeitstempel = feld(5);
}

void CAdresse::LeseLangeZeile(kalmora::ListLine zeile) {
  ++m_aenderungen;
  m_strZeile.clear();
  m_unpassend = false;
  m_lang = std::move(zeile);
  for (std::string* feld : {&m_strNummer, &m_strName, &m_strStrasse, &m_strPLZ, &m_strOrt, &m_strZeitstempel})
    feld->clear();
}

void CAdresse::HaengeZeileAn(std::string& text) const {
  if (IstZuLang())
    m_lang.AppendTo(text);
  else
    text += m_strZeile;
}

bool AdressZeilePasst(std::string_view zeile) {
  const std::string text = kalmora::Trim(zeile);
  if (text.empty()) return true;
  // Example: "[6|Name Sechs]Klammer|...]" is refused, since its first "]" comes before its end.
  if (!text.starts_with('[') || text.find(']') != text.size() - 1) return false;
  // Empty fields after the sixth hold nothing that a misreading could move or lose.
  const std::string_view inhalt = std::string_view(text).substr(1, text.size() - 2);
  // In "[4|4b|Name Vier Strich|Weg 4|44444|Vierstadt|202612160545C]" field 6 holds the time stamp,
  // so the line is refused.
  for (int feld = 6; feld < kalmora::CountFieldsByChar(inhalt, '|'); ++feld)
    if (!kalmora::Trim(kalmora::GetField(inhalt, '|', feld)).empty()) return false;
  return true;
}

std::string BereinigeAdressFeld(std::string_view feld) {
  std::string text(feld);
  for (char& c : text) {
    if (c == '|')
      c = ';';
    else if (c == '[')
      c = '(';
    else if (c == ']')
      c = ')';
  }
  return text;
}

bool IstPostleitzahl(std::string_view plz) {
  // Built once. regex_match needs the whole trimmed text to match, so "35789 Wetzlar" fails. A
  // country code needs its "-", so "D35789" fails.
  static const std::regex kForm(
      "(?:[A-Za-z]{1,3}-)?"                                // country code: D-, A-, CH-, NL-, PL- ...
      "(?:[0-9]{3,6}"                                      // most of Europe
      "|[0-9]{4} ?[A-Za-z]{2}"                             // the Netherlands
      "|[0-9]{2,4}-[0-9]{3,4}"                             // Poland, Portugal
      "|[0-9]{3} [0-9]{2}"                                 // Czechia, Slovakia, Sweden, Greece
      "|[A-Za-z]{1,2}[0-9][A-Za-z0-9]? ?[0-9][A-Za-z]{2}"  // United Kingdom
      "|[A-Za-z][0-9][A-Za-z] ?[0-9][A-Za-z][0-9])");      // Canada
  const std::string text = Trim(plz);
  return text.empty() || std::regex_match(text, kForm);
}

std::string PostleitzahlHinweis(std::string_view plz) {
  return "\"" + Trim(plz) +
         "\" ist keine Postleitzahl.\n\nDie PLZ besteht aus Ziffern, wie \"35789\", auf Wunsch mit der "
         "Länderkennung davor (\"D-35789\", \"A-1010\", \"CH-8000\"); andere Länder schreiben sie so: "
         "\"1234 AB\", \"00-950\", \"123 45\", \"SW1A 1AA\". Das Feld darf auch leer bleiben.";
}

namespace {
constexpr std::string_view kZiffern = "0123456789";
}  // namespace

bool IstAdressNummer(std::string_view nummer) { return ErstesFremdesZeichen(nummer, kZiffern).empty(); }

std::string AdressNummerHinweis(std::string_view nummer) {
  return "Die Nummer \"" + ShownName(nummer) + "\" enthält " +
         ZeichenFuerMeldung(ErstesFremdesZeichen(nummer, kZiffern)) +
         ".\n\nDie Nummer einer Adresse besteht nur aus Ziffern.";
}

std::string BildeAdressZeile(std::string_view nummer, std::string_view name, std::string_view strasse,
                             std::string_view plz, std::string_view ort, std::string_view zeitstempel) {
  // With no "|", "[" or "]" left in any field, the line has exactly six fields and its only "]" at
  // the end. Blanks around a field are still lost, since reading trims them.
  return "[" + BereinigeAdressFeld(nummer) + "|" + BereinigeAdressFeld(name) + "|" + BereinigeAdressFeld(strasse) +
         "|" + BereinigeAdressFeld(plz) + "|" + BereinigeAdressFeld(ort) + "|" + BereinigeAdressFeld(zeitstempel) + "]";
}

}  // namespace kalmora
