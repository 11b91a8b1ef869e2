#include "werk/pruefung/ErgebnisText.h"

#include <algorithm>

#include "common/Fields.h"
#include "common/Strings.h"

namespace kalmora {

std::string EntschaerfeFreitext(std::string_view text) {
  std::string s(text);
  ReplaceAll(s, "[", "(");
  ReplaceAll(s, "]", ")");
  return s;
}

std::string EntschaerfeFeldtext(std::string_view text) {
  std::string s = EntschaerfeFreitext(text);
  ReplaceAll(s, "|", " ");
  return s;
}

std::string BaueBemerkung(const std::vector<std::string>& zeilen) {
  std::string bemerkung;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (i > 0) bemerkung += '|';
    std::string zeile = EntschaerfeFreitext(Utf8Left(zeilen[i], kMaxBemerkungsZeichen));
    // A typed "|" would read back as a line break and push the last line out.
    ReplaceAll(zeile, "|", ";");
    bemerkung += zeile;
  }
  return bemerkung;
}

std::string BaueBemerkungAusText(std::string_view text) {
  std::vector<std::string> zeilen;
  if (!text.empty()) {
    std::size_t anfang = 0;
    while (true) {
      const std::size_t ende = text.find('\n', anfang);
      std::string zeile(text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      zeilen.push_back(std::move(zeile));
      if (ende == std::string_view::npos) break;
      anfang = ende + 1;
    }
  }
  return BaueBemerkung(zeilen);
}

std::string BemerkungAlsText(std::string_view bemerkung) {
  std::string text;
  const int anzahl = CountFields(bemerkung, '|');
  for (int i = 0; i < anzahl; ++i) {
    if (i > 0) text += '\n';
    text += GetField(bemerkung, '|', i);
  }
  return text;
}

std::string BaueErgebnisText(const ErgebnisTeile& teile) {
  std::string ergebnis = teile.komplett ? "[1]" : "[0]";
  ergebnis += '[';
  ergebnis += EntschaerfeFeldtext(teile.ausdruck);
  ergebnis += kErgaenzendeBezPlatzhalter;
  ergebnis += '|';
  ergebnis += EntschaerfeFeldtext(teile.datum);
  ergebnis += '|';
  ergebnis += EntschaerfeFeldtext(teile.koernung);
  if (!teile.ohneWertteil) {
    ergebnis += '|';
    ergebnis += teile.wertteil;
  }
  if (!teile.wertteilUngekuerzt) ergebnis = TrimRight(ergebnis);
  ergebnis += "][";
  ergebnis += teile.zweiterTeil;
  ergebnis += "][";
  ergebnis += EntschaerfeFreitext(teile.bemerkung);
  ergebnis += "][";
  ergebnis += kErgebnisPlatzhalter;
  ergebnis += ']';
  ergebnis += teile.suffix;
  return ergebnis;
}

std::string ErgebnisGruppe(std::string_view ergebnis, int gruppe) {
  return GetBracketGroup(ergebnis, '[', ']', gruppe);
}

std::string ErgebnisFeld(std::string_view ergebnis, int gruppe, int feld) {
  return GetField(ErgebnisGruppe(ergebnis, gruppe), '|', feld);
}

}  // namespace kalmora
