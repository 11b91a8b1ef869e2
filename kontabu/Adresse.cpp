#include "kontabu/Adresse.h"

#include "common/Fields.h"
#include "common/Strings.h"

namespace kalmora {

void CAdresse::LeseZeile(const std::string& zeile) {
  m_strZeile = zeile;
  const std::string inhalt = kalmora::GetBracketGroup(zeile, '[', ']', 0);
  auto feld = [&inhalt](int index) { return kalmora::Trim(kalmora::GetField(inhalt, '|', index)); };
  m_strNummer = feld(0);
  m_strName = feld(1);
  m_strStrasse = feld(2);
  m_strPLZ = feld(3);
  m_strOrt = feld(4);
  m_strZeitstempel = feld(5);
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

std::string BildeAdressZeile(std::string_view nummer, std::string_view name, std::string_view strasse,
                             std::string_view plz, std::string_view ort, std::string_view zeitstempel) {
  return "[" + BereinigeAdressFeld(nummer) + "|" + BereinigeAdressFeld(name) + "|" + BereinigeAdressFeld(strasse) +
         "|" + BereinigeAdressFeld(plz) + "|" + BereinigeAdressFeld(ort) + "|" + BereinigeAdressFeld(zeitstempel) + "]";
}

}  // namespace kalmora
