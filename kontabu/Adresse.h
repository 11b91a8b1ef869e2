#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "common/TextFile.h"

namespace kalmora {

// One client of the address file. Its line is "[" Nummer "|" Name "|" Strasse "|" PLZ "|" Ort "|"
// Zeitstempel "]"; a line break in the name is stored as "{{CR}}". Plant files keep the text
// between the brackets under AUFTRAGGEBERADRESSE.
class CAdresse {
 public:
  // Keeps the line as given and takes the six fields from the text between its first "[" and
  // the first "]" after it, each trimmed; missing fields are empty. A line that does not fit the
  // six fields (AdressZeilePasst) is not taken apart: only its leading number is read, so that the
  // number stays taken, and the line is shown and written back as it stands.
  void LeseZeile(const std::string& zeile);
  // The line does not fit the six fields: older files hold typed "|" and "]" unescaped.
  bool IstUnpassend() const { return m_unpassend; }
  // Neither too long nor unfitting: the fields are the address, and a change may rebuild the line.
  bool IstAenderbar() const { return !IstZuLang() && !m_unpassend; }
  // A line too long for an address (a damaged file): it is kept as it was read, undecoded, and
  // written back so; its fields stay empty.
  void LeseLangeZeile(kalmora::ListLine zeile);
  bool IstZuLang() const { return m_lang.IsLong(); }
  // The length of the whole line in bytes.
  std::size_t ZeilenLaenge() const { return IstZuLang() ? m_lang.Size() : m_strZeile.size(); }
  // Appends the whole line, also a long one.
  void HaengeZeileAn(std::string& text) const;
  // Counts the changes of this address (a new line, deleted or not).
  unsigned Aenderungen() const { return m_aenderungen; }

  const std::string& Nummer() const { return m_strNummer; }
  const std::string& Zeitstempel() const { return m_strZeitstempel; }
  const std::string& Name() const { return m_strName; }
  const std::string& Strasse() const { return m_strStrasse; }
  const std::string& PLZ() const { return m_strPLZ; }
  const std::string& Ort() const { return m_strOrt; }
  // The line as last given to LeseZeile; empty for a long one.
  const std::string& Zeile() const { return m_strZeile; }

  // Deleted addresses stay in memory and leave the file at its next write.
  bool IstGeloescht() const { return m_bGeloescht; }
  void SetzeGeloescht(bool geloescht = true) {
    if (geloescht != m_bGeloescht) ++m_aenderungen;
    m_bGeloescht = geloescht;
  }

 private:
  std::string m_strNummer;
  std::string m_strZeitstempel;
  std::string m_strName;
  std::string m_strStrasse;
  std::string m_strPLZ;
  std::string m_strOrt;
  bool m_bGeloescht = false;
  bool m_unpassend = false;
  std::string m_strZeile;
  kalmora::ListLine m_lang;
  unsigned m_aenderungen = 0;
};

// Whether an address line fits the six fields: blanks aside, it is empty, or it begins with "[",
// its first "]" is its last character and the text between holds at most six fields (more only when
// they are empty). Older
// address books wrote a typed "|" or "]" unescaped ("[4|4b|Name|...]", "[6|Name]x|...]"): read
// field by field such a line gives shifted or cut fields, and rebuilt from them it loses text.
bool AdressZeilePasst(std::string_view zeile);

// A typed field as it may stand in an address line: "|", "[" and "]" would shift or cut the
// fields when the line is read again, so they become ";", "(" and ")".
std::string BereinigeAdressFeld(std::string_view feld);

// A postcode as the field takes it: empty, or digits in the forms postcodes have, optionally
// after a country code with "-": "35789", "D-35789", "A-1010", "CH-8000", "1234 AB", "00-950",
// "123 45", "SW1A 1AA", "K1A 0B1". Blanks around it do not count.
bool IstPostleitzahl(std::string_view plz);
// The German refusal of a postcode that is none, naming the forms the field takes.
std::string PostleitzahlHinweis(std::string_view plz);

// The number of a new address: digits only. The field refuses every other character, typed or
// pasted; a text that reached it another way meets the same rule at OK. Empty is the field's own
// business (the number test of the dialog).
bool IstAdressNummer(std::string_view nummer);
// The German refusal of such a number, naming the first character that is no digit.
std::string AdressNummerHinweis(std::string_view nummer);

// "[" Nummer "|" Name "|" Strasse "|" PLZ "|" Ort "|" Zeitstempel "]", every field cleaned with
// BereinigeAdressFeld. The caller stores the name's line breaks as "{{CR}}" first.
std::string BildeAdressZeile(std::string_view nummer, std::string_view name, std::string_view strasse,
                             std::string_view plz, std::string_view ort, std::string_view zeitstempel);

}  // namespace kalmora
